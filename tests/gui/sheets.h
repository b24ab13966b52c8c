#pragma once

#include "core/analysis/analysis.h"
#include "examplesets.h"

namespace tarvelo::testing {

// The engine's sheet for 205/55-16 ＋45 before and 215/45-17 －12 after on both axles, with
// clearances 10, 10, 7 and 5.
inline ResultSheet ExampleSheet() {
    return *AnalyseSet(OutwardSet()).sheet;
}

}  // namespace tarvelo::testing
