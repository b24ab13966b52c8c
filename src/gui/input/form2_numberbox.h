#pragma once

#include <QLineEdit>

namespace tarvelo {

// A number box of the input form: centred bold text, typed as plain half-width characters
// with the input method off. The user types or pastes at most 4 characters; a text the
// program puts in (SetNumberBoxText) stays whole, however long. Taking the focus, by Tab
// or by a click, selects nothing: the caret stays where the user can add to the text.
QLineEdit* MakeNumberBox(const QString& name, const QString& toolTip, QWidget* parent);

// Puts a text into a number box as the program does, without the limit on typing.
void SetNumberBoxText(QLineEdit* box, const QString& text);

// Locks or unlocks a number box. A locked box keeps its colours and can take the focus but
// refuses typing. Changing the read-only state turns the input method back on, so it is
// switched off again.
void SetLocked(QLineEdit* box, bool locked);

// Puts the caret at the start of the box and selects its whole text.
void SelectText(QLineEdit* box);

}  // namespace tarvelo
