#include "paint/reportlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace tarvelo::report {

namespace {

// Characters no line may begin with: closing marks, punctuation and small kana.
bool NoLineStart(QChar c) {
    static const QString kMarks = QStringLiteral(
        "。、，．・：；？！）」』】〕〉》”’ー〜～…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        ".,:;?!)]}%％");
    return kMarks.contains(c);
}

// Characters no line may end with: opening marks.
bool NoLineEnd(QChar c) {
    static const QString kMarks = QStringLiteral("（「『【〔〈《“‘([{");
    return kMarks.contains(c);
}

// A character of a run of Latin letters and digits, which breaks only where it must.
bool InWord(QChar c) {
    return (c.unicode() < 0x80 &&
            (c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'/' || c == u'+')) ||
           c == u'·' || c == QChar(0x00A0);
}

bool CanBreakBefore(const QString& text, qsizetype i) {
    if (i <= 0 || i >= text.size()) return false;
    if (NoLineStart(text[i]) || NoLineEnd(text[i - 1])) return false;
    if (InWord(text[i]) && InWord(text[i - 1])) return false;
    return true;
}

}  // namespace

QColor ToColour(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QStringList JapaneseLines(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        // The longest piece that fits.
        qsizetype end = start + 1;
        while (end < text.size() &&
               metrics.horizontalAdvance(text.mid(start, end + 1 - start)) <= width)
            ++end;
        if (end < text.size()) {
            // Back to a place where the rules allow a break; none, and it breaks where it must.
            qsizetype at = end;
            while (at > start + 1 && !CanBreakBefore(text, at)) --at;
            if (at > start + 1) end = at;
        }
        lines << text.mid(start, end - start);
        start = end;
        // A space that a break falls on is not carried to the next line.
        while (start < text.size() && text[start] == u' ' && start > 0) ++start;
    }
    // The last line holds at least three characters: characters come over from the line
    // before while it has them to give and the break stays allowed.
    if (lines.size() >= 2 && lines.back().size() < 3) {
        QString& before = lines[lines.size() - 2];
        QString& last = lines.back();
        while (last.size() < 3 && before.size() > 3) {
            const QString joined = before + last;
            const qsizetype at = before.size() - 1;
            if (!CanBreakBefore(joined, at) || metrics.horizontalAdvance(joined.mid(at)) > width) {
                // Try one further back, which may be where the rules allow it.
                qsizetype back = at - 1;
                while (back > 3 && !CanBreakBefore(joined, back)) --back;
                if (back <= 3 || metrics.horizontalAdvance(joined.mid(back)) > width) break;
                last = joined.mid(back);
                before = joined.left(back);
                continue;
            }
            last = joined.mid(at);
            before = joined.left(at);
        }
    }
    return lines;
}

Page::Setting Page::Set(double width, const QString& text, double pt, bool bold,
                        double smallestPt) {
    QFont font = ReportFont(pt, bold);
    double size = pt;
    while (size > smallestPt && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size = std::max(smallestPt, size - 0.5);
        font = ReportFont(size, bold);
    }
    const QFontMetricsF metrics(font);
    const QStringList lines = metrics.horizontalAdvance(text) > width
                                  ? JapaneseLines(text, font, width)
                                  : QStringList{text};
    return {font, lines, metrics.height()};
}

