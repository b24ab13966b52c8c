#pragma once

#include "cli/command.h"

namespace tarvelo::cli {

// report: writes the report a shop hands its customer (the same A4 pages as the report
// window's "PDF に保存") for each input data file, as PDF, without a display.
class ReportCommand final : public Command {
  public:
    QByteArrayView Name() const override { return "report"; }
    CommandHelp Help() const override;
    int Run(Console& console, const Arguments& arguments) override;
};

}  // namespace tarvelo::cli
