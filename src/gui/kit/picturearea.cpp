/*
 * Makes the labels that stand in for pictures, and group boxes headed by such a label, in the
 * 9-point UI font.
 */
#include "gui/kit/picturearea.h"

#include <QGroupBox>

#include "gui/kit/fonts.h"

namespace tarvelo {

QLabel* MakePictureArea(const QString& name, const QString& pictureText, QWidget* parent,
                        bool bold) {
    auto* area = new QLabel(pictureText, parent);
    area->setObjectName(name);
    area->setFont(UiFont(9, bold));
    return area;
}

HeadedFrame MakeHeadedFrame(const QString& name, const QString& headingName,
                            const QString& headingText, QWidget* parent, int left) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    QLabel* heading = MakePictureArea(headingName, headingText, frame);
    // The heading fills its own background, so it hides the border line behind it; adjustSize fits
    // it to its text before it is moved.
    heading->setAutoFillBackground(true);
    heading->adjustSize();
    heading->move(left, 0);
    return {frame, heading};
}

}  // namespace tarvelo
