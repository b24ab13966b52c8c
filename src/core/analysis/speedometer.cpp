#include "core/analysis/speedometer.h"

namespace tarvelo {

double SpeedAt40Kmh(double diameterBefore, double diameterAfter) {
    return 40.0 * diameterAfter / diameterBefore;
}

bool Meets2007Rule(double speed) {
    // Written so that NaN fails both comparisons.
    return speed >= k2007RuleLowestKmh && speed <= k2007RuleHighestKmh;
}

}  // namespace tarvelo
