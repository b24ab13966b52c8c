/*
 * Adds menus, items and separators, and gives each the object name it is passed, read as Latin-1.
 */
#include "gui/kit/menuitems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tarvelo {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // The menu's entry on the bar gets the same name as the menu, so both the menu and its action
    // carry it.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // The owning window's shortcuts work while any of its controls has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QAction* AddMenuRule(QMenu* menu, const char* name) {
    QAction* rule = menu->addSeparator();
    rule->setObjectName(QString::fromLatin1(name));
    return rule;
}

}  // namespace tarvelo
