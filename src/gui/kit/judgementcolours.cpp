#include "gui/kit/judgementcolours.h"

#include <QLineEdit>
#include <QPalette>

#include "gui/kit/fonts.h"

namespace tarvelo {

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

Rgb ToRgb(const QColor& colour) {
    return Rgb{colour.red(), colour.green(), colour.blue()};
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

void PaintField(QLineEdit* field, Rgb background, Rgb text) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, ToQColor(background));
    palette.setColor(QPalette::Text, ToQColor(text));
    field->setPalette(palette);
}

void PaintText(QWidget* label, Rgb text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(text));
    label->setPalette(palette);
}

}  // namespace tarvelo
