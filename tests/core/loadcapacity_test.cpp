// The load check: the load-index table, the load at a pressure, and each axle's recommended
// pressure and judgement, with the figures the tyre makers' tables print.
#include "core/analysis/loadcapacity.h"

#include <gtest/gtest.h>

#include "core/analysis/enumtable.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;

namespace {

// These are short names for the three standards. Their reference pressures, checked near the end
// of this file, are 240 kPa for JATMA, 250 for ETRTO and 290 for XL, and the cases below lean on
// them.
constexpr auto kJatma = TyreStandard::JATMA;
constexpr auto kEtrto = TyreStandard::ETRTO;
constexpr auto kXl = TyreStandard::XL;

// --- The load-index table.

struct MaxLoadCase {
    const char* name;
    int loadIndex;
    int maxLoadKg;  // 0 outside the table
    // This is the text MaxLoadText gives for the index: the load followed by kg, or empty where
    // the table has no row.
    const char* shown;
    // gtest prints a parameter through PrintTo, so a failing row is shown by its name rather than
    // as raw bytes.
    friend void PrintTo(const MaxLoadCase& c, std::ostream* os) { *os << c.name; }
};

class MaxLoadTest : public ::testing::TestWithParam<MaxLoadCase> {};

TEST_P(MaxLoadTest, AsTheTableSays) {
    const MaxLoadCase& c = GetParam();
    EXPECT_EQ(MaxLoadKg(c.loadIndex), c.maxLoadKg);
    EXPECT_EQ(MaxLoadText(c.loadIndex), QString::fromUtf8(c.shown));
    // An index counts as accepted exactly where the table gives a load, so the rows expecting 0 kg
    // also check refusal.
    EXPECT_EQ(IsAcceptedLoadIndex(c.loadIndex), c.maxLoadKg > 0);
}

// Rows sit at both ends of the table, 60 and 120, and one step beyond each. The rows for 61 and 79
// show loads that are no multiple of 5.
INSTANTIATE_TEST_SUITE_P(LoadIndexes, MaxLoadTest,
                         ::testing::Values(MaxLoadCase{"BelowTheTable", 59, 0, ""},
                                           MaxLoadCase{"FirstRow", 60, 250, "250kg"},
                                           MaxLoadCase{"NotAMultipleOfFive", 61, 257, "257kg"},
                                           MaxLoadCase{"EndOfTheSeventies", 79, 437, "437kg"},
                                           MaxLoadCase{"TheExamplesTyreBefore", 91, 615, "615kg"},
                                           MaxLoadCase{"OneTonne", 108, 1000, "1000kg"},
                                           MaxLoadCase{"LastButOne", 119, 1360, "1360kg"},
                                           MaxLoadCase{"LastRow", 120, 1400, "1400kg"},
                                           MaxLoadCase{"AboveTheTable", 121, 0, ""},
                                           MaxLoadCase{"Zero", 0, 0, ""}),
                         CaseName());

// --- The load at a pressure.

struct LoadAtCase {
    const char* name;
    int loadIndex;
    TyreStandard standard;
    int pressureKpa;
    int loadKg;
    friend void PrintTo(const LoadAtCase& c, std::ostream* os) { *os << c.name; }
};

class LoadAtPressureTest : public ::testing::TestWithParam<LoadAtCase> {};

TEST_P(LoadAtPressureTest, AsTheMakersTablesPrint) {
    const LoadAtCase& c = GetParam();
    // For 87 JATMA the load rises 460, 505 and 545 kg at 180, 210 and 240 kPa. 240 is JATMA's
    // reference pressure, so 300 still gives 545.
    EXPECT_EQ(LoadAtPressureKg(c.loadIndex, c.standard, c.pressureKpa), c.loadKg);
}

// In the 61 rows, 257 kg is the index's own maximum from the reference pressure up (240 for JATMA,
// and 450 above XL's 290). At 230 JATMA the load is 250, a multiple of 5.
INSTANTIATE_TEST_SUITE_P(
    Loads, LoadAtPressureTest,
    ::testing::Values(
        // The published rows of 87 JATMA.
        LoadAtCase{"Jatma87At180", 87, kJatma, 180, 460},
        LoadAtCase{"Jatma87At210", 87, kJatma, 210, 505},
        LoadAtCase{"Jatma87At240", 87, kJatma, 240, 545},
        // Above p_ref the load stays at its maximum.
        LoadAtCase{"Jatma87At300", 87, kJatma, 300, 545},
        LoadAtCase{"Xl91At280", 91, kXl, 280, 600}, LoadAtCase{"Xl91At270", 91, kXl, 270, 580},
        LoadAtCase{"Etrto91At240", 91, kEtrto, 240, 595},
        LoadAtCase{"Etrto91At250", 91, kEtrto, 250, 615},
        LoadAtCase{"Jatma91At230", 91, kJatma, 230, 600},
        LoadAtCase{"Jatma94At230", 94, kJatma, 230, 655},
        // From p_ref up a tyre carries its index's own load, not one rounded to 5 kg.
        LoadAtCase{"Jatma61AtReference", 61, kJatma, 240, 257},
        LoadAtCase{"Xl61AboveReference", 61, kXl, 450, 257},
        LoadAtCase{"Jatma61JustBelowReference", 61, kJatma, 230, 250}),
    CaseName());

// --- One axle's check.

struct AxleCase {
    const char* name;
    AxleLoadValues values;
    // C₀ is the before tyre's load at the specified pressure: 91 JATMA gives 600 at 230 kPa, 605
    // at 235 and its maximum 615 at 300.
    int capacityBeforeKg;
    // This is the after tyre's load-index maximum whatever the pressure: 87 gives 545, 90 gives
    // 600, 94 gives 670 and 120 gives 1400.
    int maxCapacityAfterKg;
    // Empty when no pressure the after tyre is tried at reaches C₀; otherwise it is the pressure
    // the check settles on.
    std::optional<int> recommendedPressureKpa;
    // This is the after tyre's load at the recommended pressure; in both NG rows it equals that
    // tyre's maximum.
    int capacityAfterKg;
    // Band 1 carries at the specified pressure (blue). Band 2 needs a higher pressure named in the
    // comment (yellow). Band 3 cannot carry (pink, with red text).
    int band;
    const char* judgement;
    Rgb background;
    bool redText;
    const char* comment;
    friend void PrintTo(const AxleCase& c, std::ostream* os) { *os << c.name; }
};

// Builds the values in their aggregate order: the specified pressure, then the before and the
// after tyre, each as a load index and a standard.
AxleLoadValues Axle(int specifiedKpa, int before, TyreStandard beforeStandard, int after,
                    TyreStandard afterStandard) {
    return {specifiedKpa, {before, beforeStandard}, {after, afterStandard}};
}

// The band 1 and band 3 comments are fixed texts shared by several rows. A band 2 comment names
// its pressure, so each such row spells it out.
const char* const kBand1 = "指定空気圧のままで変更前と同等以上の負荷能力があります。";
const char* const kBand3 =
    "負荷能力が不足します。ロードインデックスの大きいタイヤを選んでください。";

class AxleLoadTest : public ::testing::TestWithParam<AxleCase> {};

TEST_P(AxleLoadTest, RecommendedPressureAndJudgement) {
    const AxleCase& c = GetParam();
    // Every row here is complete, so a failure shows up at HasLoadCheck before the result is
    // examined.
    ASSERT_TRUE(HasLoadCheck(c.values));
    const std::optional<AxleLoadResult> r = CheckAxleLoad(c.values);
    // ASSERT ends the test before r is dereferenced when no result comes back.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->capacityBeforeKg, c.capacityBeforeKg);
    EXPECT_EQ(r->maxCapacityAfterKg, c.maxCapacityAfterKg);
    EXPECT_EQ(r->recommendedPressureKpa, c.recommendedPressureKpa);
    EXPECT_EQ(r->capacityAfterKg, c.capacityAfterKg);
    EXPECT_EQ(r->judgement.band, c.band);
    EXPECT_EQ(r->judgement.text, QString::fromUtf8(c.judgement));
    EXPECT_EQ(r->judgement.background, c.background);
    EXPECT_EQ(r->judgement.alarm, c.redText);
    EXPECT_EQ(r->judgement.comment, QString::fromUtf8(c.comment));
}

// In the worked example, 91 XL carries 580 kg at 270 kPa and 600 at 280, the first to reach C₀ of
// 600. 91 ETRTO passes 240 (595) and takes 250 (615). 94 JATMA already carries 655 at 230. In the
// lowest row, 60 JATMA gives C₀ of 190 at 150 kPa, and 60 XL reaches 195 only at 210.
INSTANTIATE_TEST_SUITE_P(
    Axles, AxleLoadTest,
    ::testing::Values(
        // The worked example: 230 kPa, 91 JATMA before, so C₀ = 600 kg.
        AxleCase{"WorkedExample87JatmaCannotCarry", Axle(230, 91, kJatma, 87, kJatma), 600, 545,
                 std::nullopt, 545, 3, "NG", colours::Pink, true, kBand3},
        AxleCase{"WorkedExample91XlAt280", Axle(230, 91, kJatma, 91, kXl), 600, 615, 280, 600, 2,
                 "OK", colours::Yellow, false,
                 "空気圧を280kPaにすれば変更前と同等以上の負荷能力になります。"},
        AxleCase{"WorkedExample91EtrtoAt250", Axle(230, 91, kJatma, 91, kEtrto), 600, 615, 250, 615,
                 2, "OK", colours::Yellow, false,
                 "空気圧を250kPaにすれば変更前と同等以上の負荷能力になります。"},
        AxleCase{"WorkedExample94JatmaAsSpecified", Axle(230, 91, kJatma, 94, kJatma), 600, 670,
                 230, 655, 1, "OK", colours::Blue, false, kBand1},
        // Above the after-change standard's p_ref only the specified pressure is tried, where
        // both tyres carry their maximum.
        AxleCase{"SpecifiedAboveReferenceCarries", Axle(300, 91, kJatma, 91, kXl), 615, 615, 300,
                 615, 1, "OK", colours::Blue, false, kBand1},
        AxleCase{"SpecifiedAboveReferenceCannotCarry", Axle(300, 91, kJatma, 90, kXl), 615, 600,
                 std::nullopt, 600, 3, "NG", colours::Pink, true, kBand3},
        // 235 kPa goes on to the tables' steps, 240 and 250: 245 would carry 605 kg but is
        // no step of a table.
        AxleCase{"SpecifiedNotAMultipleOfTenGoesToTheNextStep", Axle(235, 91, kJatma, 91, kEtrto),
                 605, 615, 250, 615, 2, "OK", colours::Yellow, false,
                 "空気圧を250kPaにすれば変更前と同等以上の負荷能力になります。"},
        AxleCase{"SpecifiedNotAMultipleOfTenKeptWhenItCarries", Axle(235, 91, kJatma, 91, kJatma),
                 605, 615, 235, 605, 1, "OK", colours::Blue, false, kBand1},
        // The ends of the accepted ranges.
        AxleCase{"LowestPressureAndIndexes", Axle(150, 60, kJatma, 60, kXl), 190, 250, 210, 195, 2,
                 "OK", colours::Yellow, false,
                 "空気圧を210kPaにすれば変更前と同等以上の負荷能力になります。"},
        AxleCase{"HighestPressureAndIndexes", Axle(450, 120, kXl, 120, kJatma), 1400, 1400, 450,
                 1400, 1, "OK", colours::Blue, false, kBand1}),
    CaseName());

// An axle lacking a value, or holding one out of range, has no check.
struct IncompleteCase {
    const char* name;
    AxleLoadValues values;
    friend void PrintTo(const IncompleteCase& c, std::ostream* os) { *os << c.name; }
};

class IncompleteAxleTest : public ::testing::TestWithParam<IncompleteCase> {};

// Both entry points must agree: HasLoadCheck is false and CheckAxleLoad gives no result.
TEST_P(IncompleteAxleTest, NoCheck) {
    EXPECT_FALSE(HasLoadCheck(GetParam().values));
    EXPECT_EQ(CheckAxleLoad(GetParam().values), std::nullopt);
}

// Each row breaks one value. A zero pressure or index and an empty standard count as not given.
// Pressures of 149 and 451 lie just outside 150 to 450, and indexes of 59 and 200 lie outside 60
// to 120.
INSTANTIATE_TEST_SUITE_P(
    Axles, IncompleteAxleTest,
    ::testing::Values(IncompleteCase{"NothingGiven", {}},
                      IncompleteCase{"NoSpecifiedPressure", {0, {91, kJatma}, {91, kXl}}},
                      IncompleteCase{"NoStandardBefore", {230, {91, std::nullopt}, {91, kXl}}},
                      IncompleteCase{"NoLoadIndexAfter", {230, {91, kJatma}, {0, kXl}}},
                      IncompleteCase{"PressureBelowTheRange", {149, {91, kJatma}, {91, kXl}}},
                      IncompleteCase{"PressureAboveTheRange", {451, {91, kJatma}, {91, kXl}}},
                      IncompleteCase{"LoadIndexAboveTheRange", {230, {91, kJatma}, {200, kXl}}},
                      IncompleteCase{"LoadIndexBelowTheRange", {230, {59, kJatma}, {91, kXl}}}),
    CaseName());

// --- What is accepted where it is typed or read.

struct TextCase {
    const char* name;
    const char* text;
    // Each text is read both ways. The index range 60 to 120 and the pressure range 150 to 450 do
    // not overlap, so at most one of the two expected values is set.
    std::optional<int> loadIndex;
    std::optional<int> pressureKpa;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class AcceptedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(AcceptedTextTest, WholeNumbersInTheRange) {
    const TextCase& c = GetParam();
    EXPECT_EQ(LoadIndexFromText(QString::fromUtf8(c.text)), c.loadIndex);
    EXPECT_EQ(PressureKpaFromText(QString::fromUtf8(c.text)), c.pressureKpa);
}

// Whole values are accepted, including a zero fractional part ("230.0") and surrounding blanks.
// Fractions, a minus sign, zero, empty text, trailing letters and a 20-digit number far beyond an
// int are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedTextTest,
    ::testing::Values(TextCase{"LowestIndex", "60", 60, std::nullopt},
                      TextCase{"BelowTheLowestIndex", "59", std::nullopt, std::nullopt},
                      TextCase{"HighestIndex", "120", 120, std::nullopt},
                      TextCase{"AboveTheHighestIndex", "121", std::nullopt, std::nullopt},
                      TextCase{"LowestPressure", "150", std::nullopt, 150},
                      TextCase{"BelowTheLowestPressure", "149", std::nullopt, std::nullopt},
                      TextCase{"HighestPressure", "450", std::nullopt, 450},
                      TextCase{"AboveTheHighestPressure", "451", std::nullopt, std::nullopt},
                      TextCase{"WholeWithAPoint", "230.0", std::nullopt, 230},
                      TextCase{"Blanks", " 91 ", 91, std::nullopt},
                      TextCase{"NotWhole", "91.5", std::nullopt, std::nullopt},
                      TextCase{"Negative", "-91", std::nullopt, std::nullopt},
                      TextCase{"ZeroIsNoValue", "0", std::nullopt, std::nullopt},
                      TextCase{"Empty", "", std::nullopt, std::nullopt},
                      TextCase{"Letters", "91H", std::nullopt, std::nullopt},
                      TextCase{"Huge", "99999999999999999999", std::nullopt, std::nullopt}),
    CaseName());

// The warnings quote the same bounds the text readers accept: 60 to 120 for indexes and 150 to 450
// kPa for pressures.
TEST(LoadRanges, WarningsNameTheRange) {
    EXPECT_EQ(LoadIndexRangeWarning(), "ロードインデックスは60～120の整数で入力してください。");
    EXPECT_EQ(PressureRangeWarning(), "空気圧は150～450kPaの整数で入力してください。");
}

TEST(TyreStandards, KeysLabelsAndReferencePressures) {
    const struct {
        TyreStandard standard;
        const char* key;
        const char* label;
        int referenceKpa;
    } cases[] = {{kJatma, "JATMA", "JATMA（標準）", 240},
                 {kEtrto, "ETRTO", "ETRTO スタンダード", 250},
                 {kXl, "XL", "ETRTO XL（エクストラロード）", 290}};
    for (const auto& c : cases) {
        EXPECT_EQ(StandardKey(c.standard), c.key);
        EXPECT_EQ(StandardFromKey(QString::fromUtf8(c.key)), c.standard);
        EXPECT_EQ(StandardLabel(c.standard), QString::fromUtf8(c.label));
        EXPECT_EQ(ReferencePressureKpa(c.standard), c.referenceKpa);
    }
    // A key is matched exactly: lower case, empty text and the display label give no standard.
    EXPECT_EQ(StandardFromKey(u"xl"), std::nullopt);
    EXPECT_EQ(StandardFromKey(u""), std::nullopt);
    EXPECT_EQ(StandardFromKey(u"JATMA（標準）"), std::nullopt);
}

}  // namespace

namespace {
// A two-value enum with its table listed both in order and swapped, used only by the compile-time
// checks below.
enum class Shade { Light, Dark };
struct ShadeWord {
    Shade shade;
    const char* word;
};
constexpr ShadeWord kInOrder[] = {{Shade::Light, "light"}, {Shade::Dark, "dark"}};
constexpr ShadeWord kSwapped[] = {{Shade::Dark, "dark"}, {Shade::Light, "light"}};
}  // namespace

// The check every enum-to-text table states where it is written.
static_assert(InEnumOrder(kInOrder, &ShadeWord::shade));
// A table listed out of enum order fails the check.
static_assert(!InEnumOrder(kSwapped, &ShadeWord::shade));
// EntryOf finds Dark's row; its word is compared by its first character, which a constant
// expression can read.
static_assert(EntryOf(kInOrder, Shade::Dark).word[0] == 'd');
