/*
 * Keeps the shop's history on a PostgreSQL server, with a local SQLite outbox that takes records
 * while the server cannot be reached. Each public call first goes through Connect. Connect reuses
 * an open connection, or builds a new SqlStore, checks the server's encoding and schema version,
 * and makes the tables. A connection that cannot be opened is unreachable; a server that answers
 * but must not be written is refused. Writes drain the outbox to a reached server oldest first
 * before inserting, and otherwise land in the outbox as queued. problem_ holds the last call's
 * failure, and unreachable_ holds the last connection error.
 */
#include <QRegularExpression>
#include <QSqlError>

#include "history/sqlstore.h"

namespace tarvelo::historysql {

namespace {

// How many records of the outbox go to the server in one transaction.
constexpr int kSendBatch = 200;

// kUnreachable lets records wait in the outbox; kRefused means the server answered but nothing may
// be stored, not even locally.
enum class Reach { kReached, kUnreachable, kRefused };

class PostgresqlHistory final : public History {
  public:
    PostgresqlHistory(const HistorySettings& settings, std::unique_ptr<SqlStore> outbox)
        : settings_(settings), outbox_(std::move(outbox)) {}

    // Connects when not connected; a refused database is said in problem_.
    Reach Connect() {
        // Every failing path below leaves server_ null, so the next call tries again from scratch.
        if (server_ && server_->db().isOpen()) return Reach::kReached;
        server_.reset();
        auto store = std::make_unique<SqlStore>(Dialect::kPostgresql);
        QSqlDatabase& db = store->db();
        // connect_timeout bounds how long an unreachable server blocks the caller; the service
        // name travels in the same ';'-joined option string.
        QStringList options{QStringLiteral("connect_timeout=5")};
        if (!settings_.service.isEmpty()) options << u"service=" + settings_.service;
        db.setConnectOptions(options.join(u';'));
        if (!settings_.host.isEmpty()) db.setHostName(settings_.host);
        if (settings_.port > 0) db.setPort(settings_.port);
        if (!settings_.dbname.isEmpty()) db.setDatabaseName(settings_.dbname);
        if (!settings_.user.isEmpty()) db.setUserName(settings_.user);
        if (!db.open()) {
            // An open failure fills only unreachable_: Reached turns it into the call's problem,
            // while AddAll attaches it to queued records.
            unreachable_ = QStringLiteral("履歴のサーバーに接続できません：%1")
                               .arg(db.lastError().text().simplified());
            return Reach::kUnreachable;
        }
        QString why;
        QSqlQuery encoding(db);
        if (!encoding.exec(QStringLiteral("SHOW server_encoding")) || !encoding.next()) {
            problem_ = QStringLiteral("履歴のサーバーを読めません：%1")
                           .arg(encoding.lastError().text().simplified());
            return Reach::kRefused;
        }
        const QString name = encoding.value(0).toString();
        if (name != u"UTF8") {
            problem_ = QStringLiteral(
                           "履歴のデータベース「%1」の文字コードが %2 です。日本語の記録を保存"
                           "して検索するには、UTF8 で作ったデータベースが必要です（createdb -E "
                           "UTF8 --locale=C.UTF-8）。このデータベースには書き込みません。")
                           .arg(db.databaseName(), name);
            return Reach::kRefused;
        }
        const std::optional<int> version = store->SchemaVersion(&why);
        if (!version) {
            problem_ = QStringLiteral("履歴のサーバーを読めません：%1").arg(why);
            return Reach::kRefused;
        }
        // A schema newer than kHistorySchemaVersion belongs to a newer program, so it is refused
        // before MakeTables could touch it.
        if (*version > kHistorySchemaVersion) {
            problem_ = QStringLiteral(
                           "履歴のデータベース「%1」は新しい版のプログラムが作ったものです（版 "
                           "%2、このプログラムは版 %3 まで）。このデータベースには書き込みません。")
                           .arg(db.databaseName())
                           .arg(*version)
                           .arg(kHistorySchemaVersion);
            return Reach::kRefused;
        }
        if (!store->MakeTables(&why)) {
            problem_ = QStringLiteral("履歴の表をサーバーに作れません：%1").arg(why);
            return Reach::kRefused;
        }
        // Only a store that passed every check becomes server_.
        server_ = std::move(store);
        return Reach::kReached;
    }

    HistoryAdded Add(const HistoryRecord& record) override { return AddAll({record}).value(0); }

    QList<HistoryAdded> AddAll(const QList<HistoryRecord>& records) override {
        problem_.clear();
        const Reach reach = Connect();
        // A refused server gets no outbox fallback, and every record carries the same failure
        // text.
        if (reach == Reach::kRefused) return Failed(records.size(), problem_);
        if (reach == Reach::kReached) {
            // Older queued records reach the server before the new ones.
            SendOutbox();
            QString why;
            QList<HistoryAdded> added = server_->Insert(records, &why);
            // An empty list from Insert means failure, except when there were no records to add.
            if (!added.isEmpty() || records.isEmpty()) return added;
            // A statement that failed on a live connection is reported as an error; only a lost
            // connection falls through to the outbox.
            if (!server_->ConnectionLost()) {
                return Failed(records.size(),
                              QStringLiteral("履歴に記録できませんでした：%1").arg(why));
            }
            unreachable_ = QStringLiteral("履歴のサーバーとの接続が切れました：%1").arg(why);
            server_.reset();
        }
        // Kept locally until the server is reached again.
        QString why;
        // This point is reached both when the server was unreachable from the start and when the
        // connection dropped during Insert.
        const QList<HistoryAdded> queued = outbox_->Insert(records, &why);
        if (queued.isEmpty()) {
            return Failed(records.size(),
                          QStringLiteral("%1。未送信の記録としても保存できませんでした：%2")
                              .arg(unreachable_, why));
        }
        QList<HistoryAdded> added;
        // One kQueued entry per record the outbox took, each carrying the connection error; the
        // local outbox id is not passed on.
        for (int i = 0; i < queued.size(); ++i) {
            HistoryAdded one;
            one.outcome = HistoryAdded::Outcome::kQueued;
            one.problem = unreachable_;
            added << one;
        }
        return added;
    }

