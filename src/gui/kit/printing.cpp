#include "gui/kit/printing.h"

#include <QPainter>

namespace tarvelo {

namespace {

// The paper sizes the program names, by Qt's id, with the code the print settings keep and
// the name the settings show.
struct PaperSize {
    QPageSize::PageSizeId id;
    int code;
    const char* name;
};
constexpr PaperSize kPaperSizes[] = {
    {QPageSize::A3, 8, "A3 (297mm x 420mm)"},     {QPageSize::A4, 9, "A4 (210mm x 297mm)"},
    {QPageSize::A5, 11, "A5 (148mm x 210mm)"},    {QPageSize::JisB4, 12, "B4 (250mm x 354mm)"},
    {QPageSize::JisB5, 13, "B5 (182mm x 257mm)"}, {QPageSize::Custom, 256, "ユーザー定義のサイズ"},
};

}  // namespace

int PaperSizeCode(const QPageSize& size) {
    for (const PaperSize& paper : kPaperSizes) {
        if (paper.id == size.id()) return paper.code;
    }
    return 0;
}

QString PaperSizeName(int code) {
    for (const PaperSize& paper : kPaperSizes) {
        if (paper.code == code) return QString::fromUtf8(paper.name);
    }
    return QStringLiteral("不明なサイズ");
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
