/*
 * Builds the summary of a sheet read from a result file out of the texts the viewer left on it,
 * without judging anything again. SummariseStoredResults goes through the front and rear axles,
 * each corner and the verdict, then adds the fitment figures. Each axle and corner reads its
 * stored numbers through StoredValue and shows them at one decimal. It recovers its band by
 * matching its comment against each band's comment, but only when the judgement text is not empty.
 * The meter error is cut out of the viewer's comment rather than worked out anew.
 */
#include "core/files/viewersummary.h"

#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/files/viewerjudgement.h"

namespace tarvelo {

namespace {

// Gives an empty text when there is no number, so a stored text the viewer could not read stays
// blank in the summary.
QString OneDecimal(const std::optional<double>& value) {
    return value ? FormatOneDecimal(*value) : QString();
}

// The sheet writes a movement as "+8.0", "±0.0" or "-0.5".
QString StoredMovement(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    // The "±" sign is dropped before reading, so "±0.0" reads as 0.0. The trimmed view is used
    // here only to find the sign.
    if (t.startsWith(u'±')) return OneDecimal(StoredValue(t.mid(1).toString()));
    // "+8.0" and "-0.5" are handed to StoredValue whole, sign included and untrimmed.
    return OneDecimal(StoredValue(text));
}

// The band whose comment the viewer wrote: the comments of the five bands all differ. 0 when
// the viewer made no judgement.
int MeterBandOf(const QString& comment) {
    for (int band = 1; band <= 5; ++band) {
        // A prefix test, because the comment goes on with the error after the band's opening.
        if (comment.startsWith(MeterCommentOpening(band))) return band;
    }
    return 0;
}

int ClearanceBandOf(const QString& comment) {
    for (int band = 1; band <= 5; ++band) {
        // Clearance comments carry no number, so the whole comment must equal the band's comment.
        if (comment == ClearanceComment(band)) return band;
    }
    return 0;
}

// The viewer's comment is the band's opening, the error with one decimal, then "%）" or
// " %）": the error is read back from it, so it is the viewer's own.
QString MeterErrorOf(const QString& comment, int band) {
    // For example, the opening followed by " 3.2 %）" leaves " 3.2 %）". Chopping "%）" and trimming
    // then gives "3.2".
    QStringView error = QStringView(comment).mid(MeterCommentOpening(band).size());
    // Only the "%）" ending is cut. Any other ending stays in the text that is returned.
    if (error.endsWith(u"%）")) error.chop(2);
    return error.trimmed().toString();
}

AxleSummary SummariseAxle(const ResultSheet& sheet, const AxleFields& fields) {
    AxleSummary axle;
    const std::optional<double> diameterBefore = StoredValue(sheet[fields.before].text);
    const std::optional<double> diameterAfter = StoredValue(sheet[fields.after].text);
    axle.diameterBeforeMm = OneDecimal(diameterBefore);
    axle.diameterAfterMm = OneDecimal(diameterAfter);
    const QString& comment = sheet[fields.comment].text;
    // A comment that matches a band still gives band 0 when the judgement cell is empty.
    axle.band = sheet[fields.judgement].text.isEmpty() ? 0 : MeterBandOf(comment);
    if (axle.band > 0) {
        axle.judgement = sheet[fields.judgement].text;
        axle.meterErrorPct = MeterErrorOf(comment, axle.band);
    }
    // The 40 km/h reading is set only when both diameters are numbers. With either one missing, it
    // is left as AxleSummary starts it.
    if (diameterBefore && diameterAfter) SetSpeedAt40Kmh(axle, *diameterBefore, *diameterAfter);
    return axle;
}

CornerSummary SummariseCorner(const ResultSheet& sheet, const CornerFields& fields) {
    CornerSummary corner;
    corner.clearanceBeforeMm = OneDecimal(StoredValue(sheet[fields.before].text));
    corner.clearanceAfterMm = OneDecimal(StoredValue(sheet[fields.after].text));
    corner.inwardMovementMm = StoredMovement(sheet[fields.movement].text);
    corner.band =
        sheet[fields.judgement].text.isEmpty() ? 0 : ClearanceBandOf(sheet[fields.comment].text);
    // The judgement text is copied only for a recognised band, so an unrecognised comment leaves
    // it empty.
    if (corner.band > 0) corner.judgement = sheet[fields.judgement].text;
    return corner;
}

}  // namespace

ResultSummary SummariseStoredResults(const ResultSheet& sheet, const FitmentFigures& figures) {
    ResultSummary summary;
    summary.axles[0] = SummariseAxle(sheet, kFrontAxle);
    summary.axles[1] = SummariseAxle(sheet, kRearAxle);
    for (Corner c : kCorners) summary.corners[c] = SummariseCorner(sheet, FieldsOf(c));
    // Only the exact text "O K" counts as passing. "N G", an empty cell or any other text gives
    // false.
    summary.ok = sheet[Field::RESULT_TXT].text == u"O K";
    SetFitment(summary, figures);
    return summary;
}

}  // namespace tarvelo