double Page::Text(const QRectF& box, const QString& text, double pt, int align, bool bold,
                  const QColor& colour, double smallestPt) {
    if (text.isEmpty()) return 0;
    const Setting set = Set(box.width(), text, pt, bold, smallestPt);
    p_.setFont(set.font);
    p_.setPen(colour);
    // The lines stand together in the box's middle.
    const double height = set.Height();
    double y = box.top() + std::max(0.0, (box.height() - height) / 2);
    const int flags = (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    for (qsizetype i = 0; i < set.lines.size(); ++i) {
        const QRectF line =
            set.lines.size() == 1 ? box : QRectF(box.left(), y, box.width(), set.lineHeight);
        p_.drawText(line, flags, set.lines[i]);
        painting_.texts.push_back(
            {page_, line, set.lines[i], set.font, flags, text, static_cast<int>(i)});
        y += set.lineHeight;
    }
    return height;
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

double Page::TickBox(double x, double y, double height, const QString& caption, bool ticked,
                     double pt) {
    const double side = 40;
    const QRectF box(x, y + (height - side) / 2, side, side);
    Frame(box, 2.5, kInk);
    if (ticked) {
        p_.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.drawPolyline(QList<QPointF>{box.topLeft() + QPointF(8, 21),
                                       box.topLeft() + QPointF(17, 31),
                                       box.topLeft() + QPointF(33, 9)});
    }
    const QFont font = ReportFont(pt);
    const double width = QFontMetricsF(font).horizontalAdvance(caption) + 4;
    Text(QRectF(box.right() + 12, y, width, height), caption, pt);
    return box.right() + 12 + width;
}

double Page::Heading(double y, const QString& title) {
    Fill(QRectF(kLeft, y, kWidth, 48), kHeadingFill);
    Fill(QRectF(kLeft, y, 14, 48), kBandColour);
    Text(QRectF(kLeft + 34, y, kWidth - 40, 48), title, 10.5, Qt::AlignLeft, true);
    return y + 48 + 10;
}

double Page::Entries(double y, const std::vector<Entry>& entries) {
    double height = kRowHeight;
    for (const Entry& e : entries) {
        if (e.value.isEmpty())
            height = std::max(height, kHandRowHeight);
        else
            height = std::max(height, Set(e.ValueWidth(), e.value, 10.5, false).Height() + 8);
    }
    for (const Entry& e : entries) {
        Text(QRectF(e.x, y, e.labelWidth - kCellPad, height), e.label, 8.5, Qt::AlignLeft, false,
             kGreyInk);
        Text(QRectF(e.x + e.labelWidth, y + 2, e.ValueWidth(), height - 6), e.value, 10.5, e.align);
        if (e.value.isEmpty() && !e.blank.isEmpty())
            Text(QRectF(e.x + e.labelWidth, y + 2, e.ValueWidth(), height - 6), e.blank, 10,
                 Qt::AlignRight);
        if (!e.after.isEmpty())
            Text(QRectF(e.x + e.width - e.AfterWidth() - kCellPad, y, e.AfterWidth(), height),
                 e.after, 10.5, Qt::AlignRight);
        Rule(y + height - 4, e.x + e.labelWidth - 4, e.x + e.width - kCellPad, 1.5);
    }
    return y + height;
}

QRectF Page::JudgementCell(const QRectF& cell, Level level, const QString& words,
                           const std::optional<Rgb>& colour, double pt) {
    const double band = colour ? 16 : 0;
    if (colour) Fill(QRectF(cell.left(), cell.top(), band, cell.height()), ToColour(*colour));
    const QRectF inner(cell.left() + band, cell.top(), cell.width() - band, cell.height());
    QColor text = kInk;
    switch (level) {
        case Level::Ng:
            Fill(inner, kInk);
            text = Qt::white;
            break;
        case Level::Check:
            Fill(inner, kCheckFill);
            // A frame of 0.8 mm around the cell, which keeps its grey.
            Frame(inner.adjusted(-4, -4, 4, 4), 8, kInk);
            break;
        case Level::Ok:
            Fill(inner, Qt::white);
            Frame(inner, 1.5, kInk);
            break;
    }
    Text(inner.adjusted(10, 2, -10, -2), words, pt, Qt::AlignHCenter, true, text,
         kReportJudgementPt);
    return cell;
}

double Page::TableHeader(double y, const std::vector<Column>& columns, double height) {
    double x = kLeft;
    Fill(QRectF(kLeft, y, kWidth, height), QColor(242, 242, 242));
    for (const Column& c : columns) {
        Text(QRectF(x + kCellPad, y, c.width - 2 * kCellPad, height), c.title, 8.5,
             Qt::AlignHCenter, false, kGreyInk);
        x += c.width;
    }
    Rule(y, kLeft, kRight, 3, kInk);
    Rule(y + height, kLeft, kRight, 1.5);
    return y + height;
}

double Page::TableRow(double y, const std::vector<Column>& columns, const QStringList& cells,
                      double height, double pt, bool rule) {
    double x = kLeft;
    for (qsizetype i = 0; i < cells.size() && i < qsizetype(columns.size()); ++i) {
        const Column& c = columns[static_cast<size_t>(i)];
        Text(QRectF(x + kCellPad, y, c.width - 2 * kCellPad, height), cells[i], i == 0 ? 9 : pt,
             c.align, i == 0);
        x += c.width;
    }
    if (rule) Rule(y + height, kLeft, kRight, 1);
    return y + height;
}

double Page::ColumnX(const std::vector<Column>& columns, size_t index) {
    double x = kLeft;
    for (size_t i = 0; i < index; ++i) x += columns[i].width;
    return x;
}

QRectF Page::Cell(const std::vector<Column>& columns, size_t index, double y, double height) {
    return QRectF(ColumnX(columns, index) + 6, y + 6, columns[index].width - 12, height - 12);
}

}  // namespace tarvelo::report
