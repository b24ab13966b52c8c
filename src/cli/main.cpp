// tarvelo-cli: the analysis engine and both data files for scripts and batch work.
#include <QCoreApplication>

#include "cli/commands.h"
#include "core/version.h"

using namespace tarvelo::cli;

namespace {

int RunCommandLine(Console& console, const Arguments& arguments) {
    if (arguments.isEmpty()) return UsageError(console, QStringLiteral("no command given"));
    const QByteArray& first = arguments.front();
    if (first == "--help" || first == "-h") {
        console.Write(HelpText());
        return console.Finish(kAllDone);
    }
    if (first == "--version") {
        const QByteArray version = "tarvelo-cli " + QByteArray(tarvelo::kVersionText) + '\n';
        console.Write(version);
        return console.Finish(kAllDone);
    }
    Command* command = FindCommand(first);
    if (command == nullptr) {
        const QString kind = first.startsWith('-') ? QStringLiteral("unknown option: ")
                                                   : QStringLiteral("unknown command: ");
        return UsageError(console, kind + QString::fromUtf8(first));
    }
    return command->Run(console, arguments.mid(1));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvelo-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tarvelo::kVersionText));
    // The arguments as the bytes given: Qt's own list decodes them and loses what is not
    // UTF-8.
    Arguments arguments;
    arguments.reserve(argc);
    for (int i = 1; i < argc; ++i) arguments << QByteArray::fromRawData(argv[i], qstrlen(argv[i]));
    Console console;
    return RunCommandLine(console, arguments);
}
