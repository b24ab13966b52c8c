#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/analysis/colours.h"
#include "paint/reportpages.h"

class QPainter;

namespace tarvelo::report {

// The report's page in tenths of a millimetre, and the small layout engine its sections are
// set with: texts that shrink and break to fit their boxes, rules, frames, headings, rows of
// entries to fill in by hand, judgement cells and tables. Every text drawn is recorded for
// the tests.

constexpr double kLeft = kReportMargin;
constexpr double kRight = kReportPageWidth - kReportMargin;
constexpr double kWidth = kRight - kLeft;
// Two entries side by side: each half of the width, the label's part of it, the right one's x.
constexpr double kHalf = kWidth / 2;
constexpr double kEntryLabel = 250;
constexpr double kRightHalf = kLeft + kHalf;
constexpr double kBottom = kReportPageHeight - kReportMargin;
constexpr double kRowHeight = 58;
// A row left empty to be written in by hand: 8 mm.
constexpr double kHandRowHeight = 80;
constexpr double kCellPad = 12;
constexpr int kNumber = Qt::AlignRight;
// Tenths of a millimetre in a point.
constexpr double kUnitsPerPt = 254.0 / 72.0;

inline const QColor kInk(0, 0, 0);
inline const QColor kGreyInk(80, 80, 80);
inline const QColor kRuleColour(120, 120, 120);
inline const QColor kBandColour(55, 55, 60);
inline const QColor kHeadingFill(228, 228, 228);
// The fill of a cell that asks for a check: a mid grey that a black-and-white copy keeps
// apart from both white and black.
inline const QColor kCheckFill(150, 150, 150);

QColor ToColour(Rgb rgb);

// The lines a text breaks into at a width in a font, by the Japanese rules: no line begins
// with a closing mark or a small kana, none ends with an opening mark, a run of Latin
// letters and digits stays whole where it fits, and the last line holds at least three
// characters where the text has them.
QStringList JapaneseLines(const QString& text, const QFont& font, double width);

// Draws the page's texts, shapes and pictures, and records every text it drew.
class Page {
  public:
    Page(QPainter& painter, int page, ReportPainting& painting)
        : p_(painter), page_(page), painting_(painting) {}

    // How a text is set in a box of the given width: one line if it fits at any size down to
    // `smallestPt`, else broken into lines at that size.
    struct Setting {
        QFont font;
        QStringList lines;
        double lineHeight;
        double Height() const { return lineHeight * lines.size(); }
    };
    static Setting Set(double width, const QString& text, double pt, bool bold,
                       double smallestPt = kReportSmallestPt);

    // A text in its box: it shrinks to fit, down to `smallestPt`, then breaks into lines.
    // Returns the height it took.
    double Text(const QRectF& box, const QString& text, double pt, int align = Qt::AlignLeft,
                bool bold = false, const QColor& colour = kInk,
                double smallestPt = kReportSmallestPt);
    void Rule(double y, double x1 = kLeft, double x2 = kRight, double width = 2,
              const QColor& colour = kRuleColour);
    void Frame(const QRectF& r, double width = 2, const QColor& colour = kRuleColour);
    void Fill(const QRectF& r, const QColor& colour);
    // A box to tick by hand, its side `size`, with its caption to the right; returns the x
    // after the caption.
    double TickBox(double x, double y, double height, const QString& caption, bool ticked,
                   double pt = 10);
    // A block's heading: a grey band with a dark mark and the title; returns the y below.
    double Heading(double y, const QString& title);

    // A label and a value on an underline to fill in by hand when the value is empty; an
    // empty value prints its unit (`blank`, "km") at the end of the line.
    struct Entry {
        Entry(double x, double labelWidth, double width, const QString& label, const QString& value,
              int align = Qt::AlignLeft, const QString& after = {}, const QString& blank = {})
            : x(x),
              labelWidth(labelWidth),
              width(width),
              label(label),
              value(value),
              align(align),
              after(after),
              blank(blank) {}
        double x;
        double labelWidth;
        double width;
        QString label;
        QString value;
        int align;
        QString after;  // a word after the value ("様")
        QString blank;  // what an empty value prints at the end of its line ("km")
        double AfterWidth() const { return after.isEmpty() ? 0 : 70; }
        double ValueWidth() const { return width - labelWidth - AfterWidth() - kCellPad; }
    };
    // A row of entries, as high as its longest value needs (one line, or the lines a long
    // value breaks into), and high enough to write in by hand where a value is empty;
    // returns the y below it.
    double Entries(double y, const std::vector<Entry>& entries);

    // A judgement cell: its level's words in black on white (OK, with a hairline frame),
    // black on a mid grey (要確認, with a heavy frame) or white on black (NG), at 9 pt or
    // more, with the sheet's colour as a narrow band at its left where it has one. Returns
    // the cell's rectangle.
    QRectF JudgementCell(const QRectF& cell, Level level, const QString& words,
                         const std::optional<Rgb>& colour = std::nullopt, double pt = 9.5);

    // A table: column widths, a header row and rows of cells; numbers right-aligned.
    struct Column {
        double width;
        QString title;
        int align = Qt::AlignLeft;
    };
    double TableHeader(double y, const std::vector<Column>& columns, double height = 50);
    double TableRow(double y, const std::vector<Column>& columns, const QStringList& cells,
                    double height = kRowHeight, double pt = 9.5, bool rule = true);
    // The x where a column starts, and its cell in a row.
    static double ColumnX(const std::vector<Column>& columns, size_t index);
    static QRectF Cell(const std::vector<Column>& columns, size_t index, double y, double height);

    QPainter& painter() { return p_; }

  private:
    QPainter& p_;
    int page_;
    ReportPainting& painting_;
};

}  // namespace tarvelo::report
