/*
 * Wraps one Qt SQL connection, to a SQLite file or a PostgreSQL server, and holds every history
 * statement in both dialects. Each SqlStore registers a uniquely named connection when built and
 * removes it when destroyed. MakeTables, Insert and Delete each run in one transaction, rolled
 * back at the first failing step, so a batch is kept whole or not at all. Every failure passes
 * through Failed, which also records whether the connection itself was lost. Records keep their
 * input bytes in records, while their search text sits in records_text, found by trigram index or
 * LIKE depending on dialect and length.
 */
#include "history/sqlstore.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>
#include <atomic>

namespace tarvelo::historysql {

namespace {

// The columns a record is kept in, in the order of the statements below.
constexpr const char* kFieldColumns =
    "number, recorded_at, shop, staff, customer, registration, chassis_number, model_code, "
    "car_name, first_registration, odometer_km, front_before, front_after, rear_before, "
    "rear_after, overall, findings";

// Version 1 of the tables. A record's time is kept as written (with its offset), as an
// instant for the order and as its own local day for the date range. Its search text lives
// in a narrow table of its own, records_text, so that a scan reads the texts alone and not
// the input files beside them. One or two characters are found by LIKE over that table;
// longer texts through the trigram index (SQLite's FTS5 table, PostgreSQL's pg_trgm GIN
// index), which finds nothing shorter.
QStringList TablesVersion1(Dialect dialect) {
    const bool sqlite = dialect == Dialect::kSqlite;
    // The trailing ", " lets each dialect append its own input column type and the UNIQUE key.
    const QString columns = QStringLiteral(
        "number TEXT NOT NULL, recorded_at TEXT NOT NULL, recorded_ms BIGINT NOT NULL, "
        "recorded_day TEXT NOT NULL, shop TEXT NOT NULL, staff TEXT NOT NULL, "
        "customer TEXT NOT NULL, registration TEXT NOT NULL, chassis_number TEXT NOT NULL, "
        "model_code TEXT NOT NULL, car_name TEXT NOT NULL, first_registration TEXT NOT NULL, "
        "odometer_km INTEGER NOT NULL, front_before TEXT NOT NULL, front_after TEXT NOT NULL, "
        "rear_before TEXT NOT NULL, rear_after TEXT NOT NULL, overall TEXT NOT NULL, "
        "findings TEXT NOT NULL, sha256 TEXT NOT NULL, ");
    QStringList sql;
    if (sqlite) {
        // AUTOINCREMENT keeps ids from being reused after a delete, so ORDER BY id stays the order
        // in which records were added.
        sql << QString(u"CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, " + columns +
                       u"input BLOB NOT NULL, UNIQUE (sha256, number))");
        sql << QStringLiteral(
            "CREATE TABLE records_text (id INTEGER PRIMARY KEY, search TEXT NOT NULL)");
        // An external-content FTS5 table stores only the index and reads its text from
        // records_text, so the two triggers below must keep it in step.
        sql << QStringLiteral(
            "CREATE VIRTUAL TABLE records_search USING fts5(search, content='records_text', "
            "content_rowid='id', tokenize='trigram')");
        sql << QStringLiteral(
            "CREATE TRIGGER records_search_add AFTER INSERT ON records_text BEGIN "
            "INSERT INTO records_search (rowid, search) VALUES (new.id, new.search); END");
        // FTS5 removes an external-content entry through this 'delete' command, given the old id
        // and text.
        sql << QStringLiteral(
            "CREATE TRIGGER records_search_remove AFTER DELETE ON records_text BEGIN "
            "INSERT INTO records_search (records_search, rowid, search) "
            "VALUES ('delete', old.id, old.search); END");
    } else {
        // pg_trgm provides gin_trgm_ops for the index below; the IF NOT EXISTS forms let these
        // steps run against objects that already exist.
        sql << QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm");
        sql << QString(u"CREATE TABLE IF NOT EXISTS records (id BIGSERIAL PRIMARY KEY, " + columns +
                       u"input BYTEA NOT NULL, UNIQUE (sha256, number))");
        sql << QStringLiteral(
            "CREATE TABLE IF NOT EXISTS records_text (id BIGINT PRIMARY KEY, search TEXT NOT "
            "NULL)");
        sql << QStringLiteral(
            "CREATE INDEX IF NOT EXISTS records_text_trigrams ON records_text "
            "USING gin (search gin_trgm_ops)");
    }
    // SQLite reaches these steps only on a file without tables, which OpenSqliteStore checks;
    // PostgreSQL may find the indexes already made.
    const QString ifNot = sqlite ? QString() : QStringLiteral("IF NOT EXISTS ");
    // This index matches Find's newest-first order, with id breaking ties within the same
    // millisecond.
    sql << QString(u"CREATE INDEX " + ifNot +
                   u"records_newest ON records (recorded_ms DESC, id DESC)");
    sql << QString(u"CREATE INDEX " + ifNot + u"records_day ON records (recorded_day)");
    return sql;
}

QString Sha256Of(const QByteArray& bytes) {
    // The digest is lowercase hex of the input bytes only; together with number it forms the
    // unique key that makes resending a record harmless.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The text for LIKE: its own %, _ and \ taken as they are.
QString LikePattern(const QString& form) {
    QString escaped;
    for (QChar c : form) {
        // This matches ESCAPE '\' in Find: for example, 10%off becomes %10\%off%.
        if (c == u'%' || c == u'_' || c == u'\\') escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

qsizetype Characters(const QString& text) {
    // Counts code points rather than UTF-16 units, so a character outside the BMP counts once
    // toward the three that trigram search needs.
    return text.toUcs4().size();
}

HistoryRecord RecordFrom(const QSqlQuery& q, bool withBytes) {
    HistoryRecord r;
    // Columns are read as id, then kFieldColumns in order, then input, exactly as Find and Get
    // select them; any change to kFieldColumns must be mirrored here.
    int i = 0;
    r.id = q.value(i++).toLongLong();
    r.number = q.value(i++).toString();
    r.recordedAt = QDateTime::fromString(q.value(i++).toString(), Qt::ISODate);
    r.shop = q.value(i++).toString();
    r.staff = q.value(i++).toString();
    r.customer = q.value(i++).toString();
    r.registration = q.value(i++).toString();
    r.chassisNumber = q.value(i++).toString();
    r.modelCode = q.value(i++).toString();
    r.carName = q.value(i++).toString();
    r.firstRegistration = q.value(i++).toString();
    r.odometerKm = q.value(i++).toInt();
    r.frontBefore = q.value(i++).toString();
    r.frontAfter = q.value(i++).toString();
    r.rearBefore = q.value(i++).toString();
    r.rearAfter = q.value(i++).toString();
    r.overall = q.value(i++).toString();
    const QString findings = q.value(i++).toString();
    // An empty column yields an empty list rather than one empty finding; Insert joins the list
    // with the same '\n'.
    if (!findings.isEmpty()) r.findings = findings.split(u'\n');
    if (withBytes) r.input = q.value(i++).toByteArray();
    return r;
}

// An atomic counter, so stores made on different threads still get distinct connection names.
std::atomic<int> connections{0};

}  // namespace

SqlStore::SqlStore(Dialect dialect)
    : dialect_(dialect),
      name_(QStringLiteral("tarvelo-history-%1").arg(++connections)),
      db_(QSqlDatabase::addDatabase(
          dialect == Dialect::kSqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
          name_)) {}

SqlStore::~SqlStore() {
    // The handle is closed and released before removeDatabase, so no QSqlDatabase copy still
    // refers to the name.
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QString SqlStore::Failure(const QSqlError& error) const {
    const QString text = error.text().simplified();
    // SQLite's native code 13 is reported as a lack of disk space.
    if (dialect_ == Dialect::kSqlite && error.nativeErrorCode() == u"13")
        return QStringLiteral("ディスクの空きが足りません（%1）。").arg(text);
    return text;
}

bool SqlStore::Exec(QSqlQuery& query, QString* problem) {
    // Failed always returns false, so the result is exec's own, with any failure recorded along
    // the way.
    return query.exec() || Failed(query.lastError(), problem);
}

bool SqlStore::Failed(const QSqlError& error, QString* problem) {
    // connectionLost_ is set afresh on each failure and so describes only the last one.
    connectionLost_ = error.type() == QSqlError::ConnectionError || !db_.isOpen();
    if (dialect_ == Dialect::kPostgresql && !connectionLost_) {
        // A server that went away fails the statement; ask the connection itself.
        QSqlQuery ping(db_);
        // If SELECT 1 still succeeds, the statement itself was at fault and the connection is
        // kept.
        connectionLost_ = !ping.exec(QStringLiteral("SELECT 1"));
    }
    if (problem) *problem = Failure(error);
    return false;
}

// Statements without values run unprepared: PostgreSQL prepares no BEGIN or CREATE.
bool SqlStore::Run(const QString& sql, QString* problem) {
    QSqlQuery query(db_);
    return query.exec(sql) || Failed(query.lastError(), problem);
}

bool SqlStore::Begin(QString* problem) {
    // A writer takes the lock at once, so two writers wait for each other (busy timeout)
    // instead of one failing when its read turns into a write.
    return Run(
        dialect_ == Dialect::kSqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"),
        problem);
}

bool SqlStore::Commit(QString* problem) {
    // A failed COMMIT is rolled back so the connection is not left inside a transaction.
    if (Run(QStringLiteral("COMMIT"), problem)) return true;
    Rollback();
    return false;
}

void SqlStore::Rollback() {
    QSqlQuery query(db_);
    // Its result is ignored: each caller has already recorded the failure that led here.
    query.exec(QStringLiteral("ROLLBACK"));
}

std::optional<int> SqlStore::SchemaVersion(QString* problem) {
    QSqlQuery query(db_);
    if (dialect_ == Dialect::kSqlite) {
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            if (problem) *problem = Failure(query.lastError());
            return std::nullopt;
        }
        return query.value(0).toInt();
    }
    // to_regclass gives NULL when history_schema does not exist, which is read as version 0.
    if (!query.exec(QStringLiteral("SELECT to_regclass('history_schema') IS NULL")) ||
        !query.next()) {
        if (problem) *problem = Failure(query.lastError());
        return std::nullopt;
    }
    if (query.value(0).toBool()) return 0;
    // max over an empty table is NULL, which toInt turns into 0.
    if (!query.exec(QStringLiteral("SELECT max(version) FROM history_schema")) || !query.next()) {
        if (problem) *problem = Failure(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

bool SqlStore::MakeTables(QString* problem) {
    if (!Begin(problem)) return false;
    const bool sqlite = dialect_ == Dialect::kSqlite;
    // Two programs may make the tables at once: the second finds them made.
    if (!sqlite && !Run(QStringLiteral("SELECT pg_advisory_xact_lock(20051213)"), problem)) {
        Rollback();
        return false;
    }
    // The version is read inside the transaction and lock, so it reflects an upgrade another
    // program has just committed.
    const std::optional<int> version = SchemaVersion(problem);
    if (!version) {
        Rollback();
        return false;
    }
    QStringList steps;
    // Each version's upgrade from the one before it, in turn.
    if (*version < 1) steps << TablesVersion1(dialect_);
    if (sqlite) {
        steps << QStringLiteral("PRAGMA user_version = %1").arg(kHistorySchemaVersion);
    } else {
        // PostgreSQL keeps the version as the single row of history_schema, replaced within the
        // same transaction.
        steps << QStringLiteral(
                     "CREATE TABLE IF NOT EXISTS history_schema (version INTEGER NOT NULL)")
              << QStringLiteral("DELETE FROM history_schema")
              << QStringLiteral("INSERT INTO history_schema (version) VALUES (%1)")
                     .arg(kHistorySchemaVersion);
    }
    // At or above the current version nothing runs, and the empty transaction simply commits.
    if (*version >= kHistorySchemaVersion) steps.clear();
    for (const QString& step : steps) {
        if (!Run(step, problem)) {
            Rollback();
            return false;
        }
    }
    return Commit(problem);
}

QList<HistoryAdded> SqlStore::Insert(const QList<HistoryRecord>& records, QString* problem) {
    if (!Begin(problem)) return {};
    QSqlQuery insert(db_);
    QSqlQuery existing(db_);
    QSqlQuery text(db_);
    const bool prepared =
        insert.prepare(u"INSERT INTO records (" + QLatin1StringView(kFieldColumns) +
                       u", recorded_ms, recorded_day, sha256, input) VALUES (?, ?, ?, ?, "
                       u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT "
                       u"(sha256, number) DO NOTHING RETURNING id") &&
        existing.prepare(
            QStringLiteral("SELECT id FROM records WHERE sha256 = ? AND number = ?")) &&
        text.prepare(QStringLiteral("INSERT INTO records_text (id, search) VALUES (?, ?)"));
    if (!prepared) {
        if (problem) {
            // Whichever statements failed to prepare leave an error, and the last valid one is the
            // one kept.
            for (const QSqlQuery* q : {&insert, &existing, &text}) {
                if (q->lastError().isValid()) *problem = Failure(q->lastError());
            }
        }
        Rollback();
        return {};
    }
    QList<HistoryAdded> added;
    for (const HistoryRecord& r : records) {
        const QString sha = Sha256Of(r.input);
        // Values follow the INSERT's placeholder order. recorded_day is the date at the record's
        // own offset, so 23:30 at +09:00 counts on that local day even though UTC is still on the
        // day before.
        const QList<QVariant> values{
            r.number,
            HistoryTimeText(r.recordedAt),
            r.shop,
            r.staff,
            r.customer,
            r.registration,
            r.chassisNumber,
            r.modelCode,
            r.carName,
            r.firstRegistration,
            r.odometerKm,
            r.frontBefore,
            r.frontAfter,
            r.rearBefore,
            r.rearAfter,
            r.overall,
            r.findings.join(u'\n'),
            // The instant as the text keeps it, to the second, so that a record sent on from
            // the outbox sorts as it did.
            r.recordedAt.toSecsSinceEpoch() * 1000,
            r.recordedAt.toOffsetFromUtc(r.recordedAt.offsetFromUtc()).date().toString(Qt::ISODate),
            sha,
            r.input,
        };
        for (int i = 0; i < values.size(); ++i) {
            // An empty text is kept as one, never as NULL.
            const QVariant& value = values[i];
            // Qt binds a null QString as SQL NULL, which the NOT NULL columns would refuse; isNull
            // tells it apart from an empty string.
            const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
            insert.bindValue(i, nullText ? QVariant(QString(QLatin1StringView(""))) : value);
        }
        if (!Exec(insert, problem)) {
            Rollback();
            return {};
        }
        HistoryAdded result;
        if (insert.next()) {
            result.outcome = HistoryAdded::Outcome::kAdded;
            result.id = insert.value(0).toLongLong();
            // Finishing releases the RETURNING result before the text insert runs on the same
            // connection.
            insert.finish();
            text.bindValue(0, result.id);
            text.bindValue(1, HistorySearchText(r));
            if (!Exec(text, problem)) {
                Rollback();
                return {};
            }
        } else {
            existing.bindValue(0, sha);
            // The empty-for-null rule is applied as in the insert, so a null number finds the row
            // stored as ''.
            existing.bindValue(1, r.number.isNull() ? QString(QLatin1StringView("")) : r.number);
            if (!Exec(existing, problem) || !existing.next()) {
                // A lookup that succeeds but returns no row leaves problem empty, so a fixed text
                // fills it.
                if (problem && problem->isEmpty())
                    *problem = QStringLiteral("記録が見つかりません。");
                Rollback();
                return {};
            }
            result.outcome = HistoryAdded::Outcome::kDuplicate;
            result.id = existing.value(0).toLongLong();
        }
        insert.finish();
        existing.finish();
        added << result;
    }
    // A failed commit has already rolled back, so none of the batch is kept.
    if (!Commit(problem)) return {};
    return added;
}

std::optional<QList<HistoryRecord>> SqlStore::Find(const HistoryQuery& query, bool withBytes,
                                                   bool oldestFirst, QString* problem) {
    // WHERE 1 = 1 lets each filter below be appended as " AND ...".
    QString sql = u"SELECT id, " + QLatin1StringView(kFieldColumns) +
                  (withBytes ? QStringLiteral(", input") : QString()) +
                  u" FROM records WHERE 1 = 1";
    QList<QVariant> values;
    if (query.from) {
        // ISO day texts sort like dates, and both ends of the range are inclusive.
        sql += QStringLiteral(" AND recorded_day >= ?");
        values << query.from->toString(Qt::ISODate);
    }
    if (query.to) {
        sql += QStringLiteral(" AND recorded_day <= ?");
        values << query.to->toString(Qt::ISODate);
    }
    if (!query.shop.isEmpty()) {
        sql += QStringLiteral(" AND shop = ?");
        values << query.shop;
    }
    const QString form = HistorySearchForm(query.text);
    if (!form.isEmpty()) {
        // Trigram matching finds nothing shorter than three characters, so shorter texts, and
        // every PostgreSQL search, use LIKE; on PostgreSQL the GIN trigram index serves that LIKE.
        if (dialect_ == Dialect::kSqlite && Characters(form) >= 3) {
            sql += QStringLiteral(
                " AND id IN (SELECT rowid FROM records_search WHERE records_search MATCH ?)");
            QString phrase = form;
            // The form becomes a single FTS5 phrase with inner quotes doubled, so its text is
            // never read as query syntax: ab"c becomes "ab""c".
            phrase.replace(u'"', QStringLiteral("\"\""));
            values << QString(u'"' + phrase + u'"');
        } else {
            sql += QStringLiteral(
                " AND id IN (SELECT id FROM records_text WHERE search LIKE ? ESCAPE '\\')");
            values << LikePattern(form);
        }
    }
    // oldestFirst gives the id order that SendOutbox drains by; otherwise records come newest
    // first, matching records_newest.
    sql += oldestFirst ? QStringLiteral(" ORDER BY id")
                       : QStringLiteral(" ORDER BY recorded_ms DESC, id DESC");
    // A limit of zero or less means no limit.
    if (query.limit > 0) sql += QStringLiteral(" LIMIT %1").arg(query.limit);
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        if (problem) *problem = Failure(q.lastError());
        return std::nullopt;
    }
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    if (!Exec(q, problem)) return std::nullopt;
    QList<HistoryRecord> records;
    while (q.next()) records << RecordFrom(q, withBytes);
    return records;
}

std::optional<HistoryRecord> SqlStore::Get(qint64 id, QString* problem) {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(u"SELECT id, " + QLatin1StringView(kFieldColumns) +
                   u", input FROM records WHERE id = ?")) {
        if (problem) *problem = Failure(q.lastError());
        return std::nullopt;
    }
    q.bindValue(0, id);
    if (!Exec(q, problem)) return std::nullopt;
    // A missing row returns nullopt without setting problem; callers tell this apart from a
    // failure by an empty problem text.
    if (!q.next()) return std::nullopt;
    return RecordFrom(q, true);
}

int SqlStore::Delete(const QList<qint64>& ids, QString* problem) {
    if (!Begin(problem)) return -1;
    QSqlQuery q(db_);
    QSqlQuery text(db_);
    if (!q.prepare(QStringLiteral("DELETE FROM records WHERE id = ?")) ||
        !text.prepare(QStringLiteral("DELETE FROM records_text WHERE id = ?"))) {
        if (problem) *problem = Failure(q.lastError().isValid() ? q.lastError() : text.lastError());
        Rollback();
        return -1;
    }
    int deleted = 0;
    for (qint64 id : ids) {
        q.bindValue(0, id);
        text.bindValue(0, id);
        // For SQLite, the records_text delete fires the trigger that drops the FTS5 entry as well.
        if (!Exec(q, problem) || !Exec(text, problem)) {
            Rollback();
            return -1;
        }
        deleted += q.numRowsAffected() > 0 ? 1 : 0;
    }
    if (!Commit(problem)) return -1;
    // The result is 1 if any id was deleted and 0 if none, not the count.
    return deleted > 0 ? 1 : 0;
}

std::optional<int> SqlStore::Count(QString* problem) {
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM records")) || !q.next()) {
        if (problem) *problem = Failure(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toInt();
}

}  // namespace tarvelo::historysql
