#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "gui/input/form2.h"
#include "gui/kit/frmabout.h"
#include "gui/kit/windowpictures.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "gui/shell/form1.h"
#include "gui/shell/frmsplash.h"
#include "windows.h"

using tarvelo::testing::Control;
using tarvelo::testing::WindowTest;

namespace {

struct Area {
    const char* name;
    QSize size;
};

struct PictureAreas {
    const char* window;
    std::function<QWidget*()> make;
    std::vector<Area> areas;
};

// Every picture area of every window, with the size of the picture its load step puts in.
std::vector<PictureAreas> Table() {
    using tarvelo::frmAbout;
    return {
        {"frmSplash",
         [] { return new tarvelo::frmSplash(); },
         {{"Image2", {139, 25}}, {"Image3", {449, 52}}, {"Image5", {143, 17}}}},
        {"Form1",
         [] { return new tarvelo::Form1(); },
         {{"Image3", {312, 36}},
          {"Image2", {139, 25}},
          {"Image9", {110, 15}},
          {"Image5", {337, 123}},
          {"Image7", {202, 12}},
          {"Image4", {241, 12}}}},
        {"Form2",
         [] { return new tarvelo::Form2(); },
         {{"Image4", {312, 36}},
          {"Image2", {139, 25}},
          {"Image5", {68, 13}},
          {"Image6", {68, 13}},
          {"Image7", {68, 13}},
          {"Image8", {68, 13}},
          {"Image9", {125, 15}},
          {"Image10", {125, 15}},
          {"Image11", {36, 14}}}},
        {"Form4",
         [] { return new tarvelo::Form4(); },
         {{"Image4", {312, 36}}, {"Image1", {95, 17}}, {"Image9", {62, 15}}, {"Image5", {55, 13}}}},
        {"Form7",
         [] { return new tarvelo::Form7(); },
         {{"Image4", {285, 36}}, {"Image1", {95, 17}}, {"Image9", {62, 15}}, {"Image5", {55, 13}}}},
        {"frmAbout",
         [] { return new frmAbout(frmAbout::Edition::Standard, nullptr); },
         {{"Image3", {50, 225}},
          {"Image4", {330, 38}},
          {"Image2", {139, 25}},
          {"Image5", {140, 14}},
          {"Image6", {290, 24}}}},
        {"frmAbout1",
         [] { return new frmAbout(frmAbout::Edition::Viewer, nullptr); },
         {{"Image3", {50, 225}},
          {"Image6", {290, 24}},
          {"Image2", {139, 25}},
          {"Image5", {140, 14}},
          {"Image4", {296, 38}}}},
    };
}

// A screen of this device pixel ratio: the test runs on the offscreen platform with a screen
// of ratio 1 and one of ratio 2 (tests/gui/twoscreens.json), or under QT_SCALE_FACTOR=2
// with its one screen at ratio 2.
QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// The window made afresh, with the picture areas as its constructor leaves them: each
// holds its picture at the picture's size.
QWidget* Make(const PictureAreas& w) {
    QWidget* window = w.make();
    if (window->objectName() != QString::fromLatin1(w.window)) return window;
    for (const Area& area : w.areas) {
        auto* label = Control<QLabel>(window, QString::fromLatin1(area.name));
        const QString where = QStringLiteral("%1 %2").arg(w.window, area.name);
        if (label->pixmap().isNull() || label->size() != area.size ||
            label->pixmap().deviceIndependentSize() != QSizeF(area.size))
            qWarning("%s does not hold its picture", qPrintable(where));
    }
    return window;
}

// The window shown on that screen, its layout settled.
bool ShowOn(QWidget* window, QScreen* screen) {
    window->setScreen(screen);
    window->move(screen->geometry().topLeft());
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
    return exposed;
}

QStringList FaultsOf(const QWidget* window) {
    QStringList faults;
    int loaders = 0;
    for (QObject* child : window->children()) {
        if (const auto* pictures = dynamic_cast<tarvelo::WindowPictures*>(child)) {
            faults += pictures->faults();
            ++loaders;
        }
    }
    if (loaders != 1) faults << QStringLiteral("%1 picture loaders").arg(loaders);
    return faults;
}

// Where an area stands in its window.
QRect PlaceInWindow(const QLabel* area) {
    return QRect(area->mapTo(area->window(), QPoint()), area->size());
}

}  // namespace

class WindowPicturesTest : public WindowTest {
    Q_OBJECT

