#include "cli/sizescommand.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

#include "cli/batch.h"
#include "cli/fileargument.h"
#include "cli/inputargument.h"
#include "cli/jsonreport.h"
#include "cli/terminaltext.h"
#include "core/analysis/entrylabels.h"
#include "core/analysis/fitment.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/sizefinder.h"
#include "core/analysis/valuelists.h"
#include "core/files/inputfile.h"

namespace tarvelo::cli {

namespace {

const QString kJson = QStringLiteral("json");
const QString kRearSameBefore = QStringLiteral("rear-same-before");
const QString kRimDiameter = QStringLiteral("rim-diameter");
const QString kMaxMeterError = QStringLiteral("max-meter-error");
const QString kNo2007Rule = QStringLiteral("no-2007-rule");
const QString kMinClearance = QStringLiteral("min-clearance");
const QString kMaxInward = QStringLiteral("max-inward");
const QString kLimit = QStringLiteral("limit");
const QString kRimWidth = QStringLiteral("rim-width");
const QString kRimWidthFront = QStringLiteral("rim-width-front");
const QString kRimWidthRear = QStringLiteral("rim-width-rear");

struct Options {
    bool json = false;
    bool rearSameBefore = false;
    SizeLimits limits;
    int limit = 20;  // table lines per axle; 0 lists every size
};

std::optional<double> FiniteNumber(const QByteArray& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(QString::fromLatin1(text).trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A rim width of the input form's list, or the problem with it.
QString ReadRimWidth(const CommandLine& line, const QString& option, std::optional<double>& width) {
    if (!line.IsSet(option)) return QString();
    const QByteArray value = line.Value(option);
    const std::optional<double> inch = FiniteNumber(value);
    if (!inch || ListIndexForNumber(RimWidthItems(), *inch) < 0) {
        return u"--" + option + u" takes one of " + RimWidthItems().join(u", ") + u", not " +
               QString::fromUtf8(value);
    }
    width = *inch;
    return QString();
}

// --rim-width for both axles, each overridden by the option of its own axle.
QString ReadRimWidths(const CommandLine& line, SizeLimits& limits) {
    std::optional<double> both;
    QString problem = ReadRimWidth(line, kRimWidth, both);
    limits.rimWidthFrontInch = limits.rimWidthRearInch = both;
    if (problem.isEmpty()) problem = ReadRimWidth(line, kRimWidthFront, limits.rimWidthFrontInch);
    if (problem.isEmpty()) problem = ReadRimWidth(line, kRimWidthRear, limits.rimWidthRearInch);
    return problem;
}

// The options' values, or the problem with one of them.
QString ReadLimits(const CommandLine& line, Options& options) {
    std::vector<float> rims;
    for (const QByteArray& value : line.Values(kRimDiameter)) {
        const std::optional<double> rim = FiniteNumber(value);
        if (!rim || ListIndexForNumber(RimDiameterItems(), *rim) < 0) {
            return QStringLiteral("--rim-diameter takes one of ") + RimDiameterItems().join(u", ") +
                   QStringLiteral(", not ") + QString::fromUtf8(value);
        }
        const auto inch = static_cast<float>(*rim);
        if (std::find(rims.begin(), rims.end(), inch) == rims.end()) rims.push_back(inch);
    }
    if (!rims.empty()) {
        std::sort(rims.begin(), rims.end());
        options.limits.rimDiametersInch = rims;
    }
    if (line.IsSet(kMaxMeterError)) {
        const std::optional<double> pct = FiniteNumber(line.Value(kMaxMeterError));
        if (!pct || *pct < 0) {
            return u"--max-meter-error takes a percentage of 0 or more, not " +
                   QString::fromUtf8(line.Value(kMaxMeterError));
        }
        options.limits.maxMeterErrorPct = *pct;
    }
    options.limits.require2007Rule = !line.IsSet(kNo2007Rule);
    if (line.IsSet(kMinClearance)) {
        const std::optional<double> mm = FiniteNumber(line.Value(kMinClearance));
        if (!mm) {
            return u"--min-clearance takes a number of mm, not " +
                   QString::fromUtf8(line.Value(kMinClearance));
        }
        options.limits.minClearanceMm = *mm;
    }
    if (line.IsSet(kMaxInward)) {
        const std::optional<double> mm = FiniteNumber(line.Value(kMaxInward));
        if (!mm) {
            return u"--max-inward takes a number of mm, not " +
                   QString::fromUtf8(line.Value(kMaxInward));
        }
        options.limits.maxInwardMm = *mm;
    }
    const QString rimWidthProblem = ReadRimWidths(line, options.limits);
    if (!rimWidthProblem.isEmpty()) return rimWidthProblem;
    if (line.IsSet(kLimit)) {
        bool ok = false;
        const int limit = QString::fromLatin1(line.Value(kLimit)).toInt(&ok);
        if (!ok || limit < 0) {
            return u"--limit takes a whole number of 0 or more, not " +
                   QString::fromUtf8(line.Value(kLimit));
        }
        options.limit = limit;
    }
    return QString();
}

// --- JSON ---

QString BeforeSize(const AxleSizes& axle) {
    return SizeText(axle.before.tyreWidthMm, axle.before.aspectRatioPct,
                    axle.before.rimDiameterInch);
}

void WriteCandidate(JsonWriter& json, const SizeCandidate& c) {
    json.BeginObject();
    json.Key("rimDiameterInch");
    json.Number(ShortNumberText(c.rimDiameterInch));
    json.Key("tyreWidthMm");
    json.Number(ShortNumberText(c.tyreWidthMm));
    json.Key("aspectRatioPct");
    json.Number(ShortNumberText(c.aspectRatioPct));
    json.Key("size");
    json.String(SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch));
    json.Key("diameterMm");
    json.Number(FormatOneDecimal(c.diameterMm));
    json.Key("meterErrorPct");
    json.Number(FormatOneDecimal(c.meterErrorPct));
    json.Key("band");
    json.Integer(c.band);
    json.Key("speedAt40Kmh");
    json.Number(FormatOneDecimal(c.speedAt40Kmh));
    json.Key("meets2007Rule");
    json.Bool(c.meets2007Rule);
    json.Key("offsetMinMm");
    json.Integer(c.offsetMinMm);
    json.Key("offsetMaxMm");
    if (c.offsetMaxMm) {
        json.Integer(*c.offsetMaxMm);
    } else {
        json.Null();
    }
    json.Key("standardRimInch");
    json.Number(FormatOneDecimal(c.standardRimInch));
    json.Key("approvedRimMinInch");
    json.Number(FormatOneDecimal(c.approvedRim.minInch));
    json.Key("approvedRimMaxInch");
    json.Number(FormatOneDecimal(c.approvedRim.maxInch));
    json.Key("rimFit");
    if (c.rimFit) {
        json.String(RimFitKey(*c.rimFit));
    } else {
        json.Null();
    }
    json.EndObject();
}

void WriteAxle(JsonWriter& json, const AxleSizes& axle) {
    json.BeginObject();
    json.Key("before");
    json.String(BeforeSize(axle));
    json.Key("diameterBeforeMm");
    json.Number(FormatOneDecimal(axle.diameterBeforeMm));
    json.Key("candidates");
    json.BeginArray();
    for (const SizeCandidate& c : axle.candidates) WriteCandidate(json, c);
    json.EndArray();
    json.EndObject();
}

// Every kept size, whatever --limit says; an incomplete set gives no axles.
void WriteSizes(JsonWriter& json, QStringView file, const SizeSearch& search) {
    const bool complete = search.missing.isEmpty();
    BeginFileObject(json, file);
    json.Key("complete");
    json.Bool(complete);
    json.Key("missing");
    WriteStrings(json, search.missing);
    json.Key("missingLabels");
    WriteStrings(json, EntryLabels(search.missing));
    json.Key("axles");
    json.BeginObject();
    if (complete) {
        json.Key("front");
        WriteAxle(json, search.front);
        json.Key("rear");
        WriteAxle(json, search.rear);
    }
    json.EndObject();
    EndFileObject(json);
}

// --- Table ---

// Columns of the table, in terminal cells; a wide character takes two.
constexpr int kColumns[] = {12, 10, 14, 18, 16, 12, 12};

int CellWidth(const QString& text) {
    int width = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool halfWidth = u < 0x1100 || (u >= 0xFF61 && u <= 0xFF9F);
        width += halfWidth ? 1 : 2;
    }
    return width;
}

QString Padded(const QString& text, int columns) {
    return text + QString(std::max(1, columns - CellWidth(text)), u' ');
}

QString Row(const QStringList& cells) {
    QString line = QStringLiteral("  ");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        line += i + 1 < cells.size() ? Padded(cells[i], kColumns[i]) : cells[i];
    }
    return line + u'\n';
}

// The columns of a size; the rim fit only where the axle has a rim width.
QStringList SizeCells(const SizeCandidate& c) {
    QStringList cells{SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch),
                      FormatOneDecimal(c.diameterMm) + QStringLiteral("mm"),
                      MeterErrorText(c.meterErrorPct),
                      SpeedText(c.speedAt40Kmh),
                      OffsetWindowText(c),
                      RimWidthText(c.standardRimInch),
                      RimRangeText(c.approvedRim)};
    if (c.rimFit) cells << RimFitText(*c.rimFit);
    return cells;
}

