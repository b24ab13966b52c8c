/*
 * Places what the program keeps between runs under the XDG state folder. The recent lists are
 * UTF-8 files with one name a line, saved through SaveStateFile and so through SaveDataFile.
 * AddRecentFile and RemoveRecentFile each read the whole list, edit it and save it whole again.
 */
#include "core/files/statefiles.h"

#include <QDir>
#include <QFileInfo>

#include "core/files/datafile.h"

namespace tarvelo {

namespace {

QString RecentListPath(RecentKind kind) {
    return StateFolder() + (kind == RecentKind::Input ? QStringLiteral("/recent-input")
                                                      : QStringLiteral("/recent-result"));
}

// One name a line, UTF-8; a name holding a line end cannot be kept and is left out.
void SaveRecentList(RecentKind kind, const QStringList& paths) {
    QByteArray bytes;
    // Line ends are not filtered here; AddRecentFile refuses such names before they reach the
    // list.
    for (const QString& path : paths) bytes += path.toUtf8() + '\n';
    SaveStateFile(RecentListPath(kind), bytes);
}

}  // namespace

QString XdgBaseFolder(const char* variable, QStringView homeDefault) {
    const QString folder = qEnvironmentVariable(variable);
    // A relative value is ignored: XDG_STATE_HOME=state gives the home folder plus /.local/state.
    return QDir::isAbsolutePath(folder) ? folder : QDir::homePath() + homeDefault;
}

QString StateFolder() {
    return QDir::cleanPath(XdgBaseFolder("XDG_STATE_HOME", u"/.local/state") + u"/tarvelo");
}

QString LastInputPath() {
    return StateFolder() + u"/last.ipw";
}

QString SaveStateFile(const QString& path, const QByteArray& bytes) {
    // A failure to make the folder is not checked here; it surfaces as SaveDataFile's reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveDataFile(path, bytes);
}

QStringList RecentFiles(RecentKind kind) {
    const FileBytes file = ReadDataFile(RecentListPath(kind));
    QStringList paths;
    if (!file.error.isEmpty()) return paths;
    for (const QByteArray& line : file.bytes.split('\n')) {
        const QString path = QString::fromUtf8(line);
        // Blank lines and repeats are dropped, and reading stops at eight names.
        if (!path.isEmpty() && !paths.contains(path)) paths << path;
        if (paths.size() == kMaxRecentFiles) break;
    }
    return paths;
}

void AddRecentFile(RecentKind kind, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute.contains(u'\n') || absolute.contains(u'\r')) return;
    QStringList paths = RecentFiles(kind);
    // Removing and then prepending moves a name already in the list to the front; mid then keeps
    // the first eight.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    SaveRecentList(kind, paths.mid(0, kMaxRecentFiles));
}

void RemoveRecentFile(RecentKind kind, const QString& path) {
    QStringList paths = RecentFiles(kind);
    // The path is compared as given, not made absolute, and the list is saved only when something
    // was removed.
    if (paths.removeAll(path) > 0) SaveRecentList(kind, paths);
}

}  // namespace tarvelo
