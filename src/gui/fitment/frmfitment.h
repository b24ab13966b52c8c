#pragma once

#include <array>

#include "core/analysis/analysis.h"
#include "core/analysis/fitment.h"
#include "core/analysis/resultsheet.h"
#include "gui/kit/tooldialog.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

class FitmentPicture;

// The fitment view "装着イメージ": each corner's wheel and tyre before and after the change
// as the car is seen from behind, to one scale, with the sheet's own clearance and inward
// movement beside the estimates the sheet cannot give (the tyre's width on its rim, where
// the wheel's edge stands, the rim fit and the ride height). The estimates never change
// the sheet's judgements, and the window says what they are.
class frmFitment final : public ToolDialog {
  public:
    // The analysis of a complete set or of a result file: its sheet gives the clearance and
    // the inward movement it shows, its figures the rest.
    frmFitment(const Analysis& analysis, QWidget* owner);

    // The words of a panel that has nothing to draw.
    static const QString kCombinationUnreadable;
    static const QString kClearanceUnreadable;

    // Hides the row of buttons, for a page of a PDF file that shows the view's content only.
    void HideButtons();

  private:
    // The controls of one corner's panel.
    struct CornerPanel {
        FitmentPicture* picture = nullptr;
        QLineEdit* clearance = nullptr;
        QLineEdit* estimate = nullptr;
        QLineEdit* wheelEdge = nullptr;
        QLabel* wheelOutside = nullptr;
        QLineEdit* movement = nullptr;
        QLabel* unreadable = nullptr;
    };
    // The controls of one axle's lines, before (0) and after (1) the change.
    struct AxleLines {
        std::array<QLabel*, 2> rimWidth{};
        std::array<QLabel*, 2> standardRim{};
        std::array<QLabel*, 2> approvedRim{};
        std::array<QLineEdit*, 2> rimFit{};
        std::array<QLabel*, 2> widthOnRim{};
        QLabel* rideHeight = nullptr;
    };

    QWidget* BuildCorner(Corner corner);
    QWidget* BuildAxle(int axle);
    QWidget* BuildButtons();
    void ShowCorner(Corner corner, const ResultSheet& sheet, const FitmentInput& input,
                    const FitmentFigures& figures);
    void ShowAxle(int axle, const FitmentFigures& figures);

    // "印刷(&P)...": the window as the sheet prints itself.
    void cmdPrint_Click();

    std::array<CornerPanel, 4> corners_{};
    std::array<AxleLines, 2> axles_{};
    QWidget* buttons_ = nullptr;
};

}  // namespace tarvelo
