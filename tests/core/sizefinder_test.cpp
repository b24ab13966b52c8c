/*
 * Tests the search for replacement tyre sizes on one axle or on both. Each size the search keeps
 * carries a meter error, a band, a 40 km/h reading, the 2007 rule result and a window of wheel
 * offsets. The parameterised cases call FindAxleSizes directly. They check both edges of each
 * window against the analysis's own NewClearanceMm and InwardMovementMm, and check that one
 * millimetre past an edge fails. The other tests run MeasuredCar through AnalyseSet and FindSizes
 * to check the worked example, ordering, the limits, the 2007 rule, the rear taken from the front,
 * missing entries, text formatting and the rim-width filter.
 */
#include "core/analysis/sizefinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/analysis/analysis.h"
#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::kInchDown14;
using tarvelo::testing::kInchUp17;
using tarvelo::testing::MeasuredCar;

namespace {

// Key for one tyre size in the order rim inch, width mm, aspect ratio %, so brace lists such as
// {17, 215, 45} read as 215/45R17.
struct Size {
    float rim;
    float width;
    float aspect;
};

// Linear scan that needs exact float equality on all three fields. It returns the first match, or
// nullptr when the size was not kept. The pointer points into axle.candidates, so it is valid only
// while that axle lives.
const SizeCandidate* Find(const AxleSizes& axle, Size size) {
    for (const SizeCandidate& c : axle.candidates) {
        if (c.rimDiameterInch == size.rim && c.tyreWidthMm == size.width &&
            c.aspectRatioPct == size.aspect) {
            return &c;
        }
    }
    return nullptr;
}

// Copies the before spec and replaces only rim diameter, tyre width, aspect ratio and offset, so
// the rim width stays as it was before. This matches the fitting whose clearance and movement the
// window claims to bound.
SpecValues After(const SpecValues& before, Size size, int offset) {
    SpecValues after = before;
    after.rimDiameterInch = size.rim;
    after.tyreWidthMm = size.width;
    after.aspectRatioPct = size.aspect;
    after.offsetMm = static_cast<float>(offset);
    return after;
}

}  // namespace

// The offset window of one size: its edges are where the analysis's own new clearance and
// inward movement cross the limits, one millimetre further already outside.
struct WindowCase {
    const char* name;
    SpecValues before;  // rim, rim width, tyre width, aspect ratio, signed offset
    // Measured clearances of the axle's left and right corners before the change, passed as the
    // corner argument of the analysis functions.
    double left;
    double right;
    double minClearance;
    // Upper limit on inward movement. In the cases below, no limit goes with an open upper edge.
    std::optional<double> maxInward;
    Size size;
    std::optional<int> lowest;  // nothing: the size is not kept
    // Upper edge of the window. Nothing means open upward, which prints as "以上".
    std::optional<int> highest;
};

class OffsetWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Only the clearance and inward limits may decide here. There is one rim diameter, a meter error
// cap of 100 and no 2007 rule, so every other filter lets the size through.
TEST_P(OffsetWindowTest, EdgesAgreeWithTheAnalysis) {
    const WindowCase& w = GetParam();
    SizeLimits limits;
    limits.rimDiametersInch = {w.size.rim};
    limits.maxMeterErrorPct = 100;
    limits.require2007Rule = false;
    limits.minClearanceMm = w.minClearance;
    limits.maxInwardMm = w.maxInward;
    const AxleSizes axle = FindAxleSizes(w.before, w.left, w.right, limits);
    const SizeCandidate* c = Find(axle, w.size);
    // An expected lowest edge of nothing means the size must be absent, not listed with an empty
    // window.
    if (!w.lowest) {
        EXPECT_EQ(c, nullptr);
        return;
    }
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->offsetMinMm, *w.lowest);
    EXPECT_EQ(c->offsetMaxMm, w.highest);

    const auto clearanceAt = [&](double corner, int offset) {
        return NewClearanceMm(corner, w.before, After(w.before, w.size, offset));
    };
    // The limit is narrowed to float before comparing. The 0.7 case relies on a clearance reading
    // 0.7 meeting a limit of 0.7 at that precision.
    const float smallest = static_cast<float>(w.minClearance);
    EXPECT_GE(clearanceAt(w.left, c->offsetMinMm), smallest);
    EXPECT_GE(clearanceAt(w.right, c->offsetMinMm), smallest);
    // At the lowest offset the form holds there is no offset below it to test, so the lower edge
    // is only probed above it.
    if (c->offsetMinMm > kLowestOffsetMm) {
        // The tighter corner decides, so one millimetre below the edge only the smaller of the two
        // clearances has to fall short.
        EXPECT_LT(std::min(clearanceAt(w.left, c->offsetMinMm - 1),
                           clearanceAt(w.right, c->offsetMinMm - 1)),
                  smallest);
    }
    // An open window or one ending at the form's highest offset has no offset above it to probe.
    if (c->offsetMaxMm && *c->offsetMaxMm < kHighestOffsetMm) {
        const auto movementAt = [&](double corner, int offset) {
            return InwardMovementMm(corner, w.before, After(w.before, w.size, offset));
        };
        // Dereferencing is sound for these cases because a bounded upper edge only occurs where an
        // inward limit is given.
        const float largest = static_cast<float>(*w.maxInward);
        EXPECT_LE(movementAt(w.left, *c->offsetMaxMm), largest);
        EXPECT_LE(movementAt(w.right, *c->offsetMaxMm), largest);
        EXPECT_GT(std::max(movementAt(w.left, *c->offsetMaxMm + 1),
                           movementAt(w.right, *c->offsetMaxMm + 1)),
                  largest);
    }
}

