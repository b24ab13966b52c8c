#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace tarvelo {

// The system calls a save makes on its temporary file, gathered so that a test can make
// one of them fail the way a full disk, a quota or a network file system does.
struct SaveSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fdatasync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
const SaveSystemCalls& RealSaveSystemCalls();

// Saves bytes as the whole file at path, or leaves what was there untouched:
// - a name that exists and is not a regular file (a folder, a device, a FIFO, a socket)
//   is refused with kNotRegularFileReason and nothing is written;
// - a symbolic link is followed: the file it points to is replaced and the link stays;
// - the bytes go to a new file in the same folder, which is written, synced and closed,
//   each step checked, and only then renamed over the old file, whose permissions and
//   owner it takes where it can.
// Returns an empty text on success, else the reason in Japanese.
QString SaveDataFile(const QString& path, const QByteArray& bytes, const SaveSystemCalls& calls);

}  // namespace tarvelo
