#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "cli/batch.h"
#include "cli/console.h"

namespace tarvelo::cli {

// The words after the command's name, as the bytes given.
using Arguments = QList<QByteArray>;

// What a command tells --help, in English and in Japanese.
struct CommandHelp {
    const char* usage;        // "tarvelo-cli view [--json] [--] FILE.rdw..."
    const char* description;  // indented lines saying what it does
    const char* usageJa;
    const char* descriptionJa;
};

// One command of tarvelo-cli ("analyse", "view"): its own options and its work.
class Command {
  public:
    virtual ~Command() = default;
    virtual QByteArrayView Name() const = 0;
    // Another name the command answers to ("analyze"), or an empty one.
    virtual QByteArrayView Alias() const { return {}; }
    virtual CommandHelp Help() const = 0;
    // Runs the command on its arguments and gives the exit status.
    virtual int Run(Console& console, const Arguments& arguments) = 0;
};

// Prints a usage error: one line saying what was wrong and one pointing to --help.
int UsageError(Console& console, const QString& problem);

// The options that more than one command takes, named once.
inline const QString kJsonOption = QStringLiteral("json");
inline const QString kRearSameBeforeOption = QStringLiteral("rear-same-before");
inline const QString kRearSameAfterOption = QStringLiteral("rear-same-after");

// The full --help text of all commands.
QByteArray HelpText();

// A command's options, parsed as QCommandLineParser does: options before and after the
// files, "--" ends the options, "-" is a file, "--name=value" and "--name value" both
// work. Values and files keep the bytes given.
class CommandLine {
  public:
    // An option that takes a value, with the value's name in the help ("file", "inch").
    struct ValueOption {
        QString name;
        QString valueName;
    };
    // The command's flags by name, and its options that take a value.
    explicit CommandLine(const QStringList& flags, const QList<ValueOption>& valueOptions = {});

    // Parses, and gives the exit status when that is all the command does: after a usage
    // error (the two lines printed) or --help (the help printed, status 0).
    std::optional<int> Parse(Console& console, const Arguments& arguments);

    bool IsSet(const QString& option) const { return parser_.isSet(option); }
    QByteArray Value(const QString& option) const { return parser_.value(option).toLatin1(); }
    // Every value of an option given more than once, in the order given.
    QList<QByteArray> Values(const QString& option) const;
    QList<QByteArray> Files() const;

  private:
    QCommandLineParser parser_;
};

// A day as YYYY-MM-DD exactly, from 2000-01-01 to 2099-12-31, or an invalid date; QDate
// alone takes more ("2026-12-13T10:00", a year 1).
QDate DateOption(const QByteArray& text);

// A finite number written in the C locale ("3", " 2.5 ", "-1e1"), or nothing.
std::optional<double> FiniteNumber(const QByteArray& text);

// Reads the values of a command's options and keeps the first one refused, as the usage
// error says it: "--limit takes a whole number of 0 or more, not -1". After a refusal
// nothing more is read.
class OptionReader {
  public:
    explicit OptionReader(const CommandLine& line) : line_(line) {}

    // The option's value, when it is given, through `read` (bytes to a value, or nothing
    // for one it refuses) into `into`; `takes` says what it takes.
    template <typename Reader, typename Value>
    void Read(const QString& option, const QString& takes, Reader read, Value& into) {
        if (!problem_.isEmpty() || !line_.IsSet(option)) return;
        const QByteArray value = line_.Value(option);
        if (const auto readValue = read(value)) {
            into = *readValue;
        } else {
            Refuse(option, takes, value);
        }
    }
    // Every value given of an option that may be repeated, in turn, through `read` to `use`.
    template <typename Reader, typename Use>
    void ReadEach(const QString& option, const QString& takes, Reader read, Use use) {
        for (const QByteArray& value : line_.Values(option)) {
            if (!problem_.isEmpty()) return;
            if (const auto readValue = read(value)) {
                use(*readValue);
            } else {
                Refuse(option, takes, value);
            }
        }
    }
    // What was wrong with the first value refused; empty when none was.
    const QString& problem() const { return problem_; }

  private:
    void Refuse(const QString& option, const QString& takes, const QByteArray& value);

    const CommandLine& line_;
    QString problem_;
};

// Works through the files given with `work` and gives the exit status; a command line
// without files is a usage error.
int RunOnFiles(Console& console, const QList<QByteArray>& files, const FileWork& work);

}  // namespace tarvelo::cli
