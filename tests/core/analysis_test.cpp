/*
 * Tests the tyre-change analysis from diameter to final verdict. Outer diameters come from rim,
 * tyre width and aspect ratio. The speedometer error between a before and an after diameter is
 * rounded, then judged into a band. Each wheel's fender clearance and inward movement are judged
 * and formatted, and the combination text describes each wheel and tyre. AnalyseSet fills a whole
 * ResultSheet from an InputSet, but only when MissingEntries finds nothing missing, and the two
 * rear-same-as-front flags change which entries count. SetVerdict reads every judgement field to
 * write the overall result.
 */
#include "core/analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/analysis/clearance.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/analysis/speedometer.h"
#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::AnalysedSet;
using tarvelo::testing::CaseName;

namespace {

// Packs test numbers into SpecValues, whose field order is rim, wheel width, tyre width, aspect
// ratio, offset; the defaults of 0 offset and 7 wheel width let diameter tests give only the tyre
// size.
SpecValues Spec(float rim, float tyre, float aspect, float offset = 0, float width = 7) {
    return SpecValues{rim, width, tyre, aspect, offset};
}

// Builds an entry from texts as the form would hold them, so tests go through ReadSpec and
// AnalyseSet's parsing instead of ready numbers; direction takes kOffsetPlus or kOffsetMinus.
WheelTyreSpec Entry(const char* rim, const char* width, int direction, const char* offset,
                    const char* tyre, const char* aspect) {
    return WheelTyreSpec{
        QString::fromUtf8(rim),    QString::fromUtf8(width), direction,
        QString::fromUtf8(offset), QString::fromUtf8(tyre),  QString::fromUtf8(aspect)};
}

}  // namespace

// Each value is the rim in millimetres plus twice the sidewall height: for 205/55R16, 16 × 25.4 =
// 406.4 and 2 × 205 × 0.55 = 225.5, giving 631.9.
TEST(OuterDiameter, WorkedExamples) {
    EXPECT_EQ(FormatOneDecimal(OuterDiameterMm(Spec(16, 205, 55))), "631.9");
    EXPECT_EQ(FormatOneDecimal(OuterDiameterMm(Spec(17, 215, 45))), "625.3");
    EXPECT_EQ(FormatOneDecimal(OuterDiameterMm(Spec(15, 195, 65))), "634.5");
    EXPECT_EQ(FormatOneDecimal(OuterDiameterMm(Spec(20, 295, 30))), "685.0");
}

// One size change with the whole judgement it must produce: the signed error at one decimal, the
// OK/NG text, the cell colour, whether the alarm is raised, and the comment that embeds the error.
struct MeterCase {
    float before[3];  // rim, tyre width, aspect ratio
    float after[3];
    float error;
    const char* judgement;
    Rgb background;
    bool alarm;
    const char* comment;
};

class MeterExampleTest : public ::testing::TestWithParam<MeterCase> {};

// "205_55R16_to_215_45R17"
std::string SizeChange(const MeterCase& c) {
    // Casting to int drops nothing because every size in the cases is whole; the width_aspectRrim
    // form keeps the result usable as a test name.
    const auto size = [](const float(&s)[3]) {
        return std::to_string(int(s[1])) + "_" + std::to_string(int(s[2])) + "R" +
               std::to_string(int(s[0]));
    };
    return size(c.before) + "_to_" + size(c.after);
}

// Lets gtest print a failing parameter as its size change instead of raw bytes.
void PrintTo(const MeterCase& c, std::ostream* os) {
    *os << SizeChange(c);
}

TEST_P(MeterExampleTest, ErrorJudgementAndComment) {
    const MeterCase& c = GetParam();
    const float db = OuterDiameterMm(Spec(c.before[0], c.before[1], c.before[2]));
    const float da = OuterDiameterMm(Spec(c.after[0], c.after[1], c.after[2]));
    const float e = MeterErrorPct(db, da);
    EXPECT_EQ(e, c.error);
    const Judgement j = JudgeMeterError(e);
    EXPECT_EQ(j.text, QString::fromUtf8(c.judgement));
    EXPECT_EQ(j.background, c.background);
    EXPECT_EQ(j.alarm, c.alarm);
    EXPECT_EQ(j.comment, QString::fromUtf8(c.comment));
}

