#include "paint/reportpages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "core/analysis/colours.h"
#include "core/analysis/inputset.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/numbers.h"
#include "paint/cornerpainter.h"

namespace tarvelo {

namespace {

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
// Tenths of a millimetre in a point.
constexpr double kUnitsPerPt = 254.0 / 72.0;

const QColor kInk(0, 0, 0);
const QColor kGreyInk(80, 80, 80);
const QColor kRuleColour(120, 120, 120);
const QColor kBandColour(55, 55, 60);
const QColor kHeadingFill(228, 228, 228);

QColor ToColour(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QString WithUnit(const QString& number, const QString& unit) {
    return number.isEmpty() ? QString() : number + u' ' + unit;
}

QString WheelText(const SpecValues& v) {
    return ShortNumberText(v.rimDiameterInch) + u'×' + ShortNumberText(v.rimWidthInch) +
           QStringLiteral("J ") + SignedNumberText(v.offsetMm, ShortNumberText(v.offsetMm));
}

QString TyreText(const SpecValues& v) {
    return ShortNumberText(v.tyreWidthMm) + u'/' + ShortNumberText(v.aspectRatioPct) + u'R' +
           ShortNumberText(v.rimDiameterInch);
}

QString RimFitWords(const QString& key) {
    const std::optional<RimFit> fit = RimFitFromKey(key);
    return fit ? RimFitText(*fit) : QString();
}

QString RimText(const QString& inch) {
    return inch.isEmpty() ? QString() : RimWidthText(inch.toDouble());
}

QString RatingText(const TyreLoadRating& rating) {
    if (rating.loadIndex == 0) return {};
    return QString::number(rating.loadIndex) +
           (rating.standard ? u' ' + StandardKey(*rating.standard) : QString());
}

QString ThousandsText(int value) {
    QString digits = QString::number(value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return digits;
}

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
    static Setting Set(double width, const QString& text, double pt, int align, bool bold) {
        QFont font = ReportFont(pt, bold);
        int flags = align | Qt::AlignVCenter;
        double size = pt;
        while (size > kReportSmallestPt && QFontMetricsF(font).horizontalAdvance(text) > width) {
            size = std::max(kReportSmallestPt, size - 0.5);
            font = ReportFont(size, bold);
        }
        const QRectF room(0, 0, width, 100000);
        if (QFontMetricsF(font).horizontalAdvance(text) > width) {
            flags |= Qt::TextWordWrap;
            if (QFontMetricsF(font).boundingRect(room, flags, text).width() > width)
                flags = (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
        }
        return {font, flags, QFontMetricsF(font).boundingRect(room, flags, text).height()};
    }

    // A text in its box: it shrinks to fit, down to 7 pt, then breaks into lines.
    void Text(const QRectF& box, const QString& text, double pt, int align = Qt::AlignLeft,
              bool bold = false, const QColor& colour = kInk) {
        if (text.isEmpty()) return;
        const Setting set = Set(box.width(), text, pt, align, bold);
        p_.setFont(set.font);
        p_.setPen(colour);
        p_.drawText(box, set.flags, text);
        painting_.texts.push_back({page_, box, text, set.font, set.flags});
    }

    void Rule(double y, double x1 = kLeft, double x2 = kRight, double width = 2,
              const QColor& colour = kRuleColour) {
        p_.setPen(QPen(colour, width));
        p_.drawLine(QPointF(x1, y), QPointF(x2, y));
    }

    void Frame(const QRectF& r, double width = 2, const QColor& colour = kRuleColour) {
        p_.setPen(QPen(colour, width));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }

    void Fill(const QRectF& r, const QColor& colour) { p_.fillRect(r, colour); }

    // A block's heading: a grey band with a dark mark and the title; returns the y below.
    double Heading(double y, const QString& title) {
        Fill(QRectF(kLeft, y, kWidth, 48), kHeadingFill);
        Fill(QRectF(kLeft, y, 14, 48), kBandColour);
        Text(QRectF(kLeft + 34, y, kWidth - 40, 48), title, 10.5, Qt::AlignLeft, true);
        return y + 48 + 10;
    }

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
    double Entries(double y, const std::vector<Entry>& entries) {
        double height = kRowHeight;
        for (const Entry& e : entries) {
            if (!e.value.isEmpty())
                height =
                    std::max(height, Set(e.ValueWidth(), e.value, 10.5, e.align, false).height + 8);
        }
        for (const Entry& e : entries) {
            Text(QRectF(e.x, y, e.labelWidth - kCellPad, height), e.label, 8.5, Qt::AlignLeft,
                 false, kGreyInk);
            Text(QRectF(e.x + e.labelWidth, y + 2, e.ValueWidth(), height - 6), e.value, 10.5,
                 e.align);
            if (!e.after.isEmpty())
                Text(QRectF(e.x + e.width - e.AfterWidth() - kCellPad, y, e.AfterWidth(), height),
                     e.after, 10.5, Qt::AlignRight);
            Rule(y + height - 4, e.x + e.labelWidth - 4, e.x + e.width - kCellPad, 1.5);
        }
        return y + height;
    }

    // A judgement: its colour as a swatch, and its words beside it.
    void Judgement(const QRectF& cell, const FieldValue& value) {
        if (value.text.isEmpty()) return;
        const QRectF swatch(cell.left() + kCellPad, cell.center().y() - 20, 80, 40);
        Fill(swatch, ToColour(value.background));
        Frame(swatch, 1.5, kInk);
        // Black on the colour: a red "NG" on pink would fade to grey on grey in a
        // black-and-white copy.
        Text(swatch, value.text, 9, Qt::AlignHCenter, true);
        // The legend's words, so that a black-and-white copy says it too.
        const QString meaning = JudgementMeaning(value.background);
        Text(QRectF(swatch.right() + kCellPad, cell.top(),
                    cell.right() - swatch.right() - 2 * kCellPad, cell.height()),
             meaning, 9);
    }

    // A table: column widths, a header row and rows of cells; numbers right-aligned.
    struct Column {
        double width;
        QString title;
        int align = Qt::AlignLeft;
    };
    double TableHeader(double y, const std::vector<Column>& columns, double height = 50) {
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
    double TableRow(double y, const std::vector<Column>& columns, const QStringList& cells,
                    double height = kRowHeight, double pt = 9.5) {
        double x = kLeft;
        for (qsizetype i = 0; i < cells.size() && i < qsizetype(columns.size()); ++i) {
            const Column& c = columns[static_cast<size_t>(i)];
            Text(QRectF(x + kCellPad, y, c.width - 2 * kCellPad, height), cells[i], i == 0 ? 9 : pt,
                 c.align, i == 0);
            x += c.width;
        }
        Rule(y + height, kLeft, kRight, 1);
        return y + height;
    }
    // The x where a column starts.
    static double ColumnX(const std::vector<Column>& columns, size_t index) {
        double x = kLeft;
        for (size_t i = 0; i < index; ++i) x += columns[i].width;
        return x;
    }

    QPainter& painter() { return p_; }

  private:
    QPainter& p_;
    int page_;
    ReportPainting& painting_;
};

constexpr int kNumber = Qt::AlignRight;

void PaintHeading(Page& page, const ReportContent& c) {
    const ShopDetails& shop = c.shop;
    double x = kLeft;
    // The logo, when it can be read; a missing or broken one prints nothing.
    if (!shop.logo.isEmpty()) {
        QImageReader reader(shop.logo);
        reader.setAutoTransform(true);
        const QImage logo = reader.read();
        if (!logo.isNull()) {
            const QRectF box(kLeft, kReportMargin, 260, 200);
            QSizeF size = logo.size();
            size.scale(box.size(), Qt::KeepAspectRatio);
            page.painter().drawImage(QRectF(box.topLeft(), size), logo);
            x += 290;
        }
    }
    const double shopWidth = 1250 - (x - kLeft);
    double y = kReportMargin;
    page.Text(QRectF(x, y, shopWidth, 72), shop.name, 14, Qt::AlignLeft, true);
    y += 76;
    page.Text(QRectF(x, y, shopWidth, 62), shop.address1, 9);
    y += 62;
    page.Text(QRectF(x, y, shopWidth, 62), shop.address2, 9);
    y += 62;
    page.Text(QRectF(x, y, shopWidth, 40),
              shop.phone.isEmpty() ? QString() : QStringLiteral("TEL ") + shop.phone, 9);
    const QString date = c.date.isValid() ? QStringLiteral("%1年%2月%3日")
                                                .arg(c.date.year())
                                                .arg(c.date.month())
                                                .arg(c.date.day())
                                          : QString();
    page.Text(QRectF(kRight - 560, kReportMargin, 560, 60), date, 10.5, Qt::AlignRight);
}

double PaintTitle(Page& page, double y) {
    page.Fill(QRectF(kLeft, y, kWidth, 86), kBandColour);
    page.Text(QRectF(kLeft, y, kWidth, 86), QStringLiteral("タイヤ・ホイール サイズ変更 確認書"),
              18, Qt::AlignHCenter, true, Qt::white);
    return y + 86 + 20;
}

double PaintCustomer(Page& page, const ReportContent& c, double y) {
    const ReportDetails& d = c.details;
    y = page.Heading(y, QStringLiteral("お客様・車両"));
    y = page.Entries(y, {{kLeft, kEntryLabel, kWidth, QStringLiteral("お客様名"), d.customer,
                          Qt::AlignLeft, QStringLiteral("様")}});
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("車名"), d.carName},
                         {kRightHalf, kEntryLabel, kHalf, QStringLiteral("型式"), d.modelCode}});
    y = page.Entries(
        y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("登録番号"), d.registration},
            {kRightHalf, kEntryLabel, kHalf, QStringLiteral("車台番号"), d.chassisNumber}});
    const QString odometer =
        d.odometerKm ? ThousandsText(d.odometerKm) + QStringLiteral(" km") : QString();
    y = page.Entries(
        y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("初度登録年月"),
             FirstRegistrationText(d.firstRegistration)},
            {kRightHalf, kEntryLabel, kHalf, QStringLiteral("走行距離"), odometer, kNumber}});
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("担当者"), d.staff}});
    return y + 20;
}

