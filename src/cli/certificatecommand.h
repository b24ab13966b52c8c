#pragma once

#include "cli/command.h"

namespace tarvelo::cli {

// certificate: reads inspection certificates (the inspection app's JSON file, an image or a
// PDF of the record sheet's codes, or a text of the codes) and prints what was read.
class CertificateCommand final : public Command {
  public:
    QByteArrayView Name() const override { return "certificate"; }
    CommandHelp Help() const override;
    int Run(Console& console, const Arguments& arguments) override;
};

}  // namespace tarvelo::cli
