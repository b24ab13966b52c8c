/*
 * Turns a system error number into a reason in Japanese: the usual causes of a failed read or save
 * each get a fixed text, and any other number gets the system's own message with the number after
 * it.
 */
#include "core/files/fileerror.h"

#include <cerrno>
#include <cstring>

namespace tarvelo {

QString FileErrorReason(int error) {
    switch (error) {
        case ENOENT:
            return QStringLiteral("ファイルまたはフォルダが見つかりません。");
        case ENOTDIR:
            return QStringLiteral("パスの途中にフォルダではないものがあります。");
        // Related numbers share one text, so the user sees one reason whichever of them the system
        // gave.
        case EACCES:
        case EPERM:
            return QStringLiteral("アクセスする権限がありません。");
        case EROFS:
            return QStringLiteral("読み取り専用の場所です。");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("ディスクの空き容量が足りません。");
        case EFBIG:
            return QStringLiteral("ファイルが大きすぎます。");
        case EISDIR:
            return QStringLiteral("フォルダです。");
        case ENAMETOOLONG:
            return QStringLiteral("名前が長すぎます。");
        case ELOOP:
            return QStringLiteral("シンボリックリンクが多すぎます。");
        case EIO:
            return QStringLiteral("ディスクの読み書き中にエラーが発生しました。");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("ほかのプログラムが使用中です。");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("開いているファイルが多すぎます。");
        case EXDEV:
            return QStringLiteral("別のディスクをまたいで置き換えることはできません。");
        default:
            // strerror gives text in the locale's encoding, hence fromLocal8Bit; the number is
            // kept so that a reason the user cannot read can still be looked up.
            return QStringLiteral("%1（エラー番号 %2）")
                .arg(QString::fromLocal8Bit(std::strerror(error)))
                .arg(error);
    }
}

}  // namespace tarvelo
