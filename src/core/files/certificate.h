#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/analysis/carvalues.h"

namespace tarvelo {

// What the car's inspection certificate (自動車検査証) says, as the program uses it. The
// owner's and user's names and addresses are never read.
struct CarCertificate {
    QString registration;       // "品川 150 お 1007": digits and spaces half-width
    QString chassisNumber;      // 車台番号, half-width
    QString modelCode;          // 型式
    QString carName;            // 車名
    QString firstRegistration;  // "YYYY-MM", or empty
    CarValues car;              // registered or 軽, use, weights, seating, type numbers, expiry
    // One text for each field that was present but refused (an impossible date, a weight
    // that is not a plain number); the field is then left empty.
    QStringList warnings;

    friend bool operator==(const CarCertificate&, const CarCertificate&) = default;
};

// A reader's answer: the certificate, or the reason in Japanese why nothing was read.
struct CertificateRead {
    std::optional<CarCertificate> certificate;
    QString problem;
};

// The largest file a reader takes.
inline constexpr qint64 kMaxCertificateFileBytes = 1024 * 1024;

// The inspection app's JSON export ({"CertInfoImportFileVersion":…,"CertInfo":{…}}).
CertificateRead ReadCertificateJson(const QByteArray& bytes);
// The text of the record sheet's two-dimensional codes: the registered car's code 2 and
// code 3 each joined on a line of its own in either order, or one symbol per line in
// their order; a 軽 car's two codes ("K/22/…", "K/32/…").
CertificateRead ReadCertificateCodes(const QString& text);

}  // namespace tarvelo
