#pragma once

#include <QString>

namespace tarvelo::testing {

// The folder of the sample files under tests/data, ending in the separator that a file's
// name follows.
inline const QString kTestData = QStringLiteral(TARVELO_TEST_DATA "/");

}  // namespace tarvelo::testing
