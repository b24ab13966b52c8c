#pragma once

#include <QString>

namespace tarvelo {

// Why a file could not be read or saved, in Japanese, for a system error number (errno):
// "ファイルまたはフォルダが見つかりません。" for ENOENT, and so on for the common causes.
// Other causes keep the system's own words, with their number.
QString FileErrorReason(int error);

// The reason given for a name that is a folder, a device, a FIFO or a socket.
inline const QString kNotRegularFileReason =
    QStringLiteral("通常のファイルではありません（フォルダ、デバイス、FIFO、ソケットなど）。");

}  // namespace tarvelo
