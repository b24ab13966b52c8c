// The input file's mounting block: written only for a set with mounting values, between the
// report block and the ticks, read only after its mark, and a value it does not take left
// empty and named.
#include <gtest/gtest.h>

#include <functional>

#include "core/files/inputfile.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using namespace Qt::StringLiterals;
using tarvelo::testing::CaseName;
using tarvelo::testing::FixtureBytes;

namespace {

// The mounting values of tests/data/mount.ipw.
MountingValues FixtureMounting() {
    // The values the fixture's block holds, in the order the block writes them: the car side, the
    // wheel, the nut, the two spacer slots (kind, a length, a count), then the spacer's PCD,
    // thread, spigot and ring.
    MountingValues m;
    m.carPcd = {5, 114.3};
    m.hubMm = 60.1;
    m.fastening = Fastening::Nut;
    m.carThread = Thread::M12x15;
    m.studProtrusionMm = 22.5;
    m.wheelPcd = {5, 114.3};
    m.boreMm = 73.1;
    m.wheelSeat = Seat::Taper60;
    m.padMm = 10;
    m.nutThread = Thread::M12x15;
    m.nutSeat = Seat::Taper60;
    m.nutKind = NutKind::Closed;
    m.nutDepthMm = 20;
    m.spacers[0] = {SpacerKind::SlipOn, 5, 2};
    m.spacers[1] = {SpacerKind::BoltOn, 15, 0};
    m.spacerPcd = {5, 100};
    m.spacerThread = Thread::M12x125;
    m.spigotMm = 56.1;
    m.ringOuterMm = 73.1;
    m.ringInnerMm = 60.1;
    return m;
}

// The line of mount.ipw that holds the block's mark.
constexpr int kMarkLine = 67;

// Opens the bytes into an empty set, so no value of a current set can carry over into what the
// tests compare.
InputSet Read(const QByteArray& bytes) {
    return ApplyInputFile(ParseInputFile(bytes), InputSet{});
}

QByteArray Complete() {
    return FixtureBytes("complete.ipw");
}

}  // namespace

// mount.ipw must be report.ipw followed by the block, so clearing the mounting values has to give
// exactly report.ipw's set.
TEST(MountBlock, FixtureReadsAndWritesBackByteForByte) {
    const QByteArray bytes = FixtureBytes("mount.ipw");
    ASSERT_TRUE(bytes.startsWith(FixtureBytes("report.ipw")));
    EXPECT_EQ(bytes.split('\n')[kMarkLine - 1], "\"MOUNT1\"\r");
    EXPECT_EQ(bytes.count('\n'), kMarkLine + kMountBlockLines - 1);
    const InputFileContent content = ParseInputFile(bytes);
    EXPECT_EQ(content.refusedMountLines, QList<int>());
    EXPECT_EQ(content.undecodableLines, QList<int>());
    const InputSet set = ApplyInputFile(content, InputSet{});
    EXPECT_EQ(set.mounting, FixtureMounting());
    InputSet without = set;
    without.mounting = {};
    EXPECT_EQ(without, Read(FixtureBytes("report.ipw")));
    EXPECT_EQ(InputFileBytes(set), bytes);
}

// Every file the program wrote before it had mounting values saves as it was.
TEST(MountBlock, EveryFixtureSavesByteForByte) {
    // Files with load, tick or report blocks but no mounting values must write no mounting block;
    // mount.ipw is listed too, so a file that has the block also keeps it.
    for (const char* name : {"complete.ipw", "details.ipw", "example.ipw", "fresh.ipw", "load.ipw",
                             "report.ipw", "same.ipw", "same_load.ipw", "mount.ipw"}) {
        const QByteArray bytes = FixtureBytes(name);
        EXPECT_EQ(InputFileBytes(Read(bytes)), bytes) << name;
    }
}

