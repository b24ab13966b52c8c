/*
 * Shows the program's warning boxes through the current platform, each an exclamation box with OK.
 * The analysis helpers use them to decide whether a window may go on.
 */
#include "gui/kit/warning.h"

#include "core/analysis/runanalysis.h"
#include "gui/kit/platform.h"

namespace tarvelo {

void ShowWarning(QWidget* parent, const QString& text, const QString& title) {
    // The fields are given in Message order: icon, buttons, default button, title, text. The
    // answer is not read.
    CurrentPlatform().ShowMessage(parent, {Platform::Icon::Exclamation, Platform::Buttons::Ok,
                                           Platform::Answer::Ok, title, text});
}

void ShowIncompleteWarning(QWidget* parent) {
    ShowWarning(parent, kIncompleteWarning + QStringLiteral("　　"));
}

bool RefuseOffsetsBeyondWheels(QWidget* parent, const Analysis& analysis) {
    if (analysis.offsetsBeyondWheels.isEmpty()) return false;
    ShowWarning(parent, OffsetBeyondWheelText(analysis.offsetsBeyondWheels));
    return true;
}

std::optional<Analysis> CompleteAnalysisOrWarning(QWidget* parent, const InputSet& set) {
    Analysis analysis = AnalyseSet(set);
    // The offset check comes first, so an analysis with an offset beyond its wheel and missing
    // entries shows only the offset warning.
    if (RefuseOffsetsBeyondWheels(parent, analysis)) return std::nullopt;
    if (!analysis.IsComplete()) {
        ShowIncompleteWarning(parent);
        return std::nullopt;
    }
    return analysis;
}

void WarnFileFailed(QWidget* parent, const QString& title, const QString& headline,
                    const QString& reason) {
    ShowWarning(parent, headline + QStringLiteral("\r\n") + reason + QStringLiteral("　　"), title);
}

}  // namespace tarvelo
