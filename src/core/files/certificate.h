#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/analysis/carvalues.h"
#include "core/analysis/inputset.h"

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
// their order; a 軽 car's two codes ("K/22/…", "K/32/…"). Fields are separated by "/":
//   code 2: version / registration (12 full-width characters, padded with U+3000) /
//           plate kind / chassis number / engine model / form kind
//   code 3: version / stamp position / 型式指定番号 (5 digits) and 類別区分番号 (4 digits) /
//           expiry YYMMDD ("999999" none) / first registration YYMM ("9999" none) / 型式 /
//           axle weights ff, fr, rf, rr in 10 kg ("0110" is 1,100 kg, "-" none) /
//           noise, drive, emission and fuel fields (not read)
//   軽: "K/22/" then code 2's fields from the registration on; "K/32/" then code 3's from
//       the type numbers on, with the 初度検査年月 in the first registration's place and only
//       the ff and rr axle weights.
// One code alone is read too, with a warning that the other is missing. Codes whose
// registration lost its kanji (a scanner in keyboard mode types none) are refused with a
// reason that says to use the scanner's serial mode.
CertificateRead ReadCertificateCodes(const QString& text);
// The same for the codes' bytes as a scanner or a file gives them, UTF-8 or code page 932:
// lines are joined as bytes before they are decoded, so a two-byte character cut between
// two symbols (one per line) is read whole.
CertificateRead ReadCertificateCodeBytes(const QByteArray& bytes);

// Puts what a certificate gives into a set: the identity into its report details
// (registration, chassis number, 型式, car name, first registration), the rest into its car
// values. Only what the certificate gives replaces the set's value: an empty field, a weight
// not given or an unknown use leaves the set's own; the kind is always the certificate's. A
// text the details cannot keep (DetailTextProblem: too long, a character code page 932
// cannot write) is not put in; the answer names each such field, in Japanese, and is empty
// when every field went in.
QStringList ApplyCertificate(const CarCertificate& certificate, InputSet& set);

}  // namespace tarvelo
