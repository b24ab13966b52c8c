#include "cli/viewcommand.h"

#include "cli/batch.h"
#include "cli/fileargument.h"
#include "cli/jsonreport.h"
#include "cli/tablereport.h"
#include "core/analysis/analysis.h"
#include "core/files/resultfile.h"
#include "core/files/viewerjudgement.h"

namespace tarvelo::cli {

namespace {

void ViewFile(bool asJson, const FileArgument& file, FileReport& report) {
    const ResultFileRead read = ResultFileReadOf(ReadFileArgument(file));
    const ResultFileContent& content = read.content;
    if (!read.error.isEmpty()) {
        report.complaints
            << (read.error == kNotResultFileReason
                    ? file.shown + u": not a result file"
                    : QStringLiteral("%1: cannot read the file: %2").arg(file.shown, read.error));
        if (asJson) {
            JsonWriter json(report.out);
            WriteErrorObject(json, file.shown, read.error);
        }
        report.status = kTrouble;
        return;
    }

    for (int value : content.undecodableValues) {
        report.complaints << QStringLiteral("%1: value %2 is not code page 932 text; read as empty")
                                 .arg(file.shown, QString::number(value));
        report.status = kTrouble;
    }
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
