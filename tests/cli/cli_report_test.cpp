// The report on the command line: "details" in analyse's JSON, a refused value of the
// report block named on standard error, and the report command's PDF.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "fixturebytes.h"
#include "printers.h"
#include "testdata.h"

using tarvelo::testing::Cli;
using tarvelo::testing::CliRun;
using tarvelo::testing::FixtureBytes;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;
using tarvelo::testing::WriteFile;

TEST(CliDetails, JsonOfAFileWithTheBlockGivesEveryDetail) {
    // report.ipw carries the report block. The expected bytes show "details" right before
    // "mounting" and "work", with the empty notes kept as empty strings.
    const CliRun run = Cli({"analyse", "--json", kTestData + "report.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.contains(
        R"(}]},"details":{"customer":"山田 太郎","carName":"プリウス","modelCode":"DAA-ZVW50",)"
        R"("registration":"品川 300 あ 12-34","chassisNumber":"ZVW50-1234567",)"
        R"("firstRegistration":"2016-03","odometerKm":42000,"staff":"佐藤",)"
        R"("notes":["ナットは新品に交換しました。","～ 冬用タイヤ保管中 －","","",""],)"
        R"("pcd":"5-114.3","hub":"73.1→60.1 リング","nuts":"M12×1.5 60°テーパー 21HEX",)"
        R"("torqueNm":103,"spacer":"なし"},"mounting":null,"work":null})"))
        << run.out.toStdString();
    // The sheet and the load checks are those of the file without the block.
    const CliRun without = Cli({"analyse", "--json", kTestData + "load.ipw"});
    // The two files must differ only in the block: with "details" removed and the file name copied
    // over, the objects must be equal.
    QJsonObject object = JsonLines(run.out).value(0);
    object.remove("details");
    object["file"] = JsonLines(without.out).value(0)["file"];
    QJsonObject plain = JsonLines(without.out).value(0);
    // load.ipw lacks the block, so its "details" is null.
    EXPECT_TRUE(plain["details"].isNull());
    plain.remove("details");
    EXPECT_EQ(object, plain);
}

