/*
 * Checks the wheel and tyre fitment figures: the standard and approved rim widths from a tyre's
 * width and series, the tyre's width on its rim, and the rim fit with its key, text and colour. It
 * also checks the clearances and ride height at each corner after a wheel change. FitmentOf takes
 * before and after wheels per axle plus four measured clearances, and WheelFitmentOf gives one
 * wheel's figures. The analysis also stores these inputs on the result sheet as texts, and
 * StoredFitmentInput with ValuesOfCombinationText must read them back into the same figures.
 * SpecValues lists rim diameter, rim width, tyre width, series and offset.
 */
#include "core/analysis/fitment.h"

#include <gtest/gtest.h>

#include "core/analysis/analysis.h"
#include "core/analysis/numbers.h"
#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::AllDifferentSet;
using tarvelo::testing::BothAxles;
using tarvelo::testing::CaseName;
using tarvelo::testing::kInchUp17;
using tarvelo::testing::kStock16;

namespace {

// One axle changed, the other left as it was, with the same clearance at every corner.
FitmentInput OneAxle(const SpecValues& before, const SpecValues& after, double clearance) {
    FitmentInput input;
    input.before = {before, before};
    input.after = {after, before};
    input.clearanceMm = {clearance, clearance, clearance, clearance};
    return input;
}

}  // namespace

// The standard rim by series, at each band's edge and beside it, and the width on a rim.
struct RimCase {
    const char* name;
    float tyreWidthMm;
    float aspectRatioPct;
    float rimWidthInch;
    double standardRimInch;
    const char* widthOnRimMm;
};

class StandardRimTest : public ::testing::TestWithParam<RimCase> {};

// The free functions and WheelFitmentOf must agree, so the per-wheel figures follow the same
// rules.
TEST_P(StandardRimTest, ByTheSeriesRatio) {
    const RimCase& c = GetParam();
    EXPECT_EQ(StandardRimInch(c.tyreWidthMm, c.aspectRatioPct), c.standardRimInch);
    const SpecValues values{17, c.rimWidthInch, c.tyreWidthMm, c.aspectRatioPct, 40};
    EXPECT_EQ(FormatOneDecimal(WidthOnRimMm(values)), QString::fromUtf8(c.widthOnRimMm));
    const WheelFitment wheel = WheelFitmentOf(values);
    EXPECT_EQ(wheel.standardRimInch, c.standardRimInch);
    EXPECT_EQ(wheel.widthOnRimMm, WidthOnRimMm(values));
}

// The width on the rim takes x = 0.70 from series 50 up and 0.85 below, whatever the ratio
// of the standard rim.
INSTANTIATE_TEST_SUITE_P(Series, StandardRimTest,
                         ::testing::Values(
                             // 0.70 × 215 / 25.4 = 5.93 at 75; 0.75 × 215 / 25.4 = 6.35 below it.
                             RimCase{"Series75TakesSeventy", 215, 75, 6, 6.0, "215.8"},
                             RimCase{"Series70TakesSeventyFive", 215, 70, 6.5, 6.5, "220.8"},
                             RimCase{"Series60TakesSeventyFive", 205, 60, 6, 6.0, "208.6"},
                             RimCase{"Series55TakesEighty", 205, 55, 6.5, 6.5, "213.6"},
                             RimCase{"Series50TakesEighty", 225, 50, 7, 7.0, "233.1"},
                             RimCase{"Series45TakesEightyFive", 225, 45, 7.5, 7.5, "224.7"},
                             RimCase{"Series45OfTheExample", 215, 45, 7, 7.0, "213.0"},
                             RimCase{"Series45OnEightInches", 215, 45, 8, 7.0, "223.2"},
                             RimCase{"Series45WithAWiderTyre", 245, 45, 8, 8.0, "243.0"},
                             RimCase{"Series40TakesNinety", 245, 40, 8.5, 8.5, "248.1"},
                             // 0.75 × 127 / 25.4 = 3.75 and 0.85 × 127 / 25.4 = 4.25 exactly: half
                             // way goes to the wider rim.
                             RimCase{"HalfWayGoesWiderAt75Percent", 127, 60, 4, 4.0, "132.1"},
                             RimCase{"HalfWayGoesWiderAt85Percent", 127, 45, 4.5, 4.5, "129.5"}),
                         CaseName());

