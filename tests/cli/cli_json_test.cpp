// tarvelo-cli's JSON: correct for every character, the documented keys, plain figures.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "printers.h"
#include "testdata.h"

using namespace tarvelo;
using tarvelo::testing::BothAxles;
using tarvelo::testing::CaseName;
using tarvelo::testing::Cli;
using tarvelo::testing::CliCall;
using tarvelo::testing::CliRun;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;
using tarvelo::testing::ReadAll;
using tarvelo::testing::RunCli;
using tarvelo::testing::WriteFile;

namespace {

WheelTyreSpec Entry(const char* rim, const char* tyre, const char* aspect) {
    return WheelTyreSpec{
        QString::fromUtf8(rim), QStringLiteral("7"),     kOffsetPlus,
        QStringLiteral("45"),   QString::fromUtf8(tyre), QString::fromUtf8(aspect)};
}

void CollectKeys(const QJsonValue& value, QSet<QString>& keys) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys << it.key();
            CollectKeys(it.value(), keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) CollectKeys(item, keys);
    }
}

struct SpeedCase {
    const char* name;
    WheelTyreSpec before;
    WheelTyreSpec after;
    const char* axle;       // the front axle's summary as written
    const char* tableLine;  // the line under the axle's row in the table
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

class SummaryTest : public ::testing::TestWithParam<SpeedCase> {};

}  // namespace

// Names that JSON must escape or that lie beyond the Basic Multilingual Plane: every line
// parses and gives the name back exactly, whether the file was analysed, incomplete or
// missing. 𠮷 is one four-byte character in the output, not "??".
TEST(CliJson, EveryCharacterOfAName) {
    // Each run gets its own temporary folder, so the odd names never clash with other tests and
    // are removed afterwards.
    QTemporaryDir dir;
    // Five names: the first two get copies of fixture files, while the other three never exist on
    // disk, so one run covers analysed, incomplete and unreadable files.
    const QStringList names{QStringLiteral("𠮷野家.ipw"), "quote\"back\\slash.ipw",
                            "line\nfeed\ttab.ipw", "escape\x1b[2J.ipw",
                            QStringLiteral("del\x7f and \u2028.ipw")};
    QStringList arguments{"analyse", "--json"};
    for (int i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names[i]);
        // Index 0 gets complete.ipw and index 1 gets example.ipw; indices 2 to 4 stay missing, so
        // the program must still print their names in its error lines.
        if (i < 2) {
            ASSERT_TRUE(QFile::copy(kTestData + (i == 0 ? "complete.ipw" : "example.ipw"), path));
        }
        arguments << path;
    }
    const CliRun run = Cli(arguments);
    // With three unreadable files among the five arguments, the run as a whole is expected to exit
    // with 2.
    EXPECT_EQ(run.exitCode, 2);
    const QList<QJsonObject> lines = JsonLines(run.out);
    // The program writes one JSON line per argument, in argument order, so lines[i] belongs to
    // names[i].
    ASSERT_EQ(lines.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(lines[i]["file"].toString(), dir.filePath(names[i])) << i;
    // complete.ipw yields a complete analysis and example.ipw an incomplete one; of the missing
    // files, only the last is checked for its "error" key.
    EXPECT_TRUE(lines[0]["complete"].toBool());
    EXPECT_FALSE(lines[1]["complete"].toBool());
    EXPECT_TRUE(lines[4].contains("error"));
    // The raw output is searched rather than the parsed value, because parsing would hide how a
    // character was written. Here the name's UTF-8 bytes must appear as they are, right before the
    // closing quote.
    EXPECT_TRUE(run.out.contains("/\xF0\xA0\xAE\xB7\xE9\x87\x8E\xE5\xAE\xB6.ipw\""));
    EXPECT_TRUE(run.out.contains("escape\\u001b[2J.ipw"));
    EXPECT_TRUE(run.out.contains("quote\\\"back\\\\slash.ipw"));
    EXPECT_TRUE(run.out.contains("line\\nfeed\\ttab.ipw"));
    EXPECT_TRUE(run.out.contains("del\\u007f and \xE2\x80\xA8.ipw"));
    // Standard error shows the control characters as escapes, never raw.
    EXPECT_FALSE(run.err.contains('\x1b'));
    EXPECT_TRUE(run.err.contains("escape\\x1b[2J.ipw: cannot read the file"));
    EXPECT_TRUE(run.err.contains("line\\x0afeed\\x09tab.ipw: cannot read the file"));
}

