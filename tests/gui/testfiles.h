#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/files/datafile.h"
#include "windows.h"

namespace tarvelo::testing {

// Bytes that mean nothing, the same on every run: what a damaged or foreign file holds.
inline QByteArray RandomBytes(int size) {
    QByteArray bytes;
    quint32 state = 20050401;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes += static_cast<char>(state >> 24);
    }
    return bytes;
}

// A window test that saves and opens files. The files are in code page 932, so without its
// converter every test would fail far from the cause; each test function has an empty
// folder of its own, removed after it.
class FileWindowTest : public WindowTest {
    Q_OBJECT

  protected:
    QTemporaryDir& dir() { return *dir_; }

  protected slots:
    void initTestCase() {
        WindowTest::initTestCase();
        QVERIFY(Cp932Available());
    }
    void init() {
        WindowTest::init();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() {
        WindowTest::cleanup();
        dir_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace tarvelo::testing