QString TableAxle(const QString& caption, const AxleSizes& axle, int limit,
                  const std::optional<double>& rimWidth) {
    QString out = caption + QStringLiteral(" ： 変更前 ") + BeforeSize(axle) +
                  QStringLiteral("  外径 ") + FormatOneDecimal(axle.diameterBeforeMm) +
                  QStringLiteral("mm\n");
    if (axle.candidates.empty()) return out + QStringLiteral("  条件に合うサイズはありません。\n");
    QStringList captions{QStringLiteral("サイズ"),         QStringLiteral("外径"),
                         QStringLiteral("メーター誤差"),   QStringLiteral("40km/h時の実速度"),
                         QStringLiteral("オフセット範囲"), QStringLiteral("標準リム幅"),
                         QStringLiteral("適用リム幅")};
    if (rimWidth) captions << QStringLiteral("リム幅の目安（%1）").arg(RimWidthText(*rimWidth));
    out += Row(captions);
    const size_t shown = limit == 0 ? axle.candidates.size()
                                    : std::min(axle.candidates.size(), static_cast<size_t>(limit));
    for (size_t i = 0; i < shown; ++i) out += Row(SizeCells(axle.candidates[i]));
    if (shown < axle.candidates.size()) {
        out += QStringLiteral("  （ほか %1 サイズ。--limit で表示数を変えられます）\n")
                   .arg(axle.candidates.size() - shown);
    }
    return out;
}

