#pragma once

#include <QString>

#include "history/history.h"

class QWidget;

namespace tarvelo {

// What the program's box says of how a record ended, and whether it is a warning.
struct HistoryOutcomeMessage {
    QString text;
    bool warning = false;
};
HistoryOutcomeMessage HistoryOutcomeText(const HistoryAdded& added);

// The headline of a record that failed.
inline const QString kHistoryRecordFailed = QStringLiteral("履歴に記録できませんでした。");

}  // namespace tarvelo
