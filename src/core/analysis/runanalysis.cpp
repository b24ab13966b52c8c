/*
 * Turns an input set's text entries into the result sheet. MissingEntries checks the set first,
 * then ReadSpecs parses the entries into numbers. MakeResultSheet starts from a fresh sheet and
 * fills in diameters, clearances, movements, judgements and combination texts. SetVerdict comes
 * last because it reads the judgement texts written before it. A rear spec flagged as the same as
 * the front takes its wheel from the front spec, both when checking and when reading.
 */
#include "core/analysis/runanalysis.h"

#include <array>

#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"

namespace tarvelo {

namespace {

// When the wheel comes from the front, only the tyre width and aspect ratio are required. The four
// wheel entries are then not checked at all.
void NeedSpec(const WheelTyreSpec& spec, const SpecControls& names, bool wheelFromFront,
              QStringList& missing) {
    auto need = [&missing](bool empty, const char* name) {
        if (empty) missing << QLatin1StringView(name);
    };
    if (!wheelFromFront) {
        need(spec.rimDiameterInch.isEmpty(), names.rimDiameter);
        need(spec.rimWidthInch.isEmpty(), names.rimWidth);
        need(spec.offsetDirection == kNoDirection, names.offsetDirection);
        need(spec.offsetMm.isEmpty(), names.offsetAmount);
    }
    need(spec.tyreWidthMm.isEmpty(), names.tyreWidth);
    need(spec.aspectRatioPct.isEmpty(), names.aspectRatio);
}

float Number(const QString& text) {
    return static_cast<float>(LeadingNumber(text));
}

// On alarm, both the judgement and the comment turn red. Otherwise their text colour is left as
// the sheet had it, which is black on a fresh sheet.
void WriteMeterJudgement(ResultSheet& sheet, const AxleFields& axle, float error) {
    const Judgement j = JudgeMeterError(error);
    sheet[axle.judgement].text = j.text;
    if (j.alarm) {
        sheet[axle.judgement].foreground = colours::AlarmRed;
        sheet[axle.comment].foreground = colours::AlarmRed;
    }
    sheet[axle.judgement].background = j.background;
    sheet[axle.comment].text = j.comment;
}

void WriteClearanceJudgement(ResultSheet& sheet, const CornerFields& corner, float n) {
    const Judgement j = JudgeClearance(n);
    sheet[corner.judgement].text = j.text;
    if (j.alarm) sheet[corner.judgement].foreground = colours::AlarmRed;
    sheet[corner.judgement].background = j.background;
    sheet[corner.comment].text = j.comment;
    if (j.alarm) sheet[corner.comment].foreground = colours::AlarmRed;
}

}  // namespace

// Appends in tab order: the front spec before the change, the FL and FR clearances, the rear spec,
// RL and RR, then the two specs after the change.
QStringList MissingEntries(const InputSet& set) {
    QStringList missing;
    NeedSpec(set.beforeFront, kBeforeFrontControls, false, missing);
    // The tab order puts the front clearances after the front spec of the state before.
    auto needClearance = [&](Corner corner) {
        if (set.clearanceMm[corner].isEmpty())
            missing << QLatin1StringView(kClearanceControls[corner]);
    };
    needClearance(kFL);
    needClearance(kFR);
    NeedSpec(set.beforeRear, kBeforeRearControls, set.rearSameAsFrontBefore, missing);
    needClearance(kRL);
    needClearance(kRR);
    NeedSpec(set.afterFront, kAfterFrontControls, false, missing);
    NeedSpec(set.afterRear, kAfterRearControls, set.rearSameAsFrontAfter, missing);
    return missing;
}

SpecValues ReadSpec(const WheelTyreSpec& spec) {
    SpecValues v;
    v.rimDiameterInch = Number(spec.rimDiameterInch);
    v.rimWidthInch = Number(spec.rimWidthInch);
    v.tyreWidthMm = Number(spec.tyreWidthMm);
    v.aspectRatioPct = Number(spec.aspectRatioPct);
    v.offsetMm = Number(spec.offsetMm);
    // Only the minus direction flips the sign: direction minus with amount "15" gives -15. Plus or
    // zero keeps the amount as typed.
    if (spec.offsetDirection == kOffsetMinus) v.offsetMm = -v.offsetMm;
    return v;
}

SpecValues ReadRearSpec(const WheelTyreSpec& rear, const WheelTyreSpec& front, bool sameAsFront) {
    SpecValues values = ReadSpec(rear);
    // Only the wheel is replaced. The rear's own tyre width and aspect ratio are kept, and so is
    // its offset direction entry, which goes unread.
    if (sameAsFront) {
        const SpecValues wheel = ReadSpec(front);
        values.rimDiameterInch = wheel.rimDiameterInch;
        values.rimWidthInch = wheel.rimWidthInch;
        values.offsetMm = wheel.offsetMm;
    }
    return values;
}

QString CombinationText(const SpecValues& spec) {
    // The rim diameter is formatted once and appears twice, after the rim width and at the end of
    // the tyre size.
    const QString rim = ShortNumberText(spec.rimDiameterInch);
    return QStringLiteral("ﾎｲｰﾙ：") + ShortNumberText(spec.rimWidthInch) + QStringLiteral("×") +
           rim + QStringLiteral(" ") +
           SignedNumberText(spec.offsetMm, ShortNumberText(spec.offsetMm)) +
           QStringLiteral("  ﾀｲﾔ：") + ShortNumberText(spec.tyreWidthMm) + QStringLiteral("/") +
           ShortNumberText(spec.aspectRatioPct) + QStringLiteral("-") + rim;
}

void SetVerdict(ResultSheet& sheet) {
    bool allOk = true;
    // Any judgement that is not exactly kOkText gives "N G", and that includes an empty one.
    for (Field f : kVerdictJudgements) allOk = allOk && sheet[f].text == kOkText;
    FieldValue& verdict = sheet[Field::RESULT_TXT];
    verdict.text = allOk ? QStringLiteral("O K") : QStringLiteral("N G");
    verdict.background = allOk ? colours::Blue : colours::Pink;
}

SetSpecs ReadSpecs(const InputSet& set) {
    return {ReadSpec(set.beforeFront),
            ReadRearSpec(set.beforeRear, set.beforeFront, set.rearSameAsFrontBefore),
            ReadSpec(set.afterFront),
            ReadRearSpec(set.afterRear, set.afterFront, set.rearSameAsFrontAfter)};
}

ResultSheet MakeResultSheet(const SetSpecs& specs, const std::array<double, 4>& clearance) {
    const SpecValues& beforeFront = specs.beforeFront;
    const SpecValues& beforeRear = specs.beforeRear;
    const SpecValues& afterFront = specs.afterFront;
    const SpecValues& afterRear = specs.afterRear;
    // The front corners are FL and FR, the ones up to kFR, and they use the front specs. RL and RR
    // use the rear specs.
    auto before = [&](Corner c) -> const SpecValues& {
        return c <= kFR ? beforeFront : beforeRear;
    };
    auto after = [&](Corner c) -> const SpecValues& { return c <= kFR ? afterFront : afterRear; };

    // Starting fresh leaves the placeholders holding kNotAnalysedText, and the fields below that
    // get no value keep their defaults.
    ResultSheet sheet = ResultSheet::Fresh();
    const float dBeforeFront = OuterDiameterMm(beforeFront);
    sheet[Field::TD_FA_Old_TXT].text = FormatOneDecimal(dBeforeFront);
    const float dBeforeRear = OuterDiameterMm(beforeRear);
    sheet[Field::TD_RA_Old_TXT].text = FormatOneDecimal(dBeforeRear);

    // These are the clearances as measured, formatted to one decimal.
    for (Corner c : kCorners) sheet[FieldsOf(c).before].text = FormatOneDecimal(clearance[c]);

    const float dAfterFront = OuterDiameterMm(afterFront);
    sheet[Field::TD_FA_New_TXT].text = FormatOneDecimal(dAfterFront);
    const float dAfterRear = OuterDiameterMm(afterRear);
    sheet[Field::TD_RA_New_TXT].text = FormatOneDecimal(dAfterRear);

    std::array<float, 4> newClearance{};
    for (Corner c : kCorners) {
        newClearance[c] = NewClearanceMm(clearance[c], before(c), after(c));
        sheet[FieldsOf(c).after].text = FormatOneDecimal(newClearance[c]);
    }
    for (Corner c : kCorners) {
        const float z = InwardMovementMm(clearance[c], before(c), after(c));
        // The movement field is written only when InwardMovementText gives a text; otherwise it
        // stays empty.
        if (const auto text = InwardMovementText(z)) sheet[FieldsOf(c).movement].text = *text;
    }

    // The judgements use the unrounded diameters and clearances computed above, not the
    // one-decimal texts shown on the sheet.
    WriteMeterJudgement(sheet, kFrontAxle, MeterErrorPct(dBeforeFront, dAfterFront));
    WriteMeterJudgement(sheet, kRearAxle, MeterErrorPct(dBeforeRear, dAfterRear));

    for (Corner c : kCorners) WriteClearanceJudgement(sheet, FieldsOf(c), newClearance[c]);

    sheet[Field::WTF_Kumiawase_Old_TXT].text = CombinationText(beforeFront);
    sheet[Field::WTF_Kumiawase_New_TXT].text = CombinationText(afterFront);
    sheet[Field::WTR_Kumiawase_Old_TXT].text = CombinationText(beforeRear);
    sheet[Field::WTR_Kumiawase_New_TXT].text = CombinationText(afterRear);

    // Must run after every judgement has been written, since it reads their texts.
    SetVerdict(sheet);
    return sheet;
}

}  // namespace tarvelo
