/*
 * Starts the program: it checks the command line and the display, sets up the Qt application,
 * fonts, translations, platform and navigation, then hands any named file to Module1_Main before
 * running the event loop. Help and version requests are served by a bare QCoreApplication, so they
 * work without a display. Exit code 1 means no display and 2 means more than one file; the parser
 * itself ends the program on help, version or a bad option. The QtPlatform object lives on main's
 * stack, so it stays installed for the whole event loop.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/version.h"
#include "gui/kit/fonts.h"
#include "gui/kit/platform.h"
#include "gui/kit/qtplatform.h"
#include "gui/kit/translations.h"
#include "gui/shell/module1.h"
#include "gui/shell/shellnavigation.h"

namespace {

// Used for both application kinds, so --version prints this name with kVersionText.
void Describe(QCoreApplication& app) {
    app.setApplicationName(QStringLiteral("tarvelo"));
    app.setApplicationVersion(QString::fromLatin1(tarvelo::kVersionText));
}

void Configure(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Tarvelo 2005: ホイール・タイヤ変更の適合チェック。\n"
        "Checks a planned wheel and tyre change: speedometer error, fender clearance and "
        "inward movement of each tyre."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral(
            "入力データ（*.ipw）を入力モードで、解析結果データ（*.rdw）をビューワで開きます。\n"
            "An input data file (*.ipw) opens in input mode, a result data file "
            "(*.rdw) in the viewer."),
        QStringLiteral("[FILE]"));
}

// --help and --version print their text and need no display.
bool AsksOnlyForText(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        // After "--" every argument is a file, so "tarvelo -- -h" does not count as asking for
        // help.
        if (std::strcmp(argv[i], "--") == 0) return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

// Without a display Qt would abort with its own message; say it in one line instead.
bool HasDisplay(int argc, char* argv[]) {
    // Any one non-empty variable is taken as a display; QT_QPA_PLATFORM can name a platform, such
    // as offscreen, that needs no display server.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    for (int i = 1; i < argc; ++i) {
        // Qt's own -platform option chooses the platform on the command line, so it counts as
        // well.
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    Configure(parser);
    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        Describe(app);
        parser.process(app);  // prints the text and ends the program
        return 0;
    }
    if (!HasDisplay(argc, argv)) {
        std::fputs(
            "tarvelo: 表示できる画面がないため起動できません。"
            " No display to show the program on (DISPLAY is not set).\n",
            stderr);
        return 1;
    }

    QApplication app(argc, argv);
    Describe(app);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // Two files, such as a.ipw and b.rdw, end here with code 2 before any window is made.
    if (files.size() > 1) {
        std::fputs("tarvelo: 開けるファイルは1つです。 Give one file at most.\n", stderr);
        return 2;
    }
    // The --version text already used the short name from Describe; from here on, windows see this
    // one.
    QApplication::setApplicationName(QStringLiteral("Tarvelo 2005"));
    // Matches the desktop entry, whose icon the desktop then shows for the program.
    QApplication::setDesktopFileName(QStringLiteral("jp.tarvelo.Tarvelo"));
    tarvelo::InstallProgramFonts();
    tarvelo::InstallJapaneseQtTranslations(app);

    tarvelo::QtPlatform platform;
    tarvelo::SetCurrentPlatform(&platform);
    tarvelo::InstallShellNavigation();

    // An empty string means no file was given, and the top menu is shown.
    tarvelo::Module1_Main(files.isEmpty() ? QString() : files.front());
    return QApplication::exec();
}
