#pragma once

#include <QString>

namespace tarvelo {

// The shop that hands out the report: its name, two lines of address, phone number and the
// path of its logo picture (PNG, JPEG or SVG). They belong to the user, not to a file.
struct ShopDetails {
    QString name;
    QString address1;
    QString address2;
    QString phone;
    QString logo;
    friend bool operator==(const ShopDetails&, const ShopDetails&) = default;
};

// $XDG_CONFIG_HOME/tarvelo/tarvelo.conf, or ~/.config/tarvelo/tarvelo.conf when the
// variable is unset, empty or not an absolute path.
QString ShopSettingsPath();

// The group [shop] of the settings file (INI, UTF-8), keys name, address1, address2,
// phone and logo. A missing or broken file gives empty values, never a failure.
ShopDetails ReadShopDetails(const QString& path = ShopSettingsPath());
// Writes the group [shop], keeping the file's other groups; an empty text on success, else
// the reason in Japanese.
QString WriteShopDetails(const ShopDetails& shop, const QString& path = ShopSettingsPath());

}  // namespace tarvelo
