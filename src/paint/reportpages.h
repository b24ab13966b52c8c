#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/analysis/verdictlines.h"  // VerdictLines, the lines under the judgement
#include "paint/reportcontent.h"

class QPagedPaintDevice;
class QPainter;

namespace tarvelo {

// The report is an A4 portrait form of two pages, laid out in tenths of a millimetre from
// the page's top left corner.
inline constexpr int kReportPages = 2;
inline constexpr double kReportPageWidth = 2100;
inline constexpr double kReportPageHeight = 2970;
// No text is drawn closer to the paper's edge than this (12 mm and a little more).
inline constexpr double kReportMargin = 130;
// A text too long for its box shrinks down to this size, then breaks into lines.
inline constexpr double kReportSmallestPt = 7;
// A judgement, a warning or a finding never shrinks below this size: it breaks into lines.
inline constexpr double kReportJudgementPt = 9;

// One text the report drew: the box it was given, the text, and the font and flags it was
// drawn with, so that a test can measure what it occupies (QFontMetricsF::boundingRect).
struct ReportText {
    int page = 0;  // 0-based
    QRectF box;
    QString text;
    QFont font;
    int flags = 0;
    // A text broken into lines is drawn and recorded line by line; each line keeps the whole
    // text it belongs to here, and the number of its line (0 for the first).
    QString paragraph;
    int line = 0;
};

struct ReportPainting {
    int pages = 0;
    std::vector<ReportText> texts;
};

// The report's font: the program's Japanese Gothic at a size in points, as a pixel size in
// the page's tenths of a millimetre.
QFont ReportFont(double pointSize, bool bold = false);

// Paints every page onto the device: QPdfWriter for PDF, QPrinter for printing. The device is
// set to A4 portrait; each page is scaled to the device's page. No pages when the device
// cannot be painted on.
ReportPainting PaintReport(QPagedPaintDevice& device, const ReportContent& content);
// Paints one page onto a painter whose coordinates are the page's tenths of a millimetre.
ReportPainting PaintReportPage(QPainter& painter, const ReportContent& content, int page);
// One page as a picture of the given width, white paper, for the window's preview.
QImage ReportPageImage(const ReportContent& content, int page, int widthPx);

// The PDF of the report, as "PDF に保存" and the command line write it.
QByteArray ReportPdf(const ReportContent& content);

}  // namespace tarvelo
