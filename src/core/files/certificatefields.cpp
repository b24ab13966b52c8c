/*
 * Sets a certificate's values beside the input set's, one row per field, so that a choice can say
 * which differing values the certificate replaces, and then applies that choice. The table kFields
 * drives both paths through RowOf: CertificateFieldRows builds the rows to show, and
 * CertificateChoice::ApplyTo rebuilds the same rows against the set before it calls
 * ApplyCertificate. Each entry gives the field's label, how its value is shown from each side, and
 * how to drop it from a certificate copy. A separate test flags registrations whose place name and
 * kana were lost.
 */
#include "core/files/certificatefields.h"

#include <QDate>
#include <QLocale>
#include <optional>

#include "core/analysis/inputset.h"

namespace tarvelo {

namespace {

// With the Japanese locale 1100 becomes "1,100 kg". No value gives an empty text, which the rows
// treat as a field not given or not held.
QString Kg(const std::optional<int>& kg) {
    return kg ? QLocale(QLocale::Japanese, QLocale::Japan).toString(*kg) + QStringLiteral(" kg")
              : QString();
}

// "2027-05-31" as "2027年5月31日"; a text that is no date as it is.
QString DateText(const QString& date) {
    const QDate d = QDate::fromString(date, Qt::ISODate);
    if (!d.isValid()) return date;
    return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

// A "YYYY-MM" is shown through FirstRegistrationText; when that gives nothing, the stored text is
// shown as it is, so an odd value still appears and still counts as given.
QString MonthText(const QString& yearMonth) {
    const QString text = FirstRegistrationText(yearMonth);
    return text.isEmpty() ? yearMonth : text;
}

// The set holds the car's values only once a certificate (or a file) gave one: before
// that, its kind is no more than the default.
QString HeldKind(const InputSet& set) {
    return set.car.IsEmpty() ? QString() : CarKindText(set.car.kind);
}

// How one field is read from a certificate, shown, compared and put into a set.
struct FieldAccess {
    CertificateField field;
    // A UTF-8 literal, turned into a QString by RowOf.
    const char* label;
    QString (*read)(const CarCertificate&);  // empty: not read
    QString (*held)(const InputSet&);        // empty: not held
    // Takes the field out of a certificate, so that ApplyCertificate leaves the set's value.
    void (*leave)(CarCertificate&, const InputSet&);
    // A text the input file must be able to keep.
    bool text = false;
};

// clang-format off
const FieldAccess kFields[] = {
    {CertificateField::kRegistration, "登録番号",
     [](const CarCertificate& c) { return c.registration; },
     [](const InputSet& s) { return s.details.registration; },
     [](CarCertificate& c, const InputSet&) { c.registration.clear(); },
     true},
    {CertificateField::kChassisNumber, "車台番号",
     [](const CarCertificate& c) { return c.chassisNumber; },
     [](const InputSet& s) { return s.details.chassisNumber; },
     [](CarCertificate& c, const InputSet&) { c.chassisNumber.clear(); },
     true},
    {CertificateField::kModelCode, "型式",
     [](const CarCertificate& c) { return c.modelCode; },
     [](const InputSet& s) { return s.details.modelCode; },
     [](CarCertificate& c, const InputSet&) { c.modelCode.clear(); },
     true},
    {CertificateField::kCarName, "車名",
     [](const CarCertificate& c) { return c.carName; },
     [](const InputSet& s) { return s.details.carName; },
     [](CarCertificate& c, const InputSet&) { c.carName.clear(); },
     true},
    {CertificateField::kFirstRegistration, "初度登録年月",
     [](const CarCertificate& c) { return MonthText(c.firstRegistration); },
     [](const InputSet& s) { return MonthText(s.details.firstRegistration); },
     [](CarCertificate& c, const InputSet&) { c.firstRegistration.clear(); }},
    {CertificateField::kKind, "区分",
     [](const CarCertificate& c) { return CarKindText(c.car.kind); },
     HeldKind,
     [](CarCertificate& c, const InputSet& s) { c.car.kind = s.car.kind; }},
    {CertificateField::kUse, "用途",
     [](const CarCertificate& c) { return CarUseText(c.car.use); },
     [](const InputSet& s) { return CarUseText(s.car.use); },
     [](CarCertificate& c, const InputSet&) { c.car.use = CarValues::Use::kUnknown; }},
    {CertificateField::kVehicleWeight, "車両重量",
     [](const CarCertificate& c) { return Kg(c.car.vehicleWeightKg); },
     [](const InputSet& s) { return Kg(s.car.vehicleWeightKg); },
     [](CarCertificate& c, const InputSet&) { c.car.vehicleWeightKg.reset(); }},
    {CertificateField::kGrossWeight, "車両総重量",
     [](const CarCertificate& c) { return Kg(c.car.grossWeightKg); },
     [](const InputSet& s) { return Kg(s.car.grossWeightKg); },
     [](CarCertificate& c, const InputSet&) { c.car.grossWeightKg.reset(); }},
    {CertificateField::kAxleFf, "前前軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleFfKg); },
     [](const InputSet& s) { return Kg(s.car.axleFfKg); },
     [](CarCertificate& c, const InputSet&) { c.car.axleFfKg.reset(); }},
    {CertificateField::kAxleFr, "前後軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleFrKg); },
     [](const InputSet& s) { return Kg(s.car.axleFrKg); },
     [](CarCertificate& c, const InputSet&) { c.car.axleFrKg.reset(); }},
    {CertificateField::kAxleRf, "後前軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleRfKg); },
     [](const InputSet& s) { return Kg(s.car.axleRfKg); },
     [](CarCertificate& c, const InputSet&) { c.car.axleRfKg.reset(); }},
    {CertificateField::kAxleRr, "後後軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleRrKg); },
     [](const InputSet& s) { return Kg(s.car.axleRrKg); },
     [](CarCertificate& c, const InputSet&) { c.car.axleRrKg.reset(); }},
    {CertificateField::kSeating, "乗車定員",
     [](const CarCertificate& c) { return c.car.seating ? QStringLiteral("%1 人").arg(*c.car.seating) : QString(); },
     [](const InputSet& s) { return s.car.seating ? QStringLiteral("%1 人").arg(*s.car.seating) : QString(); },
     [](CarCertificate& c, const InputSet&) { c.car.seating.reset(); }},
    {CertificateField::kTypeNumber, "型式指定番号",
     [](const CarCertificate& c) { return c.car.typeNumber; },
     [](const InputSet& s) { return s.car.typeNumber; },
     [](CarCertificate& c, const InputSet&) { c.car.typeNumber.clear(); },
     true},
    {CertificateField::kClassNumber, "類別区分番号",
     [](const CarCertificate& c) { return c.car.classNumber; },
     [](const InputSet& s) { return s.car.classNumber; },
     [](CarCertificate& c, const InputSet&) { c.car.classNumber.clear(); },
     true},
    {CertificateField::kExpiry, "有効期間の満了する日",
     [](const CarCertificate& c) { return DateText(c.car.expiry); },
     [](const InputSet& s) { return DateText(s.car.expiry); },
     [](CarCertificate& c, const InputSet&) { c.car.expiry.clear(); }},
};
// clang-format on

// Two texts name the same value when they differ only in the width of their letters and
// digits and in their spaces: "品川３００あ１２３４" is "品川 300 あ 1234".
QString Comparable(const QString& text) {
    // NFKC turns full-width digits and letters into half-width ones, so "３００" becomes "300";
    // dropping the spaces then makes "品川 300" and "品川300" the same text.
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.removeIf([](QChar c) { return c.isSpace(); });
    return folded;
}

// Sets the certificate's text and the set's side by side for one field.
CertificateFieldRow RowOf(const FieldAccess& f, const CarCertificate& certificate,
                          const InputSet& set) {
    CertificateFieldRow row{
        f.field, QString::fromUtf8(f.label), f.read(certificate), f.held(set), false, QString()};
    if (f.text) {
        // A text field is shown and compared as the details would keep it, not as it was read.
        row.read = DetailTextAsKept(row.read);
        const QString problem = DetailTextProblem(row.read);
        // A problem is named with its label, as "登録番号：" followed by DetailTextProblem's text.
        if (!problem.isEmpty()) row.problem = row.label + QChar(u'：') + problem;
    }
    // A field the set does not hold yet never differs, so ApplyTo leaves it to the certificate.
    // The comparison is on folded texts, so "品川３００あ１２３４" in the set matches "品川 300 あ 1234" read.
    row.differs = !row.held.isEmpty() && Comparable(row.held) != Comparable(row.read);
    return row;
}

}  // namespace

std::vector<CertificateFieldRow> CertificateFieldRows(const CarCertificate& certificate,
                                                      const InputSet& set) {
    std::vector<CertificateFieldRow> rows;
    // Rows come in kFields' order. A field whose shown text from the certificate is empty gets no
    // row.
    for (const FieldAccess& f : kFields) {
        if (f.read(certificate).isEmpty()) continue;
        rows.push_back(RowOf(f, certificate, set));
    }
    return rows;
}

// Starts from the whole certificate and takes out each field whose row differs and that is not in
// replaced. For 区分, leaving copies the set's kind into the copy, because ApplyCertificate always
// writes the kind. Rows are rebuilt against the set as it is now, so the differs test matches the
// one CertificateFieldRows used.
void CertificateChoice::ApplyTo(InputSet& set) const {
    CarCertificate chosen = certificate;
    for (const FieldAccess& f : kFields) {
        // Skipped as in CertificateFieldRows: a field with no row has nothing to choose on.
        if (f.read(certificate).isEmpty()) continue;
        const CertificateFieldRow row = RowOf(f, certificate, set);
        // A field that does not differ stays in the copy: either the set holds the same value or
        // it holds none.
        if (row.differs && !replaced.contains(f.field)) f.leave(chosen, set);
    }
    // A text the input file cannot keep is left out there.
    ApplyCertificate(chosen, set);
}

bool RegistrationLacksKanji(const QString& registration) {
    const QString text = registration.trimmed();
    // An empty registration is not flagged, since there is nothing to have lost.
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        // The first telling character decides. " 150 1007" meets a digit first and answers true;
        // "品川 150 お 1007" stops at 品 and answers false.
        if (c.isDigit()) return true;
        // Only Han, Hiragana and Katakana count as the registration's kanji or kana; Latin letters
        // and symbols are passed over.
        const QChar::Script script = c.script();
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana ||
            script == QChar::Script_Katakana)
            return false;
    }
    // With no digit and no kanji or kana, for example only Latin letters, the registration also
    // counts as lacking kanji.
    return true;
}

}  // namespace tarvelo
