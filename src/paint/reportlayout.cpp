/*
 * Draws a report's pieces on a page: text that shrinks and wraps to fit its box, rules, frames,
 * fills, headings, rows of labelled entries, judgement swatches and tables. The layout methods
 * return the y just under what they drew, so a page is laid out by chaining them from the top
 * down. Every text drawn is also recorded, with its page, box, font and flags, in painting_.
 */
#include "paint/reportlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace tarvelo::report {

QColor ToColour(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Steps the size down half a point at a time until the text fits the width on one line, say 10.5,
// 10, 9.5 and so on; std::max stops the last step at kReportSmallestPt. Text still too wide then
// wraps at words, or at any character when one word alone is wider than the box.
Page::Setting Page::Set(double width, const QString& text, double pt, int align, bool bold) {
    QFont font = ReportFont(pt, bold);
    int flags = align | Qt::AlignVCenter;
    double size = pt;
    while (size > kReportSmallestPt && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size = std::max(kReportSmallestPt, size - 0.5);
        font = ReportFont(size, bold);
    }
    // The room is 100000 high so that the height measured is the text's own, never cut off.
    const QRectF room(0, 0, width, 100000);
    if (QFontMetricsF(font).horizontalAdvance(text) > width) {
        flags |= Qt::TextWordWrap;
        if (QFontMetricsF(font).boundingRect(room, flags, text).width() > width)
            flags = (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    }
    return {font, flags, QFontMetricsF(font).boundingRect(room, flags, text).height()};
}

void Page::Text(const QRectF& box, const QString& text, double pt, int align, bool bold,
                const QColor& colour) {
    // Empty text is neither drawn nor recorded.
    if (text.isEmpty()) return;
    const Setting set = Set(box.width(), text, pt, align, bold);
    p_.setFont(set.font);
    p_.setPen(colour);
    p_.drawText(box, set.flags, text);
    painting_.texts.push_back({page_, box, text, set.font, set.flags});
}

void Page::Rule(double y, double x1, double x2, double width, const QColor& colour) {
    p_.setPen(QPen(colour, width));
    p_.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void Page::Frame(const QRectF& r, double width, const QColor& colour) {
    p_.setPen(QPen(colour, width));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(r);
}

void Page::Fill(const QRectF& r, const QColor& colour) {
    p_.fillRect(r, colour);
}

double Page::Heading(double y, const QString& title) {
    // A 48-high band with a 14-wide strip at its left and the title 34 in; the next line starts 10
    // below the band.
    Fill(QRectF(kLeft, y, kWidth, 48), kHeadingFill);
    Fill(QRectF(kLeft, y, 14, 48), kBandColour);
    Text(QRectF(kLeft + 34, y, kWidth - 40, 48), title, 10.5, Qt::AlignLeft, true);
    return y + 48 + 10;
}

double Page::Entries(double y, const std::vector<Entry>& entries) {
    // The first pass finds one height for the row, the tallest value's wrapped height plus 8 and
    // never less than kRowHeight, so that every entry's rule lines up.
    double height = kRowHeight;
    for (const Entry& e : entries) {
        if (!e.value.isEmpty())
            height =
                std::max(height, Set(e.ValueWidth(), e.value, 10.5, e.align, false).height + 8);
    }
    for (const Entry& e : entries) {
        Text(QRectF(e.x, y, e.labelWidth - kCellPad, height), e.label, 8.5, Qt::AlignLeft, false,
             kGreyInk);
        Text(QRectF(e.x + e.labelWidth, y + 2, e.ValueWidth(), height - 6), e.value, 10.5, e.align);
        if (!e.after.isEmpty())
            Text(QRectF(e.x + e.width - e.AfterWidth() - kCellPad, y, e.AfterWidth(), height),
                 e.after, 10.5, Qt::AlignRight);
        // The rule runs 4 above the row's bottom, under the value and its trailing text only.
        Rule(y + height - 4, e.x + e.labelWidth - 4, e.x + e.width - kCellPad, 1.5);
    }
    return y + height;
}

void Page::Judgement(const QRectF& cell, const FieldValue& value) {
    if (value.text.isEmpty()) return;
    // An 80 by 40 swatch, centred on the cell's height, with the meaning in the room to its right.
    const QRectF swatch(cell.left() + kCellPad, cell.center().y() - 20, 80, 40);
    Fill(swatch, ToColour(value.background));
    Frame(swatch, 1.5, kInk);
    // Black on the colour: a red "NG" on pink would fade to grey on grey in a
    // black-and-white copy.
    Text(swatch, value.text, 9, Qt::AlignHCenter, true);
    // The legend's words, so that a black-and-white copy says it too.
    const QString meaning = JudgementMeaning(value.background);
    Text(QRectF(swatch.right() + kCellPad, cell.top(), cell.right() - swatch.right() - 2 * kCellPad,
                cell.height()),
         meaning, 9);
}

double Page::TableHeader(double y, const std::vector<Column>& columns, double height) {
    double x = kLeft;
    Fill(QRectF(kLeft, y, kWidth, height), QColor(242, 242, 242));
    for (const Column& c : columns) {
        Text(QRectF(x + kCellPad, y, c.width - 2 * kCellPad, height), c.title, 8.5,
             Qt::AlignHCenter, false, kGreyInk);
        x += c.width;
    }
    // A heavy rule of 3 over the header and one of 1.5 under it.
    Rule(y, kLeft, kRight, 3, kInk);
    Rule(y + height, kLeft, kRight, 1.5);
    return y + height;
}

double Page::TableRow(double y, const std::vector<Column>& columns, const QStringList& cells,
                      double height, double pt) {
    double x = kLeft;
    // Cells beyond the columns are dropped and missing ones leave their columns empty; the first
    // cell is bold at 9 points.
    for (qsizetype i = 0; i < cells.size() && i < qsizetype(columns.size()); ++i) {
        const Column& c = columns[static_cast<size_t>(i)];
        Text(QRectF(x + kCellPad, y, c.width - 2 * kCellPad, height), cells[i], i == 0 ? 9 : pt,
             c.align, i == 0);
        x += c.width;
    }
    Rule(y + height, kLeft, kRight, 1);
    return y + height;
}

// The left edge of the column at index, so an index equal to the count gives the right edge of the
// last; a larger one reads past the columns.
double Page::ColumnX(const std::vector<Column>& columns, size_t index) {
    double x = kLeft;
    for (size_t i = 0; i < index; ++i) x += columns[i].width;
    return x;
}

}  // namespace tarvelo::report
