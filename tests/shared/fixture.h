#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "testdata.h"

namespace tarvelo::testing {

// The bytes of a file of tests/data; the test fails where it cannot be read.
inline QByteArray Fixture(const char* name) {
    QFile file(kTestData + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

}  // namespace tarvelo::testing
