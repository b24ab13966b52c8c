#include "gui/kit/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionComboBox>
#include <QStylePainter>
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

// A drop-down list of the program. Disabled, it shows a flat face in its button colour, as a
// disabled box does in its base colour, rather than the style's shaded button.
class EntryList final : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    // QComboBox makes its drop-down part (a window with a list view and scroll bars) on
    // every change of its font, opened or not: the form's twenty lists would each keep one
    // from the start. Qt makes the part with the list's font when it first opens; until
    // then a font change is only the widget's own. (The lists get their font before they are
    // first laid out, so no size was worked out with another.)
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && findChild<QAbstractItemView*>() == nullptr) {
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        if (isEnabled()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QColor face = option.palette.color(QPalette::Disabled, QPalette::Button);
        const QColor text = option.palette.color(QPalette::Disabled, QPalette::ButtonText);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(face.darker(140));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            option.palette.setColor(QPalette::Disabled, role, text);
        }
        QStyleOption arrow = option;
        arrow.rect =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
        painter.setPen(text);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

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

QGroupBox* MakeFrame(const QString& name, const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setFont(UiFont(9, true));
    return frame;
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

QLineEdit* MakeTextBox(const QString& name, const QString& text, int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setFont(UiFont(9));
    box->setMaxLength(maxLength);
    return box;
}

QLineEdit* MakeDigitsBox(const QString& name, int digits, int value, QWidget* parent) {
    auto* box = new QLineEdit(value > 0 ? QString::number(value) : QString(), parent);
    box->setObjectName(name);
    box->setFont(UiFont(9));
    box->setAlignment(Qt::AlignRight);
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), box));
    TurnInputMethodOff(box);
    return box;
}

QComboBox* MakeList(const QString& name, const QString& toolTip, const QStringList& items,
                    QWidget* parent) {
    auto* list = new EntryList(parent);
    list->setObjectName(name);
    list->setToolTip(toolTip);
    list->setFont(UiFont(9, true));
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(-1);
    return list;
}

}  // namespace tarvelo
