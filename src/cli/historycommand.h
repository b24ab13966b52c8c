#pragma once

#include <QDateTime>

#include "cli/command.h"

namespace tarvelo::cli {

// history: the shop's fitting history from the command line: find, show, open, export,
// delete, add and import.
class HistoryCommand final : public Command {
  public:
    QByteArrayView Name() const override { return "history"; }
    CommandHelp Help() const override;
    int Run(Console& console, const Arguments& arguments) override;
};

// Records an input file's bytes in the history that tarvelo.conf names, as the report
// command's --record does; an empty text when it was recorded (or waits in the outbox,
// which is said on standard error), else the message to print.
QString RecordInHistory(Console& console, const QByteArray& input, const QString& number,
                        const QDateTime& recordedAt, const QString& shown);

}  // namespace tarvelo::cli
