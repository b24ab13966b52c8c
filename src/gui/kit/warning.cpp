#include "gui/kit/warning.h"

#include "core/analysis/runanalysis.h"
#include "gui/kit/platform.h"

namespace tarvelo {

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

void WarnFileFailed(QWidget* parent, const QString& title, const QString& headline,
                    const QString& reason) {
    ShowWarning(parent, headline + QStringLiteral("\r\n") + reason + QStringLiteral("　　"), title);
}

}  // namespace tarvelo
