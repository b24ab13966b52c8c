#include "core/files/safesave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <optional>

#include "core/files/datafile.h"
#include "core/files/fileerror.h"

namespace tarvelo {

namespace {

int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// Where a save lands once symbolic links are followed.
struct Target {
    QByteArray path;
    bool exists = false;
    struct stat status {};
};

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Follows links to the file they name, a name that does not exist yet included, so that
// a save through a link writes where the link points, as any editor does.
std::optional<Target> Resolve(QByteArray path, int* error) {
    for (int links = 0; links <= 40; ++links) {
        Target target;
        target.path = path;
        if (::lstat(path.constData(), &target.status) != 0) {
            if (errno != ENOENT) break;
            return target;
        }
        target.exists = true;
        if (!S_ISLNK(target.status.st_mode)) return target;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), link, sizeof link);
        if (length < 0) break;
        if (static_cast<size_t>(length) == sizeof link) {
            errno = ENAMETOOLONG;
            break;
        }
        const QByteArray to(link, length);
        path = to.startsWith('/') ? to : FolderOf(path) + '/' + to;
        errno = ELOOP;
    }
    *error = errno;
    return std::nullopt;
}

// A new, hidden file beside the target: the rename that replaces the target then stays
// within one file system. The umask applies to it as to any new file.
int CreateTemporary(const SaveSystemCalls& calls, const Target& target, QByteArray* name) {
    const QByteArray folder = FolderOf(target.path);
    // Cut so that a long name still leaves room for the dot and the random part.
    const QByteArray base = target.path.mid(target.path.lastIndexOf('/') + 1).left(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder + "/." + base + '.' +
                QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = calls.open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new file takes the old one's owner and permissions; a user who may not give the
// file its old owner still gets the save, with the file as their own.
void KeepOwnerAndPermissions(int fd, const Target& target) {
    if (!target.exists) return;
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), target.status.st_gid) != 0) {
        // Neither owner nor group may be kept: the new file is the user's own.
    }
    (void)::fchmod(fd, target.status.st_mode & 07777);
}

bool WriteWhole(const SaveSystemCalls& calls, int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;  // a write that takes nothing: the disk has no room
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A file system that cannot sync at all says so with EINVAL; the data is then as safe as
// that file system makes it, and the save goes on. Every other failure is the disk's.
bool Sync(const SaveSystemCalls& calls, int fd) {
    if (calls.fdatasync(fd) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP;
}

// After the rename the save has happened; syncing the folder only makes the new name
// last through a power cut sooner, so its failure is not the save's.
void SyncFolder(const QByteArray& path) {
    const int fd = ::open(FolderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    (void)::close(fd);
}

// Removes the temporary file of a failed save; the old file was never touched.
QString Discard(const QByteArray& temporary, int error) {
    (void)::unlink(temporary.constData());
    return FileErrorReason(error);
}

}  // namespace

const SaveSystemCalls& RealSaveSystemCalls() {
    static const SaveSystemCalls calls{OpenFile, ::write, ::fdatasync, ::close, ::rename};
    return calls;
}

QString SaveDataFile(const QString& path, const QByteArray& bytes, const SaveSystemCalls& calls) {
    int error = 0;
    const std::optional<Target> target = Resolve(QFile::encodeName(path), &error);
    if (!target) return FileErrorReason(error);
    if (target->exists) {
        if (!S_ISREG(target->status.st_mode)) return kNotRegularFileReason;
        // A file the user made read-only is not replaced behind their back.
        if (::access(target->path.constData(), W_OK) != 0) return FileErrorReason(errno);
    }

    QByteArray temporary;
    const int fd = CreateTemporary(calls, *target, &temporary);
    if (fd < 0) return FileErrorReason(errno);
    KeepOwnerAndPermissions(fd, *target);
    if (!WriteWhole(calls, fd, bytes) || !Sync(calls, fd)) {
        error = errno;
        (void)calls.close(fd);
        return Discard(temporary, error);
    }
    // Network file systems and quotas may report a failed write only here.
    if (calls.close(fd) != 0) return Discard(temporary, errno);
    if (calls.rename(temporary.constData(), target->path.constData()) != 0)
        return Discard(temporary, errno);
    SyncFolder(target->path);
    return QString();
}

QString SaveDataFile(const QString& path, const QByteArray& bytes) {
    return SaveDataFile(path, bytes, RealSaveSystemCalls());
}

}  // namespace tarvelo