double PaintSizes(Page& page, const ReportContent& c, double y) {
    y = page.Heading(y, QStringLiteral("サイズ"));
    const double w = (kWidth - 340) / 4;
    const std::vector<Page::Column> columns{{340, QString()},
                                            {w, QStringLiteral("前輪　変更前")},
                                            {w, QStringLiteral("前輪　変更後")},
                                            {w, QStringLiteral("後輪　変更前")},
                                            {w, QStringLiteral("後輪　変更後")}};
    y = page.TableHeader(y, columns);
    // By column: front before, front after, rear before, rear after.
    std::array<std::optional<SpecValues>, 4> specs{
        c.fitmentInput.before[0], c.fitmentInput.after[0], c.fitmentInput.before[1],
        c.fitmentInput.after[1]};
    const auto row = [&](const QString& title, auto cellOf, double height = kRowHeight,
                         int align = Qt::AlignLeft) {
        QStringList cells{title};
        for (size_t i = 0; i < 4; ++i) cells << cellOf(i);
        std::vector<Page::Column> aligned = columns;
        for (size_t i = 1; i < aligned.size(); ++i) aligned[i].align = align;
        y = page.TableRow(y, aligned, cells, height);
    };
    const auto axle = [&c](size_t i) -> const AxleSummary& { return c.summary.axles[i / 2]; };
    const auto after = [](size_t i) { return i % 2 == 1; };
    row(QStringLiteral("ホイール"),
        [&](size_t i) { return specs[i] ? WheelText(*specs[i]) : QString(); });
    row(QStringLiteral("タイヤ"),
        [&](size_t i) { return specs[i] ? TyreText(*specs[i]) : QString(); });
    row(
        QStringLiteral("外径"),
        [&](size_t i) {
            return WithUnit(after(i) ? axle(i).diameterAfterMm : axle(i).diameterBeforeMm,
                            QStringLiteral("mm"));
        },
        kRowHeight, kNumber);
    row(QStringLiteral("標準リム幅（目安）"), [&](size_t i) {
        return RimText(after(i) ? axle(i).standardRimAfterInch : axle(i).standardRimBeforeInch);
    });
    row(QStringLiteral("適用リム幅（目安）"), [&](size_t i) {
        const std::optional<WheelFitment>& wheel =
            after(i) ? c.figures.axles[i / 2].after : c.figures.axles[i / 2].before;
        return wheel ? RimRangeText(wheel->approvedRim) : QString();
    });
    row(
        QStringLiteral("リム幅の適合（目安）"),
        [&](size_t i) {
            return RimFitWords(after(i) ? axle(i).rimFitAfter : axle(i).rimFitBefore);
        },
        80);
    if (!c.load.IsEmpty()) {
        row(QStringLiteral("ロードインデックス"), [&](size_t i) {
            const AxleLoadValues& a = i < 2 ? c.load.front : c.load.rear;
            return RatingText(after(i) ? a.after : a.before);
        });
    }
    return y + 20;
}

