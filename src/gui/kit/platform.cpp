/*
 * Keeps the installed Platform as an unowned pointer; CurrentPlatform only asserts it is set, a
 * check NDEBUG builds skip.
 */
#include "gui/kit/platform.h"

#include <cassert>

namespace tarvelo {

namespace {
Platform* current = nullptr;
}

Platform& CurrentPlatform() {
    assert(current != nullptr && "no platform installed");
    return *current;
}

void SetCurrentPlatform(Platform* platform) {
    current = platform;
}

}  // namespace tarvelo
