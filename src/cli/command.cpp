/*
 * Shared command-line machinery: usage errors, the help text of every command, a CommandLine
 * wrapper around QCommandLineParser that keeps arguments as raw bytes by passing them through
 * Latin-1, readers for date and number values, and RunOnFiles, which joins a command to the batch
 * runner. A command builds a CommandLine, calls Parse, reads its options, then either calls
 * RunOnFiles or writes its own output and ends with Console::Finish.
 */
#include "cli/command.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "cli/commands.h"

namespace tarvelo::cli {

namespace {

const char kHelpPointer[] = "Try 'tarvelo-cli --help' for more information.\n";

const char kCommonHelp[] =
    "--json   one JSON object per file on one line instead of a table; the keys are\n"
    "         described in docs/cli-json.md.\n"
    "-        as a file reads standard input. -- ends the options: what follows is a file.\n"
    "\n"
    "Exit status: 0 every file was analysed or viewed; 1 an input set was incomplete;\n"
    "2 a usage error, a file that could not be read, decoded or saved or that was refused\n"
    "(not a regular file, not a result file), or output that could not be written.\n";

const char kCommonHelpJa[] =
    "--json   ファイルごとに1行のJSONで出力します（キーの説明は docs/cli-json.md）。\n"
    "-        をファイルとして指定すると標準入力から読み込みます。-- 以降はすべてファイル名です。\n"
    "\n"
    "終了コード: 0 全ファイルを処理、1 未選択または未入力の項目あり、\n"
    "2 使い方の誤り、読み込み・変換・保存できないファイルや受け付けないファイル（通常の\n"
    "ファイルでない、解析結果データでない）あり、または出力の書き込みに失敗。\n";

}  // namespace

// Returns kTrouble without flushing; callers that buffered output wrap the result in
// Console::Finish.
int UsageError(Console& console, const QString& problem) {
    console.Complain(problem);
    console.WriteError(kHelpPointer);
    return kTrouble;
}

// Each language gets all usage lines first, then all descriptions, then the common notes, with
// commands in the order Commands() gives.
QByteArray HelpText() {
    QByteArray text = "Usage:\n";
    for (Command* command : Commands()) text += QByteArray("  ") + command->Help().usage + '\n';
    text += "  tarvelo-cli --help | --version\n\n";
    for (Command* command : Commands()) text += command->Help().description;
    text += kCommonHelp;
    text += "\n使い方:\n";
    for (Command* command : Commands()) text += QByteArray("  ") + command->Help().usageJa + '\n';
    text += "  tarvelo-cli --help | --version\n\n";
    for (Command* command : Commands()) text += command->Help().descriptionJa;
    text += kCommonHelpJa;
    return text;
}

CommandLine::CommandLine(const QStringList& flags, const QList<ValueOption>& valueOptions) {
    for (const QString& flag : flags) parser_.addOption(QCommandLineOption(flag));
    for (const ValueOption& option : valueOptions)
        parser_.addOption(QCommandLineOption(option.name, QString(), option.valueName));
    // Every CommandLine takes -h and --help, so every command answers them.
    parser_.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
}

std::optional<int> CommandLine::Parse(Console& console, const Arguments& arguments) {
    // The parser sees each byte as one Latin-1 character: option names are ASCII and match
    // as they are, and values and files come back as exactly the bytes given.
    QStringList words{QStringLiteral("tarvelo-cli")};
    // Latin-1 maps each byte to one character and toLatin1 maps it back, so a name that is not
    // valid UTF-8 comes back unchanged.
    for (const QByteArray& argument : arguments) words << QString::fromLatin1(argument);
    if (!parser_.parse(words)) {
        const QStringList unknown = parser_.unknownOptionNames();
        QString problem;
        if (!unknown.isEmpty()) {
            const QString& name = unknown.front();
            // A one-letter name was given with a single dash. Decoding the Latin-1 bytes as UTF-8
            // shows a name like --größe as typed.
            problem = u"unknown option: " + QLatin1StringView(name.size() == 1 ? "-" : "--") +
                      QString::fromUtf8(name.toLatin1());
        } else {
            // Other failures, such as an option missing its value, use the parser's own text.
            problem = QString::fromUtf8(parser_.errorText().toLatin1());
        }
        return console.Finish(UsageError(console, problem));
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        console.Write(HelpText());
        return console.Finish(kAllDone);
    }
    return std::nullopt;
}

QList<QByteArray> CommandLine::Values(const QString& option) const {
    QList<QByteArray> values;
    for (const QString& value : parser_.values(option)) values << value.toLatin1();
    return values;
}

QList<QByteArray> CommandLine::Files() const {
    QList<QByteArray> files;
    const QStringList positional = parser_.positionalArguments();
    files.reserve(positional.size());
    for (const QString& file : positional) files << file.toLatin1();
    return files;
}

QDate DateOption(const QByteArray& text) {
    // The pattern is checked first because QDate::fromString accepts more than YYYY-MM-DD alone.
    static const QRegularExpression kDay(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString day = QString::fromLatin1(text);
    if (!kDay.match(day).hasMatch()) return {};
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    // "2026-02-30" passes the pattern, but QDate finds it invalid; "1999-12-31" is valid but
    // outside the range.
    if (!date.isValid() || date < QDate(2000, 1, 1) || date > QDate(2099, 12, 31)) return {};
    return date;
}

std::optional<double> FiniteNumber(const QByteArray& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(QString::fromLatin1(text).trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

void OptionReader::Refuse(const QString& option, const QString& takes, const QByteArray& value) {
    // For example: "--limit takes a whole number of 0 or more, not -1".
    problem_ = u"--" + option + u" takes " + takes + u", not " + QString::fromUtf8(value);
}

// A usage error here is returned at once; otherwise the batch status goes through Finish, which
// flushes and turns a failed write into 2.
int RunOnFiles(Console& console, const QList<QByteArray>& files, const FileWork& work) {
    if (files.isEmpty()) return UsageError(console, QStringLiteral("no file given"));
    return console.Finish(RunBatch(console, files, work));
}

}  // namespace tarvelo::cli
