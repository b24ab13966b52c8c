#pragma once

#include <QString>

#include "gui/kit/navigation.h"

class QWidget;

namespace tarvelo {

// A warning or refusal: exclamation icon, one OK button, the window's title.
void ShowWarning(QWidget* parent, const QString& text, const QString& title = kProgramTitle);

// The input form's warning of missing entries: the words, and two ideographic spaces that
// widen the box like the program's other texts.
void ShowIncompleteWarning(QWidget* parent);

// Tells the user that a file could not be saved or read, and why: the headline, then on a
// line of its own the reason, then two ideographic spaces that widen the box like the
// program's other texts.
void WarnFileFailed(QWidget* parent, const QString& title, const QString& headline,
                    const QString& reason);

}  // namespace tarvelo
