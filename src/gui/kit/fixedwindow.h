#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace tarvelo {

// A top-level window of the program: destroyed when closed, fixed border with a close box
// and no minimise or maximise button, fixed to the given client size.
void MakeFixedWindow(QWidget* window, QSize clientSize);
// The same for a window with a menu bar, whose bar sits above the given client area.
void MakeFixedMainWindow(QMainWindow* window, QSize clientSize);

// Centres the window on its screen, its frame and title bar included, and shows it, not
// modal.
void ShowCentred(QWidget* window);

// Centres a window of the program's own (a dialog) on the window it is opened from, but
// never beyond the edges of that window's screen.
void CentreOnOwner(QWidget* window, const QWidget* owner);

// Where the frame of a window with this client size and frame goes so that the frame
// stands in the middle of the available area (the top left of the frame).
QPoint CentredFramePosition(const QRect& available, QSize clientSize, const QMargins& frame);

}  // namespace tarvelo
