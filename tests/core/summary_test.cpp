/*
 * Tests the ResultSummary that AnalyseSet builds from fresh input, and the one StoredAnalysis
 * builds after WorkOutStoredResults from texts already on a sheet. Axle figures are checked
 * through diameters, meter error, band, judgement, 40 km/h reading and 2007 rule. Corner figures
 * are checked through clearance before and after, inward movement, band and judgement, and the
 * overall ok is checked too. Fresh runs use BothAxles so both axles share one spec pair, while
 * stored runs write texts straight into sheet fields. EntryLabels is checked against the form's
 * full list of entries.
 */
#include "core/analysis/summary.h"

#include <gtest/gtest.h>

#include "core/analysis/analysis.h"
#include "core/analysis/entrylabels.h"
#include "core/files/viewerjudgement.h"
#include "core/files/viewersummary.h"
#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::BothAxles;
using tarvelo::testing::CaseName;

namespace {

// Rim width is fixed at "7". The arguments follow WheelTyreSpec's order: rim, rim width,
// direction, offset, tyre width, aspect ratio.
WheelTyreSpec Entry(const char* rim, int direction, const char* offset, const char* tyre,
                    const char* aspect) {
    return WheelTyreSpec{
        QString::fromUtf8(rim),    QStringLiteral("7"),     direction,
        QString::fromUtf8(offset), QString::fromUtf8(tyre), QString::fromUtf8(aspect)};
}

// An incomplete run fails the test here and returns an empty summary, so later checks fail plainly
// instead of reading a summary without a sheet.
ResultSummary Summary(const InputSet& set) {
    const Analysis run = AnalyseSet(set);
    EXPECT_TRUE(run.sheet.has_value());
    return run.sheet ? run.summary : ResultSummary{};
}

struct AxleCase {
    const char* name;
    WheelTyreSpec before;
    WheelTyreSpec after;
    const char* diameterBefore;
    const char* diameterAfter;
    const char* error;
    int band;
    const char* judgement;
    const char* speed;
    bool meetsRule;
    // gtest prints a parameter through this, so failures name the case and not its whole contents.
    friend void PrintTo(const AxleCase& c, std::ostream* os) { *os << c.name; }
};

class AxleSummaryTest : public ::testing::TestWithParam<AxleCase> {};

}  // namespace

// The worked meter-error examples, with the 40 km/h reading and the 2007 rule.
TEST_P(AxleSummaryTest, FiguresOfBothAxles) {
    const AxleCase& c = GetParam();
    const ResultSummary summary = Summary(BothAxles(c.before, c.after));
    // Both axles got the same spec pair, so every axle is held to the same expected figures.
    for (const AxleSummary& axle : summary.axles) {
        EXPECT_EQ(axle.diameterBeforeMm, c.diameterBefore);
        EXPECT_EQ(axle.diameterAfterMm, c.diameterAfter);
        EXPECT_EQ(axle.meterErrorPct, c.error);
        EXPECT_EQ(axle.band, c.band);
        EXPECT_EQ(axle.judgement, c.judgement);
        EXPECT_EQ(axle.speedAt40Kmh, c.speed);
        EXPECT_EQ(axle.meets2007Rule, c.meetsRule);
    }
}

// (625.3 − 631.9) / 631.9 = −1.04 % gives −1.0 and band 2. (652.4 − 596.1) / 596.1 = +9.44 % gives
// 9.4, NG, and 40 × 1.0944 = 43.8. (685.0 − 594.2) / 594.2 = +15.28 % gives 15.3 and band 5.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AxleSummaryTest,
    ::testing::Values(AxleCase{"MinusOnePercent", Entry("16", kOffsetPlus, "45", "205", "55"),
                               Entry("17", kOffsetPlus, "45", "215", "45"), "631.9", "625.3",
                               "-1.0", 2, "OK", "39.6", true},
                      AxleCase{"PlusNinePointFour", Entry("14", kOffsetPlus, "45", "185", "65"),
                               Entry("16", kOffsetPlus, "45", "205", "60"), "596.1", "652.4", "9.4",
                               4, "NG", "43.8", false},
                      AxleCase{"PlusFifteenPointThreeIsPink",
                               Entry("13", kOffsetPlus, "45", "165", "80"),
                               Entry("20", kOffsetPlus, "45", "295", "30"), "594.2", "685.0",
                               "15.3", 5, "NG", "46.1", false},
                      AxleCase{"SameSize", Entry("16", kOffsetPlus, "45", "205", "55"),
                               Entry("16", kOffsetPlus, "45", "205", "55"), "631.9", "631.9", "0.0",
                               1, "OK", "40.0", true}),
    CaseName());