// The figures of the worked meter-error examples with the 40 km/h reading.
TEST_P(SummaryTest, FrontAxleOfTheExample) {
    const SpeedCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("car.ipw");
    // BothAxles puts the before and after specs into an input file's bytes; the file is written
    // under a fixed name and then analysed.
    ASSERT_TRUE(WriteFile(path, InputFileBytes(BothAxles(c.before, c.after))));
    const CliRun json = Cli({"analyse", "--json", path});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    // Matching the raw text pins the key order and the number format, such as -1.0 with its one
    // decimal; the parsed comparison below checks only the values.
    EXPECT_TRUE(json.out.contains("\"axles\":{\"front\":" + QByteArray(c.axle) + ",\"rear\":"))
        << json.out.toStdString();
    const QJsonObject summary = JsonLines(json.out).value(0)["summary"].toObject();
    const QJsonObject front = summary["axles"].toObject()["front"].toObject();
    EXPECT_EQ(front, QJsonDocument::fromJson(c.axle).object());

    const CliRun table = Cli({"analyse", path});
    const QList<QByteArray> lines = table.out.split('\n');
    qsizetype row = 0;
    while (row < lines.size() && !lines[row].startsWith("タイヤ外径：前輪")) ++row;
    // If the label were never found, row would equal lines.size(); this assert stops the index
    // below from running past the end.
    ASSERT_LT(row + 1, lines.size());
    EXPECT_EQ(QString::fromUtf8(lines[row + 1]), QString::fromUtf8(c.tableLine));
}

