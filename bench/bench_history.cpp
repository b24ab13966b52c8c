// Speed of the fitting history with 100,000 records; run by hand:
//   build/bench/tarvelo_bench_history
// The PostgreSQL cases need a server: scripts/testserver start FOLDER prints the variables
// (TARVELO_TEST_PGHOST, TARVELO_TEST_PGPORT, TARVELO_TEST_PGUSER) to export; without them
// they are skipped. The benchmark makes its own database there, bench_history.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/files/datafile.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "history/history.h"

using namespace tarvelo;

namespace {

// Each filled history holds this many fittings, and the import case writes this many files; the
// name searches expect kRecords / 50 hits.
constexpr int kRecords = 100000;
// Fill passes this many records to each AddAll call, so 100,000 records take 100 calls; kRecords
// must be a multiple of it, or the last batch would add fittings past kRecords.
constexpr int kBatch = 1000;

// The family name is picked by n % 50, so "山田" at index 11 falls on n = 11, 61, 111 and so on:
// 2000 of the 100,000 fittings.
const char16_t* const kFamilies[] = {
    u"佐藤", u"鈴木", u"高橋",   u"田中", u"伊藤", u"渡辺", u"山本", u"中村", u"小林", u"加藤",
    u"吉田", u"山田", u"佐々木", u"山口", u"松本", u"井上", u"木村", u"林",   u"斎藤", u"清水",
    u"山崎", u"森",   u"池田",   u"橋本", u"阿部", u"石川", u"山下", u"中島", u"石井", u"小川",
    u"前田", u"岡田", u"長谷川", u"藤田", u"後藤", u"近藤", u"村上", u"遠藤", u"青木", u"坂本",
    u"斉藤", u"福田", u"太田",   u"西村", u"藤井", u"金子", u"岡本", u"藤原", u"中野", u"三浦"};
// The given name is picked by (n / 50) % 10, so the full name repeats only every 500 fittings.
const char16_t* const kGivens[] = {u"太郎", u"花子", u"一郎", u"健",   u"美咲",
                                   u"翔太", u"陽菜", u"大輔", u"直子", u"誠"};
// For the plate, n = 12345 gives city 12345 % 10 = 5 (横浜), number 300 + 445 = 745, kana index 1
// (さ) and 23-45, making "横浜 745 さ 23-45".
const char16_t* const kCities[] = {u"品川", u"足立", u"練馬", u"多摩", u"横浜",
                                   u"川崎", u"湘南", u"相模", u"大宮", u"所沢"};
// (n / 10000) % 8 runs 0 to 7, then 0 and 1 again for the last 20,000 fittings.
const char16_t* const kKana[] = {u"あ", u"さ", u"た", u"な", u"ま", u"ら", u"わ", u"か"};

// The input file of the n-th fitting: its own customer, plate and chassis number.
QByteArray FittingBytes(int n) {
    InputSet set = testing::AnalysedSet();
    set.details = testing::FullDetails();
    set.details.customer =
        QString::fromUtf16(kFamilies[n % 50]) + u' ' + QString::fromUtf16(kGivens[(n / 50) % 10]);
    set.details.registration = QStringLiteral("%1 %2 %3 %4-%5")
                                   .arg(QString::fromUtf16(kCities[n % 10]))
                                   .arg(300 + n % 700)
                                   .arg(QString::fromUtf16(kKana[(n / 10000) % 8]))
                                   .arg(n / 100 % 100, 2, 10, QLatin1Char('0'))
                                   .arg(n % 100, 2, 10, QLatin1Char('0'));
    // The chassis number is 1000000 + n, so it has seven digits and is distinct for each fitting
    // below 9,000,000.
    set.details.chassisNumber = QStringLiteral("ZVW50-%1").arg(1000000 + n);
    return InputFileBytes(set);
}

// Each fitting is 1800 s after the one before it, at a fixed offset of 32400 s from UTC, so n = 2
// comes one hour after n = 0; its number is "N" followed by n.
HistoryRecord Fitting(int n) {
    const QDateTime at = QDateTime(QDate(2020, 1, 1), QTime(9, 0), Qt::OffsetFromUTC, 32400)
                             .addSecs(static_cast<qint64>(n) * 1800);
    return *RecordOf(FittingBytes(n), QStringLiteral("N%1").arg(n), at, QStringLiteral("本店"),
                     nullptr);
}

// Only the first outcome of each batch is checked; an empty answer or a failed first record stops
// the fill and returns false.
bool Fill(History& history) {
    for (int first = 0; first < kRecords; first += kBatch) {
        QList<HistoryRecord> batch;
        for (int n = first; n < first + kBatch; ++n) batch << Fitting(n);
        const QList<HistoryAdded> added = history.AddAll(batch);
        if (added.isEmpty() || added.front().outcome == HistoryAdded::Outcome::kFailed)
            return false;
    }
    return true;
}

// The temporary folder holds the database files for as long as the history is open; a history
// together with an empty problem means the searches can run.
struct Filled {
    QTemporaryDir folder;
    std::unique_ptr<History> history;
    QString problem;
};

// The function-local static is built on the first call, so the 100,000-record fill runs once,
// outside any timing, and both SQLite searches share it.
Filled& SqliteHistory() {
    static Filled filled = [] {
        Filled f;
        HistorySettings settings;
        settings.sqlitePath = f.folder.filePath(QStringLiteral("history.sqlite3"));
        f.history = History::Open(settings, &f.problem);
        // A failed Open leaves its reason in problem; a failed fill takes the history's own reason
        // instead.
        if (f.history && !Fill(*f.history)) f.problem = f.history->problem();
        return f;
    }();
    return filled;
}

Filled& PostgresqlHistory() {
    static Filled filled = [] {
        Filled f;
        const QString host = qEnvironmentVariable("TARVELO_TEST_PGHOST");
        // Without a host the problem is set and no history is made, so both PostgreSQL cases skip
        // with this text.
        if (host.isEmpty()) {
            f.problem = QStringLiteral("no server: export the variables scripts/testserver prints");
            return f;
        }
        HistorySettings settings;
        settings.driver = HistorySettings::Driver::kPostgresql;
        settings.host = host;
        settings.port = qEnvironmentVariableIntValue("TARVELO_TEST_PGPORT");
        settings.user = qEnvironmentVariable("TARVELO_TEST_PGUSER");
        settings.outboxPath = f.folder.filePath(QStringLiteral("outbox.sqlite3"));
        {
            // A separate connection to the postgres database drops and recreates bench_history, so
            // every run fills an empty database; errors here are not checked, and History::Open
            // reports them later.
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "admin");
            admin.setHostName(settings.host);
            admin.setPort(settings.port);
            admin.setUserName(settings.user);
            admin.setDatabaseName(QStringLiteral("postgres"));
            if (admin.open()) {
                QSqlQuery q(admin);
                q.exec(QStringLiteral("DROP DATABASE IF EXISTS bench_history WITH (FORCE)"));
                // Taking template0 lets the new database have its own UTF8 encoding and C.UTF-8
                // collation.
                q.exec(
                    QStringLiteral("CREATE DATABASE bench_history TEMPLATE template0 "
                                   "ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"));
            }
            admin.close();
        }
        // The admin QSqlDatabase has gone out of scope at the brace above, so the connection is no
        // longer in use when it is removed.
        QSqlDatabase::removeDatabase("admin");
        settings.dbname = QStringLiteral("bench_history");
        f.history = History::Open(settings, &f.problem);
        if (f.history && !Fill(*f.history)) f.problem = f.history->problem();
        return f;
    }();
    return filled;
}

