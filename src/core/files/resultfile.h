#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "core/analysis/resultsheet.h"
#include "core/files/datafile.h"

namespace tarvelo {

// A result data file (*.rdw) stores 36 texts of a result sheet, one quoted text a line.
inline constexpr int kResultFileValues = 36;

// The sheet's fields in file order.
const std::array<Field, kResultFileValues>& ResultFileFields();

struct ResultFileBytes {
    QByteArray bytes;
    QString error;  // empty when every text could be encoded
};
// The file's bytes: each text between double quotes, code page 932, CR LF. A double quote
// inside a text is written as "＂" so the file reads back whole. A character that code
// page 932 cannot hold gives an error that names the field as the sheet shows it
// ("後輪の変更前の組み合わせ") and the character.
ResultFileBytes ResultFileBytesOf(const ResultSheet& sheet);

// Saves the sheet; an empty text on success, else the reason. Nothing is written when a
// text cannot be encoded, and an earlier file is replaced only by a complete new one.
QString SaveResultFile(const QString& path, const ResultSheet& sheet);

struct ResultFileContent {
    std::array<QString, kResultFileValues> texts;  // empty when missing or unreadable
    int valueCount = 0;
    QList<int> undecodableValues;  // 1-based
    bool firstValueQuoted = false;
};
ResultFileContent ParseResultFile(QByteArrayView bytes);

// Whether what was read can be a result file. The program quotes every value of a result
// file and stores twelve diameters and clearances (lines 5 to 10, 15, 16, 21, 22, 27 and
// 28) as numbers; a file whose first value is not quoted (an input file, a CSV file, an
// empty file) or none of whose twelve reads as a number is something else.
bool IsResultFile(const ResultFileContent& content);
// The reason given for such a file.
inline const QString kNotResultFileReason =
    QStringLiteral("解析結果データのファイルではありません。");

// The headline over every reason a result file is refused for.
inline const QString kResultFileUnreadHeadline =
    QStringLiteral("解析結果データを読み込めませんでした。");

struct ResultFileRead {
    ResultFileContent content;  // what was read, also of a refused file
    // Empty when the file was read, else every refusal: the system's reason, a folder or a
    // device (kNotRegularFileReason), or not a result file (kNotResultFileReason).
    QString error;
};
// Reads and checks a result file.
ResultFileRead ReadResultFile(const QString& path);
// Checks what a reader of a file gave (a name given as bytes, standard input).
ResultFileRead ResultFileReadOf(const FileBytes& file);

// Puts the 36 texts into their fields of a sheet; nothing else changes.
void PutIntoSheet(const ResultFileContent& content, ResultSheet& sheet);

}  // namespace tarvelo
