#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

#include "core/analysis/colours.h"
#include "core/analysis/inputset.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/specvalues.h"

namespace tarvelo {

// The fitment figures: what the sheet leaves out because it takes a tyre at its nominal
// width. A tyre is wider on a wider rim, and a wheel is wider than its tyre's bead seat;
// these figures estimate both, beside the sheet's own judgements, which they never change.
// They are estimates: the tyre maker's table of approved rim widths decides.

// How a rim width suits a tyre, against the tyre's approved rim widths.
enum class RimFit { Ok, NarrowCheck, WideCheck, TooNarrow, TooWide };

// "ok", "narrowCheck", "wideCheck", "tooNarrow", "tooWide": the words of the JSON output.
QString RimFitKey(RimFit fit);
// The rim fit of a key, or nothing for any other word.
std::optional<RimFit> RimFitFromKey(QStringView key);
// "適用リム幅の目安内", "やや狭い（適用リム幅を要確認）", ...
QString RimFitText(RimFit fit);
// Blue for Ok, yellow for the two that ask for a check, pink for the two beyond.
Rgb RimFitColour(RimFit fit);

// The ratio of the standard rim width to the section width by the tyre's series: 0.70 for
// 75 and up, 0.75 from 60, 0.80 from 50, 0.85 from 45, 0.90 below.
double SeriesRatio(double aspectRatioPct);
// The standard (measuring) rim width in inches: the ratio times the section width, to the
// nearest half inch; a value exactly half way goes to the wider rim.
double StandardRimInch(double tyreWidthMm, double aspectRatioPct);
// The ratio x of the section-width formula: 0.70 for series 50 and up, 0.85 below.
double SectionWidthRatio(double aspectRatioPct);
// The tyre's section width on the rim it is fitted to, in mm: the section-width formula of
// the tyre standards, W + 0.4 × (25.4 × R − x × W). On its measuring rim it gives the
// design section width the standards print.
double WidthOnRimMm(const SpecValues& values);

// The rim widths a tyre is approved for, in inches, both ends included.
struct RimRange {
    double minInch = 0;
    double maxInch = 0;
    friend bool operator==(const RimRange&, const RimRange&) = default;
};
// The approved rim widths, estimated from the section width by the tyre's series: a × W and
// b × W in inches, each to the nearest half inch (half way goes to the wider rim), with a
// and b of 0.65 and 0.84 for series 70 and up, 0.70 and 0.90 from 50, 0.80 and 0.95 from
// 45, 0.84 and 1.00 from 35, 0.84 and 0.94 below.
RimRange ApprovedRimRange(double tyreWidthMm, double aspectRatioPct);
// Half a wheel's width in mm: a wheel measures its rim width plus one inch over its flanges.
double HalfWheelWidthMm(double rimWidthInch);
// A rim width as the program writes it: "7J", "6.5J".
QString RimWidthText(double inch);
// A range of rim widths: "5.5〜7.5J".
QString RimRangeText(const RimRange& range);
// The rim fit of a rim width against the approved range: within it is ok, half an inch
// beyond either end asks for a check, further is too narrow or too wide.
RimFit JudgeRimFit(double rimWidthInch, const RimRange& approved);

// Where the parts of one wheel and tyre stand across the car, in mm outward from the
// wheel's mounting face (the hub), and how high, in mm from the axle.
struct WheelPositions {
    double centreMm = 0;      // the wheel's centre line, −offset
    double tyreOuterMm = 0;   // the tyre's outer sidewall on the fitted rim
    double tyreInnerMm = 0;   // its inner sidewall
    double wheelOuterMm = 0;  // the wheel's outer edge: half of rim width plus one inch
    double wheelInnerMm = 0;  // its inner edge
    double rimRadiusMm = 0;   // the bead seat, half the rim diameter
    double tyreRadiusMm = 0;  // half the outer diameter, as the analysis computes it
    friend bool operator==(const WheelPositions&, const WheelPositions&) = default;
};

// The figures of one wheel and tyre on their own.
struct WheelFitment {
    SpecValues values;
    double standardRimInch = 0;
    RimRange approvedRim;
    RimFit rimFit = RimFit::Ok;
    double widthOnRimMm = 0;
    WheelPositions positions;
    friend bool operator==(const WheelFitment&, const WheelFitment&) = default;
};
WheelFitment WheelFitmentOf(const SpecValues& values);

// The figures of one corner. The fender edge stands where the measured clearance puts it
// beside the tyre before the change, with that tyre at its width on its rim.
struct CornerFitment {
    double clearanceMm = 0;  // measured before the change
    double fenderMm = 0;     // the fender edge, in mm outward from the mounting face
    double estimatedClearanceAfterMm = 0;
    double wheelEdgeClearanceBeforeMm = 0;
    double wheelEdgeClearanceAfterMm = 0;
    // The wheel itself stands outside the body after the change: "ホイールが車体外側".
    bool WheelOutsideAfter() const { return wheelEdgeClearanceAfterMm < 0; }
    friend bool operator==(const CornerFitment&, const CornerFitment&) = default;
};

// The figures of one axle; a wheel and tyre that are not known have none.
struct AxleFitment {
    std::optional<WheelFitment> before;
    std::optional<WheelFitment> after;
    // Half the change of the outer diameter: negative when the car sits lower.
    std::optional<double> rideHeightChangeMm;
    friend bool operator==(const AxleFitment&, const AxleFitment&) = default;
};

// What the figures start from: the four wheels and tyres and the four clearances measured
// before the change. One that could not be read is missing, and so are the figures
// that need it.
struct FitmentInput {
    std::array<std::optional<SpecValues>, 2> before;  // front, rear
    std::array<std::optional<SpecValues>, 2> after;
    std::array<std::optional<double>, 4> clearanceMm;  // by Corner
    friend bool operator==(const FitmentInput&, const FitmentInput&) = default;
};

struct FitmentFigures {
    std::array<AxleFitment, 2> axles;                     // front, rear
    std::array<std::optional<CornerFitment>, 4> corners;  // by Corner
    friend bool operator==(const FitmentFigures&, const FitmentFigures&) = default;
};

// Every figure from the wheels, tyres and clearances.
FitmentFigures FitmentOf(const FitmentInput& input);

// The axle of a corner: 0 for FL and FR, 1 for RL and RR.
constexpr int AxleOf(Corner corner) {
    return corner <= kFR ? 0 : 1;
}

// What a set's specs (the rear wheel from the front where its flag says so) and its measured
// clearances give.
FitmentInput FitmentInputOf(const SetSpecs& specs, const std::array<double, 4>& clearanceMm);

// What a result sheet's stored texts give: the wheels and tyres from the four combination texts,
// the clearances from the stored clearances before the change. The viewer has nothing else.
FitmentInput StoredFitmentInput(const ResultSheet& sheet);

// The wheel and tyre a combination text stands for ("ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17"), or nothing
// when the text is not one the analysis writes: every part in its place, both rim diameters
// the same, an offset sign ("+", "±" with 0, or the number's own "-"), and every size above
// zero.
std::optional<SpecValues> ValuesOfCombinationText(QStringView text);

}  // namespace tarvelo