// Edges follow from the linear forms in the comments. In the first case, N = c − 50 + O at the
// tighter corner 10 reaches 10 at +50, and Z = O − 40 reaches 15 at +55, so the window is +50 to
// +55. In the second, 10.5 − 50 + O ≥ 10 needs +49.5, which rounds up to +50. With an inward limit
// of 0, Z = O + 17 allows at most −17, below the lowest edge of −9, so the size is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetWindowTest,
    ::testing::Values(
        // N = c − 50 + O: the tighter corner (10) needs +50; Z = O − 40 stays within 15 to +55.
        WindowCase{"WorkedExampleTighterCornerDecides",
                   {16, 6.5f, 205, 55, 45},
                   10,
                   12,
                   10,
                   15.0,
                   {17, 215, 45},
                   50,
                   55},
        WindowCase{"RightCornerTighter",
                   {16, 6.5f, 205, 55, 45},
                   14,
                   10.5,
                   10,
                   std::nullopt,
                   {17, 215, 45},
                   50,
                   std::nullopt},
        // N = 10.3 − 40.2 + O: 50.2 rounds up to +51.
        WindowCase{"FractionalOffsetAndClearance",
                   {16, 6.5f, 205, 55, 45.5f},
                   10.3,
                   10.3,
                   10,
                   std::nullopt,
                   {17, 215, 45},
                   51,
                   std::nullopt},
        // N = c + 7 + O with RL 7.5 and a limit of 5: −9.5 rounds up to −9; Z = O + 17.
        WindowCase{
            "NegativeOffsetBefore", {16, 7, 225, 50, -12}, 7.5, 20, 5, 10.0, {17, 235, 45}, -9, -7},
        WindowCase{"InwardLimitLeavesNoOffset",
                   {16, 7, 225, 50, -12},
                   7.5,
                   20,
                   5,
                   0.0,
                   {17, 235, 45},
                   std::nullopt,
                   std::nullopt},
        // A clearance that reads 0.7 meets a limit of 0.7 on the same wheel and tyre.
        WindowCase{"LimitInTheClearancesPrecision",
                   {16, 6.5f, 205, 55, 45},
                   0.7,
                   0.7,
                   0.7,
                   std::nullopt,
                   {16, 205, 55},
                   45,
                   std::nullopt},
        // With the wheel at +9999 already, only a narrower tyre finds room, at the last offset.
        WindowCase{"HighestOffsetTheFormHolds",
                   {16, 6.5f, 205, 55, 9999},
                   0,
                   0,
                   10,
                   std::nullopt,
                   {17, 185, 55},
                   9999,
                   std::nullopt},
        WindowCase{"NoRoomWithinTheFormsOffsets",
                   {16, 6.5f, 205, 55, 9999},
                   0,
                   0,
                   10,
                   std::nullopt,
                   {17, 195, 50},
                   std::nullopt,
                   std::nullopt},
        WindowCase{"LowestOffsetTheFormHolds",
                   {16, 6.5f, 205, 55, 0},
                   9999,
                   9999,
                   10,
                   std::nullopt,
                   {17, 185, 55},
                   -9999,
                   std::nullopt},
        WindowCase{"WideTyreWithAHugeClearance",
                   {16, 6.5f, 205, 55, 0},
                   9999,
                   9999,
                   10,
                   std::nullopt,
                   {17, 195, 50},
                   -9994,
                   std::nullopt},
        WindowCase{"InwardLimitNeverReached",
                   {16, 6.5f, 205, 55, 0},
                   10,
                   10,
                   10,
                   9999.0,
                   {17, 195, 50},
                   -5,
                   9999}),
    CaseName());