QString LoadCheckText(const AxleLoadValues& axle) {
    const std::optional<AxleLoadResult> result = CheckAxleLoad(axle);
    if (!result) return QStringLiteral("値が入力されていません");
    if (result->judgement.band <= 2 && result->recommendedPressureKpa) {
        return QStringLiteral("推奨空気圧 %1kPa（指定空気圧 %2kPa、変更前 %3 kg → 変更後 %4 kg）")
            .arg(*result->recommendedPressureKpa)
            .arg(axle.specifiedPressureKpa)
            .arg(result->capacityBeforeKg)
            .arg(result->capacityAfterKg);
    }
    return QStringLiteral("NG ") + result->judgement.comment;
}

double PaintJudgements(Page& page, const ReportContent& c, double y) {
    y = page.Heading(y, QStringLiteral("判定"));
    const ResultSheet& s = c.sheet;
    // Each axle: meter error, its judgement, the 40 km/h reading, the 2007 rule, ride height.
    const std::vector<Page::Column> axleColumns{
        {170, QStringLiteral("車軸")},
        {250, QStringLiteral("メーター誤差"), kNumber},
        {470, QStringLiteral("判定")},
        {300, QStringLiteral("40km/h 表示時の実速度"), kNumber},
        {330, QStringLiteral("2007年以降の車の基準")},
        {320, QStringLiteral("車高の変化（目安）"), kNumber}};
    y = page.TableHeader(y, axleColumns);
    static constexpr std::array<Field, 2> kMeterJudgements{Field::TD_FA_JG_TXT,
                                                           Field::TD_RA_JG_TXT};
    for (size_t a = 0; a < 2; ++a) {
        const AxleSummary& axle = c.summary.axles[a];
        const QString rule = !axle.meets2007Rule   ? QString()
                             : *axle.meets2007Rule ? QStringLiteral("適合（30.9〜42.5km/h）")
                                                   : QStringLiteral("不適合（30.9〜42.5km/h）");
        QStringList cells{QString::fromUtf8(AxleCaption(static_cast<int>(a))),
                          WithUnit(axle.meterErrorPct, QStringLiteral("%")),
                          QString(),
                          WithUnit(axle.speedAt40Kmh, QStringLiteral("km/h")),
                          rule,
                          WithUnit(axle.rideHeightChangeMm, QStringLiteral("mm"))};
        page.Judgement(QRectF(Page::ColumnX(axleColumns, 2), y, axleColumns[2].width, kRowHeight),
                       s[kMeterJudgements[a]]);
        y = page.TableRow(y, axleColumns, cells);
    }
    y += 18;

    // Each corner: clearance before and after, judgement and its comment, inward movement.
    const std::vector<Page::Column> cornerColumns{{170, QStringLiteral("位置")},
                                                  {210, QStringLiteral("変更前"), kNumber},
                                                  {210, QStringLiteral("変更後"), kNumber},
                                                  {210, QStringLiteral("内側への移動"), kNumber},
                                                  {400, QStringLiteral("判定")},
                                                  {640, QStringLiteral("判定の説明")}};
    page.Text(QRectF(kLeft, y, kWidth, 44), QStringLiteral("フェンダークリアランス"), 9,
              Qt::AlignLeft, true);
    y = page.TableHeader(y + 44, cornerColumns);
    static constexpr std::array<const char*, 4> kCornerNames{"前輪 左", "前輪 右", "後輪 左",
                                                             "後輪 右"};
    for (Corner corner : kCorners) {
        const CornerSummary& cs = c.summary.corners[corner];
        const CornerFields& f = FieldsOf(corner);
        const double height = 68;
        page.Judgement(QRectF(Page::ColumnX(cornerColumns, 4), y, cornerColumns[4].width, height),
                       s[f.judgement]);
        QStringList cells{QString::fromUtf8(kCornerNames[corner]),
                          WithUnit(cs.clearanceBeforeMm, QStringLiteral("mm")),
                          WithUnit(cs.clearanceAfterMm, QStringLiteral("mm")),
                          WithUnit(s[f.movement].text, QStringLiteral("mm")),
                          QString(),
                          s[f.comment].text};
        y = page.TableRow(y, cornerColumns, cells, height, 9.5);
    }
    y += 18;

    // The estimates beside the sheet.
    const std::vector<Page::Column> estimateColumns{
        {170, QStringLiteral("位置")},
        {420, QStringLiteral("推定クリアランス（リム装着時）"), kNumber},
        {420, QStringLiteral("ホイール端 変更前"), kNumber},
        {420, QStringLiteral("ホイール端 変更後"), kNumber},
        {410, QString()}};
    y = page.TableHeader(y, estimateColumns);
    for (Corner corner : kCorners) {
        const CornerSummary& cs = c.summary.corners[corner];
        const bool outside =
            c.figures.corners[corner] && c.figures.corners[corner]->WheelOutsideAfter();
        y = page.TableRow(y, estimateColumns,
                          {QString::fromUtf8(kCornerNames[corner]),
                           WithUnit(cs.estimatedClearanceAfterMm, QStringLiteral("mm")),
                           WithUnit(cs.wheelEdgeClearanceBeforeMm, QStringLiteral("mm")),
                           WithUnit(cs.wheelEdgeClearanceAfterMm, QStringLiteral("mm")),
                           outside ? QStringLiteral("ホイールが車体外側") : QString()});
    }
    y += 18;

    // The load check of each axle.
    const std::vector<Page::Column> loadColumns{{170, QStringLiteral("車軸")},
                                                {1670, QStringLiteral("負荷能力・空気圧（目安）")}};
    y = page.TableHeader(y, loadColumns);
    for (size_t a = 0; a < 2; ++a) {
        const AxleLoadValues& axle = a == 0 ? c.load.front : c.load.rear;
        y = page.TableRow(
            y, loadColumns,
            {QString::fromUtf8(AxleCaption(static_cast<int>(a))), LoadCheckText(axle)});
    }
    y += 26;

    // The verdict, large.
    const FieldValue& verdict = s[Field::RESULT_TXT];
    const QRectF box(kLeft, y, kWidth, 150);
    page.Frame(box, 4, kInk);
    page.Text(QRectF(kLeft + 40, y, 500, 150), QStringLiteral("総合判定"), 18, Qt::AlignLeft, true);
    const QRectF swatch(kLeft + 560, y + 20, 420, 110);
    page.Fill(swatch, ToColour(verdict.background));
    page.Frame(swatch, 2, kInk);
    page.Text(swatch, verdict.text, 28, Qt::AlignHCenter, true);
    const QString words = verdict.text.isEmpty() ? QString()
                          : c.summary.ok         ? QStringLiteral("すべての判定が OK です")
                                                 : QStringLiteral("NG の判定があります");
    page.Text(QRectF(swatch.right() + 40, y, kRight - swatch.right() - 80, 150), words, 12);
    return y + 150;
}

