#include "gui/kit/warning.h"

#include <cerrno>
#include <cstring>

#include "core/analysis/runanalysis.h"
#include "core/files/fileerror.h"
#include "gui/kit/platform.h"

namespace tarvelo {

namespace {

// The causes a file command meets most, whose reason the user reads in Japanese.
constexpr int kCommonErrors[] = {ENOENT, ENOTDIR, EACCES, EPERM,        EROFS, ENOSPC,
                                 EDQUOT, EFBIG,   EISDIR, ENAMETOOLONG, ELOOP, EIO,
                                 EBUSY,  ETXTBSY, EMFILE, ENFILE,       EXDEV};

}  // namespace

void ShowWarning(QWidget* parent, const QString& text, const QString& title) {
    Platform::Message warning;
    warning.icon = Platform::Icon::Exclamation;
    warning.buttons = Platform::Buttons::Ok;
    warning.defaultButton = Platform::Answer::Ok;
    warning.title = title;
    warning.text = text;
    CurrentPlatform().ShowMessage(parent, warning);
}

void ShowIncompleteWarning(QWidget* parent) {
    ShowWarning(parent, kIncompleteWarning + QStringLiteral("　　"));
}

QString ReasonForUser(const QString& reason) {
    for (int error : kCommonErrors) {
        if (reason == QString::fromLocal8Bit(std::strerror(error))) return FileErrorReason(error);
    }
    // Qt's own words for a folder opened as a file.
    if (reason == u"file to open is a directory") return FileErrorReason(EISDIR);
    return reason;
}

void WarnFileFailed(QWidget* parent, const QString& title, const QString& headline,
                    const QString& reason) {
    ShowWarning(parent,
                headline + QStringLiteral("\r\n") + ReasonForUser(reason) + QStringLiteral("　　"),
                title);
}

}  // namespace tarvelo
