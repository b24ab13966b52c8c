/*
 * Checks the tooltip that gives the actual speed at a displayed 40 km/h. MeterReadingTip is first
 * fed diameter texts directly. The same tip is then looked for on the result sheet (Form4) and in
 * the viewer (Form7). TwoAxleSheet analyses one set whose front axle falls inside the range and
 * whose rear axle falls outside it, so each window must show a different tip per axle. The viewer
 * case goes through a saved result file, so its tips come from the diameters stored there, and
 * clicking F7_Command2 must empty both tips.
 */
#include "gui/results/meterreading.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "core/files/resultfile.h"
#include "examplesets.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "windows.h"

using tarvelo::testing::Control;
using tarvelo::testing::kInchDown14;
using tarvelo::testing::kInchUp17;
using tarvelo::testing::kStock16;
using tarvelo::testing::WindowTest;

namespace {

// Expected tip for the front axle of TwoAxleSheet and for the "within the rule" row: 40 × 625.3 ÷
// 631.9 ≈ 39.58, shown as 39.6, inside 30.9 to 42.5.
const QString kWithinTheRule = QStringLiteral(
    "メーター40km/h表示時の実速度：約39.6km/h（2007年1月以降に製作された車の基準 "
    "30.9〜42.5km/h：適合）");
// Expected tip for the rear axle and for the "above the rule" row: 40 × 652.2 ÷ 596.1 ≈ 43.76,
// shown as 43.8, above 42.5.
const QString kOutsideTheRule = QStringLiteral(
    "メーター40km/h表示時の実速度：約43.8km/h（2007年1月以降に製作された車の基準 "
    "30.9〜42.5km/h：不適合）");

// 205/55R16 to 215/45R17 at the front (−1.0 %), 185/65R14 to 205/60R16 at the rear
// (+9.4 %).
tarvelo::ResultSheet TwoAxleSheet() {
    // Only the axle sizes and clearances are filled in; setting the rear aspect ratio to 60 turns
    // the after-rear size from the stock 16-inch into 205/60R16.
    tarvelo::InputSet set;
    set.beforeFront = kStock16;
    set.afterFront = kInchUp17;
    set.beforeRear = kInchDown14;
    set.afterRear = kStock16;
    set.afterRear.aspectRatioPct = "60";
    set.clearanceMm = {"10", "10", "20", "20"};
    // Dereferences the analysis's sheet without a check, so a set that fails to analyse ends the
    // test run rather than a single case.
    return *tarvelo::AnalyseSet(set).sheet;
}

QString Tip(QWidget* window, const char* field) {
    return Control<QLineEdit>(window, QString::fromLatin1(field))->toolTip();
}

}  // namespace

class MeterReadingTest : public WindowTest {
    Q_OBJECT

  private slots:
    // Each expected speed matches 40 × after ÷ before. For example, 40 × 638.3 ÷ 600.0 ≈ 42.553 is
    // just over 42.5 and is judged out, while 40 × 510.0 ÷ 660.0 ≈ 30.909 is just over 30.9 and is
    // judged in.
    void tipFromTheDiameters_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tip");
        QTest::newRow("within the rule") << "631.9"
                                         << "625.3" << kWithinTheRule;
        QTest::newRow("above the rule") << "596.1"
                                        << "652.2" << kOutsideTheRule;
        // 42.55 km/h is the rule's edge; its one-decimal text rounds down, the rule is not.
        QTest::newRow("unrounded edge")
            << "600.0"
            << "638.3"
            << QStringLiteral(
                   "メーター40km/h表示時の実速度：約42.6km/h（2007年1月以降に製作さ"
                   "れた車の基準 30.9〜42.5km/h：不適合）");
        QTest::newRow("lowest edge is within")
            << "660.0"
            << "510.0"
            << QStringLiteral(
                   "メーター40km/h表示時の実速度：約30.9km/h（2007年1月以降に製作さ"
                   "れた車の基準 30.9〜42.5km/h：適合）");
        // An empty diameter, a non-numeric one or a zero "before" diameter gives an empty tip
        // rather than a text.
        QTest::newRow("empty diameter") << "631.9"
                                        << "" << QString();
        QTest::newRow("not a number") << "abc"
                                      << "625.3" << QString();
        QTest::newRow("zero before") << "0.0"
                                     << "625.3" << QString();
    }
    void tipFromTheDiameters() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, tip);
        QCOMPARE(tarvelo::MeterReadingTip(before, after), tip);
    }

    // The tip is empty before ShowResults, so it is set only by a result.
    void sheetCarriesTheReadingOnEachMeterJudgement() {
        auto* sheet = new tarvelo::Form4();
        sheet->show();
        QCOMPARE(Tip(sheet, "F4_TD_FA_JG_TXT"), QString());
        sheet->ShowResults(TwoAxleSheet());
        QCOMPARE(Tip(sheet, "F4_TD_FA_JG_TXT"), kWithinTheRule);
        QCOMPARE(Tip(sheet, "F4_TD_RA_JG_TXT"), kOutsideTheRule);
        // Nothing else of the sheet changes: the clearance judgements carry no tip.
        QCOMPARE(Tip(sheet, "F4_FC_FL_Hikikomi_JG_TXT"), QString());
    }

    // The sheet goes through SaveResultFile, and the viewer reads it back, so the tips are rebuilt
    // from the file's stored diameters.
    void viewerCarriesTheReadingOfTheStoredDiameters() {
        QTemporaryDir dir;
        const QString file = dir.filePath("car.rdw");
        QCOMPARE(tarvelo::SaveResultFile(file, TwoAxleSheet()), QString());
        auto* viewer = new tarvelo::Form7();
        viewer->show();
        viewer->OpenResultFile(file);
        QCOMPARE(Tip(viewer, "F7_TD_FA_JG_TXT"), kWithinTheRule);
        QCOMPARE(Tip(viewer, "F7_TD_RA_JG_TXT"), kOutsideTheRule);
        // After F7_Command2, both axle tips are expected to be empty again.
        Control<QPushButton>(viewer, "F7_Command2")->click();
        QCOMPARE(Tip(viewer, "F7_TD_FA_JG_TXT"), QString());
        QCOMPARE(Tip(viewer, "F7_TD_RA_JG_TXT"), QString());
    }
};

QTEST_MAIN(MeterReadingTest)
#include "meterreading_test.moc"
