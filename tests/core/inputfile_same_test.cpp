// The input file's ticks block ("same as the front wheel"), written only with a tick and read
// by its mark; and the input reader's refusals, a result file among them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/files/fileerror.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "fixturebytes.h"
#include "printers.h"
#include "testdata.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::FixtureBytes;

namespace {

InputSet Read(const QByteArray& bytes, const InputSet& current = InputSet{}) {
    return ApplyInputFile(ParseInputFile(bytes), current);
}

// The 36 lines of same.ipw: complete.ipw with both rear wheels emptied, as a ticked box
// leaves them in the form.
QByteArray SameLines() {
    return FixtureBytes("same.ipw").left(FixtureBytes("same.ipw").indexOf("\"SAME1\""));
}

}  // namespace

// Both fixtures, with and without load values, open with both ticks and save byte for byte.
TEST(SameBlock, FixturesReadAndWriteBackByteForByte) {
    for (const char* name : {"same.ipw", "same_load.ipw"}) {
        const QByteArray bytes = FixtureBytes(name);
        ASSERT_TRUE(bytes.endsWith("\"SAME1\"\r\n1\r\n1\r\n")) << name;
        const InputFileContent content = ParseInputFile(bytes);
        EXPECT_TRUE(content.hasTicks) << name;
        EXPECT_EQ(content.refusedTickLines, QList<int>()) << name;
        const InputSet set = ApplyInputFile(content, InputSet{});
        EXPECT_TRUE(set.rearSameAsFrontBefore) << name;
        EXPECT_TRUE(set.rearSameAsFrontAfter) << name;
        EXPECT_EQ(InputFileBytes(set), bytes) << name;
    }
    // The load values are read beside the ticks, and the block follows the load block.
    EXPECT_EQ(Read(FixtureBytes("same_load.ipw")).load, Read(FixtureBytes("load.ipw")).load);
}

// A file without a tick saves as it always did, whatever blocks it has.
TEST(SameBlock, SetWithoutTicksSavesAsBefore) {
    for (const char* name : {"complete.ipw", "example.ipw", "fresh.ipw", "load.ipw"}) {
        const QByteArray bytes = FixtureBytes(name);
        const InputSet set = Read(bytes);
        EXPECT_FALSE(set.rearSameAsFrontBefore || set.rearSameAsFrontAfter) << name;
        EXPECT_EQ(InputFileBytes(set), bytes) << name;
        EXPECT_FALSE(InputFileBytes(set).contains("SAME1")) << name;
    }
}

struct TicksCase {
    const char* name;
    bool before;
    bool after;
    const char* block;
    friend void PrintTo(const TicksCase& c, std::ostream* os) { *os << c.name; }
};

class SameRoundTripTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(SameRoundTripTest, SavedAndOpenedAgain) {
    const TicksCase& c = GetParam();
    // Ticking a box in the form empties its wheel's offset box.
    InputSet set = Read(SameLines());
    set.rearSameAsFrontBefore = c.before;
    set.rearSameAsFrontAfter = c.after;
    if (c.before) set.beforeRear.offsetMm.clear();
    if (c.after) set.afterRear.offsetMm.clear();
    const QByteArray saved = InputFileBytes(set);
    EXPECT_EQ(saved, SameLines() + c.block);
    const InputSet opened = Read(saved);
    EXPECT_EQ(opened, set);
    // A file with the block sets both ticks whatever the form held.
    InputSet ticked;
    ticked.rearSameAsFrontBefore = ticked.rearSameAsFrontAfter = true;
    if (c.before || c.after) {
        EXPECT_EQ(Read(saved, ticked), set);
    }
    EXPECT_EQ(InputFileBytes(opened), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, SameRoundTripTest,
    ::testing::Values(TicksCase{"None", false, false, ""},
                      TicksCase{"BeforeOnly", true, false, "\"SAME1\"\r\n1\r\n0\r\n"},
                      TicksCase{"AfterOnly", false, true, "\"SAME1\"\r\n0\r\n1\r\n"},
                      TicksCase{"Both", true, true, "\"SAME1\"\r\n1\r\n1\r\n"}),
    CaseName());

// A broken block, by the load block's rules: a file that ends inside it gives the ticks
// present; a value other than 1 or 0 is no tick, and its line is named.
struct BrokenCase {
    const char* name;
    const char* block;
    bool before;
    bool after;
    QList<int> refused;
    QList<int> undecodable;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenSameBlockTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSameBlockTest, ReadAsTheLoadBlockIs) {
    const BrokenCase& c = GetParam();
    InputSet ticked;
    ticked.rearSameAsFrontBefore = ticked.rearSameAsFrontAfter = true;
    const InputFileContent content = ParseInputFile(SameLines() + c.block);
    EXPECT_EQ(content.refusedTickLines, c.refused);
    EXPECT_EQ(content.undecodableLines, c.undecodable);
    const InputSet set = ApplyInputFile(content, ticked);
    EXPECT_EQ(set.rearSameAsFrontBefore, c.before);
    EXPECT_EQ(set.rearSameAsFrontAfter, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BrokenSameBlockTest,
    ::testing::Values(
        BrokenCase{"EndsAfterItsMark", "\"SAME1\"\r\n", false, false, {}, {}},
        BrokenCase{"EndsAfterTheFirstTick", "\"SAME1\"\r\n1", true, false, {}, {}},
        BrokenCase{"TickOfTwo", "\"SAME1\"\r\n2\r\n1\r\n", false, true, {38}, {}},
        BrokenCase{"TickAsAWord", "\"SAME1\"\r\n1\r\n\"yes\"\r\n", true, false, {39}, {}},
        BrokenCase{"TickOfOnePointZero", "\"SAME1\"\r\n1.0\r\n0\r\n", false, false, {38}, {}},
        BrokenCase{"TickNotCodePage932", "\"SAME1\"\r\n\"\x81\"\r\n1\r\n", false, true, {}, {38}},
        BrokenCase{"MarkInLowerCase", "\"same1\"\r\n1\r\n1\r\n", false, false, {}, {}}),
    CaseName());

TEST(SameBlock, RefusedTickNamedToTheUser) {
    EXPECT_EQ(RefusedTickLinesText({38}),
              QStringLiteral("38 行目の「前輪ホイールと同じ」の値は受け付けられないため、"
                             "チェックなしとして扱いました。値は 1（チェックあり）または 0"
                             "（チェックなし）です。"));
}

// Blocks are found by their marks: a block this reader does not know may stand between the
// load block and the ticks, and the ticks are still read.
TEST(SameBlock, FoundByItsMarkAfterAnUnknownBlock) {
    const QByteArray load = FixtureBytes("load.ipw").mid(FixtureBytes("complete.ipw").size());
    const QByteArray bytes = FixtureBytes("complete.ipw") + load +
                             "\"REPORT1\"\r\n\"Tanaka\"\r\n\"\"\r\n12345\r\n" +
                             "\"SAME1\"\r\n0\r\n1\r\n";
    const InputFileContent content = ParseInputFile(bytes);
    EXPECT_TRUE(content.hasTicks);
    EXPECT_FALSE(content.rearSameAsFrontBefore);
    EXPECT_TRUE(content.rearSameAsFrontAfter);
    EXPECT_EQ(content.load, Read(FixtureBytes("load.ipw")).load);
    EXPECT_EQ(content.refusedLoadLines, QList<int>());
}

// A ticked box leaves its rear wheel's offset box empty, whatever the file holds there; the
// lists read as any list does, and the tyre stays.
TEST(SameBlock, TickedRearOffsetBoxStaysEmpty) {
    const QByteArray bytes = FixtureBytes("complete.ipw") + "\"SAME1\"\r\n1\r\n0\r\n";
    const InputSet set = Read(bytes);
    const InputSet unticked = Read(FixtureBytes("complete.ipw"));
    EXPECT_EQ(set.beforeRear, (WheelTyreSpec{"16", "7", kOffsetPlus, QString(), "225", "50"}));
    EXPECT_EQ(unticked.beforeRear.offsetMm, "40");
    EXPECT_EQ(set.afterRear, unticked.afterRear);
}

// A file without the block means no ticks, whatever the form showed.
TEST(SameBlock, FileWithoutTheBlockMeansNoTicks) {
    InputSet ticked;
    ticked.rearSameAsFrontBefore = true;
    EXPECT_FALSE(Read(FixtureBytes("complete.ipw"), ticked).rearSameAsFrontBefore);
    EXPECT_FALSE(ParseInputFile(FixtureBytes("load.ipw")).hasTicks);
}

// --- The input reader's refusals ---

// The result file's reader accepts it, so the input file's reader refuses it with its own
// reason, and still tells what the file held.
TEST(InputFileRefusals, ResultFileIsRefused) {
    for (const char* name : {"analysed.rdw", "extra.rdw"}) {
        const QByteArray bytes = FixtureBytes(name);
        ASSERT_TRUE(IsResultFile(ParseResultFile(bytes))) << name;
        const InputFileRead read = InputFileReadOf(FileBytes{bytes, QString()});
        EXPECT_TRUE(read.resultFile) << name;
        EXPECT_EQ(
            read.error,
            QStringLiteral("このファイルは解析結果データ（*.rdw）です。ビューワで開いてください。"))
            << name;
        const InputFileRead fromPath = ReadInputFile(tarvelo::testing::kTestData + name);
        EXPECT_EQ(fromPath.error, read.error) << name;
    }
}

// Every input fixture and every seed of the fuzz target still opens as an input file.
TEST(InputFileRefusals, EveryInputFixtureAndSeedOpens) {
    QStringList files;
    for (const QString& folder :
         {tarvelo::testing::kTestData, QStringLiteral(TARVELO_FUZZ_DIR "/corpus/input_file/")}) {
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ipw")}, QDir::Files))
            files << folder + name;
    }
    ASSERT_GE(files.size(), 15);
    for (const QString& path : files) {
        const InputFileRead read = ReadInputFile(path);
        EXPECT_FALSE(read.resultFile) << path.toStdString();
        // A seed of bytes that are not code page 932 holds no value, and is refused for that.
        if (read.error == kNoReadableValueReason) continue;
        EXPECT_EQ(read.error, QString()) << path.toStdString();
    }
}

// Every refusal is the reader's error: the system's reason, a folder, nothing readable.
TEST(InputFileRefusals, EveryRefusalIsTheError) {
    QTemporaryDir dir;
    ASSERT_TRUE(tarvelo::testing::WriteFile(dir.filePath("empty.ipw"), QByteArray()));
    EXPECT_EQ(ReadInputFile(dir.path()).error, kNotRegularFileReason);
    EXPECT_EQ(ReadInputFile(dir.filePath("empty.ipw")).error, kNoReadableValueReason);
    EXPECT_EQ(ReadInputFile(dir.filePath("gone.ipw")).error, FileErrorReason(ENOENT));
    // The result file's reader refuses an input file with its own reason.
    EXPECT_EQ(ReadResultFile(tarvelo::testing::kTestData + "complete.ipw").error,
              kNotResultFileReason);
    EXPECT_EQ(ReadResultFile(tarvelo::testing::kTestData + "analysed.rdw").error, QString());
    EXPECT_EQ(ReadResultFile(dir.path()).error, kNotRegularFileReason);
}

// A file's offset beyond its wheel is left empty and named, as a refused box is.
TEST(InputFileRefusals, OffsetBeyondItsWheelLeftEmpty) {
    QList<QByteArray> lines = FixtureBytes("complete.ipw").split('\n');
    lines[3] = "9999\r";  // Text13, on the 6.5 J front wheel before
    QList<OffsetBeyondWheel> beyond;
    const InputSet set =
        ApplyInputFile(ParseInputFile(lines.join('\n')), InputSet{}, nullptr, &beyond);
    EXPECT_EQ(set.beforeFront.offsetMm, QString());
    ASSERT_EQ(beyond.size(), 1);
    EXPECT_EQ(beyond[0].control, "Text13");
    EXPECT_EQ(beyond[0].amountMm, "9999");
    EXPECT_EQ(beyond[0].rimWidthInch, "6.5");
    EXPECT_EQ(OffsetLimitText(beyond[0].limitMm), "95.25");
    lines[3] = "95.25\r";
    EXPECT_EQ(Read(lines.join('\n')).beforeFront.offsetMm, "95.25");
}