// A history that failed to open or fill skips the case; only the Find calls inside the loop are
// timed.
void Find(benchmark::State& state, Filled& filled, const QString& text, int expected) {
    if (!filled.history || !filled.problem.isEmpty()) {
        state.SkipWithError(filled.problem.toStdString().c_str());
        return;
    }
    HistoryQuery query;
    query.text = text;
    qsizetype found = 0;
    for (auto _ : state) {
        const auto records = filled.history->Find(query);
        // A Find that gives no result counts as -1, which never equals expected.
        found = records ? records->size() : -1;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    // The count from the last iteration is reported and checked; a mismatch marks the case as an
    // error.
    if (found != expected) state.SkipWithError("unexpected number of records found");
}

// One plate: "品川 300 あ 00-00" is the first fitting's alone.
void BM_FindRegistration_SQLite(benchmark::State& state) {
    // The query leaves out the spaces and the hyphen that the stored plate has.
    Find(state, SqliteHistory(), QStringLiteral("品川300あ0000"), 1);
}
void BM_FindRegistration_PostgreSQL(benchmark::State& state) {
    Find(state, PostgresqlHistory(), QStringLiteral("品川300あ0000"), 1);
}
// A family name of two kanji: one customer in fifty.
void BM_FindTwoKanjiName_SQLite(benchmark::State& state) {
    Find(state, SqliteHistory(), QStringLiteral("山田"), kRecords / 50);
}
void BM_FindTwoKanjiName_PostgreSQL(benchmark::State& state) {
    Find(state, PostgresqlHistory(), QStringLiteral("山田"), kRecords / 50);
}
// The PostgreSQL history is built only when its first case runs, after both SQLite cases.
BENCHMARK(BM_FindRegistration_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTwoKanjiName_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindRegistration_PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTwoKanjiName_PostgreSQL)->Unit(benchmark::kMillisecond);

// What `tarvelo-cli history import` does with 100,000 files: each read, worked out and
// recorded, committed a hundred at a time.
void BM_Import100000Files_SQLite(benchmark::State& state) {
    // All 100,000 files are written before the timed loop, so only the reading and recording are
    // measured.
    QTemporaryDir folder;
    QStringList files;
    for (int n = 0; n < kRecords; ++n) {
        const QString path = folder.filePath(QStringLiteral("%1.ipw").arg(n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(FittingBytes(n)) < 0) {
            state.SkipWithError("cannot write the files");
            return;
        }
        files << path;
    }
    for (auto _ : state) {
        HistorySettings settings;
        settings.sqlitePath = folder.filePath(QStringLiteral("history.sqlite3"));
        // The old database is removed on every run, so each import starts empty.
        QFile::remove(settings.sqlitePath);
        QString problem;
        const std::unique_ptr<History> history = History::Open(settings, &problem);
        QList<HistoryRecord> batch;
        qsizetype added = 0;
        for (const QString& path : files) {
            const FileBytes bytes = ReadDataFile(path);
            // A file that cannot be read or made into a record is left out, with no record number
            // and the current time; problem keeps only the last reason.
            if (auto record = RecordOf(bytes.bytes, QString(), QDateTime::currentDateTime(),
                                       QStringLiteral("本店"), &problem))
                batch << *record;
            if (batch.size() == 100) {
                added += history->AddAll(batch).size();
                batch.clear();
            }
        }
        // Adds what is left after the last full hundred; with 100,000 files this batch is empty.
        added += history->AddAll(batch).size();
        state.counters["records"] = static_cast<double>(added);
    }
}
// A single iteration is enough for a run of seconds; wall time is used because database writes
// wait on the disk rather than the CPU.
BENCHMARK(BM_Import100000Files_SQLite)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The application object is made before any benchmark opens a database connection, as Qt's SQL
    // module needs one.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