// Front 205 "＋" 45 before and 215 "＋" 48 after with 10 mm gives 8.0 mm (band 3) and moves
// the tyre 8.0 mm in; a movement below 1 mm, which the sheet leaves empty, is given too.
TEST(AnalysisSummary, CornersAndVerdict) {
    const InputSet set =
        BothAxles(Entry("16", kOffsetPlus, "45", "205", "55"),
                  Entry("17", kOffsetPlus, "48", "215", "45"), {"10", "20", "5", "3"});
    ResultSummary summary = Summary(set);
    struct Expected {
        const char* before;
        const char* after;
        int band;
        const char* judgement;
    };
    const std::array<Expected, 4> expected{{{"10.0", "8.0", 3, "OK"},
                                            {"20.0", "18.0", 1, "OK"},
                                            {"5.0", "3.0", 4, "OK"},
                                            {"3.0", "1.0", 4, "OK"}}};
    for (Corner c : kCorners) {
        EXPECT_EQ(summary.corners[c].clearanceBeforeMm, expected[c].before) << c;
        EXPECT_EQ(summary.corners[c].clearanceAfterMm, expected[c].after) << c;
        EXPECT_EQ(summary.corners[c].inwardMovementMm, "8.0") << c;
        EXPECT_EQ(summary.corners[c].band, expected[c].band) << c;
        EXPECT_EQ(summary.corners[c].judgement, expected[c].judgement) << c;
    }
    EXPECT_TRUE(summary.ok);

    // A 235 rear tyre at 35 leaves RL at −20.0 and band 5, and one NG corner makes the whole
    // summary not ok.
    InputSet outside = set;
    outside.afterRear.tyreWidthMm = QStringLiteral("235");
    outside.afterRear.offsetMm = QStringLiteral("35");
    summary = Summary(outside);
    EXPECT_EQ(summary.corners[kRL].clearanceAfterMm, "-20.0");
    EXPECT_EQ(summary.corners[kRL].inwardMovementMm, "5.0");
    EXPECT_EQ(summary.corners[kRL].band, 5);
    EXPECT_EQ(summary.corners[kRL].judgement, "NG");
    EXPECT_FALSE(summary.ok);

    InputSet half = set;
    // Z = 40.5 − 40 = 0.5 and FL N = 10 − 50 + 40.5 = 0.5. The sheet field stays empty, but the
    // summary still gives 0.5.
    half.afterFront.offsetMm = QStringLiteral("40.5");
    summary = Summary(half);
    EXPECT_EQ(AnalyseSet(half).sheet->operator[](Field::FC_FL_ZOUKA_New_TXT).text, "");
    EXPECT_EQ(summary.corners[kFL].inwardMovementMm, "0.5");
    EXPECT_EQ(summary.corners[kFL].clearanceAfterMm, "0.5");
}

