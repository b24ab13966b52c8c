#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tarvelo {

// One fitting the shop recorded: what the report said and the input file it was made from.
// Everything but the id, the number, the time, the shop and the bytes is worked out from the
// bytes, so a record can never disagree with the set it gives back.
struct HistoryRecord {
    qint64 id = 0;         // given by the history; 0 before it is recorded
    QString number;        // the report's number, or empty
    QDateTime recordedAt;  // local time, with its offset; kept to the second
    QString shop;          // the shop's name from the settings
    QString staff;         // 担当者
    QString customer;
    QString registration;
    QString chassisNumber;
    QString modelCode;
    QString carName;
    QString firstRegistration;  // "YYYY-MM" or empty
    int odometerKm = 0;         // 0 when not given
    // "205/55R16 6.5J+45" for each axle before and after the change; empty when not given.
    QString frontBefore;
    QString frontAfter;
    QString rearBefore;
    QString rearAfter;
    QString overall;       // the judgement over every check: "OK", "CHECK", "NG" or "" (incomplete)
    QStringList findings;  // each finding that is not OK, in words
    QByteArray input;      // the input file exactly as the program saves it
    friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

// The version of the history's tables this program makes and reads (SQLite: PRAGMA
// user_version). A history of a newer version is refused, never written.
inline constexpr int kHistorySchemaVersion = 1;

// A record made from an input file's bytes: the set is read and analysed; the number, the
// time and the shop are the caller's. Nothing when the bytes are not an input file, with the
// reason in Japanese in *problem.
std::optional<HistoryRecord> RecordOf(const QByteArray& input, const QString& number,
                                      const QDateTime& recordedAt, const QString& shop,
                                      QString* problem);

// What a search asks for. An empty text lists every record in the date range.
struct HistoryQuery {
    QString text;
    std::optional<QDate> from;  // the first day, inclusive, in local time
    std::optional<QDate> to;    // the last day, inclusive
    QString shop;               // only this shop's records; empty for every shop
    int limit = 0;              // at most this many, newest first; 0 for no limit
};

// The search text of a record: the search form of its registration, customer, chassis
// number, model code, car name, report number and each part of its sizes ("215/45R17",
// "7J+48"), separated by spaces, which no search form holds, so that a text is found only
// within one field.
QString HistorySearchText(const HistoryRecord& record);

// A text as searching compares it: NFKC, without spaces (U+0020, U+3000) and hyphens
// ("-", U+2010 to U+2013, U+2212), ASCII in lower case.
QString HistorySearchForm(const QString& text);

// The [history] group of tarvelo.conf.
struct HistorySettings {
    enum class Driver { kSqlite, kPostgresql };
    Driver driver = Driver::kSqlite;
    QString sqlitePath;  // the SQLite file; HistoryFilePath() unless the settings name one
    // PostgreSQL: a service of libpq's service file, or host, port, dbname and user. A
    // password is never kept here: libpq's ~/.pgpass or PGPASSWORD serve.
    QString service;
    QString host;
    int port = 0;
    QString dbname;
    QString user;
    bool recordOnPrint = true;  // record_on_print: record whenever the report is printed or saved
    // The local outbox for a PostgreSQL history: HistoryOutboxPath() unless the settings
    // name one (outbox=).
    QString outboxPath;
};

// $XDG_DATA_HOME/tarvelo/history.sqlite3, or ~/.local/share/tarvelo/history.sqlite3.
QString HistoryFilePath();
// The local outbox of records not yet sent to the server: history-outbox.sqlite3 beside it.
QString HistoryOutboxPath();
// Reads [history] from tarvelo.conf; a missing or broken file gives the defaults.
HistorySettings ReadHistorySettings(const QString& settingsPath);

// How adding a record ended.
struct HistoryAdded {
    enum class Outcome {
        kAdded,      // recorded now
        kDuplicate,  // the same bytes with the same number were already recorded
        kQueued,     // the server could not be reached: kept in the outbox, sent later
        kFailed,     // not recorded: problem says why
    };
    Outcome outcome = Outcome::kFailed;
    qint64 id = 0;    // the record's id (the existing one for a duplicate)
    QString problem;  // in Japanese
};

// The shop's history of fittings. Every call reports a failure in problem() (Japanese) and
// never leaves the history half changed. One object serves one thread.
class History {
  public:
    virtual ~History() = default;
    // Opens the history the settings name, making its tables on first use. Nothing, with
    // the reason, when it cannot be opened: not a database, a schema newer than this
    // program's, a PostgreSQL database not in UTF-8. A refused file is never written.
    static std::unique_ptr<History> Open(const HistorySettings& settings, QString* problem);

    virtual HistoryAdded Add(const HistoryRecord& record) = 0;
    // Several records in one transaction (an import gives a batch at a time): each reported
    // as Add reports it; once it returns, a record reported added is kept even if the
    // program is killed later. On a failure none of them is kept and each is kFailed.
    virtual QList<HistoryAdded> AddAll(const QList<HistoryRecord>& records) = 0;
    // Newest first, without their bytes (Get gives them). Nothing with problem() set when
    // the history cannot be read.
    virtual std::optional<QList<HistoryRecord>> Find(const HistoryQuery& query) = 0;
    // The record with its bytes; nothing when there is none (problem() empty) or when the
    // history cannot be read (problem() says why).
    virtual std::optional<HistoryRecord> Get(qint64 id) = 0;
    // Deletes the record for good. False when there is none (problem() empty) or on failure.
    virtual bool Delete(qint64 id) = 0;
    // Records waiting in the outbox for the server; 0 for a SQLite history.
    virtual int Unsent() = 0;
    // Sends what waits in the outbox when the server can be reached; the number sent.
    virtual int SendOutbox() = 0;
    virtual QString problem() const = 0;
};

// A record's time as the history keeps and shows it: ISO 8601 with its offset, always as
// hours and minutes ("2026-12-13T21:15:00+09:00", "2026-12-13T12:15:00+00:00").
QString HistoryTimeText(const QDateTime& time);

// The CSV of records for a spreadsheet: UTF-8 with a byte-order mark, CRLF line ends, a
// header row; the columns are documented with the command line.
QByteArray HistoryCsv(const QList<HistoryRecord>& records);

// The [history] group of the user's tarvelo.conf, and the history it names: the one the
// windows and the command line share.
HistorySettings ShopHistorySettings();
std::unique_ptr<History> OpenShopHistory(QString* problem);

// When a report of a date is recorded: that day at the time of now, local with its offset.
// A report of today is recorded at this moment.
QDateTime ReportRecordTime(const QDate& date);

// Works a record out of an input file's bytes (RecordOf) and adds it to the shop's history.
// A set that cannot be read, a history that cannot be opened and a failed write all end
// kFailed with the reason.
HistoryAdded RecordInShopHistory(const QByteArray& input, const QString& number,
                                 const QDateTime& recordedAt, const QString& shop);

}  // namespace tarvelo