void PaintFooter(Page& page, int index) {
    page.Text(QRectF(kLeft, kBottom - 40, kWidth, 40),
              QStringLiteral("%1 / %2").arg(index + 1).arg(kReportPages), 8, Qt::AlignHCenter,
              false, kGreyInk);
}

double PaintPictures(Page& page, const ReportContent& c, double y) {
    y = page.Heading(y, QStringLiteral("装着イメージ"));
    page.Text(QRectF(kLeft, y, kWidth, 44),
              QStringLiteral("車両の後方から見た各輪の断面（車軸から上・4輪同じ縮尺）　"
                             "灰色の破線：変更前　色付き：変更後"),
              8.5, Qt::AlignLeft, false, kGreyInk);
    y += 50;
    // The pictures are drawn at the view's size in its pixels and scaled to their boxes, so
    // that they look as the view draws them.
    const QSizeF pictureSize(330, 190);
    const PictureScale scale = CommonScale(c.figures, pictureSize);
    const double boxWidth = (kWidth - 40) / 2;
    const double boxHeight = boxWidth * pictureSize.height() / pictureSize.width();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const Corner corner = static_cast<Corner>(row * 2 + col);
            const double x = kLeft + col * (boxWidth + 40);
            page.Text(QRectF(x, y, boxWidth, 44), QString::fromUtf8(CornerCaption(corner)), 9.5,
                      Qt::AlignLeft, true);
            const QRectF box(x, y + 48, boxWidth, boxHeight);
            page.Frame(box, 1.5);
            const AxleFitment& axle = c.figures.axles[static_cast<size_t>(AxleOf(corner))];
            if (c.figures.corners[corner] && axle.before && axle.after && scale.pixelsPerMm > 0) {
                const CornerDrawing drawing{*axle.before, *axle.after, *c.figures.corners[corner]};
                const DrawnCorner drawn =
                    LayOutCorner(drawing, scale, pictureSize, OutwardOf(corner));
                QPainter& p = page.painter();
                p.save();
                p.translate(box.topLeft());
                p.scale(box.width() / pictureSize.width(), box.height() / pictureSize.height());
                QFont font = ReportFont(8);
                font.setPixelSize(11);
                PaintCorner(p, QRectF(QPointF(0, 0), pictureSize), drawing, drawn, font);
                p.restore();
            } else {
                page.Text(
                    box,
                    QStringLiteral("組み合わせまたはクリアランスが読み取れないため表示できません"),
                    9, Qt::AlignHCenter, false, kGreyInk);
            }
            const CornerSummary& cs = c.summary.corners[corner];
            const QString figures =
                QStringLiteral("推定クリアランス %1　ホイール端 %2　内側への移動 %3")
                    .arg(WithUnit(cs.estimatedClearanceAfterMm, QStringLiteral("mm")),
                         WithUnit(cs.wheelEdgeClearanceAfterMm, QStringLiteral("mm")),
                         WithUnit(c.sheet[FieldsOf(corner).movement].text.isEmpty()
                                      ? cs.inwardMovementMm
                                      : c.sheet[FieldsOf(corner).movement].text,
                                  QStringLiteral("mm")));
            page.Text(QRectF(x, box.bottom() + 4, boxWidth, 44), figures, 8.5);
        }
        y += 48 + boxHeight + 60;
    }
    return y + 10;
}

