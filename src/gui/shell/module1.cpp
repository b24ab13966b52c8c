#include "gui/shell/module1.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "gui/kit/fixedwindow.h"
#include "gui/shell/form1.h"
#include "gui/shell/frmsplash.h"
#include "gui/shell/startfile.h"
#include "gui/kit/pictures.h"

namespace tarvelo {

void Module1_Main(const QString& startFile) {
    // Set once for the application, so every window and dialog carries it.
    QApplication::setWindowIcon(ProgramIcon());
    auto* splash = new frmSplash();
    ShowCentred(splash);
    splash->repaint();

    // The pause takes no input but lets the splash repaint, should the desktop ask.
    QEventLoop pause;
    QTimer::singleShot(kSplashMilliseconds, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);

    auto* topMenu = new Form1();
    delete splash;
    if (startFile.isEmpty()) {
        topMenu->ShowLoaded();
    } else {
        OpenStartFile(topMenu, startFile);
    }
}

}  // namespace tarvelo
