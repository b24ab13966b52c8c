/*
 * Reads an inspection certificate by sniffing its bytes rather than trusting a file name. The size
 * cap is checked first. A PDF has its first page rendered to an image, PNG and JPEG are decoded by
 * QImage, text whose start is "{" goes to the JSON reader, and anything else goes to the code
 * reader. Each image path runs through DecodeQrSymbols, then JoinQrSymbols, then
 * ReadCertificateCodeBytes. Each refusal made here comes back through RefusedFile, as an empty
 * certificate with a reason.
 */
#include "scan/certificatefile.h"

#include <poppler-qt6.h>

#include <QImage>
#include <memory>

#include "core/files/datafile.h"
#include "scan/qrsymbols.h"

namespace tarvelo {
namespace {

// A4 at 300 dpi is about 2480 × 3508 pixels: enough for the record sheet's small symbols.
constexpr double kPdfDpi = 300.0;

// The empty optional is what marks the read as refused; the reason is the only thing the caller
// can show.
CertificateRead RefusedFile(const QString& reason) {
    return {std::nullopt, reason};
}

CertificateRead ReadCertificatePdf(const QByteArray& bytes) {
    // A broken PDF is refused with a reason of our own; Poppler's own words would only
    // clutter the terminal.
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    // A locked document or one with no pages is refused here, so page(0) below always asks for a
    // page that exists.
    if (!document || document->isLocked() || document->numPages() < 1)
        return RefusedFile(QStringLiteral("PDF を読み込めません。"));
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page) return RefusedFile(QStringLiteral("PDF を読み込めません。"));
    // Only the first page is rendered; symbols on any later page are never looked at.
    const QImage image = page->renderToImage(kPdfDpi, kPdfDpi);
    if (image.isNull()) return RefusedFile(QStringLiteral("PDF の1ページ目を描けません。"));
    return ReadCertificateImage(image);
}

bool StartsWith(const QByteArray& bytes, const char* magic) {
    return bytes.startsWith(magic);
}

}  // namespace

CertificateRead ReadCertificateImage(const QImage& image) {
    const QList<QrSymbol> symbols = DecodeQrSymbols(image);
    if (symbols.isEmpty())
        return RefusedFile(QStringLiteral("画像に二次元コードが見つかりません。"));
    const JoinedSymbols joined = JoinQrSymbols(symbols);
    if (!joined.problem.isEmpty()) return RefusedFile(joined.problem);
    return ReadCertificateCodeBytes(joined.lines);
}

CertificateRead ReadCertificateBytes(const QByteArray& bytes) {
    if (bytes.size() > kMaxCertificateFileBytes)
        return RefusedFile(FileTooLargeReason(kMaxCertificateFileBytes));
    // The size check comes before this, so an oversized file never reaches Poppler or QImage.
    if (StartsWith(bytes, "%PDF-")) return ReadCertificatePdf(bytes);
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n") || StartsWith(bytes, "\xff\xd8\xff")) {
        const QImage image = QImage::fromData(bytes);
        if (image.isNull()) return RefusedFile(QStringLiteral("画像を読み込めません。"));
        return ReadCertificateImage(image);
    }
    // JSON starts with "{", after blanks or a byte order mark.
    QByteArray start = bytes.left(64);
    // Only the first 64 bytes are looked at. JSON with more leading blanks than fit after the mark
    // falls through to the code reader.
    if (start.startsWith("\xef\xbb\xbf")) start.remove(0, 3);
    if (start.trimmed().startsWith('{')) {
        QByteArray json = bytes;
        // The mark is stripped from the full copy too, so the JSON reader sees "{" first.
        if (json.startsWith("\xef\xbb\xbf")) json.remove(0, 3);
        return ReadCertificateJson(json);
    }
    // Plain text, including junk such as "hello\n", is left to the code reader to accept or
    // refuse.
    return ReadCertificateCodeBytes(bytes);
}

CertificateRead ReadCertificateFile(const QString& path) {
    // ReadRegularFile enforces the limit while reading; ReadCertificateBytes checks it again for
    // callers that hand it bytes directly.
    const FileBytes file = ReadRegularFile(path, kMaxCertificateFileBytes);
    if (!file.error.isEmpty()) return RefusedFile(file.error);
    return ReadCertificateBytes(file.bytes);
}

}  // namespace tarvelo
