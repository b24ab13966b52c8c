// The fitting history on the command line: each command's output and status, an import
// killed midway, two programs recording at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "history/history.h"
#include "history/historyfixture.h"
#include "printers.h"

namespace tarvelo::testing {
namespace {

// A user's own folders for the history and the settings, and the files to record.
class CliHistory : public ::testing::Test {
  protected:
    // Every path the tests use lies inside this temporary folder, so a folder that could not be
    // made stops the test before anything is run.
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    // This is where the tests expect the history file: the data folder that Call hands the program
    // as XDG_DATA_HOME, with the program's own subpath. Records and the integrity check open the
    // same file.
    QString HistoryPath() const { return home_.filePath("data/tarvelo/history.sqlite3"); }

    // Each argument goes through QFile::encodeName, so names with Japanese characters reach the
    // program as local file-name bytes. The XDG variables keep the history and settings inside
    // home_, and TZ=Asia/Tokyo fixes the +09:00 offset that recordedAt is checked against.
    CliCall Call(const QStringList& arguments) const {
        CliCall call;
        for (const QString& argument : arguments) call.arguments << QFile::encodeName(argument);
        call.environment = {{"XDG_DATA_HOME", QFile::encodeName(home_.filePath("data"))},
                            {"XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config"))},
                            {"XDG_STATE_HOME", QFile::encodeName(home_.filePath("state"))},
                            {"TZ", "Asia/Tokyo"}};
        return call;
    }
    CliRun Run(const QStringList& arguments) const { return RunCli(Call(arguments)); }

    // A file of its own for each customer, so that each has its own bytes.
    QString SetFile(const QString& customer) const {
        // A different customer in each file lets a test count distinct records by customer. It
        // also keeps a batch from being reported as duplicates of itself.
        InputSet set = AnalysedSet();
        set.details = FullDetails();
        set.details.customer = customer;
        const QString path = home_.filePath(customer + ".ipw");
        EXPECT_TRUE(WriteFile(path, InputFileBytes(set)));
        return path;
    }

    // The files are named prefix plus index: for example, "客" and 3 give 客0.ipw, 客1.ipw and 客2.ipw
    // in home_.
    QStringList SetFiles(const QString& prefix, int count) const {
        QStringList files;
        for (int i = 0; i < count; ++i) files << SetFile(prefix + QString::number(i));
        return files;
    }

    // Reads the history directly rather than through the program. A history that fails to open is
    // reported as a test failure and yields nullopt, so callers must check the result. The tests
    // treat Find with an empty filter as giving every record.
    std::optional<QList<HistoryRecord>> Records() const {
        HistorySettings settings;
        settings.sqlitePath = HistoryPath();
        QString problem;
        const std::unique_ptr<History> history = History::Open(settings, &problem);
        EXPECT_TRUE(history) << problem.toStdString();
        if (!history) return std::nullopt;
        return history->Find({});
    }

    QTemporaryDir home_;
};

