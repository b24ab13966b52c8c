// The certificate's values beside a set's: the same value written another way is no
// difference, a differing value is replaced only when chosen, a value the input file could
// not keep is never applied; a registration without its office's kanji is told apart; the
// scanner's port kept in the settings file.
#include "core/files/certificatefields.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/analysis/inputset.h"
#include "core/files/scannersettings.h"
#include "core/files/shopsettings.h"
#include "printers.h"

using namespace tarvelo;

namespace {

// A registered passenger car of our own making.
CarCertificate FieldsCertificate() {
    // Every field the rows list is given a value, so each test can look up any row; the
    // registration's spaced ASCII form is the one the width and spacing cases are compared
    // against, and the use is cargo, so a set holding passenger differs from it.
    CarCertificate c;
    c.registration = QStringLiteral("品川 150 お 1007");
    c.chassisNumber = QStringLiteral("ABC1-2345678");
    c.modelCode = QStringLiteral("ABC-XY12");
    c.carName = QStringLiteral("テストモータース");
    c.firstRegistration = QStringLiteral("2019-05");
    c.car.kind = CarValues::Kind::kRegistered;
    c.car.use = CarValues::Use::kCargo;
    c.car.vehicleWeightKg = 1100;
    c.car.axleFfKg = 650;
    c.car.seating = 5;
    c.car.expiry = QStringLiteral("2027-05-31");
    return c;
}

const CertificateFieldRow& RowFor(const std::vector<CertificateFieldRow>& rows,
                                  CertificateField field) {
    // A static row outlives the call, so the reference returned when no row matches stays valid
    // while the test goes on after ADD_FAILURE records the miss.
    static const CertificateFieldRow kNone{};
    for (const CertificateFieldRow& row : rows) {
        if (row.field == field) return row;
    }
    ADD_FAILURE() << "no row for field " << static_cast<int>(field);
    return kNone;
}

// held is what the set holds as its registration, and differs is the mark the row is expected to
// carry for it.
struct HeldRegistrationCase {
    std::string name;
    QString held;
    bool differs;
};

class CertificateRegistrationHeld : public ::testing::TestWithParam<HeldRegistrationCase> {};

}  // namespace

// Only the car name and first registration are set: an equal car name gets no mark, the month
// 2016-03 against 2019-05 gets ≠, and every field the set leaves empty shows no held text and no
// mark even though the certificate has a value.
TEST(CertificateFieldRows, ListEveryValueReadInTheWindowsOrderWithWhatTheSetHolds) {
    InputSet set;
    set.details.carName = QStringLiteral("テストモータース");
    set.details.firstRegistration = QStringLiteral("2016-03");
    const std::vector<CertificateFieldRow> rows = CertificateFieldRows(FieldsCertificate(), set);
    QStringList lines;
    for (const CertificateFieldRow& row : rows) {
        // Each row becomes "label|read|held|mark", so one list comparison checks the order, the
        // formatting of the read values (1100 as "1,100 kg", 2019-05 as "2019年5月") and the marks
        // together.
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(row.label, row.read, row.held, row.differs ? u"≠" : u"");
    }
    const QStringList expected{
        QStringLiteral("登録番号|品川 150 お 1007||"),
        QStringLiteral("車台番号|ABC1-2345678||"),
        QStringLiteral("型式|ABC-XY12||"),
        QStringLiteral("車名|テストモータース|テストモータース|"),
        QStringLiteral("初度登録年月|2019年5月|2016年3月|≠"),
        QStringLiteral("区分|登録自動車||"),
        QStringLiteral("用途|貨物||"),
        QStringLiteral("車両重量|1,100 kg||"),
        QStringLiteral("前前軸重|650 kg||"),
        QStringLiteral("乗車定員|5 人||"),
        QStringLiteral("有効期間の満了する日|2027年5月31日||"),
    };
    EXPECT_EQ(lines, expected);
}

