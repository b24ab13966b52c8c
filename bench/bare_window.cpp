// A bare Qt window with one Japanese label, linked with Qt alone: what bench/window_memory.sh
// measures the input form against. "bare_window 788 519" makes the window that size, so that
// the comparison leaves out the pixels any window of the form's size needs.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "residentmemory.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintResidentMemory("application");
    QLabel label(QStringLiteral("入力モード　ホイールとタイヤ"));
    if (argc == 3)
        label.setFixedSize(QString::fromLatin1(argv[1]).toInt(),
                           QString::fromLatin1(argv[2]).toInt());
    label.show();
    PrintResidentMemory("shown");
    // The time the input form is given too (window_memory.cpp).
    QTimer::singleShot(1500, &app, [] {
        PrintResidentMemory("bare window on the screen");
        QApplication::quit();
    });
    return QApplication::exec();
}
