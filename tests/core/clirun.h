#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

namespace tarvelo::testing {

// The test data folder, with a trailing slash.
inline const QString kCliData = QStringLiteral(TARVELO_TEST_DATA "/");

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs tarvelo-cli with the arguments and waits for it to end.
inline CliRun RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TARVELO_CLI), args);
    EXPECT_TRUE(process.waitForFinished(20000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// One object per non-empty line of JSON output; a line that does not parse fails the test.
inline QList<QJsonObject> JsonObjectLines(const QByteArray& out) {
    QList<QJsonObject> objects;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(doc.isObject()) << line.toStdString();
        objects << doc.object();
    }
    return objects;
}

}  // namespace tarvelo::testing