// The viewer's figures come from the stored texts; what is not a number gives none.
TEST(StoredResultSummary, NumbersFromTheStoredTexts) {
    ResultSheet sheet = ResultSheet::Blank();
    sheet[Field::TD_FA_Old_TXT].text = QStringLiteral("596.1");
    sheet[Field::TD_FA_New_TXT].text = QStringLiteral("652.4");
    sheet[Field::TD_RA_Old_TXT].text = QStringLiteral("631.9");
    sheet[Field::TD_RA_New_TXT].text = QStringLiteral("abc");
    // Stored texts per corner as before, after and movement, including a sign-prefixed "+8.0",
    // "±0.0", a bare "7" and a non-number "x".
    const std::array<std::array<const char*, 3>, 4> corners{
        {{"10.0", "8.0", "+8.0"}, {"7", "0.0", "±0.0"}, {"12.5", "", ""}, {"x", "15.0", "-0.5"}}};
    for (Corner c : kCorners) {
        sheet[FieldsOf(c).before].text = QString::fromUtf8(corners[c][0]);
        sheet[FieldsOf(c).after].text = QString::fromUtf8(corners[c][1]);
        sheet[FieldsOf(c).movement].text = QString::fromUtf8(corners[c][2]);
    }
    // The stored results are worked out on the sheet first, then summarised from it.
    WorkOutStoredResults(sheet);
    const ResultSummary summary = StoredAnalysis(sheet).summary;

    const AxleSummary& front = summary.axles[0];
    EXPECT_EQ(front.diameterBeforeMm, "596.1");
    EXPECT_EQ(front.meterErrorPct, "9.4");
    EXPECT_EQ(front.band, 4);
    EXPECT_EQ(front.judgement, "NG");
    EXPECT_EQ(front.speedAt40Kmh, "43.8");
    EXPECT_EQ(front.meets2007Rule, false);
    const AxleSummary& rear = summary.axles[1];
    EXPECT_EQ(rear.diameterBeforeMm, "631.9");
    // The rear's "abc" after diameter leaves every rear figure empty, band 0 and the 2007 result
    // unknown.
    EXPECT_EQ(rear.diameterAfterMm, "");
    EXPECT_EQ(rear.meterErrorPct, "");
    EXPECT_EQ(rear.band, 0);
    EXPECT_EQ(rear.judgement, "");
    EXPECT_EQ(rear.speedAt40Kmh, "");
    EXPECT_EQ(rear.meets2007Rule, std::nullopt);

    const std::array<std::array<const char*, 3>, 4> numbers{
        {{"10.0", "8.0", "8.0"}, {"7.0", "0.0", "0.0"}, {"12.5", "", ""}, {"", "15.0", "-0.5"}}};
    // The band follows the after clearance: 8.0 gives 3, 0.0 gives 4, empty gives 0 and 15.0 gives
    // 1. A band of 0 has no judgement.
    const std::array<int, 4> bands{3, 4, 0, 1};
    for (Corner c : kCorners) {
        EXPECT_EQ(summary.corners[c].clearanceBeforeMm, numbers[c][0]) << c;
        EXPECT_EQ(summary.corners[c].clearanceAfterMm, numbers[c][1]) << c;
        EXPECT_EQ(summary.corners[c].inwardMovementMm, numbers[c][2]) << c;
        EXPECT_EQ(summary.corners[c].band, bands[c]) << c;
        EXPECT_EQ(summary.corners[c].judgement, bands[c] == 0 ? "" : "OK") << c;
    }
    EXPECT_FALSE(summary.ok);
}

