#include "gui/input/form2_dataclear.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/input/form2_samefront.h"

namespace tarvelo {

namespace {

// A wheel's six entries, top to bottom as the frame shows them. Emptying a direction list
// runs its reaction.
void EmptyWheel(const WheelFrame& w) {
    w.rimDiameter->setCurrentIndex(-1);
    w.rimWidth->setCurrentIndex(-1);
    w.offsetDirection->setCurrentIndex(-1);
    w.offsetAmount->clear();
    w.tyreWidth->setCurrentIndex(-1);
    w.aspectRatio->setCurrentIndex(-1);
}

}  // namespace

DataClear::DataClear(const InputEntries& entries, UnshownValues* unshown, QPushButton* button,
                     QAction* menuItem, QObject* parent)
    : QObject(parent), entries_(entries), unshown_(unshown) {
    connect(button, &QPushButton::clicked, this, &DataClear::Command2_Click);
    connect(menuItem, &QAction::triggered, this, &DataClear::mnuDataClear_Click);
}

// All 28 entries in the order of the form: each wheel of the before block followed by its
// axle's clearances, then the two wheels of the after block; then the values no control
// shows (the load values, the report details and the work record).
void DataClear::EmptyEntries() {
    EmptyWheel(entries_.wheels[kBeforeFront]);
    entries_.clearances[kFL]->clear();
    entries_.clearances[kFR]->clear();
    EmptyWheel(entries_.wheels[kBeforeRear]);
    entries_.clearances[kRL]->clear();
    entries_.clearances[kRR]->clear();
    EmptyWheel(entries_.wheels[kAfterFront]);
    EmptyWheel(entries_.wheels[kAfterRear]);
    *unshown_ = UnshownValues{};
}

void DataClear::Command2_Click() {
    EmptyEntries();
    const WheelFrame& before = entries_.wheels[kBeforeRear];
    const WheelFrame& after = entries_.wheels[kAfterRear];
    SetGroupInUse(before, true);
    SetGroupInUse(after, true);
    before.sameAsFront->setChecked(false);
    after.sameAsFront->setChecked(false);
    entries_.wheels[kBeforeFront].rimDiameter->setFocus(Qt::OtherFocusReason);
}

void DataClear::mnuDataClear_Click() {
    EmptyEntries();
    entries_.wheels[kBeforeFront].rimDiameter->setFocus(Qt::OtherFocusReason);
}

}  // namespace tarvelo
