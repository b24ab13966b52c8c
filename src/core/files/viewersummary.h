#pragma once

#include "core/analysis/resultsheet.h"
#include "core/analysis/summary.h"

namespace tarvelo {

// The figures of a sheet read from a result file, after the viewer has worked out its
// judgements (WorkOutStoredResults): the numbers read from the stored texts at one decimal,
// the viewer's meter errors, bands, judgements and verdict, and the 40 km/h reading from
// the stored diameters. A stored text that is not a number gives no number.
ResultSummary SummariseStoredResults(const ResultSheet& sheet);

}  // namespace tarvelo
