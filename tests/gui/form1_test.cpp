/*
 * Drives the top menu Form1 and the start-up sequence through the WindowTest helpers: Control
 * finds a child by object name, Windows and ShownWindows list live top-level windows, and
 * platform() records message boxes. The menu's two options select on focus, and Command1 acts on
 * the selected one. Module1_Main shows frmSplash for at least 1200 milliseconds, counted from its
 * first paint, and then leaves Form1 as the only shown window.
 */
#include "gui/shell/form1.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "gui/results/form4.h"
#include "gui/shell/frmsplash.h"
#include "gui/shell/module1.h"
#include "windows.h"

using tarvelo::Form1;
using tarvelo::testing::Control;
using tarvelo::testing::ShowActive;
using tarvelo::testing::ShownWindows;
using tarvelo::testing::Windows;
using tarvelo::testing::WindowTest;

class Form1Test : public WindowTest {
    Q_OBJECT

  private slots:
    void opensOnInputMode() {
        auto* menu = new Form1();
        menu->ShowLoaded();
        QCOMPARE(menu->windowTitle(), QStringLiteral("Tarvelo 2005 Standard Edition"));
        QVERIFY(Control<QRadioButton>(menu, "Option1_1")->isChecked());
        QVERIFY(!Control<QRadioButton>(menu, "Option1_2")->isChecked());
        // The first option holds the focus once the menu is shown, and focus selects an option,
        // which is why it is checked.
        QCOMPARE(menu->focusWidget()->objectName(), QStringLiteral("Option1_1"));
        auto* ok = Control<QPushButton>(menu, "Command1");
        QCOMPARE(ok->text(), QStringLiteral("O K"));
        QVERIFY(ok->font().bold());
        QCOMPARE(Control<QPushButton>(menu, "Command2")->text(), QStringLiteral("終  了"));
        QCOMPARE(menu->size(), QSize(377, 426));
    }

    void enterOpensAnEmptyInputForm() {
        auto* menu = new Form1();
        menu->ShowLoaded();
        // Return is sent to the focused option, not to a button; the test expects it to act as O
        // K, opening Form2 and closing the menu.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
        QCOMPARE(ShownWindows(), QStringList{"Form2"});
        QVERIFY(Windows("Form1").isEmpty());
    }

    void focusSelectsTheOption() {
        auto* menu = new Form1();
        QVERIFY(ShowActive(menu));
        // TabFocusReason mimics arriving by Tab; the checks show that the selection follows the
        // focus and the other option is cleared.
        Control<QRadioButton>(menu, "Option1_2")->setFocus(Qt::TabFocusReason);
        QVERIFY(Control<QRadioButton>(menu, "Option1_2")->isChecked());
        QVERIFY(!Control<QRadioButton>(menu, "Option1_1")->isChecked());
    }

    // With the second option chosen, O K closes the menu without opening Form2.
    void viewerOptionClosesTheMenu() {
        auto* menu = new Form1();
        menu->ShowLoaded();
        Control<QRadioButton>(menu, "Option1_2")->setChecked(true);
        QTest::mouseClick(Control<QPushButton>(menu, "Command1"), Qt::LeftButton);
        QVERIFY(Windows("Form1").isEmpty());
        QVERIFY(Windows("Form2").isEmpty());
    }

    void noOptionOpensNothing() {
        // A menu never shown has had no focus, so neither option is selected.
        auto* menu = new Form1();
        QVERIFY(!Control<QRadioButton>(menu, "Option1_1")->isChecked());
        QVERIFY(!Control<QRadioButton>(menu, "Option1_2")->isChecked());
        // With neither option selected, O K still closes the menu but opens no window.
        Control<QPushButton>(menu, "Command1")->click();
        QVERIFY(Windows("Form1").isEmpty());
        QCOMPARE(ShownWindows(), QStringList{});
    }

    void quitClosesEveryWindowWithoutQuestion() {
        (new tarvelo::Form4())->show();
        auto* menu = new Form1();
        menu->ShowLoaded();
        // Quitting also closes Form4, an unrelated open window, and no message box is recorded
        // along the way.
        QTest::mouseClick(Control<QPushButton>(menu, "Command2"), Qt::LeftButton);
        QCOMPARE(ShownWindows(), QStringList{});
        QVERIFY(platform().messages().empty());
    }

    void tabOrder() {
        auto* menu = new Form1();
        QStringList chain;
        QWidget* w = Control<QWidget>(menu, "Option1_1");
        // Walks the focus chain once round from Option1_1, keeping only widgets that take Tab
        // focus; the loop ends when it comes back to the start.
        do {
            if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != Control<QWidget>(menu, "Option1_1"));
        QCOMPARE(chain, (QStringList{"Option1_1", "Option1_2", "Command1", "Command2"}));
        delete menu;
    }

    void splash() {
        tarvelo::frmSplash splash;
        QCOMPARE(Control<QLabel>(&splash, "lblVersion")->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(Control<QWidget>(&splash, "fraMainFrame")->palette().color(QPalette::Window),
                 QColor(239, 187, 141));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.size(), QSize(497, 307));
    }

    void startUpShowsTheSplashThenTheTopMenu() {
        QElapsedTimer clock;
        clock.start();
        tarvelo::Module1_Main();
        // Module1_Main returns only after the splash has gone, so the elapsed time covers the
        // whole splash period.
        QVERIFY(clock.elapsed() >= 1200);
        QVERIFY(Windows("frmSplash").isEmpty());
        QCOMPARE(ShownWindows(), QStringList{"Form1"});
        QVERIFY(Control<QRadioButton>(Windows("Form1").front(), "Option1_1")->isChecked());
    }

    // The splash counts its 1200 milliseconds from its first picture on the screen, not
    // from the call that shows it.
    void splashStaysFromItsFirstPaint() {
        // SplashWatch is declared further down the class; a member function body may still use it,
        // because the whole class is visible inside such bodies.
        SplashWatch watch;
        qApp->installEventFilter(&watch);
        tarvelo::Module1_Main();
        qApp->removeEventFilter(&watch);
        // painted stays invalid if the splash never painted, and destroyedAfter stays -1 if the
        // splash was never destroyed, so either case fails these checks.
        QVERIFY(watch.painted.isValid());
        QVERIFY(watch.destroyedAfter >= 1200);
    }

  private:
    // Records when the splash is first painted and how long after that it is destroyed.
    class SplashWatch final : public QObject {
      public:
        QElapsedTimer painted;
        qint64 destroyedAfter = -1;

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Only the first paint counts: once painted has started, later paints of any splash
            // child are ignored, so the destroyed connection is made only once.
            if (widget != nullptr && event->type() == QEvent::Paint && !painted.isValid() &&
                widget->window()->objectName() == u"frmSplash") {
                painted.start();
                connect(widget->window(), &QObject::destroyed, this,
                        [this] { destroyedAfter = painted.elapsed(); });
            }
            // Deferring to the base filter lets every event through unchanged.
            return QObject::eventFilter(watched, event);
        }
    };
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
