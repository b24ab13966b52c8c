#include "core/files/viewerjudgement.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"

namespace tarvelo {

namespace {

// A stored text counts as a number only when it is a plain decimal of a finite value.
std::optional<double> StoredNumber(const QString& text) {
    return DecimalNumber(text);
}

// The sheet writes a new clearance with the sign of the value it computed, so "-0.0" is a
// tyre up to 0.05 mm outside the body, judged like any other clearance below zero.
double SignedClearance(const QString& text, double value) {
    if (value == 0 && text.trimmed().startsWith(u'-')) return -std::numeric_limits<double>::min();
    return value;
}

void SetUnjudged(ResultSheet& sheet, Field judgement, Field comment) {
    sheet[judgement] = FieldValue{};
    sheet[comment].text.clear();
    sheet[comment].foreground = colours::Black;
}

void WorkOutMeterError(ResultSheet& sheet, const AxleFields& axle, bool rear) {
    const std::optional<double> before = StoredNumber(sheet[axle.before].text);
    const std::optional<double> after = StoredNumber(sheet[axle.after].text);
    if (!before || !after || *before == 0) {
        SetUnjudged(sheet, axle.judgement, axle.comment);
        return;
    }
    // Finite diameters can still give an infinite error (a tiny diameter before the
    // change); such an error is not a number either.
    const double error = (*after / *before - 1) * 100;
    if (!std::isfinite(error)) {
        SetUnjudged(sheet, axle.judgement, axle.comment);
        return;
    }
    const QString errorText = FormatOneDecimal(error);
    const int band = MeterErrorBand(LeadingNumber(errorText));
    const bool ng = band >= 4;
    FieldValue& judgement = sheet[axle.judgement];
    judgement.text = MeterBandText(band);
    judgement.foreground = ng ? colours::AlarmRed : colours::Black;
    judgement.background = MeterBandBackground(band);
    FieldValue& comment = sheet[axle.comment];
    comment.foreground = !ng ? colours::Black : rear ? colours::ViewerRearRed : colours::AlarmRed;
    const QString closing = rear && band == 5 ? QStringLiteral(" %）") : QStringLiteral("%）");
    comment.text = MeterCommentOpening(band) + errorText + closing;
}

void WorkOutClearance(ResultSheet& sheet, const CornerFields& corner) {
    const std::optional<double> clearance = StoredNumber(sheet[corner.after].text);
    if (!clearance) {
        SetUnjudged(sheet, corner.judgement, corner.comment);
        return;
    }
    const Judgement j = JudgeClearance(SignedClearance(sheet[corner.after].text, *clearance));
    const Rgb textColour = j.alarm ? colours::AlarmRed : colours::Black;
    sheet[corner.judgement] = FieldValue{j.text, j.background, textColour};
    sheet[corner.comment].text = j.comment;
    sheet[corner.comment].foreground = textColour;
}

}  // namespace

void WorkOutStoredResults(ResultSheet& sheet) {
    WorkOutMeterError(sheet, kFrontAxle, false);
    WorkOutMeterError(sheet, kRearAxle, true);
    for (Corner c : kCorners) WorkOutClearance(sheet, FieldsOf(c));
    SetVerdict(sheet);
}

}  // namespace tarvelo

namespace tarvelo {

std::optional<double> StoredValue(const QString& text) {
    return StoredNumber(text);
}

}  // namespace tarvelo
