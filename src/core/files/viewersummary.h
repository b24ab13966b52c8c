#pragma once

#include "core/analysis/resultsheet.h"
#include "core/analysis/summary.h"

namespace tarvelo {

// The figures of a sheet read from a result file, after the viewer has worked out its
// judgements (WorkOutStoredResults): the numbers read from the stored texts at one decimal,
// the 40 km/h reading from the stored diameters, and the meter errors, bands, judgements
// and verdict as the viewer wrote them on the sheet. A stored text that is not a number
// gives no number; a judgement the viewer left empty gives no band. The fitment figures are
// those of the stored combination texts and clearances before the change.
ResultSummary SummariseStoredResults(const ResultSheet& sheet, const FitmentFigures& figures);

}  // namespace tarvelo
