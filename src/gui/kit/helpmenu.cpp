/*
 * Builds the help menu on a mode window's menu bar with AddMenu, AddMenuItem and AddMenuRule. It
 * then connects each item's triggered signal to a lambda that does one of three things: opens the
 * default help file through the current platform, shows one of the two notices, or shows the
 * version dialog for the given edition.
 */
#include "gui/kit/helpmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "gui/kit/helpwindow.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/platform.h"
#include "gui/kit/vendornotices.h"

namespace tarvelo {

QMenu* AddHelpMenu(QMenuBar* bar, QWidget* window, frmAbout::Edition edition) {
    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    QAction* contents =
        AddMenuItem(help, "mnuHelpContents", QStringLiteral("Tarvelo 2005 ヘルプ(&H)"),
                    QKeySequence(Qt::Key_F1));
    QAction* customizing =
        AddMenuItem(help, "mnuCustomizing", QStringLiteral("ショップにてご利用のユーザー様へ(&U)"));
    AddMenuRule(help, "mnuFileBar4");
    QAction* information =
        AddMenuItem(help, "mnuInformation", QStringLiteral("その他の製品のご案内(&I)"));
    AddMenuRule(help, "mnuFileBar6");
    QAction* about = AddMenuItem(help, "mnuHelpAbout", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"));

    // Each connection has window as its context object, so its lambda is no longer called once the
    // window is destroyed; the edition is captured by value.
    QObject::connect(contents, &QAction::triggered, window,
                     [window] { CurrentPlatform().OpenHelp(window, DefaultHelpFile()); });
    QObject::connect(customizing, &QAction::triggered, window,
                     [window] { ShowShopNotice(window); });
    QObject::connect(information, &QAction::triggered, window,
                     [window] { ShowProductNotice(window); });
    QObject::connect(about, &QAction::triggered, window,
                     [window, edition] { ShowVersionDialog(window, edition); });
    return help;
}

}  // namespace tarvelo
