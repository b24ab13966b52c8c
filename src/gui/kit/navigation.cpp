#include "gui/kit/navigation.h"

#include <QApplication>
#include <QWidget>

#include "gui/kit/platform.h"

namespace tarvelo {

namespace {
Navigation* g_navigation = nullptr;
}  // namespace

Navigation& CurrentNavigation() {
    if (g_navigation == nullptr) qFatal("no navigation installed");
    return *g_navigation;
}

void SetCurrentNavigation(Navigation* navigation) {
    g_navigation = navigation;
}

bool ConfirmMove(QWidget* parent, const QString& text, const QString& title) {
    const Platform::Message message{Platform::Icon::Exclamation, Platform::Buttons::OkCancel,
                                    Platform::Answer::Cancel, title, text};
    return CurrentPlatform().ShowMessage(parent, message) == Platform::Answer::Ok;
}

// Closing destroys the window once control is back in the event loop, so a move started
// from one of the window's own handlers finishes safely. A window shown right after the
// close keeps the program from ending.
void GoToTopMenu(QWidget* window) {
    CurrentPlatform().CloseAllHelp();
    window->close();
    ShowTopMenu();
}

void GoToInputMode(QWidget* window) {
    CurrentPlatform().CloseAllHelp();
    window->close();
    ShowInputMode();
}

void QuitProgram() {
    CurrentPlatform().CloseAllHelp();
    UnloadAllWindows();
}

void ConfirmAndQuit(QWidget* window) {
    if (ConfirmMove(window, kQuitQuestion, kProgramTitle)) QuitProgram();
}

void ConfirmAndGoToTopMenu(QWidget* window, const QString& question, const QString& title) {
    if (ConfirmMove(window, question, title)) GoToTopMenu(window);
}

void UnloadAllWindows() {
    QApplication::closeAllWindows();
}

}  // namespace tarvelo
