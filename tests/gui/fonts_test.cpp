#include "gui/kit/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <QtTest>

#include "gui/kit/translations.h"

// The design's fonts come from Windows; on Linux they must map to fonts that are present
// and that hold Japanese, or the windows show boxes in place of text.
class FontsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        tarvelo::InstallFontSubstitutions();
        tarvelo::InstallJapaneseQtTranslations(*QCoreApplication::instance());
    }

    void uiFontIsJapanese() {
        const QFont font = tarvelo::UiFont(9);
        const QString family = QFontInfo(font).family();
        QVERIFY2(family.startsWith(u"IPA"), qPrintable(family));
        const QFontMetrics metrics(font);
        for (char32_t c : {U'入', U'ﾎ', U'≫', U'＋', U'±'}) QVERIFY(metrics.inFontUcs4(c));
    }

    void displayFontIsCondensed() {
        const QString family = QFontInfo(QFont(tarvelo::kDisplayFontFamily)).family();
        QVERIFY2(family.contains(u"Condensed") || family.contains(u"Narrow"), qPrintable(family));
    }

    // What names no font of its own (a menu, a message box, a tooltip) reads in the
    // windows' font, not in the desktop's with a second Japanese font behind it.
    void menusAndMessagesTakeTheWindowsFont() {
        tarvelo::InstallProgramFonts();
        const QString family = QFontInfo(tarvelo::UiFont(9)).family();
        QMenu menu;
        QMessageBox box;
        for (const QFont& font : {menu.font(), box.font(), QToolTip::font()}) {
            QCOMPARE(QFontInfo(font).family(), family);
            QCOMPARE(font.pointSizeF(), 9.0);
        }
    }

    void qtButtonsSpeakJapanese() {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("キャンセル"));
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
