#pragma once

#include <optional>

#include "core/analysis/sizefinder.h"

namespace tarvelo {

class Form2;

enum class AfterAxle { Front, Rear };

// Puts a size into the input form's entries for the state after the change, through the
// controls, so that every reaction runs as if the user had picked the items: rim
// diameter, tyre width and aspect ratio, the rim width the size was searched for, if any,
// and, while the axle's offset amount is empty, the direction and amount of the size's
// lowest offset. A rear wheel that was the front wheel becomes a wheel of its own, since
// the size may need another rim or offset.
void PutSizeIntoForm(Form2* form, AfterAxle axle, const SizeCandidate& size,
                     std::optional<double> rimWidthInch = std::nullopt);

}  // namespace tarvelo
