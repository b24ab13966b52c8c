/*
 * Tests the data file readers against the file system. The named reader opens a path by its raw
 * bytes, refuses anything that is not a regular file with one shared reason, and turns failures
 * into fixed Japanese texts. The stream reader reads a descriptor to its end, up to
 * kMaxDataFileBytes. Write and MakeSocket create the test files through POSIX calls, so the names
 * reach the disk as bytes with no Qt decoding between.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "core/files/datafile.h"
#include "core/files/fileerror.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;

namespace {

// Two short CRLF lines, far below the reader's cap, so each read is expected to return them whole.
const QByteArray kContent("15\r\n6.5\r\n");

// Writes a file under a name given as bytes.
bool Write(const QByteArray& name, const QByteArray& bytes) {
    // open takes the name bytes as they are, so a name that is not UTF-8 still lands on disk.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // A short write counts as failure, and so does a failed close.
    const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) ==
                         static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

// Something that is not a regular file, made under the given name.
struct NonRegularCase {
    const char* name;
    std::function<bool(const QByteArray& path)> make;
    friend void PrintTo(const NonRegularCase& c, std::ostream* os) { *os << c.name; }
};

bool MakeSocket(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps a terminating NUL after the copied path, which is why the path must
    // be shorter than sun_path.
    if (fd < 0 || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    // Binding creates the socket file, which stays on disk after close until it is unlinked.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

class NonRegularFileTest : public ::testing::TestWithParam<NonRegularCase> {};

}  // namespace

// A FIFO with no writer would hold an ordinary open forever; every reader refuses it, and
// a folder, a device and a socket, at once and with the same reason.
TEST_P(NonRegularFileTest, RefusedWithoutReading) {
    // A short folder name: a socket's path must fit in 108 bytes.
    char folder[] = "/tmp/tarvelo-XXXXXX";
    // mkdtemp fills in the XXXXXX of the folder name in place.
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const QByteArray path = QByteArray(folder) + "/thing";
    ASSERT_TRUE(GetParam().make(path)) << std::strerror(errno);

    const FileBytes read = ReadDataFileNamed(path);
    EXPECT_EQ(read.error, kNotRegularFileReason);
    EXPECT_EQ(read.bytes, QByteArray());
    // The input and result readers give the same reason as the named reader, so each goes through
    // the same refusal.
    EXPECT_EQ(ReadInputFile(QString::fromUtf8(path)).error, kNotRegularFileReason);
    EXPECT_EQ(ReadResultFile(QString::fromUtf8(path)).error, kNotRegularFileReason);

    ::unlink(path.constData());
    ::rmdir(path.constData());
    ::rmdir(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NonRegularFileTest,
    ::testing::Values(
        NonRegularCase{"Fifo",
                       [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }},
        NonRegularCase{"Folder",
                       [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }},
        NonRegularCase{"Socket", MakeSocket},
        NonRegularCase{
            "DeviceThroughALink",
            [](const QByteArray& p) { return ::symlink("/dev/null", p.constData()) == 0; }}),
    CaseName());

TEST(DataFileReader, OpensANameByItsBytes) {
    QTemporaryDir dir;
    // "テスト.ipw" in Shift_JIS: not UTF-8, so a decoded name would lose these bytes.
    const QByteArray name = QFile::encodeName(dir.path()) + "/\x83\x65\x83\x58\x83\x67.ipw";
    ASSERT_TRUE(Write(name, kContent));
    const FileBytes read = ReadDataFileNamed(name);
    EXPECT_EQ(read.error, QString());
    EXPECT_EQ(read.bytes, kContent);
}

TEST(DataFileReader, FailuresGiveTheJapaneseReason) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    EXPECT_EQ(ReadDataFileNamed(folder + "/missing.ipw").error,
              "ファイルまたはフォルダが見つかりません。");
    // An empty name gets the same not-found reason as a missing file.
    EXPECT_EQ(ReadDataFileNamed(QByteArray()).error, "ファイルまたはフォルダが見つかりません。");
    // A name cut at a NUL byte would name another file.
    ASSERT_TRUE(Write(folder + "/car", kContent));
    // The length 9 keeps the NUL inside the name; car exists, so only a name kept whole reaches
    // the not-found reason.
    EXPECT_EQ(ReadDataFileNamed(folder + QByteArray("/car\0.ipw", 9)).error,
              "ファイルまたはフォルダが見つかりません。");
    ASSERT_TRUE(Write(folder + "/file", kContent));
    // file is a regular file, so using it as a folder in the path gets its own reason.
    EXPECT_EQ(ReadDataFileNamed(folder + "/file/car.ipw").error,
              "パスの途中にフォルダではないものがあります。");
}

TEST(DataFileReader, StreamReadsAPipeToItsEnd) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The write fits in the pipe's buffer, so it does not block. The write end is closed before
    // reading, so the reader sees end of file.
    ASSERT_EQ(::write(ends[1], kContent.constData(), static_cast<size_t>(kContent.size())),
              kContent.size());
    ::close(ends[1]);
    const FileBytes read = ReadDataStream(ends[0]);
    ::close(ends[0]);
    EXPECT_EQ(read.error, QString());
    EXPECT_EQ(read.bytes, kContent);
}

TEST(DataFileReader, StreamStopsAt64KiB) {
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath("big"));
    // A 100 KiB file is larger than the cap, so the read stops at kMaxDataFileBytes instead of
    // reading to the end.
    ASSERT_TRUE(Write(name, QByteArray(100 * 1024, 'x')));
    const int fd = ::open(name.constData(), O_RDONLY);
    const FileBytes read = ReadDataStream(fd);
    ::close(fd);
    EXPECT_EQ(read.bytes.size(), kMaxDataFileBytes);
}

TEST(DataFileReader, StreamErrorGivesTheReason) {
    // -1 is no descriptor, so the read fails with EBADF and returns no bytes.
    const FileBytes read = ReadDataStream(-1);
    EXPECT_EQ(read.error, FileErrorReason(EBADF));
    EXPECT_EQ(read.bytes, QByteArray());
}
