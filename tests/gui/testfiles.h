#pragma once

#include <QByteArray>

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

}  // namespace tarvelo::testing
