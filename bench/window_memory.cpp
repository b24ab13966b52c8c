// The resident memory of the input form once it is on the screen and painted, after each
// step of its start-up; bench/window_memory.sh compares it with bare_window.cpp's.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "gui/input/form2.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/fonts.h"
#include "gui/kit/platform.h"
#include "gui/kit/qtplatform.h"
#include "gui/kit/translations.h"
#include "gui/shell/shellnavigation.h"
#include "residentmemory.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintResidentMemory("application");

    // The start-up of the program itself (shell/main.cpp), less the splash and top menu.
    tarvelo::InstallProgramFonts();
    tarvelo::InstallJapaneseQtTranslations(app);
    tarvelo::QtPlatform platform;
    tarvelo::SetCurrentPlatform(&platform);
    tarvelo::InstallShellNavigation();
    PrintResidentMemory("fonts and translations");

    auto form = std::make_unique<tarvelo::Form2>();
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    PrintResidentMemory("input form built");
    tarvelo::ShowCentred(form.get());
    PrintResidentMemory("shown");
    QTimer::singleShot(1500, &app, [] {
        PrintResidentMemory("input form on the screen");
        QApplication::quit();
    });
    return QApplication::exec();
}
