#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSerialPort;

namespace tarvelo {

// The serial ports a 2-D scanner in its serial (USB-COM) mode appears as: /dev/ttyACM* and
// /dev/ttyUSB* in the given folder, in their numbers' order.
QStringList ScannerPorts(const QString& devFolder = QStringLiteral("/dev"));

// A 2-D scanner on a serial port: it sends the codes' bytes as it read them, in pieces as
// they come down the line, and each piece is handed on as it arrives. A port that fails
// while open (the scanner unplugged) is closed and the reason handed on.
class ScannerPort {
  public:
    using Received = std::function<void(const QByteArray& bytes)>;
    using Failed = std::function<void(const QString& reason)>;
    ScannerPort(Received received, Failed failed);
    ~ScannerPort();
    ScannerPort(const ScannerPort&) = delete;
    ScannerPort& operator=(const ScannerPort&) = delete;

    // Opens the port for reading (9600 baud, 8 bits, no parity, one stop bit: the scanners'
    // setting, which a USB-COM port ignores), closing the one open before. An empty text
    // when it is open, else why not, in Japanese.
    QString Open(const QString& path);
    void Close();
    bool IsOpen() const;
    // The port open now, or empty.
    QString Path() const;

  private:
    Received received_;
    Failed failed_;
    QString path_;
    std::unique_ptr<QSerialPort> port_;
};

}  // namespace tarvelo
