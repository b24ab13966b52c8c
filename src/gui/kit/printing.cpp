#include "gui/kit/printing.h"

#include <QPainter>

namespace tarvelo {

int PaperSizeCode(const QPageSize& size) {
    switch (size.id()) {
        case QPageSize::A3:
            return 8;
        case QPageSize::A4:
            return 9;
        case QPageSize::A5:
            return 11;
        case QPageSize::JisB4:
            return 12;
        case QPageSize::JisB5:
            return 13;
        case QPageSize::Custom:
            return 256;
        default:
            return 0;
    }
}

bool PaintScreenPages(QPaintDevice& device, const QImage& image, int copies,
                      const std::function<bool()>& newPage) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The window's own size in pixels, whatever the screen's device pixel ratio: a window
    // taken from a screen at 200 % has twice the pixels, which print sharper, not larger.
    const double scale = device.logicalDpiX() / 96.0;
    const QSizeF size = image.deviceIndependentSize();
    const QRectF target(0, 0, size.width() * scale, size.height() * scale);
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !newPage()) return false;
        painter.drawImage(target, image);
    }
    return painter.end();
}

}  // namespace tarvelo
