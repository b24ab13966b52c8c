/*
 * Implements the analyse command. Run turns the command line into an Options record, checks
 * --save-result only when files are given, and reads the certificate once. It then hands each file
 * to RunOnFiles with AnalyseFile. AnalyseFile reads the file into a copy of the fresh set, applies
 * the certificate and analyses the set. It writes into that file's report either the missing
 * entries or the result sheet, as JSON or as a table, and saves the result file when asked. For an
 * incomplete set the report's status is raised to at least kIncomplete and never lowered.
 */
#include "cli/analysecommand.h"

#include <algorithm>

#include "cli/batch.h"
#include "cli/certificateargument.h"
#include "cli/fileargument.h"
#include "cli/inputargument.h"
#include "cli/jsonreport.h"
#include "cli/tablereport.h"
#include "core/analysis/analysis.h"
#include "core/analysis/entrylabels.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"

namespace tarvelo::cli {

namespace {

// The same name serves to declare the option, to test whether it is set and to read its value.
const QString kSaveResult = QStringLiteral("save-result");

// Run fills these options once, and every AnalyseFile call only reads them.
struct Options {
    bool json = false;
    // The form the file is read into: the ticks the command line gives.
    InputSet fresh;
    // Kept apart from saveResult, so that a --save-result given with an empty name is caught as an
    // error rather than taken as not asked for.
    bool save = false;
    // The name's raw bytes as given; they are checked for UTF-8 before being turned into text.
    QByteArray saveResult;
    QList<QByteArray> files;
    // The car's certificate given with --certificate, put into every set.
    std::optional<CarCertificate> certificate;
};

// The problem with where the result is to be saved, or an empty text.
QString SaveProblem(const Options& options) {
    // The checks run in order, and the first one that fails gives the message.
    if (options.saveResult.isEmpty()) return QStringLiteral("--save-result needs a file name");
    if (options.saveResult == "-")
        return QStringLiteral("--save-result cannot write to standard output");
    // There is only one output name, so a second input would overwrite the first one's result.
    if (options.files.size() != 1)
        return QStringLiteral("--save-result takes exactly one input file");
    // The saved file's name reaches the writer as text: bytes that are not UTF-8 would be
    // lost and the result saved under another name.
    if (!QUtf8StringView(options.saveResult).isValidUtf8())
        return QStringLiteral("--save-result: the name is not valid UTF-8");
    // Saving over the input (by its name or through a link) would lose the input set.
    if (SameFile(options.saveResult, options.files.front()))
        return u"--save-result names the input file: " + QString::fromUtf8(options.saveResult);
    // An empty text means the save can go ahead.
    return QString();
}

void AnalyseFile(const Options& options, const FileArgument& file, FileReport& report) {
    const std::optional<InputSet> read =
        ReadInputArgument(file, options.fresh, options.json, report);
    // If the file gives no input set, nothing more is written for it here.
    if (!read) return;
    // Copied so that the certificate can change the set.
    InputSet set = *read;
    ApplyCertificateOption(options.certificate, set);

    const Analysis analysis = AnalyseSet(set);
    // An incomplete set gets no sheet and is never saved; its labels name the missing entries.
    if (!analysis.IsComplete()) {
        const QStringList labels = EntryLabels(analysis.missing);
        if (options.json) {
            JsonWriter json(report.out);
            WriteIncompleteAnalysis(json, file.shown, analysis.missing, labels, set.details,
                                    set.mounting, set.car, set.work);
        } else {
            report.out += TableIncomplete(file.shown, labels).toStdString();
        }
        report.status = std::max<int>(report.status, kIncomplete);
        return;
    }

    if (options.json) {
        JsonWriter json(report.out);
        WriteCompleteAnalysis(json, file.shown, analysis, set.details, set.work);
    } else {
        report.out += TableSheet(file.shown, analysis, true).toStdString();
    }
    // Saving comes after printing, so the sheet is still shown when the save fails; the failure is
    // added to the same report.
    if (options.save) {
        const QString error =
            SaveResultFile(QString::fromUtf8(options.saveResult), *analysis.sheet);
        if (!error.isEmpty())
            ReportNotSaved(report, Message::ResultFileNotSaved, options.saveResult, error);
    }
}

}  // namespace

// The English usage and description come first, then the same two texts in Japanese.
CommandHelp AnalyseCommand::Help() const {
    return {
        "tarvelo-cli analyse [--rear-same-before] [--rear-same-after] [--json]\n"
        "                      [--save-result OUT.rdw] [--certificate FILE] [--] FILE.ipw...",
        "analyse  reads each input data file (*.ipw) into a fresh input form, analyses it and\n"
        "         prints the result sheet. --rear-same-before and --rear-same-after tick the\n"
        "         two \"same as the front wheel\" boxes. --save-result (one file only, never\n"
        "         the input file itself) writes the result data file as the result sheet\n"
        "         saves it. A file that keeps load values adds under each axle an estimate\n"
        "         of the pressure at which the new tyre carries what the old one did.\n"
        "         --certificate fills each set's car from its inspection certificate (see\n"
        "         certificate) before it is analysed: a cargo car's tyre may not stand out.\n",
        "tarvelo-cli analyse [--rear-same-before] [--rear-same-after] [--json]\n"
        "                      [--save-result 出力.rdw] [--certificate 車検証] [--] "
        "入力データ.ipw...",
        "analyse  入力データ（*.ipw）を新しい入力画面に読み込んだときと同じように読み、解析して\n"
        "         解析結果を表示します。--rear-same-before / --rear-same-after "
        "は【変更前】【変更後】の\n"
        "         「前輪ホイールと同じ」にチェックを入れた状態を表します。--save-result "
        "は解析結果\n"
        "         データを解析結果モードの保存と同じ形式で書き出します（入力ファイルは1つだけ、\n"
        "         "
        "入力ファイル自身には書き出せません）。負荷能力・空気圧の値を保存したファイルでは、\n"
        "         変更後のタイヤが変更前と同等以上の負荷能力になる空気圧（目安）も表示します。\n"
        "         --certificate は車検証の内容（certificate コマンドと同じ）を解析の前に入力\n"
        "         データへ反映します。貨物車ではタイヤのはみ出しを認めません。\n",
    };
}

int AnalyseCommand::Run(Console& console, const Arguments& arguments) {
    CommandLine line(
        {kJsonOption, kRearSameBeforeOption, kRearSameAfterOption},
        {{kSaveResult, QStringLiteral("file")}, {kCertificateOption, QStringLiteral("file")}});
    // Parse gives a value when the run ends there, for help or a usage error, and that value
    // becomes the exit status.
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    Options options;
    options.json = line.IsSet(kJsonOption);
    options.fresh.rearSameAsFrontBefore = line.IsSet(kRearSameBeforeOption);
    options.fresh.rearSameAsFrontAfter = line.IsSet(kRearSameAfterOption);
    options.save = line.IsSet(kSaveResult);
    options.saveResult = line.Value(kSaveResult);
    options.files = line.Files();
    // Without files the command line is wrong for that reason first.
    if (options.save && !options.files.isEmpty()) {
        const QString problem = SaveProblem(options);
        if (!problem.isEmpty()) return UsageError(console, problem);
    }
    if (!options.files.isEmpty()) {
        // The certificate is read once here and then applied to every file's set.
        if (const std::optional<int> done =
                ReadCertificateOption(console, line, options.certificate))
            return *done;
    }
    // The lambda holds options by reference, which stays valid because RunOnFiles finishes before
    // Run returns.
    return RunOnFiles(console, options.files,
                      [&options](const FileArgument& file, FileReport& report) {
                          AnalyseFile(options, file, report);
                      });
}

}  // namespace tarvelo::cli
