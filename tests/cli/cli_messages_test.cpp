// One language per message: Japanese under a Japanese locale, English otherwise, a box named
// by its label and never by its control; and the report's streams, the --date option and the
// output folder as a user meets them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli/messages.h"
#include "cli_runner.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo::cli;
using tarvelo::testing::CaseName;
using tarvelo::testing::CliCall;
using tarvelo::testing::CliRun;
using tarvelo::testing::FixtureBytes;
using tarvelo::testing::kTestData;
using tarvelo::testing::RunCli;
using tarvelo::testing::WriteFile;

namespace {

// Counts any UTF-16 unit at or above 0x3000 as Japanese, which takes in kana, kanji, full-width
// forms and surrogate halves. So "あ" (U+3042) gives true, while "×" (U+00D7) and "é" give false.
// One full-width sign is enough to pass.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x3000) return true;
    }
    return false;
}

// English words of three letters or more, other than those a Japanese message keeps: the
// command, units, the tyre standards and the option.
bool HasEnglishWords(QString text) {
    // The kept words are cut out before the search. So "`tarvelo-cli view` で表示できます" leaves no run
    // of letters, and "7J" and "mm" stay below three letters. Any other run of three ASCII
    // letters, "the" for example, makes the text count as English.
    for (const char* kept :
         {"tarvelo-cli", "analyse", "view", "output-dir", "JATMA", "ETRTO", "rdw", "ipw", "kPa"})
        text.remove(QLatin1StringView(kept));
    // Only ASCII letters count, so full-width Latin letters would not be seen here.
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")));
}

// Matches names such as Combo12, Text13, Check1 or F2_ followed by word characters, each standing
// alone as a word. A message must name a box by its label, although the JSON "missing" list still
// carries such names.
const QRegularExpression kControlName(
    QStringLiteral("\\b(Combo\\d+|Text\\d+|Check\\d|F2_\\w+)\\b"));

// LC_ALL and LC_MESSAGES are set to empty, so LANG alone picks the language. This relies on an
// empty value counting as unset, as the precedence test below requires. Standard input is only
// passed when there is some.
CliRun RunIn(const char* lang, const QList<QByteArray>& arguments, const QByteArray& input = {}) {
    CliCall call;
    call.arguments = arguments;
    if (!input.isEmpty()) call.input = input;
    call.environment = {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", lang}};
    return RunCli(call);
}

}  // namespace

