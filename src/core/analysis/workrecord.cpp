/*
 * Names tyre origins and work items both in words and as file keys, puts a work record into a set,
 * and checks a record's values. TyreOriginFromKey reverses TyreOriginKey by trying every origin,
 * so the empty key gives NotGiven. WorkRecordProblem checks in a fixed order (pressures, wrench,
 * each axle's brand and week, then the damage lines) and returns only the first problem, labelled.
 */
#include "core/analysis/workrecord.h"

#include "core/analysis/inputset.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/reportdetails.h"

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

QString TyreOriginKey(TyreOrigin origin) {
    switch (origin) {
        case TyreOrigin::New:
            return QStringLiteral("NEW");
        case TyreOrigin::Used:
            return QStringLiteral("USED");
        case TyreOrigin::BroughtIn:
            return QStringLiteral("BROUGHTIN");
        case TyreOrigin::NotGiven:
            break;
    }
    return {};
}

std::optional<TyreOrigin> TyreOriginFromKey(QStringView key) {
    for (TyreOrigin origin :
         {TyreOrigin::NotGiven, TyreOrigin::New, TyreOrigin::Used, TyreOrigin::BroughtIn}) {
        if (key == TyreOriginKey(origin)) return origin;
    }
    return std::nullopt;
}

QString WorkItemText(WorkItem item) {
    static const std::array<QString, kWorkItems> kTexts{
        QStringLiteral("脱着"),       QStringLiteral("組替"),         QStringLiteral("バランス"),
        QStringLiteral("バルブ交換"), QStringLiteral("廃タイヤ処分"), QStringLiteral("ナット交換"),
        QStringLiteral("ハブリング"), QStringLiteral("TPMS")};
    // The array is indexed by the enum's value, so the texts must keep WorkItem's order;
    // kWorkItems itself has no text.
    return kTexts[static_cast<size_t>(item)];
}

void WorkRecord::ApplyTo(InputSet& set) const {
    // Replaces the set's whole work record with this one.
    set.work = *this;
}

bool IsProductionWeek(const QString& text) {
    // An empty week is allowed, as not given.
    if (text.isEmpty()) return true;
    if (text.size() != 4) return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    // Only the week is checked, and any two digits pass as the year: "0124" is taken, while "0024"
    // and "5424" are not.
    const int week = text.left(2).toInt();
    return week >= 1 && week <= 53;
}

QString ProductionWeekWarning() {
    return QStringLiteral(
        "タイヤの製造週は、DOT コードの末尾4桁（週2桁・年2桁、週は01～53）で入力してください。");
}

QString WorkRecordProblem(const WorkRecord& work) {
    const auto labelled = [](const QString& label, const QString& problem) {
        // An empty problem stays empty, so each caller can test isEmpty; otherwise the result is
        // "label：problem".
        return problem.isEmpty() ? problem : label + u'：' + problem;
    };
    for (int axle = 0; axle < 2; ++axle) {
        const int kpa = work.pressureKpa[static_cast<size_t>(axle)];
        // 0 means no pressure was given, so only a non-zero value outside the load check's range
        // is refused.
        if (kpa != 0 && (kpa < kLowestPressureKpa || kpa > kHighestPressureKpa))
            return labelled(QString::fromUtf8(AxleCaption(axle)) + u"の空気圧",
                            PressureRangeWarning());
    }
    if (QString p = labelled(QStringLiteral("レンチ"), DetailTextProblem(work.wrench));
        !p.isEmpty())
        return p;
    for (int axle = 0; axle < 2; ++axle) {
        const TyreRecord& tyre = work.tyres[static_cast<size_t>(axle)];
        const QString axleName = QString::fromUtf8(AxleCaption(axle));
        if (QString p = labelled(axleName + u"のタイヤ銘柄", DetailTextProblem(tyre.brand));
            !p.isEmpty())
            return p;
        if (!IsProductionWeek(tyre.week))
            return labelled(axleName + u"の製造週", ProductionWeekWarning());
    }
    for (const QString& line : work.damage) {
        if (QString p = labelled(QStringLiteral("作業前の損傷"), DetailTextProblem(line));
            !p.isEmpty())
            return p;
    }
    return {};
}

}  // namespace tarvelo
