#include "core/files/certificate.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <functional>

#include "core/analysis/reportdetails.h"
#include "core/files/datafile.h"

namespace tarvelo {
namespace {

// Full-width ASCII (U+FF01 to U+FF5E) and the ideographic space made half-width; every other
// character stays (kanji, kana, half-width katakana).
QString HalfWidth(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) {
            out += QChar(static_cast<char16_t>(u - 0xFF01 + 0x21));
        } else if (u == 0x3000) {
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

// Blanks at both ends removed, runs of blanks inside made one space.
QString Tidy(QStringView text) {
    return HalfWidth(text).simplified();
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "品川　１５０　お　１００７" and the codes' "品川１５０お１００７　　" both read
// "品川 150 お 1007": digits half-width, a space between a number and what is not a number.
QString RegistrationText(QStringView text) {
    const QString tidy = Tidy(text);
    QString out;
    for (qsizetype i = 0; i < tidy.size(); ++i) {
        const QChar c = tidy.at(i);
        if (i > 0 && c != u' ' && out.back() != u' ' &&
            IsAsciiDigit(c) != IsAsciiDigit(out.back())) {
            out += u' ';
        }
        out += c;
    }
    return out;
}

// The eras by their first days; the last one is the day before the next one's first.
struct CertificateEra {
    const char16_t* name;
    char16_t letter;
    QDate first;
};
const CertificateEra kCertificateEras[] = {
    {u"令和", u'R', QDate(2019, 5, 1)},
    {u"平成", u'H', QDate(1989, 1, 8)},
    {u"昭和", u'S', QDate(1926, 12, 25)},
};

const CertificateEra* EraNamed(const QString& name) {
    for (const CertificateEra& era : kCertificateEras) {
        if (name == QStringView(era.name) || name.toUpper() == QChar(era.letter)) return &era;
    }
    return nullptr;
}

QDate EraLast(const CertificateEra& era) {
    if (&era == &kCertificateEras[0]) return {};
    return (&era - 1)->first.addDays(-1);
}

// A year of an era: "元" is 1; digits half- or full-width; 0 when not a year.
int EraYear(const QString& text) {
    if (text == u"元") return 1;
    bool ok = false;
    const int year = text.toInt(&ok);
    return ok && year >= 1 && year <= 99 ? year : 0;
}

// A date given by era, year, month and (for a day date) day. The month of a year-month
// counts when any of its days lies in the era.
struct EraDate {
    QString text;  // "YYYY-MM" or "YYYY-MM-DD"; empty when not given or refused
    bool refused = false;
};
EraDate ReadEraDate(const QString& eraText, const QString& yearText, const QString& monthText,
                    const QString* dayText) {
    const QString eraName = Tidy(eraText);
    const QString yearField = Tidy(yearText);
    const QString monthField = Tidy(monthText);
    const QString dayField = dayText ? Tidy(*dayText) : QString();
    if (eraName.isEmpty() && yearField.isEmpty() && monthField.isEmpty() && dayField.isEmpty())
        return {};
    const CertificateEra* era = EraNamed(eraName);
    const int eraYear = EraYear(yearField);
    bool monthOk = false;
    const int month = monthField.toInt(&monthOk);
    bool dayOk = !dayText;
    const int day = dayText ? dayField.toInt(&dayOk) : 1;
    if (!era || eraYear == 0 || !monthOk || month < 1 || month > 12 || !dayOk) return {{}, true};
    const int year = era->first.year() + eraYear - 1;
    const QDate last = EraLast(*era);
    if (dayText) {
        const QDate date(year, month, day);
        if (!date.isValid() || date < era->first || (last.isValid() && date > last))
            return {{}, true};
        return {date.toString(u"yyyy-MM-dd"), false};
    }
    const QDate monthFirst(year, month, 1);
    const QDate monthLast = monthFirst.addMonths(1).addDays(-1);
    if (monthLast < era->first || (last.isValid() && monthFirst > last)) return {{}, true};
    return {monthFirst.toString(u"yyyy-MM"), false};
}

QString DateWarning(const QString& label, const QString& given) {
    return QStringLiteral("%1「%2」はありえない日付のため、読み込みません。").arg(label, given);
}

QString WeightWarning(const QString& label, const QString& given) {
    return QStringLiteral("%1「%2」は一つの数として読めないため、読み込みません。")
        .arg(label, given);
}

// A weight or a seating as the app prints it: "１，２３０" is 1230. Empty, "-" and "＊" are
// none; anything else that is not one whole number (a complex "２０，０００（１８，０００）")
// is refused with a warning.
std::optional<int> ReadCount(const QString& label, const QString& given, int largest,
                             QStringList& warnings) {
    QString text = Tidy(given);
    if (text.isEmpty() || text == u"-" || text == u"*") return std::nullopt;
    static const QRegularExpression kNumber(
        QStringLiteral("^[0-9]{1,3}(,[0-9]{3})*$|^[0-9]{1,7}$"));
    if (!kNumber.match(text).hasMatch()) {
        warnings << WeightWarning(label, given);
        return std::nullopt;
    }
    text.remove(u',');
    const int value = text.toInt();
    if (value == 0) return std::nullopt;
    if (value > largest) {
        warnings << WeightWarning(label, given);
        return std::nullopt;
    }
    return value;
}

// The shortest name of a JSON value type, for the reason a value is refused.
QString JsonTypeName(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("真偽値");
        case QJsonValue::Double:
            return QStringLiteral("数");
        case QJsonValue::Array:
            return QStringLiteral("配列");
        case QJsonValue::Object:
            return QStringLiteral("オブジェクト");
        default:
            return QStringLiteral("文字列以外");
    }
}

CertificateRead Refused(const QString& reason) {
    return {std::nullopt, reason};
}

const QString kNotAppFile = QStringLiteral(
    "車検証情報取込みファイル（JSON）の形ではありません（\"CertInfo\" がありません）。");

// ---- the two-dimensional codes ----

enum class CodeKind { kNone, kCode2, kCode3, kKei2, kKei3 };

bool AllDigits(QStringView text, qsizetype count) {
    if (text.size() != count) return false;
    for (QChar c : text) {
        if (!IsAsciiDigit(c)) return false;
    }
    return true;
}

CodeKind KindOfCode(const QStringList& fields) {
    if (fields.size() >= 7 && fields[0] == u"K" && fields[1] == u"22" && fields[2].size() == 12)
        return CodeKind::kKei2;
    if (fields.size() >= 8 && fields[0] == u"K" && fields[1] == u"32") return CodeKind::kKei3;
    if (fields.size() >= 10 && AllDigits(fields[3], 6) && AllDigits(fields[4], 4))
        return CodeKind::kCode3;
    if (fields.size() >= 6 && fields[1].size() == 12) return CodeKind::kCode2;
    return CodeKind::kNone;
}

// Two-digit years: 00 to 69 are 20xx, 70 to 99 are 19xx.
int CodeYear(int twoDigits) {
    return twoDigits < 70 ? 2000 + twoDigits : 1900 + twoDigits;
}

QString CodeExpiry(const QString& field, QStringList& warnings) {
    if (field == u"999999" || field.isEmpty() || field == u"-") return {};
    if (AllDigits(field, 6)) {
        const QDate date(CodeYear(field.left(2).toInt()), field.mid(2, 2).toInt(),
                         field.mid(4, 2).toInt());
        if (date.isValid()) return date.toString(u"yyyy-MM-dd");
    }
    warnings << DateWarning(QStringLiteral("有効期間の満了する日"), field);
    return {};
}

QString CodeYearMonth(const QString& label, const QString& field, QStringList& warnings) {
    if (field == u"9999" || field.isEmpty() || field == u"-") return {};
    const int month = field.mid(2, 2).toInt();
    if (AllDigits(field, 4) && month >= 1 && month <= 12) {
        return QStringLiteral("%1-%2")
            .arg(CodeYear(field.left(2).toInt()))
            .arg(month, 2, 10, QChar(u'0'));
    }
    warnings << DateWarning(label, field);
    return {};
}

// An axle weight in units of 10 kg: four digits, or "-" for none. Anything else (the 軽
// record sheets of early January 2024 carried other fields here) is refused.
std::optional<int> CodeAxleWeight(const QString& label, const QString& field,
                                  QStringList& warnings) {
    if (field == u"-") return std::nullopt;
    if (AllDigits(field, 4)) return field.toInt() * 10;
    warnings
        << QStringLiteral("%1「%2」は軸重として読めないため、読み込みません。").arg(label, field);
    return std::nullopt;
}

void ReadTypeNumbers(const QString& field, CarValues& car, QStringList& warnings) {
    QString digits = Tidy(field);
    if (digits.isEmpty() || digits == u"-") return;
    digits.remove(u'-');
    if (!AllDigits(digits, 9)) {
        warnings << QStringLiteral(
                        "型式指定番号・類別区分番号「%1」は 5 桁と 4 桁の番号として読めないため、"
                        "読み込みません。")
                        .arg(field);
        return;
    }
    car.typeNumber = digits.left(5);
    car.classNumber = digits.mid(5);
}

// Code 2's fields from the registration on.
void ReadIdentityFields(const QStringList& fields, qsizetype at, CarCertificate& out) {
    out.registration = RegistrationText(fields[at]);
    out.chassisNumber = Tidy(fields[at + 2]);
}

// Code 3's fields from the type numbers on; axles lists which of the four axle weights follow.
void ReadCarFields(const QStringList& fields, qsizetype at, const QList<int>& axles,
                   CarCertificate& out) {
    ReadTypeNumbers(fields[at], out.car, out.warnings);
    out.car.expiry = CodeExpiry(fields[at + 1], out.warnings);
    const bool kei = out.car.kind == CarValues::Kind::kKei;
    out.firstRegistration =
        CodeYearMonth(kei ? QStringLiteral("初度検査年月") : QStringLiteral("初度登録年月"),
                      fields[at + 2], out.warnings);
    out.modelCode = Tidy(fields[at + 3]);
    static const char16_t* const kAxleLabels[] = {u"前前軸重", u"前後軸重", u"後前軸重",
                                                  u"後後軸重"};
    std::optional<int>* const weights[] = {&out.car.axleFfKg, &out.car.axleFrKg, &out.car.axleRfKg,
                                           &out.car.axleRrKg};
    for (qsizetype i = 0; i < axles.size(); ++i) {
        const int axle = axles[i];
        *weights[axle] =
            CodeAxleWeight(QString::fromUtf16(kAxleLabels[axle]), fields[at + 4 + i], out.warnings);
    }
}

// The fields of one code as read; empty when the text is no code.
struct ReadCode {
    CodeKind kind = CodeKind::kNone;
    QStringList fields;
};

ReadCode CodeOf(const QString& text) {
    const QStringList fields = text.split(u'/');
    return {KindOfCode(fields), fields};
}

CertificateRead CertificateFromCodes(const QList<ReadCode>& codes) {
    CarCertificate out;
    bool kei = false;
    for (const ReadCode& code : codes) {
        if (code.kind == CodeKind::kKei2 || code.kind == CodeKind::kKei3) kei = true;
    }
    out.car.kind = kei ? CarValues::Kind::kKei : CarValues::Kind::kRegistered;
    bool identity = false;
    bool values = false;
    for (const ReadCode& code : codes) {
        switch (code.kind) {
            case CodeKind::kCode2:
                ReadIdentityFields(code.fields, 1, out);
                identity = true;
                break;
            case CodeKind::kKei2:
                ReadIdentityFields(code.fields, 2, out);
                identity = true;
                break;
            case CodeKind::kCode3:
                ReadCarFields(code.fields, 2, {0, 1, 2, 3}, out);
                values = true;
                break;
            case CodeKind::kKei3:
                ReadCarFields(code.fields, 2, {0, 3}, out);
                values = true;
                break;
            case CodeKind::kNone:
                break;
        }
    }
    if (!identity)
        out.warnings << QStringLiteral("%1がないため、登録番号と車台番号は読み込んでいません。")
                            .arg(kei ? QStringLiteral("K/22/ で始まるコード")
                                     : QStringLiteral("二次元コード2"));
    if (!values)
        out.warnings
            << QStringLiteral(
                   "%1がないため、型式・初度登録年月・有効期間・軸重は読み込んでいません。")
                   .arg(kei ? QStringLiteral("K/32/ で始まるコード")
                            : QStringLiteral("二次元コード3"));
    return {out, {}};
}

bool Pairs(CodeKind a, CodeKind b) {
    return (a == CodeKind::kCode2 && b == CodeKind::kCode3) ||
           (a == CodeKind::kCode3 && b == CodeKind::kCode2) ||
           (a == CodeKind::kKei2 && b == CodeKind::kKei3) ||
           (a == CodeKind::kKei3 && b == CodeKind::kKei2);
}

// A file of codes holds a few symbols' lines; more is not a record sheet.
constexpr qsizetype kMaxCodeLines = 16;

const QString kNoCodes = QStringLiteral(
    "車検証の二次元コードとして読めません。登録車は二次元コード2と3、軽自動車は K/22/ と "
    "K/32/ で始まる2つのコードを読み込んでください。");

const QString kNoKanji = QStringLiteral(
    "登録番号の漢字がない二次元コードです。キーボードモードのスキャナは漢字を送れません。"
    "スキャナをシリアル（USB-COM）モードにして読み込んでください。");

// Whether the text looks like codes that lost their kanji on the way: all ASCII, with a line
// of a code's many fields. A scanner in keyboard mode types only what a keyboard can.
bool LooksLikeCodesWithoutKanji(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0x7e) return false;
    }
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.count(u'/') >= 5) return true;
    }
    return false;
}

