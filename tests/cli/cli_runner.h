#pragma once

// Runs tarvelo-cli as a user's shell would: arguments as bytes, standard input from a file,
// standard output to a file of the test's choosing (/dev/full) or captured.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "testdata.h"

namespace tarvelo::testing {

struct CliRun {
    int exitCode = -1;  // -1 when the program did not end by itself
    QByteArray out;
    QByteArray err;
};

struct CliCall {
    QList<QByteArray> arguments;
    QByteArray input = "/dev/null";  // the file standard input reads
    QByteArray output;               // where standard output goes; empty: captured
    QByteArray errorOutput;          // where standard error goes; empty: captured
    QByteArray folder;               // the working folder; empty: the test's
    bool readerGone = false;         // standard output is a pipe nobody reads, SIGPIPE ignored
    int limitMs = 60000;             // a program still running after this is stopped
    // Variables set for the run (LANG, LC_ALL...); an empty value unsets one.
    QList<std::pair<QByteArray, QByteArray>> environment;
};

inline QByteArray ReadAll(const QByteArray& path) {
    return FileBytes(QFile::decodeName(path));
}

inline CliRun RunCli(const CliCall& call) {
    QTemporaryDir capture;
    const QByteArray outPath = QFile::encodeName(capture.filePath(QStringLiteral("out")));
    const QByteArray errPath = QFile::encodeName(capture.filePath(QStringLiteral("err")));
    std::vector<std::string> words{TARVELO_CLI};
    for (const QByteArray& argument : call.arguments) words.emplace_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    if (call.readerGone) {
        if (::pipe(pipeEnds) != 0) return {};
        ::close(pipeEnds[0]);  // nobody will ever read
    }

    const pid_t child = ::fork();
    if (child == 0) {
        if (!call.folder.isEmpty() && ::chdir(call.folder.constData()) != 0) ::_exit(120);
        for (const auto& [name, value] : call.environment) {
            if (value.isEmpty()) {
                ::unsetenv(name.constData());
            } else {
                ::setenv(name.constData(), value.constData(), 1);
            }
        }
        const int in = ::open(call.input.constData(), O_RDONLY);
        const int out = call.readerGone ? pipeEnds[1]
                        : call.output.isEmpty()
                            ? ::open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                            : ::open(call.output.constData(), O_WRONLY);
        const int err = call.errorOutput.isEmpty()
                            ? ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                            : ::open(call.errorOutput.constData(), O_WRONLY);
        if (in < 0 || out < 0 || err < 0) ::_exit(121);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (call.readerGone) ::signal(SIGPIPE, SIG_IGN);
        ::execv(TARVELO_CLI, argv.data());
        ::_exit(122);
    }
    if (call.readerGone) ::close(pipeEnds[1]);

    // A program that waits on something never ends; it is stopped after a generous while
    // so that the test fails instead of hanging.
    CliRun run;
    int status = 0;
    bool ended = false;
    for (int waited = 0; waited < call.limitMs && !ended; waited += 5) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended) ::usleep(5000);
    }
    if (ended) {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
}

inline CliRun Cli(const QStringList& arguments) {
    CliCall call;
    for (const QString& argument : arguments) call.arguments << QFile::encodeName(argument);
    return RunCli(call);
}

// Every line of standard output as a JSON object; a line that does not parse fails the test.
inline QList<QJsonObject> JsonLines(const QByteArray& out) {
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
