/*
 * Renders one fuzzed result through both CLI reports and returns the problems found, empty when
 * there are none. A complete analysis is written in full, an incomplete one lists its missing
 * entries by label, and a stored viewer sheet goes through StoredAnalysis. Checks: each non-empty
 * JSON line parses as an object, the JSON ends with a newline, and the table is UTF-8 with no
 * control byte other than newline.
 */
#include "cli_output.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>
#include <string>

#include "cli/jsonreport.h"
#include "cli/tablereport.h"
#include "core/analysis/analysis.h"
#include "core/analysis/entrylabels.h"
#include "core/analysis/summary.h"
#include "core/files/viewersummary.h"

namespace tarvelo::fuzz {

using namespace Qt::StringLiterals;

QStringList CheckCliOutput(const Printed& printed) {
    // A file name with a quote, a backslash and an ESC, which JSON must escape and the
    // table must show as an escape.
    static const QString file = QStringLiteral("車\"\\\x1b.ipw");
    std::string json;
    QByteArray table;
    {
        cli::JsonWriter writer(json);
        if (printed.analysis) {
            const Analysis& run = *printed.analysis;
            if (run.sheet) {
                cli::WriteCompleteAnalysis(writer, file, run, printed.set->details,
                                           printed.set->work);
                table = cli::TableSheet(file, run, true);
            } else {
                const QStringList labels = EntryLabels(run.missing);
                cli::WriteIncompleteAnalysis(writer, file, run.missing, labels,
                                             printed.set->details, printed.set->mounting,
                                             printed.set->car, printed.set->work);
                table = cli::TableIncomplete(file, labels);
            }
        } else {
            const Analysis viewed = StoredAnalysis(*printed.viewed);
            cli::WriteViewedResult(writer, file, viewed);
            table = cli::TableSheet(file, viewed, false);
        }
    }

    QStringList problems;
    const QByteArray lines = QByteArray::fromStdString(json);
    for (const QByteArray& line : lines.split('\n')) {
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            problems << u"a JSON line does not parse: "_s + error.errorString();
    }
    if (!lines.endsWith('\n')) problems << QStringLiteral("the JSON does not end its line");
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(table);
    if (utf8.hasError()) problems << QStringLiteral("the table is not UTF-8");
    // Nothing from a file may reach a terminal as a control character.
    for (char c : table) {
        // The unsigned cast lets bytes of 0x80 and above, which UTF-8 multi-byte characters use,
        // pass while bytes below 0x20 and DEL are caught.
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) {
            problems << QStringLiteral("the table holds a control character");
            break;
        }
    }
    return problems;
}

}  // namespace tarvelo::fuzz
