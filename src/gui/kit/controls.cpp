#include "gui/kit/controls.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/analysis/valuelists.h"
#include "gui/kit/fonts.h"

namespace tarvelo {

namespace {

class NumberBox final : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    // A line edit selects its whole text when Tab brings the focus; a number box keeps the
    // caret instead, so that the next digit adds to the amount rather than replacing it.
    // A selection made before the focus arrives (SelectText) stays.
    void focusInEvent(QFocusEvent* event) override {
        const bool selectedBefore = hasSelectedText();
        QLineEdit::focusInEvent(event);
        if (!selectedBefore && hasSelectedText()) deselect();
    }
};

// The limit that typing and pasting meet: 4 characters, or the length of a longer text
// the program put in, which the box must not cut. A line edit cuts any text to its
// maximum length, so the limit follows the text.
int TypingLimit(const QString& text) {
    return std::max(kNumberBoxMaxLength, static_cast<int>(text.size()));
}

void FollowText(QLineEdit* box) {
    const int limit = TypingLimit(box->text());
    if (box->maxLength() == limit) return;
    // Changing the limit sets the text again, which moves the caret to the end.
    const int caret = box->cursorPosition();
    box->setMaxLength(limit);
    box->setCursorPosition(caret);
}

}  // namespace

QPushButton* MakeButton(const QString& name, const QString& caption, const QFont& font,
                        int minimumHeight, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setMinimumHeight(minimumHeight);
    return button;
}

QLabel* CaptionLabel(const QString& text, QWidget* parent, double pointSize, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setFont(UiFont(pointSize, bold));
    return label;
}

QLineEdit* MakeValueField(const QString& name, int width, Qt::Alignment alignment,
                          QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(alignment);
    field->setFixedWidth(width);
    field->setFont(UiFont(9, true));
    return field;
}

QLineEdit* MakeNumberBox(const QString& name, const QString& toolTip, QWidget* parent) {
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(kNumberBoxMaxLength);
    box->setFont(UiFont(9, true));
    box->setFixedWidth(44);
    TurnInputMethodOff(box);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { FollowText(box); });
    return box;
}

void SetNumberBoxText(QLineEdit* box, const QString& text) {
    if (box->maxLength() < TypingLimit(text)) box->setMaxLength(TypingLimit(text));
    box->setText(text);
}

void SetLocked(QLineEdit* box, bool locked) {
    box->setReadOnly(locked);
    TurnInputMethodOff(box);
}

void TurnInputMethodOff(QLineEdit* box) {
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(Qt::ImhNone);
}

void SelectText(QLineEdit* box) {
    const int length = static_cast<int>(box->text().size());
    box->setSelection(length, -length);
}

}  // namespace tarvelo
