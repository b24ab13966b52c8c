// The input file's report block: written only for a set with report details, after the load
// block or the 36th line and before the ticks' block, read only after its mark; a text the file
// could not keep is refused where it is typed, and a value the block holds out of range is left
// empty and named.
#include <gtest/gtest.h>

#include "core/analysis/reportdetails.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::FixtureBytes;
using tarvelo::testing::FullDetails;

namespace {

InputSet Read(const QByteArray& bytes) {
    return ApplyInputFile(ParseInputFile(bytes), InputSet{});
}

// The lines of the block as the file holds them, after the given mark.
QByteArray BlockOf(const QByteArray& values) {
    return "\"REPORT1\"\r\n" + values;
}

// tests/data/details.ipw's block, its values line by line.
QList<QByteArray> FixtureBlockLines() {
    QList<QByteArray> lines = FixtureBytes("details.ipw").split('\n');
    lines.removeLast();  // after the last line end
    return lines.mid(kInputFileLines);
}

}  // namespace

// Both fixtures read as the example details and save back byte for byte: after the load
// block, and right after the 36th line when there is no load block.
TEST(ReportBlock, FixturesReadAndWriteBackByteForByte) {
    struct Fixture {
        const char* name;
        const char* without;  // the same file without the report block
        int markLine;
    };
    for (const Fixture& f :
         {Fixture{"report.ipw", "load.ipw", 48}, Fixture{"details.ipw", "complete.ipw", 37}}) {
        const QByteArray bytes = FixtureBytes(f.name);
        ASSERT_TRUE(bytes.startsWith(FixtureBytes(f.without))) << f.name;
        EXPECT_EQ(bytes.split('\n')[f.markLine - 1], "\"REPORT1\"\r") << f.name;
        EXPECT_EQ(bytes.count('\n'), f.markLine + kReportBlockLines - 2 + 1) << f.name;
        const InputFileContent content = ParseInputFile(bytes);
        EXPECT_EQ(content.undecodableLines, QList<int>()) << f.name;
        EXPECT_EQ(content.refusedDetailLines, QList<int>()) << f.name;
        const InputSet set = ApplyInputFile(content, InputSet{});
        EXPECT_EQ(set.details, FullDetails()) << f.name;
        InputSet without = set;
        without.details = {};
        EXPECT_EQ(without, Read(FixtureBytes(f.without))) << f.name;
        EXPECT_EQ(InputFileBytes(set), bytes) << f.name;
        // The fixture without the block saves as it is.
        EXPECT_EQ(InputFileBytes(without), FixtureBytes(f.without)) << f.name;
    }
}

// Any details the window can hold come back as they were.
TEST(ReportBlock, RoundTripOfTheLongestTextsAndTheEndsOfTheRanges) {
    InputSet set = Read(FixtureBytes("load.ipw"));
    const QString sixty = QString(58, QChar(u'髙')) + QStringLiteral("～－");
    ReportDetails& d = set.details;
    d.customer = d.carName = d.modelCode = d.registration = d.chassisNumber = d.staff = sixty;
    d.notes = {sixty, {}, sixty, {}, QStringLiteral(",a,b, ")};
    d.pcd = d.hub = d.nuts = d.spacer = QStringLiteral(" 先頭と末尾の空白 ");
    d.firstRegistration = QStringLiteral("1999-12");
    d.odometerKm = kHighestOdometerKm;
    d.torqueNm = kHighestTorqueNm;
    ASSERT_EQ(DetailsProblem(d), QString());
    const QByteArray saved = InputFileBytes(set);
    EXPECT_EQ(Read(saved), set);
    EXPECT_EQ(InputFileBytes(Read(saved)), saved);

    // Only one value given: the block is written whole, every other value empty or 0.
    InputSet one = Read(FixtureBytes("complete.ipw"));
    one.details.torqueNm = 110;
    EXPECT_EQ(
        InputFileBytes(one),
        FixtureBytes("complete.ipw") +
            BlockOf("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n\"\"\r\n\"\"\r\n"
                    "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n110\r\n\"\"\r\n"));
    EXPECT_EQ(Read(InputFileBytes(one)), one);
}