// The expected speeds agree with 40 × after ÷ before. For example, 40 × 625.3 ÷ 631.9 ≈ 39.6 with
// an error of -1.0%, and 40 × 652.4 ÷ 596.1 ≈ 43.8 with +9.4%. The 2007 rule is met only in the
// first case.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SummaryTest,
    ::testing::Values(
        SpeedCase{"MinusOnePercentMeetsTheRule", Entry("16", "205", "55"), Entry("17", "215", "45"),
                  R"({"diameterBeforeMm":631.9,"diameterAfterMm":625.3,"meterErrorPct":-1.0,)"
                  R"("band":2,"judgement":"OK","speedAt40Kmh":39.6,"meets2007Rule":true,)"
                  R"("rideHeightChangeMm":-3.3,"standardRimBeforeInch":6.5,)"
                  R"("standardRimAfterInch":7.0,"approvedRimMinBeforeInch":5.5,)"
                  R"("approvedRimMaxBeforeInch":7.5,"approvedRimMinAfterInch":7.0,)"
                  R"("approvedRimMaxAfterInch":8.0,"widthOnRimBeforeMm":218.7,)"
                  R"("widthOnRimAfterMm":213.0,"rimFitBefore":"ok","rimFitAfter":"ok",)"
                  R"("load":null})",
                  "メーター40km/h表示時の実速度：39.6 km/h（2007年以降の基準：適合）"},
        SpeedCase{"PlusNinePointFourDoesNot", Entry("14", "185", "65"), Entry("16", "205", "60"),
                  R"({"diameterBeforeMm":596.1,"diameterAfterMm":652.4,"meterErrorPct":9.4,)"
                  R"("band":4,"judgement":"NG","speedAt40Kmh":43.8,"meets2007Rule":false,)"
                  R"("rideHeightChangeMm":28.2,"standardRimBeforeInch":5.5,)"
                  R"("standardRimAfterInch":6.0,"approvedRimMinBeforeInch":5.0,)"
                  R"("approvedRimMaxBeforeInch":6.5,"approvedRimMinAfterInch":5.5,)"
                  R"("approvedRimMaxAfterInch":7.5,"widthOnRimBeforeMm":204.3,)"
                  R"("widthOnRimAfterMm":218.7,"rimFitBefore":"wideCheck","rimFitAfter":"ok",)"
                  R"("load":null})",
                  "メーター40km/h表示時の実速度：43.8 km/h（2007年以降の基準：不適合）"},
        SpeedCase{"PlusFifteenPointThreeIsPink", Entry("13", "165", "80"), Entry("20", "295", "30"),
                  R"({"diameterBeforeMm":594.2,"diameterAfterMm":685.0,"meterErrorPct":15.3,)"
                  R"("band":5,"judgement":"NG","speedAt40Kmh":46.1,"meets2007Rule":false,)"
                  R"("rideHeightChangeMm":45.4,"standardRimBeforeInch":4.5,)"
                  R"("standardRimAfterInch":10.5,"approvedRimMinBeforeInch":4.0,)"
                  R"("approvedRimMaxBeforeInch":5.5,"approvedRimMinAfterInch":10.0,)"
                  R"("approvedRimMaxAfterInch":11.0,"widthOnRimBeforeMm":189.9,)"
                  R"("widthOnRimAfterMm":265.8,"rimFitBefore":"tooWide","rimFitAfter":"tooNarrow",)"
                  R"("load":null})",
                  "メーター40km/h表示時の実速度：46.1 km/h（2007年以降の基準：不適合）"}),
    CaseName());

// "schema" must be the first key of the line, and a complete file gives an empty label list. The
// verdict is NG even though FL is OK, because RR is judged NG.
TEST(CliJson, SchemaCornersAndVerdictOfAnAnalysis) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "complete.ipw"});
    const QJsonObject line = JsonLines(run.out).value(0);
    EXPECT_EQ(line["schema"].toInt(), 1);
    // Checking startsWith on the raw output fixes the key order, which a QJsonObject would not
    // keep.
    EXPECT_TRUE(run.out.startsWith("{\"schema\":1,\"file\":"));
    EXPECT_EQ(line["missingLabels"].toArray(), QJsonArray());
    EXPECT_TRUE(run.out.contains(
        R"("corners":{"FL":{"clearanceBeforeMm":10.0,"clearanceAfterMm":8.0,"inwardMovementMm":8.0,)"
        R"("band":3,"judgement":"OK","estimatedClearanceAfterMm":13.3,)"
        R"("wheelEdgeClearanceBeforeMm":21.6,"wheelEdgeClearanceAfterMm":18.2},)"));
    EXPECT_TRUE(run.out.contains(
        R"("RR":{"clearanceBeforeMm":7.0,"clearanceAfterMm":-5.0,"inwardMovementMm":8.0,)"
        R"("band":5,"judgement":"NG","estimatedClearanceAfterMm":0.1,)"
        R"("wheelEdgeClearanceBeforeMm":22.0,"wheelEdgeClearanceAfterMm":7.3}},"findings":[)"));
    EXPECT_EQ(line["summary"].toObject()["verdict"].toString(), "NG");
}

TEST(CliJson, MissingEntriesAsTheFormLabelsThem) {
    // Even with --rear-same-after, example.ipw lacks the two rear-after tyre entries; the labels
    // list their form names in the same order as the "missing" array.
    const CliRun run = Cli({"analyse", "--json", "--rear-same-after", kTestData + "example.ipw"});
    const QJsonObject line = JsonLines(run.out).value(0);
    EXPECT_EQ(line["schema"].toInt(), 1);
    EXPECT_EQ(line["missing"].toArray(), QJsonArray({"Combo29", "Combo30"}));
    EXPECT_EQ(line["missingLabels"].toArray(),
              QJsonArray({"変更後 後輪 タイヤ断面幅サイズ", "変更後 後輪 タイヤ扁平率"}));
    // A file with missing entries gets no summary at all, rather than a summary with null figures.
    EXPECT_FALSE(line.contains("summary"));
}

