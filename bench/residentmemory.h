#pragma once
// Prints a line with a step's name and the process's resident memory after it, in kB: the
// whole (VmRSS), then its anonymous, file-backed and shared parts.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdio>

inline void PrintResidentMemory(const char* step) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> lines = status.readAll().split('\n');
    std::printf("%-28s", step);
    for (const char* key : {"VmRSS:", "RssAnon:", "RssFile:", "RssShmem:"}) {
        for (const QByteArray& line : lines) {
            if (line.startsWith(key)) {
                std::printf(" %8s",
                            line.mid(qstrlen(key)).trimmed().chopped(3).trimmed().constData());
            }
        }
    }
    std::printf("\n");
    std::fflush(stdout);
}
