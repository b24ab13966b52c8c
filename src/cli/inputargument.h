#pragma once

#include <optional>

#include "cli/batch.h"
#include "cli/fileargument.h"
#include "core/analysis/inputset.h"

namespace tarvelo::cli {

// Reads an input data file named on the command line as the input form reads it into a
// fresh form with the given same-as-front flags. A file that cannot be read, or of which
// no value can be read (empty, random bytes, another encoding), is refused as the form
// refuses it: reported, written as an error object when the output is JSON, status 2, and
// no set. Lines that are not code page 932 and box texts the form would refuse are
// reported too; those lines count as missing, and so does an offset beyond its wheel. Load
// values the file's load block holds out of range are reported and left empty. A result
// file is refused with a line that says so and points to `view`. The ticks the file keeps
// are honoured; the given flags tick a box the file leaves unticked.
std::optional<InputSet> ReadInputArgument(const FileArgument& file, const InputSet& fresh,
                                          bool json, FileReport& report);

}  // namespace tarvelo::cli