TEST(CliDetails, IncompleteSetKeepsItsDetails) {
    QTemporaryDir dir;
    // This takes details.ipw to start with the bytes of complete.ipw, so what follows that length
    // is the block alone.
    QByteArray block = FixtureBytes("details.ipw").mid(FixtureBytes("complete.ipw").size());
    QByteArray empty;
    for (int i = 0; i < 36; ++i) empty += "\r\n";
    const QString path = dir.filePath("car.ipw");
    ASSERT_TRUE(WriteFile(path, empty + block));
    const CliRun run = Cli({"analyse", "--json", path});
    // Exit 1 for the incomplete set, yet the details are read all the same.
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject details = JsonLines(run.out).value(0)["details"].toObject();
    EXPECT_EQ(details["customer"].toString(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(details["notes"].toArray().size(), 5);
}

TEST(CliDetails, RefusedValueIsNamedAndLeftEmpty) {
    QTemporaryDir dir;
    QList<QByteArray> lines = FixtureBytes("details.ipw").split('\n');
    // 1000 is above the 999 N·m the message gives as the torque's bound.
    lines[54 - 1] = "1000\r";  // the torque
    const QString path = dir.filePath("car.ipw");
    ASSERT_TRUE(WriteFile(path, lines.join('\n')));
    const CliRun run = Cli({"analyse", "--json", path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.err),
              "tarvelo-cli: " + path +
                  QStringLiteral(": line 54 holds a report detail that is not taken (texts of at "
                                 "most 60 characters without double quotes or line breaks, "
                                 "first registration as YYYY-MM, odometer up to 9999999 km, "
                                 "torque up to 999 N·m); read as empty\n"));
    const QJsonObject details = JsonLines(run.out).value(0)["details"].toObject();
    // toInt gives 0 for a null value as well.
    EXPECT_EQ(details["torqueNm"].toInt(), 0);
    // The spacer, on a later line, is still read.
    EXPECT_EQ(details["spacer"].toString(), QStringLiteral("なし"));
}

// --- The report command, read back through poppler's tools.

namespace {

// Runs a poppler tool on a file and gives what it printed.
QString Poppler(const char* tool, const QStringList& arguments) {
    QProcess process;
    // The tool is started by program name and found on PATH.
    process.start(QString::fromLatin1(tool), arguments);
    // Waits up to 60 s. Failures are recorded with EXPECT, so whatever was printed is still
    // returned to the caller.
    EXPECT_TRUE(process.waitForFinished(60000)) << tool;
    EXPECT_EQ(process.exitCode(), 0) << tool << " " << process.readAllStandardError().data();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A folder for the settings file and the reports, the shop written into the settings.
class CliReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before its body when the temporary folder could not be
        // made.
        ASSERT_TRUE(dir_.isValid());
        // All three XDG folders point into the temporary folder, so settings, runtime files and
        // the report counter belong to this test alone.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
        // The report numbers are drawn from a counter of the test's own.
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.filePath("state")));
        QDir().mkpath(dir_.filePath("config/tarvelo"));
        // The shop's name and phone written here are looked for in the PDF text below.
        ASSERT_TRUE(WriteFile(dir_.filePath("config/tarvelo/tarvelo.conf"),
                              "[shop]\nname=タイヤショップ　テスト\naddress1=東京都品川区1-2-3\n"
                              "phone=03-1234-5678\n"));
    }
    void TearDown() override {
        // Unset so later tests in the same process do not see this test's folders.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_STATE_HOME");
    }
    QByteArray Counter() const {
        QFile file(dir_.filePath("state/tarvelo/report-number"));
        // "(none)" when the file cannot be opened, so a counter never written is told apart from
        // an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // Paths under the test's temporary folder.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(CliReportTest, PagesOfAFileWithLoadValuesAndDetails) {
    const QString pdf = Path("report.pdf");
    const CliRun run =
        Cli({"report", "--date", "2026-12-13", "--output", pdf, kTestData + "report.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // With --output naming a file, nothing goes to standard output.
    EXPECT_EQ(run.out, "");
    const QString info = Poppler("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    // A4 is 595 × 842 points; the pattern also lets 841 and any decimals through.
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts "
                                         "\\(A4\\)")))
        << info.toStdString();
    const QString text =
        Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Some texts come from the file (customer, tyre size, torque), some from the settings (shop,
    // phone), and the date from --date written in Japanese.
    for (const char* expected : {"タイヤ・ホイール サイズ変更 確認書", "山田 太郎", "215/45R17",
                                 "総合判定", "推奨空気圧 280 kPa", "2026年12月13日",
                                 "タイヤショップ", "TEL 03-1234-5678", "103 N·m", "お客様確認"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // Every font is embedded.
    const QStringList fonts = Poppler("pdffonts", {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        // Font names and types may hold spaces, so the "emb" column is found from the end: fifth
        // from last, before sub, uni, object and ID.
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << font.toStdString();
    }
}

// A shop's cron job has no desktop session: Qt's words about it stay off standard error.
// A logo that cannot be read is said once and left out; a FIFO named as the logo is refused
// at once rather than waited on, as are a folder and a picture over 2 MB.
TEST_F(CliReportTest, ALogoThatCannotBeReadIsLeftOutWithAMessage) {
    const QString fifo = Path("logo.png");
    // Opening a FIFO to read blocks until a writer comes, so the run must refuse it by its kind
    // before reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = Path("large.png");
    // One byte over 2 × 1024 × 1024, the smallest size refused.
    ASSERT_TRUE(WriteFile(large, QByteArray(2 * 1024 * 1024 + 1, 'x')));
    const struct {
        QString logo;
        const char* reason;
    } cases[] = {{fifo, "not a regular file (a folder, a device, a FIFO or a socket)"},
                 {dir_.path(), "not a regular file (a folder, a device, a FIFO or a socket)"},
                 {large, "the file is too large (at most 2 MB)"}};
    // Each case rewrites the settings with a new logo line and no address or phone.
    for (const auto& c : cases) {
        ASSERT_TRUE(
            WriteFile(Path("config/tarvelo/tarvelo.conf"),
                      "[shop]\nname=タイヤショップ　テスト\nlogo=" + c.logo.toUtf8() + "\n"));
        tarvelo::testing::CliCall call;
        call.arguments = {"report", "--output", QFile::encodeName(Path("report.pdf")),
                          QFile::encodeName(kTestData + "report.ipw")};
        // A hang would be stopped here and fail the test.
        call.limitMs = 10000;
        const CliRun run = tarvelo::testing::RunCli(call);
        // The report is still written with exit 0; only the logo is left out.
        EXPECT_EQ(run.exitCode, 0) << c.logo.toStdString();
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("tarvelo-cli: the shop's logo ") + c.logo +
                                   QStringLiteral(" is left out of the reports: ")))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        // The whole message takes exactly one line.
        EXPECT_EQ(err.count(u'\n'), 1);
        // The PDF still carries the shop's name without its logo.
        EXPECT_TRUE(Poppler("pdftotext", {Path("report.pdf"), QStringLiteral("-")})
                        .contains(u"タイヤショップ"));
    }
}

TEST_F(CliReportTest, WithoutADesktopSessionStandardErrorStaysEmpty) {
    // SetUp sets XDG_RUNTIME_DIR; unsetting it here stands for a run with no desktop session.
    // TearDown unsetting it again does no harm.
    qunsetenv("XDG_RUNTIME_DIR");
    const CliRun run = Cli({"report", "--output", Path("car.pdf"), kTestData + "complete.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // size() is 0 for a file that does not exist, so this also checks that the PDF was written.
    EXPECT_TRUE(QFileInfo(Path("car.pdf")).size() > 0);
}

TEST_F(CliReportTest, OutputDashWritesToStandardOutput) {
    const CliRun run = Cli({"report", "--output", "-", kTestData + "complete.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("%PDF-"));
    EXPECT_TRUE(run.out.trimmed().endsWith("%%EOF"));
}

TEST_F(CliReportTest, OutputDirWritesOneReportPerFile) {
    // The folder is made beforehand, since a missing one is refused.
    QDir().mkpath(Path("out"));
    const CliRun run = Cli({"report", "--output-dir", Path("out"), kTestData + "complete.ipw",
                            kTestData + "fresh.ipw", kTestData + "load.ipw"});
    // fresh.ipw is incomplete: no PDF, status 1, the other two written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(u"fresh.ipw: the input set is incomplete"));
    // Each PDF takes its input's base name with .pdf.
    EXPECT_TRUE(QFileInfo(Path("out/complete.pdf")).size() > 0);
    EXPECT_TRUE(QFileInfo(Path("out/load.pdf")).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(Path("out/fresh.pdf")));
    EXPECT_TRUE(Poppler("pdftotext", {Path("out/load.pdf"), QStringLiteral("-")})
                    .contains(u"推奨空気圧 280 kPa"));
}

TEST_F(CliReportTest, IncompleteSetWritesNoPdf) {
    // An incomplete set gives exit 1 and no PDF, even with a single input and --output.
    const CliRun run = Cli({"report", "--output", Path("fresh.pdf"), kTestData + "fresh.ipw"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(Path("fresh.pdf")));
}

TEST_F(CliReportTest, RefusesToWriteOverAnInput) {
    const QString input = Path("car.ipw");
    const QByteArray bytes = FixtureBytes("complete.ipw");
    ASSERT_TRUE(WriteFile(input, bytes));
    // car.pdf is a symbolic link to the input, so writing to it would write over car.ipw.
    ASSERT_TRUE(QFile::link(input, Path("car.pdf")));
    // There are three routes to the input: the same path, the link as --output, and the link given
    // as input with --output-dir set to its own folder, where its report would be car.pdf itself.
    for (const QStringList& arguments :
         {QStringList{"report", "--output", input, input},
          QStringList{"report", "--output", Path("car.pdf"), input},
          QStringList{"report", "--output-dir", dir_.path(), Path("car.pdf")}}) {
        const CliRun run = Cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains("written over the input file")) << run.err.toStdString();
    }
    // The fixture itself is unchanged too.
    EXPECT_EQ(FixtureBytes("complete.ipw"), bytes);
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The input keeps every byte.
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(CliReportTest, UsageErrors) {
    // Refused calls: no output target, both --output and --output-dir, two inputs to one --output,
    // and a date not written as YYYY-MM-DD.
    for (const QStringList& arguments :
         {QStringList{"report", kTestData + "complete.ipw"},
          QStringList{"report", "--output", Path("a.pdf"), "--output-dir", dir_.path(),
                      kTestData + "complete.ipw"},
          QStringList{"report", "--output", Path("a.pdf"), kTestData + "complete.ipw",
                      kTestData + "load.ipw"},
          QStringList{"report", "--date", "13.12.2026", "--output", Path("a.pdf"),
                      kTestData + "complete.ipw"}}) {
        const CliRun run = Cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.endsWith("Try 'tarvelo-cli --help' for more information.\n"));
    }
    // No refused call writes anything.
    EXPECT_FALSE(QFileInfo::exists(Path("a.pdf")));
}

// Without --number each report written takes the next number of its date from the counter the
// report window uses; a set that writes no report takes none.
TEST_F(CliReportTest, EachReportWrittenDrawsTheNextNumberOfItsDate) {
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    const CliRun run =
        Cli({"report", "--date", "2026-12-13", "--output-dir", Path("out"),
             kTestData + "complete.ipw", kTestData + "fresh.ipw", kTestData + "work.ipw"});
    // Exit 1 comes from fresh.ipw alone; the other two reports are written.
    EXPECT_EQ(run.exitCode, 1);  // fresh.ipw is incomplete
    EXPECT_TRUE(QFileInfo::exists(Path("out/work.pdf")));
    // Format: the date as YYYYMMDD, a space and the last number given that day. complete.ipw and
    // work.ipw took 1 and 2; fresh.ipw took none.
    EXPECT_EQ(Counter(), "20261213 2\n");
    EXPECT_EQ(
        Cli({"report", "--date", "2026-12-14", "--output", "-", kTestData + "work.ipw"}).exitCode,
        0);
    // A new date starts at 1 on a new line, and the earlier date's line stays. A report sent to
    // standard output also draws a number.
    EXPECT_EQ(Counter(), "20261213 2\n20261214 1\n");
}

// A number given is the report's own: the counter is left alone. It names one report only.
TEST_F(CliReportTest, NumberGivenIsTheReportsOwn) {
    const CliRun run =
        Cli({"report", "--number", "A-17", "--output", Path("a.pdf"), kTestData + "complete.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(QFileInfo::exists(Path("a.pdf")));
    // The counter file was never made.
    EXPECT_EQ(Counter(), "(none)");
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Refused: --number with two inputs, 21 characters (one over 20), and a tab as a control
    // character. Each message is looked for as a part of standard error.
    for (const Case& c :
         {Case{{"report", "--number", "A-17", "--output-dir", Path("out"),
                kTestData + "complete.ipw", kTestData + "work.ipw"},
               "--number takes exactly one input file"},
          Case{{"report", "--number", "123456789012345678901", "--output", Path("b.pdf"),
                kTestData + "complete.ipw"},
               "--number takes a text of at most 20 characters without control characters or "
               "double quotes"},
          Case{
              {"report", "--number", "A\tB", "--output", Path("b.pdf"), kTestData + "complete.ipw"},
              "--number takes a text of at most 20 characters"}}) {
        const CliRun refused = Cli(c.arguments);
        EXPECT_EQ(refused.exitCode, 2) << c.message;
        EXPECT_TRUE(refused.err.contains(c.message)) << refused.err.toStdString();
    }
    // After the refusals there is no PDF, and no report in out.
    EXPECT_FALSE(QFileInfo::exists(Path("b.pdf")));
    EXPECT_TRUE(QDir(Path("out")).isEmpty());
}

// A counter that cannot be used never stops a report: it is written with its number left
// empty, and standard error says why.
TEST_F(CliReportTest, ReportIsWrittenWhenTheCounterCannotBeUsed) {
    // A plain file stands where the state folder should be, so state/tarvelo/report-number cannot
    // be made.
    ASSERT_TRUE(WriteFile(dir_.filePath("state"), "a file where the folder would be"));
    const CliRun run = Cli({"report", "--output", Path("a.pdf"), kTestData + "complete.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(Path("a.pdf")));
    // The message names the input and the counter file; the exit status stays 0.
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("tarvelo-cli: %1: no report number could be drawn from "
                             "%2; its place is left empty\n")
                  .arg(kTestData + "complete.ipw", dir_.filePath("state/tarvelo/report-number")));
}

TEST(CliWork, JsonGivesTheWorkRecordBesideTheDetails) {
    // Three inputs give three JSON lines in their order.
    const CliRun run = Cli({"analyse", "--json", kTestData + "work_blocks.ipw",
                            kTestData + "report.ipw", kTestData + "fresh.ipw"});
    EXPECT_EQ(run.err, "");
    const QList<QByteArray> lines = run.out.split('\n');
    // The trailing "\n" of the last line leaves a fourth, empty element after split.
    ASSERT_EQ(lines.size(), 4);
    // work_blocks.ipw has the report and work blocks. The arrays hold two pressures, four torque
    // ticks, two tyres, eight done ticks and two damage lines.
    EXPECT_TRUE(lines[0].endsWith(
        R"("torqueNm":103,"spacer":"なし"},"mounting":null,"work":{"pressureKpa":[240,230],)"
        R"("torqueChecked":[true,true,false,true],"wrench":"東日 QL100N4 トルクレンチ",)"
        R"("tyres":[{"brand":"ブリヂストン REGNO GR-XIII","week":"0724","origin":"NEW"},)"
        R"({"brand":"ヨコハマ ADVAN dB V553","week":"5223","origin":"BROUGHTIN"}],)"
        R"("done":[true,true,true,true,false,false,true,false],)"
        R"("damage":["右前ホイールにガリ傷（作業前から）",""]}})"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(R"("spacer":"なし"},"mounting":null,"work":null})"))
        << lines[1].toStdString();
    // fresh.ipw has neither block, so details, mounting and work are all null.
    EXPECT_TRUE(lines[2].endsWith(R"("details":null,"mounting":null,"work":null})"))
        << lines[2].toStdString();
}
