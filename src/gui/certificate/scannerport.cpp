/*
 * Lists the serial devices a scanner may appear as and wraps one QSerialPort opened for reading.
 * Every non-empty read is handed to the received callback. A resource or read error on the current
 * port drops it and hands a reason to the failed callback. Only one port is held at a time: Open
 * closes the previous one first, and Close or a failure leaves Path empty.
 */
#include "gui/certificate/scannerport.h"

#include <QCollator>
#include <QDir>
#include <QSerialPort>
#include <algorithm>

namespace tarvelo {

QStringList ScannerPorts(const QString& devFolder) {
    const QDir dev(devFolder);
    // System is included so that device nodes, which are not regular files, are listed.
    QStringList names = dev.entryList({QStringLiteral("ttyACM*"), QStringLiteral("ttyUSB*")},
                                      QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    // ttyACM2 before ttyACM10.
    QCollator collator;
    collator.setNumericMode(true);
    // Numeric collation sorts "ttyACM2" before "ttyACM10", where plain text order would not.
    std::sort(names.begin(), names.end(), collator);
    QStringList paths;
    for (const QString& name : names) paths << dev.filePath(name);
    return paths;
}

ScannerPort::ScannerPort(Received received, Failed failed)
    : received_(std::move(received)), failed_(std::move(failed)) {}

ScannerPort::~ScannerPort() = default;

QString ScannerPort::Open(const QString& path) {
    // Closing first means a failed open leaves no port open and Path empty.
    Close();
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(path);
    if (!port->open(QIODevice::ReadOnly)) {
        return QStringLiteral("スキャナのポート %1 を開けませんでした（%2）。")
            .arg(path, port->errorString());
    }
    // The line settings are applied only after a successful open.
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    QSerialPort* open = port.get();
    // Using the port as the context object ends these connections when the port is destroyed.
    QObject::connect(open, &QSerialPort::readyRead, open, [this, open] {
        const QByteArray bytes = open->readAll();
        if (!bytes.isEmpty()) received_(bytes);
    });
    QObject::connect(open, &QSerialPort::errorOccurred, open,
                     [this, open](QSerialPort::SerialPortError e) {
                         // Only resource and read errors end the port; every other error code is
                         // ignored.
                         if (e != QSerialPort::ResourceError && e != QSerialPort::ReadError) return;
                         // An error from a port that has already been replaced is ignored.
                         if (port_.get() != open) return;
                         const QString reason =
                             QStringLiteral("スキャナのポート %1 から読めなくなりました（%2）。")
                                 .arg(path_, open->errorString());
                         // The port is not destroyed inside its own signal.
                         QObject::disconnect(open, nullptr, nullptr, nullptr);
                         // Ownership is released and the port deleted later, since it is still
                         // sending the signal. port_ is null from here on.
                         port_.release()->deleteLater();
                         path_.clear();
                         // The callback runs last, once the port and path are already reset, so a
                         // Close or Open called from it sees no port.
                         failed_(reason);
                     });
    port_ = std::move(port);
    path_ = path;
    return {};
}

void ScannerPort::Close() {
    // Destroying the QSerialPort closes it.
    port_.reset();
    path_.clear();
}

bool ScannerPort::IsOpen() const {
    return port_ && port_->isOpen();
}

QString ScannerPort::Path() const {
    return path_;
}

}  // namespace tarvelo