  private slots:
    // Every area holds its picture in the drawing for the window's screen: at twice the size
    // with a device pixel ratio of 2 where the screen's ratio is 2, else the picture itself.
    // The picture's logical size, and where the area stands, are the same on both screens.
    void everyAreaHoldsItsPicture_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<qreal>("ratio");
        const std::vector<PictureAreas> table = Table();
        for (size_t i = 0; i < table.size(); ++i) {
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s at ratio %g", table[i].window, ratio) << int(i) << ratio;
        }
    }

    void everyAreaHoldsItsPicture() {
        QFETCH(int, window);
        QFETCH(qreal, ratio);
        QScreen* screen = ScreenOfRatio(ratio);
        if (screen == nullptr) QSKIP("no screen of this ratio in this run");
        QTest::failOnWarning(QRegularExpression(QStringLiteral("picture")));
        const PictureAreas w = Table()[size_t(window)];
        QWidget* shown = Make(w);
        QCOMPARE(shown->objectName(), QString::fromLatin1(w.window));
        QCOMPARE(FaultsOf(shown), QStringList());
        QVERIFY(ShowOn(shown, screen));
        QCOMPARE(shown->devicePixelRatioF(), ratio);
        QScreen* plainScreen = ScreenOfRatio(1.0);
        QWidget* plain = nullptr;
        if (plainScreen != nullptr) {
            plain = Make(w);
            QVERIFY(ShowOn(plain, plainScreen));
        }
        for (const Area& area : w.areas) {
            auto* label = Control<QLabel>(shown, QString::fromLatin1(area.name));
            const QString where = QStringLiteral("%1 %2").arg(w.window, area.name);
            QVERIFY2(!label->pixmap().isNull(), qPrintable(where));
            QCOMPARE(label->pixmap().devicePixelRatio(), ratio);
            QCOMPARE(label->pixmap().size(), area.size * int(ratio));
            QCOMPARE(label->pixmap().deviceIndependentSize(), QSizeF(area.size));
            if (plain != nullptr) {
                auto* plainLabel = Control<QLabel>(plain, QString::fromLatin1(area.name));
                QCOMPARE(PlaceInWindow(label), PlaceInWindow(plainLabel));
            }
        }
        for (QWidget* made : {shown, plain}) {
            if (made == nullptr) continue;
            made->close();
            delete made;
        }
    }

    // A window that moves to a screen of another ratio shows the drawings for that screen,
    // the guidance panel's figures of the moment included; moved back, the pictures
    // themselves.
    void picturesFollowTheWindowToAnotherScreen() {
        QScreen* plainScreen = ScreenOfRatio(1.0);
        QScreen* sharpScreen = ScreenOfRatio(2.0);
        if (plainScreen == nullptr || sharpScreen == nullptr) QSKIP("this run has only one screen");
        QWidget* form = Make(Table()[2]);
        QCOMPARE(form->objectName(), QStringLiteral("Form2"));
        QVERIFY(ShowOn(form, plainScreen));
        Control<QWidget>(form, QStringLiteral("Combo11"))->setFocus(Qt::TabFocusReason);
        const QStringList areas = {QStringLiteral("Image4"), QStringLiteral("Image5"),
                                   QStringLiteral("Image11"), QStringLiteral("Image12"),
                                   QStringLiteral("Image13")};
        const auto ratios = [&] {
            QList<qreal> found;
            for (const QString& name : areas)
                found << Control<QLabel>(form, name)->pixmap().devicePixelRatio();
            return found;
        };
        QCOMPARE(Control<QLabel>(form, QStringLiteral("Image12"))->size(), QSize(155, 26));
        QCOMPARE(ratios(), QList<qreal>(5, 1.0));

        form->windowHandle()->setScreen(sharpScreen);
        QCOMPARE(form->devicePixelRatioF(), 2.0);
        QCOMPARE(ratios(), QList<qreal>(5, 2.0));
        QCOMPARE(Control<QLabel>(form, QStringLiteral("Image12"))->size(), QSize(155, 26));
        QCOMPARE(Control<QLabel>(form, QStringLiteral("Image12"))->pixmap().size(), QSize(310, 52));

        form->windowHandle()->setScreen(plainScreen);
        QCOMPARE(ratios(), QList<qreal>(5, 1.0));
        form->close();
        delete form;
    }
};

QTEST_MAIN(WindowPicturesTest)
#include "window_pictures_test.moc"
