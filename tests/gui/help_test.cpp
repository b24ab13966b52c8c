/*
 * Tests help and version windows. F1 in each mode window asks the platform for help. With a real
 * QtPlatform there is only ever one help window: it is reused, reset to the index page, kept above
 * the asking window and closed on the way back to the top menu. Also tested are the help window's
 * placement beside its owner, the search for the help pages, the message shown for a missing page,
 * both editions of the version dialog, the system information button's dependence on PATH, and the
 * notice dialogs. Tests that switch to a QtPlatform set the fixture's platform back before their
 * local one goes out of scope.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "gui/input/form2.h"
#include "gui/kit/frmabout.h"
#include "gui/kit/helpwindow.h"
#include "gui/kit/navigation.h"
#include "gui/kit/qtplatform.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "windows.h"

using tarvelo::frmAbout;
using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::WindowTest;

namespace {

// TARVELO_HELP_DIR must expand to a string literal, because it is joined to "/index.html" at
// compile time.
const QString kHelpPage = QStringLiteral(TARVELO_HELP_DIR "/index.html");

// Runs the action and, while the modal dialog it opens is up, hands it to `look` and then
// closes it.
void WithModalDialog(QAction* action, const std::function<void(QWidget*)>& look) {
    // seen shows the timer fired while trigger() was still running, which happens only if the
    // action ran a nested event loop, as a modal dialog's exec does. If trigger() returned first,
    // seen stays false.
    bool seen = false;
    // Locals are captured by reference; they last until trigger() returns, and the timer fires
    // before then.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failing QVERIFY here returns only from the lambda, before seen is set, so the failure
        // also shows up at the check after trigger().
        QVERIFY(dialog != nullptr);
        seen = true;
        look(dialog);
        // Closing the dialog ends its loop, which lets trigger() return.
        dialog->close();
    });
    action->trigger();
    QVERIFY(seen);
}

}  // namespace

class HelpTest : public WindowTest {
    Q_OBJECT

  private slots:
    // Help windows are closed before the base cleanup, so none carries over into the next test.
    void cleanup() {
        tarvelo::CloseHelpWindows();
        WindowTest::cleanup();
    }

    // The counter goes up by one for each window, so each of Form2, Form4 and Form7 must ask the
    // scripted platform for help exactly once.
    void f1OpensHelpFromEachModeWindow() {
        const std::vector<QWidget*> windows{new tarvelo::Form2(), new tarvelo::Form4(),
                                            new tarvelo::Form7()};
        int openings = 0;
        for (QWidget* window : windows) {
            QVERIFY(tarvelo::testing::ShowActive(window));
            QTest::keyClick(window, Qt::Key_F1);
            QCOMPARE(platform().helpOpenings(), ++openings);
            // Closed before the next window is shown and made active.
            window->close();
        }
    }

    void helpWindowShowsThePagesAndClosesWithAMove() {
        tarvelo::QtPlatform qt;
        tarvelo::SetCurrentPlatform(&qt);
        qt.OpenHelp(nullptr, kHelpPage);
        QCOMPARE(tarvelo::OpenHelpWindowCount(), 1);
        auto* browser = tarvelo::testing::Windows("HelpWindow").value(0);
        QVERIFY(browser != nullptr);
        auto* text = qobject_cast<QTextBrowser*>(browser);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Tarvelo 2005 ヘルプ")));
        QVERIFY(text->toPlainText().contains(QStringLiteral("現在の車検・保安基準について")));
        // Closing the help window must not count as the last window closing for the application.
        QVERIFY(!browser->testAttribute(Qt::WA_QuitOnClose));

        auto* form = new tarvelo::Form2();
        form->show();
        // Going to the top menu from any form also closes the help window.
        tarvelo::GoToTopMenu(form);
        QCOMPARE(tarvelo::OpenHelpWindowCount(), 0);
        // Restores the fixture's platform before the local QtPlatform is destroyed at the end of
        // the function.
        tarvelo::SetCurrentPlatform(&platform());
    }

    // F1 again brings the one help window back to the front at its default page, above
    // the window it was asked from.
    void oneHelpWindow() {
        tarvelo::QtPlatform qt;
        tarvelo::SetCurrentPlatform(&qt);
        auto* form = new tarvelo::Form2();
        QVERIFY(tarvelo::testing::ShowActive(form));
        QTest::keyClick(form, Qt::Key_F1);
        // Two presses must still leave only one help window.
        QTest::keyClick(form, Qt::Key_F1);
        QCOMPARE(tarvelo::OpenHelpWindowCount(), 1);
        QCOMPARE(tarvelo::testing::Windows("HelpWindow").size(), 1);

        tarvelo::OpenHelpWindow(form, kHelpPage);
        auto* browser =
            qobject_cast<QTextBrowser*>(tarvelo::testing::Windows("HelpWindow").value(0));
        QVERIFY(browser != nullptr);
        // Navigating to another page first lets the next call show that it resets the window to
        // kHelpPage.
        browser->setSource(QUrl::fromLocalFile(QStringLiteral(TARVELO_HELP_DIR "/rules.html")));
        tarvelo::OpenHelpWindow(form, kHelpPage);
        QCOMPARE(tarvelo::testing::Windows("HelpWindow"), QList<QWidget*>{browser});
        QCOMPARE(browser->source(), QUrl::fromLocalFile(kHelpPage));
        QVERIFY(browser->isVisible());
        // The help window is made transient for the asking form, so it stays above that form.
        QCOMPARE(browser->windowHandle()->transientParent(), form->windowHandle());

        tarvelo::GoToTopMenu(form);
        QCOMPARE(tarvelo::OpenHelpWindowCount(), 0);
        QVERIFY(tarvelo::testing::Windows("HelpWindow").isEmpty());
        tarvelo::SetCurrentPlatform(&platform());
    }

    // Beside the window on the side with more room; narrower where the room is less, and
    // over the window only where the screen leaves no room beside it.
    void helpWindowFrame_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("help");
        const QRect fullHd(0, 0, 1920, 1080);
        QTest::newRow("room on the right")
            << QRect(100, 100, 800, 540) << fullHd << QRect(900, 100, 720, 600);
        QTest::newRow("room on the left")
            << QRect(1000, 200, 800, 540) << fullHd << QRect(280, 200, 720, 600);
        QTest::newRow("centred on a full HD screen: narrower beside it")
            << QRect(556, 270, 808, 570) << fullHd << QRect(1364, 270, 556, 600);
        QTest::newRow("no room: at the screen's edge on the wider side")
            << QRect(200, 100, 808, 570) << QRect(0, 0, 1280, 1024) << QRect(800, 100, 480, 600);
        QTest::newRow("low on the screen: lifted onto it")
            << QRect(100, 700, 800, 300) << fullHd << QRect(900, 480, 720, 600);
        QTest::newRow("beside a screen that does not start at 0")
            << QRect(1920 + 100, 100, 800, 540) << QRect(1920, 0, 1920, 1080)
            << QRect(1920 + 900, 100, 720, 600);
    }
    void helpWindowFrame() {
        QFETCH(QRect, owner);
        QFETCH(QRect, screen);
        QFETCH(QRect, help);
        // The requested size is 720×600 in every row.
        QCOMPARE(tarvelo::HelpWindowFrame(owner, screen, QSize(720, 600)), help);
    }

    void rulesPageNamesTheTighterMeterRule() {
        QFile page(QStringLiteral(TARVELO_HELP_DIR "/rules.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // The source literals are UTF-8 bytes, so they are decoded with fromUtf8 before being
        // searched for in the page.
        for (const char* words : {"2007年", "約6 %", "2017年", "10mm 未満", "計算結果"})
            QVERIFY2(html.contains(QString::fromUtf8(words)), words);
    }

    // Where the help pages are found: beside the program in a build folder, under
    // share/tarvelo/help once installed.
    void helpPagesBesideTheProgramOrInstalled() {
        // HelpFileFor looks for bin/help first, then for share/tarvelo/help beside bin. With
        // neither, it still returns the bin/help path, so the help window can name the file it did
        // not find.
        QTemporaryDir root;
        const auto page = [&](const QString& folder) {
            QVERIFY(QDir().mkpath(root.filePath(folder)));
            QFile file(root.filePath(folder + QStringLiteral("/index.html")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        QVERIFY(QDir().mkpath(bin));
        QCOMPARE(tarvelo::HelpFileFor(bin),
                 bin + QStringLiteral("/help/index.html"));  // neither: reported missing
        page(QStringLiteral("usr/share/tarvelo/help"));
        QCOMPARE(tarvelo::HelpFileFor(bin),
                 root.filePath(QStringLiteral("usr/share/tarvelo/help/index.html")));
        // Once both folders exist, the one beside the program wins.
        page(QStringLiteral("usr/bin/help"));
        QCOMPARE(tarvelo::HelpFileFor(bin), bin + QStringLiteral("/help/index.html"));
    }

    void missingHelpFileIsSaidInTheWindow() {
        // A missing file still opens the window, which names the path it looked for.
        tarvelo::OpenHelpWindow(nullptr, QStringLiteral("/nonexistent/help/index.html"));
        auto* text = qobject_cast<QTextBrowser*>(tarvelo::testing::Windows("HelpWindow").value(0));
        QVERIFY(text != nullptr);
        QVERIFY(text->toPlainText().contains(QStringLiteral("ヘルプファイルが見つかりません")));
        QVERIFY(text->toPlainText().contains(QStringLiteral("/nonexistent/help/index.html")));
    }

    void versionDialogs_data() {
        // The two editions differ in object name, caption and button names.
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("sysInfo");
        QTest::newRow("standard") << int(frmAbout::Edition::Standard) << "frmAbout"
                                  << "Tarvelo 2005 Standard Edition ﾊﾞｰｼﾞｮﾝ情報"
                                  << "cmdOK"
                                  << "cmdSysInfo";
        QTest::newRow("viewer") << int(frmAbout::Edition::Viewer) << "frmAbout1"
                                << "Tarvelo 2005 Viewer ﾊﾞｰｼﾞｮﾝ情報"
                                << "VcmdOK"
                                << "VcmdSysInfo";
    }
    void versionDialogs() {
        QFETCH(int, edition);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, ok);
        QFETCH(QString, sysInfo);
        // A new dialog for each key. The QPointer turns null only if the dialog is deleted, so
        // being merely hidden after Return or Escape fails the check.
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            auto* dialog = new frmAbout(frmAbout::Edition(edition), nullptr);
            QPointer<frmAbout> alive(dialog);
            QCOMPARE(dialog->objectName(), name);
            QCOMPARE(dialog->windowTitle(), caption);
            QCOMPARE(dialog->size(), QSize(444, 340));
            auto* version = Control<QLabel>(dialog, "lblVersion");
            QCOMPARE(version->text(), QStringLiteral("Version  1 . 0 . 0"));
            QCOMPARE(version->palette().color(QPalette::WindowText), QColor(128, 128, 255));
            QCOMPARE(Control<QPushButton>(dialog, ok)->text(), QStringLiteral("O K"));
            QCOMPARE(Control<QPushButton>(dialog, sysInfo)->text(),
                     QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
            QVERIFY(Control<QLabel>(dialog, "lblWarning")->text().contains(u"著作権"));
            QVERIFY(tarvelo::testing::ShowActive(dialog));
            QTest::keyClick(dialog, Qt::Key(key));
            tarvelo::testing::Settle();
            QVERIFY2(alive.isNull(), "Enter and Escape close the dialog");
        }
    }

    void versionDialogFromTheMenu() {
        auto* form = new tarvelo::Form4();
        form->show();
        WithModalDialog(Control<QAction>(form, "mnuHelpAbout"), [form](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmAbout"));
            // The dialog opened from the menu has the mode window as its parent.
            QCOMPARE(dialog->parentWidget(), form);
        });
    }

    void systemInformation() {
        QTemporaryDir dir;
        const QByteArray path = qgetenv("PATH");
        // PATH is set to an empty temporary folder, so no system information program can be found.
        // The platform then records one message, and the dialog stays open.
        qputenv("PATH", dir.path().toLocal8Bit());
        frmAbout dialog(frmAbout::Edition::Standard, nullptr);
        dialog.show();
        Control<QPushButton>(&dialog, "cmdSysInfo")->click();
        QCOMPARE(platform().messages().size(), size_t(1));
        const Platform::Message& m = platform().messages()[0];
        QCOMPARE(m.text, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
        QCOMPARE(m.title, QStringLiteral("Tarvelo 2005 Standard Edition"));
        QCOMPARE(m.icon, Platform::Icon::None);
        QCOMPARE(m.buttons, Platform::Buttons::Ok);
        QVERIFY(dialog.isVisible());

        // With a system-information program on the path, it is started and nothing is said.
        QFile tool(dir.filePath("hardinfo"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.close();
        // The owner's execute bit makes the script a program that the button can start.
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Control<QPushButton>(&dialog, "cmdSysInfo")->click();
        // PATH is restored right after the second click, before the checks, so later tests see the
        // original value.
        qputenv("PATH", path);
        QCOMPARE(platform().startedPrograms(), QStringList{dir.filePath("hardinfo")});
        // Still one message: starting the program adds none.
        QCOMPARE(platform().messages().size(), size_t(1));
    }

    void vendorNotices_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("shops") << "mnuCustomizing"
                               << "frmCustomizing";
        QTest::newRow("products") << "mnuInformation"
                                  << "frmInformation";
    }
    // Each menu item opens a modal notice dialog with an "O K" button and a notice text that is
    // not empty.
    void vendorNotices() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        auto* form = new tarvelo::Form2();
        form->show();
        WithModalDialog(Control<QAction>(form, item), [&](QWidget* shown) {
            QCOMPARE(shown->objectName(), dialog);
            QCOMPARE(Control<QPushButton>(shown, "cmdOK")->text(), QStringLiteral("O K"));
            QVERIFY(!Control<QLabel>(shown, "lblNotice")->text().isEmpty());
        });
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
