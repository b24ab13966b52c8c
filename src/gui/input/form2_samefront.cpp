#include "gui/input/form2_samefront.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tarvelo {

namespace {

// A list without typing paints its face in the button colour, an entry field in the base
// colour; both are set so that every control of the group shows the same background.
constexpr QPalette::ColorRole kBackgroundRoles[] = {QPalette::Base, QPalette::Button};
constexpr QPalette::ColorGroup kColourGroups[] = {QPalette::Active, QPalette::Inactive,
                                                  QPalette::Disabled};

// The roles a box and a list draw their text in.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::Text, QPalette::ButtonText};

// The disabled text of the style would be as light as the grey background; values that a
// file puts into the group must stay readable.
void SetGreyed(QWidget* control) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : kBackgroundRoles) palette.setColor(role, kGreyedBackground);
    for (QPalette::ColorRole role : kTextRoles)
        palette.setColor(QPalette::Disabled, role, kGreyedText);
    control->setPalette(palette);
}

// The normal background is the system's, as the application's palette has it.
void SetNormal(QWidget* control) {
    const QPalette system = QApplication::palette(control);
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : kColourGroups) {
        for (QPalette::ColorRole role : kBackgroundRoles) {
            palette.setColor(group, role, system.color(group, role));
        }
        for (QPalette::ColorRole role : kTextRoles) {
            palette.setColor(group, role, system.color(group, role));
        }
    }
    control->setPalette(palette);
}

}  // namespace

std::array<QWidget*, 4> SameAsFrontGroup(const WheelFrame& rear) {
    return {rear.offsetDirection, rear.rimDiameter, rear.rimWidth, rear.offsetAmount};
}

void SetGroupInUse(const WheelFrame& rear, bool inUse) {
    const std::array<QWidget*, 4> group = SameAsFrontGroup(rear);
    for (QWidget* control : group) control->setEnabled(inUse);
    for (QWidget* control : group) inUse ? SetNormal(control) : SetGreyed(control);
}

SameAsFront::SameAsFront(const WheelFrame& rear, QAction* menuItem, QObject* parent)
    : QObject(parent), rear_(rear), menuItem_(menuItem) {
    menuItem_->setCheckable(true);
    connect(rear_.sameAsFront, &QCheckBox::toggled, this, &SameAsFront::Check_Click);
    connect(menuItem_, &QAction::triggered, this, &SameAsFront::mnuSameFront_Click);
}

void SameAsFront::Check_Click() {
    // The menu's mark follows the box, whichever way it was set: a click, a file, data
    // clear.
    menuItem_->setChecked(rear_.sameAsFront->isChecked());
    if (!rear_.sameAsFront->isChecked()) {
        SetGroupInUse(rear_, true);
        return;
    }
    SetGroupInUse(rear_, false);
    // The direction list's reaction runs and, with the box ticked, leaves the amount alone.
    rear_.offsetDirection->setCurrentIndex(-1);
    rear_.rimDiameter->setCurrentIndex(-1);
    rear_.rimWidth->setCurrentIndex(-1);
    rear_.offsetAmount->clear();
}

// A checkable item has already flipped its own mark when this runs; the box decides.
void SameAsFront::mnuSameFront_Click() {
    const bool tick = !rear_.sameAsFront->isChecked();
    rear_.sameAsFront->setChecked(tick);
    menuItem_->setChecked(tick);
}

}  // namespace tarvelo
