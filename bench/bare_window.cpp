// A bare Qt window with one Japanese label, linked with Qt alone: what bench/window_memory.sh
// measures the input form against.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "residentmemory.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintResidentMemory("application");
    QLabel label(QStringLiteral("入力モード　ホイールとタイヤ"));
    label.show();
    PrintResidentMemory("shown");
    // The time the input form is given too (window_memory.cpp).
    QTimer::singleShot(1500, &app, [] {
        PrintResidentMemory("bare window on the screen");
        QApplication::quit();
    });
    return QApplication::exec();
}
