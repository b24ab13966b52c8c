#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace tarvelo {

class GuidanceLabel;
struct GuidanceGeometry;

// The guidance panel Frame5 down the right of the input form: its heading, the guidance
// text Label_Kaisetsu and the three figure areas at their design positions, and the
// maker's logo.
struct GuidancePanel {
    QGroupBox* frame = nullptr;
    GuidanceLabel* text = nullptr;
    QLabel* wheelSize = nullptr;  // Image12
    QLabel* large = nullptr;      // Image13: figure A or figure B
    QLabel* tyreSize = nullptr;   // Image3
    QLabel* heading = nullptr;    // Image11
    QLabel* logo = nullptr;       // Image2
};
GuidancePanel BuildGuidancePanel(QWidget* parent);

// Fills the panel whenever one of the form's thirty entries and check boxes takes the
// focus, however it came: mouse, Tab, a command, or the window becoming active again.
// Other controls leave the panel as it is.
class FieldGuidance final : public QObject {
  public:
    // Watches the given entries and check boxes of the form, which holds the panel.
    FieldGuidance(QWidget* form, const GuidancePanel& panel, const std::vector<QWidget*>& watched);

    // Shows the guidance of this control; other controls change nothing.
    void Show(const QWidget* control);

    // Where the panel's text lines and figures stand now, in the coordinates of its text
    // label, as laid out in the font in use.
    const GuidanceGeometry& shown() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* form_;
    GuidancePanel panel_;
};

}  // namespace tarvelo
