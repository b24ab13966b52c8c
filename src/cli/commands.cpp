#include "cli/commands.h"

#include "cli/analysecommand.h"
#include "cli/viewcommand.h"

namespace tarvelo::cli {

const QList<Command*>& Commands() {
    static AnalyseCommand analyse;
    static ViewCommand view;
    static const QList<Command*> commands{&analyse, &view};
    return commands;
}

Command* FindCommand(QByteArrayView name) {
    for (Command* command : Commands()) {
        if (name == command->Name() || (!command->Alias().isEmpty() && name == command->Alias()))
            return command;
    }
    return nullptr;
}

}  // namespace tarvelo::cli
