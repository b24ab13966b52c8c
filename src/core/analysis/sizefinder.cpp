#include "core/analysis/sizefinder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/speedometer.h"
#include "core/analysis/valuelists.h"

namespace tarvelo {

namespace {

float Number(const QString& text) {
    return static_cast<float>(LeadingNumber(text));
}

// A starting offset worked out in closed form, within the offsets the form can hold.
int OffsetNear(double value) {
    if (std::isnan(value)) return 0;
    if (value <= kLowestOffsetMm) return kLowestOffsetMm;
    if (value >= kHighestOffsetMm) return kHighestOffsetMm;
    return static_cast<int>(value);
}

// The lowest offset at which `holds` is true, for a test that is false below some offset
// and true from it on; nothing when it holds nowhere. The guess is usually right or one
// off, so the answer mostly costs two calls; the edge itself is always found by the test.
template <typename Test>
std::optional<int> LowestHolding(const Test& holds, int guess) {
    auto lowestIn = [&holds](int low, int high) {  // holds(high) is known to be true
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (holds(middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return high;
    };
    if (holds(guess)) {
        if (guess == kLowestOffsetMm || !holds(guess - 1)) return guess;
        return lowestIn(kLowestOffsetMm, guess - 1);
    }
    if (guess == kHighestOffsetMm) return std::nullopt;
    if (holds(guess + 1)) return guess + 1;
    if (!holds(kHighestOffsetMm)) return std::nullopt;
    return lowestIn(guess + 2, kHighestOffsetMm);
}

struct Axle {
    const SpecValues& before;
    double left;
    double right;
};

// The new clearance grows with the offset after the change: the lowest offset that keeps
// it at or above the smallest clearance at both corners.
std::optional<int> LowestOffset(const Axle& axle, SpecValues after, float smallest) {
    auto holds = [&](int offset) {
        after.offsetMm = static_cast<float>(offset);
        return NewClearanceMm(axle.left, axle.before, after) >= smallest &&
               NewClearanceMm(axle.right, axle.before, after) >= smallest;
    };
    // N = c + W0 / 2 − O0 + O1 − W1 / 2 ≥ smallest, for the corner with less room.
    const double base =
        std::min(axle.left, axle.right) + static_cast<double>(axle.before.tyreWidthMm) / 2 -
        static_cast<double>(axle.before.offsetMm) - static_cast<double>(after.tyreWidthMm) / 2;
    return LowestHolding(holds, OffsetNear(std::ceil(static_cast<double>(smallest) - base)));
}

// The inward movement grows with the offset too: the highest offset that keeps it at or
// below the largest movement at both corners.
std::optional<int> HighestOffset(const Axle& axle, SpecValues after, float largest) {
    auto exceeds = [&](int offset) {
        after.offsetMm = static_cast<float>(offset);
        return InwardMovementMm(axle.left, axle.before, after) > largest ||
               InwardMovementMm(axle.right, axle.before, after) > largest;
    };
    // Z = O1 + W1 / 2 − O0 − W0 / 2 ≤ largest.
    const double edge = static_cast<double>(largest) - static_cast<double>(after.tyreWidthMm) / 2 +
                        static_cast<double>(axle.before.offsetMm) +
                        static_cast<double>(axle.before.tyreWidthMm) / 2;
    const std::optional<int> firstTooFar = LowestHolding(exceeds, OffsetNear(std::floor(edge) + 1));
    if (!firstTooFar) return kHighestOffsetMm;
    if (*firstTooFar == kLowestOffsetMm) return std::nullopt;
    return *firstTooFar - 1;
}

bool InOrder(const SizeCandidate& a, const SizeCandidate& b) {
    return std::tuple(std::fabs(a.meterErrorPct), a.rimDiameterInch, a.tyreWidthMm,
                      a.aspectRatioPct) < std::tuple(std::fabs(b.meterErrorPct), b.rimDiameterInch,
                                                     b.tyreWidthMm, b.aspectRatioPct);
}

const std::vector<float>& ListNumbers(const QStringList& items, std::vector<float>& cache) {
    if (cache.empty()) {
        for (const QString& item : items) cache.push_back(Number(item));
    }
    return cache;
}

const std::vector<float>& TyreWidths() {
    static std::vector<float> cache;
    return ListNumbers(TyreWidthItems(), cache);
}

const std::vector<float>& AspectRatios() {
    static std::vector<float> cache;
    return ListNumbers(AspectRatioItems(), cache);
}

}  // namespace

std::vector<float> SizeLimits::AllRimDiameters() {
    std::vector<float> rims;
    for (const QString& item : RimDiameterItems()) rims.push_back(Number(item));
    return rims;
}

QStringList MissingForSizes(const Analysis& analysis) {
    QStringList needed;
    for (const SpecControls& spec : {kBeforeFrontControls, kBeforeRearControls}) {
        for (const char* name : {spec.rimDiameter, spec.rimWidth, spec.offsetDirection,
                                 spec.offsetAmount, spec.tyreWidth, spec.aspectRatio}) {
            needed << QLatin1StringView(name);
        }
    }
    for (const char* name : kClearanceControls) needed << QLatin1StringView(name);
    QStringList missing = analysis.missing;
    missing.removeIf([&needed](const QString& name) { return !needed.contains(name); });
    return missing;
}

bool RimFitKept(RimFit fit) {
    return fit == RimFit::Ok || fit == RimFit::NarrowCheck || fit == RimFit::WideCheck;
}

AxleSizes FindAxleSizes(const SpecValues& before, double clearanceLeft, double clearanceRight,
                        const SizeLimits& limits, std::optional<double> rimWidthInch) {
    AxleSizes axle;
    axle.before = before;
    axle.diameterBeforeMm = OuterDiameterMm(before);
    // A wheel of no size gives no meter error to judge; the form's lists never make one.
    if (!(axle.diameterBeforeMm > 0) || !std::isfinite(axle.diameterBeforeMm)) return axle;

    const Axle corners{before, clearanceLeft, clearanceRight};
    // The limits are compared in the precision the values are held in, as the texts show
    // them: an error of 2.9 is within a limit of 2.9.
    const float maxError = static_cast<float>(limits.maxMeterErrorPct);
    const float smallest = static_cast<float>(limits.minClearanceMm);
    SpecValues after = before;
    for (float rim : limits.rimDiametersInch) {
        after.rimDiameterInch = rim;
        for (float width : TyreWidths()) {
            after.tyreWidthMm = width;
            for (float aspect : AspectRatios()) {
                after.aspectRatioPct = aspect;
                SizeCandidate c;
                c.standardRimInch =
                    StandardRimInch(static_cast<double>(width), static_cast<double>(aspect));
                c.approvedRim =
                    ApprovedRimRange(static_cast<double>(width), static_cast<double>(aspect));
                if (rimWidthInch) {
                    c.rimFit = JudgeRimFit(*rimWidthInch, c.approvedRim);
                    if (!RimFitKept(*c.rimFit)) continue;
                }
                c.diameterMm = OuterDiameterMm(after);
                c.meterErrorPct = MeterErrorPct(axle.diameterBeforeMm, c.diameterMm);
                if (!(std::fabs(c.meterErrorPct) <= maxError)) continue;
                c.speedAt40Kmh = SpeedAt40Kmh(axle.diameterBeforeMm, c.diameterMm);
                c.meets2007Rule = Meets2007Rule(c.speedAt40Kmh);
                if (limits.require2007Rule && !c.meets2007Rule) continue;

                const std::optional<int> lowest = LowestOffset(corners, after, smallest);
                if (!lowest) continue;
                if (limits.maxInwardMm) {
                    c.offsetMaxMm =
                        HighestOffset(corners, after, static_cast<float>(*limits.maxInwardMm));
                    if (!c.offsetMaxMm || *c.offsetMaxMm < *lowest) continue;
                }
                c.offsetMinMm = *lowest;
                c.rimDiameterInch = rim;
                c.tyreWidthMm = width;
                c.aspectRatioPct = aspect;
                c.band = MeterErrorBand(static_cast<double>(c.meterErrorPct));
                axle.candidates.push_back(c);
            }
        }
    }
    std::sort(axle.candidates.begin(), axle.candidates.end(), InOrder);
    return axle;
}

SizeSearch FindSizes(const Analysis& analysis, const SizeLimits& limits) {
    SizeSearch search;
    search.missing = MissingForSizes(analysis);
    if (!search.missing.isEmpty()) return search;
    const std::array<double, 4>& clearance = analysis.clearanceMm;
    search.front = FindAxleSizes(analysis.specs.beforeFront, clearance[kFL], clearance[kFR], limits,
                                 limits.rimWidthFrontInch);
    search.rear = FindAxleSizes(analysis.specs.beforeRear, clearance[kRL], clearance[kRR], limits,
                                limits.rimWidthRearInch);
    return search;
}

QString OffsetWindowText(const SizeCandidate& candidate) {
    if (!candidate.offsetMaxMm) return SignedOffsetText(candidate.offsetMinMm) + u" 以上";
    return SignedOffsetText(candidate.offsetMinMm) + u'〜' +
           SignedOffsetText(*candidate.offsetMaxMm);
}

QString MeterErrorText(float errorPct) {
    return (errorPct > 0 ? QStringLiteral("+") : QString()) + FormatOneDecimal(errorPct) + u'%';
}

QString SpeedText(double speedKmh) {
    return FormatOneDecimal(speedKmh) + QStringLiteral("km/h");
}

}  // namespace tarvelo
