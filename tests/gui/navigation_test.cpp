/*
 * Drives the input form (Form2) and the result sheet (Form4) through their ways out and checks
 * which windows remain shown. Leaving for the top menu or quitting from the menu asks an OK/Cancel
 * question through the test platform, whose answer is queued before the action. OK moves on and
 * closes help once; Cancel leaves the window and its entry as they were. The buttons and the
 * input-mode menu item move without asking to a new window, Return on the sheet goes to the top
 * menu, and the close box closes just that window, with no question and no help closing.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "gui/input/form2.h"
#include "gui/results/form4.h"
#include "sheets.h"
#include "windows.h"

using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::ShowActive;
using tarvelo::testing::ShownWindows;
using tarvelo::testing::Windows;
using tarvelo::testing::WindowTest;

namespace {

// A mode window as the user meets it: the input form with an entry made, or the sheet of
// an analysis.
QWidget* OpenModeWindow(const QString& name) {
    // Any name other than "Form2" opens the sheet. An entry is made in either window so that
    // Contents has something a cancel must keep.
    QWidget* window = nullptr;
    if (name == u"Form2") {
        auto* form = new tarvelo::Form2();
        Control<QComboBox>(form, "Combo11")->setCurrentIndex(3);
        window = form;
    } else {
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(tarvelo::testing::ExampleSheet());
        window = sheet;
    }
    // qFatal ends the whole run, since no test can go on without its window.
    if (!ShowActive(window)) qFatal("window not shown");
    return window;
}

// What the window holds that a cancelled confirmation must leave alone.
QString Contents(QWidget* window) {
    // For the input form, the chosen text of Combo11 stands for its contents; for the sheet, a
    // result field filled by ShowResults does.
    if (window->objectName() == u"Form2") {
        return Control<QComboBox>(window, "Combo11")->currentText();
    }
    return Control<QLineEdit>(window, "F4_TD_FA_New_TXT")->text();
}

// Compared exactly, so the trailing full-width spaces must match the shown text.
const QString kQuit =
    QStringLiteral("全てのプログラムを終了しようとしています。 全終了しますか？　　");

}  // namespace

class NavigationTest : public WindowTest {
    Q_OBJECT

  private slots:
    // Each of the two ways out is tried on both windows with both answers. OK leaves Form1 shown,
    // or nothing for quit; Cancel leaves the window that asked.
    void confirmations_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("shownAfter");
        const QString leaveInput =
            QStringLiteral("入力モードを閉じてトップメニューへ戻ります。 よろしいですか？　　");
        const QString leaveSheet =
            QStringLiteral("解析結果モードを閉じてトップメニューへ戻ります。 よろしいですか？　　");
        QTest::newRow("input mode to top menu, OK")
            << "Form2"
            << "mnuFileClose" << leaveInput << true << QStringList{"Form1"};
        QTest::newRow("input mode to top menu, Cancel")
            << "Form2"
            << "mnuFileClose" << leaveInput << false << QStringList{"Form2"};
        QTest::newRow("input mode quit, OK") << "Form2"
                                             << "mnuFileExit" << kQuit << true << QStringList{};
        QTest::newRow("input mode quit, Cancel")
            << "Form2"
            << "mnuFileExit" << kQuit << false << QStringList{"Form2"};
        QTest::newRow("sheet to top menu, OK")
            << "Form4"
            << "mnuFileClose" << leaveSheet << true << QStringList{"Form1"};
        QTest::newRow("sheet to top menu, Cancel")
            << "Form4"
            << "mnuFileClose" << leaveSheet << false << QStringList{"Form4"};
        QTest::newRow("sheet quit, OK") << "Form4"
                                        << "mnuFileExit" << kQuit << true << QStringList{};
        QTest::newRow("sheet quit, Cancel")
            << "Form4"
            << "mnuFileExit" << kQuit << false << QStringList{"Form4"};
    }
    void confirmations() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, question);
        QFETCH(bool, ok);
        QFETCH(QStringList, shownAfter);
        QWidget* mode = OpenModeWindow(window);
        const QString contents = Contents(mode);
        QVERIFY(!contents.isEmpty());
        // The answer must be queued before trigger, because the question is asked inside it.
        platform().AnswerNextMessage(ok ? Platform::Answer::Ok : Platform::Answer::Cancel);

        Control<QAction>(mode, item)->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& asked = platform().messages().front();
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(asked.icon == Platform::Icon::Exclamation);
        QVERIFY(asked.buttons == Platform::Buttons::OkCancel);
        QVERIFY(asked.defaultButton == Platform::Answer::Cancel);
        QCOMPARE(ShownWindows(), shownAfter);
        // Help is expected to close once only when the window is actually left.
        QCOMPARE(platform().helpClosings(), ok ? 1 : 0);
        // Checked only on Cancel, since after OK the window may be gone.
        if (!ok) QCOMPARE(Contents(mode), contents);
    }

    // Each row uses either a button or a menu item, leaving the other empty.
    void movesWithoutQuestion_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::newRow("トップメニュー") << "Form2"
                                        << "Command3"
                                        << "" << QStringList{"Form1"};
        QTest::newRow("sheet O K") << "Form4"
                                   << "F4_Command1"
                                   << "" << QStringList{"Form1"};
        QTest::newRow("入力モードに戻る") << "Form4"
                                          << "F4_Command2"
                                          << "" << QStringList{"Form2"};
        QTest::newRow("入力モードに戻る(&B)") << "Form4"
                                              << ""
                                              << "mnuInputMode" << QStringList{"Form2"};
    }
    void movesWithoutQuestion() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QStringList, shownAfter);
        OpenModeWindow(window);
        QWidget* mode = Windows(window).front();
        // mouseClick goes through the button as a user's click would, not through click().
        if (!button.isEmpty())
            QTest::mouseClick(Control<QPushButton>(mode, button), Qt::LeftButton);
        if (!item.isEmpty()) Control<QAction>(mode, item)->trigger();

        QVERIFY(platform().messages().empty());
        QCOMPARE(ShownWindows(), shownAfter);
        QCOMPARE(platform().helpClosings(), 1);
        // The window reached is new: an empty input form, a top menu on input mode.
        QWidget* reached = Windows(shownAfter.front()).front();
        // An index of -1 shows that the input form reached is new rather than the one opened with
        // an entry.
        if (shownAfter.front() == u"Form2") {
            QCOMPARE(Control<QComboBox>(reached, "Combo11")->currentIndex(), -1);
        } else {
            QVERIFY(Control<QRadioButton>(reached, "Option1_1")->isChecked());
        }
    }

    void enterOnTheSheetGoesToTheTopMenu() {
        QWidget* sheet = OpenModeWindow("Form4");
        // Return is sent to a line edit on the sheet, not to the window itself.
        QTest::keyClick(Control<QLineEdit>(sheet, "F4_WTF_Kumiawase_Old_TXT"), Qt::Key_Return);
        QCOMPARE(ShownWindows(), QStringList{"Form1"});
    }

    void closeBoxClosesThatWindowOnly_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("input mode") << "Form2";
        QTest::newRow("sheet") << "Form4";
    }
    // Closing with the close box leaves no window shown at all and closes no help, unlike the
    // menu's way out.
    void closeBoxClosesThatWindowOnly() {
        QFETCH(QString, window);
        OpenModeWindow(window)->close();
        QVERIFY(platform().messages().empty());
        QCOMPARE(ShownWindows(), QStringList{});
        QVERIFY(Windows(window).isEmpty());
        QCOMPARE(platform().helpClosings(), 0);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
