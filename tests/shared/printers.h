#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

#include "core/analysis/colours.h"

// Readable failure messages for the project's types.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tarvelo {
inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << c.Hex().toStdString();
}
}  // namespace tarvelo

namespace tarvelo::testing {

// Names each case of a parameterised test by its `name`, so that the test list reads as
// words rather than numbers.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace tarvelo::testing
