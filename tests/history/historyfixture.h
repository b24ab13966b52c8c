/*
 * Supports the PostgreSQL tests with a cluster read from environment variables and a database of
 * its own for each test. OnServer opens a uniquely named Qt connection to the cluster's postgres
 * database, runs statements in order until one fails, and removes the connection. TestDatabase
 * uses it to create a database on construction and drop it on destruction, and Settings points a
 * HistorySettings at that database and at a given outbox file.
 */
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

#include "history/history.h"

namespace tarvelo::testing {

// The throw-away PostgreSQL cluster scripts/test starts: its socket folder, port and user.
struct TestServer {
    QString host = qEnvironmentVariable("TARVELO_TEST_PGHOST");
    // Zero when the variable is unset or not a number; only the host decides whether a server is
    // given.
    int port = qEnvironmentVariableIntValue("TARVELO_TEST_PGPORT");
    QString user = qEnvironmentVariable("TARVELO_TEST_PGUSER");
    bool Given() const { return !host.isEmpty(); }
};

inline const char* kNoServerMessage =
    "no PostgreSQL test cluster: scripts/test starts one and sets TARVELO_TEST_PGHOST, "
    "TARVELO_TEST_PGPORT and TARVELO_TEST_PGUSER";

// Runs statements on the cluster's own database (creating and dropping the tests' own).
inline bool OnServer(const TestServer& server, const QStringList& statements,
                     QString* problem = nullptr) {
    // Qt keeps connections by name, so each call needs a fresh one; the counter is atomic so tests
    // on several threads cannot share a name.
    static std::atomic<int> count{0};
    const QString name = QStringLiteral("tarvelo-test-admin-%1").arg(++count);
    bool done = true;
    {
        // The handle lives in this block so it is gone before removeDatabase, which otherwise
        // would find the connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setDatabaseName(QStringLiteral("postgres"));
        if (!db.open()) {
            done = false;
            if (problem) *problem = db.lastError().text();
        }
        for (const QString& sql : statements) {
            // Stops at the first failure; problem holds the error of the open or of that
            // statement.
            if (!done) break;
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                done = false;
                if (problem) *problem = query.lastError().text();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// A database of its own for one test, dropped after it.
class TestDatabase {
  public:
    TestDatabase(const TestServer& server, const char* encoding = "UTF8")
        : server_(server),
          name_(QStringLiteral("tarvelo_test_%1_%2").arg(::getpid()).arg(++Count())) {
        // Creating from template0 allows an encoding and locale other than template1's: C.UTF-8
        // for UTF8, plain C for any other encoding.
        const QString locale = QString::fromLatin1(encoding) == u"UTF8" ? QStringLiteral("C.UTF-8")
                                                                        : QStringLiteral("C");
        QString problem;
        made_ = OnServer(server_,
                         {QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING '%2' "
                                         "LC_COLLATE '%3' LC_CTYPE '%3'")
                              .arg(name_, QString::fromLatin1(encoding), locale)},
                         &problem);
        EXPECT_TRUE(made_) << problem.toStdString();
    }
    ~TestDatabase() {
        // Only a database that was created is dropped; FORCE also ends sessions still connected to
        // it.
        if (made_) OnServer(server_, {QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name_)});
    }
    // Copying is deleted so a database is dropped only once.
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    HistorySettings Settings(const QString& outboxPath) const {
        HistorySettings settings;
        settings.driver = HistorySettings::Driver::kPostgresql;
        settings.host = server_.host;
        settings.port = server_.port;
        settings.user = server_.user;
        settings.dbname = name_;
        settings.outboxPath = outboxPath;
        return settings;
    }
    const QString& name() const { return name_; }

  private:
    static std::atomic<int>& Count() {
        static std::atomic<int> count{0};
        return count;
    }
    TestServer server_;
    QString name_;
    bool made_ = false;
};

}  // namespace tarvelo::testing
