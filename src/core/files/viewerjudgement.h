#pragma once

#include <optional>

#include "core/analysis/resultsheet.h"

namespace tarvelo {

// Works out again, from the stored diameter and clearance texts of a sheet read from a
// result file, the two meter-error judgements, the four clearance judgements with their
// comments and colours, and the overall verdict. Every judgement sets its text colour,
// background and comment colour, so nothing of an earlier file's colouring survives.
// A diameter or clearance that is not a number (infinite values included), a diameter
// before the change of 0, or an error too large to be a number, leaves that judgement and
// its comment empty on white; the verdict is then "N G". A new clearance written with a
// "-" is below zero, "-0.0" included.
void WorkOutStoredResults(ResultSheet& sheet);

}  // namespace tarvelo

namespace tarvelo {

// The number a stored diameter or clearance text stands for, as the viewer reads it, or
// nothing when the viewer does not take it for a number.
std::optional<double> StoredValue(const QString& text);

}  // namespace tarvelo