// Rows of the tyre standard's passenger-tyre table as tyre makers and retailers reprint it:
// the measuring rim, the approved rim widths and the design section width on the measuring
// rim, in whole mm.
struct PublishedRow {
    const char* name;
    float tyreWidthMm;
    float aspectRatioPct;
    double measuringRimInch;
    double approvedMinInch;
    double approvedMaxInch;
    double designWidthMm;
    const char* rangeText;
};

class PublishedRowTest : public ::testing::TestWithParam<PublishedRow> {};

// On its measuring rim each size must land within 1 mm of the table's design width and be judged
// Ok, and WheelFitmentOf must carry the same approved range. For 155/65 on 4.5 J: 114.3 − 0.70 ×
// 155 = 5.8, and 155 + 0.4 × 5.8 = 157.3, against 157.
TEST_P(PublishedRowTest, AgreesWithTheStandardsTable) {
    const PublishedRow& r = GetParam();
    EXPECT_EQ(StandardRimInch(r.tyreWidthMm, r.aspectRatioPct), r.measuringRimInch);
    const RimRange range = ApprovedRimRange(r.tyreWidthMm, r.aspectRatioPct);
    EXPECT_EQ(range.minInch, r.approvedMinInch);
    EXPECT_EQ(range.maxInch, r.approvedMaxInch);
    EXPECT_EQ(RimRangeText(range), QString::fromUtf8(r.rangeText));
    const SpecValues onMeasuringRim{16, static_cast<float>(r.measuringRimInch), r.tyreWidthMm,
                                    r.aspectRatioPct, 40};
    EXPECT_NEAR(WidthOnRimMm(onMeasuringRim), r.designWidthMm, 1.0);
    const WheelFitment wheel = WheelFitmentOf(onMeasuringRim);
    EXPECT_EQ(wheel.approvedRim, range);
    EXPECT_EQ(wheel.rimFit, RimFit::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PublishedRowTest,
    ::testing::Values(PublishedRow{"S155_65R14", 155, 65, 4.5, 4.5, 5.5, 157, "4.5〜5.5J"},
                      PublishedRow{"S165_55R14", 165, 55, 5.0, 4.5, 6.0, 170, "4.5〜6J"},
                      PublishedRow{"S175_80R14", 175, 80, 5.0, 4.5, 6.0, 177, "4.5〜6J"},
                      PublishedRow{"S165_70R14", 165, 70, 5.0, 4.0, 5.5, 170, "4〜5.5J"},
                      PublishedRow{"S185_60R15", 185, 60, 5.5, 5.0, 6.5, 189, "5〜6.5J"},
                      PublishedRow{"S195_65R15", 195, 65, 6.0, 5.5, 7.0, 201, "5.5〜7J"},
                      PublishedRow{"S205_55R16", 205, 55, 6.5, 5.5, 7.5, 214, "5.5〜7.5J"},
                      PublishedRow{"S225_50R17", 225, 50, 7.0, 6.0, 8.0, 233, "6〜8J"},
                      PublishedRow{"S195_45R16", 195, 45, 6.5, 6.0, 7.5, 195, "6〜7.5J"},
                      PublishedRow{"S215_45R17", 215, 45, 7.0, 7.0, 8.0, 213, "7〜8J"},
                      PublishedRow{"S225_45R17", 225, 45, 7.5, 7.0, 8.5, 225, "7〜8.5J"},
                      PublishedRow{"S245_40R18", 245, 40, 8.5, 8.0, 9.5, 248, "8〜9.5J"},
                      PublishedRow{"S235_35R19", 235, 35, 8.5, 8.0, 9.5, 241, "8〜9.5J"},
                      PublishedRow{"S255_30R20", 255, 30, 9.0, 8.5, 9.5, 260, "8.5〜9.5J"}),
    CaseName());

// The worked widths of the formula, to the tenth of a millimetre.
TEST(WidthOnRim, WorkedExamples) {
    // 215/45 on 7 J takes x = 0.85: 177.8 − 182.75 = −4.95, and 215 − 1.98 = 213.0.
    EXPECT_EQ(FormatOneDecimal(WidthOnRimMm({16, 6.5f, 205, 55, 45})), "213.6");
    EXPECT_EQ(FormatOneDecimal(WidthOnRimMm({17, 7, 215, 45, 48})), "213.0");
    EXPECT_EQ(FormatOneDecimal(WidthOnRimMm({17, 7, 225, 50, 48})), "233.1");
}

// A tyre gains 0.4 × 12.7 = 5.08 mm for each half inch of rim; P205/60R15 measures 8.03,
// 8.23, 8.43, 8.63 and 8.83 inches on 5.5 to 7.5 J in a retailer's published table.
TEST(WidthOnRim, FollowsThePublishedWidthsOfOneSizeOnFiveRims) {
    // Widths for 5.5, 6.0, 6.5, 7.0 and 7.5 J, in inches as the table prints them.
    const double published[] = {8.03, 8.23, 8.43, 8.63, 8.83};
    for (int i = 0; i < 5; ++i) {
        // Half-inch steps are exact in float, so each width must differ from the one before by
        // 5.08 to within 1e-9.
        const float rim = 5.5f + 0.5f * static_cast<float>(i);
        const double widthMm = WidthOnRimMm({15, rim, 205, 60, 40});
        // In inches the width need only match the table to 0.03: 5.5 J gives 205 + 0.4 × (139.7 −
        // 143.5) = 203.48 mm, 8.01 against 8.03.
        EXPECT_NEAR(widthMm / 25.4, published[i], 0.03) << rim;
        if (i > 0) {
            EXPECT_NEAR(widthMm - WidthOnRimMm({15, rim - 0.5f, 205, 60, 40}), 5.08, 1e-9);
        }
    }
}

// The rim fit of a 215/45 (approved 7 to 8 J) on each rim width, at each edge of the range
// and one step beyond.
struct FitCase {
    const char* name;
    double rimWidthInch;
    RimFit fit;
    const char* key;
    const char* text;
    Rgb colour;
};

class RimFitTest : public ::testing::TestWithParam<FitCase> {};

// The fixed range is first checked against the table's range for 215/45, so JudgeRimFit and
// WheelFitmentOf judge against the same 7 to 8 J.
TEST_P(RimFitTest, KeyTextAndColour) {
    const FitCase& c = GetParam();
    ASSERT_EQ(ApprovedRimRange(215, 45), (RimRange{7.0, 8.0}));
    EXPECT_EQ(JudgeRimFit(c.rimWidthInch, RimRange{7.0, 8.0}), c.fit);
    EXPECT_EQ(RimFitKey(c.fit), QString::fromUtf8(c.key));
    EXPECT_EQ(RimFitText(c.fit), QString::fromUtf8(c.text));
    EXPECT_EQ(RimFitColour(c.fit), c.colour);
    const SpecValues values{17, static_cast<float>(c.rimWidthInch), 215, 45, 48};
    EXPECT_EQ(WheelFitmentOf(values).rimFit, c.fit);
}

// Inside the range, both ends included, is Ok in blue. Up to half an inch outside, half an inch
// itself included, asks for a check in yellow. Anything further, such as 6.4 or 8.6, is too narrow
// or too wide in pink.
INSTANTIATE_TEST_SUITE_P(
    Edges, RimFitTest,
    ::testing::Values(
        FitCase{"AnInchBelowTheRangeIsTooNarrow", 6, RimFit::TooNarrow, "tooNarrow",
                "狭すぎる（適用外のおそれ）", colours::Pink},
        FitCase{"JustBeyondHalfAnInchBelowIsTooNarrow", 6.4, RimFit::TooNarrow, "tooNarrow",
                "狭すぎる（適用外のおそれ）", colours::Pink},
        FitCase{"HalfAnInchBelowAsksForACheck", 6.5, RimFit::NarrowCheck, "narrowCheck",
                "やや狭い（適用リム幅を要確認）", colours::Yellow},
        FitCase{"JustBelowTheRangeAsksForACheck", 6.9, RimFit::NarrowCheck, "narrowCheck",
                "やや狭い（適用リム幅を要確認）", colours::Yellow},
        FitCase{"NarrowestApprovedIsOk", 7, RimFit::Ok, "ok", "適用リム幅の目安内", colours::Blue},
        FitCase{"WithinIsOk", 7.5, RimFit::Ok, "ok", "適用リム幅の目安内", colours::Blue},
        FitCase{"WidestApprovedIsOk", 8, RimFit::Ok, "ok", "適用リム幅の目安内", colours::Blue},
        FitCase{"JustAboveTheRangeAsksForACheck", 8.1, RimFit::WideCheck, "wideCheck",
                "やや広い（適用リム幅を要確認）", colours::Yellow},
        FitCase{"HalfAnInchAboveAsksForACheck", 8.5, RimFit::WideCheck, "wideCheck",
                "やや広い（適用リム幅を要確認）", colours::Yellow},
        FitCase{"JustBeyondHalfAnInchAboveIsTooWide", 8.6, RimFit::TooWide, "tooWide",
                "広すぎる（引っ張り・適用外のおそれ）", colours::Pink},
        FitCase{"AnInchAboveTheRangeIsTooWide", 9, RimFit::TooWide, "tooWide",
                "広すぎる（引っ張り・適用外のおそれ）", colours::Pink}),
    CaseName());

// The rims the tyre standard does not approve, which a window around the standard rim took
// for fitting: 155/80R13 on 5.5 J (4.0 to 5.0 J), 165/70R14 on 6 J (4.0 to 5.5 J),
// 185/70R14 on 6.5 J (4.5 to 6.0 J).
TEST(RimFit, RimsTheStandardDoesNotApproveAskForACheck) {
    // Each rim sits exactly half an inch above the approved maximum, so it is judged WideCheck
    // rather than Ok or TooWide.
    EXPECT_EQ(ApprovedRimRange(155, 80), (RimRange{4.0, 5.0}));
    EXPECT_EQ(WheelFitmentOf({13, 5.5f, 155, 80, 40}).rimFit, RimFit::WideCheck);
    EXPECT_EQ(ApprovedRimRange(165, 70), (RimRange{4.0, 5.5}));
    EXPECT_EQ(WheelFitmentOf({14, 6, 165, 70, 40}).rimFit, RimFit::WideCheck);
    EXPECT_EQ(ApprovedRimRange(185, 70), (RimRange{4.5, 6.0}));
    EXPECT_EQ(WheelFitmentOf({14, 6.5f, 185, 70, 40}).rimFit, RimFit::WideCheck);
}

// Every figure of one corner and its axle, with one decimal.
struct CornerCase {
    // Expected texts at one decimal: the tyre's clearance after the change, the wheel edge's
    // clearance before and after, whether the wheel edge ends up outside, and the front axle's
    // ride height change.
    const char* name;
    SpecValues before;
    SpecValues after;
    double clearance;
    const char* estimatedClearance;
    const char* wheelEdgeBefore;
    const char* wheelEdgeAfter;
    bool wheelOutside;
    const char* rideHeight;
};

class CornerFiguresTest : public ::testing::TestWithParam<CornerCase> {};

// Positions run outward from the mounting face, with the centre at minus the offset. In the first
// case the tyre before stands at −45 + 213.6 / 2 = 61.8, so the fender is at 71.8, and the tyre
// after at −48 + 106.5 = 58.5, leaving 13.3. The wheel edge, half a width one inch wider than the
// rim, is at −45 + 12.7 × 7.5 = 50.25 before (21.6) and −48 + 12.7 × 8 = 53.6 after (18.2).
TEST_P(CornerFiguresTest, FromTheWheelsAndTheClearance) {
    const CornerCase& c = GetParam();
    const FitmentFigures figures = FitmentOf(OneAxle(c.before, c.after, c.clearance));
    for (Corner corner : {kFL, kFR}) {
        ASSERT_TRUE(figures.corners[corner]);
        const CornerFitment& f = *figures.corners[corner];
        EXPECT_EQ(FormatOneDecimal(f.estimatedClearanceAfterMm), c.estimatedClearance);
        EXPECT_EQ(FormatOneDecimal(f.wheelEdgeClearanceBeforeMm), c.wheelEdgeBefore);
        EXPECT_EQ(FormatOneDecimal(f.wheelEdgeClearanceAfterMm), c.wheelEdgeAfter);
        EXPECT_EQ(f.WheelOutsideAfter(), c.wheelOutside);
        // The fender edge stands the measured clearance outside the tyre before the change.
        const WheelFitment& before = *figures.axles[0].before;
        EXPECT_DOUBLE_EQ(f.fenderMm - before.positions.tyreOuterMm, c.clearance);
    }
    // Ride height change is half the change in tyre diameter: 431.8 + 2 × 215 × 0.45 = 625.3
    // against 406.4 + 2 × 205 × 0.55 = 631.9 gives −3.3.
    ASSERT_TRUE(figures.axles[0].rideHeightChangeMm);
    EXPECT_EQ(FormatOneDecimal(*figures.axles[0].rideHeightChangeMm), c.rideHeight);
    // The rear axle was not changed: its tyre stays where it was measured.
    EXPECT_EQ(FormatOneDecimal(figures.corners[kRL]->estimatedClearanceAfterMm),
              FormatOneDecimal(c.clearance));
    EXPECT_EQ(FormatOneDecimal(*figures.axles[1].rideHeightChangeMm), "0.0");
}

// In the stretched case 215/40 on 9 J takes x = 0.85 and is 233.3 mm wide. Its outer side at −35 +
// 116.7 = 81.7 lies past the fender at 58.5 + 10 = 68.5, giving −13.2. Its wheel edge at −35 +
// 12.7 × 10 = 92 gives −23.5.
INSTANTIATE_TEST_SUITE_P(
    Corners, CornerFiguresTest,
    ::testing::Values(
        // The sheet says 8.0 for this change (nominal widths); on their rims the tyres give
        // 13.3: the tyre before is 213.6 mm wide on its rim, the one after 213.0 mm.
        CornerCase{"WorkedExample",
                   {16, 6.5f, 205, 55, 45},
                   {17, 7, 215, 45, 48},
                   10,
                   "13.3",
                   "21.6",
                   "18.2",
                   false,
                   "-3.3"},
        CornerCase{"StretchedWheelEdgeOutside",
                   {17, 7, 215, 45, 48},
                   {17, 9, 215, 40, 35},
                   10,
                   "-13.2",
                   "14.9",
                   "-23.5",
                   true,
                   "-10.8"},
        CornerCase{"NothingChanged",
                   {16, 6.5f, 205, 55, 45},
                   {16, 6.5f, 205, 55, 45},
                   12.5,
                   "12.5",
                   "24.1",
                   "24.1",
                   false,
                   "0.0"},
        // A negative offset stands the wheel outward: "－" 10 from ＋45 is 55 mm further out.
        CornerCase{"NegativeOffsetPushesTheWheelOut",
                   {16, 6.5f, 205, 55, 45},
                   {16, 6.5f, 205, 55, -10},
                   10,
                   "-45.0",
                   "21.6",
                   "-33.4",
                   true,
                   "0.0"}),
    CaseName());

// AnalyseSet gives both the sheet and the figures, so the sheet's nominal-width text is checked
// beside the on-rim figures from the same set.
TEST(FitmentFigures, WorkedExampleBesideTheSheet) {
    const InputSet set = BothAxles(kStock16, kInchUp17);
    const ResultSheet sheet = *AnalyseSet(set).sheet;
    EXPECT_EQ(sheet[Field::FC_FL_Hikikomi_New_TXT].text, "8.0");

    const FitmentFigures figures = AnalyseSet(set).figures;
    const AxleFitment& front = figures.axles[0];
    EXPECT_EQ(front.before->standardRimInch, 6.5);
    EXPECT_EQ(front.after->standardRimInch, 7.0);
    EXPECT_EQ(front.before->rimFit, RimFit::Ok);
    EXPECT_EQ(front.after->rimFit, RimFit::Ok);
    // The 7 J rim after sits at the narrow end of its approved range and is still Ok, since both
    // ends count as inside.
    EXPECT_EQ(front.before->approvedRim, (RimRange{5.5, 7.5}));
    EXPECT_EQ(front.after->approvedRim, (RimRange{7.0, 8.0}));
    EXPECT_EQ(FormatOneDecimal(front.before->widthOnRimMm), "213.6");
    EXPECT_EQ(FormatOneDecimal(front.after->widthOnRimMm), "213.0");
    EXPECT_EQ(FormatOneDecimal(*front.rideHeightChangeMm), "-3.3");
    EXPECT_EQ(FormatOneDecimal(figures.corners[kFL]->estimatedClearanceAfterMm), "13.3");
    EXPECT_EQ(FormatOneDecimal(figures.corners[kFL]->wheelEdgeClearanceBeforeMm), "21.6");
    EXPECT_EQ(FormatOneDecimal(figures.corners[kFL]->wheelEdgeClearanceAfterMm), "18.2");

    // Where the parts stand, outward from the mounting face.
    const WheelPositions& p = front.after->positions;
    // An offset of +48 puts the wheel centre 48 mm inward of the mounting face, inward being
    // negative.
    EXPECT_EQ(p.centreMm, -48);
    EXPECT_DOUBLE_EQ(p.tyreOuterMm - p.tyreInnerMm, front.after->widthOnRimMm);
    // The wheel is taken as one inch wider than its 7 J rim: 12.7 × 8 is half of 8 inches. The rim
    // radius is half of the 17-inch diameter.
    EXPECT_DOUBLE_EQ(p.wheelOuterMm, -48 + 12.7 * 8);
    EXPECT_DOUBLE_EQ(p.wheelInnerMm, -48 - 12.7 * 8);
    EXPECT_DOUBLE_EQ(p.rimRadiusMm, 12.7 * 17);
    EXPECT_EQ(FormatOneDecimal(p.tyreRadiusMm * 2), "625.3");
}

// The result sheet keeps only its texts; they give the same figures as the set itself.
TEST(FitmentFigures, StoredTextsGiveTheFiguresOfTheSet) {
    // The rear wheel after becomes 245/35 on 8.5 J and each corner gets its own clearance, one
    // with a fraction, so a field read from the wrong place would show.
    InputSet set = AllDifferentSet();
    set.afterRear.rimWidthInch = "8.5";
    set.afterRear.tyreWidthMm = "245";
    set.afterRear.aspectRatioPct = "35";
    set.clearanceMm = {"10", "12.5", "7", "0.5"};
    const ResultSheet sheet = *AnalyseSet(set).sheet;
    const FitmentInput stored = StoredFitmentInput(sheet);
    const FitmentInput entered = AnalyseSet(set).fitmentInput;
    // The wheels are compared through their combination texts, the form in which the sheet stores
    // them; the figures must then match exactly.
    for (size_t a = 0; a < 2; ++a) {
        ASSERT_TRUE(stored.before[a] && stored.after[a]) << a;
        EXPECT_EQ(CombinationText(*stored.before[a]), CombinationText(*entered.before[a]));
        EXPECT_EQ(CombinationText(*stored.after[a]), CombinationText(*entered.after[a]));
    }
    EXPECT_EQ(stored.clearanceMm, entered.clearanceMm);
    const FitmentFigures a = FitmentOf(stored);
    const FitmentFigures b = FitmentOf(entered);
    for (Corner c : kCorners) {
        EXPECT_EQ(a.corners[c]->wheelEdgeClearanceAfterMm, b.corners[c]->wheelEdgeClearanceAfterMm);
        EXPECT_EQ(a.corners[c]->estimatedClearanceAfterMm, b.corners[c]->estimatedClearanceAfterMm);
    }
}

// A text that cannot be read leaves out what needs it, and only that.
TEST(FitmentFigures, UnreadableTextsLeaveOutOnlyWhatNeedsThem) {
    const InputSet set = BothAxles(kStock16, kInchUp17);
    ResultSheet sheet = *AnalyseSet(set).sheet;
    // ",x" spoils the stored text of the front wheels after the change, and "abc" spoils the
    // rear-right clearance.
    sheet[Field::WTF_Kumiawase_New_TXT].text += u",x";
    sheet[Field::FC_RR_Hikikomi_Old_TXT].text = QStringLiteral("abc");
    const FitmentFigures figures = FitmentOf(StoredFitmentInput(sheet));
    // Without the front wheel after the change, neither front corner nor the front ride height can
    // be worked out, though the wheel before still can. The rear ride height needs no clearance
    // and stays −3.3, and only the corner with the unreadable clearance is lost.
    EXPECT_TRUE(figures.axles[0].before);
    EXPECT_FALSE(figures.axles[0].after);
    EXPECT_FALSE(figures.axles[0].rideHeightChangeMm);
    EXPECT_FALSE(figures.corners[kFL]);
    EXPECT_FALSE(figures.corners[kFR]);
    ASSERT_TRUE(figures.corners[kRL]);
    EXPECT_EQ(FormatOneDecimal(figures.corners[kRL]->estimatedClearanceAfterMm), "13.3");
    EXPECT_FALSE(figures.corners[kRR]);
    EXPECT_EQ(FormatOneDecimal(*figures.axles[1].rideHeightChangeMm), "-3.3");
}

// Every combination text the analysis writes reads back as its wheel and tyre.
struct TextCase {
    // entry is the wheel and tyre as typed: diameter, rim width, offset sign, offset amount, tyre
    // width and series. values is what the text must read back as.
    const char* name;
    WheelTyreSpec entry;
    const char* text;
    SpecValues values;
};

class CombinationTextTest : public ::testing::TestWithParam<TextCase> {};

// The text must first be what the analysis writes for the entry, then parse back field by field.
TEST_P(CombinationTextTest, ReadsBackAsItsWheel) {
    const TextCase& c = GetParam();
    const SpecValues written = ReadSpec(c.entry);
    ASSERT_EQ(CombinationText(written), QString::fromUtf8(c.text));
    const std::optional<SpecValues> read = ValuesOfCombinationText(QString::fromUtf8(c.text));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rimDiameterInch, c.values.rimDiameterInch);
    EXPECT_EQ(read->rimWidthInch, c.values.rimWidthInch);
    EXPECT_EQ(read->tyreWidthMm, c.values.tyreWidthMm);
    EXPECT_EQ(read->aspectRatioPct, c.values.aspectRatioPct);
    EXPECT_EQ(read->offsetMm, c.values.offsetMm);
}

