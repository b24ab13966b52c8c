/*
 * Implements the certificate command. After --json is parsed, RunOnFiles hands each file to
 * CertificateFile, which reads the certificate and appends either one JSON object or a text table
 * to the file's report. A file that cannot be read gets a complaint and status 2, and with --json
 * also an error object, so the JSON output still has a line for that file.
 */
#include "cli/certificatecommand.h"

#include "cli/batch.h"
#include "cli/certificateargument.h"
#include "cli/fileargument.h"
#include "cli/jsonreport.h"
#include "cli/messages.h"
#include "core/analysis/inputset.h"
#include "core/files/certificatefields.h"

namespace tarvelo::cli {

namespace {

// What was read, one field to a line, named and written as the certificate window lists it.
QString CertificateTable(const QString& file, const CarCertificate& c) {
    // The table starts with the file's shown name; each field follows indented by two spaces, with
    // a full-width colon between label and value.
    QString out = file + u'\n';
    // The rows are built against an empty input set, and only each row's label and its read value
    // are printed.
    for (const CertificateFieldRow& row : CertificateFieldRows(c, InputSet{}))
        out += QStringLiteral("  %1：%2\n").arg(row.label, row.read);
    for (const QString& warning : c.warnings) out += QStringLiteral("  注意：%1\n").arg(warning);
    return out;
}

void CertificateFile(bool asJson, const FileArgument& file, FileReport& report) {
    const CertificateRead read = ReadCertificateArgument(file);
    if (!read.certificate) {
        // The complaint goes to standard error in both modes; the JSON error object below is added
        // only with --json.
        report.complaints << Say(Message::CannotReadFile).arg(file.shown, Reason(read.problem));
        if (asJson) {
            // The writer appends straight to the report's output string.
            JsonWriter json(report.out);
            WriteErrorObject(json, file.shown, read.problem);
        }
        report.status = kTrouble;
        return;
    }
    if (asJson) {
        JsonWriter json(report.out);
        WriteCertificate(json, file.shown, *read.certificate);
    } else {
        // toStdString gives the UTF-8 bytes of the table.
        report.out += CertificateTable(file.shown, *read.certificate).toStdString();
    }
}

}  // namespace

CommandHelp CertificateCommand::Help() const {
    return {
        "tarvelo-cli certificate [--json] [--] FILE...",
        "certificate reads each car's inspection certificate (車検証) and prints what it\n"
        "         holds: the inspection app's JSON file (車検証情報取込みファイル), a PNG,\n"
        "         JPEG or PDF (first page) of the record sheet's two-dimensional codes, or a\n"
        "         text of those codes, at most 1 MB. The owner's and user's fields are never\n"
        "         read. A field that is present but cannot be read (an impossible date, a\n"
        "         weight that is not one number) is left out with a warning.\n",
        "tarvelo-cli certificate [--json] [--] ファイル...",
        "certificate 車検証の内容を読み込んで表示します。車検証閲覧アプリの「車検証情報取込み\n"
        "         ファイル」（JSON）、自動車検査証記録事項の二次元コードを写した PNG・JPEG・PDF\n"
        "         （1ページ目）、または二次元コードの文字を読みます（1 MB まで）。所有者・使用者\n"
        "         の欄は読みません。ありえない日付など読めない項目は、注意を付けて省きます。\n",
    };
}

// asJson is captured by value into the work function, which RunBatch may call from several threads
// at once.
int CertificateCommand::Run(Console& console, const Arguments& arguments) {
    CommandLine line({kJsonOption});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    const bool asJson = line.IsSet(kJsonOption);
    return RunOnFiles(console, line.Files(),
                      [asJson](const FileArgument& file, FileReport& report) {
                          CertificateFile(asJson, file, report);
                      });
}

}  // namespace tarvelo::cli
