#include "gui/kit/helpmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <functional>

#include "gui/kit/helpwindow.h"
#include "gui/kit/platform.h"
#include "gui/kit/vendornotices.h"

namespace tarvelo {

namespace {

void OnAction(QWidget* window, const char* name, const std::function<void()>& handler) {
    if (auto* action = window->findChild<QAction*>(QString::fromLatin1(name)))
        QObject::connect(action, &QAction::triggered, window, handler);
}

}  // namespace

void OpenHelpOnF1(QWidget* window, const QString& helpFile) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window,
                     [window, helpFile] { CurrentPlatform().OpenHelp(window, helpFile); });
}

void OpenHelpFile(QWidget* window) {
    CurrentPlatform().OpenHelp(window, DefaultHelpFile());
}

void CloseHelpViewer(QWidget*) {
    CurrentPlatform().CloseAllHelp();
}

void ConnectHelpMenu(QWidget* window, frmAbout::Edition edition) {
    OnAction(window, "mnuHelpContents", [window] { OpenHelpFile(window); });
    OnAction(window, "mnuCustomizing", [window] { ShowShopNotice(window); });
    OnAction(window, "mnuInformation", [window] { ShowProductNotice(window); });
    OnAction(window, "mnuHelpAbout", [window, edition] { ShowVersionDialog(window, edition); });
}

}  // namespace tarvelo
