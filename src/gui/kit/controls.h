#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <Qt>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvelo {

// The controls the windows make, each in the program's look. A window builds its buttons,
// captions, read-only figures and number boxes here, so that they look and behave alike.

// A push button: its design name, caption and font, and the least height at which its
// caption reads in that font.
QPushButton* MakeButton(const QString& name, const QString& caption, const QFont& font,
                        int minimumHeight, QWidget* parent);

// A caption in the design's UI font.
QLabel* CaptionLabel(const QString& text, QWidget* parent, double pointSize = 9, bool bold = false);

// A frame of a tool window: its design name and its title in the bold UI font.
QGroupBox* MakeFrame(const QString& name, const QString& title, QWidget* parent);

// A read-only figure or judgement as the sheet shows one: bold text in a box of its own.
QLineEdit* MakeValueField(const QString& name, int width, Qt::Alignment alignment, QWidget* parent);

// A number box: centred bold text, typed as plain half-width characters with the input
// method off. The user types or pastes at most 4 characters; a text the program puts in
// (SetNumberBoxText) stays whole, however long. Taking the focus, by Tab or by a click,
// selects nothing: the caret stays where the user can add to the text.
QLineEdit* MakeNumberBox(const QString& name, const QString& toolTip, QWidget* parent);

// Puts a text into a number box as the program does, without the limit on typing.
void SetNumberBoxText(QLineEdit* box, const QString& text);

// Locks or unlocks a number box. A locked box keeps its colours and can take the focus but
// refuses typing. Changing the read-only state turns the input method back on, so it is
// switched off again.
void SetLocked(QLineEdit* box, bool locked);

// Switches the input method off: the box takes plain half-width characters only.
void TurnInputMethodOff(QLineEdit* box);

// Puts the caret at the start of the box and selects its whole text.
void SelectText(QLineEdit* box);

// A text box for a detail typed in full (a name, an address): the design's UI font, at most
// `maxLength` characters, the input method on.
QLineEdit* MakeTextBox(const QString& name, const QString& text, int maxLength, QWidget* parent);

// A box for a whole number of at most `digits` digits, right-aligned, typed as half-width
// digits with the input method off; empty for 0.
QLineEdit* MakeDigitsBox(const QString& name, int digits, int value, QWidget* parent);

// A drop-down list of fixed items in the design's bold UI font, with nothing selected. Its
// drop-down part is made only when it first opens, and disabled it shows a flat face in its
// button colour, as a disabled box does in its base colour.
QComboBox* MakeList(const QString& name, const QString& toolTip, const QStringList& items,
                    QWidget* parent);

}  // namespace tarvelo
