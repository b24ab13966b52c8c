#pragma once

#include "cli/command.h"

namespace tarvelo::cli {

// sizes: every tyre size that fits the car of each input data file, as measured (the wheel
// and tyre before the change and the four fender clearances), with the offset window and
// the actual speed at a speedometer reading of 40 km/h.
class SizesCommand final : public Command {
  public:
    QByteArrayView Name() const override { return "sizes"; }
    CommandHelp Help() const override;
    int Run(Console& console, const Arguments& arguments) override;
};

}  // namespace tarvelo::cli