QString LimitsLine(const SizeLimits& limits) {
    QStringList rims;
    if (limits.rimDiametersInch == SizeLimits::AllRimDiameters()) {
        rims << QStringLiteral("全て");
    } else {
        for (float rim : limits.rimDiametersInch) rims << ShortNumberText(rim);
    }
    QString line = QStringLiteral("条件： リム径 ") + rims.join(u'・') +
                   QStringLiteral("  メーター誤差 ±") + ShortNumberText(limits.maxMeterErrorPct) +
                   QStringLiteral("%以内");
    if (limits.require2007Rule) line += QStringLiteral("  2007年1月以降の車の基準");
    line += QStringLiteral("  クリアランス ") + ShortNumberText(limits.minClearanceMm) +
            QStringLiteral("mm以上");
    if (limits.maxInwardMm) {
        line += QStringLiteral("  内側への移動 ") + ShortNumberText(*limits.maxInwardMm) +
                QStringLiteral("mm以下");
    }
    const auto rim = [](const std::optional<double>& width) {
        return width ? RimWidthText(*width) : QStringLiteral("全て");
    };
    if (limits.rimWidthFrontInch == limits.rimWidthRearInch) {
        if (limits.rimWidthFrontInch)
            line += QStringLiteral("  リム幅 ") + rim(limits.rimWidthFrontInch);
    } else {
        line += QStringLiteral("  リム幅 前輪 ") + rim(limits.rimWidthFrontInch) +
                QStringLiteral("・後輪 ") + rim(limits.rimWidthRearInch);
    }
    return line + u'\n';
}

QString SizesTable(const QString& file, const SizeSearch& search, const Options& options) {
    const QString head = u"== " + ShownOnTerminal(file) + u" ==\n";
    if (!search.missing.isEmpty()) {
        return head + kIncompleteWarning + QStringLiteral("\n未入力: ") +
               EntryLabels(search.missing).join(u", ") + u'\n';
    }
    return head + LimitsLine(options.limits) +
           TableAxle(QStringLiteral("前輪"), search.front, options.limit,
                     options.limits.rimWidthFrontInch) +
           TableAxle(QStringLiteral("後輪"), search.rear, options.limit,
                     options.limits.rimWidthRearInch);
}

// --- One file ---

