#include "gui/kit/fixedwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvelo {

namespace {

// How far a window's frame reaches beyond its client area: nothing until the window
// system has framed it.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// The frame of the program's windows as last seen; every framed window of the program
// wears the same, so a new window is centred right from the start.
QMargins& KnownFrame() {
    static QMargins frame;
    return frame;
}

void MoveToCentre(QWidget* window, const QMargins& frame) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window->move(CentredFramePosition(screen->availableGeometry(), window->size(), frame));
}

// The window system frames a window only once it is on the screen; the window is then
// centred again should its frame differ from the one it was centred with.
class CentreWhenFramed final : public QObject {
  public:
    CentreWhenFramed(QWidget* window, const QMargins& assumed)
        : QObject(window), window_(window), assumed_(assumed) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Show;
        if (!done_ && watched == window_ && moved) {
            const QMargins frame = FrameMargins(window_);
            if (!frame.isNull()) {
                done_ = true;
                KnownFrame() = frame;
                if (frame != assumed_) MoveToCentre(window_, frame);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    QMargins assumed_;
    bool done_ = false;
};

}  // namespace

void MakeFixedWindow(QWidget* window, QSize clientSize) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(clientSize);
}

void MakeFixedMainWindow(QMainWindow* window, QSize clientSize) {
    const int barHeight = window->menuBar()->sizeHint().height();
    MakeFixedWindow(window, QSize(clientSize.width(), clientSize.height() + barHeight));
}

void CentreOnOwner(QWidget* window, const QWidget* owner) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
    }
    window->move(frame.topLeft());
}

QPoint CentredFramePosition(const QRect& available, QSize clientSize, const QMargins& frame) {
    const QSize framed = clientSize.grownBy(frame);
    return available.topLeft() + QPoint((available.width() - framed.width()) / 2,
                                        (available.height() - framed.height()) / 2);
}

void ShowCentred(QWidget* window) {
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    const QMargins frame = framed ? KnownFrame() : QMargins();
    MoveToCentre(window, frame);
    if (framed) new CentreWhenFramed(window, frame);
    window->show();
}

}  // namespace tarvelo