// Default limits on the measured car. The front before diameter must equal the analysis's own
// OuterDiameterMm, and 215/45R17 must show the same figures the analysis sheet gives for that
// change.
TEST(SizeFinder, WorkedExampleListsTheSizeTheAnalysisPasses) {
    const SizeSearch search = FindSizes(AnalyseSet(MeasuredCar()), SizeLimits{});
    ASSERT_TRUE(search.missing.isEmpty());
    EXPECT_EQ(search.front.diameterBeforeMm, OuterDiameterMm({16, 6.5f, 205, 55, 45}));
    const SizeCandidate* c = Find(search.front, {17, 215, 45});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->meterErrorPct, -1.0f);
    EXPECT_EQ(c->band, 2);
    EXPECT_EQ(FormatOneDecimal(c->diameterMm), "625.3");
    // 40 × 625.3 / 631.9 = 39.58, shown as 39.6.
    EXPECT_EQ(FormatOneDecimal(c->speedAt40Kmh), "39.6");
    EXPECT_TRUE(c->meets2007Rule);
    EXPECT_EQ(c->offsetMinMm, 50);
    EXPECT_EQ(c->offsetMaxMm, std::nullopt);
    EXPECT_EQ(OffsetWindowText(*c), "+50 以上");

    // The analysis of that size at the window's first offset gives at least 10.0 at both
    // front corners, and one millimetre less does not.
    InputSet set = MeasuredCar();
    // Fits the found size at its lowest offset on the front only, with the rear after set to the
    // rear before, so any change in the sheet comes from the front. FL 10 − 50 + 50 gives 10.0 and
    // FR 12 gives 12.0, while +49 gives 9.0 and turns FL yellow.
    set.afterFront = kInchUp17;
    set.afterFront.offsetMm = "50";
    set.afterRear = set.beforeRear;
    const ResultSheet at = *AnalyseSet(set).sheet;
    EXPECT_EQ(at[Field::FC_FL_Hikikomi_New_TXT].text, "10.0");
    EXPECT_EQ(at[Field::FC_FL_Hikikomi_JG_TXT].background, colours::Green);
    EXPECT_EQ(at[Field::FC_FR_Hikikomi_New_TXT].text, "12.0");
    EXPECT_EQ(at[Field::TD_FA_JGCOM_LBL].text, "推奨値の±3%以内です。（誤差：-1 %）");
    set.afterFront.offsetMm = "49";
    const ResultSheet below = *AnalyseSet(set).sheet;
    EXPECT_EQ(below[Field::FC_FL_Hikikomi_New_TXT].text, "9.0");
    EXPECT_EQ(below[Field::FC_FL_Hikikomi_JG_TXT].background, colours::Yellow);
}

// With error capped at 0.3, the expected list is sorted by the size of the meter error. Equal
// sizes of error, −0.1 twice or +0.3 against −0.3, keep a fixed order from the further keys the
// test name gives.
TEST(SizeFinder, OrderByErrorThenRimWidthAndAspectRatio) {
    SizeLimits limits;
    limits.rimDiametersInch = {16, 17};
    limits.maxMeterErrorPct = 0.3;
    const AxleSizes front = FindSizes(AnalyseSet(MeasuredCar()), limits).front;
    QStringList listed;
    for (const SizeCandidate& c : front.candidates) {
        listed << SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch) + u' ' +
                      FormatOneDecimal(c.meterErrorPct) + u' ' + OffsetWindowText(c);
    }
    EXPECT_EQ(listed, QStringList({"205/55R16 0.0 +45 以上", "225/50R16 -0.1 +55 以上",
                                   "285/35R17 -0.1 +85 以上", "155/65R17 0.2 +20 以上",
                                   "175/65R16 0.3 +30 以上", "165/60R17 -0.3 +25 以上"}));
}

TEST(SizeFinder, LimitsNarrowTheList) {
    const InputSet car = MeasuredCar();
    const size_t all = FindSizes(AnalyseSet(car), SizeLimits{}).front.candidates.size();
    SizeLimits limits;
    // Only 18-inch rims are allowed, so the list must shrink and hold nothing else.
    limits.rimDiametersInch = {18};
    const AxleSizes only18 = FindSizes(AnalyseSet(car), limits).front;
    ASSERT_FALSE(only18.candidates.empty());
    EXPECT_LT(only18.candidates.size(), all);
    for (const SizeCandidate& c : only18.candidates) EXPECT_EQ(c.rimDiameterInch, 18.0f);

    limits = SizeLimits{};
    limits.maxMeterErrorPct = 1.0;
    const AxleSizes within1 = FindSizes(AnalyseSet(car), limits).front;
    EXPECT_LT(within1.candidates.size(), all);
    // The cap applies to the absolute error, so negative errors down to −1.0 stay.
    for (const SizeCandidate& c : within1.candidates) EXPECT_LE(std::fabs(c.meterErrorPct), 1.0f);
    // An error of exactly the limit stays in.
    EXPECT_TRUE(std::any_of(within1.candidates.begin(), within1.candidates.end(),
                            [](const SizeCandidate& c) { return c.meterErrorPct == -1.0f; }));
}

