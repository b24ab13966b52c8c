// The input file's load block: written only for a set with load values, read only after
// its mark, and a value it does not take left empty and named.
#include <gtest/gtest.h>

#include "core/analysis/loadcapacity.h"
#include "core/files/inputfile.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::FixtureBytes;

namespace {

constexpr auto kJatma = TyreStandard::JATMA;
constexpr auto kEtrto = TyreStandard::ETRTO;
constexpr auto kXl = TyreStandard::XL;

// The load values of tests/data/load.ipw.
LoadValues FixtureLoad() {
    LoadValues load;
    load.front = {230, {91, kJatma}, {91, kXl}};
    load.rear = {230, {94, kJatma}, {91, kJatma}};
    return load;
}

// The 36 lines of complete.ipw, then the given lines of a load block.
QByteArray CompleteWithLines(const QByteArray& lines) {
    return FixtureBytes("complete.ipw") + lines;
}

InputSet Read(const QByteArray& bytes, const InputSet& current = InputSet{}) {
    return ApplyInputFile(ParseInputFile(bytes), current);
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace

// A set without load values writes the 36 lines as before, byte for byte.
TEST(LoadBlock, SetWithoutLoadValuesWritesTheThirtySixLinesAlone) {
    for (const char* name : {"complete.ipw", "example.ipw", "fresh.ipw"}) {
        const QByteArray bytes = FixtureBytes(name);
        const InputSet set = Read(bytes);
        EXPECT_TRUE(set.load.IsEmpty()) << name;
        EXPECT_EQ(InputFileBytes(set), bytes) << name;
    }
}

TEST(LoadBlock, FixtureReadsAndWritesBackByteForByte) {
    const QByteArray bytes = FixtureBytes("load.ipw");
    ASSERT_TRUE(bytes.startsWith(FixtureBytes("complete.ipw")));
    const InputFileContent content = ParseInputFile(bytes);
    EXPECT_EQ(content.fieldCount, kInputFileLines);
    EXPECT_EQ(content.refusedLoadLines, QList<int>());
    EXPECT_EQ(content.undecodableLines, QList<int>());
    const InputSet set = ApplyInputFile(content, InputSet{});
    EXPECT_EQ(set.load, FixtureLoad());
    // The rest of the set is as the file without the block gives it.
    InputSet without = set;
    without.load = {};
    EXPECT_EQ(without, Read(FixtureBytes("complete.ipw")));
    EXPECT_EQ(InputFileBytes(set), bytes);
    EXPECT_EQ(InputFileBytes(Read(InputFileBytes(set))), bytes);
}

// Any values the form can hold come back as they were, and a second save is the same file.
struct RoundTripCase {
    const char* name;
    LoadValues load;
    const char* block;  // the lines after the 36th
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class LoadRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LoadRoundTripTest, SavedAndOpenedAgain) {
    InputSet set = Read(FixtureBytes("complete.ipw"));
    set.load = GetParam().load;
    const QByteArray saved = InputFileBytes(set);
    EXPECT_EQ(saved, FixtureBytes("complete.ipw") + GetParam().block);
    const InputSet opened = Read(saved);
    EXPECT_EQ(opened.load, GetParam().load);
    EXPECT_EQ(opened, set);
    EXPECT_EQ(InputFileBytes(opened), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, LoadRoundTripTest,
    ::testing::Values(
        RoundTripCase{
            "OnlyTheFrontPressure",
            {{230, {}, {}}, {}},
            "\"LOAD1\"\r\n230\r\n0\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n"},
        RoundTripCase{"OnlyAStandard",
                      {{}, {0, {}, {0, kEtrto}}},
                      "\"LOAD1\"\r\n0\r\n0\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n0\r\n"
                      "\"ETRTO\"\r\n"},
        RoundTripCase{"EndsOfTheRanges",
                      {{150, {60, kXl}, {120, kJatma}}, {450, {120, kEtrto}, {60, kXl}}},
                      "\"LOAD1\"\r\n150\r\n450\r\n60\r\n\"XL\"\r\n120\r\n\"ETRTO\"\r\n120\r\n"
                      "\"JATMA\"\r\n60\r\n\"XL\"\r\n"}),
    CaseName<RoundTripCase>);

// A value out of range or not a standard is left empty, and its line is named; the other
// values of the block are read.
struct RefusedCase {
    const char* name;
    int line;  // 38 to 47
    const char* value;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedLoadValueTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLoadValueTest, LeftEmptyAndNamed) {
    const RefusedCase& c = GetParam();
    QList<QByteArray> lines = FixtureBytes("load.ipw").split('\n');
    lines[c.line - 1] = QByteArray(c.value) + '\r';
    const InputFileContent content = ParseInputFile(lines.join('\n'));
    EXPECT_EQ(content.refusedLoadLines, QList<int>{c.line});
    EXPECT_EQ(content.undecodableLines, QList<int>());

    // Exactly that value is empty.
    LoadValues expected = FixtureLoad();
    AxleLoadValues& axle = (c.line == 39 || (c.line >= 42 && c.line <= 43) || c.line >= 46)
                               ? expected.rear
                               : expected.front;
    TyreLoadRating& tyre = c.line <= 43 ? axle.before : axle.after;
    if (c.line <= 39) {
        axle.specifiedPressureKpa = 0;
    } else if (c.line % 2 == 0) {
        tyre.loadIndex = 0;
    } else {
        tyre.standard.reset();
    }
    EXPECT_EQ(ApplyInputFile(content, InputSet{}).load, expected);
    EXPECT_EQ(RefusedLoadLinesText(content.refusedLoadLines),
              QStringLiteral("%1 行目の負荷能力・空気圧の値は受け付けられないため、値なしとして"
                             "扱いました。ロードインデックスは60～120、空気圧は150～450kPaの整数、"
                             "規格はJATMA、ETRTO、XLのいずれかです。")
                  .arg(c.line));
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedLoadValueTest,
                         ::testing::Values(RefusedCase{"PressureBelowTheRange", 38, "149"},
                                           RefusedCase{"PressureAboveTheRange", 39, "451"},
                                           RefusedCase{"NegativePressure", 38, "-230"},
                                           RefusedCase{"LoadIndexBelowTheRange", 40, "59"},
                                           RefusedCase{"LoadIndexOf200", 44, "200"},
                                           RefusedCase{"LoadIndexNotWhole", 46, "91.5"},
                                           RefusedCase{"LoadIndexAsWords", 42, "\"ninety\""},
                                           RefusedCase{"StandardInLowerCase", 41, "\"jatma\""},
                                           RefusedCase{"StandardAsItsLabel", 45, "\"ETRTO XL\""},
                                           RefusedCase{"StandardAsANumber", 47, "1"}),
                         CaseName<RefusedCase>);

TEST(LoadBlock, RefusedLinesNamedTogether) {
    EXPECT_EQ(LineListText({40, 45}), "40、45");
    EXPECT_TRUE(RefusedLoadLinesText({40, 45}).startsWith(u"40、45 行目の"));
}

// A file cut short in its block gives the values present; the rest are not given, and
// nothing is named.
TEST(LoadBlock, FileEndingInsideTheBlockReadsTheValuesPresent) {
    const InputFileContent content =
        ParseInputFile(CompleteWithLines("\"LOAD1\"\r\n230\r\n240\r\n91\r\n"));
    LoadValues expected;
    expected.front = {230, {91, std::nullopt}, {}};
    expected.rear.specifiedPressureKpa = 240;
    EXPECT_EQ(content.load, expected);
    EXPECT_EQ(content.refusedLoadLines, QList<int>());
    EXPECT_EQ(Read(CompleteWithLines("\"LOAD1\"\r\n")).load, LoadValues{});
    EXPECT_EQ(Read(CompleteWithLines("\"LOAD1\"")).load, LoadValues{});
}

// What follows the 36th value is a block only after its mark, as every reader of 36 values
// ignores it.
TEST(LoadBlock, ReadOnlyAfterItsMark) {
    const QByteArray values =
        "230\r\n230\r\n91\r\n\"JATMA\"\r\n94\r\n\"JATMA\"\r\n91\r\n"
        "\"XL\"\r\n91\r\n\"JATMA\"\r\n";
    for (const QByteArray mark : {"\"LOAD2\"\r\n", "\"load1\"\r\n", "0\r\n", "\"\"\r\n", "\r\n"}) {
        const InputFileContent content = ParseInputFile(CompleteWithLines(mark + values));
        EXPECT_EQ(content.load, LoadValues{}) << mark.constData();
        EXPECT_EQ(content.refusedLoadLines, QList<int>()) << mark.constData();
    }
    // The mark is a text: written unquoted it is the same text.
    EXPECT_EQ(ParseInputFile(CompleteWithLines("LOAD1\r\n" + values)).load, FixtureLoad());
    // A file shorter than 36 values has no block.
    EXPECT_EQ(ParseInputFile("15\r\n\"LOAD1\"\r\n230\r\n").load, LoadValues{});
}

// Bytes that are not code page 932 in the block are named as unreadable, like any line.
TEST(LoadBlock, UndecodableValueInTheBlock) {
    const InputFileContent content = ParseInputFile(
        CompleteWithLines("\"LOAD1\"\r\n230\r\n230\r\n91\r\n\"\x81\"\r\n94\r\n\"JATMA\"\r\n"));
    EXPECT_EQ(content.undecodableLines, QList<int>{41});
    EXPECT_EQ(content.refusedLoadLines, QList<int>());
    EXPECT_EQ(content.load.front.before, (TyreLoadRating{91, std::nullopt}));
    EXPECT_EQ(content.load.rear.before, (TyreLoadRating{94, kJatma}));
}

// Opening a file puts its load values into the set, replacing those it had: a file without
// the block leaves them empty.
TEST(LoadBlock, OpeningAFileReplacesTheLoadValues) {
    InputSet current;
    current.load = FixtureLoad();
    EXPECT_EQ(Read(FixtureBytes("complete.ipw"), current).load, LoadValues{});
    current.load.front.specifiedPressureKpa = 300;
    EXPECT_EQ(Read(FixtureBytes("load.ipw"), current).load, FixtureLoad());
}

// A file whose only values are load values is not refused as unreadable.
TEST(LoadBlock, LoadValuesAloneAreReadable) {
    QByteArray bytes;
    for (int i = 0; i < kInputFileLines; ++i) bytes += "\r\n";
    EXPECT_FALSE(HasReadableValue(ParseInputFile(bytes + "\"LOAD1\"\r\n")));
    EXPECT_TRUE(HasReadableValue(ParseInputFile(bytes + "\"LOAD1\"\r\n230\r\n")));
}
