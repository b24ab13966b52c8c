#pragma once

#include <functional>

#include "core/files/statefiles.h"

class QAction;
class QMenu;

namespace tarvelo {

// Adds "最近使ったファイル" (mnuFileRecent) to a file menu: the recent files of a kind, the
// last one first, as "&1 name" (mnuFileRecent1 …). The list is read afresh each time the
// file menu opens; the submenu is disabled while it is empty. Choosing a file that is gone
// drops it from the list, and the file still goes to `open`, whose reader tells the user.
// The submenu goes before `before`, or last when that is none.
QMenu* AddRecentFilesMenu(QMenu* fileMenu, RecentKind kind,
                          std::function<void(const QString& path)> open, QAction* before = nullptr);

// Fills the submenu with the list as it stands now.
void RefreshRecentFilesMenu(QMenu* recent, RecentKind kind,
                            const std::function<void(const QString& path)>& open);

}  // namespace tarvelo