double PaintMounting(Page& page, const ReportContent& c, double y) {
    const ReportDetails& d = c.details;
    y = page.Heading(y, QStringLiteral("取付確認"));
    y = page.Entries(y,
                     {{kLeft, kEntryLabel, kHalf, QStringLiteral("PCD・穴数"), d.pcd},
                      {kRightHalf, kEntryLabel, kHalf, QStringLiteral("ハブ径・リング"), d.hub}});
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("ナット・ボルト"), d.nuts},
                         {kRightHalf, kEntryLabel, kHalf, QStringLiteral("スペーサー"), d.spacer}});
    const QString torque = d.torqueNm ? QStringLiteral("%1 N·m").arg(d.torqueNm) : QString();
    y = page.Entries(y,
                     {{kLeft, kEntryLabel, kHalf, QStringLiteral("締付トルク"), torque, kNumber}});
    y += 16;
    // Two boxes to tick by hand.
    double x = kLeft;
    for (const QString& text :
         {QStringLiteral("締付トルク確認"), QStringLiteral("100km走行後の増し締めのご案内")}) {
        page.Frame(QRectF(x, y + 12, 42, 42), 2.5, kInk);
        page.Text(QRectF(x + 60, y, kHalf - 80, kRowHeight), text, 10);
        x += kHalf;
    }
    return y + kRowHeight + 20;
}

