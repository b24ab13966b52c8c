/*
 * Gathers the analysis of a set into texts for readers. SummariseAnalysis fills two axles and four
 * corners, takes the verdict from the sheet, and then SetFitment lays the fitment figures over
 * them. Diameters and clearances are the sheet's texts, while the meter error, the bands, the
 * speed at 40 km/h and the clearance judgement are worked out again from the specs. SetFitment
 * must run last, since assigning an axle or corner replaces the whole entry along with its texts.
 */
#include "core/analysis/summary.h"

#include <cmath>

#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/speedometer.h"

namespace tarvelo {

namespace {

// The error, the band and the speed all come from the outer diameters of the two specs, not from
// the sheet.
AxleSummary SummariseAxle(const ResultSheet& sheet, const AxleFields& fields,
                          const SpecValues& before, const SpecValues& after) {
    AxleSummary axle;
    axle.diameterBeforeMm = sheet[fields.before].text;
    axle.diameterAfterMm = sheet[fields.after].text;
    const float diameterBefore = OuterDiameterMm(before);
    const float diameterAfter = OuterDiameterMm(after);
    const float error = MeterErrorPct(diameterBefore, diameterAfter);
    axle.meterErrorPct = FormatOneDecimal(error);
    axle.band = MeterErrorBand(static_cast<double>(error));
    axle.judgement = MeterBandText(axle.band);
    SetSpeedAt40Kmh(axle, diameterBefore, diameterAfter);
    return axle;
}

// The sheet writes a movement as "+8.0", "±0.0" or "-0.5", and nothing between 0 and 1.
QString MovementNumber(const QString& text, float movement) {
    // The sheet leaves a movement between 0 and 1 mm empty, so that one is written from the
    // computed value.
    if (text.isEmpty()) return FormatOneDecimal(movement);
    // "+8.0" becomes "8.0" and "±0.0" becomes "0.0"; a minus, as in "-0.5", stays.
    if (text.startsWith(u'+') || text.startsWith(u'±')) return text.mid(1);
    return text;
}

CornerSummary SummariseCorner(const ResultSheet& sheet, const CornerFields& fields,
                              double clearance, const SpecValues& before, const SpecValues& after) {
    CornerSummary corner;
    corner.clearanceBeforeMm = sheet[fields.before].text;
    corner.clearanceAfterMm = sheet[fields.after].text;
    corner.inwardMovementMm =
        MovementNumber(sheet[fields.movement].text, InwardMovementMm(clearance, before, after));
    // Judged on the clearance worked out from the measured one and both specs, not on the sheet's
    // text.
    const Judgement judgement = JudgeClearance(NewClearanceMm(clearance, before, after));
    corner.band = judgement.band;
    corner.judgement = judgement.text;
    return corner;
}

// The texts of one wheel's fitment figures in an axle's summary, before or after the change.
struct WheelFitmentTexts {
    QString& standardRimInch;
    QString& approvedRimMinInch;
    QString& approvedRimMaxInch;
    QString& widthOnRimMm;
    QString& rimFit;
};

void SetWheelFitment(const WheelFitment& wheel, WheelFitmentTexts texts) {
    texts.standardRimInch = FormatOneDecimal(wheel.standardRimInch);
    texts.approvedRimMinInch = FormatOneDecimal(wheel.approvedRim.minInch);
    texts.approvedRimMaxInch = FormatOneDecimal(wheel.approvedRim.maxInch);
    texts.widthOnRimMm = FormatOneDecimal(wheel.widthOnRimMm);
    texts.rimFit = RimFitKey(wheel.rimFit);
}

QString OneDecimal(const std::optional<double>& value) {
    return value ? FormatOneDecimal(*value) : QString();
}

}  // namespace

void SetFitment(ResultSummary& summary, const FitmentFigures& figures) {
    for (size_t a = 0; a < summary.axles.size(); ++a) {
        AxleSummary& axle = summary.axles[a];
        // figures.axles is read by the summary's index, so it needs an entry for each axle.
        // OneDecimal leaves the ride height empty when it has no value, and an unknown wheel
        // leaves its texts untouched.
        const AxleFitment& fitment = figures.axles[a];
        axle.rideHeightChangeMm = OneDecimal(fitment.rideHeightChangeMm);
        if (fitment.before) {
            SetWheelFitment(
                *fitment.before,
                {axle.standardRimBeforeInch, axle.approvedRimMinBeforeInch,
                 axle.approvedRimMaxBeforeInch, axle.widthOnRimBeforeMm, axle.rimFitBefore});
        }
        if (fitment.after) {
            SetWheelFitment(
                *fitment.after,
                {axle.standardRimAfterInch, axle.approvedRimMinAfterInch,
                 axle.approvedRimMaxAfterInch, axle.widthOnRimAfterMm, axle.rimFitAfter});
        }
    }
    for (Corner c : kCorners) {
        const std::optional<CornerFitment>& fitment = figures.corners[c];
        // A corner without fitment keeps its texts, which are empty in a new summary.
        if (!fitment) continue;
        CornerSummary& corner = summary.corners[c];
        corner.estimatedClearanceAfterMm = FormatOneDecimal(fitment->estimatedClearanceAfterMm);
        corner.wheelEdgeClearanceBeforeMm = FormatOneDecimal(fitment->wheelEdgeClearanceBeforeMm);
        corner.wheelEdgeClearanceAfterMm = FormatOneDecimal(fitment->wheelEdgeClearanceAfterMm);
    }
}

void SetSpeedAt40Kmh(AxleSummary& axle, double diameterBefore, double diameterAfter) {
    const double speed = SpeedAt40Kmh(diameterBefore, diameterAfter);
    // A zero diameter before divides by zero into infinity or NaN; both cases clear the texts so
    // that no earlier speed lingers. With 631.9 and 650 mm the speed is about 41.15, which lies
    // inside 30.9 to 42.55, so the rule is met.
    if (diameterBefore == 0 || !std::isfinite(speed)) {
        axle.speedAt40Kmh.clear();
        axle.meets2007Rule.reset();
        return;
    }
    axle.speedAt40Kmh = FormatOneDecimal(speed);
    axle.meets2007Rule = Meets2007Rule(speed);
}

ResultSummary SummariseAnalysis(const SetSpecs& specs, const std::array<double, 4>& clearanceMm,
                                const ResultSheet& sheet, const FitmentFigures& figures) {
    ResultSummary summary;
    summary.axles[0] = SummariseAxle(sheet, kFrontAxle, specs.beforeFront, specs.afterFront);
    summary.axles[1] = SummariseAxle(sheet, kRearAxle, specs.beforeRear, specs.afterRear);
    for (Corner c : kCorners) {
        const bool front = c == kFL || c == kFR;
        summary.corners[c] = SummariseCorner(sheet, FieldsOf(c), clearanceMm[c],
                                             front ? specs.beforeFront : specs.beforeRear,
                                             front ? specs.afterFront : specs.afterRear);
    }
    // Only the exact text "O K", with its space, passes.
    summary.ok = sheet[Field::RESULT_TXT].text == u"O K";
    SetFitment(summary, figures);
    return summary;
}

}  // namespace tarvelo
