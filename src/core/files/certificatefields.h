#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "core/files/certificate.h"

namespace tarvelo {

struct InputSet;

// A value of the inspection certificate as the certificate window lists it and a set keeps
// it: the car's identity in the report's details, the rest in the car's values.
enum class CertificateField {
    kRegistration,
    kChassisNumber,
    kModelCode,
    kCarName,
    kFirstRegistration,
    kKind,
    kUse,
    kVehicleWeight,
    kGrossWeight,
    kAxleFf,
    kAxleFr,
    kAxleRf,
    kAxleRr,
    kSeating,
    kTypeNumber,
    kClassNumber,
    kExpiry,
};

// One value read, beside what the set holds now.
struct CertificateFieldRow {
    CertificateField field;
    QString label;  // "登録番号"
    QString read;   // the value read, as the window shows it
    QString held;   // the set's value, as the window shows it; empty when it holds none
    // The set holds another value: it is replaced only when the user chooses so.
    bool differs = false;
    // Why the value cannot be kept (a character the input file cannot write), with the
    // label in front; such a value is never applied.
    QString problem;
    friend bool operator==(const CertificateFieldRow&, const CertificateFieldRow&) = default;
};

// Every value the certificate gives, in the window's order (identity first, then the car's
// values), each beside the set's. The same value written another way (full-width digits,
// other spacing) is no difference.
std::vector<CertificateFieldRow> CertificateFieldRows(const CarCertificate& certificate,
                                                      const InputSet& set);

// What the certificate window gives back: the certificate as read and the fields whose
// other value in the set the user chose to replace.
struct CertificateChoice {
    CarCertificate certificate;
    QList<CertificateField> replaced;
    // Puts each value the certificate gives into the set: where the set holds none or the
    // same, and where it holds another only when that field was chosen. A value the input
    // file could not keep is left out.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const CertificateChoice&, const CertificateChoice&) = default;
};

// The registration has no kanji or kana before its first digit, where the plate's office
// name stands ("150 1007" for "品川 150 お 1007"): what a scanner in keyboard mode gives, as
// it cannot type kanji. False for an empty registration.
bool RegistrationLacksKanji(const QString& registration);

}  // namespace tarvelo
