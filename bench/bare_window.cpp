// A bare Qt window with one Japanese label, linked with Qt alone: what bench/window_memory.sh
// measures the input form against. "bare_window 788 519" makes the window that size, so that
// the comparison leaves out the pixels any window of the form's size needs.
// "bare_window 788 519 widgets" makes instead a main window of that size holding the kinds
// and numbers of Qt widgets the input form holds (a menu bar, a status bar, 9 frames, 20
// drop-down lists, 16 boxes, 40 captions, 2 ticks and 3 buttons) with Japanese texts in the
// form's font, but none of the program's code, pictures or printing: what Qt itself needs
// for such a window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <memory>

#include "residentmemory.h"

namespace {

std::unique_ptr<QWidget> WindowOfTheFormsWidgets(int width, int height) {
    // The font is the form's (the program maps its design font to this one).
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    auto window = std::make_unique<QMainWindow>();
    for (const char* title : {"ﾌｧｲﾙ(&F)", "設定(&S)", "ツール(&T)", "ﾍﾙﾌﾟ(&H)"}) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(title));
        for (int i = 0; i < 5; ++i)
            menu->addAction(QStringLiteral("現入力データ保存(&S)... %1").arg(i));
    }
    for (int i = 0; i < 3; ++i)
        window->statusBar()->addPermanentWidget(new QLabel(QStringLiteral("2026/12/13")));
    auto* central = new QWidget;
    window->setCentralWidget(central);
    for (int i = 0; i < 9; ++i) {
        auto* frame = new QGroupBox(QStringLiteral("前輪タイヤ"), central);
        frame->setGeometry(10 + (i % 3) * 200, 10 + (i / 3) * 150, 190, 140);
    }
    for (int i = 0; i < 40; ++i) {
        auto* caption = new QLabel(QStringLiteral("ホイールリム径(inch)"), central);
        caption->move(20 + (i % 4) * 150, 30 + (i / 4) * 40);
    }
    QStringList items;
    for (int i = 12; i <= 22; ++i) items << QString::number(i);
    for (int i = 0; i < 20; ++i) {
        auto* list = new QComboBox(central);
        list->addItems(items);
        list->setGeometry(120 + (i % 4) * 150, 45 + (i / 4) * 40, 62, 21);
    }
    for (int i = 0; i < 16; ++i) {
        auto* box = new QLineEdit(QStringLiteral("12.5"), central);
        box->setGeometry(190 + (i % 4) * 150, 45 + (i / 4) * 40, 40, 21);
    }
    for (int i = 0; i < 2; ++i)
        (new QCheckBox(QStringLiteral("前輪ホイールと同じ"), central))->move(20 + i * 300, 400);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QStringLiteral("データクリア"), central))->move(20 + i * 150, 430);
    window->setFixedSize(width, height);
    return window;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintResidentMemory("application");
    const bool sized = argc >= 3;
    const int width = sized ? QString::fromLatin1(argv[1]).toInt() : 0;
    const int height = sized ? QString::fromLatin1(argv[2]).toInt() : 0;
    std::unique_ptr<QWidget> window;
    if (argc == 4 && qstrcmp(argv[3], "widgets") == 0) {
        window = WindowOfTheFormsWidgets(width, height);
    } else {
        window = std::make_unique<QLabel>(QStringLiteral("入力モード　ホイールとタイヤ"));
        if (sized) window->setFixedSize(width, height);
    }
    window->show();
    PrintResidentMemory("shown");
    // The time the input form is given too (window_memory.cpp).
    QTimer::singleShot(1500, &app, [] {
        PrintResidentMemory("bare window on the screen");
        QApplication::quit();
    });
    return QApplication::exec();
}
