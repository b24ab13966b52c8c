#pragma once

#include <QKeySequence>

class QWidget;

namespace tarvelo {

// On an X11 desktop a text box keeps some Ctrl keys for its own editing (Ctrl+K deletes to
// the end of the line), so a window's shortcut on such a key would do nothing while the
// focus is in one of its boxes. Lets the window's shortcut win in every text box inside it,
// built now or later.
void PassShortcutThroughTextBoxes(QWidget* window, const QKeySequence& shortcut);

}  // namespace tarvelo
