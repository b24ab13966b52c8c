#include "gui/report/historyrecording.h"

#include <QDateTime>
#include <QTime>

#include "core/files/shopsettings.h"

namespace tarvelo {

HistorySettings ShopHistorySettings() {
    return ReadHistorySettings(ShopSettingsPath());
}

std::unique_ptr<History> OpenShopHistory(QString* problem) {
    return History::Open(ShopHistorySettings(), problem);
}

HistoryAdded RecordInHistory(const QByteArray& input, const QString& number, const QDate& date,
                             const QString& shop) {
    HistoryAdded failed;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime recordedAt =
        !date.isValid() || date == now.date() ? now : QDateTime(date, now.time());
    const std::optional<HistoryRecord> record =
        RecordOf(input, number, recordedAt, shop, &failed.problem);
    if (!record) return failed;
    const std::unique_ptr<History> history = OpenShopHistory(&failed.problem);
    if (!history) return failed;
    return history->Add(*record);
}

HistoryOutcomeMessage HistoryOutcomeText(const HistoryAdded& added) {
    switch (added.outcome) {
        case HistoryAdded::Outcome::kAdded:
            return {QStringLiteral("履歴に記録しました。"), false};
        case HistoryAdded::Outcome::kDuplicate:
            return {QStringLiteral("この報告書は既に履歴に記録されています。"), false};
        case HistoryAdded::Outcome::kQueued:
            return {QStringLiteral("履歴のサーバーに接続できないため、この端末に保存しました。"
                                   "次にサーバーに接続したときに送信します。"),
                    false};
        case HistoryAdded::Outcome::kFailed:
            break;
    }
    // The history's own reason may already say that it could not record.
    QString reason = added.problem;
    const QString said = QStringLiteral("履歴に記録できませんでした：");
    if (reason.startsWith(said)) reason.remove(0, said.size());
    // As the program's other failures read: the headline, the reason on a line of its own.
    return {kHistoryRecordFailed + QStringLiteral("\r\n") + reason + QStringLiteral("　　"), true};
}

}  // namespace tarvelo