double PaintNotes(Page& page, const ReportContent& c, double y) {
    y = page.Heading(y, QStringLiteral("備考"));
    for (const QString& note : c.details.notes) {
        page.Text(QRectF(kLeft + 20, y, kWidth - 40, 58), note, 10);
        page.Rule(y + 58, kLeft, kRight, 1.2);
        y += 60;
    }
    return y + 20;
}

double PaintClosing(Page& page, double y) {
    const QString estimate = QStringLiteral(
        "※ 標準リム幅、リム幅の適合、推定クリアランス、ホイール端、車高の変化、負荷能力・空気圧は"
        "目安（推定）です。装着できるリム幅と空気圧はタイヤメーカーの適用リム幅表・空気圧表で"
        "決まります。");
    const QString protrusion = QStringLiteral(
        "※ タイヤのラベリング（文字）やリムガードは車体から10mm未満のはみ出しが認められています"
        "（乗用車、2017年6月以降）が、ホイールのはみ出しは認められません。");
    page.Text(QRectF(kLeft, y, kWidth, 64), estimate, 8, Qt::AlignLeft, false, kGreyInk);
    y += 68;
    page.Text(QRectF(kLeft, y, kWidth, 64), protrusion, 8, Qt::AlignLeft, false, kGreyInk);
    y += 90;
    // Two signature lines, each with a date.
    const double half = kWidth / 2;
    double x = kLeft;
    for (const QString& who : {QStringLiteral("担当者"), QStringLiteral("お客様確認")}) {
        page.Text(QRectF(x, y, 220, kRowHeight), who, 10, Qt::AlignLeft, true);
        page.Rule(y + kRowHeight, x + 220, x + half - 60, 2, kInk);
        page.Text(QRectF(x, y + kRowHeight + 20, 220, kRowHeight), QStringLiteral("日付"), 9,
                  Qt::AlignLeft, false, kGreyInk);
        page.Text(QRectF(x + 220, y + kRowHeight + 20, half - 280, kRowHeight),
                  QStringLiteral("年　　　月　　　日"), 10, Qt::AlignRight);
        page.Rule(y + 2 * kRowHeight + 20, x + 220, x + half - 60, 1.5);
        x += half;
    }
    return y + 2 * kRowHeight + 20;
}

}  // namespace