TEST(SizeFinder, The2007RuleExcludesPlusNinePointFour) {
    InputSet set = MeasuredCar();
    // A 14-inch front before, on which 205/60R16 gives +9.4 %.
    set.beforeFront = kInchDown14;
    set.beforeFront.offsetMm = "45";
    SizeLimits limits;
    limits.rimDiametersInch = {16};
    limits.maxMeterErrorPct = 10;
    const AxleSizes ruled = FindSizes(AnalyseSet(set), limits).front;
    EXPECT_EQ(Find(ruled, {16, 205, 60}), nullptr);
    for (const SizeCandidate& c : ruled.candidates) {
        EXPECT_TRUE(c.meets2007Rule);
        // With the rule required, every kept size meets it, and none in this set shows an error
        // above +6.4.
        EXPECT_LE(c.meterErrorPct, 6.4f);
    }

    // Dropping the rule brings 205/60R16 back with band 4 and 40 × 652.4 / 596.1 = 43.78, shown as
    // 43.8.
    limits.require2007Rule = false;
    const AxleSizes unruled = FindSizes(AnalyseSet(set), limits).front;
    const SizeCandidate* c = Find(unruled, {16, 205, 60});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->meterErrorPct, 9.4f);
    EXPECT_EQ(c->band, 4);
    EXPECT_FALSE(c->meets2007Rule);
    EXPECT_EQ(FormatOneDecimal(c->speedAt40Kmh), "43.8");
}

TEST(SizeFinder, RearWheelFromTheFrontWhenTheFlagIsSet) {
    InputSet set = MeasuredCar();
    set.rearSameAsFrontBefore = true;
    // With the flag set, the rear wheel's diameter and offset are taken from the front, so
    // clearing them must not make the input incomplete.
    set.beforeRear.rimDiameterInch.clear();
    set.beforeRear.offsetMm.clear();
    const SizeSearch search = FindSizes(AnalyseSet(set), SizeLimits{});
    ASSERT_TRUE(search.missing.isEmpty());
    // 225/50 on the front's 16-inch wheel at ＋45; RL 7.5 decides: N = O − 42.5 for 235/45.
    EXPECT_EQ(search.rear.before.offsetMm, 45.0f);
    EXPECT_EQ(search.rear.before.tyreWidthMm, 225.0f);
    const SizeCandidate* c = Find(search.rear, {17, 235, 45});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->meterErrorPct, 1.9f);
    // O − 42.5 ≥ 10 needs +52.5, which rounds up to +53.
    EXPECT_EQ(c->offsetMinMm, 53);
}

struct MissingCase {
    const char* name;
    // Mutates a copy of MeasuredCar. The missing list holds the entry names expected in the order
    // the search reports them.
    void (*change)(InputSet&);
    QStringList missing;
};

class SizeFinderMissingTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(SizeFinderMissingTest, IncompleteInputGivesTheMissingEntries) {
    InputSet set = MeasuredCar();
    GetParam().change(set);
    const SizeSearch search = FindSizes(AnalyseSet(set), SizeLimits{});
    EXPECT_EQ(search.missing, GetParam().missing);
    // Any missing entry leaves both axles without candidates, not just the axle the entry belongs
    // to.
    EXPECT_TRUE(search.front.candidates.empty());
    EXPECT_TRUE(search.rear.candidates.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeFinderMissingTest,
                         ::testing::Values(MissingCase{"TyreAndClearance",
                                                       [](InputSet& s) {
                                                           s.beforeFront.tyreWidthMm.clear();
                                                           s.clearanceMm[kFR].clear();
                                                       },
                                                       {"Combo14", "F2_FC_FR_Hikikomi_Old_TXT"}},
                                           MissingCase{
                                               "RearWheelAndRearClearance",
                                               [](InputSet& s) {
                                                   // An offset direction of kNoDirection counts as
                                                   // missing, the same as a cleared text.
                                                   s.beforeRear.offsetDirection = kNoDirection;
                                                   s.beforeRear.rimWidthInch.clear();
                                                   s.clearanceMm[kRR].clear();
                                               },
                                               {"Combo17", "Combo2", "F2_FC_RR_Hikikomi_Old_TXT"}},
                                           MissingCase{"RearWheelNotNeededWhenItIsTheFront",
                                                       [](InputSet& s) {
                                                           // With the rear taken from the front, only the
                                                           // cleared aspect ratio is reported and the cleared
                                                           // rim diameter is not.
                                                           s.rearSameAsFrontBefore = true;
                                                           s.beforeRear.rimDiameterInch.clear();
                                                           s.beforeRear.aspectRatioPct.clear();
                                                       },
                                                       {"Combo20"}}),
                         CaseName());

TEST(SizeFinder, TextsOfSizesAndWindows) {
    EXPECT_EQ(SizeText(215, 45, 17), "215/45R17");
    SizeCandidate c;
    c.offsetMinMm = 43;
    EXPECT_EQ(OffsetWindowText(c), "+43 以上");
    c.offsetMaxMm = 55;
    EXPECT_EQ(OffsetWindowText(c), "+43〜+55");
    c.offsetMinMm = -9;
    c.offsetMaxMm = 0;
    // A zero offset prints as ±0, while a zero meter error prints as 0.0% with no sign.
    EXPECT_EQ(OffsetWindowText(c), "-9〜±0");
    EXPECT_EQ(MeterErrorText(0.2f), "+0.2%");
    EXPECT_EQ(MeterErrorText(-1.0f), "-1.0%");
    EXPECT_EQ(MeterErrorText(0.0f), "0.0%");
    // The speed text is a plain division of 40 by the diameter ratio, rounded to one decimal.
    EXPECT_EQ(SpeedText(40.0 * 625.3 / 631.9), "39.6km/h");
}

// A rim width for the front keeps the front sizes that rim suits or asks a check for, with
// the same order and offsets; the rear, without a rim width, is searched as before.
TEST(SizeFinder, RimWidthKeepsTheSizesTheRimSuits) {
    const InputSet car = MeasuredCar();
    const SizeSearch all = FindSizes(AnalyseSet(car), SizeLimits{});
    SizeLimits limits;
    limits.rimWidthFrontInch = 6.5;
    const SizeSearch narrowed = FindSizes(AnalyseSet(car), limits);

    // Compares by size, window and standard rim text, not by whole candidates, because rimFit
    // differs between the two searches.
    auto listed = [](const std::vector<SizeCandidate>& candidates) {
        QStringList lines;
        for (const SizeCandidate& c : candidates) {
            lines << SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch) + u' ' +
                         OffsetWindowText(c) + u' ' + ShortNumberText(c.standardRimInch);
        }
        return lines;
    };
    std::vector<SizeCandidate> expected;
    for (const SizeCandidate& c : all.front.candidates) {
        // Without a rim width no fit is judged, so every unfiltered candidate has rimFit empty.
        EXPECT_FALSE(c.rimFit);
        // Expected list built with the same judge and keep rule, in the unfiltered order, so the
        // narrowed search must keep both membership and order.
        if (RimFitKept(JudgeRimFit(6.5, c.approvedRim))) expected.push_back(c);
    }
    // Guards against a vacuous pass where the rim width removes nothing.
    ASSERT_LT(expected.size(), all.front.candidates.size());
    EXPECT_EQ(listed(narrowed.front.candidates), listed(expected));
    for (const SizeCandidate& c : narrowed.front.candidates) {
        ASSERT_TRUE(c.rimFit);
        EXPECT_EQ(*c.rimFit, JudgeRimFit(6.5, c.approvedRim));
    }
    // 215/45R17 (approved 7 to 8 J) half an inch narrow asks for a check; 285/35R17 (9.5 to
    // 11 J) is gone.
    const SizeCandidate* worked = Find(narrowed.front, {17, 215, 45});
    ASSERT_NE(worked, nullptr);
    EXPECT_EQ(worked->standardRimInch, 7.0);
    EXPECT_EQ(worked->approvedRim, (RimRange{7.0, 8.0}));
    EXPECT_EQ(worked->rimFit, RimFit::NarrowCheck);
    ASSERT_NE(Find(all.front, {17, 285, 35}), nullptr);
    EXPECT_EQ(Find(narrowed.front, {17, 285, 35}), nullptr);
    // The rear axle had no rim width, so its list must match the unfiltered one exactly.
    EXPECT_EQ(listed(narrowed.rear.candidates), listed(all.rear.candidates));
}
