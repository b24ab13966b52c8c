#pragma once

#include <QList>

#include "cli/command.h"

namespace tarvelo::cli {

// Every command of tarvelo-cli, in the order --help lists them. A new command is a class
// in its own file and one line in commands.cpp.
const QList<Command*>& Commands();

// The command of a name or alias, or none.
Command* FindCommand(QByteArrayView name);

}  // namespace tarvelo::cli
