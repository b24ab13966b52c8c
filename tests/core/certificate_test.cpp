/*
 * Tests reading a car inspection certificate into a CarCertificate from two sources.
 * ReadCertificateJson reads the app's JSON import file. ReadCertificateCodes and
 * ReadCertificateCodeBytes read the printed two-dimensional codes, as text or as raw bytes. Each
 * reader returns a CertificateRead: a certificate with per-field warnings, where a field that
 * cannot be read is left empty and the rest kept, or no certificate and a problem text.
 * ApplyCertificate then copies read values into an InputSet, and ScannerText assembles the lines a
 * serial scanner sends.
 */
#include "core/files/certificate.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "certificatecodes.h"
#include "core/files/datafile.h"
#include "core/files/scannertext.h"

using namespace Qt::StringLiterals;

namespace tarvelo {
namespace {

// A registered car's app file of our own making: every value a string, full-width as printed.
QJsonObject RegisteredCertInfo() {
    // Digits, commas and separating spaces are full-width and years carry a leading space. The
    // expected readings therefore check that the reader converts to half-width digits, drops
    // thousands separators and collapses spaces. Empty axle weights must read as no value.
    return QJsonObject{
        {"EntryNoCarNo", u"品川　１５０　お　１００７"_s},
        {"CarNo", u"ＺＶＷ３０－１２３４５６７"_s},
        {"Model", u"ＤＡＡ－ＺＶＷ３０"_s},
        {"CarName", u"トヨタ"_s},
        {"FirstregistdateE", u"令和"_s},
        {"FirstregistdateY", u" 6"_s},
        {"FirstregistdateM", u" 2"_s},
        {"Use", u"乗用"_s},
        {"CarWgt", u"１，３６０"_s},
        {"CarTotalWgt", u"１，６３５"_s},
        {"FfAxWgt", u"８００"_s},
        {"FrAxWgt", u""_s},
        {"RfAxWgt", u""_s},
        {"RrAxWgt", u"５６０"_s},
        {"Cap", u"５"_s},
        {"ModelSpecifyNo", u"１７７７７"_s},
        {"ClassifyAroundNo", u"０００１"_s},
        {"ValidPeriodExpirdateE", u"令和"_s},
        {"ValidPeriodExpirdateY", u" 9"_s},
        {"ValidPeriodExpirdateM", u" 2"_s},
        {"ValidPeriodExpirdateD", u"１４"_s},
        {"RegistCarLightCar", u"01"_s},
        {"OwnerName", u"見本　太郎"_s},
        {"OwnerAddress", u"東京都見本区一丁目"_s},
        {"UserName", u"見本　花子"_s},
        {"UserAddress", u"東京都見本区二丁目"_s},
    };
}

// Wraps the fields in the top-level object the reader expects, with the version key beside
// CertInfo.
QByteArray AppFile(const QJsonObject& certInfo) {
    return QJsonDocument(QJsonObject{{"CertInfoImportFileVersion", "1.0"}, {"CertInfo", certInfo}})
        .toJson();
}

// Any problem text fails the test. A default certificate is then returned so later checks fail on
// values instead of crashing.
CarCertificate ReadJson(const QJsonObject& certInfo) {
    const CertificateRead read = ReadCertificateJson(AppFile(certInfo));
    EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    return read.certificate.value_or(CarCertificate{});
}

// The full-width registration becomes half-width with single spaces, the era year and month become
// a year-month, "01" reads as a registered car and the passenger use as kPassenger.
TEST(CertificateJson, ReadsARegisteredCar) {
    const CarCertificate c = ReadJson(RegisteredCertInfo());
    EXPECT_EQ(c.registration, u"品川 150 お 1007"_s);
    EXPECT_EQ(c.chassisNumber, u"ZVW30-1234567"_s);
    EXPECT_EQ(c.modelCode, u"DAA-ZVW30"_s);
    EXPECT_EQ(c.carName, u"トヨタ"_s);
    EXPECT_EQ(c.firstRegistration, u"2024-02"_s);
    EXPECT_EQ(c.car.kind, CarValues::Kind::kRegistered);
    EXPECT_EQ(c.car.use, CarValues::Use::kPassenger);
    EXPECT_EQ(c.car.vehicleWeightKg, 1360);
    EXPECT_EQ(c.car.grossWeightKg, 1635);
    EXPECT_EQ(c.car.axleFfKg, 800);
    EXPECT_EQ(c.car.axleFrKg, std::nullopt);
    EXPECT_EQ(c.car.axleRfKg, std::nullopt);
    EXPECT_EQ(c.car.axleRrKg, 560);
    EXPECT_EQ(c.car.seating, 5);
    EXPECT_EQ(c.car.typeNumber, u"17777"_s);
    EXPECT_EQ(c.car.classNumber, u"0001"_s);
    EXPECT_EQ(c.car.expiry, u"2027-02-14"_s);
    EXPECT_TRUE(c.warnings.isEmpty()) << c.warnings.join(u'\n').toStdString();
}

// A double full-width space in the registration still leaves one space; "02" reads as kei and the
// cargo use as kCargo.
TEST(CertificateJson, ReadsAKeiCargoCar) {
    QJsonObject info = RegisteredCertInfo();
    info["EntryNoCarNo"] = u"練馬　４８０　あ　　１２"_s;
    info["RegistCarLightCar"] = u"02"_s;
    info["Use"] = u"貨物"_s;
    info["CarTotalWgt"] = u"１，０４０"_s;
    const CarCertificate c = ReadJson(info);
    EXPECT_EQ(c.registration, u"練馬 480 あ 12"_s);
    EXPECT_EQ(c.car.kind, CarValues::Kind::kKei);
    EXPECT_EQ(c.car.use, CarValues::Use::kCargo);
    EXPECT_EQ(c.car.grossWeightKg, 1040);
}

struct EraCase {
    const char16_t* era;
    const char16_t* year;
    const char16_t* month;
    const char16_t* day;        // the expiry's day
    const char16_t* yearMonth;  // first registration read, "" when refused
    const char16_t* date;       // expiry read, "" when refused
};

class CertificateEras : public ::testing::TestWithParam<EraCase> {};

// Writes the same era, year and month into both dates, so one case checks the year-month and the
// full expiry together.
TEST_P(CertificateEras, ConvertByTheErasFirstDays) {
    const EraCase& e = GetParam();
    QJsonObject info = RegisteredCertInfo();
    info["FirstregistdateE"] = QString::fromUtf16(e.era);
    info["FirstregistdateY"] = QString::fromUtf16(e.year);
    info["FirstregistdateM"] = QString::fromUtf16(e.month);
    info["ValidPeriodExpirdateE"] = QString::fromUtf16(e.era);
    info["ValidPeriodExpirdateY"] = QString::fromUtf16(e.year);
    info["ValidPeriodExpirdateM"] = QString::fromUtf16(e.month);
    info["ValidPeriodExpirdateD"] = QString::fromUtf16(e.day);
    const CarCertificate c = ReadJson(info);
    EXPECT_EQ(c.firstRegistration, QString::fromUtf16(e.yearMonth));
    EXPECT_EQ(c.car.expiry, QString::fromUtf16(e.date));
    // Each refused field must add exactly one warning, counted from which expected strings are
    // empty.
    const int refused = (*e.yearMonth ? 0 : 1) + (*e.date ? 0 : 1);
    EXPECT_EQ(c.warnings.size(), refused) << c.warnings.join(u'\n').toStdString();
}

// The cases probe era edges. 元 and 1 read the same, and Latin initials stand for the eras. A day
// before an era's first day, or past its end, is refused. An unknown era or month 13 refuses both
// fields. Full-width digits with an impossible day 30 keep the year-month but lose the date.
INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateEras,
    ::testing::Values(
        EraCase{u"令和", u"元", u"5", u"1", u"2019-05", u"2019-05-01"},
        EraCase{u"R", u" 1", u" 5", u" 1", u"2019-05", u"2019-05-01"},
        EraCase{u"令和", u"元", u"4", u"30", u"", u""},
        EraCase{u"平成", u"31", u"4", u"30", u"2019-04", u"2019-04-30"},
        EraCase{u"H", u"31", u"5", u"1", u"", u""},
        EraCase{u"平成", u"元", u"1", u"8", u"1989-01", u"1989-01-08"},
        // 平成元年1月7日 is a day of 昭和; its month still counts for a year and month.
        EraCase{u"平成", u"元", u"1", u"7", u"1989-01", u""},
        EraCase{u"昭和", u"64", u"1", u"7", u"1989-01", u"1989-01-07"},
        EraCase{u"S", u"64", u"1", u"8", u"1989-01", u""},
        EraCase{u"昭和", u"63", u"12", u"31", u"1988-12", u"1988-12-31"},
        EraCase{u"令和", u"６", u"２", u"３０", u"2024-02", u""},
        EraCase{u"令和", u"6", u"13", u"1", u"", u""},
        EraCase{u"大正", u"6", u"1", u"1", u"", u""}));

// Only the expiry is emptied. The warning quotes the era, year, month and day as the file gave
// them, full-width digits and the year's leading space included.
TEST(CertificateJson, AnImpossibleDateIsRefusedAsThatFieldOnly) {
    QJsonObject info = RegisteredCertInfo();
    info["ValidPeriodExpirdateD"] = u"３１"_s;  // 令和9年2月31日
    const CarCertificate c = ReadJson(info);
    EXPECT_EQ(c.car.expiry, QString());
    EXPECT_EQ(c.firstRegistration, u"2024-02"_s);
    EXPECT_EQ(c.registration, u"品川 150 お 1007"_s);
    ASSERT_EQ(c.warnings.size(), 1);
    EXPECT_EQ(
        c.warnings[0],
        u"有効期間の満了する日「令和 9年 2月３１日」はありえない日付のため、読み込みません。"_s);
}

// A weight with a second figure in brackets is not one number. The gross weight becomes no value
// with a warning quoting the original text, and the other weights are untouched.
TEST(CertificateJson, AComplexWeightIsKeptAsAWarning) {
    QJsonObject info = RegisteredCertInfo();
    info["CarTotalWgt"] = u"２０，０００（１８，０００）"_s;
    const CarCertificate c = ReadJson(info);
    EXPECT_EQ(c.car.grossWeightKg, std::nullopt);
    EXPECT_EQ(c.car.vehicleWeightKg, 1360);
    ASSERT_EQ(c.warnings.size(), 1);
    EXPECT_EQ(
        c.warnings[0],
        u"車両総重量「２０，０００（１８，０００）」は一つの数として読めないため、読み込みません。"_s);
}

// Every text the certificate holds, to look for a value that must not be there.
QString EverythingIn(const CarCertificate& c) {
    const CarValues& v = c.car;
    // Joins every text field and warning so one contains() call finds the marker anywhere.
    QStringList all{c.registration,      c.chassisNumber, c.modelCode,   c.carName,
                    c.firstRegistration, v.typeNumber,    v.classNumber, v.expiry};
    all += c.warnings;
    return all.join(u'|');
}

// Every key outside kRead is overwritten with a marker. The certificate must then equal the one
// read from unchanged fields and hold no marker. That shows the reader takes nothing from the
// owner and user fields.
TEST(CertificateJson, NoOtherFieldIsRead) {
    const QString marker = u"見本所有者"_s;
    static const QStringList kRead{"EntryNoCarNo",
                                   "CarNo",
                                   "Model",
                                   "CarName",
                                   "FirstregistdateE",
                                   "FirstregistdateY",
                                   "FirstregistdateM",
                                   "Use",
                                   "CarWgt",
                                   "CarTotalWgt",
                                   "FfAxWgt",
                                   "FrAxWgt",
                                   "RfAxWgt",
                                   "RrAxWgt",
                                   "Cap",
                                   "ModelSpecifyNo",
                                   "ClassifyAroundNo",
                                   "ValidPeriodExpirdateE",
                                   "ValidPeriodExpirdateY",
                                   "ValidPeriodExpirdateM",
                                   "ValidPeriodExpirdateD",
                                   "RegistCarLightCar"};
    QJsonObject info = RegisteredCertInfo();
    for (const QString& key : info.keys()) {
        if (!kRead.contains(key)) info[key] = marker;
    }
    const CarCertificate plain = ReadJson(RegisteredCertInfo());
    const CarCertificate marked = ReadJson(info);
    EXPECT_FALSE(EverythingIn(marked).contains(marker));
    EXPECT_EQ(marked, plain);
}

struct RefusedFileCase {
    const char* name;
    QByteArray bytes;
    const char16_t* reason;
};

class CertificateRefusedFiles : public ::testing::TestWithParam<RefusedFileCase> {};

// A refused file gives no certificate and a problem naming the reason.
TEST_P(CertificateRefusedFiles, GiveTheReason) {
    const CertificateRead read = ReadCertificateJson(GetParam().bytes);
    EXPECT_FALSE(read.certificate.has_value());
    EXPECT_EQ(read.problem, QString::fromUtf16(GetParam().reason));
}

// Pads a valid file with spaces to one byte over kMaxCertificateFileBytes. Spaces keep it valid
// JSON, so the size limit alone must refuse it.
QByteArray OneMegabyteAndOne() {
    QByteArray bytes = AppFile(RegisteredCertInfo());
    bytes += QByteArray(kMaxCertificateFileBytes + 1 - bytes.size(), ' ');
    return bytes;
}

// Cases cover bytes that are not JSON, an oversized file, an object without CertInfo, a top-level
// array, and a value given as a JSON number instead of a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateRefusedFiles,
    ::testing::Values(
        RefusedFileCase{
            "junk", QByteArray("\x89PNG junk \x01\x02"),
            u"車検証情報取込みファイル（JSON）として読めません。JSON の書式ではありません。"},
        RefusedFileCase{"tooLarge", OneMegabyteAndOne(), u"ファイルが大きすぎます（1 MB まで）。"},
        RefusedFileCase{"otherShape", QByteArray(R"({"version":"1.0","cars":[{"CarNo":"1"}]})"),
                        u"車検証情報取込みファイル（JSON）の形ではありません（\"CertInfo\" "
                        u"がありません）。"},
        RefusedFileCase{"anArray", QByteArray(R"([{"CertInfo":{}}])"),
                        u"車検証情報取込みファイル（JSON）の形ではありません（\"CertInfo\" "
                        u"がありません）。"},
        RefusedFileCase{
            "aNumber", QByteArray(R"({"CertInfo":{"CarWgt":1360}})"),
            u"\"CarWgt\" の値が数です。車検証情報取込みファイルの値はすべて文字列です。"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the two-dimensional codes, of our own making after the record sheet's layout ----

void ExpectRegisteredCode(const CertificateRead& read) {
    // The codes carry no use or vehicle weight, so those stay kUnknown and empty while the rest
    // matches the JSON reading of the same car.
    ASSERT_TRUE(read.certificate.has_value()) << read.problem.toStdString();
    const CarCertificate& c = *read.certificate;
    EXPECT_EQ(c.registration, u"品川 150 お 1007"_s);
    EXPECT_EQ(c.chassisNumber, u"ZVW30-1234567"_s);
    EXPECT_EQ(c.modelCode, u"DAA-ZVW30"_s);
    EXPECT_EQ(c.firstRegistration, u"2024-02"_s);
    EXPECT_EQ(c.car.expiry, u"2027-02-14"_s);
    EXPECT_EQ(c.car.typeNumber, u"17777"_s);
    EXPECT_EQ(c.car.classNumber, u"0001"_s);
    EXPECT_EQ(c.car.axleFfKg, 800);
    EXPECT_EQ(c.car.axleFrKg, std::nullopt);
    EXPECT_EQ(c.car.axleRfKg, std::nullopt);
    EXPECT_EQ(c.car.axleRrKg, 560);
    EXPECT_EQ(c.car.kind, CarValues::Kind::kRegistered);
    EXPECT_EQ(c.car.use, CarValues::Use::kUnknown);
    EXPECT_EQ(c.car.vehicleWeightKg, std::nullopt);
    EXPECT_TRUE(c.warnings.isEmpty()) << c.warnings.join(u'\n').toStdString();
}

struct CodeTextCase {
    const char* name;
    QString text;
};

class CertificateCodeTexts : public ::testing::TestWithParam<CodeTextCase> {};

// Code 2 and code 3 are accepted in either order with LF, CRLF or lone CR line ends. Each code may
// be one line or split into symbols at arbitrary points.
TEST_P(CertificateCodeTexts, ReadTheRegisteredCar) {
    ExpectRegisteredCode(ReadCertificateCodes(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateCodeTexts,
    ::testing::Values(
        CodeTextCase{"joined", kCertificateCode2 + u"\n"_s + kCertificateCode3 + u"\n"_s},
        CodeTextCase{"joinedOtherOrder", kCertificateCode3 + u"\r\n"_s + kCertificateCode2},
        // Two symbols of code 2 and three of code 3, cut inside fields.
        CodeTextCase{"perSymbol", kCertificateCode2.left(7) + u"\n"_s + kCertificateCode2.mid(7) +
                                      u"\n"_s + kCertificateCode3.left(9) + u"\n"_s +
                                      kCertificateCode3.mid(9, 20) + u"\n"_s +
                                      kCertificateCode3.mid(29) + u"\n"_s},
        CodeTextCase{"perSymbolOtherOrder",
                     kCertificateCode3.left(12) + u"\r"_s + kCertificateCode3.mid(12, 3) + u"\r"_s +
                         kCertificateCode3.mid(15) + u"\r"_s + kCertificateCode2.left(14) +
                         u"\r"_s + kCertificateCode2.mid(14) + u"\r"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Splitting the bytes of one character across two lines must still read whole, in CP932 and in
// UTF-8. So the lines cannot be decoded one by one before joining.
TEST(CertificateCodes, ACharacterCutBetweenTwoSymbolsIsReadWhole) {
    const QByteArray code2 = EncodeCp932(kCertificateCode2).value();
    const QByteArray code3 = EncodeCp932(kCertificateCode3).value();
    // "2/" then the two bytes of "品": the first symbol ends after its first byte.
    ASSERT_EQ(code2.mid(2, 2), QByteArray("\x95\x69"));
    const QByteArray lines = code2.left(3) + "\r\n" + code2.mid(3) + "\r\n" + code3.left(30) +
                             "\r\n" + code3.mid(30, 10) + "\r\n" + code3.mid(40) + "\r\n";
    ExpectRegisteredCode(ReadCertificateCodeBytes(lines));
    // The same in UTF-8: "品" is three bytes, cut after the second.
    const QByteArray utf8 = kCertificateCode2.toUtf8();
    ExpectRegisteredCode(ReadCertificateCodeBytes(utf8.left(4) + "\n" + utf8.mid(4) + "\n" +
                                                  kCertificateCode3.toUtf8()));
}

// Kei codes may also come in either order.
TEST(CertificateCodes, ReadAKeiCar) {
    const CertificateRead read =
        ReadCertificateCodes(kCertificateKei3 + u"\n"_s + kCertificateKei2);
    ASSERT_TRUE(read.certificate.has_value()) << read.problem.toStdString();
    const CarCertificate& c = *read.certificate;
    EXPECT_EQ(c.car.kind, CarValues::Kind::kKei);
    EXPECT_EQ(c.registration, u"練馬 580 あ 1234"_s);
    EXPECT_EQ(c.chassisNumber, u"HA36S-123456"_s);
    EXPECT_EQ(c.modelCode, u"5BA-HA36S"_s);
    EXPECT_EQ(c.firstRegistration, u"2018-07"_s);
    EXPECT_EQ(c.car.expiry, u"2026-09-30"_s);
    EXPECT_EQ(c.car.typeNumber, u"12345"_s);
    EXPECT_EQ(c.car.classNumber, u"0002"_s);
    EXPECT_EQ(c.car.axleFfKg, 500);
    EXPECT_EQ(c.car.axleFrKg, std::nullopt);
    EXPECT_EQ(c.car.axleRfKg, std::nullopt);
    EXPECT_EQ(c.car.axleRrKg, 300);
    EXPECT_TRUE(c.warnings.isEmpty()) << c.warnings.join(u'\n').toStdString();
}

// Axle fields that are not numbers are refused one by one with a warning each, in axle order. The
// other fields of the same code, such as the model code, are still read.
TEST(CertificateCodes, TheKeiAxleWeightsOutOfPlaceAreRefused) {
    // The 軽 record sheets of early January 2024 carried two other fields in the axle weights'.
    const QString faulty = u"K/32/123450002/260930/1807/5BA-HA36S/76/2WD/1/1/1/1"_s;
    const CertificateRead read = ReadCertificateCodes(kCertificateKei2 + u"\n"_s + faulty);
    ASSERT_TRUE(read.certificate.has_value()) << read.problem.toStdString();
    const CarCertificate& c = *read.certificate;
    EXPECT_EQ(c.car.axleFfKg, std::nullopt);
    EXPECT_EQ(c.car.axleRrKg, std::nullopt);
    EXPECT_EQ(c.modelCode, u"5BA-HA36S"_s);
    EXPECT_EQ(c.warnings,
              (QStringList{u"前前軸重「76」は軸重として読めないため、読み込みません。"_s,
                           u"後後軸重「2WD」は軸重として読めないため、読み込みません。"_s}));
}

// Two-digit years of 69 and below read in the 2000s, and 70 and above in the 1900s. All-nines
// values mean no value and give no warning. An impossible day 30 and a month 13 are refused with
// one warning each.
TEST(CertificateCodes, YearsOfTwoDigitsAndNoneValues) {
    struct YearCase {
        const char16_t* expiry;
        const char16_t* first;
        const char16_t* expiryRead;
        const char16_t* firstRead;
        int warnings;
    };
    const YearCase cases[] = {
        {u"690101", u"7001", u"2069-01-01", u"1970-01", 0},
        {u"991231", u"0012", u"1999-12-31", u"2000-12", 0},
        {u"999999", u"9999", u"", u"", 0},
        {u"270230", u"2413", u"", u"", 2},
    };
    for (const YearCase& y : cases) {
        // Code 3 is rebuilt per case, changing only the expiry and first-registration fields.
        const QString code3 = u"2/1/177770001/"_s + QString::fromUtf16(y.expiry) + u"/"_s +
                              QString::fromUtf16(y.first) + u"/DAA-ZVW30/0080/-/-/0056/1/1/1/1"_s;
        const CertificateRead read = ReadCertificateCodes(kCertificateCode2 + u"\n"_s + code3);
        ASSERT_TRUE(read.certificate.has_value()) << read.problem.toStdString();
        EXPECT_EQ(read.certificate->car.expiry, QString::fromUtf16(y.expiryRead));
        EXPECT_EQ(read.certificate->firstRegistration, QString::fromUtf16(y.firstRead));
        EXPECT_EQ(read.certificate->warnings.size(), y.warnings);
    }
}

TEST(CertificateCodes, OneCodeAloneIsReadWithAWarning) {
    // Code 2 alone still gives a certificate, with one warning naming the code-3 fields left
    // unread.
    const CertificateRead read = ReadCertificateCodes(kCertificateCode2);
    ASSERT_TRUE(read.certificate.has_value());
    EXPECT_EQ(read.certificate->registration, u"品川 150 お 1007"_s);
    EXPECT_EQ(
        read.certificate->warnings,
        QStringList{
            u"二次元コード3がないため、型式・初度登録年月・有効期間・軸重は読み込んでいません。"_s});
}

// A scanner in keyboard mode types no kanji: the registration comes without them.
TEST(CertificateCodes, CodesWithoutTheirKanjiPointToTheSerialMode) {
    // The same problem text is returned for registered and kei codes, even when the other code is
    // complete.
    const QString reason =
        u"登録番号の漢字がない二次元コードです。キーボードモードのスキャナは漢字を送れません。"
        u"スキャナをシリアル（USB-COM）モードにして読み込んでください。"_s;
    EXPECT_EQ(
        ReadCertificateCodes(u"2/150 1007/1/ZVW30-1234567/2ZR/1\n"_s + kCertificateCode3).problem,
        reason);
    EXPECT_EQ(
        ReadCertificateCodes(u"K/22/580 1234/1/HA36S-123456/R06A/1\n"_s + kCertificateKei3).problem,
        reason);
}

TEST(CertificateCodes, JunkIsRefusedWithTheReason) {
    const QString reason =
        u"車検証の二次元コードとして読めません。登録車は二次元コード2と3、軽自動車は K/22/ と "
        u"K/32/ で始まる2つのコードを読み込んでください。"_s;
    // Texts that are not certificate codes and bytes that do not decode share one problem text.
    // Whitespace-only input and input over kMaxCertificateFileBytes each have their own.
    EXPECT_EQ(ReadCertificateCodes(u"hello/world\nabc"_s).problem, reason);
    EXPECT_EQ(ReadCertificateCodeBytes(QByteArray("\x82\xa0\xff\xfe/1/2")).problem, reason);
    EXPECT_EQ(ReadCertificateCodes(u"\n \n"_s).problem, u"二次元コードの内容がありません。"_s);
    EXPECT_EQ(ReadCertificateCodeBytes(QByteArray(kMaxCertificateFileBytes + 1, 'x')).problem,
              u"ファイルが大きすぎます（1 MB まで）。"_s);
}

// ---- putting a certificate into a set ----

TEST(ApplyCertificate, FillsTheDetailsAndTheCarKeepingWhatItDoesNotGive) {
    // ApplyCertificate overwrites the fields the certificate gives and keeps the rest. The
    // customer, seating and use survive, since codes carry no use.
    InputSet set;
    set.details.customer = u"お客様"_s;
    set.details.registration = u"品川 150 お 1006"_s;
    set.details.carName = u"前の車名"_s;
    set.car.seating = 7;
    set.car.use = CarValues::Use::kCargo;
    CarCertificate c =
        ReadCertificateCodes(kCertificateCode2 + u"\n"_s + kCertificateCode3).certificate.value();
    // A value that fails its field's check, here a tab or 61 characters against a limit of 60, is
    // not applied. The set keeps its old value, or stays empty, and the returned list reports it,
    // chassis number before car name.
    c.carName = QString(61, QChar(u'車'));
    c.chassisNumber = u"ZVW30\t1"_s;
    const QStringList notApplied = ApplyCertificate(c, set);
    EXPECT_EQ(
        notApplied,
        (QStringList{u"車台番号：タブ (U+0009)は使えません。反映しませんでした。"_s,
                     u"車名：61文字あります。60文字までにしてください。反映しませんでした。"_s}));
    EXPECT_EQ(set.details.customer, u"お客様"_s);
    EXPECT_EQ(set.details.registration, u"品川 150 お 1007"_s);
    EXPECT_EQ(set.details.chassisNumber, QString());
    EXPECT_EQ(set.details.carName, u"前の車名"_s);
    EXPECT_EQ(set.details.modelCode, u"DAA-ZVW30"_s);
    EXPECT_EQ(set.details.firstRegistration, u"2024-02"_s);
    EXPECT_EQ(set.car.seating, 7);
    EXPECT_EQ(set.car.use, CarValues::Use::kCargo);
    EXPECT_EQ(set.car.axleFfKg, 800);
    EXPECT_EQ(set.car.expiry, u"2027-02-14"_s);
    EXPECT_EQ(set.car.typeNumber, u"17777"_s);
}

// ---- what a serial scanner sends ----

TEST(ScannerText, KeepsACharacterCutBetweenTwoPieces) {
    // The first 6 bytes end inside a two-byte character, so Feed returns nothing yet; the next
    // piece completes both lines. CR LF ends a line once and a lone CR also ends one, leaving
    // nothing pending.
    const QByteArray bytes = EncodeCp932(kCertificateKei2).value() + "\r\n" +
                             EncodeCp932(kCertificateKei3).value() + "\r";
    ScannerText scanner;
    // "K/22/" then "練": the first piece ends after its first byte.
    const QList<ScannerText::Line> first = scanner.Feed(bytes.left(6));
    EXPECT_TRUE(first.isEmpty());
    const QList<ScannerText::Line> rest = scanner.Feed(bytes.mid(6));
    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(rest[0].text, kCertificateKei2);
    EXPECT_TRUE(rest[0].decoded);
    EXPECT_EQ(rest[1].text, kCertificateKei3);
    EXPECT_TRUE(scanner.pending().isEmpty());
}

TEST(ScannerText, GivesALineNotEndedWhenTakenAndMarksUndecodedBytes) {
    // Bytes without a line end stay pending until TakePending hands them over as a line.
    // Undecodable bytes come with decoded false and their raw bytes, and the buffer is empty
    // afterwards.
    ScannerText scanner;
    EXPECT_TRUE(scanner.Feed(QByteArray("\x82\xa0\xff")).isEmpty());
    const QList<ScannerText::Line> lines = scanner.TakePending();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0].decoded);
    EXPECT_EQ(lines[0].bytes, QByteArray("\x82\xa0\xff"));
    EXPECT_TRUE(scanner.TakePending().isEmpty());
}

}  // namespace
}  // namespace tarvelo