    std::optional<QList<HistoryRecord>> Find(const HistoryQuery& query) override {
        problem_.clear();
        if (!Reached()) return std::nullopt;
        QString why;
        auto found = server_->Find(query, false, false, &why);
        // Lost records the problem and drops server_ if the connection is gone.
        if (!found) Lost(QStringLiteral("履歴を読めませんでした：%1").arg(why));
        return found;
    }

    std::optional<HistoryRecord> Get(qint64 id) override {
        problem_.clear();
        if (!Reached()) return std::nullopt;
        QString why;
        auto record = server_->Get(id, &why);
        // No record with an empty why means the id is simply absent, which is not a problem.
        if (!record && !why.isEmpty()) Lost(QStringLiteral("履歴を読めませんでした：%1").arg(why));
        return record;
    }

    bool Delete(qint64 id) override {
        problem_.clear();
        if (!Reached()) return false;
        QString why;
        const int deleted = server_->Delete({id}, &why);
        // SqlStore::Delete gives -1 on failure, 1 if the row went, 0 if no such id.
        if (deleted < 0) Lost(QStringLiteral("履歴から削除できませんでした：%1").arg(why));
        return deleted > 0;
    }

    int Unsent() override { return outbox_->Count(nullptr).value_or(0); }

    int SendOutbox() override {
        if (Connect() != Reach::kReached) return 0;
        int sent = 0;
        for (;;) {
            QString why;
            HistoryQuery oldest;
            oldest.limit = kSendBatch;
            // Each pass reads up to kSendBatch of the oldest records, with their input bytes, in
            // id order; an empty or unreadable outbox ends the loop.
            const auto waiting = outbox_->Find(oldest, true, true, &why);
            if (!waiting || waiting->isEmpty()) break;
            // The server keeps each record once (the same bytes and number), so a batch sent
            // again after a failure here is harmless; it leaves the outbox only once the
            // server has committed it.
            if (server_->Insert(*waiting, &why).isEmpty()) {
                if (server_->ConnectionLost()) server_.reset();
                break;
            }
            QList<qint64> ids;
            for (const HistoryRecord& r : *waiting) ids << r.id;
            // If the local delete fails, the batch stays and is sent again later, landing on the
            // server as duplicates.
            if (outbox_->Delete(ids, &why) < 0) break;
            sent += static_cast<int>(ids.size());
        }
        return sent;
    }

    QString problem() const override { return problem_; }

  private:
    // Says why a call failed; a connection that was lost is made again on the next call.
    void Lost(const QString& why) {
        problem_ = why;
        if (server_ && server_->ConnectionLost()) server_.reset();
    }

    bool Reached() {
        const Reach reach = Connect();
        // A refused server has already written problem_ in Connect; only the unreachable case
        // needs copying.
        if (reach == Reach::kUnreachable) problem_ = unreachable_;
        return reach == Reach::kReached;
    }

    static QList<HistoryAdded> Failed(qsizetype count, const QString& why) {
        HistoryAdded failed;
        failed.problem = why;
        // Every record gets the same entry, with its outcome left at HistoryAdded's default.
        return QList<HistoryAdded>(count, failed);
    }

    HistorySettings settings_;
    std::unique_ptr<SqlStore> outbox_;
    std::unique_ptr<SqlStore> server_;
    QString problem_;
    QString unreachable_;
};

}  // namespace

std::unique_ptr<History> OpenPostgresqlHistory(const HistorySettings& settings, QString* problem) {
    // The service name is spliced into the ';'-separated connect options, so only letters, digits,
    // _, . and - are accepted; an empty name matches and means no service.
    static const QRegularExpression kServiceName(QStringLiteral("^[A-Za-z0-9_.-]*$"));
    if (!kServiceName.match(settings.service).hasMatch()) {
        if (problem)
            *problem = QStringLiteral(
                           "[history] の service=「%1」はサービス名として使えません"
                           "（英数字と _ . - のみ）。")
                           .arg(settings.service);
        return nullptr;
    }
    // Without an outbox no history is made at all.
    std::unique_ptr<SqlStore> outbox = OpenSqliteStore(
        settings.outboxPath.isEmpty() ? HistoryOutboxPath() : settings.outboxPath, problem);
    if (!outbox) return nullptr;
    auto history = std::make_unique<PostgresqlHistory>(settings, std::move(outbox));
    // Only a refused server stops opening; an unreachable one still yields a history that queues.
    if (history->Connect() == Reach::kRefused) {
        if (problem) *problem = history->problem();
        return nullptr;
    }
    // Records left over from an earlier run are sent as soon as the server is reached.
    history->SendOutbox();
    return history;
}

}  // namespace tarvelo::historysql

namespace tarvelo {

std::unique_ptr<History> History::Open(const HistorySettings& settings, QString* problem) {
    if (settings.driver == HistorySettings::Driver::kPostgresql)
        return historysql::OpenPostgresqlHistory(settings, problem);
    return historysql::OpenSqliteHistory(
        settings.sqlitePath.isEmpty() ? HistoryFilePath() : settings.sqlitePath, problem);
}

}  // namespace tarvelo