void SearchFile(const Options& options, const FileArgument& file, FileReport& report) {
    InputSet fresh;
    fresh.rearSameAsFrontBefore = options.rearSameBefore;
    const std::optional<InputSet> set = ReadInputArgument(file, fresh, options.json, report);
    if (!set) return;
    const SizeSearch search = FindSizes(*set, options.limits);
    if (!search.missing.isEmpty()) report.status = std::max<int>(report.status, kIncomplete);
    if (options.json) {
        JsonWriter json(report.out);
        WriteSizes(json, file.shown, search);
    } else {
        report.out += SizesTable(file.shown, search, options).toStdString();
    }
}

}  // namespace

CommandHelp SizesCommand::Help() const {
    return {
        "tarvelo-cli sizes [--rear-same-before] [--rim-diameter D]... [--max-meter-error PCT]\n"
        "                    [--no-2007-rule] [--min-clearance MM] [--max-inward MM]\n"
        "                    [--rim-width IN] [--rim-width-front IN] [--rim-width-rear IN]\n"
        "                    [--limit N] [--json] [--] FILE.ipw...",
        "sizes    lists every tyre size that fits the car of each input data file: the wheel\n"
        "         and tyre before the change and the four fender clearances (front FL and FR,\n"
        "         rear RL and RR), with the offset window and the speed at a reading of\n"
        "         40 km/h. --rim-diameter (10, 12 to 20; repeatable) narrows the rims;\n"
        "         --max-meter-error (default 3.0 %), --min-clearance (default 10 mm) and\n"
        "         --max-inward (default none) set the limits; --no-2007-rule also lists\n"
        "         sizes outside the speedometer rule for vehicles made from January 2007;\n"
        "         --limit sets the table lines per axle (default 20, 0 for all; JSON lists\n"
        "         every size). --rim-width (both axles), --rim-width-front and\n"
        "         --rim-width-rear (3 to 11.5) keep only the sizes whose approved rim\n"
        "         range (an estimate), widened by half an inch at each end, holds that rim.\n",
        "tarvelo-cli sizes [オプション] [--] 入力データ.ipw...",
        "sizes    入力データの変更前のホイール・タイヤと4か所のフェンダークリアランスから、装着\n"
        "         できるタイヤサイズとオフセットの範囲、メーター40km/h表示時の実速度を一覧に\n"
        "         します。--rim-diameter でリム径を絞り込み、--max-meter-error でメーター誤差の\n"
        "         上限（%）、--min-clearance で変更後のクリアランスの下限（mm）、--max-inward で\n"
        "         タイヤ内側の移動量の上限（mm）を指定します。--no-2007-rule は2007年1月以降に\n"
        "         製作された車の速度計の基準を外します。--rim-width（両輪）、--rim-width-front、\n"
        "         --rim-width-rear でリム幅を指定すると、そのリムに適さない（狭すぎる・広すぎる）\n"
        "         サイズを除きます（適用リム幅は目安です）。\n",
    };
}

int SizesCommand::Run(Console& console, const Arguments& arguments) {
    CommandLine line({QCommandLineOption(kJson), QCommandLineOption(kRearSameBefore),
                      QCommandLineOption(kRimDiameter, QString(), QStringLiteral("inch")),
                      QCommandLineOption(kMaxMeterError, QString(), QStringLiteral("percent")),
                      QCommandLineOption(kNo2007Rule),
                      QCommandLineOption(kMinClearance, QString(), QStringLiteral("mm")),
                      QCommandLineOption(kMaxInward, QString(), QStringLiteral("mm")),
                      QCommandLineOption(kLimit, QString(), QStringLiteral("lines")),
                      QCommandLineOption(kRimWidth, QString(), QStringLiteral("inch")),
                      QCommandLineOption(kRimWidthFront, QString(), QStringLiteral("inch")),
                      QCommandLineOption(kRimWidthRear, QString(), QStringLiteral("inch"))});
    int status = kAllDone;
    if (!line.Parse(console, arguments, &status)) return console.Finish(status);
    Options options;
    options.json = line.IsSet(kJson);
    options.rearSameBefore = line.IsSet(kRearSameBefore);
    const QString problem = ReadLimits(line, options);
    if (!problem.isEmpty()) return UsageError(console, problem);
    const QList<QByteArray> files = line.Files();
    if (files.isEmpty()) return UsageError(console, QStringLiteral("no file given"));
    status = RunBatch(console, files, [&options](const FileArgument& file, FileReport& report) {
        SearchFile(options, file, report);
    });
    return console.Finish(status);
}

}  // namespace tarvelo::cli
