// The load window of the input form: opened by Ctrl+L, it works out each axle's load check
// as values are typed, gives them back on "O K" for the form's set, discards them on
// Escape, and refuses a value out of range with a warning that names the range.
#include "gui/input/frmload.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/analysis/colours.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "windows.h"

using tarvelo::frmLoad;
using tarvelo::LoadValues;
using tarvelo::TyreStandard;
using tarvelo::testing::Control;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::ShowActive;

namespace {

// Turns the core's colour triple into a QColor with full opacity, so it can be compared with the
// colour a palette gives back.
QColor Colour(const tarvelo::Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The standard's item: 1 JATMA, 2 ETRTO, 3 XL, after the empty item.
void PickStandard(QWidget* window, const QString& list, int item) {
    // Picking by index sets the list as a program would, with no mouse or keys; item 0 is the
    // empty item, so 1 picks JATMA and 3 picks XL.
    Control<QComboBox>(window, list)->setCurrentIndex(item);
}

// The box gets the focus before typing so that a later Tab counts as leaving it, and is emptied
// first so that a value it already shows is replaced rather than added to; keyClicks sends real
// key events, so the box's own limits apply to what is typed, which is what turns "2305" into
// "230" below.
void TypeInto(QWidget* window, const QString& box, const QString& text) {
    auto* edit = Control<QLineEdit>(window, box);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
}

}  // namespace

// Builds on InputFormTest, which supplies form_ and platform(); each test reaches the load window
// either through the form's Ctrl+L (Open) or straight from a set (OpenAlone).
class FrmLoadTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void init() {
        InputFormTest::init();
        // Fills the form after the base init, so every window opened by Ctrl+L has tyre sizes to
        // show.
        tarvelo::testing::Fill(form_, kExampleCar);
    }

    void ctrlLOpensTheWindow() {
        QCOMPARE(Control<QAction>(form_, "mnuLoad")->text(),
                 QStringLiteral("負荷能力・空気圧(&L)..."));
        frmLoad* window = Open();
        QVERIFY(window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("負荷能力・空気圧"));
        // Combo11 to Combo25 give the front both sizes; kExampleCar gives the rear only its size
        // after the change, so its size before shows "未入力".
        QCOMPARE(Control<QLabel>(window, "lblSizesFront")->text(),
                 QStringLiteral("変更前 205/55R16　≫　変更後 215/45R17"));
        QCOMPARE(Control<QLabel>(window, "lblSizesRear")->text(),
                 QStringLiteral("変更前 未入力　≫　変更後 215/45R17"));
        QVERIFY(Control<QLabel>(window, "lblNotice")->text().contains(u"目安"));
        QVERIFY(Control<QLabel>(window, "lblNotice")->text().contains(u"メーカーの負荷能力表"));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(platform().helpFiles().size(), qsizetype{1});
        QVERIFY(platform().helpFiles()[0].endsWith(u"/load.html"));
    }