// The cases reach bands 1, 2, 4 and 5: 9.4 % is NG on yellow with no alarm, 15.3 % passes the
// plus-side limit of 15 and raises the alarm on pink, and equal sizes give the same-size comment
// instead of the within-3 % one.
INSTANTIATE_TEST_SUITE_P(
    Examples, MeterExampleTest,
    ::testing::Values(
        MeterCase{{16, 205, 55},
                  {17, 215, 45},
                  -1.0f,
                  "OK",
                  colours::Blue,
                  false,
                  "推奨値の±3%以内です。（誤差：-1 %）"},
        MeterCase{{14, 185, 65},
                  {16, 205, 60},
                  9.4f,
                  "NG",
                  colours::Yellow,
                  false,
                  "車検範囲内も推奨できません。（誤差：9.4 %）"},
        MeterCase{{13, 165, 80},
                  {20, 295, 30},
                  15.3f,
                  "NG",
                  colours::Pink,
                  true,
                  "誤差大につき、要再検討。（誤差：15.3 %）"},
        MeterCase{{16, 205, 55},
                  {16, 205, 55},
                  0.0f,
                  "OK",
                  colours::Blue,
                  false,
                  "変更前と同サイズです。（誤差：0 %）"},
        // 634.5 mm before and 634.4 mm after: an error that rounds to zero, never "-0".
        MeterCase{{15, 195, 65},
                  {16, 285, 40},
                  0.0f,
                  "OK",
                  colours::Blue,
                  false,
                  "変更前と同サイズです。（誤差：0 %）"}),
    [](const ::testing::TestParamInfo<MeterCase>& info) { return SizeChange(info.param); });

// A 3.04 % error rounds to 3.0 and stays in band 2, while 3.06 % rounds to 3.1 and moves to band
// 3, so the band follows the rounded value, not the raw ratio.
TEST(MeterError, RoundsToOneDecimalBeforeJudging) {
    EXPECT_EQ(MeterErrorPct(100.0f, 103.04f), 3.0f);
    EXPECT_EQ(JudgeMeterError(MeterErrorPct(100.0f, 103.04f)).band, 2);
    EXPECT_EQ(MeterErrorPct(100.0f, 103.06f), 3.1f);
    EXPECT_EQ(JudgeMeterError(MeterErrorPct(100.0f, 103.06f)).band, 3);
}

// An error that rounds to zero from below is zero: the same size, and a comment of "0".
TEST(MeterError, ErrorRoundingToZeroFromBelowIsSameSize) {
    // (631.65 − 631.9) / 631.9 × 100 is about −0.04, which rounds to zero and must fall in band 1
    // with the same-size comment rather than band 2.
    const float error = MeterErrorPct(631.9f, 631.65f);
    EXPECT_EQ(error, 0.0f);
    const Judgement j = JudgeMeterError(error);
    EXPECT_EQ(j.band, 1);
    EXPECT_EQ(j.comment, "変更前と同サイズです。（誤差：0 %）");
}

TEST(MeterError, BandEdges) {
    const struct {
        float e;
        int band;
        const char* text;
    } cases[] = {{0.0f, 1, "OK"},  {0.1f, 2, "OK"},   {3.0f, 2, "OK"},  {3.1f, 3, "OK"},
                 {5.0f, 3, "OK"},  {5.1f, 4, "NG"},   {15.0f, 4, "NG"}, {15.1f, 5, "NG"},
                 {-0.1f, 2, "OK"}, {-3.0f, 2, "OK"},  {-3.1f, 3, "OK"}, {-5.0f, 3, "OK"},
                 {-5.1f, 4, "NG"}, {-10.0f, 4, "NG"}, {-10.1f, 5, "NG"}};
    for (const auto& c : cases) {
        const Judgement j = JudgeMeterError(c.e);
        EXPECT_EQ(j.band, c.band) << c.e;
        EXPECT_EQ(j.text, QLatin1StringView(c.text)) << c.e;
    }
    // Of these bands, band 3 alone is the OK shown on green; the NG comment repeats the error at
    // one decimal.
    EXPECT_EQ(JudgeMeterError(3.1f).background, colours::Green);
    EXPECT_EQ(JudgeMeterError(10.7f).comment, "車検範囲内も推奨できません。（誤差：10.7 %）");
}

