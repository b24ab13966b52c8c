// The shared writer: what is not a regular file is refused, a failure at any step keeps the
// old file, and a save killed at any moment leaves one whole version.
#include "core/files/safesave.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <random>

#include "core/files/datafile.h"
#include "core/files/fileerror.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;

namespace {

// Two distinct contents; after any refused or failed save the file must still equal kOld.
const QByteArray kOld = QByteArrayLiteral("\"old\"\r\n");
const QByteArray kNew = QByteArrayLiteral("\"new\"\r\n");

// Gives a marker instead of empty bytes when the file cannot be opened, so a missing file is told
// apart from an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Writes with QFile directly, without SaveDataFile, to set up the starting file.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden and system entries are listed too, so a dot-prefixed temporary file or a special node
// shows up. Sorting by name keeps comparisons stable.
QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// lstat does not follow a final symbolic link, so for a link this is the link's own status.
struct stat LinkStatus(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

// Things that are not regular files, made in a folder: a FIFO, a socket, a character
// device (only root may make one) and a folder.
struct SpecialFile {
    const char* name;
    mode_t type;
    // Returns whether the node was created at the path.
    bool (*make)(const QByteArray& path);
};

bool MakeFifo(const QByteArray& path) {
    return ::mkfifo(path.constData(), 0644) == 0;
}
bool MakeFolder(const QByteArray& path) {
    return ::mkdir(path.constData(), 0755) == 0;
}
bool MakeDevice(const QByteArray& path) {
    return ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // like /dev/null
}
bool MakeSocket(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL, so a path as long as the array is
    // refused. The zero-initialised address supplies the NUL.
    if (fd < 0 || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    // Binding creates the socket node at the path, and it stays there after the descriptor is
    // closed.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Lets gtest print a case by its name.
void PrintTo(const SpecialFile& f, std::ostream* os) {
    *os << f.name;
}

class NotRegularFileTest : public ::testing::TestWithParam<SpecialFile> {};

TEST_P(NotRegularFileTest, IsRefusedAndStaysWhatItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("target.rdw");
    // Only the device case may be skipped when the node cannot be made; any other failure to make
    // the node fails the test.
    if (!GetParam().make(QFile::encodeName(path))) {
        if (GetParam().type == S_IFCHR) GTEST_SKIP() << "making a device node needs root";
        FAIL() << "cannot make the " << GetParam().name;
    }
    const struct stat before = LinkStatus(path);
    const QString link = dir.filePath("link.rdw");
    // The same node is also reached through a symbolic link, which must be refused in the same
    // way.
    ASSERT_TRUE(QFile::link(path, link));

    for (const QString& name : {path, link}) {
        EXPECT_EQ(SaveDataFile(name, kNew), kNotRegularFileReason) << name.toStdString();
    }
    // Unchanged mode, inode and device number show the node was neither replaced nor renamed over.
    const struct stat after = LinkStatus(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_TRUE(S_ISLNK(LinkStatus(link).st_mode));
    EXPECT_EQ(Entries(dir), (QStringList{"link.rdw", "target.rdw"}));  // nothing left behind
    // A folder must also stay empty, so the save created nothing inside it.
    if (S_ISDIR(after.st_mode)) {
        EXPECT_TRUE(QDir(path).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, NotRegularFileTest,
                         ::testing::Values(SpecialFile{"FIFO", S_IFIFO, MakeFifo},
                                           SpecialFile{"socket", S_IFSOCK, MakeSocket},
                                           SpecialFile{"CharacterDevice", S_IFCHR, MakeDevice},
                                           SpecialFile{"Folder", S_IFDIR, MakeFolder}),
                         CaseName());

TEST(SafeSave, ReplacesAWholeFileAndKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car");
    // The first save creates the file.
    ASSERT_EQ(SaveDataFile(path, kOld), QString());
    // Permissions are set to 0640 by hand, so the next save can be seen to carry them over to the
    // new contents.
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    EXPECT_EQ(SaveDataFile(path, kNew), QString());
    EXPECT_EQ(Contents(path), kNew);
    EXPECT_EQ(LinkStatus(path).st_mode & 07777, 0640u);
    // Only the target remains, so no temporary file is left after a successful save.
    EXPECT_EQ(Entries(dir), QStringList{"car"});
}

// A link stays a link: the file it points to gets the new contents, as with any editor. A
// link to a name that does not exist yet creates that file.
TEST(SafeSave, SavesThroughASymbolicLink) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    const QString file = dir.filePath("data/car.rdw");
    Write(file, kOld);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // A relative link target is resolved from the link's own folder, so this link points to
    // data/car.rdw.
    ASSERT_EQ(::symlink("data/car.rdw", QFile::encodeName(dir.filePath("link.rdw")).constData()),
              0);
    // This link points to a name that does not exist yet.
    ASSERT_EQ(
        ::symlink("data/new.rdw", QFile::encodeName(dir.filePath("dangling.rdw")).constData()), 0);

    EXPECT_EQ(SaveDataFile(dir.filePath("link.rdw"), kNew), QString());
    EXPECT_TRUE(S_ISLNK(LinkStatus(dir.filePath("link.rdw")).st_mode));
    EXPECT_EQ(Contents(file), kNew);
    // The file behind the link keeps its 0600 mode.
    EXPECT_EQ(LinkStatus(file).st_mode & 07777, 0600u);

    EXPECT_EQ(SaveDataFile(dir.filePath("dangling.rdw"), kNew), QString());
    EXPECT_TRUE(S_ISLNK(LinkStatus(dir.filePath("dangling.rdw")).st_mode));
    EXPECT_EQ(Contents(dir.filePath("data/new.rdw")), kNew);
    // The new file appears in data beside car.rdw, with no temporary file left there.
    EXPECT_EQ(QDir(dir.filePath("data")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"car.rdw", "new.rdw"}));

    // A link that points at itself cannot be resolved, and the save reports ELOOP.
    ASSERT_EQ(::symlink("loop.rdw", QFile::encodeName(dir.filePath("loop.rdw")).constData()), 0);
    EXPECT_EQ(SaveDataFile(dir.filePath("loop.rdw"), kNew), FileErrorReason(ELOOP));
}

// One step of the save fails the way a full disk, a quota or a network file system does.
struct InjectedFailure {
    const char* name;
    // The real system calls with one step replaced.
    SaveSystemCalls calls;
    // The errno whose reason the save must return.
    int error;
};

void PrintTo(const InjectedFailure& f, std::ostream* os) {
    *os << f.name;
}

// Starts from the real calls, so every step except the changed one behaves normally.
SaveSystemCalls With(void (*change)(SaveSystemCalls&)) {
    SaveSystemCalls calls = RealSaveSystemCalls();
    change(calls);
    return calls;
}

const InjectedFailure kFailures[] = {
    {"CreateNoRoom", With([](SaveSystemCalls& c) {
         // Creating the temporary file fails.
         c.open = [](const char*, int, mode_t) { return errno = ENOSPC, -1; };
     }),
     ENOSPC},
    {"WriteHalfThenNoRoom", With([](SaveSystemCalls& c) {
         // Calls alternate through the static flag: one writes half the bytes asked for, the next
         // fails with ENOSPC. The save must continue after a short write and then report the
         // error.
         c.write = [](int fd, const void* data, size_t size) -> ssize_t {
             static bool wroteHalf = false;
             wroteHalf = !wroteHalf;
             if (!wroteHalf) return errno = ENOSPC, -1;
             return ::write(fd, data, size / 2);
         };
     }),
     ENOSPC},
    {"WriteTakesNothing", With([](SaveSystemCalls& c) {
         // A write that accepts nothing must be reported as ENOSPC, so the save cannot loop
         // forever on it.
         c.write = [](int, const void*, size_t) -> ssize_t { return 0; };
     }),
     ENOSPC},
    {"SyncIoError",
     With([](SaveSystemCalls& c) { c.fdatasync = [](int) { return errno = EIO, -1; }; }), EIO},
    {"SyncOverQuota",
     With([](SaveSystemCalls& c) { c.fdatasync = [](int) { return errno = EDQUOT, -1; }; }),
     EDQUOT},
    {"CloseIoError", With([](SaveSystemCalls& c) {
         // The descriptor is really closed before the failure is reported, so only the result is
         // an error. A failing close must still fail the save, since a file system can report a
         // write error only at close.
         c.close = [](int fd) { return ::close(fd), errno = EIO, -1; };
     }),
     EIO},
    {"CloseNoRoom", With([](SaveSystemCalls& c) {
         c.close = [](int fd) { return ::close(fd), errno = ENOSPC, -1; };
     }),
     ENOSPC},
    {"RenameAcrossDisks", With([](SaveSystemCalls& c) {
         // EXDEV means the temporary file and the target are on different file systems, and the
         // save must report it.
         c.rename = [](const char*, const char*) { return errno = EXDEV, -1; };
     }),
     EXDEV},
};

class InjectedFailureTest : public ::testing::TestWithParam<InjectedFailure> {};

TEST_P(InjectedFailureTest, KeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car.ipw");
    Write(path, kOld);
    // The new contents are far larger than kOld, so any partly written result would differ from
    // both.
    EXPECT_EQ(SaveDataFile(path, kNew.repeated(100), GetParam().calls),
              FileErrorReason(GetParam().error));
    EXPECT_EQ(Contents(path), kOld);
    EXPECT_EQ(Entries(dir), QStringList{"car.ipw"});  // the temporary file is gone
}

INSTANTIATE_TEST_SUITE_P(Steps, InjectedFailureTest, ::testing::ValuesIn(kFailures), CaseName());

// A real limit on file size, as a quota sets one: the write fails with EFBIG.
TEST(SafeSave, FileSizeLimitKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car.rdw");
    Write(path, kOld);
    // The size limit is set only in a child, so it does not affect the test process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 1000 bytes is below the 7000 bytes to write (1000 copies of a 7-byte line).
        const rlimit limit{1000, 1000};
        ::signal(SIGXFSZ, SIG_IGN);
        // SIGXFSZ is ignored just before, so going over the limit makes write fail with EFBIG
        // instead of killing the child.
        const bool limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        const bool refused = SaveDataFile(path, kNew.repeated(1000)) == FileErrorReason(EFBIG);
        ::_exit(limited && refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 0 means both that the limit was set and that the save returned the EFBIG reason.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Contents(path), kOld);
    EXPECT_EQ(Entries(dir), QStringList{"car.rdw"});
}

// A process that saves over and over, killed at 200 random moments: the file is always
// one of the two versions, whole.
TEST(SafeSave, KilledAtAnyMomentLeavesOneWholeVersion) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car.rdw");
    // The two versions differ in size and bytes, so any mix or truncation is detected.
    const QByteArray versions[] = {QByteArray(300 * 1024, 'a'), QByteArray(200 * 1024, 'b')};
    ASSERT_EQ(SaveDataFile(path, versions[0]), QString());
    // A fixed seed makes the kill moments the same on every run.
    std::mt19937 random(20050401);
    std::uniform_int_distribution<int> moment(0, 4000);  // microseconds into the saving
    int leftovers = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // The pipe lets the parent wait until the child is running before it times the kill.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(started[0]);
            (void)!::write(started[1], "s", 1);
            // Saves alternate between the two versions without end. PR_SET_PDEATHSIG above kills
            // the child if the test process dies first.
            for (unsigned n = 0;; ++n) SaveDataFile(path, versions[n % 2]);
        }
        ::close(started[1]);
        char byte;
        ASSERT_EQ(::read(started[0], &byte, 1), 1);
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const QByteArray contents = Contents(path);
        // After each kill, the file must equal one version exactly.
        ASSERT_TRUE(contents == versions[0] || contents == versions[1])
            << "kill " << kill << ": " << contents.size() << " bytes";
        // A save killed half-way leaves its hidden temporary file beside the target.
        for (const QString& name : Entries(dir)) {
            // Any other entry must be a dot-prefixed temporary file. It is removed so it is not
            // counted again after the next kill.
            if (name == u"car.rdw") continue;
            ASSERT_TRUE(name.startsWith(u".car.rdw.")) << name.toStdString();
            QFile::remove(dir.filePath(name));
            ++leftovers;
        }
    }
    // Leftover temporary files are only recorded, never treated as a failure.
    RecordProperty("temporary_files_left_by_kills", leftovers);
}

}  // namespace
