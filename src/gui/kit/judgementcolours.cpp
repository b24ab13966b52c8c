/*
 * Converts between the core's Rgb and QColor and paints widgets with it. Each painter copies the
 * widget's palette, changes only its own roles and sets it back, so every other role stays.
 */
#include "gui/kit/judgementcolours.h"

#include <QLineEdit>
#include <QPalette>

namespace tarvelo {

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

Rgb ToRgb(const QColor& colour) {
    return Rgb{colour.red(), colour.green(), colour.blue()};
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