// The viewer's error, band and judgement for stored diameters, on both axles (the rear
// axle's last band closes its comment with " %）"), and its band for stored clearances.
TEST(StoredResultSummary, BandsAndErrorsAsTheViewerWroteThem) {
    struct AxleCase {
        const char* before;
        const char* after;
        const char* error;
        int band;
        const char* judgement;
    };
    // A before diameter of 0.0, or an after text that is not a number, gives no error, band 0 and
    // no judgement. 612.3 → 630.1 is +2.9 % in band 2, and 600 → 540 is −10.0 % in band 4, NG.
    const AxleCase axles[] = {
        {"631.9", "631.9", "0.0", 1, "OK"},  {"612.3", "630.1", "2.9", 2, "OK"},
        {"600.0", "630.0", "5.0", 3, "OK"},  {"600.0", "540.0", "-10.0", 4, "NG"},
        {"594.2", "685.0", "15.3", 5, "NG"}, {"0.0", "630.0", "", 0, ""},
        {"631.9", "未解析", "", 0, ""},
    };
    for (const AxleCase& c : axles) {
        ResultSheet sheet = ResultSheet::Blank();
        // The same pair goes into both axles, so the front and the rear are each checked on every
        // case.
        for (const AxleFields& axle : {kFrontAxle, kRearAxle}) {
            sheet[axle.before].text = QString::fromUtf8(c.before);
            sheet[axle.after].text = QString::fromUtf8(c.after);
        }
        WorkOutStoredResults(sheet);
        const ResultSummary summary = StoredAnalysis(sheet).summary;
        for (const AxleSummary& axle : summary.axles) {
            EXPECT_EQ(axle.meterErrorPct, c.error) << c.before << " " << c.after;
            EXPECT_EQ(axle.band, c.band) << c.before << " " << c.after;
            EXPECT_EQ(axle.judgement, c.judgement) << c.before << " " << c.after;
        }
    }
    // Band edges seen in stored after clearances: 15.0 is band 1, 14.9 is band 2, 5.0 is band 3,
    // 0.0 is band 4, −0.1 is band 5, and a non-number is 0.
    const std::pair<const char*, int> clearances[] = {{"15.0", 1}, {"14.9", 2}, {"5.0", 3},
                                                      {"0.0", 4},  {"-0.1", 5}, {"未解析", 0}};
    for (const auto& [text, band] : clearances) {
        ResultSheet sheet = ResultSheet::Blank();
        sheet[FieldsOf(kRR).after].text = QString::fromUtf8(text);
        WorkOutStoredResults(sheet);
        EXPECT_EQ(StoredAnalysis(sheet).summary.corners[kRR].band, band) << text;
    }
}

// The 28 entries in the form's tab order, as the form labels them.
TEST(EntryLabels, EveryEntryAsTheFormNamesIt) {
    InputSet empty;
    // An empty InputSet misses every entry, so its labels give the whole list. The after section
    // has no clearance entries, which is why there are 28 and not 32.
    const QStringList labels = EntryLabels(MissingEntries(empty));
    const QStringList expected{"変更前 前輪 ホイールリム径",
                               "変更前 前輪 ホイールリム幅",
                               "変更前 前輪 ホイールオフセット方向",
                               "変更前 前輪 ホイールオフセット量",
                               "変更前 前輪 タイヤ断面幅サイズ",
                               "変更前 前輪 タイヤ扁平率",
                               "変更前 前輪 左 フェンダークリアランス",
                               "変更前 前輪 右 フェンダークリアランス",
                               "変更前 後輪 ホイールリム径",
                               "変更前 後輪 ホイールリム幅",
                               "変更前 後輪 ホイールオフセット方向",
                               "変更前 後輪 ホイールオフセット量",
                               "変更前 後輪 タイヤ断面幅サイズ",
                               "変更前 後輪 タイヤ扁平率",
                               "変更前 後輪 左 フェンダークリアランス",
                               "変更前 後輪 右 フェンダークリアランス",
                               "変更後 前輪 ホイールリム径",
                               "変更後 前輪 ホイールリム幅",
                               "変更後 前輪 ホイールオフセット方向",
                               "変更後 前輪 ホイールオフセット量",
                               "変更後 前輪 タイヤ断面幅サイズ",
                               "変更後 前輪 タイヤ扁平率",
                               "変更後 後輪 ホイールリム径",
                               "変更後 後輪 ホイールリム幅",
                               "変更後 後輪 ホイールオフセット方向",
                               "変更後 後輪 ホイールオフセット量",
                               "変更後 後輪 タイヤ断面幅サイズ",
                               "変更後 後輪 タイヤ扁平率"};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(EntryLabel(u"Text18"), "変更前 後輪 ホイールオフセット量");
    // An entry name with no label gives an empty text.
    EXPECT_EQ(EntryLabel(u"F2_UV1"), "");
}
