#pragma once

#include <QColor>
#include <QObject>
#include <array>

#include "gui/input/form2_frames.h"

class QAction;
class QWidget;

namespace tarvelo {

// The background of a rear wheel group while the rear wheel is the front wheel.
inline constexpr QColor kGreyedBackground(190, 190, 190);
// The text of its disabled controls, which must stand out from that background.
inline constexpr QColor kGreyedText(80, 80, 80);

// The four controls of a rear wheel that drop out while it is the front wheel, in the
// order they are disabled and coloured: direction, rim diameter, rim width, amount.
std::array<QWidget*, 4> SameAsFrontGroup(const WheelFrame& rear);

// Enables the group with the normal background of entry fields, or disables and greys it.
void SetGroupInUse(const WheelFrame& rear, bool inUse);

// The same-as-front linkage of one rear wheel: while its box is ticked the wheel (rim
// diameter, rim width, offset) is the front wheel and its own four controls drop out of
// the form, emptied and greyed. The menu item toggles the box and carries a check mark of
// its own, which only the menu item changes.
class SameAsFront final : public QObject {
  public:
    SameAsFront(const WheelFrame& rear, QAction* menuItem, QObject* parent);

  private:
    // The box's reaction, whether the user or a command changed it.
    void Check_Click();
    void mnuSameFront_Click();

    WheelFrame rear_;
    QAction* menuItem_;
};

}  // namespace tarvelo
