#pragma once

#include <QString>
#include <optional>

#include "core/analysis/analysis.h"
#include "gui/kit/navigation.h"

class QWidget;

namespace tarvelo {

// A warning or refusal: exclamation icon, one OK button, the window's title.
void ShowWarning(QWidget* parent, const QString& text, const QString& title = kProgramTitle);

// The input form's warning of missing entries: the words, and two ideographic spaces that
// widen the box like the program's other texts.
void ShowIncompleteWarning(QWidget* parent);

// Whether an analysis is refused for an offset beyond its wheel; the input form's offset
// warning is then shown. Every window that starts from the form's entries asks this first.
bool RefuseOffsetsBeyondWheels(QWidget* parent, const Analysis& analysis);
// The analysis of the form's entries for a window that needs a complete set: nothing, after
// the offset warning or the incomplete warning, when it cannot be made.
std::optional<Analysis> CompleteAnalysisOrWarning(QWidget* parent, const InputSet& set);

// Tells the user that a file could not be saved or read, and why: the headline, then on a
// line of its own the reason, then two ideographic spaces that widen the box like the
// program's other texts.
void WarnFileFailed(QWidget* parent, const QString& title, const QString& headline,
                    const QString& reason);

}  // namespace tarvelo
