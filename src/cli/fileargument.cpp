/*
 * Reads command-line file arguments, with "-" standing for standard input, and tells whether two
 * names lead to the same file.
 */
#include "cli/fileargument.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tarvelo::cli {

namespace {

bool StatusOf(const QByteArray& name, struct stat& status) {
    // For "-" the status of the open standard input descriptor is used.
    if (name == "-") return ::fstat(STDIN_FILENO, &status) == 0;
    return ::stat(name.constData(), &status) == 0;
}

}  // namespace

FileArgument::FileArgument(const QByteArray& bytes)
    : name(bytes), shown(QString::fromUtf8(bytes)) {}

FileBytes ReadFileArgument(const FileArgument& file) {
    if (file.IsStandardInput()) return ReadDataStream(STDIN_FILENO);
    return ReadDataFileNamed(file.name);
}

bool SameFile(const QByteArray& a, const QByteArray& b) {
    struct stat first {};
    struct stat second {};
    if (!StatusOf(a, first) || !StatusOf(b, second)) return false;
    // The same device and inode means the same file, so a hard link and its target match.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace tarvelo::cli
