/*
 * Maps the five ShopDetails fields to keys of the group [shop] through the member-pointer table
 * kShopKeys. Reading and writing loop over the same table, so one entry there covers both
 * directions for a field. The path comes from XdgBaseFolder. A read leaves fields empty on any
 * failure. A write makes the folder and syncs before the status is checked.
 */
#include "core/files/shopsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "core/files/statefiles.h"

namespace tarvelo {

namespace {

struct ShopKey {
    const char* key;
    QString ShopDetails::*value;
};

// Each entry pairs an INI key with the ShopDetails member it fills.
constexpr ShopKey kShopKeys[] = {
    {"name", &ShopDetails::name},         {"address1", &ShopDetails::address1},
    {"address2", &ShopDetails::address2}, {"phone", &ShopDetails::phone},
    {"logo", &ShopDetails::logo},
};

}  // namespace

QString ShopSettingsPath() {
    // An unset or relative XDG_CONFIG_HOME gives ~/.config/tarvelo/tarvelo.conf.
    return XdgBaseFolder("XDG_CONFIG_HOME", u"/.config") + QStringLiteral("/tarvelo/tarvelo.conf");
}

ShopDetails ReadShopDetails(const QString& path) {
    ShopDetails shop;
    if (!QFileInfo(path).isFile()) return shop;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return shop;
    settings.beginGroup(QStringLiteral("shop"));
    for (const ShopKey& k : kShopKeys) {
        const QVariant value = settings.value(QLatin1StringView(k.key));
        // A value that cannot become a string leaves its field empty.
        if (value.canConvert<QString>()) shop.*k.value = value.toString();
    }
    return shop;
}

QString WriteShopDetails(const ShopDetails& shop, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("設定ファイルのフォルダを作成できませんでした。");
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("shop"));
    // All five keys are written, empty ones too, so a cleared field replaces its old value.
    for (const ShopKey& k : kShopKeys) settings.setValue(QLatin1StringView(k.key), shop.*k.value);
    settings.endGroup();
    // The write happens here, so a failure is visible in the status checked next.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("設定ファイルに書き込めませんでした。");
    return {};
}

}  // namespace tarvelo
