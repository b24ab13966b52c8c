#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <functional>
#include <string>

#include "cli/console.h"
#include "cli/fileargument.h"
#include "cli/messages.h"

namespace tarvelo::cli {

// What the work on one file gave: its output, its messages for standard error, its status.
struct FileReport {
    std::string out;
    QStringList complaints;
    int status = kAllDone;
};

// Says in the file's report that a file was not saved at `path`, and why: `what` is the
// message for the kind of file (ResultFileNotSaved, ReportNotSaved).
void ReportNotSaved(FileReport& report, Message what, const QByteArray& path, const QString& error);

using FileWork = std::function<void(const FileArgument& file, FileReport& report)>;

// Works through the files and writes each file's report in the order the files were given,
// as soon as it and those before it are done; gives the highest status. A large batch is
// shared among the processor's cores, which changes nothing in what is written; standard
// input ("-") keeps the work on one thread. The work stops early once the output fails.
int RunBatch(Console& console, const QList<QByteArray>& files, const FileWork& work);

}  // namespace tarvelo::cli