// The viewer's figures: numbers read from the stored texts, null where a text is none; the
// front's combination after the change cannot be read, so its fitment figures are null.
TEST(CliJson, ViewSummaryOfAShortFile) {
    // short.rdw is a result file, so view reads it. Where its stored texts are empty, the figures
    // become null instead of being recomputed.
    const CliRun run = Cli({"view", "--json", kTestData + "short.rdw"});
    EXPECT_TRUE(run.out.contains(
        R"("rear":{"diameterBeforeMm":631.9,"diameterAfterMm":null,"meterErrorPct":null,)"
        R"("band":null,"judgement":null,"speedAt40Kmh":null,"meets2007Rule":null,)"
        R"("rideHeightChangeMm":-3.3,"standardRimBeforeInch":6.5,"standardRimAfterInch":7.0,)"
        R"("approvedRimMinBeforeInch":5.5,"approvedRimMaxBeforeInch":7.5,)"
        R"("approvedRimMinAfterInch":7.0,"approvedRimMaxAfterInch":8.0,)"
        R"("widthOnRimBeforeMm":213.6,"widthOnRimAfterMm":213.0,"rimFitBefore":"ok",)"
        R"("rimFitAfter":"ok"})"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(
        R"("front":{"diameterBeforeMm":631.9,"diameterAfterMm":625.3,"meterErrorPct":-1.0,)"
        R"("band":2,"judgement":"OK","speedAt40Kmh":39.6,"meets2007Rule":true,)"
        R"("rideHeightChangeMm":null,"standardRimBeforeInch":6.5,"standardRimAfterInch":null,)"
        R"("approvedRimMinBeforeInch":5.5,"approvedRimMaxBeforeInch":7.5,)"
        R"("approvedRimMinAfterInch":null,"approvedRimMaxAfterInch":null,)"
        R"("widthOnRimBeforeMm":213.6,"widthOnRimAfterMm":null,"rimFitBefore":"ok",)"
        R"("rimFitAfter":null})"));
    // The verdict is still read from the file, even though some of its figures are null.
    EXPECT_EQ(JsonLines(run.out).value(0)["summary"].toObject()["verdict"].toString(), "NG");
}

// One file that view must refuse: its bytes and the standard-error text expected after the path.
struct RefusedCase {
    const char* name;
    QByteArray bytes;
    const char* told;  // after the file's name
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class NotResultFileTest : public ::testing::TestWithParam<RefusedCase> {};

// view shows only result files: a file of something else is refused, not shown as a sheet.
TEST_P(NotResultFileTest, Refused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car.rdw");
    // The bytes are written under an .rdw name, so the extension alone does not make view accept a
    // file.
    ASSERT_TRUE(WriteFile(path, GetParam().bytes));
    const CliRun json = Cli({"view", "--json", path});
    EXPECT_EQ(json.exitCode, 2);
    // The refused file gets a single JSON line with schema, file and error, and nothing else.
    EXPECT_EQ(QString::fromUtf8(json.out),
              QStringLiteral("{\"schema\":1,\"file\":\"") + path +
                  QStringLiteral("\",\"error\":\"解析結果データのファイルではありません。\"}\n"));
    EXPECT_EQ(QString::fromUtf8(json.err),
              QStringLiteral("tarvelo-cli: ") + path + QString::fromUtf8(GetParam().told));
    // Without --json the refusal is the same, but nothing at all goes to standard output.
    const CliRun table = Cli({"view", path});
    EXPECT_EQ(table.exitCode, 2);
    EXPECT_EQ(table.out, "");
}

// Three kinds of file are refused: an input file, a CSV file and an empty file. Only the input
// file gets a message that names the command which does read it.
INSTANTIATE_TEST_SUITE_P(
    Files, NotResultFileTest,
    ::testing::Values(
        // An input file is said to be one, with the command that reads it.
        RefusedCase{"InputFile", ReadAll(QFile::encodeName(kTestData + "complete.ipw")),
                    ": this is an input data file (*.ipw), not a result data file; "
                    "`tarvelo-cli analyse` analyses it\n"},
        RefusedCase{"Csv", "\"a\",\"b\"\r\n1,2\r\n", ": not a result file\n"},
        RefusedCase{"Empty", "", ": not a result file\n"}),
    CaseName());

// An escape sequence stored in a result file would clear the screen or fake text: the
// table shows it as an escape; JSON escapes it as always.
TEST(CliJson, ControlCharactersOfAResultFileShownAsEscapes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car.rdw");
    QByteArray bytes = ReadAll(QFile::encodeName(kTestData + "analysed.rdw"));
    // The file's first byte is replaced by a string that begins with a quote and carries ESC
    // sequences and a BEL, so a stored text of the result file holds control characters.
    bytes.replace(0, 1, "\"\x1b[2J\x1b[1;1HO K\x07");
    ASSERT_TRUE(WriteFile(path, bytes));
    const CliRun table = Cli({"view", path});
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_FALSE(table.out.contains('\x1b'));
    EXPECT_FALSE(table.out.contains('\x07'));
    // The table writes each control character as \xNN under the front axle's before text, so the
    // terminal never receives the raw bytes.
    EXPECT_TRUE(table.out.contains("前輪 ： 変更前 \\x1b[2J\\x1b[1;1HO K\\x07"))
        << table.out.toStdString();
    const CliRun json = Cli({"view", "--json", path});
    EXPECT_TRUE(json.out.contains(R"("text":"\u001b[2J\u001b[1;1HO K\u0007)"));
}

// Every key the program writes is described in docs/cli-json.md: field names under their
// name without the prefix, every other key as it is written.
TEST(CliJson, EveryKeyIsDocumented) {
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("short.rdw");
    // Three commands run over many files, including a missing file and a non-result file given to
    // view, so the keys of error lines are collected as well as those of summaries.
    const QList<CliRun> runs{
        Cli({"analyse", "--json", kTestData + "complete.ipw", kTestData + "example.ipw",
             kTestData + "load.ipw", kTestData + "report.ipw", kTestData + "mount.ipw",
             kTestData + "work_blocks.ipw", dir.filePath("none")}),
        Cli({"view", "--json", kTestData + "analysed.rdw", kTestData + "short.rdw",
             kTestData + "complete.ipw"}),
        Cli({"sizes", "--json", "--max-inward", "30", kTestData + "complete.ipw",
             kTestData + "example.ipw"})};
    QSet<QString> keys;
    for (const CliRun& run : runs) {
        for (const QJsonObject& line : JsonLines(run.out)) CollectKeys(line, keys);
    }
    const QString doc = QString::fromUtf8(ReadAll(TARVELO_CLI_JSON_DOC));
    ASSERT_FALSE(doc.isEmpty());
    // This lower bound keeps the test from passing emptily if the runs print no JSON at all.
    EXPECT_GE(keys.size(), 30);
    for (const QString& key : keys) {
        // Keys with an F4_ or F7_ prefix are looked up without their three-character prefix. For
        // example, a key "F7_abc" must appear in the document as `abc`.
        const bool field = key.startsWith(u"F4_") || key.startsWith(u"F7_");
        const QString written = QChar(u'`') + (field ? key.mid(3) : key) + QChar(u'`');
        EXPECT_TRUE(doc.contains(written)) << key.toStdString();
    }
}