// The steps share one history and depend on each other: IDs 1 and 2 follow the order of the files
// on the first add, and later steps refer to those IDs.
TEST_F(CliHistory, AddsFindsShowsOpensExportsAndDeletes) {
    const QString details = kTestData + "details.ipw";
    const QString complete = kTestData + "complete.ipw";
    CliRun run = Run({"history", "add", details, complete});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 1 " + details.toUtf8() + "\nadded 2 " + complete.toUtf8() + "\n");
    run = Run({"history", "add", details});
    // Adding the same file again is reported with the ID it already has, not as a new record.
    EXPECT_EQ(run.out, "duplicate 1 " + details.toUtf8() + "\n");

    // The query has no spaces or hyphen, while the stored registration is "品川 300 あ 12-34", yet
    // exactly one record is expected to match.
    run = Run({"history", "find", "--json", "品川300あ1234"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const QList<QJsonObject> found = JsonLines(run.out);
    ASSERT_EQ(found.size(), 1);
    QJsonObject object = found.front();
    // The time of recording changes from run to run, so only its form and zone are checked. It is
    // then removed before the rest is compared whole.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+09:00$)"))
                    .match(object["recordedAt"].toString())
                    .hasMatch())
        << object["recordedAt"].toString().toStdString();
    object.remove("recordedAt");
    EXPECT_EQ(QJsonDocument(object).toJson(QJsonDocument::Compact),
              QByteArray(R"({"carName":"プリウス","chassisNumber":"ZVW50-1234567",)"
                         R"("customer":"山田 太郎","findings":["後輪 右：タイヤが車体外側（−5.0)"
                         "\u00a0"
                         R"(mm）","前輪 左・後輪 左：フェンダーとの余裕がほとんどない（8.0)"
                         "\u00a0mm／8.0\u00a0"
                         R"(mm）"],"firstRegistration":"2016-03","id":1,)"
                         R"("modelCode":"DAA-ZVW50","number":null,"odometerKm":42000,)"
                         R"("overall":"NG","registration":"品川 300 あ 12-34","schema":1,)"
                         R"("shop":null,"sizes":{"front":{"after":"215/45R17 7J+48",)"
                         R"("before":"205/55R16 6.5J+45"},"rear":{"after":"245/40R17 8J+38",)"
                         R"("before":"225/50R16 7J+40"}},"staff":"佐藤"})"));
    // The keys in the order written.
    EXPECT_TRUE(run.out.startsWith(R"({"schema":1,"id":1,"number":null,"recordedAt":)"));

    // With a limit of 1 the record found has ID 2, so the newest record comes first.
    run = Run({"history", "find", "--json", "--limit", "1"});
    EXPECT_EQ(JsonLines(run.out).value(0)["id"].toInt(), 2);
    // A search that matches nothing still succeeds and prints only the header line.
    run = Run({"history", "find", "該当なし"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral(
                           "ID  日時  番号  登録番号  お客様名  車名  前輪 変更前 → 変更後  判定\n")
                           .toUtf8());
    run = Run({"history", "find", "山田"});
    // Two newlines are the header plus one row: only details.ipw carries the name 山田.
    EXPECT_EQ(run.out.count('\n'), 2);

    // An unknown ID is status 1, which sets it apart from status 2 for files or a history that
    // fail.
    run = Run({"history", "show", "9"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvelo-cli: no record with the ID 9 in the history\n");
    run = Run({"history", "show", "1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(
        QStringLiteral("\nお客様名：山田 太郎\n登録番号：品川 300 あ 12-34\n").toUtf8()))
        << run.out.toStdString();

    // "--output -" writes the stored input to standard output, byte for byte the file that was
    // added.
    run = Run({"history", "open", "1", "--output", "-"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, FixtureBytes("details.ipw"));
    const QString opened = home_.filePath("opened.ipw");
    run = Run({"history", "open", "2", "--output", opened});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(FileBytes(opened), FixtureBytes("complete.ipw"));
    // A file that cannot be written is named as not saved, for open and export alike.
    const QString nowhere = home_.filePath("no-such-folder/out");
    // The folder does not exist, so both writes fail, with status 2.
    for (const QStringList& command :
         {QStringList{"history", "open", "2", "--output", nowhere},
          QStringList{"history", "export", "--csv", "--output", nowhere}}) {
        run = Run(command);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(
            run.err.startsWith(("tarvelo-cli: " + nowhere + ": the file was not saved: ").toUtf8()))
            << run.err.toStdString();
    }

    // Without --output the CSV goes to standard output. It starts with a UTF-8 byte order mark and
    // has CRLF line ends. Three CRLFs are the header and the two records, with ID 2 first and an
    // empty report number.
    run = Run({"history", "export", "--csv"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(
        "\xEF\xBB\xBF" +
        QStringLiteral("ID,報告書番号,記録日時,店舗,担当者,お客様名,登録番号,車台番号,型式,車名,"
                       "初度登録,走行距離(km),前輪 変更前,前輪 変更後,後輪 変更前,後輪 変更後,"
                       "総合判定,指摘事項\r\n2,,")
            .toUtf8()));
    EXPECT_EQ(run.out.count("\r\n"), 3);

    // The first delete succeeds. The second finds nothing and gives the same message as show,
    // leaving one record.
    run = Run({"history", "delete", "1"});
    EXPECT_EQ(run.exitCode, 0);
    run = Run({"history", "delete", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvelo-cli: no record with the ID 1 in the history\n");
    run = Run({"history", "find", "--json"});
    EXPECT_EQ(JsonLines(run.out).size(), 1);
}

TEST_F(CliHistory, ImportDatesEachFileByItsModificationTime) {
    const QString file = SetFile(QStringLiteral("古い記録"));
    // 2020-05-06 12:00 UTC, 21:00 in Japan.
    const utimbuf times{1588766400, 1588766400};
    // utime sets both the access and the modification time to this second. Import is expected to
    // record it, shown in the zone from TZ.
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
    const CliRun run = Run({"history", "import", file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");  // no progress bar: standard error is no terminal
    EXPECT_EQ(JsonLines(Run({"history", "find", "--json"}).out).value(0)["recordedAt"].toString(),
              u"2020-05-06T21:00:00+09:00");
}

// The history path holds a text file. Opening it must fail without writing to it: the last check
// finds its bytes unchanged.
TEST_F(CliHistory, AHistoryThatCannotBeOpenedGivesStatusTwoAndTheReportIsStillWritten) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(HistoryPath()).path()));
    ASSERT_TRUE(WriteFile(HistoryPath(), "名簿\n"));
    CliRun run = Run({"history", "find"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              QStringLiteral("tarvelo-cli: cannot open the history: 「%1」は履歴のデータベース"
                             "ではありません。このファイルには書き込みません。\n")
                  .arg(HistoryPath())
                  .toUtf8());
    const QString pdf = home_.filePath("report.pdf");
    // The PDF is still written although recording fails, and the status becomes 2.
    run =
        Run({"report", "--record", "--number", "A-1", "--output", pdf, kTestData + "details.ipw"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF-"));
    EXPECT_TRUE(run.err.startsWith((QStringLiteral("tarvelo-cli: ") + kTestData +
                                    QStringLiteral("details.ipw: not recorded in the history: 「"))
                                       .toUtf8()))
        << run.err.toStdString();
    EXPECT_EQ(FileBytes(HistoryPath()), "名簿\n");
}

// --date sets the date of the record's time, and --number is kept as the record's number.
TEST_F(CliHistory, ReportRecordsTheSetWithItsNumberAndDate) {
    const CliRun run = Run({"report", "--record", "--number", "A-1", "--date", "2026-12-13",
                            "--output", home_.filePath("report.pdf"), kTestData + "details.ipw"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto records = Records();
    ASSERT_TRUE(records && records->size() == 1);
    EXPECT_EQ(records->front().number, u"A-1");
    EXPECT_EQ(records->front().recordedAt.date(), QDate(2026, 12, 13));
    EXPECT_EQ(records->front().customer, u"山田 太郎");
}

// [history] driver=postgresql: recorded on the server, queued while it cannot be reached,
// sent when it is reached again.
TEST_F(CliHistory, RecordsOnTheServerTheSettingsNameAndQueuesWhileItIsAway) {
    const TestServer server;
    // Without a server given to the tests, this test is skipped rather than failed.
    if (!server.Given()) GTEST_SKIP() << kNoServerMessage;
    const TestDatabase database(server);
    ASSERT_TRUE(QDir().mkpath(home_.filePath("config/tarvelo")));
    // Only the port changes between settings; the next port is expected to have no server, so the
    // history is out of reach.
    const auto settings = [&](int port) {
        return QStringLiteral(
                   "[shop]\nname=本店\n[history]\ndriver=postgresql\nhost=%1\n"
                   "port=%2\nuser=%3\ndbname=%4\n")
            .arg(server.host)
            .arg(port)
            .arg(server.user, database.name())
            .toUtf8();
    };
    const QString conf = home_.filePath("config/tarvelo/tarvelo.conf");
    ASSERT_TRUE(WriteFile(conf, settings(server.port)));
    const QString details = kTestData + "details.ipw";
    const QString complete = kTestData + "complete.ipw";
    CliRun run = Run({"history", "add", details});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "added 1 " + details.toUtf8() + "\n");

    // While the server is away, add still succeeds: the record is reported as queued, with a note
    // on standard error.
    ASSERT_TRUE(WriteFile(conf, settings(server.port + 1)));
    run = Run({"history", "add", complete});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "queued " + complete.toUtf8() + "\n");
    EXPECT_EQ(run.err, "tarvelo-cli: " + complete.toUtf8() +
                           ": the history's server cannot be reached; the record waits in the "
                           "outbox and is sent when the server is next reached\n");
    // Reading the history cannot be queued, so find fails with status 2.
    run = Run({"history", "find"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(
        QStringLiteral("tarvelo-cli: cannot read the history: 履歴のサーバーに接続できません：")
            .toUtf8()))
        << run.err.toStdString();

    // Once the server is back, the queued record is expected to have been sent. The complete.ipw
    // record, with no customer, comes first as the newer one. The shop name comes from [shop], and
    // no SQLite file is made.
    ASSERT_TRUE(WriteFile(conf, settings(server.port)));
    run = Run({"history", "find", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QJsonObject> found = JsonLines(run.out);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]["customer"].toString(), QString());
    EXPECT_EQ(found[1]["customer"].toString(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(found[0]["shop"].toString(), QStringLiteral("本店"));
    EXPECT_FALSE(QFile::exists(home_.filePath("data/tarvelo/history.sqlite3")));
}

// A running tarvelo-cli whose standard output is a pipe the test reads.
struct Spawned {
    // A pid of -1 marks a program that could not be started; the tests assert a positive pid
    // before using out.
    pid_t pid = -1;
    int out = -1;
};

// argv is built before fork, so the child does no allocation before execv. The child sets its
// environment, puts the pipe's write end on standard output and execs. If execv fails it exits
// with 122. The parent closes its write end so that reading ends at end of file once the child is
// gone.
Spawned Spawn(const CliCall& call) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    std::vector<std::string> words{TARVELO_CLI};
    for (const QByteArray& argument : call.arguments) words.emplace_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        for (const auto& [name, value] : call.environment)
            ::setenv(name.constData(), value.constData(), 1);
        ::dup2(ends[1], 1);
        ::close(ends[0]);
        ::execv(TARVELO_CLI, argv.data());
        ::_exit(122);
    }
    ::close(ends[1]);
    return {child, ends[0]};
}

// The lines read so far, up to the first `lines` of them or the end.
QByteArray ReadLines(int fd, int lines) {
    // Reads until `lines` newlines have come, or until read returns 0 at end of file or -1 on
    // error. It may return more than asked, and may end with a partial line; 1 << 30 means read to
    // the end.
    QByteArray out;
    char buffer[4096];
    while (out.count('\n') < lines) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, n);
    }
    return out;
}

// 1200 files make the import run long enough to be killed with SIGKILL after its first reported
// line.
TEST_F(CliHistory, AnImportKilledMidwayKeepsEveryRecordItReported) {
    const QStringList files = SetFiles(QStringLiteral("客"), 1200);
    QStringList arguments{"history", "import"};
    arguments << files;
    const Spawned import = Spawn(Call(arguments));
    ASSERT_GT(import.pid, 0);
    QByteArray reported = ReadLines(import.out, 1);
    ::kill(import.pid, SIGKILL);
    int status = 0;
    ::waitpid(import.pid, &status, 0);
    // What the program wrote before it died is still in the pipe, so it is read after waitpid.
    reported += ReadLines(import.out, 1 << 30);
    ::close(import.out);
    // The program must have died from the signal, not finished, or the test proves nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Whole lines only: a batch is reported after its commit.
    QStringList lines = QString::fromUtf8(reported).split(u'\n');
    // A trailing partial line is dropped, and split leaves empty strings, which are removed.
    if (!lines.isEmpty() && !reported.endsWith('\n')) lines.removeLast();
    lines.removeAll(QString());
    ASSERT_GE(lines.size(), 1);
    ASSERT_LT(lines.size(), files.size());

    {
        // The check uses its own named connection. The QSqlDatabase object goes out of scope
        // before removeDatabase, as Qt requires for a connection that is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "integrity");
        db.setDatabaseName(HistoryPath());
        ASSERT_TRUE(db.open());
        QSqlQuery check(db);
        ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
        EXPECT_EQ(check.value(0).toString(), u"ok");
        db.close();
    }
    QSqlDatabase::removeDatabase("integrity");

    HistorySettings settings;
    settings.sqlitePath = HistoryPath();
    QString problem;
    {
        const std::unique_ptr<History> history = History::Open(settings, &problem);
        ASSERT_TRUE(history) << problem.toStdString();
        // Each line must read "added <ID> <path>", and that record must hold exactly the bytes of
        // that file.
        for (const QString& line : lines) {
            const QStringList words = line.split(u' ');
            ASSERT_EQ(words.size(), 3) << line.toStdString();
            EXPECT_EQ(words[0], u"added");
            const std::optional<HistoryRecord> record = history->Get(words[1].toLongLong());
            ASSERT_TRUE(record) << line.toStdString();
            EXPECT_EQ(record->input, FileBytes(words[2]));
        }
    }
    // Run again, the import finds each file either already recorded or not: the counts must add up
    // to the 1200 files. The distinct customers show that no file was recorded twice.
    const CliRun again = RunCli(Call(arguments));
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // A batch committed just before the kill may not have been reported yet.
    EXPECT_GE(again.out.count("duplicate "), lines.size());
    EXPECT_EQ(again.out.count("duplicate ") + again.out.count("added "), files.size());
    const auto records = Records();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), files.size());
    QSet<QString> customers;
    for (const HistoryRecord& r : *records) customers << r.customer;
    EXPECT_EQ(customers.size(), files.size());
}

// Two programs add 150 files each to the same SQLite history at the same time. Each must report
// all 150 and exit 0, and the history must end with 300 records.
TEST_F(CliHistory, TwoProgramsRecordingAtOnceLoseNothing) {
    const QStringList first = SetFiles(QStringLiteral("甲"), 150);
    const QStringList second = SetFiles(QStringLiteral("乙"), 150);
    QList<Spawned> running;
    for (const QStringList* files : {&first, &second}) {
        QStringList arguments{"history", "add"};
        arguments << *files;
        running << Spawn(Call(arguments));
    }
    for (const Spawned& program : running) {
        ASSERT_GT(program.pid, 0);
        // The pipe is read to its end before waitpid, so that a full pipe cannot keep the child
        // waiting.
        EXPECT_EQ(ReadLines(program.out, 1 << 30).count("added "), 150);
        ::close(program.out);
        int status = 0;
        ::waitpid(program.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto records = Records();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 300);
}

}  // namespace
}  // namespace tarvelo::testing
