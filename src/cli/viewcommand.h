#pragma once

#include "cli/command.h"

namespace tarvelo::cli {

// view: reads result data files and prints what the viewer shows, judgements worked out
// again from the stored numbers. A file that is not a result file is refused.
class ViewCommand final : public Command {
  public:
    QByteArrayView Name() const override { return "view"; }
    CommandHelp Help() const override;
    int Run(Console& console, const Arguments& arguments) override;
};

}  // namespace tarvelo::cli
