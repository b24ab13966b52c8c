#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>

#include "history/history.h"

class QWidget;

namespace tarvelo {

// The shop's history as the settings file's [history] group names it; nothing, with the
// reason in *problem, when it cannot be opened.
std::unique_ptr<History> OpenShopHistory(QString* problem);
// The settings file's [history] group.
HistorySettings ShopHistorySettings();

// Records an input file's bytes with the report's number and date in the shop's history. A
// report of today is recorded at this moment; one of another day (a recorded fitting's
// report opened again) at that day's date with the time of now.
HistoryAdded RecordInHistory(const QByteArray& input, const QString& number, const QDate& date,
                             const QString& shop);

// What the program's box says of how a record ended, and whether it is a warning.
struct HistoryOutcomeMessage {
    QString text;
    bool warning = false;
};
HistoryOutcomeMessage HistoryOutcomeText(const HistoryAdded& added);

// The headline of a record that failed.
inline const QString kHistoryRecordFailed = QStringLiteral("履歴に記録できませんでした。");

}  // namespace tarvelo
