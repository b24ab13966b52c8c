/*
 * Tests the history store: how its SQLite file and folder are created, the refusal of files it
 * does not own, a batch write that the system refuses, the settings file and its default paths,
 * and PostgreSQL behaviour that runs only when a test server is given. Records come from
 * OutboxRecord, which always builds the same analysed input with only the number changed.
 * History::Open returns null and fills in a problem text when it refuses. Several tests reopen the
 * history after a failure, so that what they check is what reached the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include "core/files/inputfile.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "history/history.h"
#include "historyfixture.h"
#include "printers.h"

namespace tarvelo::testing {
namespace {

// Builds a record from the input-file bytes of the analysed example with full details, a fixed
// time at UTC+9 (32400 seconds) and a shop name. If RecordOf fails, the EXPECT reports the problem
// and an empty record is returned so the test can go on.
HistoryRecord OutboxRecord(const QString& number) {
    InputSet set = AnalysedSet();
    set.details = FullDetails();
    QString problem;
    const auto record =
        RecordOf(InputFileBytes(set), number,
                 QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::OffsetFromUTC, 32400),
                 QStringLiteral("本店"), &problem);
    EXPECT_TRUE(record) << problem.toStdString();
    return record.value_or(HistoryRecord{});
}

// Gives the permission bits of the path, including setuid, setgid and sticky through the 07777
// mask, or -1 when stat fails; for example, read and write for the owner alone gives 0600.
int ModeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

// The temporary folder starts empty, so Open must create both levels of data/tarvelo itself, with
// the inner folder restricted to its owner.
TEST(SqliteHistoryFile, IsMadeForTheUserAloneInAFolderOfTheirs) {
    QTemporaryDir folder;
    HistorySettings settings;
    settings.sqlitePath = folder.filePath(QStringLiteral("data/tarvelo/history.sqlite3"));
    QString problem;
    ASSERT_TRUE(History::Open(settings, &problem)) << problem.toStdString();
    EXPECT_EQ(ModeOf(settings.sqlitePath), 0600);
    EXPECT_EQ(ModeOf(folder.filePath(QStringLiteral("data/tarvelo"))), 0700);
}

// A file that is not a history of this program is refused before anything is written to it.
TEST(SqliteHistoryFile, RefusesAFileThatIsNoDatabaseOrOfANewerVersion) {
    QTemporaryDir folder;
    // A SQLite database whose user_version (bytes 60 to 63 of its header) is 2.
    QByteArray newer(4096, '\0');
    // The first 16 bytes are the SQLite magic string with its closing NUL. Bytes 16 and 17 hold
    // the page size big-endian, so 0x10 0x00 reads as 4096. Byte 63 is the low byte of the
    // big-endian user_version.
    newer.replace(0, 16, QByteArrayView("SQLite format 3\0", 16));
    newer[16] = 0x10;  // page size 4096
    newer[63] = 2;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString problem;
    };
    const QString path = folder.filePath(QStringLiteral("history.sqlite3"));
    const Case cases[] = {
        {"text", QByteArray("顧客リスト\n山田,品川\n"),
         QStringLiteral(
             "「%1」は履歴のデータベースではありません。このファイルには書き込みません。")
             .arg(path)},
        {"newer", newer,
         QStringLiteral("「%1」は新しい版のプログラムが作った履歴です（版 2、このプログラムは版 1 "
                        "まで）。このファイルには書き込みません。")
             .arg(path)},
    };
    // Another program's database.
    const QString other = folder.filePath(QStringLiteral("other.sqlite3"));
    {
        // The connection is named so that it stays apart from any other connection, and the db
        // object ends with its block before removeDatabase, which Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        db.setDatabaseName(other);
        ASSERT_TRUE(db.open());
        QSqlQuery make(db);
        ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE customers (name TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase("other");
    const QByteArray otherBytes = FileBytes(other);
    // The other database is removed so that the later check on the folder sees only the file under
    // test.
    ASSERT_TRUE(QFile::remove(other));
    // A database of another program gets the same message as a file that is no database at all.
    const Case more{"other", otherBytes, cases[0].problem};
    for (const Case& c : {cases[0], cases[1], more}) {
        ASSERT_TRUE(WriteFile(path, c.bytes));
        HistorySettings settings;
        settings.sqlitePath = path;
        QString problem;
        EXPECT_FALSE(History::Open(settings, &problem)) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        // A refused file keeps its bytes, and no journal or other file appears beside it.
        EXPECT_EQ(FileBytes(path), c.bytes) << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"history.sqlite3"});
    }
}

// A write the system refuses (a full disk; here a limit on the size of a file) fails the
// record loudly and leaves the history as it was.
TEST(SqliteHistoryFile, AFailedWriteLeavesTheHistoryAsItWas) {
    QTemporaryDir folder;
    HistorySettings settings;
    settings.sqlitePath = folder.filePath(QStringLiteral("history.sqlite3"));
    QString problem;
    std::unique_ptr<History> history = History::Open(settings, &problem);
    ASSERT_TRUE(history) << problem.toStdString();
    ASSERT_EQ(history->Add(OutboxRecord(QStringLiteral("1"))).outcome,
              HistoryAdded::Outcome::kAdded);
    QList<HistoryRecord> many;
    for (int i = 0; i < 200; ++i) {
        HistoryRecord r = OutboxRecord(QStringLiteral("many"));
        r.input += QByteArray::number(i);  // bytes of its own
        many << r;
    }
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // When SIGXFSZ is ignored, a write past the size limit fails with an error instead of killing
    // the process.
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, to 128 KiB, so it can be put back afterwards. The 200
    // records are meant to grow the file past this limit.
    small.rlim_cur = 128 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the signal handler are restored right after the call and before any ASSERT, so
    // an early return cannot leave them in force for later tests.
    const QList<HistoryAdded> added = history->AddAll(many);
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldSignal);
    ASSERT_EQ(added.size(), 200);
    // The whole batch fails: the first outcome is kFailed, and its problem text is also kept as
    // the history's own problem.
    EXPECT_EQ(added.front().outcome, HistoryAdded::Outcome::kFailed);
    EXPECT_TRUE(added.front().problem.startsWith(u"履歴に記録できませんでした："))
        << added.front().problem.toStdString();
    EXPECT_EQ(history->problem(), added.front().problem);
    history.reset();
    // Reopening from disk shows only record "1", so none of the 200 was kept.
    history = History::Open(settings, &problem);
    ASSERT_TRUE(history) << problem.toStdString();
    const auto found = history->Find({});
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1);
    EXPECT_EQ(found->front().number, u"1");
}

TEST(HistorySettingsFile, ReadsTheHistoryGroupAndNoPassword) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tarvelo.conf"));
    ASSERT_TRUE(WriteFile(path,
                          "[shop]\nname=本店\n[history]\ndriver=postgresql\nservice=tarvelo\n"
                          "host=db.example.jp\nport=6543\ndbname=履歴\nuser=shop1\n"
                          "password=secret\nrecord_on_print=false\n"));
    // The file carries a key in another group and a password key; the checks cover the history
    // keys, and the paths not given fall back to the defaults.
    const HistorySettings read = ReadHistorySettings(path);
    EXPECT_EQ(read.driver, HistorySettings::Driver::kPostgresql);
    EXPECT_EQ(read.service, u"tarvelo");
    EXPECT_EQ(read.host, u"db.example.jp");
    EXPECT_EQ(read.port, 6543);
    EXPECT_EQ(read.dbname, u"履歴");
    EXPECT_EQ(read.user, u"shop1");
    EXPECT_FALSE(read.recordOnPrint);
    EXPECT_EQ(read.sqlitePath, HistoryFilePath());
    EXPECT_EQ(read.outboxPath, HistoryOutboxPath());
    // A missing file gives the defaults: SQLite, recording on print.
    const HistorySettings none = ReadHistorySettings(folder.filePath(QStringLiteral("none.conf")));
    EXPECT_EQ(none.driver, HistorySettings::Driver::kSqlite);
    EXPECT_TRUE(none.recordOnPrint);
    EXPECT_EQ(none.sqlitePath, HistoryFilePath());
}

TEST(HistorySettingsFile, PathsFollowXdgDataHome) {
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(HistoryFilePath(), u"/srv/data/tarvelo/history.sqlite3");
    EXPECT_EQ(HistoryOutboxPath(), u"/srv/data/tarvelo/history-outbox.sqlite3");
    // A relative value is ignored, as the XDG rules require, and the path falls back to
    // ~/.local/share.
    qputenv("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(HistoryFilePath(),
              QDir::homePath() + QStringLiteral("/.local/share/tarvelo/history.sqlite3"));
    // isNull tells an unset variable from an empty one, so the environment is restored exactly as
    // it was.
    if (old.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", old);
    }
}

// Skipped unless a test server is given. The database is created in SQL_ASCII, and Open must
// refuse it with a message that names it.
TEST(PostgresqlHistory, RefusesADatabaseNotInUtf8) {
    const TestServer server;
    if (!server.Given()) GTEST_SKIP() << kNoServerMessage;
    const TestDatabase database(server, "SQL_ASCII");
    QTemporaryDir folder;
    QString problem;
    EXPECT_FALSE(History::Open(database.Settings(folder.filePath(QStringLiteral("outbox.sqlite3"))),
                               &problem));
    EXPECT_EQ(problem,
              QStringLiteral("履歴のデータベース「%1」の文字コードが SQL_ASCII です。日本語の記録を"
                             "保存して検索するには、UTF8 で作ったデータベースが必要です（createdb "
                             "-E UTF8 --locale=C.UTF-8）。このデータベースには書き込みません。")
                  .arg(database.name()));
    EXPECT_TRUE(OnServer(server, {}));
}

// With the server out of reach a record waits in the outbox; it is sent once when the
// server is reached, and never again.
TEST(PostgresqlHistory, SendsWhatWaitedInTheOutboxExactlyOnce) {
    const TestServer server;
    if (!server.Given()) GTEST_SKIP() << kNoServerMessage;
    const TestDatabase database(server);
    QTemporaryDir folder;
    HistorySettings settings = database.Settings(folder.filePath(QStringLiteral("outbox.sqlite3")));
    HistorySettings away = settings;
    // A host that starts with a slash is a Unix socket folder for libpq, and this folder has no
    // server listening, so the server cannot be reached.
    away.host = folder.path();  // a socket folder where no server listens
    QString problem;
    {
        const std::unique_ptr<History> history = History::Open(away, &problem);
        ASSERT_TRUE(history) << problem.toStdString();
        // The record is queued in the outbox: one is left unsent, and Find fails because the
        // server is out of reach.
        const HistoryAdded added = history->Add(OutboxRecord(QStringLiteral("20261213-001")));
        EXPECT_EQ(added.outcome, HistoryAdded::Outcome::kQueued);
        EXPECT_TRUE(added.problem.startsWith(u"履歴のサーバーに接続できません："));
        EXPECT_EQ(history->Unsent(), 1);
        EXPECT_FALSE(history->Find({}));
    }
    // The outbox, like the SQLite history, is readable and writable by its owner alone.
    EXPECT_EQ(ModeOf(settings.outboxPath), 0600);
    // The first open sends the queued record. The second open still finds exactly one record, so
    // the record was not sent twice.
    for (int open = 0; open < 2; ++open) {
        const std::unique_ptr<History> history = History::Open(settings, &problem);
        ASSERT_TRUE(history) << problem.toStdString();
        EXPECT_EQ(history->Unsent(), 0);
        const auto found = history->Find({});
        ASSERT_TRUE(found) << history->problem().toStdString();
        ASSERT_EQ(found->size(), 1);
        EXPECT_EQ(found->front().number, u"20261213-001");
        EXPECT_EQ(found->front().shop, u"本店");
    }
}

}  // namespace
}  // namespace tarvelo::testing
