/*
 * Turns a result sheet into the 36-line result file and back. Saving walks kFileOrder, encodes
 * each field's text as code page 932 and stops at the first text that cannot be encoded;
 * SaveResultFile passes the bytes to SaveDataFile only when there was no such text. Reading goes
 * ReadResultFile, then ResultFileReadOf, then ParseResultFile, then IsResultFile. PutIntoSheet
 * copies the texts back through the same kFileOrder, so a saved sheet reads back into the fields
 * it came from.
 */
#include "core/files/resultfile.h"

#include <algorithm>

#include "core/analysis/numbers.h"
#include "core/files/datafile.h"

namespace tarvelo {

namespace {

// Index i is line i + 1 of the file, both when writing and in PutIntoSheet, so reordering it
// changes the file format; kFileCaptions must keep the same order, because an error names a field
// by the same index.
constexpr std::array<Field, kResultFileValues> kFileOrder{
    Field::WTF_Kumiawase_Old_TXT,
    Field::WTF_Kumiawase_New_TXT,
    Field::WTR_Kumiawase_Old_TXT,
    Field::WTR_Kumiawase_New_TXT,
    Field::TD_FA_Old_TXT,
    Field::TD_FA_New_TXT,
    Field::TD_RA_Old_TXT,
    Field::TD_RA_New_TXT,
    Field::FC_FL_Hikikomi_Old_TXT,
    Field::FC_FL_Hikikomi_New_TXT,
    Field::UV1,
    Field::UV2,
    Field::UV3,
    Field::UV4,
    Field::FC_FR_Hikikomi_Old_TXT,
    Field::FC_FR_Hikikomi_New_TXT,
    Field::UV5,
    Field::UV6,
    Field::UV7,
    Field::UV8,
    Field::FC_RL_Hikikomi_Old_TXT,
    Field::FC_RL_Hikikomi_New_TXT,
    Field::UV9,
    Field::UV10,
    Field::UV11,
    Field::UV12,
    Field::FC_RR_Hikikomi_Old_TXT,
    Field::FC_RR_Hikikomi_New_TXT,
    Field::UV13,
    Field::UV14,
    Field::UV15,
    Field::UV16,
    Field::FC_FL_ZOUKA_New_TXT,
    Field::FC_FR_ZOUKA_New_TXT,
    Field::FC_RL_ZOUKA_New_TXT,
    Field::FC_RR_ZOUKA_New_TXT,
};

// Each field of the file as the user knows it from the sheet, in file order.
constexpr std::array<const char*, kResultFileValues> kFileCaptions{
    "前輪の変更前の組み合わせ",
    "前輪の変更後の組み合わせ",
    "後輪の変更前の組み合わせ",
    "後輪の変更後の組み合わせ",
    "前輪の変更前のタイヤ外径",
    "前輪の変更後のタイヤ外径",
    "後輪の変更前のタイヤ外径",
    "後輪の変更後のタイヤ外径",
    "前輪（左）の変更前のフェンダークリアランス",
    "前輪（左）の変更後のフェンダークリアランス",
    "予備欄1",
    "予備欄2",
    "予備欄3",
    "予備欄4",
    "前輪（右）の変更前のフェンダークリアランス",
    "前輪（右）の変更後のフェンダークリアランス",
    "予備欄5",
    "予備欄6",
    "予備欄7",
    "予備欄8",
    "後輪（左）の変更前のフェンダークリアランス",
    "後輪（左）の変更後のフェンダークリアランス",
    "予備欄9",
    "予備欄10",
    "予備欄11",
    "予備欄12",
    "後輪（右）の変更前のフェンダークリアランス",
    "後輪（右）の変更後のフェンダークリアランス",
    "予備欄13",
    "予備欄14",
    "予備欄15",
    "予備欄16",
    "前輪（左）のタイヤ内側移動量",
    "前輪（右）のタイヤ内側移動量",
    "後輪（左）のタイヤ内側移動量",
    "後輪（右）のタイヤ内側移動量",
};

// The first character of a text that code page 932 cannot hold.
QString FirstUnwritable(const QString& text) {
    // Goes by code point, so a surrogate pair is tested as one character; empty when every
    // character encodes on its own.
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!EncodeCp932(character)) return character;
    }
    return QString();
}

}  // namespace

const std::array<Field, kResultFileValues>& ResultFileFields() {
    return kFileOrder;
}

ResultFileBytes ResultFileBytesOf(const ResultSheet& sheet) {
    ResultFileBytes out;
    for (size_t i = 0; i < kFileOrder.size(); ++i) {
        QString text = sheet[kFileOrder[i]].text;
        // The change is not undone on reading, so a typed " comes back as ＂.
        text.replace(u'"', u'＂');
        const std::optional<QByteArray> bytes = EncodeCp932(text);
        if (!bytes) {
            // On failure no bytes are returned and only the first unwritable field is named.
            out.bytes.clear();
            out.error = QStringLiteral("「%1」の欄の文字「%2」は、ファイルに保存できません。")
                            .arg(QString::fromUtf8(kFileCaptions[i]), FirstUnwritable(text));
            return out;
        }
        // A text 205/55R16 becomes the line "205/55R16" followed by CR LF; the last line also ends
        // in CR LF.
        out.bytes += '"' + *bytes + "\"\r\n";
    }
    return out;
}

QString SaveResultFile(const QString& path, const ResultSheet& sheet) {
    const ResultFileBytes file = ResultFileBytesOf(sheet);
    // An encoding error returns before SaveDataFile, so the file on disk is not touched.
    if (!file.error.isEmpty()) return file.error;
    return SaveDataFile(path, file.bytes);
}

ResultFileContent ParseResultFile(QByteArrayView bytes) {
    ResultFileContent content;
    const QList<FileValue> values = SplitValues(bytes, kResultFileValues);
    // valueCount may be below 36; texts past it keep their empty default.
    content.valueCount = static_cast<int>(values.size());
    content.firstValueQuoted = !values.isEmpty() && values.front().quoted;
    for (int i = 0; i < content.valueCount; ++i) {
        content.texts[static_cast<size_t>(i)] = values[i].text;
        // Stored 1-based: the first value is reported as 1.
        if (!values[i].decoded) content.undecodableValues << i + 1;
    }
    return content;
}

ResultFileRead ReadResultFile(const QString& path) {
    return ResultFileReadOf(ReadDataFile(path));
}

ResultFileRead ResultFileReadOf(const FileBytes& file) {
    ResultFileRead read;
    read.error = file.error;
    // A failed read returns the reader's reason with empty content and skips the check.
    if (!read.error.isEmpty()) return read;
    read.content = ParseResultFile(file.bytes);
    // The parsed content is kept even when the file is refused.
    if (!IsResultFile(read.content)) read.error = kNotResultFileReason;
    return read;
}

bool IsResultFile(const ResultFileContent& content) {
    if (!content.firstValueQuoted) return false;
    static constexpr std::array<int, 12> kNumberLines{5, 6, 7, 8, 9, 10, 15, 16, 21, 22, 27, 28};
    return std::any_of(kNumberLines.begin(), kNumberLines.end(), [&](int line) {
        return IsDecimalNumberText(content.texts[static_cast<size_t>(line - 1)]);
    });
}

void PutIntoSheet(const ResultFileContent& content, ResultSheet& sheet) {
    // All 36 fields are overwritten, and a missing value writes an empty text.
    for (size_t i = 0; i < kFileOrder.size(); ++i) sheet[kFileOrder[i]].text = content.texts[i];
}

}  // namespace tarvelo
