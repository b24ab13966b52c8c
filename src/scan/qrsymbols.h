#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QImage;

namespace tarvelo {

// One QR symbol as decoded: its bytes as they stand in the symbol (no character set applied)
// and, for a symbol of a structured-append set, its place in the set.
struct QrSymbol {
    QByteArray bytes;
    int sequenceIndex = -1;  // 0-based; -1 for a symbol of its own
    int sequenceSize = -1;
    QString sequenceId;  // the set's parity: the symbols of one set share it
};

// Every QR symbol ZXing-C++ finds in an image, in the order it finds them.
QList<QrSymbol> DecodeQrSymbols(const QImage& image);

// The symbols made into the lines the codes' reader takes: the symbols of each set joined in
// their sequence order, with nothing between them, on one line; each symbol of its own on a
// line of its own. Sets come in the order their first symbol was found.
struct JoinedSymbols {
    QByteArray lines;
    QString problem;  // why nothing can be read (a set with a symbol missing), or empty
};
JoinedSymbols JoinQrSymbols(const QList<QrSymbol>& symbols);

}  // namespace tarvelo