// What the window refuses as it is typed, naming the character.
struct RefusedTextCase {
    const char* name;
    QString text;
    QString problem;
    friend void PrintTo(const RefusedTextCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedDetailTextTest : public ::testing::TestWithParam<RefusedTextCase> {};

TEST_P(RefusedDetailTextTest, NamesTheCharacter) {
    EXPECT_EQ(DetailTextProblem(GetParam().text), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedDetailTextTest,
    ::testing::Values(
        RefusedTextCase{"SixtyCharactersAreTaken", QString(60, QChar(u'あ')), {}},
        RefusedTextCase{"SignsCodePage932Keeps", QStringLiteral("～－×°→①髙"), {}},
        RefusedTextCase{"SixtyOneCharacters", QString(61, QChar(u'あ')),
                        QStringLiteral("61文字あります。60文字までにしてください。")},
        RefusedTextCase{"DoubleQuote", QStringLiteral("15\"R"),
                        QStringLiteral("「\"」(U+0022)は使えません。")},
        RefusedTextCase{"LineBreak", QStringLiteral("一行目\n二行目"),
                        QStringLiteral("改行 (U+000A)は使えません。")},
        RefusedTextCase{"Tab", QStringLiteral("a\tb"),
                        QStringLiteral("タブ (U+0009)は使えません。")},
        RefusedTextCase{"Bell", QStringLiteral("a\ab"),
                        QStringLiteral("制御文字 (U+0007)は使えません。")},
        RefusedTextCase{"Delete", QStringLiteral("a\x7F"),
                        QStringLiteral("制御文字 (U+007F)は使えません。")},
        RefusedTextCase{"ControlOfTheSecondSet", QString(QChar(0x9B)),
                        QStringLiteral("制御文字 (U+009B)は使えません。")},
        RefusedTextCase{"NextLine", QString(QChar(0x85)),
                        QStringLiteral("改行 (U+0085)は使えません。")},
        RefusedTextCase{"LineSeparator", QString(QChar(0x2028)),
                        QStringLiteral("改行 (U+2028)は使えません。")},
        RefusedTextCase{"HangulSyllable", QStringLiteral("김"),
                        QStringLiteral("「김」(U+AE40)はファイルに保存できない文字です。")},
        RefusedTextCase{"CharacterBeyondTheBasicPlane", QStringLiteral("𠮷野家"),
                        QStringLiteral("「𠮷」(U+20BB7)はファイルに保存できない文字です。")},
        RefusedTextCase{"MarkOfABlock", QStringLiteral("SAME1"),
                        QStringLiteral("「SAME1」は入力データの区切りに使う語のため使えません。")},
        RefusedTextCase{"WaveDashCodePage932WritesAsAnother", QStringLiteral("〜"),
                        QStringLiteral("「〜」(U+301C)はファイルに保存できない文字です。")}),
    CaseName());

TEST(ReportDetails, FirstRegistrationIsAYearAndAMonth) {
    EXPECT_EQ(FirstRegistrationProblem(QString()), QString());
    EXPECT_EQ(FirstRegistrationProblem(QStringLiteral("2016-03")), QString());
    for (const char* text : {"2016-3", "2016-13", "2016-00", "16-03", "2016/03", "1899-12"}) {
        EXPECT_EQ(FirstRegistrationProblem(QString::fromLatin1(text)),
                  QStringLiteral("「%1」は年月として読めません。2016-03 のように書いてください。")
                      .arg(QString::fromLatin1(text)));
    }
    EXPECT_EQ(FirstRegistrationText(QStringLiteral("2016-03")), QStringLiteral("2016年3月"));
}

TEST(ReportDetails, ProblemOfTheDetailsNamesTheValue) {
    ReportDetails d = FullDetails();
    EXPECT_EQ(DetailsProblem(d), QString());
    d.notes[2] = QStringLiteral("\"");
    EXPECT_EQ(DetailsProblem(d), QStringLiteral("備考：「\"」(U+0022)は使えません。"));
}

// A value of the block the file could not have been given by the window is left empty and
// its line named; the other values are read.
struct RefusedLineCase {
    const char* name;
    int value;  // 0-based value of the block after its mark
    const char* bytes;
    friend void PrintTo(const RefusedLineCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedDetailLineTest : public ::testing::TestWithParam<RefusedLineCase> {};

TEST_P(RefusedDetailLineTest, LeftEmptyAndNamed) {
    const RefusedLineCase& c = GetParam();
    QList<QByteArray> lines = FixtureBlockLines();
    lines[c.value + 1] = QByteArray(c.bytes) + '\r';
    const QByteArray bytes = FixtureBytes("complete.ipw") + lines.join('\n') + '\n';
    const InputFileContent content = ParseInputFile(bytes);
    const int line = kInputFileLines + 2 + c.value;
    EXPECT_EQ(content.refusedDetailLines, QList<int>{line});
    EXPECT_EQ(content.undecodableLines, QList<int>());
    ReportDetails expected = FullDetails();
    switch (c.value) {
        case 0:
            expected.customer.clear();
            break;
        case 5:
            expected.firstRegistration.clear();
            break;
        case 6:
            expected.odometerKm = 0;
            break;
        case 16:
            expected.torqueNm = 0;
            break;
        default:
            FAIL() << "no case for value " << c.value;
    }
    EXPECT_EQ(content.details, expected);
    EXPECT_TRUE(RefusedDetailLinesText(content.refusedDetailLines)
                    .startsWith(QStringLiteral("%1 行目の報告書の値は受け付けられない").arg(line)));
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedDetailLineTest,
    ::testing::Values(
        RefusedLineCase{"NameOfSixtyOneCharacters", 0,
                        "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\""},
        RefusedLineCase{"NameWithATab", 0, "\"a\tb\""},
        RefusedLineCase{"ThirteenthMonth", 5, "\"2016-13\""},
        RefusedLineCase{"NegativeOdometer", 6, "-1"},
        RefusedLineCase{"OdometerAsWords", 6, "\"many\""},
        RefusedLineCase{"TorqueAboveTheRange", 16, "1000"},
        RefusedLineCase{"TorqueNotWhole", 16, "103.5"}),
    CaseName());

// A file cut short in its block gives the values present; what follows the load block or
// the 36th line is the block only after its mark, in its place.
TEST(ReportBlock, ReadOnlyAfterItsMarkInItsPlace) {
    const QByteArray complete = FixtureBytes("complete.ipw");
    const InputFileContent cut =
        ParseInputFile(complete + BlockOf("\"Yamada\"\r\n\"Prius\"\r\n\"DAA"));
    EXPECT_EQ(cut.details.customer, QStringLiteral("Yamada"));
    EXPECT_EQ(cut.details.modelCode, QStringLiteral("DAA"));
    EXPECT_EQ(cut.details.odometerKm, 0);
    EXPECT_EQ(cut.refusedDetailLines, QList<int>());
    EXPECT_TRUE(ParseInputFile(complete + "\"REPORT1\"").details.IsEmpty());

    const QByteArray values = "\"Yamada\"\r\n";
    for (const QByteArray mark : {"\"REPORT2\"\r\n", "\"report1\"\r\n", "\"LOAD1\"\r\n"}) {
        EXPECT_TRUE(ParseInputFile(complete + mark + values).details.IsEmpty()) << mark.data();
    }
    // Blocks are found by their marks: after the load block, or after lines no block holds.
    QByteArray eleven;
    for (int i = 0; i < kLoadBlockLines; ++i) eleven += "0\r\n";
    EXPECT_EQ(ParseInputFile(complete + eleven + BlockOf(values)).details.customer,
              QStringLiteral("Yamada"));
    EXPECT_EQ(ParseInputFile(FixtureBytes("load.ipw") + BlockOf(values)).details.customer,
              QStringLiteral("Yamada"));
    // Before the ticks' block, which comes last.
    const InputFileContent withTicks =
        ParseInputFile(FixtureBytes("report.ipw") + "\"SAME1\"\r\n1\r\n0\r\n");
    EXPECT_EQ(withTicks.details, FullDetails());
    EXPECT_TRUE(withTicks.rearSameAsFrontBefore);
    // A load block cut short has no report block after it.
    EXPECT_TRUE(
        ParseInputFile(complete + "\"LOAD1\"\r\n230\r\n" + BlockOf(values)).details.IsEmpty());
}

TEST(ReportBlock, UndecodableValueIsNamedAndTheDetailsAloneAreReadable) {
    const InputFileContent content =
        ParseInputFile(FixtureBytes("complete.ipw") + BlockOf("\"\x81\"\r\n\"Prius\"\r\n"));
    EXPECT_EQ(content.undecodableLines, QList<int>{38});
    EXPECT_EQ(content.details.carName, QStringLiteral("Prius"));

    QByteArray empty;
    for (int i = 0; i < kInputFileLines; ++i) empty += "\r\n";
    EXPECT_FALSE(HasReadableValue(ParseInputFile(empty + BlockOf(""))));
    EXPECT_TRUE(HasReadableValue(ParseInputFile(empty + BlockOf("\"Yamada\"\r\n"))));
}

// The blocks in their order: load values, report details, then the ticks.
TEST(ReportBlock, WrittenBetweenTheLoadBlockAndTheTicks) {
    InputSet set = Read(FixtureBytes("report.ipw"));
    set.rearSameAsFrontAfter = true;
    const QByteArray saved = InputFileBytes(set);
    EXPECT_EQ(saved, FixtureBytes("report.ipw") + "\"SAME1\"\r\n0\r\n1\r\n");
    EXPECT_EQ(Read(saved).details, FullDetails());
}
