/*
 * Runs the sizes command. It parses its own arguments, then for each input data file applies the
 * file to a fresh input set and searches for fitting tyre sizes under the given limits. It writes
 * either one JSON line or a Japanese table to standard output. ParseSizesArguments yields options,
 * a problem or a help request, and RunSizes acts on it: complaining on standard error, keeping the
 * highest exit status over all files, and going on after a failed write.
 */
#include "cli/sizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/valuelists.h"
#include "core/files/inputfile.h"

namespace tarvelo::cli {

// Printed on standard output for --help, and on standard error after a usage problem.
const char kSizesUsage[] =
    "Usage:\n"
    "  tarvelo-cli sizes [--rear-same-before] [--rim-diameter D]... [--max-meter-error PCT]\n"
    "                    [--no-2007-rule] [--min-clearance MM] [--max-inward MM] [--limit N]\n"
    "                    [--json] FILE.ipw...\n"
    "\n"
    "Lists every tyre size that fits the car of each input data file: the wheel and tyre\n"
    "before the change and the four fender clearances. Front uses FL and FR, rear RL and RR.\n"
    "  --rear-same-before   the rear wheel before the change is the front wheel\n"
    "  --rim-diameter D     only this rim diameter (10, 12 to 20 inch); may be repeated\n"
    "  --max-meter-error    largest absolute meter error in percent (default 3.0)\n"
    "  --no-2007-rule       also list sizes outside the speedometer rule for vehicles made\n"
    "                       from January 2007 (30.9 to 42.55 km/h at a reading of 40 km/h)\n"
    "  --min-clearance      smallest new fender clearance in mm at both corners (default 10)\n"
    "  --max-inward         largest inward movement in mm at both corners (default: none)\n"
    "  --limit N            table lines per axle (default 20; 0 lists every size)\n"
    "  --json               one JSON object per file on one line, every size listed\n"
    "\n"
    "Exit status: 0 every file was searched; 1 an input set was incomplete;\n"
    "2 a usage error, or a file that could not be read or decoded.\n"
    "\n"
    "使い方:\n"
    "  tarvelo-cli sizes [オプション] 入力データ.ipw...\n"
    "入力データの変更前のホイール・タイヤと4か所のフェンダークリアランスから、装着できる\n"
    "タイヤサイズとオフセットの範囲、メーター40km/h表示時の実速度を一覧にします。\n"
    "--rim-diameter でリム径を絞り込み、--max-meter-error でメーター誤差の上限（%）、\n"
    "--min-clearance で変更後のクリアランスの下限（mm）、--max-inward でタイヤ内側の\n"
    "移動量の上限（mm）を指定します。--no-2007-rule は2007年1月以降に製作された車の\n"
    "速度計の基準を外します。\n";

namespace {

// The run returns the highest code any file reached, so an unreadable file (2) is not hidden by a
// later incomplete one (1).
enum ExitCode { kAllDone = 0, kIncomplete = 1, kTrouble = 2 };

// --- Option parsing ---

std::optional<double> FiniteNumber(const QString& text) {
    // The C locale takes only a point as decimal separator, whatever the user's locale, and
    // trimming ignores surrounding spaces. A text that parses to infinity or NaN is refused.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Only the problem is set; RunSizes takes the empty options as a usage error.
SizesArguments Problem(const QString& text) {
    SizesArguments result;
    result.problem = text;
    return result;
}

// --- Output ---

QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

// Every character through Qt's JSON encoder.
QByteArray JsonString(const QString& text) {
    // The one-element array comes out as ["text"]; cutting the first and last byte leaves the
    // quoted, escaped string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray JsonStrings(const QStringList& texts) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonString(texts[i]);
    }
    return out + ']';
}

// A number as the tables show it, written as a JSON number: "625.3", "-1.0".
QByteArray JsonNumber(const QString& text) {
    // The text is copied as it stands, so it must already be valid JSON number text.
    return text.toLatin1();
}

QString BeforeSize(const AxleSizes& axle) {
    return SizeText(axle.before.tyreWidthMm, axle.before.aspectRatioPct,
                    axle.before.rimDiameterInch);
}

QByteArray JsonCandidate(const SizeCandidate& c) {
    // Built with the same formatters as the table rows, so the JSON and the table show the same
    // values.
    QByteArray out = "{\"rimDiameterInch\":" + JsonNumber(ShortNumberText(c.rimDiameterInch));
    out += ",\"tyreWidthMm\":" + JsonNumber(ShortNumberText(c.tyreWidthMm));
    out += ",\"aspectRatioPct\":" + JsonNumber(ShortNumberText(c.aspectRatioPct));
    out += ",\"size\":" + JsonString(SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch));
    out += ",\"diameterMm\":" + JsonNumber(FormatOneDecimal(c.diameterMm));
    out += ",\"meterErrorPct\":" + JsonNumber(FormatOneDecimal(c.meterErrorPct));
    out += ",\"band\":" + QByteArray::number(c.band);
    out += ",\"speedAt40Kmh\":" + JsonNumber(FormatOneDecimal(c.speedAt40Kmh));
    out += c.meets2007Rule ? ",\"meets2007Rule\":true" : ",\"meets2007Rule\":false";
    out += ",\"offsetMinMm\":" + QByteArray::number(c.offsetMinMm);
    // An offset window without an upper end writes null here; the lower end is always a number.
    out += ",\"offsetMaxMm\":" +
           (c.offsetMaxMm ? QByteArray::number(*c.offsetMaxMm) : QByteArray("null"));
    return out + '}';
}

// Every candidate is written, in search order; --limit only cuts the table.
QByteArray JsonAxle(const AxleSizes& axle) {
    QByteArray out = "{\"before\":" + JsonString(BeforeSize(axle));
    out += ",\"diameterBeforeMm\":" + JsonNumber(FormatOneDecimal(axle.diameterBeforeMm));
    out += ",\"candidates\":[";
    for (size_t i = 0; i < axle.candidates.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonCandidate(axle.candidates[i]);
    }
    return out + "]}";
}

// The schema number of the command's JSON; raised when a key changes meaning or goes.
constexpr int kSizesSchema = 1;

// Left open: SizesJson and SizesJsonError add their keys and the closing brace, so each line
// starts with schema and file.
QByteArray JsonHead(const QString& file) {
    return "{\"schema\":" + QByteArray::number(kSizesSchema) + ",\"file\":" + JsonString(file);
}

// Columns of the table, in terminal cells; a wide character takes two.
constexpr int kColumns[] = {12, 10, 14, 18};

// Counts cells per UTF-16 unit: below U+1100, or half-width katakana U+FF61 to U+FF9F, takes one
// cell; anything else takes two. "185/60R15" is 9 cells, "外径" is 4.
int CellWidth(const QString& text) {
    int width = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool halfWidth = u < 0x1100 || (u >= 0xFF61 && u <= 0xFF9F);
        width += halfWidth ? 1 : 2;
    }
    return width;
}

