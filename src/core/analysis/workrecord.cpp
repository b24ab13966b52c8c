#include "core/analysis/workrecord.h"

#include "core/analysis/inputset.h"

namespace tarvelo {

QString TyreOriginText(TyreOrigin origin) {
    switch (origin) {
        case TyreOrigin::New:
            return QStringLiteral("新品");
        case TyreOrigin::Used:
            return QStringLiteral("中古");
        case TyreOrigin::BroughtIn:
            return QStringLiteral("持込");
        case TyreOrigin::NotGiven:
            break;
    }
    return {};
}

QString WorkItemText(WorkItem item) {
    static const std::array<QString, kWorkItems> kTexts{
        QStringLiteral("脱着"),       QStringLiteral("組替"),         QStringLiteral("バランス"),
        QStringLiteral("バルブ交換"), QStringLiteral("廃タイヤ処分"), QStringLiteral("ナット交換"),
        QStringLiteral("ハブリング"), QStringLiteral("TPMS")};
    return kTexts[static_cast<size_t>(item)];
}

void WorkRecord::ApplyTo(InputSet& set) const {
    set.work = *this;
}

bool IsProductionWeek(const QString& text) {
    if (text.isEmpty()) return true;
    if (text.size() != 4) return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    const int week = text.left(2).toInt();
    return week >= 1 && week <= 53;
}

QString ProductionWeekWarning() {
    return QStringLiteral(
        "タイヤの製造週は、DOT コードの末尾4桁（週2桁・年2桁、週は01～53）で入力してください。");
}

}  // namespace tarvelo
