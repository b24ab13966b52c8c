#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <cerrno>
#include <cstring>

#include "core/files/fileerror.h"
#include "history/sqlstore.h"

namespace tarvelo::historysql {

namespace {

constexpr QByteArrayView kSqliteHeader("SQLite format 3\0", 16);
constexpr int kHeaderBytes = 100;
// Where the header keeps PRAGMA user_version: four bytes, big-endian.
constexpr int kUserVersionAt = 60;

QString NotHistoryText(const QString& path) {
    return QStringLiteral(
               "「%1」は履歴のデータベースではありません。このファイルには書き込みません。")
        .arg(path);
}

QString NewerText(const QString& path, int version) {
    return QStringLiteral(
               "「%1」は新しい版のプログラムが作った履歴です（版 %2、このプログラムは版 %3 "
               "まで）。このファイルには書き込みません。")
        .arg(path)
        .arg(version)
        .arg(kHistorySchemaVersion);
}

// Makes the folders up to the file's, each new one for the user alone.
bool MakeFolder(const QString& folder, QString* problem) {
    if (QFileInfo(folder).isDir()) return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !MakeFolder(parent, problem)) return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("履歴のフォルダ「%1」を作れません：%2")
                       .arg(folder, FileErrorReason(errno));
        return false;
    }
    return true;
}

// Makes the file for the user alone when it is not there, and checks one that is, all
// before SQLite opens it: a file that is not a database, or of a newer version, is never
// written.
bool PrepareFile(const QString& path, QString* problem) {
    if (!MakeFolder(QFileInfo(path).absolutePath(), problem)) return false;
    const QByteArray name = QFile::encodeName(path);
    const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
        ::close(made);
        return true;
    }
    if (errno != EEXIST) {
        *problem = QStringLiteral("履歴「%1」を作れません：%2").arg(path, FileErrorReason(errno));
        return false;
    }
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = NotHistoryText(path);
        return false;
    }
    // An empty file is one this program made and had no time to fill.
    if (info.st_size == 0) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("履歴「%1」を開けません：%2").arg(path, file.errorString());
        return false;
    }
    const QByteArray header = file.read(kHeaderBytes);
    if (header.size() < kHeaderBytes || !header.startsWith(kSqliteHeader)) {
        *problem = NotHistoryText(path);
        return false;
    }
    const auto byte = [&header](int i) {
        return static_cast<quint32>(static_cast<unsigned char>(header[kUserVersionAt + i]));
    };
    const auto version =
        static_cast<qint32>(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
    if (version > kHistorySchemaVersion) {
        *problem = NewerText(path, version);
        return false;
    }
    return true;
}

class SqliteHistory final : public History {
  public:
    explicit SqliteHistory(std::unique_ptr<SqlStore> store) : store_(std::move(store)) {}

    HistoryAdded Add(const HistoryRecord& record) override {
        const QList<HistoryAdded> added = AddAll({record});
        return added.value(0);
    }
    QList<HistoryAdded> AddAll(const QList<HistoryRecord>& records) override {
        problem_.clear();
        QList<HistoryAdded> added = store_->Insert(records, &problem_);
        if (added.isEmpty() && !records.isEmpty()) {
            HistoryAdded failed;
            failed.problem = QStringLiteral("履歴に記録できませんでした：%1").arg(problem_);
            problem_ = failed.problem;
            added = QList<HistoryAdded>(records.size(), failed);
        }
        return added;
    }
    std::optional<QList<HistoryRecord>> Find(const HistoryQuery& query) override {
        problem_.clear();
        auto found = store_->Find(query, false, false, &problem_);
        if (!found) problem_ = ReadFailure();
        return found;
    }
    std::optional<HistoryRecord> Get(qint64 id) override {
        problem_.clear();
        auto record = store_->Get(id, &problem_);
        if (!record && !problem_.isEmpty()) problem_ = ReadFailure();
        return record;
    }
    bool Delete(qint64 id) override {
        problem_.clear();
        const int deleted = store_->Delete({id}, &problem_);
        if (deleted < 0) {
            problem_ = QStringLiteral("履歴から削除できませんでした：%1").arg(problem_);
            return false;
        }
        // The deleted record's pages are zeroed (secure_delete); the log that still holds
        // its earlier pages is emptied, so that its data is really gone.
        if (deleted > 0) store_->Run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr);
        return deleted > 0;
    }
    int Unsent() override { return 0; }
    int SendOutbox() override { return 0; }
    QString problem() const override { return problem_; }

  private:
    QString ReadFailure() const {
        return QStringLiteral("履歴を読めませんでした：%1").arg(problem_);
    }

    std::unique_ptr<SqlStore> store_;
    QString problem_;
};

}  // namespace

std::unique_ptr<SqlStore> OpenSqliteStore(const QString& path, QString* problem) {
    QString why;
    const auto fail = [&](const QString& text) -> std::unique_ptr<SqlStore> {
        if (problem) *problem = text;
        return nullptr;
    };
    if (!PrepareFile(path, &why)) return fail(why);
    auto store = std::make_unique<SqlStore>(Dialect::kSqlite);
    QSqlDatabase& db = store->db();
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) return fail(QStringLiteral("履歴「%1」を開けません：%2").arg(path, why));
    // The version is read again through SQLite: its log may hold a newer one than the
    // file's header. Nothing is written before this.
    const std::optional<int> version = store->SchemaVersion(&why);
    if (!version) {
        return fail(why.contains(u"not a database")
                        ? NotHistoryText(path)
                        : QStringLiteral("履歴「%1」を開けません：%2").arg(path, why));
    }
    if (*version > kHistorySchemaVersion) return fail(NewerText(path, *version));
    // Another program's database holds tables but no version of ours.
    if (*version == 0) {
        QSqlQuery tables(db);
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tables.next())
            return fail(NotHistoryText(path));
        if (tables.value(0).toInt() > 0) return fail(NotHistoryText(path));
    }
    const bool ready = store->Run(QStringLiteral("PRAGMA journal_mode = WAL"), &why) &&
                       store->Run(QStringLiteral("PRAGMA secure_delete = ON"), &why) &&
                       store->MakeTables(&why);
    if (!ready) return fail(QStringLiteral("履歴「%1」を用意できません：%2").arg(path, why));
    return store;
}

std::unique_ptr<History> OpenSqliteHistory(const QString& path, QString* problem) {
    std::unique_ptr<SqlStore> store = OpenSqliteStore(path, problem);
    if (!store) return nullptr;
    return std::make_unique<SqliteHistory>(std::move(store));
}

}  // namespace tarvelo::historysql
