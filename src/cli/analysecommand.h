#pragma once

#include "cli/command.h"

namespace tarvelo::cli {

// analyse: reads input data files as a fresh input form does, analyses each set and prints
// the result sheet, or the missing entries of an incomplete set.
class AnalyseCommand final : public Command {
  public:
    QByteArrayView Name() const override { return "analyse"; }
    QByteArrayView Alias() const override { return "analyze"; }
    CommandHelp Help() const override;
    int Run(Console& console, const Arguments& arguments) override;
};

}  // namespace tarvelo::cli
