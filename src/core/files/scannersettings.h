#pragma once

#include <QString>

#include "core/files/shopsettings.h"

namespace tarvelo {

// The serial port the 車検証 scanner was last read from ("/dev/ttyACM0"): the key
// scanner_port of the group [certificate] in the settings file. Empty when the file, the
// group or the key is missing or the file cannot be read.
QString ReadScannerPort(const QString& path = ShopSettingsPath());
// Writes the port, keeping the file's other groups; an empty text on success, else the
// reason in Japanese.
QString WriteScannerPort(const QString& port, const QString& path = ShopSettingsPath());

}  // namespace tarvelo
