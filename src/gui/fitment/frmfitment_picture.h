#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <optional>

#include "core/analysis/fitment.h"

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

// The upper half of one corner's wheel in cross-section from the axle up, seen from behind:
// the mounting face, the fender's edge over the tyre's outer shoulder, the wheel and tyre
// before the change in grey outline and after it filled in colour, the car's outside
// towards the picture's outer edge.
class FitmentPicture final : public QWidget {
  public:
    FitmentPicture(Corner corner, QWidget* parent);

    // Nothing to draw when the corner's figures are not known.
    void Show(const std::optional<CornerDrawing>& drawing, const PictureScale& scale);

    // What the picture drew; nothing when it drew no corner.
    const std::optional<DrawnCorner>& drawn() const { return drawn_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintWheel(QPainter& painter, const QPolygonF& wheel, const QPainterPath& tyre,
                    const WheelFitment& fitment, bool after) const;

    int outward_;
    std::optional<CornerDrawing> drawing_;
    std::optional<DrawnCorner> drawn_;
};

}  // namespace tarvelo
