#include "gui/kit/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <optional>

// The pictures live in a static library: their registration must be pulled in by name.
static void RegisterPictureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace tarvelo {

namespace {

// The number of the picture an area holds, kept on the area so that it can be drawn
// afresh for another screen.
constexpr char kPictureNumber[] = "tarveloPictureNumber";

QImage DecodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The picture in the drawing of this scale, with that device pixel ratio. A picture
// without its larger drawing falls back to the one at its own size.
QImage DecodeForScale(int resourceId, int scale) {
    if (scale > 1) {
        const QByteArray sharp = ResourcePictureBytes(resourceId, scale);
        if (!sharp.isEmpty()) {
            QImage picture = DecodePicture(sharp);
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(scale);
                return picture;
            }
        }
    }
    const QByteArray bytes = ResourcePictureBytes(resourceId);
    return bytes.isEmpty() ? QImage() : DecodePicture(bytes);
}

}  // namespace

QByteArray ResourcePictureBytes(int resourceId, int scale) {
    RegisterPictureResources();
    // The larger drawings have a folder of their own, so that their bytes lie together
    // after the pictures': reading the pictures at a ratio of 1 pages in none of them.
    const QString name = scale == 1
                             ? QStringLiteral(":/pictures/%1").arg(resourceId)
                             : QStringLiteral(":/pictures@%1x/%2").arg(scale).arg(resourceId);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

int PictureScaleFor(const QWidget* area) {
    return area->devicePixelRatioF() > 1.0 ? 2 : 1;
}

bool LoadResourcePicture(int resourceId, const QList<QLabel*>& areas) {
    // Each drawing is decoded once, and only where an area needs it: at a ratio of 1 the
    // larger drawings are never read.
    std::array<std::optional<QImage>, 3> decoded;
    auto picture = [&](int scale) -> const QImage& {
        if (!decoded[scale]) decoded[scale] = DecodeForScale(resourceId, scale);
        return *decoded[scale];
    };
    bool loaded = true;
    bool anyArea = false;
    for (QLabel* area : areas) {
        if (area == nullptr) continue;
        anyArea = true;
        const QImage& image = picture(PictureScaleFor(area));
        if (image.isNull()) {
            loaded = false;
            area->setProperty(kPictureNumber, QVariant());
            if (!area->pixmap().isNull()) area->setPixmap(QPixmap());
            continue;
        }
        area->setPixmap(QPixmap::fromImage(image));
        const QSize size = image.deviceIndependentSize().toSize();
        area->setGeometry(area->x(), area->y(), size.width(), size.height());
        area->setProperty(kPictureNumber, resourceId);
    }
    return anyArea ? loaded : !picture(1).isNull();
}

bool LoadResourcePicture(int resourceId, std::initializer_list<QLabel*> areas) {
    return LoadResourcePicture(resourceId, QList<QLabel*>(areas));
}

void RedrawForScreen(QLabel* area) {
    if (area == nullptr || area->pixmap().isNull()) return;
    const QVariant number = area->property(kPictureNumber);
    if (!number.isValid()) return;
    if (qRound(area->pixmap().devicePixelRatio()) == PictureScaleFor(area)) return;
    LoadResourcePicture(number.toInt(), {area});
}

void ClearPictureArea(QLabel* area) {
    if (area == nullptr) return;
    area->clear();
    area->setProperty(kPictureNumber, QVariant());
}

QIcon ProgramIcon() {
    RegisterPictureResources();
    return QIcon(QStringLiteral(":/icon/tarvelo.png"));
}

}  // namespace tarvelo
