#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace tarvelo {

// The program's own help: HTML pages installed beside the program, shown in one window of
// their own that stays open while the user works on.

// The default page of the help for a program in that folder: the folder "help" beside it
// (a build folder), else <prefix>/share/tarvelo/help for a program in <prefix>/bin. When
// neither exists, the page beside it, which the help window then reports missing.
QString HelpFileFor(const QString& programFolder);
// The same for this program.
QString DefaultHelpFile();

// A page of the help beside the default page of this program: "sizefinder.html".
QString HelpPage(const QString& fileName);

// Shows the help window at the page (not modal, never waited for), beside the window it
// is asked from and kept above that window. The program has one help window: asked
// again, the same window comes to the front at the page. A missing page is said in the
// window itself.
void OpenHelpWindow(QWidget* owner, const QString& helpFile);
// Closes the help window, if it is open.
void CloseHelpWindows();
// How many help windows are open: 0 or 1.
int OpenHelpWindowCount();

// Where the help window's frame goes for a window whose frame is `owner`: beside it on
// the side with more room, narrower down to a readable width where the room is less than
// the preferred width, and always on the screen.
QRect HelpWindowFrame(const QRect& owner, const QRect& screen, QSize preferred);

}  // namespace tarvelo