// At least one space is added, so a 14-cell text in a 12-cell column still stays apart from the
// next cell.
QString Padded(const QString& text, int columns) {
    return text + QString(std::max(1, columns - CellWidth(text)), u' ');
}

// Pads every cell but the last to its kColumns width; kColumns holds one width fewer than the five
// cells of a size row.
QString Row(const QStringList& cells) {
    QString line = QStringLiteral("  ");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        line += i + 1 < cells.size() ? Padded(cells[i], kColumns[i]) : cells[i];
    }
    return line + u'\n';
}

QString TableAxle(const QString& caption, const AxleSizes& axle, int limit) {
    QString out = caption + QStringLiteral(" ： 変更前 ") + BeforeSize(axle) +
                  QStringLiteral("  外径 ") + FormatOneDecimal(axle.diameterBeforeMm) +
                  QStringLiteral("mm\n");
    if (axle.candidates.empty()) return out + QStringLiteral("  条件に合うサイズはありません。\n");
    out += Row({QStringLiteral("サイズ"), QStringLiteral("外径"), QStringLiteral("メーター誤差"),
                QStringLiteral("40km/h時の実速度"), QStringLiteral("オフセット範囲")});
    // A limit of 0 shows all rows. Otherwise 25 candidates with limit 20 give 20 rows and a note
    // about 5 more.
    const size_t shown = limit == 0 ? axle.candidates.size()
                                    : std::min(axle.candidates.size(), static_cast<size_t>(limit));
    for (size_t i = 0; i < shown; ++i) {
        const SizeCandidate& c = axle.candidates[i];
        out +=
            Row({SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch),
                 FormatOneDecimal(c.diameterMm) + QStringLiteral("mm"),
                 MeterErrorText(c.meterErrorPct), SpeedText(c.speedAt40Kmh), OffsetWindowText(c)});
    }
    if (shown < axle.candidates.size()) {
        out += QStringLiteral("  （ほか %1 サイズ。--limit で表示数を変えられます）\n")
                   .arg(axle.candidates.size() - shown);
    }
    return out;
}

