#include "core/files/viewersummary.h"

#include "core/analysis/numbers.h"
#include "core/files/viewerjudgement.h"

namespace tarvelo {

namespace {

QString OneDecimal(const std::optional<double>& value) {
    return value ? FormatOneDecimal(*value) : QString();
}

// The sheet writes a movement as "+8.0", "±0.0" or "-0.5".
QString StoredMovement(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    if (t.startsWith(u'±')) return OneDecimal(StoredValue(t.mid(1).toString()));
    return OneDecimal(StoredValue(text));
}

AxleSummary SummariseAxle(const ResultSheet& sheet, const AxleFields& fields) {
    AxleSummary axle;
    const QString& before = sheet[fields.before].text;
    const QString& after = sheet[fields.after].text;
    const std::optional<double> diameterBefore = StoredValue(before);
    const std::optional<double> diameterAfter = StoredValue(after);
    axle.diameterBeforeMm = OneDecimal(diameterBefore);
    axle.diameterAfterMm = OneDecimal(diameterAfter);
    if (const std::optional<QString> error = StoredMeterErrorText(before, after)) {
        axle.meterErrorPct = *error;
        axle.band = StoredMeterErrorBand(before, after).value_or(0);
        axle.judgement = sheet[fields.judgement].text;
    }
    if (diameterBefore && diameterAfter) SetSpeedAt40Kmh(axle, *diameterBefore, *diameterAfter);
    return axle;
}

CornerSummary SummariseCorner(const ResultSheet& sheet, const CornerFields& fields) {
    CornerSummary corner;
    corner.clearanceBeforeMm = OneDecimal(StoredValue(sheet[fields.before].text));
    const QString& after = sheet[fields.after].text;
    corner.clearanceAfterMm = OneDecimal(StoredValue(after));
    corner.inwardMovementMm = StoredMovement(sheet[fields.movement].text);
    if (const std::optional<int> band = StoredClearanceBand(after)) {
        corner.band = *band;
        corner.judgement = sheet[fields.judgement].text;
    }
    return corner;
}

}  // namespace

ResultSummary SummariseStoredResults(const ResultSheet& sheet) {
    ResultSummary summary;
    summary.axles[0] = SummariseAxle(sheet, kFrontAxle);
    summary.axles[1] = SummariseAxle(sheet, kRearAxle);
    for (Corner c : kCorners) summary.corners[c] = SummariseCorner(sheet, FieldsOf(c));
    summary.ok = sheet[Field::RESULT_TXT].text == u"O K";
    return summary;
}

}  // namespace tarvelo
