#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace tarvelo {

// Keeps a number box of the input form to half-width digits and points, in two layers: a
// keystroke filter that refuses other characters before they reach the box, and a change
// check that empties the box when its text holds anything else, however it got there. Each
// of the form's eight boxes names itself in its keystroke message.
void GuardNumberBox(QLineEdit* box);

// The change check's message, for a text refused before it reached a box.
void WarnRefusedText(QWidget* window);

}  // namespace tarvelo