// These results agree with the outer sidewall moving out by half the tyre-width change minus the
// offset change: 205 → 215 at offset 45 → 48 moves it 5 − 3 = 2 mm out, so a clearance of 10
// becomes 8. The inward movement adds the two instead: 5 + 3 = 8.
TEST(Clearance, WorkedExamples) {
    const SpecValues before = Spec(16, 205, 55, 45);
    const SpecValues after = Spec(17, 215, 45, 48);
    EXPECT_EQ(NewClearanceMm(10, before, after), 8.0f);
    EXPECT_EQ(InwardMovementMm(10, before, after), 8.0f);
    EXPECT_EQ(*InwardMovementText(8.0f), "+8.0");
    EXPECT_EQ(JudgeClearance(8.0f).band, 3);
    EXPECT_EQ(JudgeClearance(8.0f).background, colours::Yellow);

    const SpecValues wide = Spec(17, 235, 45, 35);
    // 235 at offset 35 moves the outer sidewall 15 + 10 = 25 mm out, so 5 becomes −20, while the
    // inner side moves 15 − 10 = 5 mm in.
    EXPECT_EQ(NewClearanceMm(5, before, wide), -20.0f);
    EXPECT_EQ(*InwardMovementText(InwardMovementMm(5, before, wide)), "+5.0");
    // A negative clearance is the NG band, on pink with the alarm and the road-law comment.
    const Judgement ng = JudgeClearance(-20.0f);
    EXPECT_EQ(ng.text, "NG");
    EXPECT_EQ(ng.background, colours::Pink);
    EXPECT_TRUE(ng.alarm);
    EXPECT_EQ(ng.comment, "タイヤが車体外側となっており、道交法違反の対象になります。");

    // 195 -> 205 mm with offset 50 -> 45: the wheel stays where its tyre was.
    EXPECT_EQ(NewClearanceMm(20, Spec(15, 195, 65, 50), Spec(16, 205, 55, 45)), 10.0f);
    EXPECT_EQ(
        *InwardMovementText(InwardMovementMm(20, Spec(15, 195, 65, 50), Spec(16, 205, 55, 45))),
        "±0.0");
    // An offset of "－" 10 counts negative: the wheel moves 20 mm inward.
    EXPECT_EQ(NewClearanceMm(3, Spec(16, 205, 55, -10), Spec(16, 205, 55, 10)), 23.0f);
    EXPECT_EQ(
        *InwardMovementText(InwardMovementMm(3, Spec(16, 205, 55, -10), Spec(16, 205, 55, 10))),
        "+20.0");
}

// Bands are chosen on the unrounded clearance, so 14.96 is band 2 though it prints as 15.0. The
// lower limits are 15 for band 1, 10 for band 2, 5 for band 3 and 0 for band 4. Any negative value
// is band 5, the only NG and alarm band, and bands 3 and 4 share yellow.
TEST(Clearance, BandEdgesOnTheUnroundedValue) {
    const struct {
        float n;
        int band;
        const char* text;
        Rgb background;
    } cases[] = {{15.0f, 1, "OK", colours::Blue},  {14.96f, 2, "OK", colours::Green},
                 {10.0f, 2, "OK", colours::Green}, {9.99f, 3, "OK", colours::Yellow},
                 {5.0f, 3, "OK", colours::Yellow}, {4.9f, 4, "OK", colours::Yellow},
                 {0.0f, 4, "OK", colours::Yellow}, {-0.001f, 5, "NG", colours::Pink}};
    for (const auto& c : cases) {
        const Judgement j = JudgeClearance(c.n);
        EXPECT_EQ(j.band, c.band) << c.n;
        EXPECT_EQ(j.text, QLatin1StringView(c.text)) << c.n;
        EXPECT_EQ(j.background, c.background) << c.n;
        EXPECT_EQ(j.alarm, c.band == 5) << c.n;
    }
    EXPECT_EQ(FormatOneDecimal(14.96f), "15.0");
    EXPECT_EQ(JudgeClearance(15.0f).comment,
              "車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。（余裕大）");
    EXPECT_EQ(JudgeClearance(0.0f).comment,
              "注意！ほぼﾂﾗｲﾁ状態ですが、ﾀｲﾔが車体外側の可能性も有。");
}

