/*
 * Checks the analyse and view commands and the shared argument handling of tarvelo-cli. Tests
 * start the program through Cli, or through RunCli with a CliCall when a working folder is needed.
 * They then read the JSON lines or the exact text on standard output and standard error. Analyse
 * writes per-field objects under names prefixed "F4_", view under "F7_". A result saved by analyse
 * with --save-result is read back by view to show both give the same judgements. The status is 0
 * for a complete run, 1 when entries are missing, and 2 for unreadable or undecodable files and
 * usage errors.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "core/analysis/resultsheet.h"
#include "printers.h"
#include "testdata.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::Cli;
using tarvelo::testing::CliCall;
using tarvelo::testing::CliRun;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;
using tarvelo::testing::RunCli;

namespace {

// The last line of every usage error.
const QByteArray kPointer = "Try 'tarvelo-cli --help' for more information.\n";

QJsonObject FieldOf(const QJsonObject& object, const char* name) {
    // An absent field gives an empty object, so its "text" reads as an empty string.
    return object["fields"].toObject()[QLatin1StringView(name)].toObject();
}

}  // namespace

TEST(Cli, AnalyseJsonForValidIncompleteAndUnreadableFiles) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "complete.ipw",
                            kTestData + "example.ipw", kTestData + "nothing-here.ipw"});
    // Status 2 because one file cannot be read, even though the other two are processed.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("nothing-here.ipw")) << run.err.toStdString();
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 3);

    const QJsonObject& valid = lines[0];
    EXPECT_EQ(valid["file"].toString(), kTestData + "complete.ipw");
    EXPECT_TRUE(valid["complete"].toBool());
    EXPECT_EQ(valid["missing"].toArray().size(), 0);
    // A complete file reports every field, kFieldCount of them.
    EXPECT_EQ(valid["fields"].toObject().size(), kFieldCount);
    const QJsonObject judgement = FieldOf(valid, "F4_TD_FA_JG_TXT");
    EXPECT_EQ(judgement["text"].toString(), "OK");
    EXPECT_EQ(judgement["background"].toString(), "#91affa");
    EXPECT_EQ(judgement["foreground"].toString(), "#000000");
    const QJsonObject ng = FieldOf(valid, "F4_FC_RR_Hikikomi_JG_TXT");
    EXPECT_EQ(ng["text"].toString(), "NG");
    EXPECT_EQ(ng["background"].toString(), "#fa91af");
    EXPECT_EQ(ng["foreground"].toString(), "#fa0000");
    const QJsonObject comment = FieldOf(valid, "F4_FC_RR_Hikikomi_JGCOM_LBL");
    EXPECT_EQ(comment["foreground"].toString(), "#fa0000");
    // A comment label carries only a foreground; the background key is absent rather than
    // defaulted.
    EXPECT_FALSE(comment.contains("background"));
    const QJsonObject diameter = FieldOf(valid, "F4_TD_FA_Old_TXT");
    EXPECT_EQ(diameter["text"].toString(), "631.9");
    // A plain value field holds only its text, with no colours.
    EXPECT_EQ(diameter.size(), 1);
    EXPECT_EQ(FieldOf(valid, "F4_UV7")["text"].toString(), "未解析");
    EXPECT_EQ(FieldOf(valid, "F4_RESULT_TXT")["text"].toString(), "N G");

    const QJsonObject& incomplete = lines[1];
    EXPECT_FALSE(incomplete["complete"].toBool());
    // example.ipw lacks five entries; the table test below shows their labels.
    EXPECT_EQ(incomplete["missing"].toArray(),
              QJsonArray({"Combo26", "Combo27", "Combo4", "Combo29", "Combo30"}));

    EXPECT_TRUE(lines[2].contains("error"));
}

TEST(Cli, IncompleteTableShowsTheWarningAndExitsOne) {
    const CliRun run = Cli({"analyse", kTestData + "example.ipw"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.out),
              "== " + kTestData +
                  "example.ipw ==\n"
                  "項目に未選択または未入力の項目があります。\n"
                  "未入力: 変更後 後輪 ホイールリム径、変更後 後輪 ホイールリム幅、"
                  "変更後 後輪 ホイールオフセット方向、変更後 後輪 タイヤ断面幅サイズ、"
                  "変更後 後輪 タイヤ扁平率\n");
}

TEST(Cli, RearSameFlagsStandForTheCheckBoxes) {
    const CliRun run = Cli({"analyse", "--json", "--rear-same-after", kTestData + "example.ipw"});
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1);
    // With --rear-same-after, three of the five missing entries are covered and only these two
    // remain.
    EXPECT_EQ(lines[0]["missing"].toArray(), QJsonArray({"Combo29", "Combo30"}));
}

TEST(Cli, SavedResultViewsWithTheSameJudgements) {
    QTemporaryDir dir;
    const QString result = dir.filePath("car.rdw");
    const CliRun analysed =
        Cli({"analyse", "--json", "--save-result", result, kTestData + "complete.ipw"});
    ASSERT_EQ(analysed.exitCode, 0) << analysed.err.toStdString();
    const CliRun viewed = Cli({"view", "--json", result});
    ASSERT_EQ(viewed.exitCode, 0) << viewed.err.toStdString();
    const QJsonObject sheet = JsonLines(analysed.out).value(0);
    const QJsonObject view = JsonLines(viewed.out).value(0);
    // View output has no "complete" key, since a saved result is not checked for missing entries.
    EXPECT_FALSE(view.contains("complete"));
    for (Field f : kVerdictJudgements) {
        // The same field is looked up under each command's prefix. Only text and background are
        // compared.
        const QJsonObject a = sheet["fields"].toObject()[FieldName(f, u"F4_")].toObject();
        const QJsonObject v = view["fields"].toObject()[FieldName(f, u"F7_")].toObject();
        EXPECT_EQ(v["text"], a["text"]) << FieldName(f, u"").toStdString();
        EXPECT_EQ(v["background"], a["background"]) << FieldName(f, u"").toStdString();
    }
    EXPECT_EQ(FieldOf(view, "F7_RESULT_TXT")["text"].toString(), "N G");
    EXPECT_EQ(FieldOf(view, "F7_TD_RA_JGCOM_LBL")["text"].toString(),
              "推奨値の±3%以内です。（誤差：-0.6%）");
}

TEST(Cli, ViewJsonOfAShortFile) {
    const CliRun run = Cli({"view", "--json", kTestData + "short.rdw"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject view = JsonLines(run.out).value(0);
    EXPECT_EQ(FieldOf(view, "F7_TD_RA_Old_TXT")["text"].toString(), "631.9");
    // This judgement comes back with empty text and a "#ffffff" background, and the status stays
    // 0.
    EXPECT_EQ(FieldOf(view, "F7_TD_RA_JG_TXT")["text"].toString(), "");
    EXPECT_EQ(FieldOf(view, "F7_TD_RA_JG_TXT")["background"].toString(), "#ffffff");
    EXPECT_EQ(FieldOf(view, "F7_RESULT_TXT")["text"].toString(), "N G");
}

TEST(Cli, UsageErrors) {
    EXPECT_EQ(Cli({}).exitCode, 2);
    EXPECT_EQ(Cli({"frobnicate", "x"}).exitCode, 2);
    EXPECT_EQ(Cli({"analyse", "--bogus", kTestData + "complete.ipw"}).exitCode, 2);
    // --save-result with two input files is refused.
    EXPECT_EQ(Cli({"analyse", "--save-result", "x.rdw", kTestData + "complete.ipw",
                   kTestData + "example.ipw"})
                  .exitCode,
              2);
    const CliRun help = Cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("Usage:"));
    EXPECT_TRUE(help.out.contains("使い方:"));
}

TEST(Cli, UndecodableValuesAreReported) {
    QTemporaryDir dir;
    // A name with "%2" in it stays as it is in the message.
    QFile file(dir.filePath("bad%2.rdw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Five quoted values with CRLF endings. The first is a lone byte that the message below
    // reports as not code page 932 text.
    file.write("\"\x81\"\r\n\"631.9\"\r\n\"\"\r\n\"\"\r\n\"631.9\"\r\n");
    file.close();
    const CliRun run = Cli({"view", "--json", file.fileName()});
    EXPECT_EQ(run.exitCode, 2);
    // The whole standard error is compared: the file name exactly as given, then the number of the
    // bad value.
    EXPECT_EQ(
        QString::fromUtf8(run.err),
        "tarvelo-cli: " + file.fileName() + ": value 1 is not code page 932 text; read as empty\n");
    // The rest of the file is still read, and a later value keeps 631.9 despite the status 2.
    EXPECT_EQ(FieldOf(JsonLines(run.out).value(0), "F7_WTF_Kumiawase_New_TXT")["text"].toString(),
              "631.9");
}

TEST(CliArguments, VersionAndHelp) {
    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "tarvelo-cli 1.0.0\n");
    EXPECT_EQ(version.err, "");
    // Each command answers --help too, with the same text.
    const CliRun help = Cli({"--help"});
    // A command's --help gives the top-level text, byte for byte.
    const CliRun commandHelp = Cli({"view", "--help"});
    EXPECT_EQ(commandHelp.exitCode, 0);
    EXPECT_EQ(commandHelp.out, help.out);
    EXPECT_TRUE(help.out.contains("tarvelo-cli view [--json] [--] FILE.rdw...\n"));
}

// After "--" every word is a file, "--help" included.
TEST(CliArguments, DoubleDashEndsTheOptions) {
    QTemporaryDir dir;
    // A real input file is saved under the name "--help", so it can only be found if the word is
    // taken as a file.
    ASSERT_TRUE(QFile::copy(kTestData + "complete.ipw", dir.filePath("--help")));
    CliCall call;
    call.arguments = {"analyse", "--json", "--", "--help"};
    // The temporary folder becomes the working folder, so the relative name resolves.
    call.folder = QFile::encodeName(dir.path());
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1);
    // The file name is reported as given, not as an absolute path.
    EXPECT_EQ(lines[0]["file"].toString(), "--help");
    EXPECT_TRUE(lines[0]["complete"].toBool());
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* problem;
    // Gives gtest the case's name when it prints a parameter.
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// A usage error says in one line what was wrong and in one more where help is; nothing
// else, and nothing on standard output.
TEST_P(UsageErrorTest, TwoLinesAndStatusTwo) {
    const CliRun run = Cli(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The whole standard error is compared: the program prefix, the problem, a newline, then the
    // pointer.
    EXPECT_EQ(run.err, "tarvelo-cli: " + QByteArray(GetParam().problem) + "\n" + kPointer);
}

// An option before the command counts as unknown. An empty --save-result name and "-" each get
// their own message. The missing value in SaveWithoutAName is caught because --save-result is the
// last word.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given"},
        UsageCase{"UnknownCommand", {"frobnicate", "x"}, "unknown command: frobnicate"},
        UsageCase{"OptionBeforeTheCommand", {"--json", "analyse"}, "unknown option: --json"},
        UsageCase{"UnknownOption", {"analyse", "--bogus", "a.ipw"}, "unknown option: --bogus"},
        UsageCase{"OptionOfAnotherCommand",
                  {"view", "--rear-same-before", "a.rdw"},
                  "unknown option: --rear-same-before"},
        UsageCase{"NoFile", {"view", "--json"}, "no file given"},
        UsageCase{"SaveWithoutAName",
                  {"analyse", "a.ipw", "--save-result"},
                  "Missing value after '--save-result'."},
        UsageCase{"SaveUnderAnEmptyName",
                  {"analyse", "--save-result", "", "a.ipw"},
                  "--save-result needs a file name"},
        UsageCase{"SaveToStandardOutput",
                  {"analyse", "--save-result", "-", "a.ipw"},
                  "--save-result cannot write to standard output"},
        UsageCase{"SaveFromTwoFiles",
                  {"analyse", "--save-result", "x.rdw", "a.ipw", "b.ipw"},
                  "--save-result takes exactly one input file"}),
    CaseName());
