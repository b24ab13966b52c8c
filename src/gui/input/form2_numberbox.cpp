/*
 * Makes and adjusts the input form's number boxes: centred, bold, 44 pixels wide, length-limited,
 * and with the input method switched off again after each change that could turn it back on.
 */
#include "gui/input/form2_numberbox.h"

#include "gui/kit/fonts.h"
#include "core/analysis/valuelists.h"

namespace tarvelo {

namespace {

void TurnInputMethodOff(QLineEdit* box) {
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(Qt::ImhNone);
}

}  // namespace

QLineEdit* MakeNumberBox(const QString& name, const QString& toolTip, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(kNumberBoxMaxLength);
    box->setFont(UiFont(9, true));
    box->setFixedWidth(44);
    TurnInputMethodOff(box);
    return box;
}

void SetLocked(QLineEdit* box, bool locked) {
    box->setReadOnly(locked);
    TurnInputMethodOff(box);
}

void SelectText(QLineEdit* box) {
    const int length = static_cast<int>(box->text().size());
    // Selecting from the end backwards leaves the caret at 0: for "12.5" the selection runs from 4
    // back to 0.
    box->setSelection(length, -length);
}

}  // namespace tarvelo
