/*
 * Fills one axle's after-change entries from a found size by editing a copy of the form's current
 * input and handing the whole copy back through SetInput.
 */
#include "gui/input/sizefinder_entries.h"

#include <cstdlib>

#include "core/analysis/numbers.h"
#include "gui/input/form2.h"

namespace tarvelo {

void PutSizeIntoForm(Form2* form, AfterAxle axle, const SizeCandidate& size,
                     std::optional<double> rimWidthInch) {
    InputSet set = form->CurrentInput();
    // The rear stops following the front before its entries are written, so the rear keeps its own
    // values.
    if (axle == AfterAxle::Rear) set.rearSameAsFrontAfter = false;
    WheelTyreSpec& wheel = axle == AfterAxle::Front ? set.afterFront : set.afterRear;
    wheel.rimDiameterInch = ShortNumberText(size.rimDiameterInch);
    if (rimWidthInch) wheel.rimWidthInch = ShortNumberText(*rimWidthInch);
    wheel.tyreWidthMm = ShortNumberText(size.tyreWidthMm);
    wheel.aspectRatioPct = ShortNumberText(size.aspectRatioPct);
    // An offset the user already typed is kept. Otherwise the lowest offset is split into
    // direction and amount: -12 gives kOffsetMinus and "12", and 0 gives kOffsetZero and "0".
    if (wheel.offsetMm.isEmpty()) {
        const int offset = size.offsetMinMm;
        wheel.offsetDirection = offset > 0 ? kOffsetPlus : offset < 0 ? kOffsetMinus : kOffsetZero;
        wheel.offsetMm = QString::number(std::abs(offset));
    }
    form->SetInput(set);
}

}  // namespace tarvelo