// Reads the codes from their lines: each line a whole code or one symbol of one. The lines
// are split into two runs that each join into a code, code 2 and code 3 in either order;
// failing that, all lines are one code.
CertificateRead CodesFromLines(
    const QList<QByteArray>& lines,
    const std::function<std::optional<QString>(QByteArrayView)>& decode) {
    if (lines.isEmpty()) return Refused(QStringLiteral("二次元コードの内容がありません。"));
    if (lines.size() > kMaxCodeLines) return Refused(kNoCodes);
    auto codeOf = [&](qsizetype from, qsizetype to) -> ReadCode {
        QByteArray joined;
        for (qsizetype i = from; i < to; ++i) joined += lines[i];
        const std::optional<QString> text = decode(joined);
        if (!text) return {};
        return CodeOf(*text);
    };
    for (qsizetype split = 1; split < lines.size(); ++split) {
        const ReadCode first = codeOf(0, split);
        if (first.kind == CodeKind::kNone) continue;
        const ReadCode second = codeOf(split, lines.size());
        if (Pairs(first.kind, second.kind)) return CertificateFromCodes({first, second});
    }
    const ReadCode whole = codeOf(0, lines.size());
    if (whole.kind != CodeKind::kNone) return CertificateFromCodes({whole});
    QByteArray all;
    for (const QByteArray& line : lines) all += line + '\n';
    if (const std::optional<QString> text = decode(all); text && LooksLikeCodesWithoutKanji(*text))
        return Refused(kNoKanji);
    return Refused(kNoCodes);
}

