#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tarvelo {

// The user's folder that an XDG base variable names ("XDG_STATE_HOME"), or the home
// folder's default for it ("/.local/state") when the variable is unset, empty or not an
// absolute path, which the desktop's rules say to ignore.
QString XdgBaseFolder(const char* variable, QStringView homeDefault);

// What the program keeps between runs for the user, not in any file of theirs: the input
// form's last entries and the recent files. They live in $XDG_STATE_HOME/tarvelo
// (~/.local/state/tarvelo when the variable is unset or not an absolute path).
QString StateFolder();

// The input form's entries as it last closed, an input data file.
QString LastInputPath();
// Saves it through the safe writer, making the folder first; an empty text on success,
// else the reason.
QString SaveStateFile(const QString& path, const QByteArray& bytes);

// The recent files of one kind: input data files (*.ipw) or result data files (*.rdw).
enum class RecentKind { Input, Result };
inline constexpr int kMaxRecentFiles = 8;
// The files, the last one opened or saved first; an unreadable list is an empty one.
QStringList RecentFiles(RecentKind kind);
// Puts a file first in its list (by its absolute name), keeping at most kMaxRecentFiles.
// A failure to keep the list changes nothing else.
void AddRecentFile(RecentKind kind, const QString& path);
void RemoveRecentFile(RecentKind kind, const QString& path);

}  // namespace tarvelo