// Positive movements print with a plus sign and zero with ±. Negatives keep their sign even when
// they round to 0.0. A positive movement under 1 mm gives no text at all, so callers must check
// the optional before use.
TEST(Clearance, MovementTexts) {
    EXPECT_EQ(*InwardMovementText(1.0f), "+1.0");
    EXPECT_EQ(*InwardMovementText(0.0f), "±0.0");
    EXPECT_EQ(*InwardMovementText(-0.5f), "-0.5");
    EXPECT_EQ(*InwardMovementText(-0.04f), "-0.0");
    EXPECT_FALSE(InwardMovementText(0.5f).has_value());
}

// The offset is written with +, - or ± for zero, and the rim diameter appears both after the wheel
// width and after the tyre size.
TEST(CombinationText, SignOfTheOffset) {
    EXPECT_EQ(CombinationText(SpecValues{17, 7.5f, 215, 45, 45}),
              "ﾎｲｰﾙ：7.5×17 +45  ﾀｲﾔ：215/45-17");
    EXPECT_EQ(CombinationText(SpecValues{17, 7.5f, 215, 45, -12}),
              "ﾎｲｰﾙ：7.5×17 -12  ﾀｲﾔ：215/45-17");
    EXPECT_EQ(CombinationText(SpecValues{17, 7.5f, 215, 45, 0}), "ﾎｲｰﾙ：7.5×17 ±0  ﾀｲﾔ：215/45-17");
    // "－" with an amount of 0 is still zero offset.
    EXPECT_EQ(CombinationText(ReadSpec(Entry("17", "7.5", kOffsetMinus, "0", "215", "45"))),
              "ﾎｲｰﾙ：7.5×17 ±0  ﾀｲﾔ：215/45-17");
}

// AnalysedSet is complete, so a sheet exists. Front left 10 → 8 mm lands in yellow band 3, front
// right 12.5 → 10.5 in green band 2, and rear right 7 → 5 in band 3. Every judgement is OK, which
// gives the spaced verdict on blue, and the placeholder fields keep their fresh text.
TEST(RunAnalysis, FillsEveryFieldOfAFreshSheet) {
    const Analysis run = AnalyseSet(AnalysedSet());
    ASSERT_TRUE(run.missing.isEmpty());
    ASSERT_TRUE(run.sheet.has_value());
    const ResultSheet& s = *run.sheet;

    const struct {
        Field field;
        const char* text;
        Rgb background;
        Rgb foreground;
    } expected[] = {
        {Field::WTF_Kumiawase_Old_TXT, "ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16", colours::White,
         colours::Black},
        {Field::WTF_Kumiawase_New_TXT, "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17", colours::White,
         colours::Black},
        {Field::WTR_Kumiawase_Old_TXT, "ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16", colours::White,
         colours::Black},
        {Field::WTR_Kumiawase_New_TXT, "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17", colours::White,
         colours::Black},
        {Field::TD_FA_Old_TXT, "631.9", colours::White, colours::Black},
        {Field::TD_FA_New_TXT, "625.3", colours::White, colours::Black},
        {Field::TD_FA_JG_TXT, "OK", colours::Blue, colours::Black},
        {Field::TD_FA_JGCOM_LBL, "推奨値の±3%以内です。（誤差：-1 %）", colours::White,
         colours::Black},
        {Field::TD_RA_JG_TXT, "OK", colours::Blue, colours::Black},
        {Field::FC_FL_Hikikomi_Old_TXT, "10.0", colours::White, colours::Black},
        {Field::FC_FL_Hikikomi_New_TXT, "8.0", colours::White, colours::Black},
        {Field::FC_FL_Hikikomi_JG_TXT, "OK", colours::Yellow, colours::Black},
        {Field::FC_FL_Hikikomi_JGCOM_LBL, "注意！計測誤差等によってはﾀｲﾔが車体外側の可能性も有。",
         colours::White, colours::Black},
        {Field::FC_FL_ZOUKA_New_TXT, "+8.0", colours::White, colours::Black},
        {Field::FC_FR_Hikikomi_Old_TXT, "12.5", colours::White, colours::Black},
        {Field::FC_FR_Hikikomi_New_TXT, "10.5", colours::White, colours::Black},
        {Field::FC_FR_Hikikomi_JG_TXT, "OK", colours::Green, colours::Black},
        {Field::FC_RL_Hikikomi_New_TXT, "18.0", colours::White, colours::Black},
        {Field::FC_RL_Hikikomi_JG_TXT, "OK", colours::Blue, colours::Black},
        {Field::FC_RR_Hikikomi_Old_TXT, "7.0", colours::White, colours::Black},
        {Field::FC_RR_Hikikomi_New_TXT, "5.0", colours::White, colours::Black},
        {Field::FC_RR_Hikikomi_JG_TXT, "OK", colours::Yellow, colours::Black},
        {Field::UV1, "未解析", colours::White, colours::Black},
        {Field::UV16, "未解析", colours::White, colours::Black},
        {Field::RESULT_TXT, "O K", colours::Blue, colours::Black},
    };
    for (const auto& e : expected) {
        // Labels each failure with the field's control name under a prefix.
        const QString name = FieldName(e.field, u"F4_");
        EXPECT_EQ(s[e.field].text, QString::fromUtf8(e.text)) << name.toStdString();
        EXPECT_EQ(s[e.field].background, e.background) << name.toStdString();
        EXPECT_EQ(s[e.field].foreground, e.foreground) << name.toStdString();
    }
}