QString LimitsLine(const SizeLimits& limits) {
    QStringList rims;
    // While the limits still hold every rim diameter, one word stands for the whole list.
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
    return line + u'\n';
}

// --- Running ---

void Complain(const QString& text) {
    const QByteArray bytes = Utf8(u"tarvelo-cli: " + text + u"\n");
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// False when standard output did not take every byte.
bool Out(const QByteArray& bytes) {
    const auto size = static_cast<size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stdout) == size;
}

}  // namespace

SizesArguments ParseSizesArguments(const QStringList& args) {
    SizesOptions options;
    std::vector<float> rims;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg = args[i];
        // An argument not starting with two dashes, a lone "-", or anything after "--" is a file,
        // kept in order; so "-x" counts as a file.
        if (onlyFiles || !arg.startsWith(u"--") || arg == u"-") {
            options.files << arg;
            continue;
        }
        if (arg == u"--") {
            onlyFiles = true;
            continue;
        }
        // Returns at once, so arguments after --help are not checked.
        if (arg == u"--help") {
            SizesArguments help;
            help.help = true;
            return help;
        }
        // "--name=value" and "--name value" both give a value.
        std::optional<QString> attached;
        // "--limit=5" splits into the name "--limit" and the value "5". "--limit=" gives an empty
        // value, which the option then refuses.
        if (const qsizetype equals = arg.indexOf(u'='); equals > 0) {
            attached = arg.mid(equals + 1);
            arg.truncate(equals);
        }
        const bool takesValue = arg == u"--rim-diameter" || arg == u"--max-meter-error" ||
                                arg == u"--min-clearance" || arg == u"--max-inward" ||
                                arg == u"--limit";
        if (attached && !takesValue) return Problem(arg + QStringLiteral(" takes no value"));
        QString value;
        if (takesValue) {
            if (attached) {
                value = *attached;
            } else if (++i < args.size()) {
                value = args[i];
            } else {
                return Problem(arg + QStringLiteral(" needs a value"));
            }
        }
        // Parsed for every option, even valueless ones; an empty text gives no number, and only
        // the numeric branches read it.
        const std::optional<double> number = FiniteNumber(value);
        if (arg == u"--json") {
            options.json = true;
        } else if (arg == u"--rear-same-before") {
            options.rearSameBefore = true;
        } else if (arg == u"--no-2007-rule") {
            options.limits.require2007Rule = false;
        } else if (arg == u"--rim-diameter") {
            // The value must match one of the program's rim diameter items, and a repeated
            // diameter is kept once.
            if (!number || ListIndexForNumber(RimDiameterItems(), *number) < 0) {
                return Problem(QStringLiteral("--rim-diameter takes one of ") +
                               RimDiameterItems().join(u", ") + QStringLiteral(", not ") + value);
            }
            const auto rim = static_cast<float>(*number);
            if (std::find(rims.begin(), rims.end(), rim) == rims.end()) rims.push_back(rim);
        } else if (arg == u"--max-meter-error") {
            if (!number || *number < 0) {
                return Problem(u"--max-meter-error takes a percentage of 0 or more, not " + value);
            }
            options.limits.maxMeterErrorPct = *number;
        } else if (arg == u"--min-clearance") {
            if (!number) return Problem(u"--min-clearance takes a number of mm, not " + value);
            options.limits.minClearanceMm = *number;
        } else if (arg == u"--max-inward") {
            if (!number) return Problem(u"--max-inward takes a number of mm, not " + value);
            options.limits.maxInwardMm = *number;
        } else if (arg == u"--limit") {
            // toInt takes only whole numbers, so "2.5" and an empty value are refused.
            bool ok = false;
            const int limit = value.toInt(&ok);
            if (!ok || limit < 0)
                return Problem(u"--limit takes a whole number of 0 or more, not " + value);
            options.limit = limit;
        } else {
            return Problem(u"unknown option: " + arg);
        }
    }
    if (options.files.isEmpty()) return Problem(QStringLiteral("no file given"));
    // Given diameters replace the default, sorted: "--rim-diameter 17 --rim-diameter 15" gives 15
    // and 17. Without any, the limits keep their own set.
    if (!rims.empty()) {
        std::sort(rims.begin(), rims.end());
        options.limits.rimDiametersInch = rims;
    }
    SizesArguments result;
    result.options = options;
    return result;
}

