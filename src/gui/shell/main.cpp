#include <QApplication>

#include "core/version.h"
#include "gui/kit/fonts.h"
#include "gui/shell/module1.h"
#include "gui/shell/shellnavigation.h"
#include "gui/kit/platform.h"
#include "gui/kit/qtplatform.h"
#include "gui/kit/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo 2005"));
    QApplication::setApplicationVersion(QString::fromLatin1(tarvelo::kVersionText));
    // Matches the desktop entry, whose icon the desktop then shows for the program.
    QApplication::setDesktopFileName(QStringLiteral("tarvelo"));
    tarvelo::InstallFontSubstitutions();
    tarvelo::InstallJapaneseQtTranslations(app);

    tarvelo::QtPlatform platform;
    tarvelo::SetCurrentPlatform(&platform);
    tarvelo::InstallShellNavigation();

    tarvelo::Module1_Main();
    return QApplication::exec();
}