// Every message has both texts, each in one language, with the same places to fill in.
TEST(CliMessages, TableHasBothTextsOfEveryMessage) {
    // One per cent sign and one digit make one place a message fills in.
    const QRegularExpression place(QStringLiteral("%\\d"));
    for (int i = 0; i < kMessageCount; ++i) {
        const MessageText& m = MessageTable()[static_cast<size_t>(i)];
        // Each entry must sit at the index equal to its id, so the table can be indexed by id
        // directly.
        EXPECT_EQ(static_cast<int>(m.id), i) << m.name;
        const QString ja = QString::fromUtf16(m.japanese);
        const QString en = QString::fromUtf16(m.english);
        EXPECT_TRUE(HasJapanese(ja)) << m.name;
        // A Japanese text may still hold the kept words and short units, but no other English
        // word.
        EXPECT_FALSE(HasEnglishWords(ja)) << m.name;
        EXPECT_FALSE(HasJapanese(en)) << m.name;
        QStringList jaPlaces;
        QStringList enPlaces;
        for (const auto& match : place.globalMatch(ja)) jaPlaces << match.captured();
        for (const auto& match : place.globalMatch(en)) enPlaces << match.captured();
        // Both lists are sorted because Japanese word order may fill the places in another order
        // than English. They must still hold the same places the same number of times.
        jaPlaces.sort();
        enPlaces.sort();
        EXPECT_EQ(jaPlaces, enPlaces) << m.name;
    }
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides. A value of "ja" or
// starting "ja_", in any encoding, gives Japanese. So "C" in LC_ALL overrides two Japanese
// settings below it, and all three null gives English.
TEST(CliMessages, LocaleChoosesWithTheUsualPrecedence) {
    EXPECT_TRUE(JapaneseMessages(nullptr, nullptr, "ja_JP.UTF-8"));
    EXPECT_TRUE(JapaneseMessages("", "", "ja"));
    EXPECT_FALSE(JapaneseMessages(nullptr, nullptr, "C.UTF-8"));
    EXPECT_FALSE(JapaneseMessages(nullptr, nullptr, nullptr));
    EXPECT_FALSE(JapaneseMessages("C", "ja_JP.UTF-8", "ja_JP.UTF-8"));
    EXPECT_TRUE(JapaneseMessages(nullptr, "ja_JP.UTF-8", "C"));
    EXPECT_TRUE(JapaneseMessages("ja_JP.eucJP", "C", "en_GB.UTF-8"));
    EXPECT_FALSE(JapaneseMessages(nullptr, "en_GB.UTF-8", "ja_JP.UTF-8"));
}

namespace {

// complete.ipw with some of its lines replaced (1-based) and lines added after the 36th.
QByteArray CompleteWith(const QList<std::pair<int, QByteArray>>& lines,
                        const QByteArray& after = {}) {
    QList<QByteArray> all = FixtureBytes("complete.ipw").split('\n');
    for (const auto& [line, bytes] : lines) all[line - 1] = bytes + '\r';
    return all.join('\n') + after;
}

// One situation, run once in each language: the command, the bytes of the file and the exact
// message expected after "tarvelo-cli: <path>: ".
struct SituationCase {
    const char* name;
    const char* command;
    QByteArray file;  // written as car.ipw; empty: a file that is not there
    const char* japanese;
    const char* english;
    // Lets gtest name a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const SituationCase& c, std::ostream* os) { *os << c.name; }
};

class CliMessageTest : public ::testing::TestWithParam<SituationCase> {};

}  // namespace

// What the user reads: the whole line in one language, the box by its label.
TEST_P(CliMessageTest, OneLanguageAndNoControlName) {
    const SituationCase& c = GetParam();
    // The file sits in a temporary folder, so its full path appears in the expected line. For an
    // empty file field nothing is written, and the path does not exist.
    QTemporaryDir dir;
    const QString path = dir.filePath("car.ipw");
    if (!c.file.isEmpty()) {
        ASSERT_TRUE(WriteFile(path, c.file));
    }
    // The same file is run twice: LANG=ja_JP.UTF-8 must give the Japanese text and LANG=C the
    // English one, with the same prefix and path.
    for (const bool japanese : {true, false}) {
        const CliRun run =
            RunIn(japanese ? "ja_JP.UTF-8" : "C", {QByteArray(c.command), QFile::encodeName(path)});
        const QString err = QString::fromUtf8(run.err);
        const QString expected =
            QStringLiteral("tarvelo-cli: %1: %2\n")
                .arg(path, QString::fromUtf8(japanese ? c.japanese : c.english));
        // The whole standard error must be exactly the one line, so a second message or a leftover
        // from the other language fails here.
        EXPECT_EQ(err, expected) << (japanese ? "ja" : "C");
        // Searching from index 12 skips the ": " right after "tarvelo-cli" and finds the one after
        // the path, so said holds only the message. With a path of "/t/car.ipw", said starts at
        // index 25.
        const QString said = err.mid(err.indexOf(u": ", 12) + 2);
        EXPECT_EQ(HasJapanese(said), japanese) << said.toStdString();
        EXPECT_EQ(HasEnglishWords(said), !japanese) << said.toStdString();
        // Checked on the whole line, path included.
        EXPECT_FALSE(err.contains(kControlName)) << err.toStdString();
    }
}

// The cases cover a missing file, each file kind handed to the wrong command, and single-line
// edits of complete.ipw that make a box or a line refused.
INSTANTIATE_TEST_SUITE_P(
    Situations, CliMessageTest,
    ::testing::Values(
        SituationCase{"MissingFile",
                      "analyse",
                      {},
                      "ファイルを読み込めません: ファイルまたはフォルダが見つかりません。",
                      "cannot read the file: no such file or folder"},
        SituationCase{"ResultFileToAnalyse", "analyse", FixtureBytes("analysed.rdw"),
                      "解析結果データ（*.rdw）です。入力データではありません。`tarvelo-cli "
                      "view` で表示できます",
                      "this is a result data file (*.rdw), not an input data file; "
                      "`tarvelo-cli view` shows it"},
        SituationCase{"InputFileToView", "view", FixtureBytes("complete.ipw"),
                      "入力データ（*.ipw）です。解析結果データではありません。`tarvelo-cli "
                      "analyse` で解析できます",
                      "this is an input data file (*.ipw), not a result data file; "
                      "`tarvelo-cli analyse` analyses it"},
        SituationCase{"FullWidthOffset", "analyse", CompleteWith({{28, "\x82\x53\x82\x57"}}),
                      "変更後 前輪 ホイールオフセット量 の値は数値ではない（半角の数字、「.」"
                      "または「-」で始まらない）ため、空欄にしました",
                      "front wheel offset after the change: the line is not a number (it "
                      "must start with a half-width digit, \".\" or \"-\"); the box is left "
                      "empty"},
        SituationCase{"OffsetBeyondTheWheel", "analyse", CompleteWith({{28, "9999"}}),
                      "変更後 前輪 ホイールオフセット量 のオフセット 9999 mm はホイールの範囲を"
                      "超えるため、空欄にしました（7J のホイールでは 101.6 mm まで）",
                      "front wheel offset after the change holds an offset of 9999 mm, beyond "
                      "the wheel: at most 101.6 mm on a 7 J wheel; the box is left empty"},
        SituationCase{"NegativeClearance", "analyse", CompleteWith({{7, "-3"}}),
                      "変更前 前輪 左 フェンダークリアランス に半角数字と小数点以外の文字が"
                      "あるため、空欄にしました",
                      "front left fender clearance before the change holds characters other "
                      "than half-width digits and points; the box is left empty"},
        SituationCase{"LineNotCodePage932", "analyse", CompleteWith({{5, "\"\x81\""}}),
                      "5 行目はコードページ932の文字ではないため、値なしとして読みました",
                      "line 5 is not code page 932 text; read as empty"},
        SituationCase{"TickOfTwo", "analyse", CompleteWith({}, "\"SAME1\"\r\n2\r\n0\r\n"),
                      "38 行目の「前輪ホイールと同じ」の値が 1 でも 0 でもないため、"
                      "チェックなしとして読みました",
                      "line 38 holds a \"same as the front wheel\" tick other than 1 or 0; "
                      "read as not ticked"}),
    CaseName());

// A pipe in and a PDF out: two streams, one run.
TEST(CliReportStreams, StandardInputToStandardOutput) {
    // XDG_CONFIG_HOME points at a folder in the temporary directory that is never made, so the run
    // does not read the user's own settings. It is unset right after the run so later tests do not
    // inherit it.
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    CliCall call;
    // The "-" after --output is the output, and the last "-" is the input.
    call.arguments = {"report", "--output", "-", "-"};
    call.input = QFile::encodeName(kTestData + "complete.ipw");
    const CliRun run = RunCli(call);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // A PDF starts with "%PDF-" and ends with "%%EOF". Trailing white space is trimmed first.
    EXPECT_TRUE(run.out.startsWith("%PDF-"));
    EXPECT_TRUE(run.out.trimmed().endsWith("%%EOF"));
}

namespace {

struct DateCase {
    const char* name;
    const char* date;
    // Whether the date is accepted. Accepted means exit 0 and a written PDF; refused means exit 2,
    // no PDF and the message below.
    bool taken;
    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

class CliDateTest : public ::testing::TestWithParam<DateCase> {};

}  // namespace

// The bounds are inclusive at both ends of 2000 to 2099, and only real calendar days pass
// (2024-02-29 but not 2026-02-29). The whole argument must be YYYY-MM-DD with a two-digit month
// and day and nothing after it.
TEST_P(CliDateTest, ExactlyADayOfThisCentury) {
    const DateCase& c = GetParam();
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    const QString pdf = dir.filePath("car.pdf");
    const CliRun run = RunIn("C", {"report", "--date", c.date, "--output", QFile::encodeName(pdf),
                                   QFile::encodeName(kTestData + "complete.ipw")});
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(run.exitCode, c.taken ? 0 : 2);
    EXPECT_EQ(QFile::exists(pdf), c.taken);
    if (!c.taken) {
        // The refused text is echoed as given, followed by the usual hint line.
        EXPECT_EQ(run.err, QByteArray("tarvelo-cli: --date takes a day from 2000-01-01 to "
                                      "2099-12-31 written as YYYY-MM-DD (2026-01-05), not ") +
                               c.date + "\nTry 'tarvelo-cli --help' for more information.\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, CliDateTest,
                         ::testing::Values(DateCase{"FirstDay", "2000-01-01", true},
                                           DateCase{"LastDay", "2099-12-31", true},
                                           DateCase{"LeapDay", "2024-02-29", true},
                                           DateCase{"DayBefore", "1999-12-31", false},
                                           DateCase{"DayAfter", "2100-01-01", false},
                                           DateCase{"YearOne", "0001-01-01", false},
                                           DateCase{"NoLeapDay", "2026-02-29", false},
                                           DateCase{"OneDigitMonthAndDay", "2026-1-5", false},
                                           DateCase{"LetterAfter", "2026-12-13x", false},
                                           DateCase{"WithATime", "2026-12-13T10:00", false}),
                         CaseName());

// A folder that is not there is said to be missing, in the user's language.
TEST(CliReportFolder, MissingFolderIsSaidToBeMissing) {
    QTemporaryDir dir;
    // "nodir/sub" lies under a folder that is missing too, so no step of it exists.
    const QByteArray folder = QFile::encodeName(dir.filePath("nodir/sub"));
    const QByteArray file = QFile::encodeName(dir.filePath("file"));
    // A plain file named as the output folder must get its own message, distinct from a missing
    // folder.
    ASSERT_TRUE(WriteFile(QFile::decodeName(file), "x"));
    const QByteArray input = QFile::encodeName(kTestData + "complete.ipw");
    const CliRun ja = RunIn("ja_JP.UTF-8", {"report", "--output-dir", folder, input});
    EXPECT_EQ(ja.exitCode, 2);
    // Exit 2 and the message in Japanese. The folder's path is printed as given in both languages.
    EXPECT_EQ(ja.err, "tarvelo-cli: --output-dir: フォルダがありません: " + folder + "\n");
    const CliRun en = RunIn("C", {"report", "--output-dir", folder, input});
    EXPECT_EQ(en.err, "tarvelo-cli: --output-dir: no such folder: " + folder + "\n");
    const CliRun notFolder = RunIn("C", {"report", "--output-dir", file, input});
    EXPECT_EQ(notFolder.exitCode, 2);
    EXPECT_EQ(notFolder.err, "tarvelo-cli: --output-dir: not a folder: " + file + "\n");
}

// A box whose line is no number is left empty: the set is incomplete, the box in `missing`,
// and every such box in one line.
TEST(CliNumberLines, BoxLeftEmptyMakesTheSetIncomplete) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car.ipw");
    ASSERT_TRUE(WriteFile(path, CompleteWith({{4, ""}, {28, "abc"}})));
    const CliRun run = RunIn("C", {"analyse", "--json", QFile::encodeName(path)});
    // Exit 1 stands for an incomplete set.
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject object = tarvelo::testing::JsonLines(run.out).value(0);
    // With toBool(true), a missing "complete" key fails the check instead of passing as false.
    EXPECT_EQ(object["complete"].toBool(true), false);
    // The JSON names the two boxes by their control names, while standard error below names them
    // by label.
    EXPECT_EQ(object["missing"].toArray(),
              (QJsonArray{QStringLiteral("Text13"), QStringLiteral("Text23")}));
    // Both boxes share one message, with their labels joined by ", " and the reason said once. The
    // empty line is reported with the same reason as the letters.
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("tarvelo-cli: %1: front wheel offset before the change, front wheel "
                             "offset after the change: the line is not a number (it must start "
                             "with a half-width digit, \".\" or \"-\"); the box is left empty\n")
                  .arg(path));
}
