/*
 * Works out where the shop's history lives and how it is reached. It starts from default SQLite
 * and outbox files under the XDG data folder, then applies overrides from the [history] group of
 * the shop's INI settings file. ReadHistorySettings fills both paths before reading anything, so a
 * missing or unreadable settings file still yields a working SQLite setup. OpenShopHistory passes
 * the shop settings path through it into History::Open.
 */
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "core/files/shopsettings.h"
#include "core/files/statefiles.h"
#include "history/history.h"

namespace tarvelo {

namespace {

QString DataFolder() {
    // cleanPath removes any doubled slash or dot segment that the joined text may hold.
    return QDir::cleanPath(XdgBaseFolder("XDG_DATA_HOME", u"/.local/share") + u"/tarvelo");
}

}  // namespace

QString HistoryFilePath() {
    return DataFolder() + QStringLiteral("/history.sqlite3");
}

QString HistoryOutboxPath() {
    return DataFolder() + QStringLiteral("/history-outbox.sqlite3");
}

HistorySettings ReadHistorySettings(const QString& settingsPath) {
    HistorySettings history;
    history.sqlitePath = HistoryFilePath();
    history.outboxPath = HistoryOutboxPath();
    if (!QFileInfo(settingsPath).isFile()) return history;
    QSettings settings(settingsPath, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return history;
    settings.beginGroup(QStringLiteral("history"));
    const auto text = [&settings](const char* key) {
        return settings.value(QLatin1StringView(key)).toString().trimmed();
    };
    if (text("driver").compare(u"postgresql", Qt::CaseInsensitive) == 0)
        history.driver = HistorySettings::Driver::kPostgresql;
    if (const QString path = text("path"); !path.isEmpty()) history.sqlitePath = path;
    if (const QString path = text("outbox"); !path.isEmpty()) history.outboxPath = path;
    history.service = text("service");
    history.host = text("host");
    bool isNumber = false;
    const int port = text("port").toInt(&isNumber);
    // Text that is not a number, or a port outside 1..65535, leaves the default untouched; for
    // example "5432x" and "70000" are both ignored.
    if (isNumber && port > 0 && port < 65536) history.port = port;
    history.dbname = text("dbname");
    history.user = text("user");
    // A password in the file is never read: ~/.pgpass or PGPASSWORD serve.
    const QString onPrint = text("record_on_print").toLower();
    // The value is lowercased first, and only these four spellings turn recording off; any other
    // value, empty included, keeps the HistorySettings default.
    if (onPrint == u"false" || onPrint == u"0" || onPrint == u"no" || onPrint == u"off")
        history.recordOnPrint = false;
    return history;
}

HistorySettings ShopHistorySettings() {
    return ReadHistorySettings(ShopSettingsPath());
}

std::unique_ptr<History> OpenShopHistory(QString* problem) {
    return History::Open(ShopHistorySettings(), problem);
}

}  // namespace tarvelo
