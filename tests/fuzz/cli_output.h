#pragma once

#include "properties.h"

namespace tarvelo::fuzz {

// The command line's JSON and table for one file: every JSON line parses as an object,
// the table is UTF-8. The one place that knows the command line's report functions.
QStringList CheckCliOutput(const Printed& printed);

}  // namespace tarvelo::fuzz
