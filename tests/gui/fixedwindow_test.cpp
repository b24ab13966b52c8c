/*
 * Checks that windows are centred by their outer frame rather than their client area.
 * CentredFramePosition is tested as plain arithmetic on an available rectangle, a client size and
 * frame margins. Real Form1 and Form2 windows are then shown, and their frame's gaps to the
 * screen's available area are compared side against side.
 */
#include "gui/kit/fixedwindow.h"

#include <QScreen>
#include <QtTest>

#include "gui/input/form2.h"
#include "gui/shell/form1.h"
#include "windows.h"

using tarvelo::testing::WindowTest;

namespace {

// How far the frame stands from each edge of the available area.
QMargins Gaps(const QRect& frame, const QRect& available) {
    // Both rectangles use Qt's inclusive right() and bottom(), so the one-pixel offset cancels and
    // a centred frame gives equal gaps on opposite sides.
    return QMargins(frame.left() - available.left(), frame.top() - available.top(),
                    available.right() - frame.right(), available.bottom() - frame.bottom());
}

}  // namespace

// Windows stand in the middle of the screen with their frame, title bar included.
class FixedWindowTest : public WindowTest {
    Q_OBJECT

  private slots:
    void centredFramePosition_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QSize(788, 546) << QMargins()
                                  << QPoint(246, 239);
        // A 24-pixel title bar lifts the window by 12 pixels, half of it.
        QTest::newRow("title bar and borders") << QRect(0, 0, 1280, 1024) << QSize(788, 546)
                                               << QMargins(4, 24, 4, 4) << QPoint(242, 225);
        // The outer size of 379 by 457 leaves 1541 and 591 pixels spare; the halves, 770.5 and
        // 295.5, round down to 770 and 295 and are added to the screen's own origin.
        QTest::newRow("below a panel on a second screen")
            << QRect(1920, 32, 1920, 1048) << QSize(377, 426) << QMargins(1, 30, 1, 1)
            << QPoint(1920 + 770, 32 + 295);
    }
    void centredFramePosition() {
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, topLeft);
        QCOMPARE(tarvelo::CentredFramePosition(available, client, frame), topLeft);
    }

    void windowsStandInTheMiddle_data() {
        QTest::addColumn<bool>("topMenu");
        QTest::newRow("top menu") << true;
        QTest::newRow("input mode") << false;
    }
    void windowsStandInTheMiddle() {
        QFETCH(bool, topMenu);
        QWidget* window = nullptr;
        if (topMenu) {
            auto* menu = new tarvelo::Form1();
            menu->ShowLoaded();
            window = menu;
        } else {
            window = new tarvelo::Form2();
            tarvelo::ShowCentred(window);
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        // Without a reported frame, frameGeometry equals the client rectangle and the check would
        // prove only that the client is centred.
        QVERIFY(frame.height() > window->height());  // the frame is known
        const QMargins gaps = Gaps(frame, window->screen()->availableGeometry());
        // The one-pixel allowance covers the odd spare pixel that centring must leave on one side.
        QVERIFY2(qAbs(gaps.left() - gaps.right()) <= 1, qPrintable(QString::number(gaps.left())));
        QVERIFY2(qAbs(gaps.top() - gaps.bottom()) <= 1, qPrintable(QString::number(gaps.top())));
    }
};

QTEST_MAIN(FixedWindowTest)
#include "fixedwindow_test.moc"
