#pragma once

#include <QObject>

#include "core/analysis/inputset.h"
#include "gui/input/form2_frames.h"

class QAction;
class QPushButton;

namespace tarvelo {

// Data clear of the input form. The button "データクリア" starts afresh: every entry
// emptied, both rear wheels back in use and both same-as-front boxes cleared. The menu
// item "データクリア(&D)" empties the entries only; a ticked box keeps its wheel greyed.
// Both leave the focus on the first entry, and both empty the set's load values and report
// details.
class DataClear final : public QObject {
  public:
    DataClear(const InputEntries& entries, UnshownValues* unshown, QPushButton* button,
              QAction* menuItem, QObject* parent);

  private:
    void Command2_Click();
    void mnuDataClear_Click();
    void EmptyEntries();

    InputEntries entries_;
    UnshownValues* unshown_;
};

}  // namespace tarvelo
