#pragma once

#include <QImage>
#include <QString>

namespace tarvelo {

// A shop's logo is a picture of at most this size.
inline constexpr qsizetype kMaxLogoBytes = 2 * 1024 * 1024;

// The logo read once, or why it could not be.
struct Logo {
    QImage image;    // null when there is none
    QString reason;  // why it could not be read; empty when it was read or none was named
};

// Reads the picture at a path (PNG, JPEG or SVG) through the checked reader: a folder, a
// device or a FIFO is refused without waiting on it, and so is a file over 2 MB. No path
// gives no logo and no problem.
Logo ReadLogo(const QString& path);
// "ロゴ画像 {path} を読めないため、報告書にロゴは入りません。{reason}", or empty without a reason.
QString LogoProblemText(const QString& path, const QString& reason);

}  // namespace tarvelo
