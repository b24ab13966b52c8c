#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

class QIODevice;

namespace tarvelo {

// Readers look at no more than this much of a file: both data files are far smaller.
inline constexpr qsizetype kMaxDataFileBytes = 64 * 1024;

// One value of a data file as the readers see it.
struct FileValue {
    QString text;
    bool decoded = true;  // false when its bytes are not code page 932; the text is then empty
    bool quoted = false;  // the value started with a double quote
};

// Splits data-file bytes into at most maxValues values. A comma or a line end (CR LF, CR
// or LF) ends a value; blanks before a value are skipped; a value that starts with a
// double quote is the text up to the next quote (or the line end), and what follows it up
// to the next separator is dropped; an unquoted value loses its trailing blanks.
QList<FileValue> SplitValues(QByteArrayView bytes, int maxValues);

// The whole text of a file, at most kMaxDataFileBytes, or why it could not be read.
struct FileBytes {
    QByteArray bytes;
    QString error;  // empty when the file was read
};
// Reads a data file. Only a regular file is read: a folder, a device, a FIFO or a socket is
// refused at once with kNotRegularFileReason, so that nothing ever waits on one. Other
// failures give FileErrorReason of the system's error.
FileBytes ReadDataFile(const QString& path);
// The same for a name given as the bytes the system knows it by, so that a name that is
// not valid UTF-8 (a Shift_JIS name from an old archive) still opens.
FileBytes ReadDataFileNamed(const QByteArray& name);
// Reads any regular file of at most maxBytes as the data files are read: a folder, a device,
// a FIFO or a socket is refused at once, and so is a larger file, with FileTooLargeReason.
FileBytes ReadRegularFile(const QString& path, qsizetype maxBytes);
FileBytes ReadRegularFileNamed(const QByteArray& name, qsizetype maxBytes, bool refuseLarger);
// "ファイルが大きすぎます（2 MB まで）。"
QString FileTooLargeReason(qsizetype maxBytes);
// Reads what an open descriptor delivers, at most kMaxDataFileBytes, waiting for it as a
// pipe needs: standard input given as "-".
FileBytes ReadDataStream(int descriptor);
// The same for a larger file: at most maxBytes, and more is refused with FileTooLargeReason.
FileBytes ReadDataStream(int descriptor, qsizetype maxBytes);

// Code page 932 (Windows-31J: 81 7C is "－", 81 60 is "～").
bool Cp932Available();
// The bytes of a text, or nothing when a character has no code in code page 932.
std::optional<QByteArray> EncodeCp932(const QString& text);
// The text of some bytes, or nothing when they are not valid code page 932.
std::optional<QString> DecodeCp932(QByteArrayView bytes);

// Saves a file as a whole or not at all: a failed save leaves an earlier file untouched,
// and a name that is not a regular file is refused (safesave.h tells the rules).
// Returns an empty text on success, else the reason in Japanese.
QString SaveDataFile(const QString& path, const QByteArray& bytes);

}  // namespace tarvelo
