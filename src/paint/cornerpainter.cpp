#include "paint/cornerpainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/analysis/colours.h"

namespace tarvelo {

namespace {

// Room in pixels: at the sides, above the fender for its name, below the axle for the
// names of the mounting face and the outside, and where the band between hub and rims is
// left out.
constexpr double kSideRoom = 6;
constexpr double kTopRoom = 16;
constexpr double kBottomRoom = 16;
constexpr double kBreakGap = 8;

// The drawing's own sizes in mm: they only shape the picture, no figure depends on them.
constexpr double kFenderAboveTyreMm = 15;  // the fender line over the highest tyre
constexpr double kFenderLipMm = 25;
constexpr double kFlangeHeightMm = 12;
constexpr double kRimBelowSeatMm = 10;
constexpr double kDiscThicknessMm = 12;
constexpr double kHubDepthMm = 35;
constexpr double kHubRadiusMm = 55;
constexpr double kBreakAboveHubMm = 10;
constexpr double kBreakBelowRimMm = 30;

// Maps millimetres across the car and up from the axle to the picture's pixels; the band
// left out between hub and rims takes the gap's few pixels.
struct Mapping {
    double faceX;
    double axleY;
    double scale;
    int outward;
    double breakFrom = 0;
    double breakTo = 0;
    QPointF operator()(double acrossMm, double upMm) const { return QPointF(X(acrossMm), Y(upMm)); }
    double X(double acrossMm) const { return faceX + outward * acrossMm * scale; }
    double Y(double upMm) const {
        if (breakTo <= breakFrom || upMm <= breakFrom) return axleY - upMm * scale;
        const double below = axleY - breakFrom * scale;
        if (upMm >= breakTo) return below - kBreakGap - (upMm - breakTo) * scale;
        return below - kBreakGap * (upMm - breakFrom) / (breakTo - breakFrom);
    }
};

// The tyre's section: from the bead on the rim it bulges to its width on the rim a little
// below mid-height and narrows to the tread; a rim wider than the tyre shows the stretch.
QPainterPath TyreSection(const WheelFitment& w, const Mapping& at) {
    const WheelPositions& p = w.positions;
    const double bead = 25.4 * static_cast<double>(w.values.rimWidthInch) / 2;
    const double half = w.widthOnRimMm / 2;
    const double tread = 0.4 * w.widthOnRimMm;
    const double y0 = p.rimRadiusMm;
    const double h = p.tyreRadiusMm - p.rimRadiusMm;
    const double top = p.tyreRadiusMm;
    const double c = p.centreMm;
    QPainterPath path(at(c - bead, y0));
    path.cubicTo(at(c - half, y0 + 0.05 * h), at(c - half, y0 + 0.25 * h),
                 at(c - half, y0 + 0.45 * h));
    path.cubicTo(at(c - half, y0 + 0.75 * h), at(c - tread - 0.08 * w.widthOnRimMm, top),
                 at(c - tread, top));
    path.lineTo(at(c + tread, top));
    path.cubicTo(at(c + tread + 0.08 * w.widthOnRimMm, top), at(c + half, y0 + 0.75 * h),
                 at(c + half, y0 + 0.45 * h));
    path.cubicTo(at(c + half, y0 + 0.25 * h), at(c + half, y0 + 0.05 * h), at(c + bead, y0));
    path.closeSubpath();
    return path;
}

// The rim in section: the bead seats, and the flanges out to the wheel's edges.
QPolygonF RimSection(const WheelFitment& w, const Mapping& at) {
    const WheelPositions& p = w.positions;
    const double c = p.centreMm;
    const double seat = 25.4 * static_cast<double>(w.values.rimWidthInch) / 2;
    const double edge = p.wheelOuterMm - c;  // seat plus the flange
    const double y0 = p.rimRadiusMm;
    return QPolygonF({at(c - edge, y0 + kFlangeHeightMm), at(c - seat, y0), at(c + seat, y0),
                      at(c + edge, y0 + kFlangeHeightMm), at(c + edge, y0 + kFlangeHeightMm / 2),
                      at(c + seat + 4, y0 - kRimBelowSeatMm),
                      at(c - seat - 4, y0 - kRimBelowSeatMm),
                      at(c - edge, y0 + kFlangeHeightMm / 2)});
}

// The disc stands on the mounting face and carries the rim, wherever the offset puts it.
QPainterPath Disc(const WheelFitment& w, const Mapping& at) {
    const double rimBottom = w.positions.rimRadiusMm - kRimBelowSeatMm;
    QPainterPath disc;
    disc.addPolygon(QPolygonF({at(0, kHubRadiusMm * 0.6), at(kDiscThicknessMm, kHubRadiusMm * 0.6),
                               at(kDiscThicknessMm, rimBottom), at(0, rimBottom)}));
    disc.closeSubpath();
    const double seat = 25.4 * static_cast<double>(w.values.rimWidthInch) / 2;
    const double nearest =
        std::clamp(0.0, w.positions.centreMm - seat, w.positions.centreMm + seat);
    if (nearest != 0.0) {
        disc.moveTo(at(0, rimBottom));
        disc.lineTo(at(nearest, rimBottom));
    }
    return disc;
}

}  // namespace

PictureScale CommonScale(const FitmentFigures& figures, QSizeF pictureSize) {
    PictureScale scale;
    bool any = false;
    double lowestRim = 0;
    for (Corner c : kCorners) {
        const AxleFitment& axle = figures.axles[static_cast<size_t>(AxleOf(c))];
        if (!figures.corners[c] || !axle.before || !axle.after) continue;
        any = true;
        for (const WheelFitment* w : {&*axle.before, &*axle.after}) {
            const WheelPositions& p = w->positions;
            scale.outwardMm = std::max({scale.outwardMm, p.tyreOuterMm, p.wheelOuterMm});
            scale.inwardMm = std::max({scale.inwardMm, -p.tyreInnerMm, -p.wheelInnerMm});
            scale.upMm = std::max(scale.upMm, p.tyreRadiusMm + kFenderAboveTyreMm);
            lowestRim = lowestRim == 0 ? p.rimRadiusMm : std::min(lowestRim, p.rimRadiusMm);
        }
        scale.outwardMm = std::max(scale.outwardMm, figures.corners[c]->fenderMm);
    }
    scale.outwardMm = std::max(scale.outwardMm, kDiscThicknessMm);
    scale.inwardMm = std::max(scale.inwardMm, kHubDepthMm);
    scale.breakFromMm = kHubRadiusMm + kBreakAboveHubMm;
    scale.breakToMm = std::max(scale.breakFromMm, lowestRim - kRimBelowSeatMm - kBreakBelowRimMm);
    const double shownUpMm = scale.upMm - (scale.breakToMm - scale.breakFromMm);
    const double gap = scale.breakToMm > scale.breakFromMm ? kBreakGap : 0;
    const double across =
        (pictureSize.width() - 2 * kSideRoom) / (scale.outwardMm + scale.inwardMm);
    const double up = (pictureSize.height() - kTopRoom - kBottomRoom - gap) / shownUpMm;
    const double pixelsPerMm = std::min(across, up);
    if (any && std::isfinite(pixelsPerMm) && pixelsPerMm > 0) scale.pixelsPerMm = pixelsPerMm;
    return scale;
}

DrawnCorner LayOutCorner(const CornerDrawing& drawing, const PictureScale& scale, QSizeF size,
                         int outward) {
    const double width = size.width();
    // The drawing in the middle of the picture, the mounting face where the scale puts it.
    const double spare =
        width - 2 * kSideRoom - (scale.outwardMm + scale.inwardMm) * scale.pixelsPerMm;
    const double inward = kSideRoom + spare / 2 + scale.inwardMm * scale.pixelsPerMm;
    const Mapping at{outward > 0 ? inward : width - inward,
                     size.height() - kBottomRoom,
                     scale.pixelsPerMm,
                     outward,
                     scale.breakFromMm,
                     scale.breakToMm};
    DrawnCorner d;
    d.pixelsPerMm = scale.pixelsPerMm;
    d.outward = outward;
    d.mountingFaceX = at.faceX;
    d.axleY = at.axleY;
    d.breakFromMm = at.breakFrom;
    d.breakToMm = at.breakTo;
    d.fenderX = at.X(drawing.corner.fenderMm);
    d.fenderY = at(0, std::max(drawing.before.positions.tyreRadiusMm,
                               drawing.after.positions.tyreRadiusMm) +
                          kFenderAboveTyreMm)
                    .y();
    d.tyreOuterX = at.X(drawing.after.positions.tyreOuterMm);
    d.tyreOuterBeforeX = at.X(drawing.before.positions.tyreOuterMm);
    d.wheelOuterX = at.X(drawing.after.positions.wheelOuterMm);
    d.tyreBefore = TyreSection(drawing.before, at);
    d.tyreAfter = TyreSection(drawing.after, at);
    d.wheelBefore = RimSection(drawing.before, at);
    d.wheelAfter = RimSection(drawing.after, at);
    return d;
}

namespace {

QColor ToColour(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

void PaintWheel(QPainter& painter, const DrawnCorner& d, const CornerDrawing& drawing, bool after) {
    const Mapping at{d.mountingFaceX, d.axleY,       d.pixelsPerMm,
                     d.outward,       d.breakFromMm, d.breakToMm};
    const WheelFitment& fitment = after ? drawing.after : drawing.before;
    const QPolygonF& rim = after ? d.wheelAfter : d.wheelBefore;
    const QPainterPath& tyre = after ? d.tyreAfter : d.tyreBefore;
    const QPainterPath disc = Disc(fitment, at);
    if (!after) {
        // Before the change: a grey outline over whatever the change drew.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(110, 110, 110), 1.2, Qt::DashLine));
        painter.drawPath(tyre);
        painter.drawPolygon(rim);
        painter.drawPath(disc);
        return;
    }
    const bool outside = drawing.corner.WheelOutsideAfter();
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(QColor(70, 70, 80));
    painter.drawPath(tyre);
    painter.setPen(QPen(outside ? ToColour(colours::AlarmRed) : QColor(30, 30, 30), 1.2));
    painter.setBrush(ToColour(outside ? colours::Pink : colours::Blue));
    painter.drawPolygon(rim);
    painter.drawPath(disc);
}

}  // namespace

void PaintCorner(QPainter& painter, const QRectF& rect, const CornerDrawing& drawing,
                 const DrawnCorner& d, const QFont& font, const QColor& paper) {
    const Mapping at{d.mountingFaceX, d.axleY,       d.pixelsPerMm,
                     d.outward,       d.breakFromMm, d.breakToMm};
    const double width = rect.width();
    painter.save();
    painter.translate(rect.topLeft());
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    const double innerEdge = d.outward > 0 ? kSideRoom : width - kSideRoom;
    const double outerEdge = d.outward > 0 ? width - kSideRoom : kSideRoom;

    // The car's side: the axle, the hub and the mounting face.
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashDotLine));
    painter.drawLine(QPointF(kSideRoom, d.axleY), QPointF(width - kSideRoom, d.axleY));
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(QColor(215, 215, 215));
    painter.drawRect(QRectF(at(-kHubDepthMm, kHubRadiusMm), at(0, 0)).normalized());

