/*
 * Estimates how a wheel and tyre fit: the rim widths suited to a tyre's series, the tyre's width
 * on its fitted rim, where its parts stand across the car, and the fender clearance after the
 * change. FitmentOf runs WheelFitmentOf for each known axle state. It then works out the corner
 * figures only where both states and the measured clearance are known. Its input comes from a
 * set's specs (FitmentInputOf) or from the stored combination texts of a result sheet, parsed by
 * ValuesOfCombinationText. The words, keys and colours of a rim fit come from one table indexed by
 * the enum's place.
 */
#include "core/analysis/fitment.h"

#include <cmath>

#include "core/analysis/enumtable.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"

namespace tarvelo {

namespace {

// Widens each stored float to double before any arithmetic, so every formula here works in double
// precision.
double D(float v) {
    return static_cast<double>(v);
}

// The ratios in hundredths: a rim width is then worked out from whole numbers where the
// sizes are whole, so a value half way between two half inches is never a hair short of it.
int SeriesRatioHundredths(double aspectRatioPct) {
    // Thresholds are tested from the highest series down and the first match wins, e.g. 65 falls
    // past 75 and returns 75 hundredths.
    if (aspectRatioPct >= 75) return 70;
    if (aspectRatioPct >= 60) return 75;
    if (aspectRatioPct >= 50) return 80;
    if (aspectRatioPct >= 45) return 85;
    return 90;
}

// The ratios of the narrowest and the widest approved rim to the section width.
struct RangeRatios {
    int narrowest;
    int widest;
};
// As above, the first threshold reached from the top decides; 40 skips 70, 50 and 45 and gets {84,
// 100}.
RangeRatios ApprovedRangeHundredths(double aspectRatioPct) {
    if (aspectRatioPct >= 70) return {65, 84};
    if (aspectRatioPct >= 50) return {70, 90};
    if (aspectRatioPct >= 45) return {80, 95};
    if (aspectRatioPct >= 35) return {84, 100};
    return {84, 94};
}

// A ratio in hundredths times the section width, in inches to the nearest half inch:
// x% × W / 25.4 in half inches is x% × W / 1270.
double NearestHalfInch(int ratioHundredths, double tyreWidthMm) {
    // E.g. 80 hundredths and W = 215: 17200 / 1270 ≈ 13.54 half inches, floor(14.04) = 14, so 7.0
    // inches; an exact .5 rounds up to the wider rim.
    const double halfInches = ratioHundredths * tyreWidthMm / 1270.0;
    return std::floor(halfInches + 0.5) / 2;
}

// The text before `separator` and the rest after it, or nothing when it is not there.
std::optional<std::pair<QStringView, QStringView>> SplitAt(QStringView text,
                                                           QStringView separator) {
    // Only the first occurrence splits; a missing separator gives nothing, which makes the caller
    // reject the whole text.
    const qsizetype at = text.indexOf(separator);
    if (at < 0) return std::nullopt;
    return std::pair{text.left(at), text.mid(at + separator.size())};
}

// A size held as the analysis holds it, a 4-byte float; a size beyond that is none.
std::optional<float> HeldSize(const std::optional<double>& value, bool positive) {
    if (!value) return std::nullopt;
    // A double beyond float range becomes infinite and is rejected by isfinite; !(held > 0) also
    // rejects NaN and zero when a positive size is required.
    const auto held = static_cast<float>(*value);
    if (!std::isfinite(held) || (positive && !(held > 0))) return std::nullopt;
    return held;
}

// The words and colours of each rim fit.
struct RimFitDescription {
    RimFit fit;
    const char* key;
    const char* text;
    Rgb colour;
};
constexpr RimFitDescription kRimFits[] = {
    {RimFit::Ok, "ok", "適用リム幅の目安内", colours::Blue},
    {RimFit::NarrowCheck, "narrowCheck", "やや狭い（適用リム幅を要確認）", colours::Yellow},
    {RimFit::WideCheck, "wideCheck", "やや広い（適用リム幅を要確認）", colours::Yellow},
    {RimFit::TooNarrow, "tooNarrow", "狭すぎる（適用外のおそれ）", colours::Pink},
    {RimFit::TooWide, "tooWide", "広すぎる（引っ張り・適用外のおそれ）", colours::Pink},
};

// The table is looked up by the fit's place in it.
static_assert(InEnumOrder(kRimFits, &RimFitDescription::fit));
// Together with InEnumOrder, this makes sure every RimFit value has its own row, so EntryOf never
// indexes past the table.
static_assert(std::size(kRimFits) == static_cast<size_t>(RimFit::TooWide) + 1);

const RimFitDescription& DescriptionOf(RimFit fit) {
    return EntryOf(kRimFits, fit);
}

}  // namespace

QString RimFitKey(RimFit fit) {
    // Keys are plain ASCII, so a Latin-1 view converts them exactly.
    return QLatin1StringView(DescriptionOf(fit).key);
}

std::optional<RimFit> RimFitFromKey(QStringView key) {
    return ValueOfKey(kRimFits, &RimFitDescription::fit, &RimFitDescription::key, key);
}

QString RimFitText(RimFit fit) {
    // The display texts are Japanese UTF-8 literals, so they need fromUtf8 rather than a Latin-1
    // view.
    return QString::fromUtf8(DescriptionOf(fit).text);
}

Rgb RimFitColour(RimFit fit) {
    return DescriptionOf(fit).colour;
}

double SeriesRatio(double aspectRatioPct) {
    return SeriesRatioHundredths(aspectRatioPct) / 100.0;
}

double StandardRimInch(double tyreWidthMm, double aspectRatioPct) {
    return NearestHalfInch(SeriesRatioHundredths(aspectRatioPct), tyreWidthMm);
}

double SectionWidthRatio(double aspectRatioPct) {
    return aspectRatioPct >= 50 ? 0.70 : 0.85;
}

double WidthOnRimMm(const SpecValues& values) {
    const double w = D(values.tyreWidthMm);
    // E.g. 215/45 on a 7-inch rim: x = 0.85, 177.8 − 182.75 = −4.95, × 0.4 = −1.98, giving 213.02
    // mm.
    return w +
           0.4 * (25.4 * D(values.rimWidthInch) - SectionWidthRatio(D(values.aspectRatioPct)) * w);
}

RimRange ApprovedRimRange(double tyreWidthMm, double aspectRatioPct) {
    const RangeRatios ratios = ApprovedRangeHundredths(aspectRatioPct);
    // E.g. 215/45 uses {80, 95}: 13.54 half inches rounds to 7.0 and 16.08 rounds to 8.0, so the
    // range is 7〜8J.
    return {NearestHalfInch(ratios.narrowest, tyreWidthMm),
            NearestHalfInch(ratios.widest, tyreWidthMm)};
}

double HalfWheelWidthMm(double rimWidthInch) {
    // 12.7 mm is half an inch, so this is half of (rim width + 1) inches, in mm.
    return 12.7 * (rimWidthInch + 1);
}

QString RimWidthText(double inch) {
    return ShortNumberText(inch) + u'J';
}

QString RimRangeText(const RimRange& range) {
    // The "J" is written only after the upper end, giving "5.5〜7.5J".
    return ShortNumberText(range.minInch) + u'〜' + RimWidthText(range.maxInch);
}

RimFit JudgeRimFit(double rimWidthInch, const RimRange& approved) {
    // Tests run from narrow to wide and the first one that holds wins. With a range of 7–8: 6.0 is
    // too narrow, 6.5 asks for a check (min − 0.5 is not below itself), 8.0 is ok, 8.5 asks for a
    // check and 9.0 is too wide.
    if (rimWidthInch < approved.minInch - 0.5) return RimFit::TooNarrow;
    if (rimWidthInch < approved.minInch) return RimFit::NarrowCheck;
    if (rimWidthInch <= approved.maxInch) return RimFit::Ok;
    if (rimWidthInch <= approved.maxInch + 0.5) return RimFit::WideCheck;
    return RimFit::TooWide;
}

WheelFitment WheelFitmentOf(const SpecValues& values) {
    WheelFitment wheel;
    wheel.values = values;
    wheel.standardRimInch = StandardRimInch(D(values.tyreWidthMm), D(values.aspectRatioPct));
    wheel.approvedRim = ApprovedRimRange(D(values.tyreWidthMm), D(values.aspectRatioPct));
    wheel.rimFit = JudgeRimFit(D(values.rimWidthInch), wheel.approvedRim);
    wheel.widthOnRimMm = WidthOnRimMm(values);
    WheelPositions& p = wheel.positions;
    // A positive offset puts the wheel's centre line inboard of the mounting face, hence the
    // negative sign.
    p.centreMm = -D(values.offsetMm);
    p.tyreOuterMm = p.centreMm + wheel.widthOnRimMm / 2;
    p.tyreInnerMm = p.centreMm - wheel.widthOnRimMm / 2;
    p.wheelOuterMm = p.centreMm + HalfWheelWidthMm(D(values.rimWidthInch));
    p.wheelInnerMm = p.centreMm - HalfWheelWidthMm(D(values.rimWidthInch));
    // 12.7 times the diameter in inches is half that diameter in mm.
    p.rimRadiusMm = 12.7 * D(values.rimDiameterInch);
    p.tyreRadiusMm = D(OuterDiameterMm(values)) / 2;
    return wheel;
}

FitmentFigures FitmentOf(const FitmentInput& input) {
    FitmentFigures figures;
    // Index 0 is the front axle and 1 the rear; a missing state leaves its optional empty.
    for (int a = 0; a < 2; ++a) {
        AxleFitment& axle = figures.axles[static_cast<size_t>(a)];
        const std::optional<SpecValues>& before = input.before[static_cast<size_t>(a)];
        const std::optional<SpecValues>& after = input.after[static_cast<size_t>(a)];
        if (before) axle.before = WheelFitmentOf(*before);
        if (after) axle.after = WheelFitmentOf(*after);
        if (before && after) {
            // The axle moves by the change of the radius, so the change of diameter is halved; it
            // is set only when both states are known.
            axle.rideHeightChangeMm =
                (D(OuterDiameterMm(*after)) - D(OuterDiameterMm(*before))) / 2;
        }
    }
    for (Corner c : kCorners) {
        const AxleFitment& axle = figures.axles[static_cast<size_t>(AxleOf(c))];
        const std::optional<double>& clearance = input.clearanceMm[c];
        // A corner without both states and its clearance is skipped and stays nullopt in
        // figures.corners.
        if (!axle.before || !axle.after || !clearance) continue;
        const WheelPositions& p0 = axle.before->positions;
        const WheelPositions& p1 = axle.after->positions;
        CornerFitment corner;
        corner.clearanceMm = *clearance;
        // Puts the fender edge at the measured gap beyond the old outer sidewall, since width / 2
        // − offset equals p0.tyreOuterMm; e.g. a 10 mm gap, a 213 mm tyre and +48 give 10 + 106.5
        // − 48 = 68.5 mm.
        corner.fenderMm =
            *clearance + axle.before->widthOnRimMm / 2 - D(axle.before->values.offsetMm);
        // A negative result means the new tyre's outer sidewall stands outboard of the fender
        // edge.
        corner.estimatedClearanceAfterMm = corner.fenderMm - p1.tyreOuterMm;
        corner.wheelEdgeClearanceBeforeMm = corner.fenderMm - p0.wheelOuterMm;
        corner.wheelEdgeClearanceAfterMm = corner.fenderMm - p1.wheelOuterMm;
        figures.corners[c] = corner;
    }
    return figures;
}

FitmentInput FitmentInputOf(const SetSpecs& specs, const std::array<double, 4>& clearanceMm) {
    FitmentInput input;
    input.before = {specs.beforeFront, specs.beforeRear};
    input.after = {specs.afterFront, specs.afterRear};
    for (Corner c : kCorners) input.clearanceMm[c] = clearanceMm[c];
    return input;
}

FitmentInput StoredFitmentInput(const ResultSheet& sheet) {
    // Parses the combination text stored in one field of the sheet; a text that cannot be read
    // gives an empty optional.
    auto values = [&sheet](Field field) { return ValuesOfCombinationText(sheet[field].text); };
    FitmentInput input;
    input.before = {values(Field::WTF_Kumiawase_Old_TXT), values(Field::WTR_Kumiawase_Old_TXT)};
    input.after = {values(Field::WTF_Kumiawase_New_TXT), values(Field::WTR_Kumiawase_New_TXT)};
    for (Corner c : kCorners) input.clearanceMm[c] = DecimalNumber(sheet[FieldsOf(c).before].text);
    return input;
}

std::optional<SpecValues> ValuesOfCombinationText(QStringView text) {
    // Trims first so surrounding whitespace does not defeat the prefix test.
    text = text.trimmed();
    static constexpr QStringView kWheel = u"ﾎｲｰﾙ：";
    if (!text.startsWith(kWheel)) return std::nullopt;
    // E.g. "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17" splits into "7×17 +48" and "215/45-17"; the separator
    // includes both spaces.
    const auto parts = SplitAt(text.mid(kWheel.size()), u"  ﾀｲﾔ：");
    if (!parts) return std::nullopt;
    const auto [wheel, tyre] = *parts;
    // Continuing the example: the width "7" and "17 +48", then "17" and "+48"; the tyre gives
    // "215" and "45-17", then "45" and "17".
    const auto rimWidth = SplitAt(wheel, u"×");
    if (!rimWidth) return std::nullopt;
    const auto rimAndOffset = SplitAt(rimWidth->second, u" ");
    const auto tyreWidth = SplitAt(tyre, u"/");
    if (!rimAndOffset || !tyreWidth) return std::nullopt;
    const auto aspectAndRim = SplitAt(tyreWidth->second, u"-");
    if (!aspectAndRim) return std::nullopt;

    const std::optional<float> rim = HeldSize(UnsignedNumber(rimAndOffset->first), true);
    const std::optional<float> rimAgain = HeldSize(UnsignedNumber(aspectAndRim->second), true);
    const std::optional<float> width = HeldSize(UnsignedNumber(rimWidth->first), true);
    const std::optional<float> offset = HeldSize(SignedNumber(rimAndOffset->second), false);
    const std::optional<float> tyreMm = HeldSize(UnsignedNumber(tyreWidth->first), true);
    const std::optional<float> aspect = HeldSize(UnsignedNumber(aspectAndRim->first), true);
    // The rim diameter is written twice, once by the wheel and once by the tyre, and the two must
    // agree after both become floats.
    if (!rim || !rimAgain || *rim != *rimAgain || !width || !offset || !tyreMm || !aspect)
        return std::nullopt;
    return SpecValues{*rim, *width, *tyreMm, *aspect, *offset};
}

}  // namespace tarvelo
