/*
 * Turns an image into QR symbols with ZXing-C++, then into the text lines the codes' reader takes.
 * DecodeQrSymbols converts the image to 8-bit grey so that a luminance view can wrap Qt's buffer.
 * It keeps each symbol's raw bytes and, for structured-append symbols, its place in the set.
 * JoinQrSymbols writes each lone symbol on its own line and each set, sorted and deduplicated, on
 * one line. It stops at the first incomplete set with a problem text.
 */
#include "scan/qrsymbols.h"

#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QStringList>
#include <algorithm>

namespace tarvelo {

QList<QrSymbol> DecodeQrSymbols(const QImage& image) {
    // The view below points into grey's bits, so grey must outlive it. bytesPerLine passes Qt's
    // padded row stride rather than the width.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // Trying harder and trying rotations lets a tilted or sideways photograph of the sheet still
    // decode, at the cost of time.
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    QList<QrSymbol> symbols;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        // Results that fail to decode are dropped silently rather than reported.
        if (!result.isValid()) continue;
        const ZXing::ByteArray& bytes = result.bytes();
        QrSymbol symbol;
        symbol.bytes = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size()));
        // Lone symbols keep index -1, which is how JoinQrSymbols tells them apart from set
        // members.
        if (result.isPartOfSequence()) {
            symbol.sequenceIndex = result.sequenceIndex();
            symbol.sequenceSize = result.sequenceSize();
            symbol.sequenceId = QString::fromStdString(result.sequenceId());
        }
        symbols << symbol;
    }
    return symbols;
}

JoinedSymbols JoinQrSymbols(const QList<QrSymbol>& symbols) {
    JoinedSymbols joined;
    QStringList setsDone;
    for (const QrSymbol& symbol : symbols) {
        // Lone symbols are written at once, so lines for lone symbols and for sets interleave in
        // the order they were found.
        if (symbol.sequenceIndex < 0) {
            joined.lines += symbol.bytes + '\n';
            continue;
        }
        // Each set is handled once, at its first-found member; its later members are skipped here.
        if (setsDone.contains(symbol.sequenceId)) continue;
        setsDone << symbol.sequenceId;
        QList<const QrSymbol*> set;
        for (const QrSymbol& other : symbols) {
            if (other.sequenceIndex >= 0 && other.sequenceId == symbol.sequenceId) set << &other;
        }
        std::sort(set.begin(), set.end(), [](const QrSymbol* a, const QrSymbol* b) {
            return a->sequenceIndex < b->sequenceIndex;
        });
        // A symbol read twice (a page scanned with an overlap) counts once.
        set.erase(std::unique(set.begin(), set.end(),
                              [](const QrSymbol* a, const QrSymbol* b) {
                                  return a->sequenceIndex == b->sequenceIndex;
                              }),
                  set.end());
        // A set is whole only when its count equals sequenceSize and its indexes run 0 to n-1. For
        // example, with size 3 and indexes 0, 2, 2 read, unique leaves {0, 2}: 2 is not 3, so the
        // set is refused. With indexes 1, 2, 3, the count matches but set[0] is 1, not 0.
        bool whole = set.size() == symbol.sequenceSize;
        for (qsizetype i = 0; whole && i < set.size(); ++i) whole = set[i]->sequenceIndex == i;
        if (!whole) {
            joined.problem = QStringLiteral(
                                 "連結された二次元コード（%1 個組）のうち %2 個しか読み取れません"
                                 "でした。すべてのコードが写るように読み込んでください。")
                                 .arg(symbol.sequenceSize)
                                 .arg(set.size());
            // Lines gathered so far stay in joined, but ReadCertificateImage checks problem first
            // and discards them.
            return joined;
        }
        // The parts are concatenated with no separator; only the set as a whole ends with a
        // newline.
        for (const QrSymbol* part : set) joined.lines += part->bytes;
        joined.lines += '\n';
    }
    return joined;
}

}  // namespace tarvelo
