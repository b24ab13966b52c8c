#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLatin1StringView>
#include <QString>

namespace tarvelo::testing {

// The bytes of a file under tests/data/; a file that cannot be read fails the test.
inline QByteArray FixtureBytes(const char* name) {
    QFile file(QStringLiteral(TARVELO_TEST_DATA "/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

}  // namespace tarvelo::testing