// Lines without their line ends and the ASCII blanks around them; empty lines dropped. The
// ideographic space stays: it pads the registration and may end a symbol.
QList<QByteArray> CodeLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray normal = bytes;
    normal.replace('\r', '\n');
    for (const QByteArray& line : normal.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    return lines;
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

template <typename T>
void TakeGiven(const std::optional<T>& given, std::optional<T>& place) {
    if (given) place = given;
}

void TakeGiven(const QString& given, QString& place) {
    if (!given.isEmpty()) place = given;
}

}  // namespace

CertificateRead ReadCertificateJson(const QByteArray& bytes) {
    if (bytes.size() > kMaxCertificateFileBytes)
        return Refused(FileTooLargeReason(kMaxCertificateFileBytes));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Refused(QStringLiteral(
            "車検証情報取込みファイル（JSON）として読めません。JSON の書式ではありません。"));
    if (!document.isObject()) return Refused(kNotAppFile);
    const QJsonValue certInfo = document.object().value(u"CertInfo");
    if (!certInfo.isObject()) return Refused(kNotAppFile);
    const QJsonObject info = certInfo.toObject();
    // Every value of the app's file is a string; a file with another value was not written by
    // the app. The keys are looked at, never the values of the owner's and user's fields.
    for (auto it = info.constBegin(); it != info.constEnd(); ++it) {
        if (!it.value().isString()) {
            return Refused(QStringLiteral("\"%1\" の値が%2です。車検証情報取込みファイルの値は"
                                          "すべて文字列です。")
                               .arg(it.key(), JsonTypeName(it.value())));
        }
    }
    auto value = [&info](const char16_t* key) { return info.value(QStringView(key)).toString(); };

    CarCertificate out;
    out.registration = RegistrationText(value(u"EntryNoCarNo"));
    out.chassisNumber = Tidy(value(u"CarNo"));
    out.modelCode = Tidy(value(u"Model"));
    out.carName = HalfWidth(value(u"CarName")).simplified();

    const EraDate first = ReadEraDate(value(u"FirstregistdateE"), value(u"FirstregistdateY"),
                                      value(u"FirstregistdateM"), nullptr);
    out.firstRegistration = first.text;
    if (first.refused) {
        out.warnings << DateWarning(QStringLiteral("初度登録年月"),
                                    value(u"FirstregistdateE") + value(u"FirstregistdateY") +
                                        QStringLiteral("年") + value(u"FirstregistdateM") +
                                        QStringLiteral("月"));
    }

    CarValues& car = out.car;
    car.kind = Tidy(value(u"RegistCarLightCar")) == u"01" ? CarValues::Kind::kRegistered
                                                          : CarValues::Kind::kKei;
    const QString use = Tidy(value(u"Use"));
    car.use = use == u"乗用"   ? CarValues::Use::kPassenger
              : use == u"貨物" ? CarValues::Use::kCargo
                               : CarValues::Use::kUnknown;
    car.vehicleWeightKg =
        ReadCount(QStringLiteral("車両重量"), value(u"CarWgt"), kHeaviestCarWeightKg, out.warnings);
    car.grossWeightKg = ReadCount(QStringLiteral("車両総重量"), value(u"CarTotalWgt"),
                                  kHeaviestCarWeightKg, out.warnings);
    car.axleFfKg = ReadCount(QStringLiteral("前前軸重"), value(u"FfAxWgt"), kHeaviestCarWeightKg,
                             out.warnings);
    car.axleFrKg = ReadCount(QStringLiteral("前後軸重"), value(u"FrAxWgt"), kHeaviestCarWeightKg,
                             out.warnings);
    car.axleRfKg = ReadCount(QStringLiteral("後前軸重"), value(u"RfAxWgt"), kHeaviestCarWeightKg,
                             out.warnings);
    car.axleRrKg = ReadCount(QStringLiteral("後後軸重"), value(u"RrAxWgt"), kHeaviestCarWeightKg,
                             out.warnings);
    car.seating =
        ReadCount(QStringLiteral("乗車定員"), value(u"Cap"), kLargestSeating, out.warnings);
    car.typeNumber = Tidy(value(u"ModelSpecifyNo"));
    car.classNumber = Tidy(value(u"ClassifyAroundNo"));

    const QString expiryDay = value(u"ValidPeriodExpirdateD");
    const EraDate expiry =
        ReadEraDate(value(u"ValidPeriodExpirdateE"), value(u"ValidPeriodExpirdateY"),
                    value(u"ValidPeriodExpirdateM"), &expiryDay);
    car.expiry = expiry.text;
    if (expiry.refused) {
        out.warnings << DateWarning(QStringLiteral("有効期間の満了する日"),
                                    value(u"ValidPeriodExpirdateE") +
                                        value(u"ValidPeriodExpirdateY") + QStringLiteral("年") +
                                        value(u"ValidPeriodExpirdateM") + QStringLiteral("月") +
                                        expiryDay + QStringLiteral("日"));
    }
    return {out, {}};
}

