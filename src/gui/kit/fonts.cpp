/*
 * Registers fallback families for the two design fonts and makes the UI font the default for the
 * application and its tooltips.
 */
#include "gui/kit/fonts.h"

#include <QApplication>
#include <QStringList>
#include <QToolTip>

namespace tarvelo {

void InstallFontSubstitutions() {
    // When the named family is not installed, Qt tries these substitutes in the order listed.
    QFont::insertSubstitutions(kUiFontFamily,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(kDisplayFontFamily, {QStringLiteral("DejaVu Sans Condensed"),
                                                    QStringLiteral("Liberation Sans Narrow")});
}

void InstallProgramFonts() {
    // The substitutions go in first so that the fonts set below resolve through them.
    InstallFontSubstitutions();
    // Also clears the fonts a desktop theme gives menus and the like.
    QApplication::setFont(UiFont(9));
    QToolTip::setFont(UiFont(9));
}

QFont UiFont(double pointSize, bool bold) {
    QFont font(kUiFontFamily);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace tarvelo
