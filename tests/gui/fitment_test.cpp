/*
 * Tests the fitment view that the result sheet (Form4), the viewer (Form7) and the input form
 * (Form2) each open from their tools menu or with Ctrl+I. Each test builds a window with Make and
 * gives it a car with Load: the form reads an input file written from the set, the sheet shows the
 * set's analysed sheet, and the viewer opens a result file saved from that sheet. Tests must call
 * Load before ShowActive and before opening the view, which Opened then finds as a child of that
 * window. The expected texts, colours and drawn positions come from complete.ipw or the stretched
 * set. The platform object records the messages, print dialogs, printouts and help files the
 * windows ask for.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/analysis/analysis.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "examplesets.h"
#include "form2_entries.h"
#include "gui/fitment/frmfitment.h"
#include "gui/fitment/frmfitment_picture.h"
#include "gui/input/form2.h"
#include "gui/kit/fonts.h"
#include "gui/kit/helpwindow.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "testdata.h"
#include "windows.h"

using tarvelo::FitmentPicture;
using tarvelo::frmFitment;
using tarvelo::testing::Control;
using tarvelo::testing::kTestData;
using tarvelo::testing::ShowActive;
using tarvelo::testing::StretchedSet;
using tarvelo::testing::WindowTest;

namespace {

// Applying the file to an empty InputSet leaves nothing of a previous form behind, so every figure
// the tests expect (8.0mm, 13.3mm and so on) follows from complete.ipw alone; editing that file
// changes them.
tarvelo::InputSet CompleteSet() {
    const tarvelo::InputFileRead read = tarvelo::ReadInputFile(kTestData + "complete.ipw");
    return tarvelo::ApplyInputFile(read.content, tarvelo::InputSet{});
}

QString Text(QWidget* window, const QString& name) {
    return Control<QLineEdit>(window, name)->text();
}
QString Label(QWidget* window, const QString& name) {
    return Control<QLabel>(window, name)->text();
}
// Background reads the palette's Base role, the colour behind a line edit's text, and TextColour
// its Text role; tests compare both against the constants below.
QColor Background(QWidget* window, const QString& name) {
    return Control<QLineEdit>(window, name)->palette().color(QPalette::Base);
}
QColor TextColour(QWidget* window, const QString& name) {
    return Control<QLineEdit>(window, name)->palette().color(QPalette::Text);
}

// The view's band and warning colours, compared exactly with QCOMPARE, so a changed shade in the
// view must be changed here too.
const QColor kBlue(145, 175, 250);
const QColor kGreen(155, 255, 155);
const QColor kYellow(250, 250, 145);
const QColor kPink(250, 145, 175);
const QColor kRed(250, 0, 0);
const QColor kBlack(0, 0, 0);

}  // namespace

class FitmentTest : public WindowTest {
    Q_OBJECT

  private slots:

    // The sheet and the viewer gain "ツール(&T)" between the file and the help menus; the
    // input form's tools menu gains the item after the size finder.
    void menuItemsInEveryWindow() {
        // Never shown, so closing every window would not end them: each ends with the test.
        for (const char* owner : {"Form4", "Form7"}) {
            // The static_cast below takes Form4 and Form7 to be QMainWindows; the menu bar's
            // action texts are compared as a list, which fixes both the tools menu's presence and
            // its place between the file and help menus.
            const std::unique_ptr<QWidget> owned(Make(QString::fromLatin1(owner)));
            QWidget* window = owned.get();
            QStringList menus;
            for (QAction* menu : static_cast<QMainWindow*>(window)->menuBar()->actions())
                menus << menu->text();
            QCOMPARE(menus, QStringList({"ﾌｧｲﾙ(&F)", "ツール(&T)", "ﾍﾙﾌﾟ(&H)"}));
            CheckItem(window);
        }
        const std::unique_ptr<QWidget> owned(Make(QStringLiteral("Form2")));
        QWidget* form = owned.get();
        QStringList tools;
        // Object names rather than texts are compared, so the item's position after mnuSizeFinder
        // is what is checked.
        for (QAction* item : Control<QMenu>(form, "mnuTool")->actions())
            tools << item->objectName();
        QCOMPARE(tools, QStringList({"mnuSizeFinder", "mnuFitment", "mnuLoad", "mnuMounting",
                                     "mnuCertificate", "mnuReport", "mnuHistory"}));
        CheckItem(form);
    }

    // Ctrl+I in each window opens the view of what the window holds: the same car gives
    // the same figures from the sheet, from its result file in the viewer and from the form.
    void ctrlIOpensTheView_data() {
        // The owner column holds the class name that Make turns into a window.
        QTest::addColumn<QString>("owner");
        QTest::newRow("result sheet") << "Form4";
        QTest::newRow("viewer") << "Form7";
        QTest::newRow("input form") << "Form2";
    }
    void ctrlIOpensTheView() {
        QFETCH(QString, owner);
        QWidget* window = Make(owner);
        Load(window, CompleteSet());
        QVERIFY(ShowActive(window));
        // The key goes to the window itself, so the shortcut must work once the window is active,
        // which is why ShowActive comes first.
        QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
        // Opened ends the run with qFatal if the view does not open, so every line after it can
        // use the pointer.
        frmFitment* view = Opened(window);

        QCOMPARE(view->windowTitle(), QStringLiteral("装着イメージ"));
        QCOMPARE(Label(view, "lblHeading"), QStringLiteral("装着イメージ"));
        QCOMPARE(view->windowModality(), Qt::ApplicationModal);
        // Because the view is application modal, it is the active modal widget while it is open.
        QCOMPARE(QApplication::activeModalWidget(), view);
        QCOMPARE(view->font().family(), tarvelo::kUiFontFamily);
        // Centred on the window it came from, but never beyond the screen's edges: the test
        // screen is smaller than the view, which then stands at its top left.
        const QRect room = view->screen()->availableGeometry();
        // If the view's frame is narrower than the screen, its centre must be within 2 pixels of
        // the owner's centre horizontally; otherwise it is clamped to the screen's top left.
        if (view->frameGeometry().width() < room.width()) {
            QVERIFY(std::abs(view->frameGeometry().center().x() -
                             window->frameGeometry().center().x()) <= 2);
        } else {
            QCOMPARE(view->frameGeometry().left(), room.left());
            QCOMPARE(view->frameGeometry().top(), room.top());
        }
        // A complete set raises no message on the way to the view.
        QVERIFY(platform().messages().empty());

        // The sheet's figures in the colours of its bands, the estimates beside them.
        QCOMPARE(Text(view, "txtFLClearance"), QStringLiteral("8.0mm"));
        // In this set, 8.0mm shows yellow, 10.5mm green, and -5.0mm pink with red text, while that
        // corner's estimate of 0.1mm keeps black text.
        QCOMPARE(Background(view, "txtFLClearance"), kYellow);
        QCOMPARE(Text(view, "txtFLEstimate"), QStringLiteral("13.3mm"));
        QCOMPARE(Text(view, "txtFLWheelEdge"), QStringLiteral("18.2mm"));
        QCOMPARE(Label(view, "lblFLWheelOutside"), QString());
        QCOMPARE(Text(view, "txtFLMovement"), QStringLiteral("+8.0mm"));
        QCOMPARE(Text(view, "txtFRClearance"), QStringLiteral("10.5mm"));
        QCOMPARE(Background(view, "txtFRClearance"), kGreen);
        QCOMPARE(Text(view, "txtFREstimate"), QStringLiteral("15.8mm"));
        QCOMPARE(Text(view, "txtRLEstimate"), QStringLiteral("13.1mm"));
        QCOMPARE(Text(view, "txtRLWheelEdge"), QStringLiteral("20.3mm"));
        QCOMPARE(Text(view, "txtRRClearance"), QStringLiteral("-5.0mm"));
        QCOMPARE(Background(view, "txtRRClearance"), kPink);
        QCOMPARE(TextColour(view, "txtRRClearance"), kRed);
        QCOMPARE(Text(view, "txtRREstimate"), QStringLiteral("0.1mm"));
        QCOMPARE(TextColour(view, "txtRREstimate"), kBlack);
        QCOMPARE(Text(view, "txtRRWheelEdge"), QStringLiteral("7.3mm"));

        // Each axle's rims, their fit, the widths on them and the ride height.
        QCOMPARE(Label(view, "lblFrontRimBefore"), QStringLiteral("リム幅 6.5J"));
        QCOMPARE(Label(view, "lblFrontRimAfter"), QStringLiteral("リム幅 7J"));
        QCOMPARE(Label(view, "lblFrontStandardRimBefore"), QStringLiteral("標準リム幅 6.5J"));
        QCOMPARE(Label(view, "lblFrontStandardRimAfter"), QStringLiteral("標準リム幅 7J"));
        QCOMPARE(Label(view, "lblFrontApprovedRimBefore"),
                 QStringLiteral("適用リム幅(目安) 5.5〜7.5J"));
        QCOMPARE(Label(view, "lblFrontApprovedRimAfter"), QStringLiteral("適用リム幅(目安) 7〜8J"));
        QCOMPARE(Label(view, "lblRearApprovedRimAfter"),
                 QStringLiteral("適用リム幅(目安) 8〜9.5J"));
        QCOMPARE(Text(view, "txtFrontRimFitAfter"), QStringLiteral("適用リム幅の目安内"));
        QCOMPARE(Background(view, "txtFrontRimFitAfter"), kBlue);
        QCOMPARE(Label(view, "lblFrontWidthOnRimBefore"),
                 QStringLiteral("リム装着時のタイヤ幅 213.6mm"));
        QCOMPARE(Label(view, "lblFrontWidthOnRimAfter"),
                 QStringLiteral("リム装着時のタイヤ幅 213.0mm"));
        QCOMPARE(Label(view, "lblFrontRideHeight"), QStringLiteral("車高 -3.3mm"));
        QCOMPARE(Label(view, "lblRearStandardRimAfter"), QStringLiteral("標準リム幅 8.5J"));
        QCOMPARE(Label(view, "lblRearWidthOnRimAfter"),
                 QStringLiteral("リム装着時のタイヤ幅 243.0mm"));
        QCOMPARE(Label(view, "lblRearRideHeight"), QStringLiteral("車高 -1.8mm"));

        // The note says what is estimated and how, and what decides.
        const QString note = Label(view, "lblNote");
        // QVERIFY2 passes the phrase as its message, so a failure names the missing words;
        // fromUtf8 is needed because the literals are UTF-8 char strings.
        for (const char* words :
             {"断面幅の算式", "偏平率50以上で0.70、50未満で0.85", "偏平率ごとの一般的な比率",
              "適用リム幅（目安）", "半インチ単位", "リム幅＋1インチ", "適用リム幅表", "10mm未満",
              "2017年6月", "ホイールのはみ出し"}) {
            QVERIFY2(note.contains(QString::fromUtf8(words)), words);
        }
    }

    // The picture's fender line stands the estimated clearance outside the tyre's outer
    // sidewall, and the wheel-edge clearance outside the wheel's edge, at the one scale.
    void pictureDrawsTheEstimatesToScale() {
        QWidget* sheet = Make(QStringLiteral("Form4"));
        Load(sheet, CompleteSet());
        QVERIFY(ShowActive(sheet));
        Control<QAction>(sheet, "mnuFitment")->trigger();
        frmFitment* view = Opened(sheet);
        const tarvelo::FitmentFigures figures = tarvelo::AnalyseSet(CompleteSet()).figures;
        struct Corner {
            const char* picture;
            tarvelo::Corner corner;
            int outward;
        };
        // Scale stays 0 until the first corner sets it, and all four pictures must then use that
        // same pixels-per-millimetre exactly.
        double scale = 0;
        for (const Corner& c :
             {Corner{"picFL", tarvelo::kFL, -1}, Corner{"picFR", tarvelo::kFR, 1},
              Corner{"picRL", tarvelo::kRL, -1}, Corner{"picRR", tarvelo::kRR, 1}}) {
            auto* picture = Control<FitmentPicture>(view, QString::fromLatin1(c.picture));
            QVERIFY(picture->isVisible());
            QVERIFY2(picture->drawn(), c.picture);
            const tarvelo::DrawnCorner& d = *picture->drawn();
            if (scale == 0) scale = d.pixelsPerMm;
            QCOMPARE(d.pixelsPerMm, scale);
            QVERIFY(scale > 0.3);
            QCOMPARE(d.outward, c.outward);
            const tarvelo::CornerFitment& f = *figures.corners[c.corner];
            // Outward is -1 for left corners and +1 for right ones, so multiplying the x
            // difference by it gives a distance that grows outward on either side; for example FL
            // with fenderX 100 and tyreOuterX 110 gives -1*(100-110) = 10 px, which at 0.5 px/mm
            // must match a 20 mm estimate within 1 px.
            const double sidewallToFender = c.outward * (d.fenderX - d.tyreOuterX);
            QVERIFY2(std::abs(sidewallToFender - f.estimatedClearanceAfterMm * scale) <= 1,
                     qPrintable(QStringLiteral("%1: %2 px for %3 mm at %4 px/mm")
                                    .arg(c.picture)
                                    .arg(sidewallToFender)
                                    .arg(f.estimatedClearanceAfterMm)
                                    .arg(scale)));
            // The wheel edge is checked against the wheel-edge clearance in the same way, with the
            // same 1-pixel tolerance.
            QVERIFY(std::abs(c.outward * (d.fenderX - d.wheelOuterX) -
                             f.wheelEdgeClearanceAfterMm * scale) <= 1);
            // The tyre stands outward of the mounting face by its figures too.
            QVERIFY(
                std::abs(
                    c.outward * (d.tyreOuterX - d.mountingFaceX) -
                    figures.axles[c.corner <= tarvelo::kFR ? 0 : 1].after->positions.tyreOuterMm *
                        scale) <= 1);
        }
        // A 9.2 mm gap is a few pixels; the fender of FL is left of its tyre, FR's right.
        const tarvelo::DrawnCorner& fl = *Control<FitmentPicture>(view, "picFL")->drawn();
        // A fender x smaller than the tyre's outer x on FL places the fender outboard, since left
        // is outward for that corner.
        QVERIFY(fl.fenderX < fl.tyreOuterX);
        QVERIFY(fl.tyreOuterX < fl.mountingFaceX);
    }

    // The wheel of a stretched fit stands outside the body: said in red.
    void wheelOutsideTheBodyInRed() {
        QWidget* form = Make(QStringLiteral("Form2"));
        Load(form, StretchedSet());
        QVERIFY(ShowActive(form));
        Control<QAction>(form, "mnuFitment")->trigger();
        frmFitment* view = Opened(form);
        // In the stretched set, the negative estimate and wheel-edge values turn red and the
        // wheel-outside label appears; in the complete set, that label stays empty.
        QCOMPARE(Text(view, "txtFLEstimate"), QStringLiteral("-13.2mm"));
        QCOMPARE(TextColour(view, "txtFLEstimate"), kRed);
        QCOMPARE(Text(view, "txtFLWheelEdge"), QStringLiteral("-23.5mm"));
        QCOMPARE(TextColour(view, "txtFLWheelEdge"), kRed);
        QCOMPARE(Label(view, "lblFLWheelOutside"), QStringLiteral("ホイールが車体外側"));
        QCOMPARE(Control<QLabel>(view, "lblFLWheelOutside")->palette().color(QPalette::WindowText),
                 kRed);
        QCOMPARE(Text(view, "txtFrontRimFitAfter"),
                 QStringLiteral("やや広い（適用リム幅を要確認）"));
        QCOMPARE(Background(view, "txtFrontRimFitAfter"), kYellow);
        const tarvelo::DrawnCorner& d = *Control<FitmentPicture>(view, "picFL")->drawn();
        QVERIFY(d.wheelOuterX < d.fenderX);  // left of the fender: outside the body
    }

    // From the viewer, a combination text that cannot be read leaves its axle's panels
    // saying so; the rest still shows.
    void unreadableCombinationInTheViewer() {
        QTemporaryDir dir;
        tarvelo::ResultSheet sheet = *tarvelo::AnalyseSet(CompleteSet()).sheet;
        // Appending ",x" spoils only the front combination text, so the rear corners must still
        // draw and show their figures.
        sheet[tarvelo::Field::WTF_Kumiawase_New_TXT].text += QStringLiteral(",x");
        const QString path = dir.filePath(QStringLiteral("edited.rdw"));
        // SaveResultFile returns an empty string on success, so comparing with QString() asserts
        // the save worked.
        QCOMPARE(tarvelo::SaveResultFile(path, sheet), QString());
        // The viewer is created directly instead of through Make, because it must open the edited
        // file rather than one saved by Load.
        auto* viewer = new tarvelo::Form7();
        viewer->OpenResultFile(path);
        QVERIFY(ShowActive(viewer));
        QTest::keyClick(viewer, Qt::Key_I, Qt::ControlModifier);
        frmFitment* view = Opened(viewer);
        for (const char* corner : {"FL", "FR"}) {
            const QString id = QString::fromLatin1(corner);
            auto* message = Control<QLabel>(view, "lbl" + id + "Unreadable");
            QVERIFY(message->isVisible());
            QCOMPARE(message->text(), QStringLiteral("組み合わせが読み取れないため表示できません"));
            QVERIFY(!Control<FitmentPicture>(view, "pic" + id)->isVisible());
            // An unreadable axle leaves its estimate boxes empty, while the sheet's own clearance
            // (8.0mm) still shows.
            QCOMPARE(Text(view, "txt" + id + "Estimate"), QString());
        }
        QCOMPARE(Text(view, "txtFLClearance"), QStringLiteral("8.0mm"));
        QVERIFY(!Control<QLabel>(view, "lblRLUnreadable")->isVisible());
        QVERIFY(Control<FitmentPicture>(view, "picRL")->drawn());
        QCOMPARE(Text(view, "txtRLEstimate"), QStringLiteral("13.1mm"));
        QCOMPARE(Label(view, "lblFrontRimBefore"), QStringLiteral("リム幅 6.5J"));
        // The after rim and the front ride height depend on the unreadable text and show "－",
        // while the before rim and the rear ride height do not.
        QCOMPARE(Label(view, "lblFrontRimAfter"), QStringLiteral("リム幅 －"));
        QCOMPARE(Label(view, "lblFrontRideHeight"), QStringLiteral("車高 －"));
        QCOMPARE(Label(view, "lblRearRideHeight"), QStringLiteral("車高 -1.8mm"));
    }

    void incompleteInputShowsTheFormsWarning() {
        QWidget* form = Make(QStringLiteral("Form2"));
        tarvelo::InputSet set = CompleteSet();
        set.afterRear.aspectRatioPct.clear();
        Load(form, set);
        QVERIFY(ShowActive(form));
        QTest::keyClick(form, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(platform().messages().size(), size_t{1});
        const tarvelo::Platform::Message& warning = platform().messages().front();
        QCOMPARE(warning.text, QStringLiteral("項目に未選択または未入力の項目があります。　　"));
        QCOMPARE(warning.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(warning.icon == tarvelo::Platform::Icon::Exclamation);
        // No frmFitment child may exist after the warning; a view built and then hidden would fail
        // this.
        QVERIFY(form->findChild<frmFitment*>() == nullptr);
    }

    void escapeAndCloseCloseIt_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("閉じる") << false;
    }
    void escapeAndCloseCloseIt() {
        QFETCH(bool, escape);
        QWidget* sheet = Make(QStringLiteral("Form4"));
        Load(sheet, CompleteSet());
        QVERIFY(ShowActive(sheet));
        Control<QAction>(sheet, "mnuFitment")->trigger();
        // A QPointer becomes null when the view is deleted, so this test requires the view to be
        // destroyed, not just hidden.
        QPointer<frmFitment> view(Opened(sheet));
        if (escape) {
            // Escape goes to a line edit inside the view, so the view must close on it even when a
            // child holds focus.
            QTest::keyClick(Control<QLineEdit>(view, "txtFLEstimate"), Qt::Key_Escape);
        } else {
            auto* close = Control<QPushButton>(view, "cmdClose");
            QCOMPARE(close->text(), QStringLiteral("閉じる"));
            QTest::mouseClick(close, Qt::LeftButton);
        }
        // Settle runs before the checks, since the view may go away only after the event that
        // closes it has finished.
        tarvelo::testing::Settle();
        QVERIFY(view.isNull());
        QVERIFY(sheet->isVisible());
    }

    // "印刷(&P)..." prints the window as the sheet prints itself: the settings message, the
    // dialog, then the window's image at its size.
    void printsItselfAsTheSheetDoes() {
        QWidget* sheet = Make(QStringLiteral("Form4"));
        Load(sheet, CompleteSet());
        QVERIFY(ShowActive(sheet));
        Control<QAction>(sheet, "mnuFitment")->trigger();
        frmFitment* view = Opened(sheet);
        auto* print = Control<QPushButton>(view, "cmdPrint");
        QCOMPARE(print->text(), QStringLiteral("印刷(&P)..."));
        QTest::mouseClick(print, Qt::LeftButton);
        // Printing shows one settings message, then one print dialog, and gives one printout whose
        // image is exactly the view's size.
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().title, QStringLiteral("印刷設定の確認"));
        QCOMPARE(platform().printDialogs().size(), size_t{1});
        QCOMPARE(platform().printouts().size(), size_t{1});
        QCOMPARE(platform().printouts().front().first.size(), view->size());
    }

    void f1OpensItsHelpPage() {
        QWidget* sheet = Make(QStringLiteral("Form7"));
        QVERIFY(ShowActive(sheet));
        Control<QAction>(sheet, "mnuFitment")->trigger();
        frmFitment* view = Opened(sheet);
        // F1 goes to the Close button, so the help page opens from whichever control has focus.
        QTest::keyClick(Control<QPushButton>(view, "cmdClose"), Qt::Key_F1);
        QCOMPARE(platform().helpFiles(),
                 QStringList{tarvelo::HelpPage(QStringLiteral("fitment.html"))});
        QVERIFY(tarvelo::HelpPage(QStringLiteral("fitment.html")).endsWith(u"/help/fitment.html"));
        // The help directory macro is joined to the file name as adjacent string literals, so the
        // test reads the same page the help path points to.
        QFile page(QStringLiteral(TARVELO_HELP_DIR "/fitment.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const char* words :
             {"<title>装着イメージ</title>", "組み合わせが読み取れないため表示できません",
              "ホイールが車体外側", "適用リム幅表", "href=\"index.html\""}) {
            QVERIFY2(html.contains(QString::fromUtf8(words)), words);
        }
        QFile index(QStringLiteral(TARVELO_HELP_DIR "/index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        // The index must link to the new page, so the page can be reached from the help contents.
        QVERIFY(index.readAll().contains("href=\"fitment.html\""));
    }

  private:
    // Any name other than Form4 or Form7 builds a Form2.
    QWidget* Make(const QString& name) {
        if (name == u"Form4") return new tarvelo::Form4();
        if (name == u"Form7") return new tarvelo::Form7();
        return new tarvelo::Form2();
    }

    // What each window holds of a set: the form its entries, the sheet its analysis, the
    // viewer that analysis's result file.
    void Load(QWidget* window, const tarvelo::InputSet& set) {
        // A QVERIFY failure here returns only from Load, not from the calling test, so the test
        // goes on and may fail later on a less clear check.
        if (auto* form = dynamic_cast<tarvelo::Form2*>(window)) {
            // The temporary directory is removed when Load returns, so OpenInputFile must have
            // read the file by then.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("car.ipw"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(tarvelo::InputFileBytes(set));
            file.close();
            form->OpenInputFile(path);
            // Comparing CurrentInput with the set checks that writing and reading the file lost
            // nothing.
            QVERIFY(form->CurrentInput() == set);
            return;
        }
        // Only a complete set gives a sheet; for the sheet and viewer cases an incomplete set
        // fails here.
        const std::optional<tarvelo::ResultSheet> sheet = tarvelo::AnalyseSet(set).sheet;
        QVERIFY(sheet);
        if (auto* result = dynamic_cast<tarvelo::Form4*>(window)) {
            result->ShowResults(*sheet);
            return;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.rdw"));
        QCOMPARE(tarvelo::SaveResultFile(path, *sheet), QString());
        // After the two casts above fail, the window is taken to be a Form7 without any check.
        static_cast<tarvelo::Form7*>(window)->OpenResultFile(path);
    }

    static void CheckItem(QWidget* window) {
        auto* item = Control<QAction>(window, "mnuFitment");
        QCOMPARE(item->text(), QStringLiteral("装着イメージ(&I)..."));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    }

    // The view is looked up by object name among all of the owner's descendants.
    static frmFitment* Opened(QWidget* owner) {
        auto* view = owner->findChild<frmFitment*>(QStringLiteral("frmFitment"));
        if (view == nullptr) qFatal("the fitment view did not open");
        if (!QTest::qWaitForWindowExposed(view)) qFatal("the fitment view is not shown");
        return view;
    }
};

// QTEST_MAIN supplies main(); including the moc file is needed because FitmentTest declares
// Q_OBJECT in a .cpp file.
QTEST_MAIN(FitmentTest)
#include "fitment_test.moc"
