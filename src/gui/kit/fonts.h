#pragma once

#include <QFont>
#include <QString>

namespace tarvelo {

// The windows name the fonts they were designed with; these map them to fonts that a
// Linux desktop has: "MS UI Gothic" to IPA P Gothic, Haettenschweiler to a condensed bold.
void InstallFontSubstitutions();

// The program's fonts, installed once at start-up after the application is made: the
// substitutions above, and the design's UI font at 9 points for every widget that names
// none of its own. Menus, message boxes, file dialogs and tooltips then read in the same
// Japanese font as the windows, and no second Japanese font is loaded for them.
void InstallProgramFonts();

inline const QString kUiFontFamily = QStringLiteral("MS UI Gothic");
inline const QString kDisplayFontFamily = QStringLiteral("Haettenschweiler");

// The design's UI font at the given size in points.
QFont UiFont(double pointSize, bool bold = false);

}  // namespace tarvelo
