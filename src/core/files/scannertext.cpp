/*
 * Splits the scanner's byte stream into lines. pending_ carries an unfinished line from one Feed
 * call to the next, and LineOf decodes each finished line on its own.
 */
#include "core/files/scannertext.h"

#include "core/files/datafile.h"

namespace tarvelo {
namespace {

ScannerText::Line LineOf(const QByteArray& bytes) {
    const std::optional<QString> text = DecodeCp932(bytes);
    // An undecodable line keeps its raw bytes, with decoded false.
    return {bytes, text.value_or(QString()), text.has_value()};
}

}  // namespace

QList<ScannerText::Line> ScannerText::Feed(QByteArrayView piece) {
    QList<Line> lines;
    for (const char byte : piece) {
        if (byte == '\r' || byte == '\n') {
            // For CR LF, the LF finds pending_ empty, so no empty line is given.
            if (!pending_.isEmpty()) lines << LineOf(pending_);
            pending_.clear();
            continue;
        }
        pending_ += byte;
        // At 65536 bytes the line is cut, even between the two bytes of a character.
        if (pending_.size() >= kMaxLineBytes) {
            lines << LineOf(pending_);
            pending_.clear();
        }
    }
    return lines;
}

QList<ScannerText::Line> ScannerText::TakePending() {
    QList<Line> lines;
    if (!pending_.isEmpty()) lines << LineOf(pending_);
    pending_.clear();
    return lines;
}

}  // namespace tarvelo