    PaintWheel(painter, d, drawing, true);
    PaintWheel(painter, d, drawing, false);

    const double rimTop =
        std::max(drawing.before.positions.rimRadiusMm, drawing.after.positions.rimRadiusMm);
    painter.setPen(QPen(QColor(0, 0, 0), 1.5));
    painter.drawLine(QPointF(d.mountingFaceX, d.axleY), at(0, rimTop));

    // The band left out: two wavy lines across, with the paper showing between them.
    if (d.breakToMm > d.breakFromMm) {
        const double low = at.Y(d.breakFromMm) - 1;
        const double high = at.Y(d.breakToMm) + 1;
        QPainterPath wave;
        for (double y : {low, high}) {
            wave.moveTo(kSideRoom, y);
            for (double x = kSideRoom; x < width - kSideRoom; x += 8) {
                wave.quadTo(x + 2, y - 2, x + 4, y);
                wave.quadTo(x + 6, y + 2, x + 8, y);
            }
        }
        painter.fillRect(QRectF(kSideRoom, high, width - 2 * kSideRoom, low - high), paper);
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wave);
    }

    // The fender: over the tyres from the car's inside to its edge, which drops a plumb
    // line past the tyre's outer shoulder to show the room left.
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::FlatCap));
    const QPointF lip(d.fenderX, d.fenderY + kFenderLipMm * d.pixelsPerMm);
    painter.drawPolyline(
        QPolygonF({QPointF(innerEdge, d.fenderY), QPointF(d.fenderX, d.fenderY), lip}));
    painter.setPen(QPen(QColor(20, 20, 20), 1, Qt::DashLine));
    painter.drawLine(lip, QPointF(d.fenderX, d.axleY));

    // Names under the axle and over the fender.
    painter.setPen(QColor(40, 40, 40));
    const QFontMetricsF metrics(font, painter.device());
    const double textY = d.axleY + metrics.ascent() + 2;
    const QString face = QStringLiteral("取付面");
    painter.drawText(QPointF(d.mountingFaceX - metrics.horizontalAdvance(face) / 2, textY), face);
    const QString outside =
        d.outward > 0 ? QStringLiteral("車体外側→") : QStringLiteral("←車体外側");
    const double outsideWidth = metrics.horizontalAdvance(outside);
    painter.drawText(QPointF(d.outward > 0 ? outerEdge - outsideWidth : outerEdge, textY), outside);
    const QString fender = QStringLiteral("フェンダー");
    const double fenderWidth = metrics.horizontalAdvance(fender);
    painter.drawText(QPointF(d.outward > 0 ? innerEdge : innerEdge - fenderWidth,
                             d.fenderY - metrics.descent() - 2),
                     fender);
    painter.restore();
}

}  // namespace tarvelo
