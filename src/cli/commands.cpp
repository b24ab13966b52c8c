/*
 * Keeps one instance of each command as a function-local static, built on the first call, and
 * finds a command by its name or alias.
 */
#include "cli/commands.h"

#include "cli/analysecommand.h"
#include "cli/certificatecommand.h"
#include "cli/historycommand.h"
#include "cli/reportcommand.h"
#include "cli/sizescommand.h"
#include "cli/viewcommand.h"

namespace tarvelo::cli {

const QList<Command*>& Commands() {
    static AnalyseCommand analyse;
    static ViewCommand view;
    static SizesCommand sizes;
    static ReportCommand report;
    static HistoryCommand history;
    static CertificateCommand certificate;
    // The order of this list is the order of the help text.
    static const QList<Command*> commands{&analyse, &view, &sizes, &report, &history, &certificate};
    return commands;
}

Command* FindCommand(QByteArrayView name) {
    for (Command* command : Commands()) {
        // The isEmpty test keeps an empty name from matching a command that has no alias.
        if (name == command->Name() || (!command->Alias().isEmpty() && name == command->Alias()))
            return command;
    }
    return nullptr;
}

}  // namespace tarvelo::cli
