#pragma once

#include <QString>

namespace tarvelo {

// The tooltip of a meter-error judgement field: the actual speed when the speedometer
// shows 40 km/h, worked out from the two outer diameters the sheet shows beside the field,
// and whether it meets the rule for vehicles made from January 2007:
// "メーター40km/h表示時の実速度：約39.6km/h（2007年1月以降に製作された車の基準
// 30.9〜42.5km/h：適合）". Empty when a diameter is not a number or the one before is 0.
QString MeterReadingTip(const QString& diameterBefore, const QString& diameterAfter);

}  // namespace tarvelo
