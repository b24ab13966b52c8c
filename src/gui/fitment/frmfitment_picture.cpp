/*
 * A white widget that paints one corner of the car. Show stores the drawing and lays it out with
 * LayOutCorner at the widget's current size, and paintEvent hands both to PaintCorner.
 */
#include "gui/fitment/frmfitment_picture.h"

#include <QPainter>

#include "gui/kit/fonts.h"

namespace tarvelo {

FitmentPicture::FitmentPicture(Corner corner, QWidget* parent)
    : QWidget(parent), outward_(OutwardOf(corner)) {
    setObjectName(QStringLiteral("pic") + QLatin1StringView(CornerId(corner)));
    setFont(UiFont(8));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void FitmentPicture::Show(const std::optional<CornerDrawing>& drawing, const PictureScale& scale) {
    drawing_ = drawing;
    drawn_.reset();
    // The layout uses size() at the time of the call, so the fixed size must be set before Show; a
    // scale of zero or less leaves nothing drawn.
    if (drawing && scale.pixelsPerMm > 0) drawn_ = LayOutCorner(*drawing, scale, size(), outward_);
    update();
}

void FitmentPicture::paintEvent(QPaintEvent*) {
    if (!drawn_ || !drawing_) return;
    QPainter painter(this);
    PaintCorner(painter, rect(), *drawing_, *drawn_, font(), palette().color(QPalette::Window));
}

}  // namespace tarvelo
