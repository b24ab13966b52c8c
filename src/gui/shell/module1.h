#pragma once

#include <QString>

namespace tarvelo {

// The program's start-up: the splash for 1200 milliseconds, then the top menu, or, when
// the program was started with a file, the window that opens it.
void Module1_Main(const QString& startFile = QString());

inline constexpr int kSplashMilliseconds = 1200;

}  // namespace tarvelo
