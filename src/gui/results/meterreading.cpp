/*
 * Turns an axle's two outer-diameter texts into the tooltip text for its meter judgement, or into
 * an empty text when the diameters cannot be used.
 */
#include "gui/results/meterreading.h"

#include "core/analysis/numbers.h"
#include "core/analysis/speedometer.h"

namespace tarvelo {

QString MeterReadingTip(const QString& diameterBefore, const QString& diameterAfter) {
    if (!IsDecimalNumberText(diameterBefore) || !IsDecimalNumberText(diameterAfter)) return {};
    const double before = LeadingNumber(diameterBefore);
    // The negated test also sends zero, negative values and NaN to an empty tip.
    if (!(before > 0)) return {};
    const double speed = SpeedAt40Kmh(before, LeadingNumber(diameterAfter));
    return QStringLiteral("メーター40km/h表示時の実速度：約") + FormatOneDecimal(speed) +
           QStringLiteral("km/h（2007年1月以降に製作された車の基準 30.9〜42.5km/h：") +
           (Meets2007Rule(speed) ? QStringLiteral("適合") : QStringLiteral("不適合")) +
           QStringLiteral("）");
}

}  // namespace tarvelo
