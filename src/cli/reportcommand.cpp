#include "cli/reportcommand.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "cli/batch.h"
#include "cli/certificateargument.h"
#include "cli/fileargument.h"
#include "cli/historycommand.h"
#include "cli/inputargument.h"
#include "cli/messages.h"
#include "core/analysis/analysis.h"
#include "core/files/datafile.h"
#include "core/files/inputfile.h"
#include "core/files/reportnumber.h"
#include "core/files/shopsettings.h"
#include "history/history.h"
#include "paint/reportcontent.h"
#include "paint/reportpages.h"

namespace tarvelo::cli {

namespace {

const QString kDate = QStringLiteral("date");
const QString kNumber = QStringLiteral("number");
const QString kOutput = QStringLiteral("output");
const QString kOutputDir = QStringLiteral("output-dir");
const QString kRecord = QStringLiteral("record");

struct Options {
    // The form the file is read into: the ticks the command line gives.
    InputSet fresh;
    QDate date;
    // The report's number as given; without it each report written draws the next one.
    std::optional<QString> number;
    QByteArray output;     // a file, or "-" for standard output
    QByteArray outputDir;  // or a folder for NAME.pdf of each file
    bool record = false;   // each report written is recorded in the fitting history
    QList<QByteArray> files;
    // The car's certificate given with --certificate, put into every set.
    std::optional<CarCertificate> certificate;
};

// Where the report of a file goes: the one output, or NAME.pdf in the folder.
QByteArray OutputOf(const Options& options, const QByteArray& file) {
    if (options.outputDir.isEmpty()) return options.output;
    const QString name = file == "-" ? QStringLiteral("stdin")
                                     : QFileInfo(QFile::decodeName(file)).completeBaseName();
    return QFile::encodeName(QDir(QFile::decodeName(options.outputDir)).filePath(name)) + ".pdf";
}

// The problem with the options, or an empty text.
QString OptionsProblem(const Options& options, bool outputGiven, bool dirGiven) {
    if (outputGiven == dirGiven) return QStringLiteral("give either --output or --output-dir");
    if (outputGiven && options.output.isEmpty())
        return QStringLiteral("--output needs a file name");
    if (dirGiven && options.outputDir.isEmpty())
        return QStringLiteral("--output-dir needs a folder");
    if (outputGiven && options.files.size() != 1)
        return QStringLiteral("--output takes exactly one input file; use --output-dir");
    // One number on several reports would make it no report's own.
    if (options.number && options.files.size() != 1)
        return QStringLiteral("--number takes exactly one input file");
    // Writing over an input (by its name or through a link) would lose the input set.
    // Standard input and standard output are two streams: "--output - -" is a pipe.
    for (const QByteArray& file : options.files) {
        const QByteArray output = OutputOf(options, file);
        if (output != "-" && SameFile(output, file))
            return u"the report would be written over the input file: " + QString::fromUtf8(file);
    }
    return QString();
}

// What is wrong with the folder --output-dir names, or an empty text: a folder that is not
// there is no misuse of the options, and is said in the user's language.
QString OutputFolderProblem(const QByteArray& folder) {
    const QFileInfo info(QFile::decodeName(folder));
    if (!info.exists()) return Say(Message::NoSuchFolder).arg(QString::fromUtf8(folder));
    if (!info.isDir()) return Say(Message::NotAFolder).arg(QString::fromUtf8(folder));
    return QString();
}

void ReportFile(const Options& options, const ReportContent& shop, const FileArgument& file,
                Console& console, FileReport& report) {
    std::optional<InputSet> set = ReadInputArgument(file, options.fresh, false, report);
    if (!set) return;
    ApplyCertificateOption(options.certificate, *set);
    const Analysis analysis = AnalyseSet(*set);
    if (!analysis.IsComplete()) {
        report.complaints
            << Say(Message::IncompleteNoReport).arg(file.shown, BoxNames(analysis.missing));
        report.status = std::max<int>(report.status, kIncomplete);
        return;
    }
    ReportContent content = ReportContentOf(*set, analysis);
    content.shop = shop.shop;
    content.logo = shop.logo;
    if (options.date.isValid()) content.date = options.date;
    if (options.number) {
        content.number = *options.number;
    } else if (const std::optional<QString> number = NextReportNumber(content.date)) {
        content.number = *number;
    } else {
        // The report is still written, with its number left for handwriting.
        report.complaints << QStringLiteral(
                                 "%1: no report number could be drawn from %2; its place is "
                                 "left empty")
                                 .arg(file.shown, ReportCounterPath());
    }
    const QByteArray pdf = ReportPdf(content);
    const QByteArray output = OutputOf(options, file.name);
    if (output == "-") {
        console.Write(pdf);
    } else if (const QString error = SaveDataFile(QFile::decodeName(output), pdf);
               !error.isEmpty()) {
        ReportNotSaved(report, Message::ReportNotSaved, output, error);
        return;
    }
    if (options.record) {
        // The report is written whatever becomes of its record. The set is kept as the
        // program saves it, with the ticks the command line gave; the record takes the
        // report's number and its date, at the time it was written.
        const QString problem = RecordInHistory(console, InputFileBytes(*set), content.number,
                                                ReportRecordTime(content.date), file.shown);
        if (!problem.isEmpty()) {
            report.complaints << problem;
            report.status = std::max<int>(report.status, kTrouble);
        }
    }
}

}  // namespace

CommandHelp ReportCommand::Help() const {
    return {
        "tarvelo-cli report [--rear-same-before] [--rear-same-after] [--date YYYY-MM-DD]\n"
        "                      [--number TEXT] [--record]\n"
        "                      (--output OUT.pdf | --output-dir DIR)\n"
        "                      [--certificate FILE] [--] FILE.ipw...",
        "report   writes the report a shop hands its customer (報告書: the car, the sizes,\n"
        "         every check, the fitment picture, places to sign) for each input data\n"
        "         file as an A4 PDF, the same pages as the report window saves. --output -\n"
        "         writes to standard output; --output-dir writes DIR/NAME.pdf for each file.\n"
        "         The shop comes from $XDG_CONFIG_HOME/tarvelo/tarvelo.conf; --date sets the\n"
        "         date printed (today by default). --number sets the report's number (at\n"
        "         most 20 characters, one input file); without it each report written takes\n"
        "         the next number of its date, YYYYMMDD-001, -002, from the counter in\n"
        "         $XDG_STATE_HOME/tarvelo/report-number, the one the report window uses; a\n"
        "         counter that cannot be used leaves the number empty and is named on\n"
        "         standard error. An incomplete set writes no PDF (status 1); an input file\n"
        "         is never written over. --certificate fills each set's car from its\n"
        "         inspection certificate first. --record records each set written in the\n"
        "         fitting history (see history) with the report's number and date; a record\n"
        "         that fails is named on standard error and gives status 2, after the report\n"
        "         is written. No display is needed.\n",
        "tarvelo-cli report [--rear-same-before] [--rear-same-after] [--date YYYY-MM-DD]\n"
        "                      [--number 番号] [--record]\n"
        "                      (--output 出力.pdf | --output-dir フォルダ)\n"
        "                      [--certificate 車検証] [--] 入力データ.ipw...",
        "report   入力データごとに、お客様にお渡しする報告書（車両、サイズ、各判定、装着\n"
        "         イメージ、署名欄）を報告書画面の「PDF に保存」と同じ A4 の PDF で書き出します。\n"
        "         --output - は標準出力へ、--output-dir はフォルダ内の「ファイル名.pdf」へ\n"
        "         書き出します。店舗情報は $XDG_CONFIG_HOME/tarvelo/tarvelo.conf から読みます。\n"
        "         --date は印刷する日付です（既定は今日）。--number は報告書番号です（20文字\n"
        "         まで、入力データは1つ）。省略すると、書き出す報告書ごとに日付と連番\n"
        "         （YYYYMMDD-001、-002）を報告書画面と同じ $XDG_STATE_HOME/tarvelo/report-number\n"
        "         から付けます。採番できないときは番号欄を空けて書き出し、標準エラーに\n"
        "         知らせます。未入力の項目がある入力データの PDF は作りません（終了コード 1）。\n"
        "         入力ファイルには上書きしません。--certificate は車検証の内容を先に反映します。\n"
        "         --record は書き出した報告書の入力データを報告書番号と日付で装着履歴に記録\n"
        "         します（history を参照）。記録できなかったときも報告書は書き出し、標準\n"
        "         エラーに知らせて終了コード 2 で終わります。\n",
    };
}

int ReportCommand::Run(Console& console, const Arguments& arguments) {
    CommandLine line({kRearSameBeforeOption, kRearSameAfterOption, kRecord},
                     {{kDate, QStringLiteral("date")},
                      {kNumber, QStringLiteral("text")},
                      {kOutput, QStringLiteral("file")},
                      {kOutputDir, QStringLiteral("folder")},
                      {kCertificateOption, QStringLiteral("file")}});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    int status = kAllDone;
    Options options;
    options.fresh.rearSameAsFrontBefore = line.IsSet(kRearSameBeforeOption);
    options.fresh.rearSameAsFrontAfter = line.IsSet(kRearSameAfterOption);
    options.output = line.Value(kOutput);
    options.outputDir = line.Value(kOutputDir);
    options.record = line.IsSet(kRecord);
    options.files = line.Files();
    if (line.IsSet(kDate)) {
        options.date = DateOption(line.Value(kDate));
        if (!options.date.isValid()) {
            return UsageError(console,
                              u"--date takes a day from 2000-01-01 to 2099-12-31 written as "
                              u"YYYY-MM-DD (2026-01-05), not " +
                                  QString::fromUtf8(line.Value(kDate)));
        }
    }
    if (line.IsSet(kNumber)) {
        options.number = QString::fromUtf8(line.Value(kNumber));
        const QString problem = ReportNumberProblem(*options.number);
        if (!problem.isEmpty())
            return UsageError(console,
                              QStringLiteral("--number takes a text of at most %1 characters "
                                             "without control characters or double quotes")
                                  .arg(kReportNumberMaxChars));
    }
    if (options.files.isEmpty()) return UsageError(console, QStringLiteral("no file given"));
    const QString problem = OptionsProblem(options, line.IsSet(kOutput), line.IsSet(kOutputDir));
    if (!problem.isEmpty()) return UsageError(console, problem);
    if (line.IsSet(kOutputDir)) {
        const QString folder = OutputFolderProblem(options.outputDir);
        if (!folder.isEmpty()) {
            console.Complain(folder);
            return console.Finish(kTrouble);
        }
    }

    if (const std::optional<int> done = ReadCertificateOption(console, line, options.certificate))
        return *done;

    // The shop and its logo are read once for every file; a logo that cannot be read leaves
    // the reports without it.
    ReportContent shop;
    SetShop(shop, ReadShopDetails());
    if (!shop.logoProblem.isEmpty()) {
        console.Complain(Say(Message::LogoLeftOut).arg(shop.shop.logo, Reason(shop.logoProblem)));
    }
    // One file after another: the pages are painted with the program's fonts, which are
    // not shared between threads.
    for (const QByteArray& name : options.files) {
        FileReport report;
        ReportFile(options, shop, FileArgument(name), console, report);
        for (const QString& complaint : report.complaints) console.Complain(complaint);
        status = std::max(status, report.status);
        if (console.Stopped()) break;
    }
    return console.Finish(status);
}

}  // namespace tarvelo::cli
