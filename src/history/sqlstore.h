#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>

#include "history/history.h"

namespace tarvelo::historysql {

// The history's tables on one connection, as SQLite and PostgreSQL both keep them; the few
// places where the two differ ask the dialect.
enum class Dialect { kSqlite, kPostgresql };

class SqlStore {
  public:
    explicit SqlStore(Dialect dialect);
    ~SqlStore();
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    QSqlDatabase& db() { return db_; }
    Dialect dialect() const { return dialect_; }

    // Runs one statement without values; false with the reason in *problem.
    bool Run(const QString& sql, QString* problem);
    // The version of the tables: 0 before they are made. Nothing when it cannot be read.
    std::optional<int> SchemaVersion(QString* problem);
    // Makes or upgrades the tables to this program's version in one transaction.
    bool MakeTables(QString* problem);

    // Records in one transaction: every one added or a duplicate, or none (the result then
    // empty, with *problem set).
    QList<HistoryAdded> Insert(const QList<HistoryRecord>& records, QString* problem);
    // The records a query finds, newest first (oldest first when asked, for the outbox), with
    // their bytes when asked.
    std::optional<QList<HistoryRecord>> Find(const HistoryQuery& query, bool withBytes,
                                             bool oldestFirst, QString* problem);
    std::optional<HistoryRecord> Get(qint64 id, QString* problem);
    // 1 deleted, 0 no such record, -1 a failure.
    int Delete(const QList<qint64>& ids, QString* problem);
    std::optional<int> Count(QString* problem);

    // Whether the last failure was the connection's, not the statement's.
    bool ConnectionLost() const { return connectionLost_; }

  private:
    bool Begin(QString* problem);
    bool Commit(QString* problem);
    void Rollback();
    bool Exec(QSqlQuery& query, QString* problem);
    // Notes whether the connection was lost and gives false.
    bool Failed(const QSqlError& error, QString* problem);
    QString Failure(const QSqlError& error) const;

    Dialect dialect_;
    QString name_;
    QSqlDatabase db_;
    bool connectionLost_ = false;
};

// Opens the SQLite history at path, making the file (mode 0600, its folder 0700) and its
// tables on first use. A file that is not a SQLite database, or of a newer version, is
// refused before anything is written to it.
std::unique_ptr<SqlStore> OpenSqliteStore(const QString& path, QString* problem);
std::unique_ptr<History> OpenSqliteHistory(const QString& path, QString* problem);
std::unique_ptr<History> OpenPostgresqlHistory(const HistorySettings& settings, QString* problem);

}  // namespace tarvelo::historysql