// Moving the front from 165/80R13 to 295/30R20 gives a 15.3 % error and a large negative
// clearance, both alarm bands. Only the alarm band turns judgement and comment texts alarm red.
// The verdict turns NG on pink but keeps black text.
TEST(RunAnalysis, AlarmBandsTurnTextsRedAndVerdictNG) {
    InputSet set = AnalysedSet();
    set.beforeFront = Entry("13", "5", kOffsetPlus, "45", "165", "80");
    set.afterFront = Entry("20", "8.5", kOffsetPlus, "35", "295", "30");
    // The sheet is dereferenced unchecked because replacing whole entries keeps the set complete.
    const ResultSheet s = *AnalyseSet(set).sheet;
    EXPECT_EQ(s[Field::TD_FA_JG_TXT].text, "NG");
    EXPECT_EQ(s[Field::TD_FA_JG_TXT].foreground, colours::AlarmRed);
    EXPECT_EQ(s[Field::TD_FA_JGCOM_LBL].foreground, colours::AlarmRed);
    EXPECT_EQ(s[Field::FC_FL_Hikikomi_JG_TXT].text, "NG");
    EXPECT_EQ(s[Field::FC_FL_Hikikomi_JG_TXT].foreground, colours::AlarmRed);
    EXPECT_EQ(s[Field::FC_FL_Hikikomi_JGCOM_LBL].foreground, colours::AlarmRed);
    // Only the alarm band changes text colours.
    EXPECT_EQ(s[Field::TD_RA_JG_TXT].foreground, colours::Black);
    EXPECT_EQ(s[Field::RESULT_TXT].text, "N G");
    EXPECT_EQ(s[Field::RESULT_TXT].background, colours::Pink);
    EXPECT_EQ(s[Field::RESULT_TXT].foreground, colours::Black);
}

// A positive inward movement below 1 mm leaves the movement field empty instead of printing a
// value.
TEST(RunAnalysis, NoTextForAMovementBelowOneMillimetre) {
    InputSet set = AnalysedSet();
    set.afterFront.offsetMm = "45.5";  // the inner sidewall moves 5.5 mm, tyre 10 mm wider
    set.afterFront.tyreWidthMm = "205";
    const ResultSheet s = *AnalyseSet(set).sheet;
    EXPECT_EQ(s[Field::FC_FL_ZOUKA_New_TXT].text, "");
}

