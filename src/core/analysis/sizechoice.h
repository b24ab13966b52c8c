#pragma once

#include <optional>

#include "core/analysis/inputset.h"
#include "core/analysis/sizefinder.h"

namespace tarvelo {

enum class AfterAxle { Front, Rear };

// A size chosen in the size finder for one axle, with the rim width it was searched for,
// when one was given.
struct SizeChoice {
    SizeCandidate size;
    std::optional<double> rimWidthInch;
};

// What the size finder gives back: the size chosen for each axle after the change, if any.
struct ChosenSizes {
    std::optional<SizeChoice> front;
    std::optional<SizeChoice> rear;
    // Puts them into the set (PutSizesIntoSet): the size finder's result.
    void ApplyTo(InputSet& set) const;
};

// Puts a size into the set's entries for the state after the change: rim diameter, tyre
// width and aspect ratio, the rim width the size was searched for, if any, and, while the
// axle's offset amount is empty, the direction and amount of the size's lowest offset. A
// rear wheel that was the front wheel becomes a wheel of its own, since the size may need
// another rim or offset.
void PutSizeIntoSet(InputSet& set, AfterAxle axle, const SizeChoice& choice);

// Puts each chosen size into the set, the front axle's first.
void PutSizesIntoSet(InputSet& set, const ChosenSizes& chosen);

}  // namespace tarvelo
