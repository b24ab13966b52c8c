/*
 * Runs the sizes command. Run declares the flags and valued options and parses the command line.
 * ReadLimits then turns the option values into one Options value, which holds the search limits
 * and the table line count, or into a problem that ends the run as a usage error. RunOnFiles calls
 * SearchFile for each file argument with that same Options. SearchFile reads the file into the
 * form seeded by the command-line ticks, runs FindSizes on the analysed set, and appends either
 * one JSON object or the Japanese table to that file's report.
 */
#include "cli/sizescommand.h"

#include <algorithm>
#include <optional>

#include "cli/fileargument.h"
#include "cli/inputargument.h"
#include "cli/jsonreport.h"
#include "cli/tablereport.h"
#include "core/analysis/sizefinder.h"
#include "core/analysis/valuelists.h"
#include "core/files/inputfile.h"

namespace tarvelo::cli {

namespace {

// These option names are used twice: once when Run declares the CommandLine and again when
// ReadLimits reads the values, so both uses must spell a name the same way.
const QString kRimDiameter = QStringLiteral("rim-diameter");
const QString kMaxMeterError = QStringLiteral("max-meter-error");
const QString kNo2007Rule = QStringLiteral("no-2007-rule");
const QString kMinClearance = QStringLiteral("min-clearance");
const QString kMaxInward = QStringLiteral("max-inward");
const QString kLimit = QStringLiteral("limit");
const QString kRimWidth = QStringLiteral("rim-width");
const QString kRimWidthFront = QStringLiteral("rim-width-front");
const QString kRimWidthRear = QStringLiteral("rim-width-rear");

// Built once in Run and only read afterwards, so every file of one run is searched with the same
// limits and line count.
struct Options {
    bool json = false;
    // The form the file is read into: the ticks the command line gives.
    InputSet fresh;
    SizeLimits limits;
    int limit = 20;  // table lines per axle; 0 lists every size
};

// A number that is an item of one of the input form's lists.
auto ItemOf(const QStringList& items) {
    // Accepts the text only when it is a number and ListIndexForNumber finds it among items. For
    // example, 16 passes when it is one of the items, while 16.3 or a word gives nullopt, which
    // marks the value as rejected.
    return [&items](const QByteArray& text) -> std::optional<double> {
        const std::optional<double> number = FiniteNumber(text);
        if (!number || ListIndexForNumber(items, *number) < 0) return std::nullopt;
        return number;
    };
}

// Describes the accepted values for the problem text, e.g. the items 3 and 3.5 give "one of 3,
// 3.5".
QString OneOf(const QStringList& items) {
    return u"one of " + items.join(u", ");
}

// The options' values, or the problem with one of them.
QString ReadLimits(const CommandLine& line, Options& options) {
    // The options are read in a fixed order, and the returned problem is empty when every value
    // was accepted; Run treats anything else as a usage error.
    OptionReader reader(line);
    // Each --rim-diameter value is kept once, compared as a float. So "--rim-diameter 17
    // --rim-diameter 15 --rim-diameter 17" yields {15, 17} after the sort, and 15 and 15.0 count
    // as one rim.
    std::vector<float> rims;
    reader.ReadEach(kRimDiameter, OneOf(RimDiameterItems()), ItemOf(RimDiameterItems()),
                    [&rims](double rim) {
                        const auto inch = static_cast<float>(rim);
                        if (std::find(rims.begin(), rims.end(), inch) == rims.end())
                            rims.push_back(inch);
                    });
    // Without any --rim-diameter the default list of SizeLimits stays in place; LimitsLine prints
    // it as every rim when it equals AllRimDiameters.
    if (!rims.empty()) {
        std::sort(rims.begin(), rims.end());
        options.limits.rimDiametersInch = rims;
    }
    reader.Read(
        kMaxMeterError, QStringLiteral("a percentage of 0 or more"),
        [](const QByteArray& text) {
            // Any number of 0 or more is taken as the percentage; a negative value such as -1 is
            // rejected.
            const std::optional<double> pct = FiniteNumber(text);
            return pct && *pct >= 0 ? pct : std::nullopt;
        },
        options.limits.maxMeterErrorPct);
    // Set on every run from whether --no-2007-rule is absent, so the rule applies unless that flag
    // is given.
    options.limits.require2007Rule = !line.IsSet(kNo2007Rule);
    const QString mm = QStringLiteral("a number of mm");
    reader.Read(kMinClearance, mm, FiniteNumber, options.limits.minClearanceMm);
    reader.Read(kMaxInward, mm, FiniteNumber, options.limits.maxInwardMm);
    // --rim-width for both axles, each overridden by the option of its own axle.
    const QString rimWidths = OneOf(RimWidthItems());
    // The shared value is copied to both axles before the per-axle options are read, so those
    // options win. "--rim-width 6 --rim-width-rear 7" gives front 6 and rear 7; with no
    // --rim-width, both axles start without a width.
    std::optional<double> both;
    reader.Read(kRimWidth, rimWidths, ItemOf(RimWidthItems()), both);
    options.limits.rimWidthFrontInch = options.limits.rimWidthRearInch = both;
    reader.Read(kRimWidthFront, rimWidths, ItemOf(RimWidthItems()),
                options.limits.rimWidthFrontInch);
    reader.Read(kRimWidthRear, rimWidths, ItemOf(RimWidthItems()), options.limits.rimWidthRearInch);
    reader.Read(
        kLimit, QStringLiteral("a whole number of 0 or more"),
        [](const QByteArray& text) -> std::optional<int> {
            // Parsed with toInt on the Latin-1 text, so "2.5", "abc" and "-1" are all rejected,
            // while "0" is accepted and shows every size in the table.
            bool ok = false;
            const int limit = QString::fromLatin1(text).toInt(&ok);
            if (!ok || limit < 0) return std::nullopt;
            return limit;
        },
        options.limit);
    return reader.problem();
}

// SearchFile writes the result for one file into its report, or nothing when ReadInputArgument
// gives no set; in that case the report stays as ReadInputArgument left it.
void SearchFile(const Options& options, const FileArgument& file, FileReport& report) {
    const std::optional<InputSet> set =
        ReadInputArgument(file, options.fresh, options.json, report);
    if (!set) return;
    const SizeSearch search = FindSizes(AnalyseSet(*set), options.limits);
    // std::max keeps a higher status already in the report, so missing entries only raise it to
    // kIncomplete. The result is still written, and the writers decide how to show the gaps.
    if (!search.missing.isEmpty()) report.status = std::max<int>(report.status, kIncomplete);
    // The JSON writer is not given options.limit, so JSON output always carries every candidate,
    // whatever --limit says.
    if (options.json) {
        JsonWriter json(report.out);
        WriteSizeSearch(json, file.shown, search);
    } else {
        report.out +=
            TableSizeSearch(file.shown, search, options.limits, options.limit).toStdString();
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
    const QString inch = QStringLiteral("inch");
    const QString mm = QStringLiteral("mm");
    CommandLine line({kJsonOption, kRearSameBeforeOption, kNo2007Rule},
                     {{kRimDiameter, inch},
                      {kMaxMeterError, QStringLiteral("percent")},
                      {kMinClearance, mm},
                      {kMaxInward, mm},
                      {kLimit, QStringLiteral("lines")},
                      {kRimWidth, inch},
                      {kRimWidthFront, inch},
                      {kRimWidthRear, inch}});
    // A value from Parse is an exit status to return at once; nullopt means the line was parsed
    // and the command goes on.
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    Options options;
    options.json = line.IsSet(kJsonOption);
    options.fresh.rearSameAsFrontBefore = line.IsSet(kRearSameBeforeOption);
    // Option problems are found before any file is opened, so a bad value stops the run without
    // partial output.
    const QString problem = ReadLimits(line, options);
    if (!problem.isEmpty()) return UsageError(console, problem);
    return RunOnFiles(console, line.Files(),
                      [&options](const FileArgument& file, FileReport& report) {
                          SearchFile(options, file, report);
                      });
}

}  // namespace tarvelo::cli
