#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "scriptedplatform.h"

namespace tarvelo::testing {

// Destroys the windows that were closed; the program destroys them once back in its
// event loop.
inline void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program's windows of the given design name that are still alive.
inline QList<QWidget*> Windows(const QString& name) {
    Settle();
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) found << w;
    }
    return found;
}

// The names of every window of the program that is alive and shown.
inline QStringList ShownWindows() {
    Settle();
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName().startsWith(u"Form")) names << w->objectName();
    }
    names.sort();
    return names;
}

inline void CloseAll() {
    QApplication::closeAllWindows();
    Settle();
}

// A control of a window by its design name; the test stops when there is none.
template <typename T>
T* Control(const QObject* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
}

// Shows the window and waits until it has the keyboard, as a window the user works in.
inline bool ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// What every window test shares. Each test function meets a fresh scripted platform, with
// the windows moving between each other as in the program, and leaves no window behind for
// the next one. A window that closes does not end the test: the last one would quit the
// application as it does the program.
//
// A test class derives from it; where it needs more set-up of its own, its own init() or
// cleanup() calls these as well.
class WindowTest : public QObject {
    Q_OBJECT

  protected:
    ScriptedPlatform& platform() { return *platform_; }
    // The folder the program keeps its state in (the input form's last entries, the recent
    // files) for this test function: empty when it starts.
    QString stateFolder() const { return state_->path() + QStringLiteral("/tarvelo"); }

  protected slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        platform_ = std::make_unique<ScriptedPlatform>();
        state_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_->path()));
        // The report records what it prints in the history: never in the user's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(state_->path() + QStringLiteral("/data")));
    }
    void cleanup() {
        CloseAll();
        platform_.reset();
        state_.reset();
    }

  private:
    std::unique_ptr<ScriptedPlatform> platform_;
    std::unique_ptr<QTemporaryDir> state_;
};

}  // namespace tarvelo::testing