// MissingEntries returns control names in form order, 28 in all: the 24 wheel and tyre entries
// plus four old clearances. Each flag drops the four rear-wheel entries for its side of the
// change, while the rear tyre entries stay required.
TEST(RunAnalysis, CompletenessDependsOnTheFlags) {
    InputSet empty;
    const QStringList all{"Combo11",
                          "Combo12",
                          "Combo1",
                          "Text13",
                          "Combo14",
                          "Combo15",
                          "F2_FC_FL_Hikikomi_Old_TXT",
                          "F2_FC_FR_Hikikomi_Old_TXT",
                          "Combo16",
                          "Combo17",
                          "Combo2",
                          "Text18",
                          "Combo19",
                          "Combo20",
                          "F2_FC_RL_Hikikomi_Old_TXT",
                          "F2_FC_RR_Hikikomi_Old_TXT",
                          "Combo21",
                          "Combo22",
                          "Combo3",
                          "Text23",
                          "Combo24",
                          "Combo25",
                          "Combo26",
                          "Combo27",
                          "Combo4",
                          "Text28",
                          "Combo29",
                          "Combo30"};
    EXPECT_EQ(MissingEntries(empty), all);

    const struct {
        bool before;
        bool after;
        QStringList notNeeded;
    } cases[] = {
        {false, false, {}},
        {true, false, {"Combo16", "Combo17", "Combo2", "Text18"}},
        {false, true, {"Combo26", "Combo27", "Combo4", "Text28"}},
        {true,
         true,
         {"Combo16", "Combo17", "Combo2", "Text18", "Combo26", "Combo27", "Combo4", "Text28"}},
    };
    for (const auto& c : cases) {
        // The same empty set is reused, so each case sets both flags.
        empty.rearSameAsFrontBefore = c.before;
        empty.rearSameAsFrontAfter = c.after;
        QStringList needed = all;
        for (const QString& n : c.notNeeded) needed.removeAll(n);
        EXPECT_EQ(MissingEntries(empty), needed) << c.before << c.after;
        // The expected count ties each dropped name to exactly one entry of the full list.
        EXPECT_EQ(needed.size(), 28 - c.notNeeded.size());
    }
}

// Clearing one needed entry lists just its control name and withholds the sheet, so callers show
// kIncompleteWarning instead of results.
TEST(RunAnalysis, IncompleteSetGivesNoSheet) {
    InputSet set = AnalysedSet();
    set.beforeRear.rimDiameterInch.clear();
    Analysis run = AnalyseSet(set);
    EXPECT_EQ(run.missing, QStringList{"Combo16"});
    EXPECT_FALSE(run.sheet.has_value());
    EXPECT_EQ(kIncompleteWarning, "項目に未選択または未入力の項目があります。");

    // With the flag set the rear wheel before the change is the front wheel.
    set.rearSameAsFrontBefore = true;
    run = AnalyseSet(set);
    ASSERT_TRUE(run.sheet.has_value());
    EXPECT_EQ((*run.sheet)[Field::WTR_Kumiawase_Old_TXT].text, "ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16");
}

// With the flag on, the rear wheel's rim, width, direction and offset come from the front even
// though the rear entry holds other values. The rear tyre 195/65 is kept: 16 × 25.4 + 2 × 195 ×
// 0.65 = 406.4 + 253.5 = 659.9.
TEST(RunAnalysis, FlagIgnoresValuesLeftInTheRearWheel) {
    InputSet set = AnalysedSet();
    set.rearSameAsFrontBefore = true;
    set.beforeRear = Entry("20", "11", kOffsetMinus, "12", "195", "65");
    const ResultSheet s = *AnalyseSet(set).sheet;
    EXPECT_EQ(s[Field::WTR_Kumiawase_Old_TXT].text, "ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：195/65-16");
    EXPECT_EQ(s[Field::TD_RA_Old_TXT].text, "659.9");
}

// SetVerdict needs every field in kVerdictJudgements to read exactly "OK", whatever its colour.
// Each call judges the current texts, so one NG or a lower-case "ok" turns the verdict to NG.
TEST(RunAnalysis, VerdictCountsGreenAndYellowOkAsOk) {
    ResultSheet sheet = ResultSheet::Fresh();
    for (Field f : kVerdictJudgements) sheet[f].text = "OK";
    SetVerdict(sheet);
    EXPECT_EQ(sheet[Field::RESULT_TXT].text, "O K");
    EXPECT_EQ(sheet[Field::RESULT_TXT].background, colours::Blue);
    sheet[Field::FC_RR_Hikikomi_JG_TXT].text = "NG";
    SetVerdict(sheet);
    EXPECT_EQ(sheet[Field::RESULT_TXT].text, "N G");
    EXPECT_EQ(sheet[Field::RESULT_TXT].background, colours::Pink);
    sheet[Field::FC_RR_Hikikomi_JG_TXT].text = "ok";
    SetVerdict(sheet);
    EXPECT_EQ(sheet[Field::RESULT_TXT].text, "N G");
}