// Offsets print with + or -, and zero prints as ±0 whether entered with minus or as zero. ".5"
// reads as 0.5, so with minus it prints as -0.5.
INSTANTIATE_TEST_SUITE_P(Written, CombinationTextTest,
                         ::testing::Values(TextCase{"PlusOffset",
                                                    {"17", "7", kOffsetPlus, "48", "215", "45"},
                                                    "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17",
                                                    {17, 7, 215, 45, 48}},
                                           TextCase{"HalfInchRim",
                                                    {"16", "6.5", kOffsetPlus, "45", "205", "55"},
                                                    "ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16",
                                                    {16, 6.5f, 205, 55, 45}},
                                           TextCase{"MinusOffset",
                                                    {"15", "7.5", kOffsetMinus, "10", "195", "65"},
                                                    "ﾎｲｰﾙ：7.5×15 -10  ﾀｲﾔ：195/65-15",
                                                    {15, 7.5f, 195, 65, -10}},
                                           TextCase{"ZeroOffset",
                                                    {"18", "8", kOffsetZero, "0", "235", "40"},
                                                    "ﾎｲｰﾙ：8×18 ±0  ﾀｲﾔ：235/40-18",
                                                    {18, 8, 235, 40, 0}},
                                           TextCase{"MinusZeroOffset",
                                                    {"18", "8", kOffsetMinus, "0", "235", "40"},
                                                    "ﾎｲｰﾙ：8×18 ±0  ﾀｲﾔ：235/40-18",
                                                    {18, 8, 235, 40, 0}},
                                           TextCase{"FractionalOffset",
                                                    {"14", "5.5", kOffsetPlus, "38.5", "175", "65"},
                                                    "ﾎｲｰﾙ：5.5×14 +38.5  ﾀｲﾔ：175/65-14",
                                                    {14, 5.5f, 175, 65, 38.5f}},
                                           TextCase{"FractionalMinusOffset",
                                                    {"10", "3", kOffsetMinus, ".5", "135", "80"},
                                                    "ﾎｲｰﾙ：3×10 -0.5  ﾀｲﾔ：135/80-10",
                                                    {10, 3, 135, 80, -0.5f}}),
                         CaseName());

