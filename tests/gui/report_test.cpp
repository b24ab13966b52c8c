// The report window "報告書": opened by Ctrl+R from the input form, the result sheet and the
// viewer; the incomplete warning; "O K" keeps the details in the form's set and saving writes
// them; Escape discards; a character the file cannot keep is refused as it is typed; "PDF に
// 保存" writes A4 portrait pages and a failed save warns and leaves what was there; printing
// goes through the platform; "店舗情報" round-trips through the settings file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "core/analysis/loadcapacity.h"
#include "core/files/inputfile.h"
#include "core/files/reportnumber.h"
#include "core/files/shopsettings.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "gui/report/frmreport.h"
#include "gui/report/frmshop.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "testdata.h"
#include "windows.h"

using tarvelo::frmReport;
using tarvelo::frmShop;
using tarvelo::InputSet;
using tarvelo::Platform;
using tarvelo::ReportDetails;
using tarvelo::TyreOrigin;
using tarvelo::WorkRecord;
using tarvelo::testing::Control;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::ShowActive;
using tarvelo::testing::Windows;

namespace {

InputSet SetOf(const char* fixture) {
    QFile file(tarvelo::testing::kTestData + QLatin1StringView(fixture));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture %s", fixture);
    return tarvelo::ApplyInputFile(tarvelo::ParseInputFile(file.readAll()), InputSet{});
}

// Types a text as a keyboard or an input method would, one character after another (Qt
// Test's key clicks know only ASCII).
void Type(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void TypeInto(QWidget* window, const char* box, const QString& text) {
    auto* edit = Control<QLineEdit>(window, box);
    edit->setFocus();
    edit->clear();
    Type(edit, text);
}

frmReport* OpenOver(QWidget* window) {
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    const QList<QWidget*> found = Windows("frmReport");
    if (found.size() != 1) return nullptr;
    auto* report = dynamic_cast<frmReport*>(found.front());
    return report && ShowActive(report) ? report : nullptr;
}

}  // namespace

class ReportTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void init() {
        InputFormTest::init();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir().filePath(QStringLiteral("config"))));
    }
    void cleanup() {
        qunsetenv("XDG_CONFIG_HOME");
        InputFormTest::cleanup();
    }

    void ctrlROpensTheWindowFromTheInputForm() {
        form_->SetInput(SetOf("report.ipw"));
        QCOMPARE(Control<QAction>(form_, "mnuReport")->text(), QStringLiteral("報告書(&R)..."));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        QVERIFY(window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("報告書"));
        QCOMPARE(Control<QLineEdit>(window, "txtCustomer")->text(), QStringLiteral("山田 太郎"));
        QCOMPARE(Control<QLineEdit>(window, "txtTorque")->text(), QStringLiteral("103"));
        // The number boxes take half-width digits, with the input method off.
        for (const char* box : {"txtOdometer", "txtTorque"})
            QVERIFY(!Control<QLineEdit>(window, box)->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!Control<QLabel>(window, "picPage1")->pixmap().isNull());
        QVERIFY(!Control<QLabel>(window, "picPage2")->pixmap().isNull());
        // The preview follows each keystroke.
        const QImage before = Control<QLabel>(window, "picPage1")->pixmap().toImage();
        TypeInto(window, "txtCustomer", QStringLiteral("鈴木"));
        QVERIFY(Control<QLabel>(window, "picPage1")->pixmap().toImage() != before);
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(platform().helpFiles().size(), qsizetype{1});
        QVERIFY(platform().helpFiles()[0].endsWith(u"/report.html"));
    }

    void incompleteSetShowsTheIncompleteWarning() {
        QTest::keyClick(form_, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(Windows("frmReport").isEmpty());
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].text,
                 tarvelo::kIncompleteWarning + QStringLiteral("　　"));
    }

    void okKeepsTheDetailsAndSavingWritesThem() {
        form_->SetInput(SetOf("load.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtCustomer", QStringLiteral("山田 太郎"));
        TypeInto(window, "txtTorque", QStringLiteral("103"));
        Control<QPushButton>(window, "cmdOK")->click();
        QVERIFY(Windows("frmReport").isEmpty());
        QCOMPARE(form_->CurrentInput().details.customer, QStringLiteral("山田 太郎"));
        QCOMPARE(form_->CurrentInput().details.torqueNm, 103);

        const QString path = dir().filePath(QStringLiteral("car.ipw"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 67);  // 36 + 11 + 19 lines, each ended by CR LF
        QCOMPARE(lines[47], QByteArray("\"REPORT1\"\r"));
        QCOMPARE(lines[48], QByteArray("\"\x8e\x52\x93\x63 \x91\xbe\x98\x59\"\r"));
        QCOMPARE(lines[64], QByteArray("103\r"));

        // Data clear empties them.
        Control<QAction>(form_, "mnuDataClear")->trigger();
        QVERIFY(form_->CurrentInput().details.IsEmpty());
    }

    void escapeDiscards() {
        form_->SetInput(SetOf("report.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtCustomer", QStringLiteral("鈴木"));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(Windows("frmReport").isEmpty());
        QCOMPARE(form_->CurrentInput().details.customer, QStringLiteral("山田 太郎"));
    }

    // A character the file cannot keep is refused as it is typed, naming it; the box keeps
    // what it had.
    void characterTheFileCannotKeepIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("double quote")
            << QStringLiteral("\"") << QStringLiteral("お客様名：「\"」(U+0022)は使えません。");
        QTest::newRow("hangul")
            << QStringLiteral("김")
            << QStringLiteral("お客様名：「김」(U+AE40)はファイルに保存できない文字です。");
    }
    void characterTheFileCannotKeepIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtCustomer", QStringLiteral("山田"));
        Type(Control<QLineEdit>(window, "txtCustomer"), typed);
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].text, warning);
        QCOMPARE(platform().messages()[0].title, QStringLiteral("報告書"));
        QCOMPARE(Control<QLineEdit>(window, "txtCustomer")->text(), QStringLiteral("山田"));
    }

    // A look-alike is taken as the character the file keeps, and the box shows that one.
    void lookAlikeIsShownAsKept() {
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtNote1", QStringLiteral("10時〜12時"));
        QVERIFY(platform().messages().empty());
        QCOMPARE(Control<QLineEdit>(window, "txtNote1")->text(), QStringLiteral("10時～12時"));
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(form_->CurrentInput().details.notes[0], QStringLiteral("10時～12時"));
    }

    // The first registration is read in any usual form wherever the details leave the
    // window, and kept as "YYYY-MM"; a month that is none stops each of them.
    void firstRegistrationReadWhereverTheDetailsLeave_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("O K") << "cmdOK";
        QTest::newRow("PDF に保存") << "cmdSavePdf";
        QTest::newRow("印刷") << "cmdPrint";
    }
    void firstRegistrationReadWhereverTheDetailsLeave() {
        QFETCH(QString, button);
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtFirstRegistration", QStringLiteral("2012-13"));
        Control<QPushButton>(window, button)->click();
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].text,
                 QStringLiteral("初度登録年月：「2012-13」は年月として読めません。2016-03、"
                                "2016年3月、平成28年3月、H28.3 のように書いてください。"));
        QVERIFY(platform().fileDialogs().empty());
        QVERIFY(platform().printDialogs().empty());
        QVERIFY(!Windows("frmReport").isEmpty());

        TypeInto(window, "txtFirstRegistration", QStringLiteral("平成24年5月"));
        platform().ReturnNextFile(dir().filePath(QStringLiteral("report.pdf")));
        Control<QPushButton>(window, button)->click();
        QCOMPARE(platform().messages().size(), size_t{1});
        if (button == u"cmdOK") {
            QCOMPARE(form_->CurrentInput().details.firstRegistration, QStringLiteral("2012-05"));
        } else {
            QCOMPARE(Control<QLineEdit>(window, "txtFirstRegistration")->text(),
                     QStringLiteral("2012-05"));
            QCOMPARE(window->Content().details.firstRegistration, QStringLiteral("2012-05"));
        }
    }

    // The name offered is the report's date and the car's registration, without the
    // characters a file name cannot hold, and a new one where that file is there.
    void pdfNameOfTheDateAndTheRegistration() {
        InputSet set = SetOf("complete.ipw");
        set.details.registration = QStringLiteral("品川 300 あ 12/34");
        form_->SetInput(set);
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        const QString first =
            dir().filePath(QStringLiteral("報告書_%1_品川 300 あ 1234.pdf").arg(date));
        platform().ReturnNextFile(first);
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QCOMPARE(QFileInfo(platform().fileDialogs().back().presetName).fileName(),
                 QStringLiteral("報告書_%1_品川 300 あ 1234.pdf").arg(date));
        QVERIFY(QFile::exists(first));
        // The next one goes beside it, under a name of its own.
        platform().ReturnNextFile(std::nullopt);
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QCOMPARE(platform().fileDialogs().back().presetName,
                 dir().filePath(QStringLiteral("報告書_%1_品川 300 あ 1234_2.pdf").arg(date)));
        QVERIFY(platform().messages().empty());
    }

    void savePdfWritesA4PortraitPages() {
        form_->SetInput(SetOf("report.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        const QString path = dir().filePath(QStringLiteral("report.pdf"));
        platform().ReturnNextFile(path);
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QVERIFY(platform().messages().empty());
        QCOMPARE(platform().fileDialogs().back().filter, QStringLiteral("PDF(*.pdf)"));
        QVERIFY(platform().fileDialogs().back().confirmOverwrite);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // Two pages, each A4 portrait: 595 by 842 points.
        QCOMPARE(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), qsizetype{2});
        QCOMPARE(pdf.count("/Type /Page\n"), qsizetype{2});
    }

    void failedSaveWarnsAndLeavesWhatWasThere_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << "missing/report.pdf" << QStringLiteral("ファイルまたはフォルダが見つかりません。");
        QTest::newRow("name of a folder") << "folder" << QString();
    }
    void failedSaveWarnsAndLeavesWhatWasThere() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir().path()).mkdir(QStringLiteral("folder")));
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        platform().ReturnNextFile(dir().filePath(name));
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QCOMPARE(platform().messages().size(), size_t{1});
        const QString text = platform().messages()[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("報告書を保存できませんでした。\r\n")),
                 qPrintable(text));
        if (!reason.isEmpty()) QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY(!QFile::exists(dir().filePath(QStringLiteral("missing"))));
        QVERIFY(QDir(dir().filePath(QStringLiteral("folder"))).isEmpty());
    }

    void printGoesThroughThePlatform() {
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        Control<QPushButton>(window, "cmdPrint")->click();
        QCOMPARE(platform().printDialogs().size(), size_t{1});
        QVERIFY(platform().printDialogs()[0].orientation == QPageLayout::Portrait);
        QCOMPARE(platform().pagePrintouts().size(), size_t{1});
        QCOMPARE(platform().pagePrintouts()[0].first.count("/Type /Page\n"), qsizetype{2});
        QVERIFY(platform().messages().empty());
    }

    // The result sheet keeps the set it was made from; the viewer reports its stored texts.
    void ctrlROpensTheWindowFromTheSheetAndTheViewer() {
        const InputSet set = SetOf("report.ipw");
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(*tarvelo::AnalyseSet(set).sheet, set);
        QVERIFY(ShowActive(sheet));
        frmReport* window = OpenOver(sheet);
        QVERIFY(window);
        QVERIFY(window->Content().details == set.details);
        QVERIFY(window->Content().analysis.loadValues == set.load);
        window->close();
        sheet->close();

        auto* viewer = new tarvelo::Form7();
        QVERIFY(ShowActive(viewer));
        viewer->OpenResultFile(tarvelo::testing::kTestData + QStringLiteral("analysed.rdw"));
        window = OpenOver(viewer);
        QVERIFY(window);
        QVERIFY(window->Content().details.IsEmpty());
        QVERIFY(window->Content().fromResultFile);
        QVERIFY(window->Content().analysis.loadValues.IsEmpty());
        QVERIFY(window->Content().analysis.fitmentInput.after[0].has_value());
    }

    // Details typed from the sheet survive "O K", the window opened again, "入力モードに戻る"
    // and "前回の入力を開く"; "キャンセル" discards what was typed.
    void detailsTypedFromTheSheetAreKept() {
        const InputSet set = SetOf("report.ipw");
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(*tarvelo::AnalyseSet(set).sheet, set);
        QVERIFY(ShowActive(sheet));
        frmReport* window = OpenOver(sheet);
        QVERIFY(window);
        TypeInto(window, "txtCustomer", QStringLiteral("鈴木 一郎"));
        Control<QPushButton>(window, "cmdOK")->click();
        QVERIFY(Windows("frmReport").isEmpty());

        window = OpenOver(sheet);
        QVERIFY(window);
        QCOMPARE(Control<QLineEdit>(window, "txtCustomer")->text(), QStringLiteral("鈴木 一郎"));
        TypeInto(window, "txtCustomer", QStringLiteral("佐藤"));
        Control<QPushButton>(window, "cmdCancel")->click();
        QVERIFY(Windows("frmReport").isEmpty());
        window = OpenOver(sheet);
        QVERIFY(window);
        QCOMPARE(Control<QLineEdit>(window, "txtCustomer")->text(), QStringLiteral("鈴木 一郎"));
        window->close();

        Control<QPushButton>(sheet, "F4_Command2")->click();
        // The test's own form is still there; input mode is the other one.
        QList<QWidget*> forms = Windows("Form2");
        forms.removeAll(form_);
        QCOMPARE(forms.size(), qsizetype{1});
        auto* form = dynamic_cast<tarvelo::Form2*>(forms.front());
        QVERIFY(form && ShowActive(form));
        Control<QAction>(form, "mnuFileLast")->trigger();
        QVERIFY(platform().messages().empty());
        InputSet expected = set;
        expected.details.customer = QStringLiteral("鈴木 一郎");
        QVERIFY(form->CurrentInput() == expected);
    }

    // The viewer keeps the details typed for its file until another file is opened.
    void detailsTypedFromTheViewerLastUntilAnotherFile() {
        auto* viewer = new tarvelo::Form7();
        QVERIFY(ShowActive(viewer));
        viewer->OpenResultFile(tarvelo::testing::kTestData + QStringLiteral("analysed.rdw"));
        frmReport* window = OpenOver(viewer);
        QVERIFY(window);
        TypeInto(window, "txtCustomer", QStringLiteral("鈴木"));
        Control<QPushButton>(window, "cmdCancel")->click();
        window = OpenOver(viewer);
        QVERIFY(window);
        QCOMPARE(Control<QLineEdit>(window, "txtCustomer")->text(), QString());
        TypeInto(window, "txtCustomer", QStringLiteral("鈴木"));
        Control<QPushButton>(window, "cmdOK")->click();
        window = OpenOver(viewer);
        QVERIFY(window);
        QCOMPARE(Control<QLineEdit>(window, "txtCustomer")->text(), QStringLiteral("鈴木"));
        QCOMPARE(window->Content().details.customer, QStringLiteral("鈴木"));
        window->close();

        viewer->OpenResultFile(tarvelo::testing::kTestData + QStringLiteral("analysed.rdw"));
        window = OpenOver(viewer);
        QVERIFY(window);
        QVERIFY(window->Content().details.IsEmpty());
    }

    // The work record typed in the window reaches the preview as it is typed and the form's
    // set with "O K", which saves it in the input file's work block.
    void workRecordTypedIsKeptAndSaved() {
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        // The pages are painted again with each value (what they print of it is the pages'
        // own matter).
        auto* page2 = Control<QLabel>(window, "picPage2");
        qint64 painted = page2->pixmap().cacheKey();
        const auto repainted = [&] {
            const qint64 now = page2->pixmap().cacheKey();
            return std::exchange(painted, now) != now;
        };
        TypeInto(window, "txtPressureFront", QStringLiteral("240"));
        QVERIFY(repainted());
        TypeInto(window, "txtPressureRear", QStringLiteral("230"));
        for (const char* box : {"chkTorqueFL", "chkTorqueRR", "chkWorkBalance", "chkWorkTpms"})
            Control<QCheckBox>(window, box)->click();
        QVERIFY(repainted());
        TypeInto(window, "txtWrench", QStringLiteral("東日 QL100N4"));
        TypeInto(window, "txtTyreBrandRear", QStringLiteral("ヨコハマ ADVAN"));
        TypeInto(window, "txtTyreWeekRear", QStringLiteral("5223"));
        QVERIFY(repainted());
        Control<QComboBox>(window, "cboTyreOriginRear")->setCurrentIndex(3);
        QVERIFY(repainted());
        TypeInto(window, "txtDamage2", QStringLiteral("左後ホイールにガリ傷"));
        QVERIFY(repainted());
        QCOMPARE(Control<QComboBox>(window, "cboTyreOriginRear")->currentText(),
                 QStringLiteral("持込"));

        WorkRecord expected;
        expected.pressureKpa = {240, 230};
        expected.torqueChecked = {true, false, false, true};
        expected.wrench = QStringLiteral("東日 QL100N4");
        expected.tyres[1] = {QStringLiteral("ヨコハマ ADVAN"), QStringLiteral("5223"),
                             TyreOrigin::BroughtIn};
        expected.done[tarvelo::kBalance] = expected.done[tarvelo::kTpms] = true;
        expected.damage[1] = QStringLiteral("左後ホイールにガリ傷");
        QVERIFY(window->Content().work == expected);
        Control<QPushButton>(window, "cmdOK")->click();
        QVERIFY(Windows("frmReport").isEmpty());
        QVERIFY(form_->CurrentInput().work == expected);
        QVERIFY(form_->CurrentInput().details.IsEmpty());

        const QString path = dir().filePath(QStringLiteral("car.ipw"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 36 + 24 + 1);
        QCOMPARE(lines[36], QByteArray("\"WORK1\"\r"));
        QCOMPARE(lines[37], QByteArray("240\r"));
        QCOMPARE(lines[48], QByteArray("\"5223\"\r"));
        QCOMPARE(lines[49], QByteArray("\"BROUGHTIN\"\r"));

        // Opened again, the window shows the record.
        window = OpenOver(form_);
        QVERIFY(window);
        QCOMPARE(Control<QLineEdit>(window, "txtTyreWeekRear")->text(), QStringLiteral("5223"));
        QVERIFY(Control<QCheckBox>(window, "chkTorqueRR")->isChecked());
        QVERIFY(window->Result().work == expected);
    }

    // A pressure out of range is refused as the load window refuses one: when its box is left
    // or "O K" is pressed, with the warning, and the box emptied.
    void pressureOutOfRangeIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("149") << QStringLiteral("149") << true;
        QTest::newRow("150") << QStringLiteral("150") << false;
        QTest::newRow("450") << QStringLiteral("450") << false;
        QTest::newRow("451") << QStringLiteral("451") << true;
        QTest::newRow("0") << QStringLiteral("0") << true;
    }
    void pressureOutOfRangeIsRefused() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtPressureRear", typed);
        QTest::keyClick(Control<QLineEdit>(window, "txtPressureRear"), Qt::Key_Tab);
        QCOMPARE(platform().messages().size(), size_t{refused ? 1u : 0u});
        if (refused) {
            QCOMPARE(platform().messages()[0].text, tarvelo::PressureRangeWarning());
            QCOMPARE(Control<QLineEdit>(window, "txtPressureRear")->text(), QString());
        }
        QCOMPARE(window->Result().work.pressureKpa[1], refused ? 0 : typed.toInt());
        // "O K" refuses it too, and the window stays open.
        TypeInto(window, "txtPressureFront", typed);
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(Windows("frmReport").size(), qsizetype{refused ? 1 : 0});
    }

    // A production week outside 01–53 is refused where it is typed: as soon as its first two
    // digits are no week, and a week left unfinished when its box is left or on "O K".
    void productionWeekOutsideTheYearIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");  // what the box holds after the typing
        QTest::newRow("week 54") << QStringLiteral("54") << QStringLiteral("5");
        QTest::newRow("week 00") << QStringLiteral("00") << QStringLiteral("0");
        QTest::newRow("week 99") << QStringLiteral("99") << QStringLiteral("9");
        QTest::newRow("unfinished") << QStringLiteral("072") << QStringLiteral("072");
    }
    void productionWeekOutsideTheYearIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        auto* week = Control<QLineEdit>(window, "txtTyreWeekFront");
        QVERIFY(!week->testAttribute(Qt::WA_InputMethodEnabled));
        TypeInto(window, "txtTyreWeekFront", typed);
        QCOMPARE(week->text(), kept);
        if (kept == typed) {
            QVERIFY(platform().messages().empty());
            // Left unfinished, it is refused on "O K" and the window stays open.
            Control<QPushButton>(window, "cmdOK")->click();
            QCOMPARE(week->text(), QString());
            QCOMPARE(Windows("frmReport").size(), qsizetype{1});
        }
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].text, tarvelo::ProductionWeekWarning());
        QCOMPARE(platform().messages()[0].title, QStringLiteral("報告書"));
        QCOMPARE(window->Result().work.tyres[0].week, QString());
        TypeInto(window, "txtTyreWeekFront", QStringLiteral("5399"));
        QCOMPARE(window->Result().work.tyres[0].week, QStringLiteral("5399"));
        QCOMPARE(platform().messages().size(), size_t{1});
    }

    // An empty number box takes the next number of the counter when the report is saved or
    // printed, not while the preview is painted; a typed number is the report's own.
    void reportNumberIsDrawnWhenTheReportIsWritten() {
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        auto* number = Control<QLineEdit>(window, "txtReportNumber");
        QCOMPARE(number->text(), QString());
        TypeInto(window, "txtCustomer", QStringLiteral("山田"));
        QVERIFY(!QFile::exists(tarvelo::ReportCounterPath()));
        const QString day = window->Content().date.toString(QStringLiteral("yyyyMMdd"));

        platform().ReturnNextFile(dir().filePath(QStringLiteral("a.pdf")));
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QCOMPARE(number->text(), day + QStringLiteral("-001"));
        QCOMPARE(window->Content().number, day + QStringLiteral("-001"));
        // Saved again, the report keeps its number.
        platform().ReturnNextFile(dir().filePath(QStringLiteral("b.pdf")));
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QCOMPARE(number->text(), day + QStringLiteral("-001"));
        // A dialog cancelled draws nothing.
        number->clear();
        platform().ReturnNextFile(std::nullopt);
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QCOMPARE(number->text(), QString());
        Control<QPushButton>(window, "cmdPrint")->click();
        QCOMPARE(number->text(), day + QStringLiteral("-002"));
        QVERIFY(platform().messages().empty());
        window->close();

        // A typed number is printed as it is, and the counter is left alone.
        window = OpenOver(form_);
        QVERIFY(window);
        TypeInto(window, "txtReportNumber", QStringLiteral("A-17"));
        Control<QPushButton>(window, "cmdPrint")->click();
        QCOMPARE(window->Content().number, QStringLiteral("A-17"));
        QCOMPARE(tarvelo::NextReportNumber(window->Content().date), day + QStringLiteral("-003"));
    }

    // A counter that cannot be kept never stops the report: its number is left empty for
    // handwriting.
    void reportIsWrittenWhenTheCounterCannotBeKept() {
        QFile blocker(stateFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        const QString path = dir().filePath(QStringLiteral("report.pdf"));
        platform().ReturnNextFile(path);
        Control<QPushButton>(window, "cmdSavePdf")->click();
        QVERIFY(platform().messages().empty());
        QVERIFY(QFile::exists(path));
        QCOMPARE(Control<QLineEdit>(window, "txtReportNumber")->text(), QString());
    }

    // The window, grown by the work record, still fits a 1280 × 1024 screen, and its groups
    // stand side by side and one under the other without overlapping.
    void windowFitsTheSmallestScreen() {
        form_->SetInput(SetOf("report.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        QVERIFY2(window->width() <= 1280 && window->height() <= 1024 - 60,
                 qPrintable(QStringLiteral("%1 × %2").arg(window->width()).arg(window->height())));
        QList<QRect> groups;
        for (const char* name :
             {"fraCustomer", "fraMounting", "fraNotes", "fraPreview", "fraWork"}) {
            auto* group = Control<QWidget>(window, name);
            const QRect rect(group->mapTo(window, QPoint(0, 0)), group->size());
            QVERIFY2(window->rect().contains(rect), name);
            for (const QRect& other : groups) QVERIFY2(!other.intersects(rect), name);
            groups << rect;
        }
    }

    void shopDetailsRoundTripThroughTheSettingsFile() {
        form_->SetInput(SetOf("complete.ipw"));
        frmReport* window = OpenOver(form_);
        QVERIFY(window);
        Control<QPushButton>(window, "cmdShop")->click();
        const QList<QWidget*> found = Windows("frmShop");
        QCOMPARE(found.size(), qsizetype{1});
        QWidget* shop = found.front();
        QVERIFY(ShowActive(shop));
        TypeInto(shop, "txtShopName", QStringLiteral("タイヤショップ 品川"));
        TypeInto(shop, "txtAddress1", QStringLiteral("東京都品川区1-2-3"));
        TypeInto(shop, "txtPhone", QStringLiteral("03-1234-5678"));
        const QString logo = dir().filePath(QStringLiteral("logo.png"));
        platform().ReturnNextFile(logo);
        Control<QPushButton>(shop, "cmdLogo")->click();
        QCOMPARE(platform().fileDialogs().back().filter,
                 QStringLiteral("画像(*.png *.jpg *.jpeg *.svg)"));
        // The window says why the chosen logo will be left out, as it will be read.
        QCOMPARE(Control<QLabel>(shop, "lblLogoProblem")->text(),
                 QStringLiteral("ロゴ画像 %1 を読めないため、報告書にロゴは入りません。"
                                "ファイルまたはフォルダが見つかりません。")
                     .arg(logo));
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(logo));
        platform().ReturnNextFile(logo);
        Control<QPushButton>(shop, "cmdLogo")->click();
        QVERIFY(Control<QLabel>(shop, "lblLogoProblem")->isHidden());
        Control<QPushButton>(shop, "cmdOK")->click();
        QVERIFY(Windows("frmShop").isEmpty());

        const QString path = dir().filePath(QStringLiteral("config/tarvelo/tarvelo.conf"));
        QCOMPARE(tarvelo::ShopSettingsPath(), path);
        const tarvelo::ShopDetails read = tarvelo::ReadShopDetails();
        QCOMPARE(read.name, QStringLiteral("タイヤショップ 品川"));
        QCOMPARE(read.address1, QStringLiteral("東京都品川区1-2-3"));
        QCOMPARE(read.address2, QString());
        QCOMPARE(read.phone, QStringLiteral("03-1234-5678"));
        QCOMPARE(read.logo, logo);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY2(written.contains(QStringLiteral("[shop]")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("name=タイヤショップ 品川")), qPrintable(written));
        QCOMPARE(window->Content().shop, read);
        QCOMPARE(window->Content().logo.size(), QSize(20, 10));

        // A broken settings file gives empty values.
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\xff\xfe[shop\n=\n");
        file.close();
        QCOMPARE(tarvelo::ReadShopDetails().name, QString());
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