    // With 230 kPa specified and 91 JATMA before (600 kg), the tyre after the change.
    void workedExample_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("capacityAfter");
        QTest::addColumn<QString>("judgement");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("comment");
        // OK rows use black text, while the NG row shows both its judgement and its comment in
        // AlarmRed.
        const QColor black = Colour(tarvelo::colours::Black);
        // 87 JATMA reaches 545 kg, below the 600 kg of the tyre before, and the row expects "なし"
        // as the pressure.
        QTest::newRow("87 JATMA: no pressure will do")
            << "87" << 1 << "なし"
            << "545kg"
            << "NG" << Colour(tarvelo::colours::Pink) << Colour(tarvelo::colours::AlarmRed)
            << "負荷能力が不足します。ロードインデックスの大きいタイヤを選んでください。";
        // 91 XL reaches the 600 kg of the tyre before only at 280 kPa, so the judgement is OK on
        // yellow together with the pressure to set.
        QTest::newRow("91 XL at 280 kPa")
            << "91" << 3 << "280kPa"
            << "600kg"
            << "OK" << Colour(tarvelo::colours::Yellow) << black
            << "空気圧を280kPaにすれば変更前と同等以上の負荷能力になります。";
        QTest::newRow("91 ETRTO at 250 kPa")
            << "91" << 2 << "250kPa"
            << "615kg"
            << "OK" << Colour(tarvelo::colours::Yellow) << black
            << "空気圧を250kPaにすれば変更前と同等以上の負荷能力になります。";
        // 94 JATMA already gives 655 kg at the specified 230 kPa, which is at least 600 kg, so the
        // judgement is OK on blue with no pressure change.
        QTest::newRow("94 JATMA at the specified pressure")
            << "94" << 1 << "230kPa"
            << "655kg"
            << "OK" << Colour(tarvelo::colours::Blue) << black
            << "指定空気圧のままで変更前と同等以上の負荷能力があります。";
    }

    void workedExample() {
        QFETCH(QString, index);
        QFETCH(int, standard);
        QFETCH(QString, pressure);
        QFETCH(QString, capacityAfter);
        QFETCH(QString, judgement);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QString, comment);
        // The window is made from an empty set, so no value from the form enters the results; the
        // boxes are typed in this order: pressure, index before, standard before, index after,
        // standard after.
        frmLoad* window = OpenAlone(tarvelo::InputSet{});
        TypeInto(window, "txtPressureFront", "230");
        TypeInto(window, "txtIndexBeforeFront", "91");
        PickStandard(window, "cboStandardBeforeFront", 1);
        TypeInto(window, "txtIndexAfterFront", index);
        PickStandard(window, "cboStandardAfterFront", standard);

        // The tyre before is the same in every row: 91 JATMA gives 615 kg at most and 600 kg at
        // the typed 230 kPa.
        QCOMPARE(Control<QLabel>(window, "lblMaxBeforeFront")->text(), QStringLiteral("615kg"));
        QCOMPARE(Control<QLabel>(window, "lblCapacityBeforeFront")->text(),
                 QStringLiteral("600kg"));
        QCOMPARE(Control<QLabel>(window, "lblPressureFront")->text(), pressure);
        QCOMPARE(Control<QLabel>(window, "lblCapacityAfterFront")->text(), capacityAfter);
        auto* field = Control<QLineEdit>(window, "txtJudgementFront");
        QCOMPARE(field->text(), judgement);
        // The judgement's colours are read from the box's palette (Base and Text), and the
        // comment's text colour must match the judgement's.
        QCOMPARE(field->palette().color(QPalette::Base), background);
        QCOMPARE(field->palette().color(QPalette::Text), text);
        auto* line = Control<QLabel>(window, "lblCommentFront");
        QCOMPARE(line->text(), comment);
        QCOMPARE(line->palette().color(QPalette::WindowText), text);
        // The rear, with nothing typed, shows no judgement.
        QCOMPARE(Control<QLineEdit>(window, "txtJudgementRear")->text(), QString());
    }

    // "O K" keeps the values in the form's set: the next save writes the load block.
    void okKeepsTheValues() {
        // The set is copied before the window opens, so the comparison below can show that only
        // the load part changed.
        const tarvelo::InputSet entries = form_->CurrentInput();
        frmLoad* window = Open();
        TypeInto(window, "txtPressureFront", "230");
        TypeInto(window, "txtIndexBeforeFront", "91");
        PickStandard(window, "cboStandardBeforeFront", 1);
        TypeInto(window, "txtIndexAfterFront", "91");
        PickStandard(window, "cboStandardAfterFront", 3);
        Control<QPushButton>(window, "cmdOK")->click();
        QVERIFY(Windows("frmLoad").isEmpty());

        LoadValues expected;
        // The front values: 230 kPa specified, 91 JATMA before, and 91 XL after, which is item 3
        // of the list.
        expected.front = {230, {91, TyreStandard::JATMA}, {91, TyreStandard::XL}};
        QVERIFY(form_->CurrentInput().load == expected);
        // Only the load values change: every entry stays as it was.
        tarvelo::InputSet changed = entries;
        changed.load = expected;
        QVERIFY(form_->CurrentInput() == changed);

        // The directory is removed when the test ends; ReturnNextFile makes the save dialog answer
        // with this path.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.ipw"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Splitting on LF leaves an empty piece after the last CR LF, so 47 lines give 48 pieces.
        QCOMPARE(lines.size(), 48);  // 47 lines, each ended by CR LF
        // Pieces 36 to 46 are the load block: the marker "LOAD1", then the values as the file
        // stores them, with 230, 91 JATMA and 91 XL among them.
        QCOMPARE(lines.mid(36, 11),
                 (QList<QByteArray>{"\"LOAD1\"\r", "230\r", "0\r", "91\r", "\"JATMA\"\r", "0\r",
                                    "\"\"\r", "91\r", "\"XL\"\r", "0\r", "\"\"\r"}));

        // Opened again, the window shows what it kept.
        window = Open();
        QCOMPARE(Control<QLineEdit>(window, "txtIndexAfterFront")->text(), QStringLiteral("91"));
        // The XL item's text in the list is "ETRTO XL（エクストラロード）".
        QCOMPARE(Control<QComboBox>(window, "cboStandardAfterFront")->currentText(),
                 QStringLiteral("ETRTO XL（エクストラロード）"));
    }

    // Made from a set alone, the window shows the set's load values and gives back what
    // "O K" accepted; "キャンセル" gives back nothing.
    void givesBackTheValuesOnOk() {
        // Only the front has load values and the set holds no tyre sizes, so the rear pressure box
        // is empty and both sizes show "未入力".
        tarvelo::InputSet set;
        set.load.front = {230, {91, TyreStandard::JATMA}, {91, TyreStandard::XL}};
        frmLoad* window = OpenAlone(set);
        QCOMPARE(Control<QLineEdit>(window, "txtPressureFront")->text(), QStringLiteral("230"));
        QCOMPARE(Control<QComboBox>(window, "cboStandardAfterFront")->currentText(),
                 QStringLiteral("ETRTO XL（エクストラロード）"));
        QCOMPARE(Control<QLineEdit>(window, "txtPressureRear")->text(), QString());
        QCOMPARE(Control<QLabel>(window, "lblSizesFront")->text(),
                 QStringLiteral("変更前 未入力　≫　変更後 未入力"));
        // The spy counts the accepted signal, so the test can check that one click gave exactly
        // one acceptance before Result is read.
        QSignalSpy accepted(window, &QDialog::accepted);
        TypeInto(window, "txtPressureRear", "250");
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(accepted.size(), 1);
        LoadValues expected = set.load;
        expected.rear.specifiedPressureKpa = 250;
        QVERIFY(window->Result() == expected);

        // A fresh window from the same set; cancelling must emit rejected exactly once.
        window = OpenAlone(set);
        QSignalSpy rejected(window, &QDialog::rejected);
        auto* cancel = Control<QPushButton>(window, "cmdCancel");
        QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
        cancel->click();
        QCOMPARE(rejected.size(), 1);
    }

    // The boxes are the input form's number boxes: the focus arriving by Tab selects
    // nothing, and the input method stays off.
    void boxesAreTheFormsNumberBoxes() {
        frmLoad* window = OpenAlone(tarvelo::InputSet{});
        TypeInto(window, "txtIndexBeforeFront", "91");
        auto* next = Control<QLineEdit>(window, "txtIndexAfterFront");
        TypeInto(window, "txtIndexAfterFront", "94");
        Control<QComboBox>(window, "cboStandardBeforeFront")->setFocus();
        // Tab moves from the standard list to the index box after it; that box already holds "94",
        // so any selection made on arrival would show.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY(!next->hasSelectedText());
        QVERIFY(!next->testAttribute(Qt::WA_InputMethodEnabled));
        // Three digits at most.
        TypeInto(window, "txtPressureFront", "2305");
        QCOMPARE(Control<QLineEdit>(window, "txtPressureFront")->text(), QStringLiteral("230"));
    }

    void escapeDiscards() {
        frmLoad* window = Open();
        TypeInto(window, "txtPressureFront", "230");
        // Escape closes the window, and the form's load values stay at their default.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(Windows("frmLoad").isEmpty());
        QVERIFY(form_->CurrentInput().load == LoadValues{});
    }

    void dataClearClearsThem() {
        frmLoad* window = Open();
        TypeInto(window, "txtPressureRear", "250");
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(form_->CurrentInput().load.rear.specifiedPressureKpa, 250);
        // The form's Command2 clears the load values together with the other entries, so a
        // reopened window shows an empty rear pressure.
        Control<QPushButton>(form_, "Command2")->click();
        QVERIFY(form_->CurrentInput().load == LoadValues{});
        QCOMPARE(Control<QLineEdit>(Open(), "txtPressureRear")->text(), QString());
    }

    // A value out of range is refused when its box is left, or at "O K", with the warning
    // that names the range; the box is emptied and the window stays open.
    void valueOutOfRangeIsRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byOk");
        QTest::addColumn<QString>("warning");
        // The expected warnings end in two full-width spaces, so each comparison checks the exact
        // text.
        const QString index =
            QStringLiteral("ロードインデックスは60～120の整数で入力してください。　　");
        const QString pressure =
            QStringLiteral("空気圧は150～450kPaの整数で入力してください。　　");
        // The rows test both ends of each range: 200 and 59 fall outside 60 to 120, while 451 and
        // 0 fall outside 150 to 450; half are refused on Tab and half at O K.
        QTest::newRow("load index 200, box left") << "txtIndexBeforeFront"
                                                  << "200" << false << index;
        QTest::newRow("load index 59, at O K") << "txtIndexAfterRear"
                                               << "59" << true << index;
        QTest::newRow("pressure 451, box left") << "txtPressureFront"
                                                << "451" << false << pressure;
        QTest::newRow("pressure 0, at O K") << "txtPressureRear"
                                            << "0" << true << pressure;
    }

    void valueOutOfRangeIsRefused() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, byOk);
        QFETCH(QString, warning);
        frmLoad* window = Open();
        TypeInto(window, box, typed);
        if (byOk) {
            Control<QPushButton>(window, "cmdOK")->click();
        } else {
            QTest::keyClick(Control<QLineEdit>(window, box), Qt::Key_Tab);
        }
        // Exactly one message, with the program's title; the box is emptied, the window stays
        // open, and the form's values stay at their default, since neither path accepts.
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].text, warning);
        QCOMPARE(platform().messages()[0].title, QStringLiteral("Tarvelo 2005"));
        QCOMPARE(Control<QLineEdit>(window, box)->text(), QString());
        QCOMPARE(Windows("frmLoad").size(), qsizetype{1});
        QVERIFY(form_->CurrentInput().load == LoadValues{});
    }

  private:
    // The front wheel and tyre before and after the change; the rear tyre after only.
    const QList<std::pair<QString, QString>> kExampleCar{
        {"Combo11", "16"}, {"Combo12", "6.5"}, {"Combo14", "205"}, {"Combo15", "55"},
        {"Combo21", "17"}, {"Combo22", "7"},   {"Combo24", "215"}, {"Combo25", "45"},
        {"Combo26", "17"}, {"Combo29", "215"}, {"Combo30", "45"}};

    // Wraps the shared helper so that calls in the class can write Windows(...).
    static QList<QWidget*> Windows(const QString& name) { return tarvelo::testing::Windows(name); }

    // The window made from a set alone, as no input form holds one.
    static frmLoad* OpenAlone(const tarvelo::InputSet& set) {
        // Made with no input form behind it; if the window cannot be shown, the test run stops.
        auto* window = new frmLoad(set);
        if (!ShowActive(window)) qFatal("the load window is not shown");
        return window;
    }

    // Ctrl+L on the form must leave exactly one frmLoad window; any other count stops the run and
    // reports that count, and the cast checks the window's type.
    frmLoad* Open() {
        QTest::keyClick(form_, Qt::Key_L, Qt::ControlModifier);
        const QList<QWidget*> found = Windows("frmLoad");
        if (found.size() != 1) qFatal("Ctrl+L opened %d load windows", int(found.size()));
        auto* window = dynamic_cast<frmLoad*>(found.front());
        if (window == nullptr || !ShowActive(window)) qFatal("the load window is not shown");
        return window;
    }
};

// Builds main, which creates the application and runs each private slot with init and cleanup
// around it; the moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FrmLoadTest)
#include "frmload_test.moc"
