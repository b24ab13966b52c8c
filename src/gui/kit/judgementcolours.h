#pragma once

#include <QColor>
#include <QString>

#include "core/analysis/colours.h"

class QLineEdit;
class QWidget;

namespace tarvelo {

// The core's colours as the windows draw them, and back.
QColor ToQColor(Rgb rgb);
Rgb ToRgb(const QColor& colour);

// The field's background and text colour, as a judgement colours them.
void PaintField(QLineEdit* field, Rgb background, Rgb text);
// The text colour of a label, as a judgement's comment line takes it.
void PaintText(QWidget* label, Rgb text);

}  // namespace tarvelo
