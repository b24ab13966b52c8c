/*
 * Loads a window's pictures into their labels and redraws every listed label when the window is
 * shown or moves to another screen. The constructor fills areas_ and installs itself as the
 * window's event filter. The Show event then connects to the window's screen changes. Problems
 * found on the way are logged and kept in faults_.
 */
#include "gui/kit/windowpictures.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "gui/kit/pictures.h"

namespace tarvelo {

WindowPictures::WindowPictures(QWidget* window, std::initializer_list<PictureLoad> loads,
                               std::initializer_list<QLabel*> changing)
    : QObject(window), window_(window) {
    for (const PictureLoad& load : loads) {
        // A load with no area is reported and skipped; a picture that fails to load keeps its
        // areas, so they are still redrawn.
        if (load.area == nullptr) {
            Fault(QStringLiteral("picture %1 has no area").arg(load.resourceId));
            continue;
        }
        QList<QLabel*> areas{load.area};
        if (load.secondArea != nullptr) areas << load.secondArea;
        if (!LoadResourcePicture(load.resourceId, areas))
            Fault(QStringLiteral("picture %1 did not load").arg(load.resourceId));
        for (QLabel* area : areas) areas_ << area;
    }
    for (QLabel* area : changing) {
        if (area == nullptr) {
            Fault(QStringLiteral("a changing picture has no area"));
            continue;
        }
        areas_ << area;
    }
    window->installEventFilter(this);
}

void WindowPictures::Fault(const QString& text) {
    const QString fault = window_->objectName() + QStringLiteral(": ") + text;
    qWarning("%s", qPrintable(fault));
    faults_ << fault;
}

bool WindowPictures::eventFilter(QObject* watched, QEvent* event) {
    // The window has its QWindow, and so its screen, once it is shown; it may be shown on
    // another screen than the one its pictures were first drawn for.
    if (watched == window_ && event->type() == QEvent::Show) {
        FollowScreen();
        Redraw();
    }
    // The event is passed on, not consumed.
    return QObject::eventFilter(watched, event);
}

void WindowPictures::FollowScreen() {
    QWindow* handle = window_->windowHandle();
    // Connected once per native window: a repeated Show finds the same handle and adds no second
    // connection, while a recreated handle is connected anew.
    if (handle == nullptr || handle == followed_) return;
    followed_ = handle;
    connect(handle, &QWindow::screenChanged, this, &WindowPictures::Redraw);
}

void WindowPictures::Redraw() {
    for (const QPointer<QLabel>& area : areas_) RedrawForScreen(area);
}

}  // namespace tarvelo
