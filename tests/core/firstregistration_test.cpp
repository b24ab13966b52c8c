// A first registration as a shop writes it (the 車検証's era, the report's "2012年5月", a
// slash), kept as "YYYY-MM"; and the look-alike characters an input method types, kept as the
// ones code page 932 writes back.
#include <gtest/gtest.h>

#include "core/analysis/reportdetails.h"
#include "core/files/inputfile.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::FixtureBytes;

namespace {

// One row of the table below: the text as typed, the "YYYY-MM" expected back, and the expected
// problem. The word "unreadable" stands for the shared message that the test builds around the
// typed text.
struct RegistrationCase {
    const char* name;
    const char* typed;
    const char* kept;     // "YYYY-MM", or empty when refused
    const char* problem;  // the reason, when refused
    // Makes gtest print a failing case by its name rather than by its fields.
    friend void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.name; }
};

class FirstRegistrationTest : public ::testing::TestWithParam<RegistrationCase> {};

// Tail of the message for text that matches no accepted form. The test puts 「 and the typed text
// before it, so each refusal quotes what was typed.
const char* const kUnreadable =
    "」は年月として読めません。2016-03、2016年3月、平成28年3月、H28.3 のように書いてください。";

}  // namespace

// Each case is checked three ways: the kept month, the problem text, and that whatever was kept
// passes FirstRegistrationProblem. The Empty row relies on an empty kept month passing that last
// check too.
TEST_P(FirstRegistrationTest, KeptAsYearAndMonthOrRefused) {
    const RegistrationCase& c = GetParam();
    const FirstRegistrationRead read = ReadFirstRegistration(QString::fromUtf8(c.typed));
    EXPECT_EQ(read.yearMonth, QString::fromUtf8(c.kept));
    QString problem = QString::fromUtf8(c.problem);
    // Only the sentinel is rebuilt; the era-range messages are compared word for word as the table
    // writes them.
    if (problem == u"unreadable")
        problem = u'「' + QString::fromUtf8(c.typed) + QString::fromUtf8(kUnreadable);
    EXPECT_EQ(read.problem, problem);
    // What is kept is the form the file keeps.
    EXPECT_EQ(FirstRegistrationProblem(read.yearMonth), QString());
}

// Era years count from the era's first year, written 元年: 平成28年 is 1988 + 28 = 2016 and 令和元年 is
// 2019. The era rows sit at each era's first and last month, so 平成31年4月 is kept while 平成31年5月 is
// refused because 令和 begins that month, and S1.11 falls a month before 昭和 begins. Months outside 1
// to 12, two-digit years and a day are unreadable.
INSTANTIATE_TEST_SUITE_P(
    Forms, FirstRegistrationTest,
    ::testing::Values(
        RegistrationCase{"Empty", "", "", ""},
        RegistrationCase{"AsTheFileKeepsIt", "2016-03", "2016-03", ""},
        RegistrationCase{"OneDigitMonth", "2016-3", "2016-03", ""},
        RegistrationCase{"Slash", "2016/3", "2016-03", ""},
        RegistrationCase{"AsTheReportPrintsIt", "2012年5月", "2012-05", ""},
        RegistrationCase{"FullWidthDigits", "２０１２年５月", "2012-05", ""},
        RegistrationCase{"AsTheInspectionCertificate", "平成24年5月", "2012-05", ""},
        RegistrationCase{"Heisei", "平成28年3月", "2016-03", ""},
        RegistrationCase{"HeiseiLetterPoint", "H28.3", "2016-03", ""},
        RegistrationCase{"HeiseiLetterSlash", "H28/3", "2016-03", ""},
        RegistrationCase{"ReiwaLetter", "R1.5", "2019-05", ""},
        RegistrationCase{"ReiwaFirstYear", "令和元年5月", "2019-05", ""},
        RegistrationCase{"HeiseiFirstMonth", "平成元年1月", "1989-01", ""},
        RegistrationCase{"HeiseiLastMonth", "平成31年4月", "2019-04", ""},
        RegistrationCase{"ShowaLastMonth", "昭和64年1月", "1989-01", ""},
        RegistrationCase{"ShowaFirstMonth", "昭和元年12月", "1926-12", ""},
        RegistrationCase{"HeiseiAfterItsEnd", "平成31年5月", "",
                         "「平成31年5月」は平成の年月にありません。平成は1989年1月から2019年4月"
                         "までです。"},
        RegistrationCase{"ReiwaBeforeItsStart", "令和元年4月", "",
                         "「令和元年4月」は令和の年月にありません。令和は2019年5月からです。"},
        RegistrationCase{"ShowaAfterItsEnd", "昭和64年2月", "",
                         "「昭和64年2月」は昭和の年月にありません。昭和は1926年12月から1989年1月"
                         "までです。"},
        RegistrationCase{"ShowaBeforeItsStart", "S1.11", "",
                         "「S1.11」は昭和の年月にありません。昭和は1926年12月から1989年1月"
                         "までです。"},
        RegistrationCase{"ThirteenthMonth", "2012-13", "", "unreadable"},
        RegistrationCase{"MonthZero", "2012/0", "", "unreadable"},
        RegistrationCase{"EraMonthThirteen", "H28.13", "", "unreadable"},
        RegistrationCase{"TwoDigitYear", "12-05", "", "unreadable"},
        RegistrationCase{"Words", "last spring", "", "unreadable"},
        RegistrationCase{"DayToo", "2012-05-01", "", "unreadable"}),
    CaseName());

