#pragma once

#include <QString>

#include "core/analysis/specvalues.h"

namespace tarvelo {

// The sizes as every window, page and line of the program writes them.

// A tyre's size: "215/45R17".
QString SizeText(float tyreWidthMm, float aspectRatioPct, float rimDiameterInch);
// The tyre of a wheel and tyre: "205/55R16".
QString TyreText(const SpecValues& values);
// The wheel of a wheel and tyre: "17×7J +48", "16×6.5J ±0".
QString WheelText(const SpecValues& values);
// A wheel and tyre in one line, as the fitting history keeps it: "205/55R16 6.5J+45".
QString FittingSizeText(const SpecValues& values);
// A signed whole offset: "+43", "-12", "±0".
QString SignedOffsetText(int offsetMm);

}  // namespace tarvelo
