#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvelo {

// What the car's inspection certificate (自動車検査証) says, as the program uses it. The
// owner's and user's names and addresses are never read.
struct CarCertificate {
    enum class Kind { kRegistered, kKei };
    enum class Use { kUnknown, kPassenger, kCargo };  // 用途: 乗用, 貨物

    Kind kind = Kind::kRegistered;
    QString registration;       // "品川 150 お 1007": digits and spaces half-width
    QString chassisNumber;      // 車台番号, half-width
    QString modelCode;          // 型式
    QString carName;            // 車名
    QString firstRegistration;  // "YYYY-MM", or empty
    Use use = Use::kUnknown;
    std::optional<int> vehicleWeightKg;  // 車両重量
    std::optional<int> grossWeightKg;    // 車両総重量
    // Axle weights (kg): front-front, front-rear, rear-front, rear-rear.
    std::optional<int> axleFfKg;
    std::optional<int> axleFrKg;
    std::optional<int> axleRfKg;
    std::optional<int> axleRrKg;
    std::optional<int> seating;  // 乗車定員
    QString typeNumber;          // 型式指定番号
    QString classNumber;         // 類別区分番号
    QString expiry;              // 有効期間の満了する日, "YYYY-MM-DD", or empty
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
