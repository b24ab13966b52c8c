#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "core/analysis/fitment.h"

class QPainter;

namespace tarvelo {

// The one scale of the four pictures, so that the corners compare at a glance: pixels per
// millimetre, and how far the drawings reach out from the mounting face, in from it and up
// from the axle. Between the hub and the rims, where only the disc runs, the pictures leave
// out a band (from breakFromMm to breakToMm up from the axle), so that the tyres come out
// larger at the same scale.
struct PictureScale {
    double pixelsPerMm = 0;
    double outwardMm = 0;
    double inwardMm = 0;
    double upMm = 0;
    double breakFromMm = 0;
    double breakToMm = 0;
};

// The scale at which every corner that has figures fits a picture of the given size.
PictureScale CommonScale(const FitmentFigures& figures, QSizeF pictureSize);

// What one picture shows: a corner's fitment and the wheels and tyres before and after.
struct CornerDrawing {
    WheelFitment before;
    WheelFitment after;
    CornerFitment corner;
};

// Where a picture drew what it drew, in its own pixels; a test reads the drawing here.
struct DrawnCorner {
    double pixelsPerMm = 0;
    int outward = 0;  // +1 when the car's outside is to the right, -1 to the left
    double mountingFaceX = 0;
    double axleY = 0;
    double breakFromMm = 0;
    double breakToMm = 0;
    double fenderX = 0;           // the fender's edge, a line over the tyre's outer shoulder
    double fenderY = 0;           // the height of the fender over the tyres
    double tyreOuterX = 0;        // the outer sidewall after the change
    double tyreOuterBeforeX = 0;  // and before
    double wheelOuterX = 0;       // the wheel's outer edge after the change
    QPainterPath tyreBefore;
    QPainterPath tyreAfter;
    QPolygonF wheelBefore;
    QPolygonF wheelAfter;
};

// Where a corner is drawn in a picture of the given size, the car's outside to the right
// (outward +1) or to the left (-1): the drawing in the middle, the mounting face where the
// scale puts it. In the picture's own coordinates, from its top left corner.
DrawnCorner LayOutCorner(const CornerDrawing& drawing, const PictureScale& scale, QSizeF size,
                         int outward);

// The upper half of one corner's wheel in cross-section from the axle up, seen from behind,
// painted into a rectangle of any painter: the mounting face, the fender's edge over the
// tyre's outer shoulder, the wheel and tyre before the change in grey outline and after it
// filled in colour, the car's outside towards the picture's outer edge. The names are
// written in the given font; the band left out between hub and rims shows the paper colour.
// The rectangle's size is the one the corner was laid out for.
void PaintCorner(QPainter& painter, const QRectF& rect, const CornerDrawing& drawing,
                 const DrawnCorner& drawn, const QFont& font, const QColor& paper = Qt::white);

// Which way the car's outside lies in a corner's picture: to the left for the left wheels.
constexpr int OutwardOf(Corner corner) {
    return corner == kFL || corner == kRL ? -1 : 1;
}

}  // namespace tarvelo