// A month written by hand in the file in another form is read as the window reads it.
TEST(FirstRegistrationInTheFile, ReadAsTheWindowReadsIt) {
    // The fixture is followed by a "REPORT1" line, six empty quoted lines and then the month, each
    // ended by CR LF. The month is the only detail this block fills in.
    const QByteArray block =
        "\"REPORT1\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"2016/3\"\r\n";
    const InputFileContent content = ParseInputFile(FixtureBytes("complete.ipw") + block);
    // The slash form is stored as "2016-03" with no line refused, the same result
    // ReadFirstRegistration gives for the window.
    EXPECT_EQ(content.details.firstRegistration, QStringLiteral("2016-03"));
    EXPECT_EQ(content.refusedDetailLines, QList<int>());
    // The same block with a thirteenth month must be refused and listed, not kept.
    const InputFileContent refused =
        ParseInputFile(FixtureBytes("complete.ipw") +
                       "\"REPORT1\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"2012-13\"\r\n");
    EXPECT_EQ(refused.refusedDetailLines, QList<int>{43});
}

namespace {

// One look-alike pair: the character an input method types, the one it is replaced with, and the
// bytes the file holds for the replacement.
struct LookAlikeCase {
    const char* name;
    char16_t typed;
    char16_t kept;
    QByteArray cp932;  // how the file writes the kept character
    friend void PrintTo(const LookAlikeCase& c, std::ostream* os) { *os << c.name; }
};

class LookAlikeTest : public ::testing::TestWithParam<LookAlikeCase> {};

}  // namespace

// Each character sits between "5時" and "6時" so it is checked inside ordinary text. The typed form
// has a problem, DetailTextAsKept swaps only that character, the swapped text has none, and it
// survives writing and reading the file.
TEST_P(LookAlikeTest, KeptAsCodePage932KeepsItAndReadBack) {
    const LookAlikeCase& c = GetParam();
    const QString typed = QStringLiteral("5時") + QChar(c.typed) + QStringLiteral("6時");
    const QString kept = QStringLiteral("5時") + QChar(c.kept) + QStringLiteral("6時");
    EXPECT_NE(DetailTextProblem(typed), QString());
    EXPECT_EQ(DetailTextAsKept(typed), kept);
    EXPECT_EQ(DetailTextProblem(kept), QString());
    // A set read from the complete fixture gives a whole file to write; only the first note is
    // replaced.
    InputSet set = ApplyInputFile(ParseInputFile(FixtureBytes("complete.ipw")), InputSet{});
    set.details.notes[0] = DetailTextAsKept(typed);
    const QByteArray bytes = InputFileBytes(set);
    // The written note, quoted and ended by CR LF, must hold the case's bytes between those of the
    // text around it.
    EXPECT_TRUE(bytes.contains("\"5\x8e\x9e" + c.cp932 + "6\x8e\x9e\"\r\n"));
    const InputFileContent back = ParseInputFile(bytes);
    EXPECT_EQ(back.refusedDetailLines, QList<int>());
    EXPECT_EQ(back.details.notes[0], kept);
}

// In each pair the typed character is refused by DetailTextProblem, while the kept one is accepted
// and has the listed bytes in code page 932.
INSTANTIATE_TEST_SUITE_P(
    Characters, LookAlikeTest,
    ::testing::Values(LookAlikeCase{"WaveDash", u'\u301C', u'\uFF5E', "\x81\x60"},
                      LookAlikeCase{"DoubleVerticalLine", u'\u2016', u'\u2225', "\x81\x61"},
                      LookAlikeCase{"MinusSign", u'\u2212', u'\uFF0D', "\x81\x7c"},
                      LookAlikeCase{"Cent", u'\u00A2', u'\uFFE0', "\x81\x91"},
                      LookAlikeCase{"Pound", u'\u00A3', u'\uFFE1', "\x81\x92"},
                      LookAlikeCase{"Not", u'\u00AC', u'\uFFE2', "\x81\xca"}),
    CaseName());

// Other characters code page 932 cannot hold stay refused.
TEST(LookAlikes, OtherCharactersStayRefused) {
    // Characters with no look-alike pass through DetailTextAsKept unchanged, so the check below
    // still refuses them, quoting the character with its code point.
    EXPECT_EQ(DetailTextAsKept(QStringLiteral("€김")), QStringLiteral("€김"));
    EXPECT_EQ(DetailTextProblem(DetailTextAsKept(QStringLiteral("€"))),
              QStringLiteral("「€」(U+20AC)はファイルに保存できない文字です。"));
}
