#include "gui/report/historyrecording.h"

namespace tarvelo {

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
