#pragma once

#include <QObject>

#include "core/analysis/loadvalues.h"
#include "core/analysis/reportdetails.h"
#include "gui/input/form2_frames.h"

class QAction;
class QPushButton;

namespace tarvelo {

// Data clear of the input form. The button "データクリア" starts afresh: every entry
// emptied, both rear wheels back in use and both same-as-front boxes cleared. The menu
// item "データクリア(&D)" empties the entries only; a ticked box keeps its wheel greyed.
// Both leave the focus on the first entry, and both empty the set's load values, report
// details and mounting values.
class DataClear final : public QObject {
  public:
    DataClear(const InputEntries& entries, LoadValues* load, ReportDetails* details,
              MountingValues* mounting, QPushButton* button, QAction* menuItem, QObject* parent);

  private:
    void Command2_Click();
    void mnuDataClear_Click();
    void EmptyEntries();

    InputEntries entries_;
    LoadValues* load_;
    ReportDetails* details_;
    MountingValues* mounting_;
};

}  // namespace tarvelo
