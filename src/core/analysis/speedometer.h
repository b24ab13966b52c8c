#pragma once

namespace tarvelo {

// The speedometer rule for vehicles made from January 2007: when the speedometer shows
// 40 km/h, the actual speed must lie between 10 × (40 − 6) / 11 and (100 / 94) × 40 km/h.
inline constexpr double k2007RuleLowestKmh = 10.0 * (40.0 - 6.0) / 11.0;  // 30.9…
inline constexpr double k2007RuleHighestKmh = 100.0 / 94.0 * 40.0;        // 42.55…

// The actual speed when the speedometer shows 40 km/h, taking the meter as exact on the
// tyres before the change: 40 × diameter after / diameter before, unrounded.
double SpeedAt40Kmh(double diameterBefore, double diameterAfter);

// Whether that speed, unrounded, meets the 2007 rule. A speed that is not finite does not.
bool Meets2007Rule(double speedAt40Kmh);

}  // namespace tarvelo
