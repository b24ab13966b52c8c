// The certificate window: opened by Ctrl+K from the input form and from the report window, it
// reads the inspection app's file, the codes' text a keyboard scanner types and a serial
// scanner's bytes, lists every value beside the set's, marks one the set holds otherwise,
// replaces it only when ticked, and "反映" puts the values into the report's details and the
// car's values.
#include "gui/certificate/frmcertificate.h"

#include <pty.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/files/datafile.h"
#include "core/files/scannersettings.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "gui/kit/judgementcolours.h"
#include "gui/report/frmreport.h"
#include "testdata.h"
#include "windows.h"

using tarvelo::CarValues;
using tarvelo::frmCertificate;
using tarvelo::frmReport;
using tarvelo::testing::Control;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::ShowActive;
using tarvelo::testing::Windows;
using namespace Qt::StringLiterals;

namespace {

// The car of tests/data/report.ipw as its certificate would give it, of our own making: the
// registration differs from the one typed ("12-34"), the car name is the maker's, the
// chassis number and the first registration are the same written another way.
QByteArray CertificateAppFile() {
    const QJsonObject certInfo{
        {"EntryNoCarNo", u"品川　３００　あ　１２３４"_s},
        {"CarNo", u"ＺＶＷ５０－１２３４５６７"_s},
        {"Model", u"ＤＡＡ－ＺＶＷ５０"_s},
        {"CarName", u"トヨタ"_s},
        {"FirstregistdateE", u"平成"_s},
        {"FirstregistdateY", u"28"_s},
        {"FirstregistdateM", u" 3"_s},
        {"Use", u"乗用"_s},
        {"CarWgt", u"１，３６０"_s},
        {"CarTotalWgt", u"１，６３５（１，５００）"_s},
        {"Cap", u"５"_s},
        {"RegistCarLightCar", u"01"_s},
        {"OwnerName", u"見本　太郎"_s},
    };
    return QJsonDocument(QJsonObject{{"CertInfoImportFileVersion", "1.0"}, {"CertInfo", certInfo}})
        .toJson();
}

// A registered car's code 2 and code 3 of our own making, after the record sheet's layout.
const QString kCertCode2 = u"2/品川３００あ１２３４　　/1/ZVW50-1234567/2ZR/1"_s;
const QString kCertCode3 = u"2/1/177770001/270214/1603/DAA-ZVW50/0080/-/-/0056/1/1/1/1"_s;

const QString kKeyboardHint =
    u"登録番号の漢字が読み取れていません。キーボード入力のスキャナは漢字を送れません。"
    u"スキャナをシリアル（USB-COM）モードにして「スキャナ」で読み取って下さい。"_s;

// "項目|読み取った値|現在の値|比較" of each row of the values read.
QStringList Rows(QWidget* window) {
    auto* grid = Control<QTableWidget>(window, "grdFields");
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column) cells << grid->item(row, column)->text();
        rows << cells.join(u'|');
    }
    return rows;
}

int RowOf(QWidget* window, const QString& label) {
    auto* grid = Control<QTableWidget>(window, "grdFields");
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0)->text() == label) return row;
    }
    qFatal("no row %s", qPrintable(label));
}

// The tick box of a value's row: in the last column, only where the set holds another value.
QTableWidgetItem* ReplaceBox(QWidget* window, const QString& label) {
    return Control<QTableWidget>(window, "grdFields")->item(RowOf(window, label), 4);
}

// Types a text as a scanner in keyboard mode does, one character after another, Enter at
// each line's end (Qt Test's key clicks know only ASCII).
void TypeCodes(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        const bool enter = c == u'\n';
        const int key = enter ? Qt::Key_Return : Qt::Key_unknown;
        const QString typed = enter ? u"\r"_s : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &release);
    }
}

// A serial scanner stood in for by a pseudo-terminal: the window opens its slave side as a
// serial port, the test writes to the master side.
class FakeScanner {
  public:
    FakeScanner() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) qFatal("openpty failed");
        path_ = QString::fromLocal8Bit(name);
    }
    ~FakeScanner() {
        ::close(slave_);
        Unplug();
    }
    FakeScanner(const FakeScanner&) = delete;
    FakeScanner& operator=(const FakeScanner&) = delete;
    const QString& path() const { return path_; }
    // The scanner's cable pulled: reading the port fails from now on.
    void Unplug() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    bool Send(const QByteArray& bytes) const {
        return ::write(master_, bytes.constData(), static_cast<size_t>(bytes.size())) ==
               bytes.size();
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

}  // namespace

class FrmCertificateTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void init() {
        InputFormTest::init();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir().filePath(u"config"_s)));
        form_->OpenInputFile(tarvelo::testing::kTestData + u"report.ipw"_s);
    }
    void cleanup() {
        qunsetenv("XDG_CONFIG_HOME");
        InputFormTest::cleanup();
    }

    void ctrlKOpensTheWindowFromTheInputForm() {
        QCOMPARE(Control<QAction>(form_, "mnuCertificate")->text(), u"車検証読込(&K)..."_s);
        frmCertificate* window = OpenOver(form_);
        QVERIFY(window->isModal());
        QCOMPARE(window->windowTitle(), u"車検証読込"_s);
        QCOMPARE(Control<QPushButton>(window, "cmdOpenFile")->text(), u"ファイルを開く"_s);
        QCOMPARE(Control<QPushButton>(window, "cmdScanner")->text(), u"スキャナ"_s);
        QCOMPARE(Control<QPushButton>(window, "cmdApply")->text(), u"反映"_s);
        QVERIFY(!Control<QPushButton>(window, "cmdApply")->isEnabled());
        QVERIFY(Control<QPlainTextEdit>(window, "txtCodes")->hasFocus());
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(platform().helpFiles().size(), qsizetype{1});
        QVERIFY(platform().helpFiles()[0].endsWith(u"/certificate.html"));
        // Enter, which a keyboard scanner sends after each code, neither applies nor closes.
        QTest::keyClick(Control<QTableWidget>(window, "grdFields"), Qt::Key_Return);
        QVERIFY(window->isVisible());
    }

    // A text box of the form keeps no Ctrl+K of its own (an X11 desktop's delete to the end
    // of the line gives way to the shortcut): the window opens from it too.
    void ctrlKOpensTheWindowFromANumberBox() {
        auto* box = Control<QLineEdit>(form_, "Text13");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(Windows("frmCertificate").size(), qsizetype{1});
    }

    void aFileMarksTheValuesTheSetHoldsOtherwiseAndReplacesOnlyThoseTicked() {
        frmCertificate* window = OpenOver(form_);
        const QString path = dir().filePath(u"車検証.json"_s);
        QVERIFY(tarvelo::testing::WriteFile(path, CertificateAppFile()));
        platform().ReturnNextFile(path);
        Control<QPushButton>(window, "cmdOpenFile")->click();
        QCOMPARE(platform().fileDialogs().back().title, u"ファイルを開く"_s);

        QCOMPARE(Rows(window), (QStringList{
                                   u"登録番号|品川 300 あ 1234|品川 300 あ 12-34|≠"_s,
                                   u"車台番号|ZVW50-1234567|ZVW50-1234567|同じ"_s,
                                   u"型式|DAA-ZVW50|DAA-ZVW50|同じ"_s,
                                   u"車名|トヨタ|プリウス|≠"_s,
                                   u"初度登録年月|2016年3月|2016年3月|同じ"_s,
                                   u"区分|登録自動車||新規"_s,
                                   u"用途|乗用||新規"_s,
                                   u"車両重量|1,360 kg||新規"_s,
                                   u"乗車定員|5 人||新規"_s,
                               }));
        // The mark survives a black-and-white copy: a sign of its own and bold, on yellow.
        auto* grid = Control<QTableWidget>(window, "grdFields");
        const int differing = RowOf(window, u"車名"_s);
        QVERIFY(grid->item(differing, 1)->font().bold());
        QCOMPARE(grid->item(differing, 1)->background().color(),
                 tarvelo::ToQColor(tarvelo::colours::Yellow));
        QVERIFY(!grid->item(RowOf(window, u"型式"_s), 1)->font().bold());
        QCOMPARE(ReplaceBox(window, u"車名"_s)->checkState(), Qt::Unchecked);
        QVERIFY(ReplaceBox(window, u"車名"_s)->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(ReplaceBox(window, u"用途"_s)->flags() & Qt::ItemIsUserCheckable));
        // The gross weight "1,635 (1,500)" is no plain number: refused, and said so.
        auto* warnings = Control<QListWidget>(window, "lstWarnings");
        QCOMPARE(warnings->count(), 1);
        QVERIFY2(warnings->item(0)->text().startsWith(u"車両総重量"),
                 qPrintable(warnings->item(0)->text()));
        QCOMPARE(
            Control<QLabel>(window, "lblStatus")->text(),
            u"「車検証.json」から 9 項目を読み取りました。現在の値と異なる項目が 2 あります（≠）。"_s);

        ReplaceBox(window, u"車名"_s)->setCheckState(Qt::Checked);
        Control<QPushButton>(window, "cmdApply")->click();
        const tarvelo::InputSet set = form_->CurrentInput();
        QCOMPARE(set.details.carName, u"トヨタ"_s);
        QCOMPARE(set.details.registration, u"品川 300 あ 12-34"_s);  // not ticked
        QCOMPARE(set.details.customer, u"山田 太郎"_s);
        QCOMPARE(set.car.use, CarValues::Use::kPassenger);
        QCOMPARE(set.car.vehicleWeightKg, std::optional<int>(1360));
        QCOMPARE(set.car.grossWeightKg, std::optional<int>());
        QCOMPARE(set.car.seating, std::optional<int>(5));
    }

    // A picture is read for its codes; one without any is refused and says so, and the
    // values read before are no longer offered.
    void aPictureWithoutCodesIsRefused() {
        frmCertificate* window = OpenOver(form_);
        Control<QPlainTextEdit>(window, "txtCodes")
            ->setPlainText(kCertCode2 + u"\n"_s + kCertCode3);
        QVERIFY(Control<QPushButton>(window, "cmdApply")->isEnabled());
        const QString path = dir().filePath(u"白紙.png"_s);
        QImage blank(300, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(path, "PNG"));
        platform().ReturnNextFile(path);
        Control<QPushButton>(window, "cmdOpenFile")->click();
        QCOMPARE(Control<QLabel>(window, "lblStatus")->text(),
                 u"「白紙.png」を読み取れません：画像に二次元コードが見つかりません。"_s);
        QCOMPARE(Rows(window), QStringList());
        QVERIFY(!Control<QPushButton>(window, "cmdApply")->isEnabled());
    }

    // From the report window the values go into its boxes, and with its "O K" into the set.
    void openedFromTheReportWindowFillsItsDetails() {
        QTest::keyClick(form_, Qt::Key_R, Qt::ControlModifier);
        const QList<QWidget*> reports = Windows("frmReport");
        QCOMPARE(reports.size(), qsizetype{1});
        auto* report = dynamic_cast<frmReport*>(reports.front());
        QVERIFY(ShowActive(report));
        QCOMPARE(Control<QPushButton>(report, "cmdCertificate")->text(), u"車検証読込(&K)..."_s);
        auto* customer = Control<QLineEdit>(report, "txtCustomer");
        customer->setFocus();
        QTest::keyClick(customer, Qt::Key_K, Qt::ControlModifier);
        const QList<QWidget*> found = Windows("frmCertificate");
        QCOMPARE(found.size(), qsizetype{1});
        auto* window = dynamic_cast<frmCertificate*>(found.front());
        QVERIFY(ShowActive(window));
        Control<QPlainTextEdit>(window, "txtCodes")
            ->setPlainText(kCertCode3 + u"\n"_s + kCertCode2);
        QCOMPARE(Rows(window).first(), u"登録番号|品川 300 あ 1234|品川 300 あ 12-34|≠"_s);
        ReplaceBox(window, u"登録番号"_s)->setCheckState(Qt::Checked);
        Control<QPushButton>(window, "cmdApply")->click();
        QVERIFY(ShowActive(report));
        QCOMPARE(Control<QLineEdit>(report, "txtRegistration")->text(), u"品川 300 あ 1234"_s);
        QCOMPARE(Control<QLineEdit>(report, "txtCarName")->text(), u"プリウス"_s);
        QCOMPARE(report->Result().car.axleFfKg, std::optional<int>(800));
        QCOMPARE(report->Result().car.expiry, u"2027-02-14"_s);

        Control<QPushButton>(report, "cmdOK")->click();
        const tarvelo::InputSet set = form_->CurrentInput();
        QCOMPARE(set.details.registration, u"品川 300 あ 1234"_s);
        QCOMPARE(set.car.axleRrKg, std::optional<int>(560));
        QCOMPARE(set.car.typeNumber, u"17777"_s);
    }

    // A scanner in keyboard mode types no kanji: the registration is lost, and the window
    // says once to use the serial mode, in the reader's reason when the codes are refused,
    // in a line of its own when they are read without the office's name.
    void codesWithoutKanjiTellTheUserToUseTheSerialMode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");  // its start
        QTest::addColumn<QString>("hint");
        QTest::newRow("every kanji lost")
            << u"2/300 1234/1/ZVW50-1234567/2ZR/1\n"_s + kCertCode3
            << u"二次元コードを読み取れません：登録番号の漢字がない二次元コードです。"_s
            << QString();
        QTest::newRow("the office's name lost")
            << u"2/３００あ１２３４　　　　/1/ZVW50-1234567/2ZR/1\n"_s + kCertCode3
            << u"二次元コードから 10 項目を読み取りました。"_s << kKeyboardHint;
        QTest::newRow("read whole") << kCertCode2 + u"\n"_s + kCertCode3
                                    << u"二次元コードから 10 項目を読み取りました。"_s << QString();
        QTest::newRow("code 3 alone")
            << kCertCode3 << u"二次元コードから 8 項目を読み取りました。"_s << QString();
    }
    void codesWithoutKanjiTellTheUserToUseTheSerialMode() {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(QString, hint);
        frmCertificate* window = OpenOver(form_);
        auto* codes = Control<QPlainTextEdit>(window, "txtCodes");
        codes->setFocus();
        TypeCodes(codes, typed);
        const QString shown = Control<QLabel>(window, "lblStatus")->text();
        QVERIFY2(shown.startsWith(status), qPrintable(shown));
        QCOMPARE(Control<QLabel>(window, "lblHint")->text(), hint);
        const bool lost = typed.contains(u"/300") || typed.contains(u"/３００");
        QCOMPARE((shown + hint).count(u"シリアル（USB-COM）モード"), lost ? 1 : 0);
    }

    // The scanner sends the codes in Shift_JIS, in pieces cut anywhere, even inside a
    // character; the port used is kept for the next time.
    void aSerialScannersPiecesAreReadWhole() {
        FakeScanner scanner;
        frmCertificate* window = OpenOver(form_);
        Control<QComboBox>(window, "cboScannerPort")->setCurrentText(scanner.path());
        Control<QPushButton>(window, "cmdScanner")->click();
        QVERIFY(Control<QPushButton>(window, "cmdScanner")->isChecked());
        QCOMPARE(tarvelo::ReadScannerPort(), scanner.path());

        const QByteArray bytes = tarvelo::EncodeCp932(kCertCode2).value() + "\r" +
                                 tarvelo::EncodeCp932(kCertCode3).value() + "\r";
        // "2/" then the first byte of "品".
        QCOMPARE(bytes.mid(2, 2), QByteArray("\x95\x69"));
        QVERIFY(scanner.Send(bytes.left(3)));
        QVERIFY(scanner.Send(bytes.mid(3)));
        QTRY_COMPARE(Rows(window).size(), qsizetype{10});
        QCOMPARE(Rows(window).first(), u"登録番号|品川 300 あ 1234|品川 300 あ 12-34|≠"_s);
        QCOMPARE(Control<QLabel>(window, "lblScanner")->text(),
                 u"スキャナ：%1 から読み取っています（2 件受信）"_s.arg(scanner.path()));
        QCOMPARE(Control<QLabel>(window, "lblHint")->text(), QString());

        // Pressed again, it lets the port go.
        Control<QPushButton>(window, "cmdScanner")->click();
        QCOMPARE(Control<QLabel>(window, "lblScanner")->text(), u"スキャナ：止まっています"_s);
        // Opened again, the window offers the port last used.
        window->close();
        QVERIFY(ShowActive(form_));
        window = OpenOver(form_);
        QCOMPARE(Control<QComboBox>(window, "cboScannerPort")->currentText(), scanner.path());
    }

    // A port that fails while it is read (the scanner unplugged) is let go and said so,
    // rather than failing again and again.
    void anUnpluggedScannerIsLetGo() {
        FakeScanner scanner;
        frmCertificate* window = OpenOver(form_);
        QVERIFY(window->StartScanner(scanner.path()));
        scanner.Unplug();
        QTRY_VERIFY(!Control<QPushButton>(window, "cmdScanner")->isChecked());
        const QString status = Control<QLabel>(window, "lblStatus")->text();
        QVERIFY2(status.startsWith(
                     u"スキャナのポート %1 から読めなくなりました（"_s.arg(scanner.path())),
                 qPrintable(status));
        QCOMPARE(Control<QLabel>(window, "lblScanner")->text(), u"スキャナ：止まっています"_s);
    }

    void aPortThatCannotBeOpenedIsSaidSo() {
        frmCertificate* window = OpenOver(form_);
        QVERIFY(!window->StartScanner(u"/nonexistent/ttyACM9"_s));
        QVERIFY(!Control<QPushButton>(window, "cmdScanner")->isChecked());
        const QString status = Control<QLabel>(window, "lblStatus")->text();
        QVERIFY2(status.startsWith(u"スキャナのポート /nonexistent/ttyACM9 を開けませんでした（"),
                 qPrintable(status));
        QCOMPARE(tarvelo::ReadScannerPort(), QString());
    }

  private:
    frmCertificate* OpenOver(QWidget* owner) {
        QTest::keyClick(owner, Qt::Key_K, Qt::ControlModifier);
        const QList<QWidget*> found = Windows("frmCertificate");
        if (found.size() != 1) qFatal("Ctrl+K opened %d certificate windows", int(found.size()));
        auto* window = dynamic_cast<frmCertificate*>(found.front());
        if (window == nullptr || !ShowActive(window)) qFatal("the certificate window is not shown");
        return window;
    }
};

QTEST_MAIN(FrmCertificateTest)
#include "frmcertificate_test.moc"
