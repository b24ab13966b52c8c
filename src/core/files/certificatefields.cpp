#include "core/files/certificatefields.h"

#include <QDate>
#include <QLocale>
#include <optional>

#include "core/analysis/inputset.h"

namespace tarvelo {

namespace {

QString Kg(const std::optional<int>& kg) {
    return kg ? QLocale(QLocale::Japanese, QLocale::Japan).toString(*kg) + QStringLiteral(" kg")
              : QString();
}

QString KindText(CarValues::Kind kind) {
    return kind == CarValues::Kind::kKei ? QStringLiteral("軽自動車")
                                         : QStringLiteral("登録自動車");
}

QString UseText(CarValues::Use use) {
    switch (use) {
        case CarValues::Use::kPassenger:
            return QStringLiteral("乗用");
        case CarValues::Use::kCargo:
            return QStringLiteral("貨物");
        case CarValues::Use::kUnknown:
            break;
    }
    return {};
}

// "2027-05-31" as "2027年5月31日"; a text that is no date as it is.
QString DateText(const QString& date) {
    const QDate d = QDate::fromString(date, Qt::ISODate);
    if (!d.isValid()) return date;
    return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

QString MonthText(const QString& yearMonth) {
    const QString text = FirstRegistrationText(yearMonth);
    return text.isEmpty() ? yearMonth : text;
}

// The set holds the car's values only once a certificate (or a file) gave one: before
// that, its kind is no more than the default.
QString HeldKind(const InputSet& set) {
    return set.car.IsEmpty() ? QString() : KindText(set.car.kind);
}

// How one field is read from a certificate, shown, compared and put into a set.
struct FieldAccess {
    CertificateField field;
    const char* label;
    QString (*read)(const CarCertificate&);  // empty: not read
    QString (*held)(const InputSet&);        // empty: not held
    void (*put)(const CarCertificate&, InputSet&);
    // A text of the report's details, which the input file must be able to keep.
    bool detail = false;
};

// clang-format off
const FieldAccess kFields[] = {
    {CertificateField::kRegistration, "登録番号",
     [](const CarCertificate& c) { return c.registration; },
     [](const InputSet& s) { return s.details.registration; },
     [](const CarCertificate& c, InputSet& s) { s.details.registration = DetailTextAsKept(c.registration); },
     true},
    {CertificateField::kChassisNumber, "車台番号",
     [](const CarCertificate& c) { return c.chassisNumber; },
     [](const InputSet& s) { return s.details.chassisNumber; },
     [](const CarCertificate& c, InputSet& s) { s.details.chassisNumber = DetailTextAsKept(c.chassisNumber); },
     true},
    {CertificateField::kModelCode, "型式",
     [](const CarCertificate& c) { return c.modelCode; },
     [](const InputSet& s) { return s.details.modelCode; },
     [](const CarCertificate& c, InputSet& s) { s.details.modelCode = DetailTextAsKept(c.modelCode); },
     true},
    {CertificateField::kCarName, "車名",
     [](const CarCertificate& c) { return c.carName; },
     [](const InputSet& s) { return s.details.carName; },
     [](const CarCertificate& c, InputSet& s) { s.details.carName = DetailTextAsKept(c.carName); },
     true},
    {CertificateField::kFirstRegistration, "初度登録年月",
     [](const CarCertificate& c) { return MonthText(c.firstRegistration); },
     [](const InputSet& s) { return MonthText(s.details.firstRegistration); },
     [](const CarCertificate& c, InputSet& s) { s.details.firstRegistration = c.firstRegistration; }},
    {CertificateField::kKind, "区分",
     [](const CarCertificate& c) { return KindText(c.car.kind); },
     HeldKind,
     [](const CarCertificate& c, InputSet& s) { s.car.kind = c.car.kind; }},
    {CertificateField::kUse, "用途",
     [](const CarCertificate& c) { return UseText(c.car.use); },
     [](const InputSet& s) { return UseText(s.car.use); },
     [](const CarCertificate& c, InputSet& s) { s.car.use = c.car.use; }},
    {CertificateField::kVehicleWeight, "車両重量",
     [](const CarCertificate& c) { return Kg(c.car.vehicleWeightKg); },
     [](const InputSet& s) { return Kg(s.car.vehicleWeightKg); },
     [](const CarCertificate& c, InputSet& s) { s.car.vehicleWeightKg = c.car.vehicleWeightKg; }},
    {CertificateField::kGrossWeight, "車両総重量",
     [](const CarCertificate& c) { return Kg(c.car.grossWeightKg); },
     [](const InputSet& s) { return Kg(s.car.grossWeightKg); },
     [](const CarCertificate& c, InputSet& s) { s.car.grossWeightKg = c.car.grossWeightKg; }},
    {CertificateField::kAxleFf, "前前軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleFfKg); },
     [](const InputSet& s) { return Kg(s.car.axleFfKg); },
     [](const CarCertificate& c, InputSet& s) { s.car.axleFfKg = c.car.axleFfKg; }},
    {CertificateField::kAxleFr, "前後軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleFrKg); },
     [](const InputSet& s) { return Kg(s.car.axleFrKg); },
     [](const CarCertificate& c, InputSet& s) { s.car.axleFrKg = c.car.axleFrKg; }},
    {CertificateField::kAxleRf, "後前軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleRfKg); },
     [](const InputSet& s) { return Kg(s.car.axleRfKg); },
     [](const CarCertificate& c, InputSet& s) { s.car.axleRfKg = c.car.axleRfKg; }},
    {CertificateField::kAxleRr, "後後軸重",
     [](const CarCertificate& c) { return Kg(c.car.axleRrKg); },
     [](const InputSet& s) { return Kg(s.car.axleRrKg); },
     [](const CarCertificate& c, InputSet& s) { s.car.axleRrKg = c.car.axleRrKg; }},
    {CertificateField::kSeating, "乗車定員",
     [](const CarCertificate& c) { return c.car.seating ? QStringLiteral("%1 人").arg(*c.car.seating) : QString(); },
     [](const InputSet& s) { return s.car.seating ? QStringLiteral("%1 人").arg(*s.car.seating) : QString(); },
     [](const CarCertificate& c, InputSet& s) { s.car.seating = c.car.seating; }},
    {CertificateField::kTypeNumber, "型式指定番号",
     [](const CarCertificate& c) { return c.car.typeNumber; },
     [](const InputSet& s) { return s.car.typeNumber; },
     [](const CarCertificate& c, InputSet& s) { s.car.typeNumber = c.car.typeNumber; }},
    {CertificateField::kClassNumber, "類別区分番号",
     [](const CarCertificate& c) { return c.car.classNumber; },
     [](const InputSet& s) { return s.car.classNumber; },
     [](const CarCertificate& c, InputSet& s) { s.car.classNumber = c.car.classNumber; }},
    {CertificateField::kExpiry, "有効期間の満了する日",
     [](const CarCertificate& c) { return DateText(c.car.expiry); },
     [](const InputSet& s) { return DateText(s.car.expiry); },
     [](const CarCertificate& c, InputSet& s) { s.car.expiry = c.car.expiry; }},
};
// clang-format on

// Two texts name the same value when they differ only in the width of their letters and
// digits and in their spaces: "品川３００あ１２３４" is "品川 300 あ 1234".
QString Comparable(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.removeIf([](QChar c) { return c.isSpace(); });
    return folded;
}

CertificateFieldRow RowOf(const FieldAccess& f, const CarCertificate& certificate,
                          const InputSet& set) {
    CertificateFieldRow row{
        f.field, QString::fromUtf8(f.label), f.read(certificate), f.held(set), false, QString()};
    if (f.detail) {
        row.read = DetailTextAsKept(row.read);
        const QString problem = DetailTextProblem(row.read);
        if (!problem.isEmpty()) row.problem = row.label + QChar(u'：') + problem;
    }
    row.differs = !row.held.isEmpty() && Comparable(row.held) != Comparable(row.read);
    return row;
}

}  // namespace

std::vector<CertificateFieldRow> CertificateFieldRows(const CarCertificate& certificate,
                                                      const InputSet& set) {
    std::vector<CertificateFieldRow> rows;
    for (const FieldAccess& f : kFields) {
        if (f.read(certificate).isEmpty()) continue;
        rows.push_back(RowOf(f, certificate, set));
    }
    return rows;
}

void CertificateChoice::ApplyTo(InputSet& set) const {
    const InputSet before = set;
    for (const FieldAccess& f : kFields) {
        if (f.read(certificate).isEmpty()) continue;
        const CertificateFieldRow row = RowOf(f, certificate, before);
        if (!row.problem.isEmpty()) continue;
        if (row.differs && !replaced.contains(f.field)) continue;
        f.put(certificate, set);
    }
}

bool RegistrationLacksKanji(const QString& registration) {
    const QString text = registration.trimmed();
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c.isDigit()) return true;
        const QChar::Script script = c.script();
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana ||
            script == QChar::Script_Katakana)
            return false;
    }
    return true;
}

}  // namespace tarvelo