QFont ReportFont(double pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("MS UI Gothic")});
    font.setPixelSize(static_cast<int>(std::lround(pointSize * kUnitsPerPt)));
    font.setBold(bold);
    // Measured and drawn alike at any scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ReportPainting PaintReportPage(QPainter& painter, const ReportContent& content, int index) {
    ReportPainting painting;
    painting.pages = kReportPages;
    Page page(painter, index, painting);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (index == 0) {
        PaintHeading(page, content);
        // Without a shop the heading takes the date alone.
        const ShopDetails& s = content.shop;
        const bool shop = !QString(s.name + s.address1 + s.address2 + s.phone + s.logo).isEmpty();
        double y = PaintTitle(page, kReportMargin + (shop ? 250 : 76));
        y = PaintCustomer(page, content, y);
        y = PaintSizes(page, content, y);
        PaintJudgements(page, content, y);
    } else {
        page.Text(QRectF(kLeft, kReportMargin, 620, 60),
                  QStringLiteral("タイヤ・ホイール サイズ変更 確認書"), 10, Qt::AlignLeft, true);
        const QString who = content.details.customer.isEmpty()
                                ? QString()
                                : content.details.customer + QStringLiteral(" 様");
        page.Text(QRectF(kLeft + 640, kReportMargin, kWidth - 640, 60), who, 10, Qt::AlignRight);
        page.Rule(kReportMargin + 64, kLeft, kRight, 3, kInk);
        double y = PaintPictures(page, content, kReportMargin + 84);
        y = PaintMounting(page, content, y);
        y = PaintNotes(page, content, y);
        PaintClosing(page, y);
    }
    PaintFooter(page, index);
    return painting;
}

ReportPainting PaintReport(QPagedPaintDevice& device, const ReportContent& content) {
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    ReportPainting painting;
    QPainter painter(&device);
    if (!painter.isActive()) return painting;
    const double scale =
        std::min(device.width() / kReportPageWidth, device.height() / kReportPageHeight);
    for (int index = 0; index < kReportPages; ++index) {
        if (index > 0) device.newPage();
        painter.save();
        painter.scale(scale, scale);
        ReportPainting page = PaintReportPage(painter, content, index);
        painter.restore();
        painting.texts.insert(painting.texts.end(), page.texts.begin(), page.texts.end());
    }
    painting.pages = kReportPages;
    return painting;
}

QImage ReportPageImage(const ReportContent& content, int index, int widthPx) {
    const int heightPx =
        static_cast<int>(std::lround(widthPx * kReportPageHeight / kReportPageWidth));
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double scale = widthPx / kReportPageWidth;
    painter.scale(scale, scale);
    PaintReportPage(painter, content, index);
    return image;
}

QByteArray ReportPdf(const ReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Tarvelo 2005"));
        writer.setTitle(QStringLiteral("タイヤ・ホイール サイズ変更 確認書"));
        PaintReport(writer, content);
    }
    return bytes;
}

}  // namespace tarvelo