QString MissingLabel(const QString& control) {
    return control;
}

QByteArray SizesJson(const QString& file, const SizeSearch& search) {
    // An incomplete set writes its missing entries and an empty axles object. A complete one
    // writes both axles, front then rear.
    const bool complete = search.missing.isEmpty();
    QStringList labels;
    for (const QString& control : search.missing) labels << MissingLabel(control);
    QByteArray out = JsonHead(file);
    out += complete ? ",\"complete\":true" : ",\"complete\":false";
    out += ",\"missing\":" + JsonStrings(search.missing);
    out += ",\"missingLabels\":" + JsonStrings(labels);
    out += ",\"axles\":{";
    if (complete)
        out += "\"front\":" + JsonAxle(search.front) + ",\"rear\":" + JsonAxle(search.rear);
    return out + "}}\n";
}

QByteArray SizesJsonError(const QString& file, const QString& error) {
    return JsonHead(file) + ",\"error\":" + JsonString(error) + "}\n";
}

QByteArray SizesTable(const QString& file, const SizeSearch& search, const SizeLimits& limits,
                      int limit) {
    QString out = u"== " + file + u" ==\n";
    // An incomplete set gets only the warning and its missing entries, with no limits line or
    // tables.
    if (!search.missing.isEmpty()) {
        QStringList labels;
        for (const QString& control : search.missing) labels << MissingLabel(control);
        return Utf8(out + kIncompleteWarning + QStringLiteral("\n未入力: ") + labels.join(u", ") +
                    u'\n');
    }
    out += LimitsLine(limits);
    out += TableAxle(QStringLiteral("前輪"), search.front, limit);
    out += TableAxle(QStringLiteral("後輪"), search.rear, limit);
    return Utf8(out);
}

int RunSizes(const QStringList& args) {
    const SizesArguments parsed = ParseSizesArguments(args);
    // Help counts as success only if standard output can be flushed.
    if (parsed.help) {
        std::fputs(kSizesUsage, stdout);
        return std::fflush(stdout) == 0 ? kAllDone : kTrouble;
    }
    if (!parsed.options) {
        Complain(parsed.problem);
        std::fputs(kSizesUsage, stderr);
        return kTrouble;
    }
    const SizesOptions& options = *parsed.options;
    int status = kAllDone;
    bool written = true;
    for (const QString& file : options.files) {
        const InputFileRead read = ReadInputFile(file);
        // In JSON mode the unreadable file still gets its own line with an error key, keeping one
        // line per file; the next file is then tried.
        if (!read.error.isEmpty()) {
            Complain(QStringLiteral("%1: cannot read the file: %2").arg(file, read.error));
            if (options.json) written = Out(SizesJsonError(file, read.error)) && written;
            status = kTrouble;
            continue;
        }
        // Each undecodable line is named and raises the status to 2, but the file is still
        // searched.
        for (int line : read.content.undecodableLines) {
            Complain(QStringLiteral("%1: line %2 is not code page 932 text; read as empty")
                         .arg(file)
                         .arg(line));
            status = kTrouble;
        }
        InputSet fresh;
        fresh.rearSameAsFrontBefore = options.rearSameBefore;
        QStringList refused;
        const InputSet set = ApplyInputFile(read.content, fresh, &refused);
        // A refused box is named but does not change the exit status by itself.
        for (const QString& box : refused) {
            Complain(QStringLiteral("%1: %2 holds characters other than half-width digits and "
                                    "points; the box is left empty")
                         .arg(file, box));
        }
        const SizeSearch search = FindSizes(set, options.limits);
        if (!search.missing.isEmpty()) status = std::max<int>(status, kIncomplete);
        // Out is called before written is read, so an earlier failure never skips later output,
        // while written stays false once any write fails.
        written = Out(options.json ? SizesJson(file, search)
                                   : SizesTable(file, search, options.limits, options.limit)) &&
                  written;
    }
    // A failed flush or any short write ends the run with 2, whatever the files' status was.
    if (std::fflush(stdout) != 0 || !written) {
        Complain(QStringLiteral("the output could not be written"));
        return kTrouble;
    }
    return status;
}

}  // namespace tarvelo::cli