struct UnreadableCase {
    const char* name;
    const char* text;
};

class UnreadableTextTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTextTest, GivesNoWheel) {
    EXPECT_FALSE(ValuesOfCombinationText(QString::fromUtf8(GetParam().text)));
}

// The reader accepts only the written form: two blanks before the tyre, the × sign, half-width
// digits and katakana, a sign on every offset with ± only for 0, a tyre diameter equal to the
// wheel's, and nothing after it. Zero or missing widths, exponents and numbers beyond a float are
// refused too.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableTextTest,
    ::testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"Placeholder", "未解析"},
                      UnreadableCase{"TextAfterTheRim", "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17,x"},
                      UnreadableCase{"RimsDiffer", "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-16"},
                      UnreadableCase{"NoOffsetSign", "ﾎｲｰﾙ：7×17 48  ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"ZeroSignWithAnAmount", "ﾎｲｰﾙ：7×17 ±5  ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"TwoSigns", "ﾎｲｰﾙ：7×17 +-5  ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"OneBlankBeforeTheTyre", "ﾎｲｰﾙ：7×17 +48 ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"LetterXForTheTimesSign", "ﾎｲｰﾙ：7x17 +48  ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"FullWidthDigits", "ﾎｲｰﾙ：７×17 +48  ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"ZeroRimWidth", "ﾎｲｰﾙ：0×17 +48  ﾀｲﾔ：215/45-17"},
                      UnreadableCase{"NoTyreWidth", "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：/45-17"},
                      UnreadableCase{"Exponent", "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：2E2/45-17"},
                      UnreadableCase{"BeyondAFloat",
                                     "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：1000000000000000000000000000000000000000"
                                     "000000000000/45-17"},
                      UnreadableCase{"KatakanaInFullWidth",
                                     "ホイール：7×17 +48  タイヤ：215/45-17"}),
    CaseName());
