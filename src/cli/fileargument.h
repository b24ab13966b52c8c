#pragma once

#include <QByteArray>
#include <QString>

#include "core/files/datafile.h"

namespace tarvelo::cli {

// A file named on the command line. The name is kept as the bytes given, so that a name
// that is not valid UTF-8 (a Shift_JIS name from an old archive) still opens; JSON and
// messages show it decoded, with U+FFFD in place of bytes that are not UTF-8. "-" is
// standard input.
struct FileArgument {
    QByteArray name;
    QString shown;

    explicit FileArgument(const QByteArray& bytes);
    bool IsStandardInput() const { return name == "-"; }
};

// Reads the file: standard input for "-", else a regular file only (see ReadDataFile).
FileBytes ReadFileArgument(const FileArgument& file);

// Whether two names lead to the same file (the same device and inode, so that symbolic and
// hard links count); "-" stands for standard input. False when either does not exist.
bool SameFile(const QByteArray& a, const QByteArray& b);

}  // namespace tarvelo::cli
