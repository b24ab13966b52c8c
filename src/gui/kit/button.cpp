/*
 * Creates a push button under the given parent, sets its object name, caption, font and minimum
 * height, and hands it back.
 */
#include "gui/kit/button.h"

#include <QPushButton>

namespace tarvelo {

QPushButton* MakeButton(const QString& name, const QString& caption, const QFont& font,
                        int minimumHeight, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setMinimumHeight(minimumHeight);
    return button;
}

}  // namespace tarvelo
