#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QList>
#include <QString>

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

// The full --help text of all commands.
QByteArray HelpText();

// A command's options, parsed as QCommandLineParser does: options before and after the
// files, "--" ends the options, "-" is a file, "--name=value" and "--name value" both
// work. Values and files keep the bytes given.
class CommandLine {
  public:
    explicit CommandLine(const QList<QCommandLineOption>& options);

    // Parses; on a usage error it prints the two lines and gives false. --help prints the
    // help and gives false too, with the status 0 in *status.
    bool Parse(Console& console, const Arguments& arguments, int* status);

    bool IsSet(const QString& option) const { return parser_.isSet(option); }
    QByteArray Value(const QString& option) const { return parser_.value(option).toLatin1(); }
    // Every value of an option given more than once, in the order given.
    QList<QByteArray> Values(const QString& option) const;
    QList<QByteArray> Files() const;

  private:
    QCommandLineParser parser_;
};

}  // namespace tarvelo::cli
