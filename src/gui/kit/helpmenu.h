#pragma once

#include <QString>

#include "gui/kit/frmabout.h"

class QWidget;

namespace tarvelo {

// Wires the help menu of a mode window (made by AddHelpMenu): the help pages (F1), the two
// notices and the version dialog of the given edition.
void ConnectHelpMenu(QWidget* window, frmAbout::Edition edition);

// F1 anywhere in a window of the program's own (a dialog) opens its page of the help.
void OpenHelpOnF1(QWidget* window, const QString& helpFile);

// The help operations of a mode window.
void OpenHelpFile(QWidget* window);
void CloseHelpViewer(QWidget* window);

}  // namespace tarvelo
