// A tyre just outside the body keeps its "-0.0" and its "NG" from the sheet through the
// result file into the viewer; a stored diameter too large to be a number is judged by
// nobody.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "core/files/datafile.h"
#include "examplesets.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "testfiles.h"
#include "windows.h"

using tarvelo::Form4;
using tarvelo::Form7;
using tarvelo::testing::BothAxles;
using tarvelo::testing::Control;
using tarvelo::testing::FileWindowTest;
using tarvelo::testing::kStock16;

namespace {

// Expected palette colours: kPink backs the NG judgement and the N G result, kAlarm is the
// viewer's NG text colour, and kWhite is an unjudged box.
const QColor kPink(250, 145, 175);
const QColor kAlarm(250, 0, 0);
const QColor kWhite(255, 255, 255);

// The front-left tyre ends 0.04 mm outside the body: the offset falls from 0.04 to 0 mm
// with a clearance of 0 and nothing else changed.
tarvelo::InputSet JustOutsideSet() {
    // Starts from stock 16-inch tyres on both axles, with the first clearance 0 and the others 10,
    // so only the front-left offset change can push a tyre past the body.
    tarvelo::InputSet set = BothAxles(kStock16, kStock16, {"0", "10", "10", "10"});
    // The front offset goes from .04 before to 0 after. A 0.04 mm change against a clearance of 0
    // yields a new value that shows as -0.0 at one decimal, keeping its sign.
    set.beforeFront.offsetMm = ".04";
    set.afterFront.offsetMm = "0";
    return set;
}

// Reads a line edit of that name if there is one, and otherwise falls back to the label of that
// name.
QString Text(QWidget* window, const char* name) {
    if (auto* box = window->findChild<QLineEdit*>(QLatin1StringView(name))) return box->text();
    return Control<QLabel>(window, QLatin1StringView(name))->text();
}

// The Base role is the colour a line edit fills its background with.
QColor Background(QWidget* window, const char* name) {
    return Control<QLineEdit>(window, QLatin1StringView(name))->palette().color(QPalette::Base);
}

// The Text role is the colour of the edit's text, which the viewer sets for an NG judgement.
QColor Foreground(QWidget* window, const char* name) {
    return Control<QLineEdit>(window, QLatin1StringView(name))->palette().color(QPalette::Text);
}

}  // namespace

class SignAndFinitenessTest : public FileWindowTest {
    Q_OBJECT

  private slots:

    void tyreJustOutsideTheBodyIsNGOnTheSheetAndInTheViewer() {
        auto* sheet = new Form4();
        // The sheet is fed straight from the engine, without an input form, so the -0.0 and the NG
        // come from the analysis itself.
        sheet->ShowResults(*tarvelo::AnalyseSet(JustOutsideSet()).sheet);
        sheet->show();
        QCOMPARE(Text(sheet, "F4_FC_FL_Hikikomi_New_TXT"), QStringLiteral("-0.0"));
        QCOMPARE(Text(sheet, "F4_FC_FL_Hikikomi_JG_TXT"), QStringLiteral("NG"));
        QCOMPARE(Background(sheet, "F4_FC_FL_Hikikomi_JG_TXT"), kPink);
        QCOMPARE(Text(sheet, "F4_FC_FL_ZOUKA_New_TXT"), QStringLiteral("-0.0"));
        QCOMPARE(Text(sheet, "F4_RESULT_TXT"), QStringLiteral("N G"));

        // The save goes through the platform's save dialog, which returns this scripted path. No
        // recorded message means the save raised neither a warning nor an error.
        const QString path = dir().filePath(QStringLiteral("outside.rdw"));
        platform().ReturnNextFile(path);
        Control<QAction>(sheet, "mnuFileSave")->trigger();
        QVERIFY(platform().messages().empty());

        auto* viewer = new Form7();
        viewer->show();
        // A fresh viewer reads the saved file, so the sign, the NG and its colours must survive
        // the round trip through the file's text.
        viewer->OpenResultFile(path);
        QCOMPARE(Text(viewer, "F7_FC_FL_Hikikomi_New_TXT"), QStringLiteral("-0.0"));
        QCOMPARE(Text(viewer, "F7_FC_FL_Hikikomi_JG_TXT"), QStringLiteral("NG"));
        QCOMPARE(Background(viewer, "F7_FC_FL_Hikikomi_JG_TXT"), kPink);
        QCOMPARE(Foreground(viewer, "F7_FC_FL_Hikikomi_JG_TXT"), kAlarm);
        QCOMPARE(Text(viewer, "F7_FC_FL_Hikikomi_JGCOM_LBL"),
                 QStringLiteral("タイヤが車体外側となっており、道交法違反の対象になります。"));
        QCOMPARE(Text(viewer, "F7_RESULT_TXT"), QStringLiteral("N G"));
        QCOMPARE(Background(viewer, "F7_RESULT_TXT"), kPink);
    }

    void infiniteStoredDiameterIsNotJudged() {
        QByteArray bytes;
        for (int line = 1; line <= 36; ++line) {
            QByteArray value = "10.0";
            if (line == 5) value = "631.9";
            if (line == 6) value = "1" + QByteArray(400, '0');  // reads as infinity
            bytes += '"' + value + "\"\r\n";
        }
        const QString path = dir().filePath(QStringLiteral("infinite.rdw"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        auto* viewer = new Form7();
        viewer->show();
        viewer->OpenResultFile(path);
        // The front-axle diameter judgement stays empty and white instead of reading OK or NG,
        // while the rear axle is still judged.
        QCOMPARE(Text(viewer, "F7_TD_FA_JG_TXT"), QString());
        QCOMPARE(Background(viewer, "F7_TD_FA_JG_TXT"), kWhite);
        QCOMPARE(Text(viewer, "F7_TD_FA_JGCOM_LBL"), QString());
        QCOMPARE(Text(viewer, "F7_TD_RA_JG_TXT"), QStringLiteral("OK"));
        // The unjudged axle does not turn the overall result into O K.
        QCOMPARE(Text(viewer, "F7_RESULT_TXT"), QStringLiteral("N G"));
        QCOMPARE(Background(viewer, "F7_RESULT_TXT"), kPink);
    }
};

QTEST_MAIN(SignAndFinitenessTest)
#include "sign_and_finiteness_test.moc"
