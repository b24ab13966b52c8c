/*
 * Runs the view command. Each named file is read as a result data file, its sheet is filled in,
 * its judgements are worked out again from the stored numbers, and it is printed as JSON or as a
 * table. Complaints mark the file as trouble. A file that fails to read stops there, with an error
 * object when JSON is asked for.
 */
#include "cli/viewcommand.h"

#include "cli/batch.h"
#include "cli/fileargument.h"
#include "cli/jsonreport.h"
#include "cli/messages.h"
#include "cli/tablereport.h"
#include "core/analysis/analysis.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "core/files/viewerjudgement.h"

namespace tarvelo::cli {

namespace {

void ViewFile(bool asJson, const FileArgument& file, FileReport& report) {
    const FileBytes bytes = ReadFileArgument(file);
    const ResultFileRead read = ResultFileReadOf(bytes);
    const ResultFileContent& content = read.content;
    // A file is called an input data file only when the result reader found no result file and the
    // input reader reads it without error with the full count of fields. Otherwise the message is
    // the plain refusal, or the reader's own reason.
    if (!read.error.isEmpty()) {
        // An input data file is said to be one, with the command that reads it.
        const bool inputFile = read.error == kNotResultFileReason &&
                               InputFileReadOf(bytes).error.isEmpty() &&
                               ParseInputFile(bytes.bytes).fieldCount == kInputFileLines;
        report.complaints
            << (inputFile ? Say(Message::InputFileGivenAsResult).arg(file.shown)
                : read.error == kNotResultFileReason
                    ? Say(Message::NotResultFile).arg(file.shown)
                    : Say(Message::CannotReadFile).arg(file.shown, Reason(read.error)));
        if (asJson) {
            JsonWriter json(report.out);
            WriteErrorObject(json, file.shown, read.error);
        }
        report.status = kTrouble;
        return;
    }

    // Each value that could not be decoded is complained of by its number, but the sheet is still
    // shown.
    for (int value : content.undecodableValues) {
        report.complaints
            << Say(Message::ValueNotCodePage932).arg(file.shown, QString::number(value));
        report.status = kTrouble;
    }
    // The order matters: the sheet starts blank, takes the file's contents and has its judgements
    // worked out, and only then is it analysed.
    ResultSheet sheet = ResultSheet::Blank();
    PutIntoSheet(content, sheet);
    WorkOutStoredResults(sheet);
    const Analysis analysis = StoredAnalysis(sheet);
    if (asJson) {
        JsonWriter json(report.out);
        WriteViewedResult(json, file.shown, analysis);
    } else {
        report.out += TableSheet(file.shown, analysis, false).toStdString();
    }
}

}  // namespace

CommandHelp ViewCommand::Help() const {
    return {
        "tarvelo-cli view [--json] [--] FILE.rdw...",
        "view     reads each result data file (*.rdw) and prints what the viewer shows. A file\n"
        "         that is not a result file (an input data file, a CSV file) is refused.\n",
        "tarvelo-cli view [--json] [--] 解析結果データ.rdw...",
        "view     解析結果データ（*.rdw）を読み込み、ビューワと同じ判定を表示します。解析結果\n"
        "         データでないファイル（入力データ、CSV など）は受け付けません。\n",
    };
}

int ViewCommand::Run(Console& console, const Arguments& arguments) {
    CommandLine line({kJsonOption});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    const bool asJson = line.IsSet(kJsonOption);
    return RunOnFiles(
        console, line.Files(),
        [asJson](const FileArgument& file, FileReport& report) { ViewFile(asJson, file, report); });
}

}  // namespace tarvelo::cli
