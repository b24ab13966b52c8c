// tarvelo-cli: the analysis engine and both data files for scripts and batch work.
#include <QGuiApplication>
#include <memory>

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

QtMessageHandler qtMessages = nullptr;

// Qt's start-up of a platform speaks of the desktop session it finds ("XDG_RUNTIME_DIR not
// set" under cron); a command that opens no window has no use for that, and standard error
// carries the command's own lines. Qt's critical and fatal messages still go out.
void QuietStartUp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qtMessages(type, context, message);
}

std::unique_ptr<QCoreApplication> MakeApplication(bool paints, int& argc, char* argv[]) {
    if (!paints) return std::make_unique<QCoreApplication>(argc, argv);
    qtMessages = qInstallMessageHandler(QuietStartUp);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(qtMessages);
    return app;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The report paints its pages with fonts, which need Qt Gui and a platform: the
    // offscreen one unless the user names another, so that no display is needed.
    const bool paints = argc > 1 && qstrcmp(argv[1], "report") == 0;
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = MakeApplication(paints, argc, argv);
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
