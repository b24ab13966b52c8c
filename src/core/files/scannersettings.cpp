/*
 * Reads and writes the one key scanner_port in the INI settings file. A read gives an empty text
 * on any failure; a write makes the folder, sets the key and syncs before checking the status.
 */
#include "core/files/scannersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tarvelo {

namespace {

const QString kKey = QStringLiteral("certificate/scanner_port");

}  // namespace

QString ReadScannerPort(const QString& path) {
    // A missing path or a folder gives an empty text before QSettings is opened.
    if (!QFileInfo(path).isFile()) return {};
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return {};
    const QVariant value = settings.value(kKey);
    return value.canConvert<QString>() ? value.toString() : QString();
}

QString WriteScannerPort(const QString& port, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("設定ファイルのフォルダを作成できませんでした。");
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kKey, port);
    // Syncing first makes a write failure show in the status checked here.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("設定ファイルに書き込めませんでした。");
    return {};
}

}  // namespace tarvelo
