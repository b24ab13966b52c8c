// The mounting window: opened by Ctrl+M from the input form and by its button in the report
// window, it lists each axle's mounting findings as values are typed, gives the values back
// on "O K", discards them on Escape, and shows the report's old free texts in its note line.
#include "gui/report/frmmounting.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "gui/kit/judgementcolours.h"
#include "gui/report/frmreport.h"
#include "gui/results/form7.h"
#include "testdata.h"
#include "testfiles.h"
#include "windows.h"

using tarvelo::frmMounting;
using tarvelo::MountingValues;
using tarvelo::testing::Control;
using tarvelo::testing::FileBytes;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::ShowActive;
using tarvelo::testing::Windows;
using namespace Qt::StringLiterals;

namespace {

const QString kMountFile = tarvelo::testing::kTestData + "mount.ipw";
const QString kReportFile = tarvelo::testing::kTestData + "report.ipw";

void TypeInto(QWidget* window, const QString& box, const QString& text) {
    auto* edit = Control<QLineEdit>(window, box);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The list's item by its text; the empty first item is "not given".
void Pick(QWidget* window, const QString& list, const QString& item) {
    auto* combo = Control<QComboBox>(window, list);
    const int index = combo->findText(item);
    if (index < 0) qFatal("%s has no item %s", qPrintable(list), qPrintable(item));
    combo->setCurrentIndex(index);
}

// "場所 確認 判定 内容" of each row of the findings.
QStringList Rows(QWidget* window) {
    auto* grid = Control<QTableWidget>(window, "grdFindings");
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (item) cells << item->text();
        }
        rows << cells.join(u' ');
    }
    return rows;
}

}  // namespace

class FrmMountingTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void ctrlMOpensTheWindow() {
        QCOMPARE(Control<QAction>(form_, "mnuMounting")->text(), QStringLiteral("取付確認(&M)..."));
        frmMounting* window = Open();
        QVERIFY(window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("取付確認"));
        QCOMPARE(Rows(window),
                 QStringList{QStringLiteral(
                     "判定に必要な値を入力すると、ここに前輪・後輪の判定が表示されます。")});
        const QString notice = Control<QLabel>(window, "lblNotice")->text();
        QVERIFY(notice.contains(u"メーカー"));
        QVERIFY(notice.contains(u"取扱説明書"));
        QVERIFY(!Control<QLabel>(window, "lblOldTexts")->isVisibleTo(window));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(platform().helpFiles().size(), qsizetype{1});
        QVERIFY(platform().helpFiles()[0].endsWith(u"/mounting.html"));
    }

    // The findings follow each value as it is typed, each axle with its judgement in its cell.
    void findingsFollowTheValues_data() {
        QTest::addColumn<QString>("hub");
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("ring");  // outer×inner, or empty
        QTest::addColumn<QString>("judgement");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("a larger bore without a ring")
            << "66"
            << "73.1"
            << ""
            << "要確認"
            << "ハブリング 73.1×66.0 を推奨"
            << QColor(tarvelo::ToQColor(tarvelo::LevelColour(tarvelo::Level::Check)));
        QTest::newRow("with its ring")
            << "66"
            << "73.1"
            << "73.1×66"
            << "OK"
            << "ハブリング 73.1→66.0"
            << QColor(tarvelo::ToQColor(tarvelo::LevelColour(tarvelo::Level::Ok)));
        QTest::newRow("with another car's ring")
            << "66"
            << "73.1"
            << "73.1×60"
            << "NG"
            << "ハブリング 73.1×60.0 が合いません（73.1×66.0 が必要）"
            << QColor(tarvelo::ToQColor(tarvelo::LevelColour(tarvelo::Level::Ng)));
        QTest::newRow("a bore smaller than the hub")
            << "66"
            << "60.1"
            << ""
            << "NG"
            << "ハブに入りません"
            << QColor(tarvelo::ToQColor(tarvelo::LevelColour(tarvelo::Level::Ng)));
    }
    void findingsFollowTheValues() {
        QFETCH(QString, hub);
        QFETCH(QString, bore);
        QFETCH(QString, ring);
        QFETCH(QString, judgement);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        frmMounting* window = Open();
        TypeInto(window, "txtHub", hub);
        TypeInto(window, "txtBore", bore);
        if (!ring.isEmpty()) {
            TypeInto(window, "txtRingOuter", ring.section(u'×', 0, 0));
            TypeInto(window, "txtRingInner", ring.section(u'×', 1, 1));
        }
        const QString row = QStringLiteral("センターボア %1 %2").arg(judgement, text);
        QCOMPARE(Rows(window),
                 QStringList({QStringLiteral("前輪 ") + row, QStringLiteral("後輪 ") + row}));
        auto* grid = Control<QTableWidget>(window, "grdFindings");
        QCOMPARE(grid->item(0, 2)->background().color(), colour);
    }

    // A spacer on one axle is judged on that axle alone; "O K" gives every value back to the
    // form, which saves them in its file.
    void givesBackTheValuesOnOk() {
        frmMounting* window = Open();
        Pick(window, "cboCarHoles", "5");
        Control<QComboBox>(window, "cboCarPcd")->setCurrentText(QStringLiteral("115"));
        Pick(window, "cboWheelHoles", "5");
        Pick(window, "cboWheelPcd", "114.3");
        Pick(window, "cboCarThread", "M12×1.25");
        TypeInto(window, "txtProtrusion", "22.5");
        TypeInto(window, "txtPad", "10");
        Pick(window, "cboSpacerFront", "スリップオン");
        TypeInto(window, "txtSpacerFront", "5");
        Pick(window, "cboSpacerCountFront", "2");
        QCOMPARE(Rows(window),
                 QStringList({"前輪 PCD NG 114.3 と 115 は別の PCD です（取り付けられません）",
                              "後輪 PCD NG 114.3 と 115 は別の PCD です（取り付けられません）",
                              "前輪 ねじ掛かり NG ねじ掛かり 2.5 mm（2.0 回転）：10 mm 未満",
                              "後輪 ねじ掛かり OK ねじ掛かり 12.5 mm（10.0 回転）",
                              "前輪 スペーサー重ね 要確認 スリップオンスペーサーの2枚重ね"}));
        Control<QPushButton>(window, "cmdOK")->click();
        QVERIFY(Windows("frmMounting").isEmpty());

        MountingValues expected;
        expected.carPcd = {5, 115};
        expected.wheelPcd = {5, 114.3};
        expected.carThread = tarvelo::Thread::M12x125;
        expected.studProtrusionMm = 22.5;
        expected.padMm = 10;
        expected.spacers[0] = {tarvelo::SpacerKind::SlipOn, 5, 2};
        QVERIFY(form_->CurrentInput().mounting == expected);

        // Opened again, the window shows them; Escape leaves them as they were.
        window = Open();
        QCOMPARE(Control<QComboBox>(window, "cboCarPcd")->currentText(), QStringLiteral("115"));
        QCOMPARE(Control<QLineEdit>(window, "txtSpacerFront")->text(), QStringLiteral("5"));
        TypeInto(window, "txtSpacerFront", "20");
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(form_->CurrentInput().mounting == expected);
    }

    // A file's mounting values: opened and saved again the file is the same to the byte, and
    // data clear empties them.
    void formKeepsTheFilesValues() {
        form_->OpenInputFile(kMountFile);
        QVERIFY(platform().messages().empty());
        QVERIFY(!form_->CurrentInput().mounting.IsEmpty());
        const QString path = dir().filePath(QStringLiteral("again.ipw"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QCOMPARE(FileBytes(path), FileBytes(kMountFile));
        Control<QAction>(form_, "mnuDataClear")->trigger();
        QVERIFY(form_->CurrentInput().mounting.IsEmpty());
    }

    // The report's four free texts of an older file are shown in the note line, and kept.
    void oldTextsInTheNoteLine() {
        form_->OpenInputFile(kReportFile);
        frmMounting* window = Open();
        auto* line = Control<QLabel>(window, "lblOldTexts");
        QVERIFY(line->isVisibleTo(window));
        QCOMPARE(line->text(),
                 QStringLiteral("報告書の記入：PCD・穴数「5-114.3」　ハブ径・リング「73.1→60.1 "
                                "リング」　ナット・ボルト「M12×1.5 60°テーパー 21HEX」　"
                                "スペーサー「なし」（値を入力するまで報告書に印刷されます）"));
        TypeInto(window, "txtHub", "60.1");
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(form_->CurrentInput().details.pcd, QStringLiteral("5-114.3"));
        QCOMPARE(form_->CurrentInput().mounting.hubMm, 60.1);
    }

    // The report window has no boxes for PCD, hub, nuts or spacer: its button opens the
    // mounting window, and the values it gives back go with the report's "O K" to the form.
    void openedFromTheReportWindow() {
        form_->OpenInputFile(kMountFile);
        QTest::keyClick(form_, Qt::Key_R, Qt::ControlModifier);
        const QList<QWidget*> reports = Windows("frmReport");
        QCOMPARE(reports.size(), qsizetype{1});
        QWidget* report = reports.front();
        QVERIFY(ShowActive(report));
        for (const char* gone : {"txtPcd", "txtHub", "txtNuts", "txtSpacer"})
            QVERIFY2(report->findChild<QLineEdit*>(QLatin1StringView(gone)) == nullptr, gone);
        Control<QPushButton>(report, "cmdMounting")->click();
        const QList<QWidget*> found = Windows("frmMounting");
        QCOMPARE(found.size(), qsizetype{1});
        QVERIFY(ShowActive(found.front()));
        QCOMPARE(Control<QLineEdit>(found.front(), "txtSpigot")->text(), QStringLiteral("56.1"));
        const auto checks = [report] {
            QStringList found;
            for (const tarvelo::Finding& f :
                 dynamic_cast<tarvelo::frmReport*>(report)->Content().analysis.findings)
                found << f.check + u' ' + tarvelo::PlaceKey(f.where);
            return found;
        };
        QVERIFY(checks().contains(u"boltOnStuds rear"_s));
        Pick(found.front(), "cboSpacerRear", "");
        Control<QPushButton>(found.front(), "cmdOK")->click();
        QVERIFY(ShowActive(report));
        // The report follows the values at once: no bolt-on spacer, no check of its studs.
        QVERIFY(!checks().contains(u"boltOnStuds rear"_s));
        QVERIFY(checks().contains(u"stackedSpacers front"_s));
        Control<QPushButton>(report, "cmdOK")->click();
        QVERIFY(!form_->CurrentInput().mounting.spacers[1].kind.has_value());
        QCOMPARE(form_->CurrentInput().mounting.spacers[1].thicknessMm, 15.0);
        QCOMPARE(form_->CurrentInput().details.customer, QStringLiteral("山田 太郎"));
    }

    // A result file keeps no mounting values: the viewer's report has its button disabled.
    void viewersReportHasTheButtonDisabled() {
        auto* viewer = new tarvelo::Form7();
        QVERIFY(ShowActive(viewer));
        viewer->OpenResultFile(tarvelo::testing::kTestData + QStringLiteral("analysed.rdw"));
        QTest::keyClick(viewer, Qt::Key_R, Qt::ControlModifier);
        const QList<QWidget*> reports = Windows("frmReport");
        QCOMPARE(reports.size(), qsizetype{1});
        QVERIFY(!Control<QPushButton>(reports.front(), "cmdMounting")->isEnabled());
    }

  private:
    frmMounting* Open() {
        QTest::keyClick(form_, Qt::Key_M, Qt::ControlModifier);
        const QList<QWidget*> found = Windows("frmMounting");
        if (found.size() != 1) qFatal("Ctrl+M opened %d mounting windows", int(found.size()));
        auto* window = dynamic_cast<frmMounting*>(found.front());
        if (window == nullptr || !ShowActive(window)) qFatal("the mounting window is not shown");
        return window;
    }
};

QTEST_MAIN(FrmMountingTest)
#include "frmmounting_test.moc"
