/*
 * Reads a shop's logo through the checked file reader into an image, keeping why it failed
 * whenever it does, and turns a path and that reason into the sentence a report shows.
 */
#include "paint/logo.h"

#include <QBuffer>
#include <QImageReader>

#include "core/files/datafile.h"

namespace tarvelo {

Logo ReadLogo(const QString& path) {
    Logo logo;
    if (path.isEmpty()) return logo;
    const FileBytes file = ReadRegularFile(path, kMaxLogoBytes);
    if (!file.error.isEmpty()) {
        logo.reason = file.error;
        return logo;
    }
    // QBuffer works on a pointer to its array, so the bytes are held in a local that outlives the
    // reader.
    QByteArray bytes = file.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the file's orientation tag, so a photo taken on its side comes out upright.
    reader.setAutoTransform(true);
    logo.image = reader.read();
    if (logo.image.isNull()) {
        logo.reason = QStringLiteral("画像として読み取れません。");
    }
    return logo;
}

QString LogoProblemText(const QString& path, const QString& reason) {
    // A logo that was read, or none named, gives no text at all.
    if (reason.isEmpty()) return {};
    return QStringLiteral("ロゴ画像 %1 を読めないため、報告書にロゴは入りません。%2")
        .arg(path, reason);
}

}  // namespace tarvelo
