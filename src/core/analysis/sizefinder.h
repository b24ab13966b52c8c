#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/analysis/fitment.h"
#include "core/analysis/inputset.h"
#include "core/analysis/sizetexts.h"
#include "core/analysis/specvalues.h"

namespace tarvelo {

// The size finder answers the question a shop hears first: for this car as measured, which
// tyre sizes fit, and what wheel offset can it take? It tries every rim diameter, tyre
// width and aspect ratio of the input form's lists against the wheel and tyre fitted now
// and the fender clearances measured at the car's corners, with the analysis's own
// formulas, so that a size it lists is judged by the analysis as it says.

// Offsets the input form can hold: four digits with a direction.
inline constexpr int kLowestOffsetMm = -9999;
inline constexpr int kHighestOffsetMm = 9999;

struct SizeLimits {
    // The rim diameters to try, in inches; every item of the rim diameter list unless
    // narrowed.
    std::vector<float> rimDiametersInch = AllRimDiameters();
    // The largest meter error, compared with the error's absolute value at one decimal.
    double maxMeterErrorPct = 3.0;
    // Whether the speedometer rule for vehicles made from 2007 must hold.
    bool require2007Rule = true;
    // The smallest new clearance at both corners of the axle; 10 mm keeps to the two "OK"
    // bands that ask for no check.
    double minClearanceMm = 10.0;
    // The largest inward movement at both corners, when one is asked for.
    std::optional<double> maxInwardMm;
    // The rim width planned for each axle, when there is one: a size is then kept only when
    // that rim suits it or asks for a check of the maker's table (RimFit Ok, NarrowCheck or
    // WideCheck), never when it is too narrow or too wide.
    std::optional<double> rimWidthFrontInch;
    std::optional<double> rimWidthRearInch;

    static std::vector<float> AllRimDiameters();
};

// One tyre size that fits, with the offsets that keep it within the limits.
struct SizeCandidate {
    float rimDiameterInch = 0;
    float tyreWidthMm = 0;
    float aspectRatioPct = 0;
    float diameterMm = 0;     // as the analysis computes it
    float meterErrorPct = 0;  // at one decimal, as the analysis judges it
    int band = 0;             // the meter error's band, 1 to 5
    double speedAt40Kmh = 0;  // unrounded
    bool meets2007Rule = false;
    int offsetMinMm = 0;             // the lowest signed offset that keeps the clearance
    std::optional<int> offsetMaxMm;  // the highest that keeps the inward movement
    double standardRimInch = 0;      // the size's standard rim width, an estimate
    RimRange approvedRim;            // its approved rim widths, an estimate
    std::optional<RimFit> rimFit;    // of the axle's rim width, when one is given
};

struct AxleSizes {
    SpecValues before;  // the wheel and tyre fitted now
    float diameterBeforeMm = 0;
    std::vector<SizeCandidate> candidates;  // by |error|, then rim, width, aspect ratio
};

struct SizeSearch {
    QStringList missing;  // the entries still needed, as the analysis names them
    AxleSizes front;      // filled only when nothing is missing
    AxleSizes rear;
};

// The entries the finder needs that a set's analysis still misses: the specs before the
// change (the rear wheel as the flag rearSameAsFrontBefore says, an offset beyond its wheel
// among them) and the four clearances, in the input form's tab order. The specs after the
// change play no part.
QStringList MissingForSizes(const Analysis& analysis);

// Every size that fits each axle of an analysed set: the front with the clearances FL and FR
// and the front rim width, the rear with RL and RR and the rear rim width.
SizeSearch FindSizes(const Analysis& analysis, const SizeLimits& limits);

// The sizes that fit one axle, whose wheel and tyre now are `before`, with the clearances
// measured at its left and right corners and the rim width planned for it, if any.
AxleSizes FindAxleSizes(const SpecValues& before, double clearanceLeft, double clearanceRight,
                        const SizeLimits& limits,
                        std::optional<double> rimWidthInch = std::nullopt);

// Whether a size with this rim fit stays in the list: a check is for the user to make.
bool RimFitKept(RimFit fit);

// The offset window: "+43 以上", or "+43〜+55" when it has a highest offset.
QString OffsetWindowText(const SizeCandidate& candidate);
// A meter error with its sign, as the lists show it: "+0.2%", "-1.0%", "0.0%".
QString MeterErrorText(float errorPct);
// The 40 km/h reading at one decimal: "39.6km/h".
QString SpeedText(double speedKmh);

}  // namespace tarvelo
