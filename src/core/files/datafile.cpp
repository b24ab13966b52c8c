#include "core/files/datafile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>

#include "core/files/fileerror.h"

namespace tarvelo {

namespace {

constexpr const char* kCp932 = "windows-31j";

// Qt's converters count invalid characters for their whole life; reading that count
// before and after a call tells whether this call met one, so one converter serves all.
class Cp932Decoder : public QStringDecoder {
  public:
    Cp932Decoder() : QStringDecoder(kCp932, QStringConverter::Flag::Stateless) {}
    qsizetype InvalidCount() const { return state.invalidChars; }
};

class Cp932Encoder : public QStringEncoder {
  public:
    Cp932Encoder() : QStringEncoder(kCp932, QStringConverter::Flag::Stateless) {}
    qsizetype InvalidCount() const { return state.invalidChars; }
};

// Printable ASCII is the same in code page 932 (its control codes are not all the same).
bool IsPlainAscii(QByteArrayView bytes) {
    for (char c : bytes) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

bool IsPlainAscii(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    }
    return true;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

FileValue Decoded(QByteArrayView raw) {
    FileValue value;
    if (const auto text = DecodeCp932(raw)) {
        value.text = *text;
    } else {
        value.decoded = false;
    }
    return value;
}

// Reads until `limit` bytes or the end. A descriptor left non-blocking by whoever opened it
// (a pipe shared with another program) is waited on rather than failed.
FileBytes ReadUpTo(int fd, qsizetype limit) {
    FileBytes result;
    result.bytes.resize(limit);
    qsizetype total = 0;
    while (total < limit) {
        const ssize_t got =
            ::read(fd, result.bytes.data() + total, static_cast<size_t>(limit - total));
        if (got > 0) {
            total += got;
        } else if (got == 0) {
            break;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, -1);
        } else {
            result.error = FileErrorReason(errno);
            result.bytes.clear();
            return result;
        }
    }
    result.bytes.truncate(total);
    return result;
}

}  // namespace

QList<FileValue> SplitValues(QByteArrayView bytes, int maxValues) {
    QList<FileValue> values;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n && values.size() < maxValues) {
        while (i < n && IsBlank(bytes[i])) ++i;
        QByteArrayView raw;
        const bool quoted = i < n && bytes[i] == '"';
        if (quoted) {
            const qsizetype start = ++i;
            while (i < n && bytes[i] != '"' && !IsLineEnd(bytes[i])) ++i;
            raw = bytes.sliced(start, i - start);
            while (i < n && bytes[i] != ',' && !IsLineEnd(bytes[i])) ++i;
        } else {
            const qsizetype start = i;
            while (i < n && bytes[i] != ',' && !IsLineEnd(bytes[i])) ++i;
            qsizetype end = i;
            while (end > start && IsBlank(bytes[end - 1])) --end;
            raw = bytes.sliced(start, end - start);
        }
        values.append(Decoded(raw));
        values.back().quoted = quoted;
        // Step over the separator; CR LF counts as one line end.
        if (i < n) {
            if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
            ++i;
        }
    }
    return values;
}

FileBytes ReadDataFile(const QString& path) {
    return ReadDataFileNamed(QFile::encodeName(path));
}

FileBytes ReadDataFileNamed(const QByteArray& name) {
    return ReadRegularFileNamed(name, kMaxDataFileBytes, false);
}

FileBytes ReadRegularFile(const QString& path, qsizetype maxBytes) {
    return ReadRegularFileNamed(QFile::encodeName(path), maxBytes, true);
}

FileBytes ReadRegularFileNamed(const QByteArray& name, qsizetype maxBytes, bool refuseLarger) {
    FileBytes result;
    // A name cannot hold a NUL byte; cut there, it would name another file.
    if (name.isEmpty() || name.contains('\0')) {
        result.error = FileErrorReason(ENOENT);
        return result;
    }
    // Opening without waiting: a FIFO would otherwise block the open until a writer came.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A socket cannot be opened at all; it is refused as what it is.
        const int error = errno;
        struct stat status {};
        const bool notRegular = ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode);
        result.error = notRegular ? kNotRegularFileReason : FileErrorReason(error);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.error = FileErrorReason(errno);
    } else if (!S_ISREG(status.st_mode)) {
        result.error = kNotRegularFileReason;
    } else {
        // A file that says its size is read in one call; a size of 0 may be untrue
        // (files under /proc), so those are read until their end.
        const qsizetype size = static_cast<qsizetype>(status.st_size);
        if (refuseLarger && size > maxBytes) {
            result.error = FileTooLargeReason(maxBytes);
        } else {
            result = ReadUpTo(fd, size > 0 && size < maxBytes ? size : maxBytes);
            // A file that did not say its size may still be larger than taken.
            if (refuseLarger && result.error.isEmpty() && result.bytes.size() >= maxBytes) {
                char more = 0;
                if (::read(fd, &more, 1) == 1) {
                    result.bytes.clear();
                    result.error = FileTooLargeReason(maxBytes);
                }
            }
        }
    }
    ::close(fd);
    return result;
}

QString FileTooLargeReason(qsizetype maxBytes) {
    return QStringLiteral("ファイルが大きすぎます（%1 MB まで）。").arg(maxBytes / (1024 * 1024));
}

FileBytes ReadDataStream(int descriptor) {
    return ReadUpTo(descriptor, kMaxDataFileBytes);
}

FileBytes ReadDataStream(int descriptor, qsizetype maxBytes) {
    FileBytes result = ReadUpTo(descriptor, maxBytes + 1);
    if (result.error.isEmpty() && result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.error = FileTooLargeReason(maxBytes);
    }
    return result;
}

bool Cp932Available() {
    return QStringEncoder(kCp932).isValid() && QStringDecoder(kCp932).isValid();
}

std::optional<QByteArray> EncodeCp932(const QString& text) {
    if (IsPlainAscii(text)) return text.toLatin1();
    thread_local Cp932Encoder encoder;
    if (!encoder.isValid()) return std::nullopt;
    const qsizetype invalidBefore = encoder.InvalidCount();
    QByteArray bytes = encoder(text);
    if (encoder.InvalidCount() != invalidBefore) return std::nullopt;
    return bytes;
}

std::optional<QString> DecodeCp932(QByteArrayView bytes) {
    if (IsPlainAscii(bytes)) return QString::fromLatin1(bytes);
    thread_local Cp932Decoder decoder;
    if (!decoder.isValid()) return std::nullopt;
    const qsizetype invalidBefore = decoder.InvalidCount();
    QString text = decoder(bytes);
    if (decoder.InvalidCount() != invalidBefore) return std::nullopt;
    return text;
}

}  // namespace tarvelo
