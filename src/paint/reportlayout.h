#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/analysis/colours.h"
#include "core/analysis/resultsheet.h"
#include "paint/reportpages.h"

class QPainter;

namespace tarvelo::report {

// The report's page in tenths of a millimetre, and the small layout engine its sections are
// set with: texts that shrink and break to fit their boxes, rules, frames, headings, rows of
// entries to fill in by hand, and tables. Every text drawn is recorded for the tests.

constexpr double kLeft = kReportMargin;
constexpr double kRight = kReportPageWidth - kReportMargin;
constexpr double kWidth = kRight - kLeft;
// Two entries side by side: each half of the width, the label's part of it, the right one's x.
constexpr double kHalf = kWidth / 2;
constexpr double kEntryLabel = 250;
constexpr double kRightHalf = kLeft + kHalf;
constexpr double kBottom = kReportPageHeight - kReportMargin;
constexpr double kRowHeight = 58;
constexpr double kCellPad = 12;
constexpr int kNumber = Qt::AlignRight;
// Tenths of a millimetre in a point.
constexpr double kUnitsPerPt = 254.0 / 72.0;

inline const QColor kInk(0, 0, 0);
inline const QColor kGreyInk(80, 80, 80);
inline const QColor kRuleColour(120, 120, 120);
inline const QColor kBandColour(55, 55, 60);
inline const QColor kHeadingFill(228, 228, 228);

QColor ToColour(Rgb rgb);

// Draws the page's texts, shapes and pictures, and records every text it drew.
class Page {
  public:
    Page(QPainter& painter, int page, ReportPainting& painting)
        : p_(painter), page_(page), painting_(painting) {}

    // How a text is set in a box of the given width: one line if it fits at any size down to
    // 7 pt, else broken into lines at 7 pt (between words where it can, anywhere where it
    // must).
    struct Setting {
        QFont font;
        int flags;
        double height;  // of the lines, at the width given
    };
    static Setting Set(double width, const QString& text, double pt, int align, bool bold);

    // A text in its box: it shrinks to fit, down to 7 pt, then breaks into lines.
    void Text(const QRectF& box, const QString& text, double pt, int align = Qt::AlignLeft,
              bool bold = false, const QColor& colour = kInk);
    void Rule(double y, double x1 = kLeft, double x2 = kRight, double width = 2,
              const QColor& colour = kRuleColour);
    void Frame(const QRectF& r, double width = 2, const QColor& colour = kRuleColour);
    void Fill(const QRectF& r, const QColor& colour);
    // A block's heading: a grey band with a dark mark and the title; returns the y below.
    double Heading(double y, const QString& title);

    // A label and a value on an underline to fill in by hand when the value is empty.
    struct Entry {
        Entry(double x, double labelWidth, double width, const QString& label, const QString& value,
              int align = Qt::AlignLeft, const QString& after = {})
            : x(x),
              labelWidth(labelWidth),
              width(width),
              label(label),
              value(value),
              align(align),
              after(after) {}
        double x;
        double labelWidth;
        double width;
        QString label;
        QString value;
        int align;
        QString after;  // a word after the value ("様")
        double AfterWidth() const { return after.isEmpty() ? 0 : 70; }
        double ValueWidth() const { return width - labelWidth - AfterWidth() - kCellPad; }
    };
    // A row of entries, as high as its longest value needs (one line, or the lines a long
    // value breaks into); returns the y below it.
    double Entries(double y, const std::vector<Entry>& entries);

    // A judgement: its colour as a swatch, and its words beside it.
    void Judgement(const QRectF& cell, const FieldValue& value);

    // A table: column widths, a header row and rows of cells; numbers right-aligned.
    struct Column {
        double width;
        QString title;
        int align = Qt::AlignLeft;
    };
    double TableHeader(double y, const std::vector<Column>& columns, double height = 50);
    double TableRow(double y, const std::vector<Column>& columns, const QStringList& cells,
                    double height = kRowHeight, double pt = 9.5);
    // The x where a column starts.
    static double ColumnX(const std::vector<Column>& columns, size_t index);

    QPainter& painter() { return p_; }

  private:
    QPainter& p_;
    int page_;
    ReportPainting& painting_;
};

}  // namespace tarvelo::report
