/*
 * Writes sizes chosen in the size finder into the after-change entries of an input set. The
 * numbers become short texts, the same form the input form holds, so that ReadSpecs parses them
 * back.
 */
#include "core/analysis/sizechoice.h"

#include <cstdlib>

#include "core/analysis/numbers.h"

namespace tarvelo {

void PutSizeIntoSet(InputSet& set, AfterAxle axle, const SizeChoice& choice) {
    // Clearing the flag makes ReadRearSpec read the rear's own wheel entries. A front choice
    // leaves the flag as it is, so a linked rear wheel follows the new front wheel.
    if (axle == AfterAxle::Rear) set.rearSameAsFrontAfter = false;
    WheelTyreSpec& wheel = axle == AfterAxle::Front ? set.afterFront : set.afterRear;
    const SizeCandidate& size = choice.size;
    wheel.rimDiameterInch = ShortNumberText(size.rimDiameterInch);
    if (choice.rimWidthInch) wheel.rimWidthInch = ShortNumberText(*choice.rimWidthInch);
    wheel.tyreWidthMm = ShortNumberText(size.tyreWidthMm);
    wheel.aspectRatioPct = ShortNumberText(size.aspectRatioPct);
    // An offset already entered is kept. Only an empty amount takes the size's lowest offset.
    if (wheel.offsetMm.isEmpty()) {
        const int offset = size.offsetMinMm;
        // An offset of -12 gives minus with "12", and an offset of 0 gives zero with "0".
        wheel.offsetDirection = offset > 0 ? kOffsetPlus : offset < 0 ? kOffsetMinus : kOffsetZero;
        wheel.offsetMm = QString::number(std::abs(offset));
    }
}

void PutSizesIntoSet(InputSet& set, const ChosenSizes& chosen) {
    if (chosen.front) PutSizeIntoSet(set, AfterAxle::Front, *chosen.front);
    if (chosen.rear) PutSizeIntoSet(set, AfterAxle::Rear, *chosen.rear);
}

void ChosenSizes::ApplyTo(InputSet& set) const {
    PutSizesIntoSet(set, *this);
}

}  // namespace tarvelo
