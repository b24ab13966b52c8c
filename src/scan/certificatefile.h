#pragma once

#include <QByteArray>
#include <QString>

#include "core/files/certificate.h"

class QImage;

namespace tarvelo {

// The certificate in an image's QR symbols: the record sheet photographed or scanned.
CertificateRead ReadCertificateImage(const QImage& image);

// A certificate file told by its content: a PDF (its first page, rendered at 300 dpi), a PNG
// or JPEG image, the inspection app's JSON, or else a text of the codes (UTF-8 or code page
// 932). At most kMaxCertificateFileBytes.
CertificateRead ReadCertificateBytes(const QByteArray& bytes);

// The same for a file: a regular file only (a folder, a device, a FIFO is refused at once),
// at most kMaxCertificateFileBytes.
CertificateRead ReadCertificateFile(const QString& path);

}  // namespace tarvelo