// Full-width digits and ideographic spaces are compared as their ASCII forms, so only a changed
// office or number differs; an empty held value never differs.
TEST_P(CertificateRegistrationHeld, DiffersOnlyInItsCharactersNotInTheirWidthOrSpacing) {
    InputSet set;
    set.details.registration = GetParam().held;
    const CertificateFieldRow row =
        RowFor(CertificateFieldRows(FieldsCertificate(), set), CertificateField::kRegistration);
    EXPECT_EQ(row.differs, GetParam().differs);
    // The held text is the set's own, as typed, and is not normalised to the certificate's form.
    EXPECT_EQ(row.held, GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateRegistrationHeld,
    ::testing::Values(
        HeldRegistrationCase{"None", QString(), false},
        HeldRegistrationCase{"TheSame", QStringLiteral("品川 150 お 1007"), false},
        HeldRegistrationCase{"FullWidthDigits", QStringLiteral("品川１５０お１００７"), false},
        HeldRegistrationCase{"IdeographicSpaces", QStringLiteral("品川　１５０　お　１００７"),
                             false},
        HeldRegistrationCase{"AnotherNumber", QStringLiteral("品川 150 お 1008"), true},
        HeldRegistrationCase{"AnotherOffice", QStringLiteral("練馬 150 お 1007"), true}),
    tarvelo::testing::CaseName());

TEST(CertificateChoice, TakesNewValuesAndReplacesADifferingOneOnlyWhenChosen) {
    InputSet set;
    set.details.registration = QStringLiteral("品川 300 あ 1234");
    set.details.customer = QStringLiteral("お客様");
    set.car.use = CarValues::Use::kPassenger;
    set.car.seating = 5;

    // With nothing chosen, fields the set leaves empty take the certificate's value, and fields
    // where the set already differs keep the set's value.
    CertificateChoice choice{FieldsCertificate(), {}};
    InputSet kept = set;
    choice.ApplyTo(kept);
    EXPECT_EQ(kept.details.registration, QStringLiteral("品川 300 あ 1234"));
    EXPECT_EQ(kept.car.use, CarValues::Use::kPassenger);
    EXPECT_EQ(kept.details.chassisNumber, QStringLiteral("ABC1-2345678"));
    EXPECT_EQ(kept.details.firstRegistration, QStringLiteral("2019-05"));
    EXPECT_EQ(kept.car.vehicleWeightKg, 1100);
    EXPECT_EQ(kept.car.expiry, QStringLiteral("2027-05-31"));
    EXPECT_EQ(kept.car.seating, 5);
    EXPECT_EQ(kept.details.customer, QStringLiteral("お客様"));  // no field of the certificate

    choice.replaced = {CertificateField::kRegistration, CertificateField::kUse};
    InputSet replaced = set;
    choice.ApplyTo(replaced);
    EXPECT_EQ(replaced.details.registration, QStringLiteral("品川 150 お 1007"));
    EXPECT_EQ(replaced.car.use, CarValues::Use::kCargo);
    // Everything else as without the choice.
    replaced.details.registration = kept.details.registration;
    replaced.car.use = kept.car.use;
    EXPECT_EQ(replaced, kept);
}

TEST(CertificateChoice, KindIsHeldOnlyOnceTheSetHasCarValues) {
    CarCertificate kei = FieldsCertificate();
    kei.car.kind = CarValues::Kind::kKei;
    const InputSet fresh;
    // A fresh set has no car values, so its default kind is not compared against the certificate's
    // kind.
    EXPECT_FALSE(RowFor(CertificateFieldRows(kei, fresh), CertificateField::kKind).differs);
    InputSet taken = fresh;
    CertificateChoice{kei, {}}.ApplyTo(taken);
    EXPECT_EQ(taken.car.kind, CarValues::Kind::kKei);

    InputSet registered;
    // Setting only the seating gives the set car values, so its default kind, shown as 登録自動車, is
    // now held and differs from the kei read.
    registered.car.seating = 4;
    const CertificateFieldRow row =
        RowFor(CertificateFieldRows(kei, registered), CertificateField::kKind);
    EXPECT_TRUE(row.differs);
    EXPECT_EQ(row.held, QStringLiteral("登録自動車"));
    EXPECT_EQ(row.read, QStringLiteral("軽自動車"));
}

TEST(CertificateChoice, NeverAppliesATextTheInputFileCannotKeep) {
    CarCertificate c = FieldsCertificate();
    c.carName = QStringLiteral("𠮷野モータース");  // no code in code page 932
    const std::vector<CertificateFieldRow> rows = CertificateFieldRows(c, InputSet{});
    const CertificateFieldRow& row = RowFor(rows, CertificateField::kCarName);
    // The problem text begins with the field's label and the character that cannot be kept.
    EXPECT_TRUE(row.problem.startsWith(QStringLiteral("車名：「𠮷」")));
    InputSet set;
    set.details.carName = QStringLiteral("前の車名");
    // The car name is chosen, yet the set keeps its old name, while the model code, which the set
    // lacked, is still taken.
    CertificateChoice{c, {CertificateField::kCarName}}.ApplyTo(set);
    EXPECT_EQ(set.details.carName, QStringLiteral("前の車名"));
    EXPECT_EQ(set.details.modelCode, QStringLiteral("ABC-XY12"));
}

TEST(RegistrationLacksKanji, WhenNoKanjiOrKanaStandsBeforeTheClassNumber) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("品川 150 お 1007"), false},
        {QStringLiteral("とちぎ 500 あ 12"), false},  // an office in kana
        {QStringLiteral("ナンバー 1"), false},        // katakana
        {QStringLiteral("150 お 1007"), true},        // the office lost
        {QStringLiteral(" 150  1007"), true},         // every kanji and kana lost
        {QStringLiteral("ABC 150"), true},            // letters where the office should be
        {QString(), false},
    };
    // Each case's registration is streamed with a failure, so the failing input is shown.
    for (const auto& [registration, lacks] : cases) {
        EXPECT_EQ(RegistrationLacksKanji(registration), lacks) << registration.toStdString();
    }
}

TEST(ScannerSettings, KeepsThePortBesideTheShopAndGivesNothingWithoutAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path lies in a folder that does not exist yet, and the first read happens before any
    // file is written.
    const QString path = dir.filePath(QStringLiteral("tarvelo/tarvelo.conf"));
    EXPECT_EQ(ReadScannerPort(path), QString());
    ShopDetails shop;
    shop.name = QStringLiteral("テストタイヤ");
    // An empty string means the write succeeded.
    ASSERT_EQ(WriteShopDetails(shop, path), QString());
    ASSERT_EQ(WriteScannerPort(QStringLiteral("/dev/ttyACM1"), path), QString());
    EXPECT_EQ(ReadScannerPort(path), QStringLiteral("/dev/ttyACM1"));
    // The port was written after the shop, and the shop reads back unchanged, so writing the port
    // keeps the file's other sections.
    EXPECT_EQ(ReadShopDetails(path), shop);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The port sits in its own [certificate] section with a newline after it.
    EXPECT_TRUE(file.readAll().contains("[certificate]\nscanner_port=/dev/ttyACM1\n"));
}
