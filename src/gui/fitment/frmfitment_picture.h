#pragma once

#include <QWidget>
#include <optional>

#include "core/analysis/fitment.h"
#include "paint/cornerpainter.h"

namespace tarvelo {

// One corner's picture in the fitment view, painted by PaintCorner.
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
    int outward_;
    std::optional<CornerDrawing> drawing_;
    std::optional<DrawnCorner> drawn_;
};

}  // namespace tarvelo
