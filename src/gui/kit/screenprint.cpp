/*
 * Prints a window's content area as an image. PrintScreen first checks for a printer, then shows
 * the current settings with a request to use A4 landscape. It then opens the print dialog preset
 * with the printer's orientation and hands the grabbed image to the platform. The other functions
 * supply the texts and the content area, which the PDF output uses too.
 */
#include "gui/kit/screenprint.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>

#include "gui/kit/warning.h"

namespace tarvelo {

QString OrientationName(QPageLayout::Orientation orientation) {
    return orientation == QPageLayout::Portrait ? QStringLiteral("縦") : QStringLiteral("横");
}

QString PrintSettingsText(const Platform::PrinterSettings& settings) {
    return QStringList{
        QString(),
        QStringLiteral("画面印刷を行う前に、用紙設定をA4横に設定して下さい。　　　　"),
        QString(),
        QStringLiteral("【現在のプリンタ設定】"),
        QStringLiteral("  ・ プリンタ ： ") + settings.name,
        QStringLiteral("  ・ 用紙サイズ ： ") + PaperSizeName(settings.paperSizeCode),
        QStringLiteral("  ・ 用紙方向  ： ") + OrientationName(settings.orientation),
    }
        .join(QStringLiteral("\r\n"));
}

QRect WindowContentArea(QWidget* window) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QMenuBar* bar = main ? main->menuBar() : nullptr;
    // Example: a menu bar whose geometry ends at y 20 makes the area start at y 21, 21 pixels
    // shorter than the window. A hidden bar, or a window that is not a QMainWindow, keeps the
    // whole window.
    const int top = bar && bar->isVisible() ? bar->geometry().bottom() + 1 : 0;
    return QRect(0, top, window->width(), window->height() - top);
}

QImage WindowContentImage(QWidget* window) {
    return window->grab(WindowContentArea(window)).toImage();
}

QString NoPrinterText(bool windowSavesPdf) {
    QString text = QStringLiteral("\r\n印刷できるプリンタが見つかりません。　　");
    if (windowSavesPdf) {
        text += QStringLiteral(
            "\r\n\r\nファイルメニューの「PDF "
            "に保存」で、この画面をPDFファイルとして保存できます。");
    }
    return text;
}

// Printing without a printer used to end without a word, which looks like a printout that
// went missing; the user is told, and shown the way to a PDF file.
void PrintScreen(QWidget* window, const QString& title, bool windowSavesPdf) {
    Platform& platform = CurrentPlatform();
    const std::optional<Platform::PrinterSettings> settings = platform.CurrentPrinter();
    if (!settings) {
        ShowWarning(window, NoPrinterText(windowSavesPdf), title);
        return;
    }
    Platform::Message message;
    message.icon = Platform::Icon::Information;
    message.buttons = Platform::Buttons::Ok;
    message.defaultButton = Platform::Answer::Ok;
    message.title = kPrintSettingsTitle;
    message.text = PrintSettingsText(*settings);
    // The message only informs; its answer is not read, and the print dialog follows in every
    // case.
    platform.ShowMessage(window, message);

    Platform::PrintJob preset;
    preset.orientation = settings->orientation;
    const std::optional<Platform::PrintJob> job = platform.ChoosePrintJob(window, preset);
    // A cancelled print dialog ends here with nothing printed.
    if (!job) return;
    platform.PrintImage(WindowContentImage(window), *job);
}

}  // namespace tarvelo
