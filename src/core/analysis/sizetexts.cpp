/*
 * Writes tyre and wheel sizes from SpecValues as texts: each number goes through ShortNumberText,
 * and the offset goes through SignedNumberText, which gets both the raw value and its short text.
 */
#include "core/analysis/sizetexts.h"

#include "core/analysis/numbers.h"

namespace tarvelo {

QString SizeText(float tyreWidthMm, float aspectRatioPct, float rimDiameterInch) {
    return ShortNumberText(tyreWidthMm) + u'/' + ShortNumberText(aspectRatioPct) + u'R' +
           ShortNumberText(rimDiameterInch);
}

QString TyreText(const SpecValues& values) {
    return SizeText(values.tyreWidthMm, values.aspectRatioPct, values.rimDiameterInch);
}

QString WheelText(const SpecValues& values) {
    return ShortNumberText(values.rimDiameterInch) + u'×' + ShortNumberText(values.rimWidthInch) +
           QStringLiteral("J ") +
           SignedNumberText(values.offsetMm, ShortNumberText(values.offsetMm));
}

QString FittingSizeText(const SpecValues& values) {
    // Unlike WheelText, this leaves out the rim diameter, which the tyre text already ends with,
    // and puts no space before the offset.
    return TyreText(values) + u' ' + ShortNumberText(values.rimWidthInch) + u'J' +
           SignedNumberText(values.offsetMm, ShortNumberText(values.offsetMm));
}

QString SignedOffsetText(int offsetMm) {
    return SignedNumberText(offsetMm, QString::number(offsetMm));
}

}  // namespace tarvelo
