/*
 * Renders a main window's content area, and any further widgets, into a PDF held in memory, then
 * lets the user save it through the platform's save dialog. WindowContentPdf only builds the
 * bytes. SaveScreenPdf asks for the path, writes the bytes and reports a failed write.
 */
#include "gui/kit/screenpdf.h"

#include <QBuffer>
#include <QMainWindow>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "core/files/datafile.h"
#include "core/version.h"
#include "gui/kit/platform.h"
#include "gui/kit/screenprint.h"
#include "gui/kit/warning.h"

namespace tarvelo {

QByteArray WindowContentPdf(QMainWindow* window, const QDateTime& when,
                            const QList<QWidget*>& furtherPages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the painter live in this block, so both are gone before the buffer is
        // read. That ends painting and completes the PDF; reading earlier would give an unfinished
        // file.
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        // One unit a screen pixel: the window comes out at its size on the screen, as on
        // paper.
        pdf.setResolution(96);
        pdf.setTitle(window->windowTitle() + u' ' +
                     when.toString(QStringLiteral("yyyy/MM/dd HH:mm")));
        pdf.setCreator(QStringLiteral("Tarvelo 2005 ") + QLatin1StringView(kVersionText));
        QPainter painter(&pdf);
        const QRect content = WindowContentArea(window);
        // The content rectangle is drawn at the page origin, so the part under the menu bar is
        // left off and the content starts at the top of the page.
        window->render(&painter, QPoint(0, 0), QRegion(content),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        for (QWidget* further : furtherPages) {
            pdf.newPage();
            const QSize size = further->size();
            // At 96 dots per inch, A4 landscape less 10 mm margins is about 1047 by 718 pixels. A
            // 1200 by 600 widget scales by the least of 1, 0.87 and 1.2, that is 0.87; smaller
            // widgets are never enlarged.
            const double scale = std::min({1.0, page.width() / static_cast<double>(size.width()),
                                           page.height() / static_cast<double>(size.height())});
            // Saved and restored so each page's scale starts from the unscaled painter.
            painter.save();
            painter.scale(scale, scale);
            further->render(&painter, QPoint(0, 0), QRegion(further->rect()),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
            painter.restore();
        }
    }
    return buffer.data();
}

void SaveScreenPdf(QMainWindow* window, const QString& title, const QList<QWidget*>& furtherPages) {
    const std::optional<QString> path =
        CurrentPlatform().ChooseSaveFile(window, Platform::FileDialog::Of(u"PDF", u"pdf"));
    if (!path || path->isEmpty()) return;
    const QString reason =
        SaveDataFile(*path, WindowContentPdf(window, QDateTime::currentDateTime(), furtherPages));
    // An empty reason means the file was written.
    if (reason.isEmpty()) return;
    WarnFileFailed(window, title, QStringLiteral("PDFファイルを保存できませんでした。"), reason);
}

}  // namespace tarvelo