CertificateRead ReadCertificateCodes(const QString& text) {
    return CodesFromLines(CodeLines(text.toUtf8()), DecodeUtf8);
}

CertificateRead ReadCertificateCodeBytes(const QByteArray& bytes) {
    if (bytes.size() > kMaxCertificateFileBytes)
        return Refused(FileTooLargeReason(kMaxCertificateFileBytes));
    // UTF-8 or code page 932 is told by the whole, without its line ends: a character may be
    // cut between two lines.
    const QList<QByteArray> lines = CodeLines(bytes);
    const bool utf8 = DecodeUtf8(lines.join()).has_value();
    return CodesFromLines(lines, utf8 ? std::function(DecodeUtf8) : std::function(DecodeCp932));
}

QStringList ApplyCertificate(const CarCertificate& certificate, InputSet& set) {
    QStringList notApplied;
    struct IdentityField {
        const QString& given;
        QString& place;
        const char16_t* label;
    };
    ReportDetails& d = set.details;
    const IdentityField fields[] = {
        {certificate.registration, d.registration, u"登録番号"},
        {certificate.chassisNumber, d.chassisNumber, u"車台番号"},
        {certificate.modelCode, d.modelCode, u"型式"},
        {certificate.carName, d.carName, u"車名"},
        {certificate.firstRegistration, d.firstRegistration, u"初度登録年月"},
    };
    for (const IdentityField& field : fields) {
        if (field.given.isEmpty()) continue;
        const QString kept = DetailTextAsKept(field.given);
        const QString problem = DetailTextProblem(kept);
        if (problem.isEmpty()) {
            field.place = kept;
        } else {
            notApplied << QStringLiteral("%1：%2反映しませんでした。")
                              .arg(QString::fromUtf16(field.label), problem);
        }
    }
    const CarValues& given = certificate.car;
    CarValues& car = set.car;
    car.kind = given.kind;
    if (given.use != CarValues::Use::kUnknown) car.use = given.use;
    TakeGiven(given.vehicleWeightKg, car.vehicleWeightKg);
    TakeGiven(given.grossWeightKg, car.grossWeightKg);
    TakeGiven(given.axleFfKg, car.axleFfKg);
    TakeGiven(given.axleFrKg, car.axleFrKg);
    TakeGiven(given.axleRfKg, car.axleRfKg);
    TakeGiven(given.axleRrKg, car.axleRrKg);
    TakeGiven(given.seating, car.seating);
    for (auto [from, to] : {std::pair{&given.typeNumber, &car.typeNumber},
                            std::pair{&given.classNumber, &car.classNumber}}) {
        if (from->isEmpty()) continue;
        const QString kept = DetailTextAsKept(*from);
        const QString problem = DetailTextProblem(kept);
        if (problem.isEmpty()) {
            *to = kept;
        } else {
            notApplied << QStringLiteral("%1：%2反映しませんでした。")
                              .arg(from == &given.typeNumber ? QStringLiteral("型式指定番号")
                                                             : QStringLiteral("類別区分番号"),
                                   problem);
        }
    }
    TakeGiven(given.expiry, car.expiry);
    return notApplied;
}

}  // namespace tarvelo