// One value alone writes the whole block, every other value as not given; it comes back.
struct MountRoundTripCase {
    const char* name;
    // Changes the mounting values of complete.ipw's set; every value it does not touch stays not
    // given.
    std::function<void(MountingValues&)> values;
    // Split on single spaces, so no value written here may itself contain a space.
    const char* block;  // the 27 values after the mark, one a line
    friend void PrintTo(const MountRoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class MountRoundTripTest : public ::testing::TestWithParam<MountRoundTripCase> {};

TEST_P(MountRoundTripTest, SavedAndOpenedAgain) {
    InputSet set = Read(Complete());
    GetParam().values(set.mounting);
    const QByteArray saved = InputFileBytes(set);
    QByteArray block = "\"MOUNT1\"\r\n";
    // Each space-separated value becomes one CRLF line after the mark. For example,
    // OnlyTheRearSpacer puts "SLIPON" 12.5 1 at values 19 to 21, straight after the front spacer's
    // three values at 16 to 18.
    for (const QByteArray& value : QByteArray(GetParam().block).split(' ')) block += value + "\r\n";
    EXPECT_EQ(saved, Complete() + block);
    const InputSet opened = Read(saved);
    // The opened set must equal the edited one, and saving it again must give the same bytes, so a
    // second save is no different from the first.
    EXPECT_EQ(opened, set);
    EXPECT_EQ(InputFileBytes(opened), saved);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, MountRoundTripTest, ::testing::Values(
    MountRoundTripCase{"OnlyTheRearSpacer",
                  [](MountingValues& m) { m.spacers[1] = {SpacerKind::SlipOn, 12.5, 1}; },
                  "0 0 0 \"\" \"\" 0 0 0 0 \"\" 0 \"\" \"\" \"\" 0 \"\" 0 0 \"SLIPON\" 12.5 1 0 0 \"\" 0 0 0"},
    MountRoundTripCase{"OnlyTheWheelBolts",
                  [](MountingValues& m) { m.fastening = Fastening::Bolt; m.nutThread = Thread::M14x125; m.nutSeat = Seat::Ball14; },
                  "0 0 0 \"BOLT\" \"\" 0 0 0 0 \"\" 0 \"M14x1.25\" \"BALL14\" \"\" 0 \"\" 0 0 \"\" 0 0 0 0 \"\" 0 0 0"},
    MountRoundTripCase{"HundredthsAndTheLongest",
                  [](MountingValues& m) { m.hubMm = 0.01; m.ringOuterMm = 999.99; m.wheelPcd = {3, 98}; m.wheelSeat = Seat::Flat; },
                  "0 0 0.01 \"\" \"\" 0 3 98 0 \"FLAT\" 0 \"\" \"\" \"\" 0 \"\" 0 0 \"\" 0 0 0 0 \"\" 0 999.99 0"},
    MountRoundTripCase{"TheOpenNutAndTheBoltOnSpacer",
                  [](MountingValues& m) { m.nutKind = NutKind::Open; m.spacers[0] = {SpacerKind::BoltOn, 20, 0}; m.spacerPcd = {6, 139.7}; m.spacerThread = Thread::M12x125; m.spigotMm = 106.1; },
                  "0 0 0 \"\" \"\" 0 0 0 0 \"\" 0 \"\" \"\" \"OPEN\" 0 \"BOLTON\" 20 0 \"\" 0 0 6 139.7 \"M12x1.25\" 106.1 0 0"}),
    CaseName());
// clang-format on

// The blocks in their order: the report details, the mounting values, then the ticks.
TEST(MountBlock, WrittenBetweenTheReportBlockAndTheTicks) {
    // Setting one tick adds the "SAME1" block after the mounting block, with the before tick first
    // and the after tick second, which is why it reads 0 then 1.
    InputSet set = Read(FixtureBytes("mount.ipw"));
    set.rearSameAsFrontAfter = true;
    const QByteArray saved = InputFileBytes(set);
    EXPECT_EQ(saved, FixtureBytes("mount.ipw") + "\"SAME1\"\r\n0\r\n1\r\n");
    const InputFileContent back = ParseInputFile(saved);
    EXPECT_EQ(back.mounting, FixtureMounting());
    EXPECT_TRUE(back.rearSameAsFrontAfter);
}

// A value out of range or not of its list is left empty, and its line named; the other
// values are read.
struct MountRefusedCase {
    const char* name;
    int line;  // 68 to 94 in mount.ipw
    const char* value;
    // Clears in the expected values only the field the replaced line held; a number goes to 0 and
    // a choice is reset.
    std::function<void(MountingValues&)> emptied;
    friend void PrintTo(const MountRefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedMountValueTest : public ::testing::TestWithParam<MountRefusedCase> {};

// Each case's line is 67 plus the value's 1-based place in the block. For example, 89 is value 22,
// the spacer PCD's hole count.
TEST_P(RefusedMountValueTest, LeftEmptyAndNamed) {
    const MountRefusedCase& c = GetParam();
    QList<QByteArray> lines = FixtureBytes("mount.ipw").split('\n');
    // Splitting on '\n' leaves each line's '\r' in place, so the replacement puts it back to keep
    // the CRLF ending.
    lines[c.line - 1] = QByteArray(c.value) + '\r';
    const InputFileContent content = ParseInputFile(lines.join('\n'));
    EXPECT_EQ(content.refusedMountLines, QList<int>{c.line});
    MountingValues expected = FixtureMounting();
    c.emptied(expected);
    EXPECT_EQ(ApplyInputFile(content, InputSet{}).mounting, expected);
    // The named line number must appear in the full message, which also states the accepted ranges
    // and lists.
    EXPECT_EQ(RefusedMountLinesText(content.refusedMountLines),
              QStringLiteral("%1 行目の取付確認の値は受け付けられないため、値なしとして扱いました。"
                             "長さは 0.01～999.99 mm（小数点以下2桁まで）、PCD の穴数は3～6、"
                             "スペーサーの枚数は1 または 2、ねじ・座面・種類は決められた記号の"
                             "いずれかです。")
                  .arg(c.line));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, RefusedMountValueTest, ::testing::Values(
    MountRefusedCase{"SevenHoles", 68, "7", [](MountingValues& m) { m.carPcd.holes = 0; }},
    MountRefusedCase{"TwoHoles", 74, "2", [](MountingValues& m) { m.wheelPcd.holes = 0; }},
    MountRefusedCase{"HolesNotWhole", 89, "5.5", [](MountingValues& m) { m.spacerPcd.holes = 0; }},
    MountRefusedCase{"NegativeCircle", 69, "-114.3", [](MountingValues& m) { m.carPcd.circleMm = 0; }},
    MountRefusedCase{"ThreeDecimals", 70, "60.125", [](MountingValues& m) { m.hubMm = 0; }},
    MountRefusedCase{"LongerThanTheLongest", 93, "1000", [](MountingValues& m) { m.ringOuterMm = 0; }},
    MountRefusedCase{"LengthAsWords", 78, "\"ten\"", [](MountingValues& m) { m.padMm = 0; }},
    MountRefusedCase{"FasteningInLowerCase", 71, "\"nut\"", [](MountingValues& m) { m.fastening.reset(); }},
    MountRefusedCase{"ThreadWithACapitalX", 72, "\"M12X1.5\"", [](MountingValues& m) { m.carThread.reset(); }},
    MountRefusedCase{"BallOfRadius15", 77, "\"BALL15\"", [](MountingValues& m) { m.wheelSeat.reset(); }},
    MountRefusedCase{"NutKindAsANumber", 81, "1", [](MountingValues& m) { m.nutKind.reset(); }},
    MountRefusedCase{"SpacerKindAbbreviated", 83, "\"SLIP\"", [](MountingValues& m) { m.spacers[0].kind.reset(); }},
    MountRefusedCase{"ThreeSpacers", 85, "3", [](MountingValues& m) { m.spacers[0].count = 0; }},
    MountRefusedCase{"StudThreadWithoutItsPitch", 91, "\"M12\"", [](MountingValues& m) { m.spacerThread.reset(); }}),
    CaseName());
// clang-format on

// A block cut short gives the values present; with another block after it, it ends at that
// block's mark and the other block is still read.
TEST(MountBlock, BlockCutShortEndsAtTheNextMark) {
    // The "SAME1" mark ends the mounting block after two values: the car PCD is filled, every
    // later value stays not given, and the ticks that follow are still read.
    const InputFileContent content =
        ParseInputFile(Complete() + "\"MOUNT1\"\r\n5\r\n114.3\r\n\"SAME1\"\r\n1\r\n0\r\n");
    MountingValues expected;
    expected.carPcd = {5, 114.3};
    EXPECT_EQ(content.mounting, expected);
    EXPECT_EQ(content.refusedMountLines, QList<int>());
    EXPECT_TRUE(content.hasTicks);
    EXPECT_TRUE(content.rearSameAsFrontBefore);

    // A hole count alone gives a PCD whose circle is 0, which is the not-given value for a length.
    EXPECT_EQ(ParseInputFile(Complete() + "\"MOUNT1\"\r\n5\r\n").mounting.carPcd, (Pcd{5, 0}));
    // A mark with no value after it gives no mounting values.
    EXPECT_TRUE(ParseInputFile(Complete() + "\"MOUNT1\"").mounting.IsEmpty());
}

TEST(MountBlock, ReadOnlyAfterItsMark) {
    const QByteArray values = "5\r\n114.3\r\n60.1\r\n";
    // A mark of another number, in lower case, 0 or an empty text starts no block, so the values
    // after it are neither read nor refused.
    for (const QByteArray mark : {"\"MOUNT2\"\r\n", "\"mount1\"\r\n", "0\r\n", "\"\"\r\n"}) {
        const InputFileContent content = ParseInputFile(Complete() + mark + values);
        EXPECT_TRUE(content.mounting.IsEmpty()) << mark.constData();
        EXPECT_EQ(content.refusedMountLines, QList<int>()) << mark.constData();
    }
    // Written without quotes the mark is still the same text, so the third value is read as the
    // hub, 60.1 mm.
    EXPECT_EQ(ParseInputFile(Complete() + "MOUNT1\r\n" + values).mounting.hubMm, 60.1);
}

TEST(MountBlock, UndecodableValueIsNamedAndTheValuesAloneAreReadable) {
    const InputFileContent content =
        ParseInputFile(Complete() + "\"MOUNT1\"\r\n5\r\n\"\x81\"\r\n60.1\r\n");
    EXPECT_EQ(content.undecodableLines, QList<int>{39});
    EXPECT_EQ(content.refusedMountLines, QList<int>());
    EXPECT_EQ(content.mounting.hubMm, 60.1);

    QByteArray empty;
    for (int i = 0; i < kInputFileLines; ++i) empty += "\r\n";
    // A block whose only value is 0 holds nothing readable, since 0 is the not-given value, while
    // 66.1 as the third value, the hub, makes the file readable.
    EXPECT_FALSE(HasReadableValue(ParseInputFile(empty + "\"MOUNT1\"\r\n0\r\n")));
    EXPECT_TRUE(HasReadableValue(ParseInputFile(empty + "\"MOUNT1\"\r\n0\r\n0\r\n66.1\r\n")));
}