// Every field of a fresh sheet is black on white. The 16 UV fields hold the not-analysed
// placeholder and all others are empty, while a blank sheet has every text empty. FieldName and
// FieldFromName must round-trip with the same prefix.
TEST(ResultSheet, FreshAndBlankSheets) {
    const ResultSheet fresh = ResultSheet::Fresh();
    int placeholders = 0;
    for (Field f : AllFields()) {
        // Placeholders are found by the name without a prefix starting with UV.
        const bool uv = FieldName(f, u"").startsWith("UV");
        placeholders += uv;
        EXPECT_EQ(fresh[f].text, uv ? QStringLiteral("未解析") : QString());
        EXPECT_EQ(fresh[f].background, colours::White);
        EXPECT_EQ(fresh[f].foreground, colours::Black);
        EXPECT_EQ(ResultSheet::Blank()[f].text, QString());
        EXPECT_EQ(FieldFromName(FieldName(f, u"F7_"), u"F7_"), f);
    }
    EXPECT_EQ(placeholders, 16);
    // KindOf sorts fields into comment, judgement, verdict and plain text, as the samples show.
    EXPECT_EQ(KindOf(Field::TD_FA_JGCOM_LBL), FieldKind::Comment);
    EXPECT_EQ(KindOf(Field::FC_RR_Hikikomi_JG_TXT), FieldKind::Judgement);
    EXPECT_EQ(KindOf(Field::RESULT_TXT), FieldKind::Verdict);
    EXPECT_EQ(KindOf(Field::FC_FL_ZOUKA_New_TXT), FieldKind::Text);
}

// The actual speed at a speedometer reading of 40 km/h, and the rule for vehicles made
// from 2007, on the worked meter-error examples.
struct SpeedCase {
    const char* name;
    float before[3];  // rim, tyre width, aspect ratio
    float after[3];
    // Compared as text after FormatOneDecimal, so the computed speed need not equal an exact
    // float.
    const char* speed;  // at one decimal
    bool meetsRule;
};

class SpeedAt40Test : public ::testing::TestWithParam<SpeedCase> {};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

// The true speed at a reading of 40 scales with the diameter ratio: 40 × 625.3 / 631.9 ≈ 39.58,
// shown as 39.6. The rule is checked on the unrounded double, not the shown text.
TEST_P(SpeedAt40Test, ReadingAndRule) {
    const SpeedCase& c = GetParam();
    const float db = OuterDiameterMm(Spec(c.before[0], c.before[1], c.before[2]));
    const float da = OuterDiameterMm(Spec(c.after[0], c.after[1], c.after[2]));
    const double v = SpeedAt40Kmh(db, da);
    EXPECT_EQ(FormatOneDecimal(v), c.speed);
    EXPECT_EQ(Meets2007Rule(v), c.meetsRule);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SpeedAt40Test,
    ::testing::Values(SpeedCase{"MinusOnePercent", {16, 205, 55}, {17, 215, 45}, "39.6", true},
                      SpeedCase{"PlusNinePointFour", {14, 185, 65}, {16, 205, 60}, "43.8", false},
                      SpeedCase{
                          "PlusFifteenPointThree", {13, 165, 80}, {20, 295, 30}, "46.1", false},
                      SpeedCase{"SameSize", {16, 205, 55}, {16, 205, 55}, "40.0", true}),
    CaseName());

// Both limits count as meeting the rule. One representable step below the lowest fails, and NaN
// never meets it.
TEST(SpeedAt40, RuleEdgesAreInclusiveAndUnrounded) {
    EXPECT_TRUE(Meets2007Rule(k2007RuleLowestKmh));
    EXPECT_TRUE(Meets2007Rule(k2007RuleHighestKmh));
    EXPECT_FALSE(Meets2007Rule(std::nextafter(k2007RuleLowestKmh, 0.0)));
    // 42.56 would read 42.6 at one decimal but lies above the rule's 42.553…
    EXPECT_FALSE(Meets2007Rule(42.56));
    EXPECT_FALSE(Meets2007Rule(std::nan("")));
}
