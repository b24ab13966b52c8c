#include "gui/shell/module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "gui/kit/fixedwindow.h"
#include "gui/kit/pictures.h"
#include "gui/shell/form1.h"
#include "gui/shell/frmsplash.h"
#include "gui/shell/startfile.h"

namespace tarvelo {

namespace {

// How long start-up waits at most for the splash to reach the screen.
constexpr int kLongestWaitForScreen = 2000;

// Counts the splash's time on the screen from the moment its first picture has been
// painted and handed to the screen, not from the call that shows it: a window system can
// take a while to put a new window up.
class SplashClock final : public QObject {
  public:
    // Every part of the splash is watched: the window paints only what its frame leaves
    // uncovered, which may be nothing.
    explicit SplashClock(QWidget* splash) {
        splash->installEventFilter(this);
        for (QWidget* part : splash->findChildren<QWidget*>()) part->installEventFilter(this);
    }

    // Runs the program's events, user input aside, until the splash is on the screen.
    void WaitUntilOnScreen() {
        if (onScreen_.isValid()) return;
        QTimer::singleShot(kLongestWaitForScreen, &wait_, &QEventLoop::quit);
        wait_.exec(QEventLoop::ExcludeUserInputEvents);
        if (!onScreen_.isValid()) onScreen_.start();
    }

    // Waits, taking no input but letting the splash repaint, until it has been on the
    // screen for the given time.
    void WaitUntilShownFor(int milliseconds) {
        for (qint64 left = milliseconds - onScreen_.elapsed(); left > 0;
             left = milliseconds - onScreen_.elapsed()) {
            QEventLoop pause;
            QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &pause, &QEventLoop::quit);
            pause.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The painted picture goes to the screen when the whole window has been painted;
        // the clock starts once that has happened.
        if (event->type() == QEvent::Paint && !onScreen_.isValid() && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                onScreen_.start();
                wait_.quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QElapsedTimer onScreen_;
    QEventLoop wait_;
    bool painted_ = false;
};

}  // namespace

void Module1_Main(const QString& startFile) {
    // Set once for the application, so every window and dialog carries it.
    QApplication::setWindowIcon(ProgramIcon());
    auto* splash = new frmSplash();
    SplashClock clock(splash);
    ShowCentred(splash);
    clock.WaitUntilOnScreen();
    clock.WaitUntilShownFor(kSplashMilliseconds);

    auto* topMenu = new Form1();
    delete splash;
    if (startFile.isEmpty()) {
        topMenu->ShowLoaded();
    } else {
        OpenStartFile(topMenu, startFile);
    }
}

}  // namespace tarvelo
