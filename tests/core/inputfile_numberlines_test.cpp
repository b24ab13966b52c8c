// What a number line that is no number puts into its box, and what a file without the ticks'
// block does to the ticks the form showed.
#include <gtest/gtest.h>

#include "core/files/inputfile.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::FixtureBytes;

namespace {

// complete.ipw with its 28th line, the after-change front offset ("＋" 48 on a 7 J wheel),
// replaced by the given bytes.
QByteArray WithOffsetLine(const QByteArray& line) {
    QList<QByteArray> lines = FixtureBytes("complete.ipw").split('\n');
    lines[27] = line + '\r';
    return lines.join('\n');
}

struct NumberLineCase {
    const char* name;
    QByteArray line;
    const char* box;        // what the offset box holds after opening
    bool notNumber;         // named as a line that is no number
    bool refusedByTheRule;  // refused as a typed box text is
    friend void PrintTo(const NumberLineCase& c, std::ostream* os) { *os << c.name; }
};

class NumberLineTest : public ::testing::TestWithParam<NumberLineCase> {};

}  // namespace

TEST_P(NumberLineTest, ReadOrRefused) {
    const NumberLineCase& c = GetParam();
    QStringList refused;
    QList<OffsetBeyondWheel> beyond;
    QStringList notNumbers;
    const InputSet set = ApplyInputFile(ParseInputFile(WithOffsetLine(c.line)), InputSet{},
                                        &refused, &beyond, &notNumbers);
    EXPECT_EQ(set.afterFront.offsetMm, QString::fromUtf8(c.box));
    EXPECT_EQ(notNumbers, c.notNumber ? QStringList{"Text23"} : QStringList());
    EXPECT_EQ(refused, c.refusedByTheRule ? QStringList{"Text23"} : QStringList());
    EXPECT_TRUE(beyond.isEmpty());
    // The box left empty makes the set incomplete; a file written from it holds 0 there.
    if (QString::fromUtf8(c.box).isEmpty()) {
        EXPECT_TRUE(InputFileBytes(set).contains("\r\n\"\x81\x7b\"\r\n0\r\n215\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NumberLineTest,
    ::testing::Values(
        // "４８" in code page 932: neither 0 nor 48.
        NumberLineCase{"FullWidthDigits", "\x82\x53\x82\x57", "", true, false},
        NumberLineCase{"QuotedFullWidthDigits", "\"\x82\x53\x82\x57\"", "", true, false},
        NumberLineCase{"Word", "abc", "", true, false},
        NumberLineCase{"Empty", "", "", true, false},
        NumberLineCase{"EmptyQuotes", "\"\"", "", true, false},
        NumberLineCase{"PlusSign", "+48", "", true, false},
        NumberLineCase{"HexadecimalReadsItsLeadingZero", "0x30", "0", false, false},
        NumberLineCase{"PointFive", ".5", "0.5", false, false},
        NumberLineCase{"NegativeRefusedAsTyped", "-3", "", false, true},
        NumberLineCase{"NumberWithUnit", "48mm", "48", false, false},
        NumberLineCase{"Number", "48", "48", false, false}),
    CaseName());

// Every box in one message, by the labels the form shows.
TEST(NumberLines, EveryBoxNamedInOneMessage) {
    QList<QByteArray> lines = FixtureBytes("complete.ipw").split('\n');
    lines[3] = "abc\r";
    lines[27] = "\r";
    QStringList notNumbers;
    const InputSet set =
        ApplyInputFile(ParseInputFile(lines.join('\n')), InputSet{}, nullptr, nullptr, &notNumbers);
    EXPECT_EQ(notNumbers, (QStringList{"Text13", "Text23"}));
    EXPECT_EQ(set.beforeFront.offsetMm, "");
    EXPECT_EQ(
        NotNumberBoxesText(notNumbers),
        QStringLiteral("「変更前 前輪 ホイールオフセット量」「変更後 前輪 ホイールオフセット量」"
                       "の値は数値ではないため、空欄にしました。数値は半角の数字で入力して"
                       "ください。"));
}

// A line that could not be decoded is named as such, and its box is left empty, not 0.
TEST(NumberLines, UndecodableLineLeavesTheBoxEmpty) {
    QStringList notNumbers;
    const InputFileContent content = ParseInputFile(WithOffsetLine("\"\x81\""));
    EXPECT_EQ(content.undecodableLines, QList<int>{28});
    const InputSet set = ApplyInputFile(content, InputSet{}, nullptr, nullptr, &notNumbers);
    EXPECT_EQ(set.afterFront.offsetMm, "");
    EXPECT_TRUE(notNumbers.isEmpty());
}

// Every file the program saves without a tick has no ticks' block: after a file with ticks, a
// file without them opens without ticks and saves as it was.
TEST(TicksFromTheFile, FileWithThenFileWithout) {
    const InputSet same = ApplyInputFile(ParseInputFile(FixtureBytes("same.ipw")), InputSet{});
    ASSERT_TRUE(same.rearSameAsFrontBefore);
    ASSERT_TRUE(same.rearSameAsFrontAfter);
    const InputSet complete = ApplyInputFile(ParseInputFile(FixtureBytes("complete.ipw")), same);
    EXPECT_FALSE(complete.rearSameAsFrontBefore);
    EXPECT_FALSE(complete.rearSameAsFrontAfter);
    EXPECT_EQ(complete.afterRear.offsetMm, "38");
    EXPECT_EQ(InputFileBytes(complete), FixtureBytes("complete.ipw"));
    // And back: the ticks come again from the file that has them.
    const InputSet again = ApplyInputFile(ParseInputFile(FixtureBytes("same.ipw")), complete);
    EXPECT_TRUE(again.rearSameAsFrontBefore && again.rearSameAsFrontAfter);
}
