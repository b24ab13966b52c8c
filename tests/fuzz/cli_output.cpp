#include "cli_output.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

#include "cli/report.h"

namespace tarvelo::fuzz {

using namespace Qt::StringLiterals;

QStringList CheckCliOutput(const Printed& printed) {
    // A file name with a quote, a backslash and an ESC, which JSON must escape.
    static const QString file = QStringLiteral("車\"\\\x1b.ipw");
    QByteArray json;
    QByteArray table;
    if (printed.analysis) {
        const AnalysisRun& run = *printed.analysis;
        const ResultSheet* sheet = run.sheet ? &*run.sheet : nullptr;
        json = cli::JsonAnalysis(file, sheet != nullptr, run.missing, sheet);
        table = sheet ? cli::TableSheet(file, *sheet) : cli::TableIncomplete(file, run.missing);
    } else {
        json = cli::JsonSheet(file, *printed.viewed, u"F7_");
        table = cli::TableSheet(file, *printed.viewed);
    }

    QStringList problems;
    for (const QByteArray& line : json.split('\n')) {
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            problems << u"a JSON line does not parse: "_s + error.errorString();
    }
    if (!json.endsWith('\n')) problems << QStringLiteral("the JSON does not end its line");
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(table);
    if (utf8.hasError()) problems << QStringLiteral("the table is not UTF-8");
    return problems;
}

}  // namespace tarvelo::fuzz
