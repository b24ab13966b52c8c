#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>

#include "gui/kit/navigation.h"
#include "gui/kit/platform.h"
#include "gui/kit/printing.h"

class QWidget;

namespace tarvelo {

QString OrientationName(QPageLayout::Orientation orientation);

// The text of the message "印刷設定の確認".
QString PrintSettingsText(const Platform::PrinterSettings& settings);
inline const QString kPrintSettingsTitle = QStringLiteral("印刷設定の確認");

// The window's content area: below its menu bar, status bar included; the whole of a
// window without a menu bar.
QRect WindowContentArea(QWidget* window);
// That area as on the screen.
QImage WindowContentImage(QWidget* window);

// "印刷(&P)...": the settings message, the print dialog, then one page per copy with the
// window's image; a cancelled dialog prints nothing. Without a printer it says so, with
// the given title, and points to "PDF に保存" where the window has it.
void PrintScreen(QWidget* window, const QString& title = kProgramTitle,
                 bool windowSavesPdf = false);

// The message when there is no printer to print on.
QString NoPrinterText(bool windowSavesPdf);

}  // namespace tarvelo
