#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tarvelo::testing {

// The folder of the sample files under tests/data, ending in the separator that a file's
// name follows.
inline const QString kTestData = QStringLiteral(TARVELO_TEST_DATA "/");

// The bytes of a file; none where it cannot be read, which the comparison that follows
// then shows.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file, for a test to hand to the program; false where any of
// them could not be written.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace tarvelo::testing
