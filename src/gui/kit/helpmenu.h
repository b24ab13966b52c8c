#pragma once

#include "gui/kit/frmabout.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace tarvelo {

// The help menu every mode window shares, with its five items and two rules, wired to the
// help pages (F1), the two notices and the version dialog of the given edition.
QMenu* AddHelpMenu(QMenuBar* bar, QWidget* window, frmAbout::Edition edition);

}  // namespace tarvelo
