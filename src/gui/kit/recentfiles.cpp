/*
 * Builds the recent-files submenu of a file menu. It is rebuilt from the stored list whenever the
 * file menu is about to show, so files added elsewhere appear without further calls.
 */
#include "gui/kit/recentfiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace tarvelo {

void RefreshRecentFilesMenu(QMenu* recent, RecentKind kind,
                            const std::function<void(const QString& path)>& open) {
    recent->clear();
    const QStringList paths = RecentFiles(kind);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString shown = path;
        // A literal ampersand is doubled so a path such as "A&B" shows as written instead of
        // making B a mnemonic; the leading "&1" gives each entry its number key, counted from 1.
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* item = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        QObject::connect(item, &QAction::triggered, recent, [kind, path, open] {
            // The path is checked only when chosen; a missing file is removed from the list but
            // still passed to open.
            if (!QFileInfo::exists(path)) RemoveRecentFile(kind, path);
            open(path);
        });
    }
    recent->menuAction()->setEnabled(!paths.isEmpty());
}

QMenu* AddRecentFilesMenu(QMenu* fileMenu, RecentKind kind,
                          std::function<void(const QString& path)> open, QAction* before) {
    auto* recent = new QMenu(QStringLiteral("最近使ったファイル"), fileMenu);
    fileMenu->insertMenu(before, recent);
    recent->setObjectName(QStringLiteral("mnuFileRecent"));
    recent->menuAction()->setObjectName(QStringLiteral("mnuFileRecent"));
    RefreshRecentFilesMenu(recent, kind, open);
    QObject::connect(fileMenu, &QMenu::aboutToShow, recent,
                     [recent, kind, open] { RefreshRecentFilesMenu(recent, kind, open); });
    return recent;
}

}  // namespace tarvelo
