/*
 * Paints a two-page tyre and wheel size change confirmation report, working in tenths of a
 * millimetre through the Page layout helpers. Each section painter takes the y where it starts and
 * returns the y below what it drew, so the order of the calls in PaintReportPage sets the layout
 * of each page. Page one holds the shop heading, title band, customer and car, overall verdict,
 * size table, judgement tables and estimate notes. Page two holds a short heading, the corner
 * pictures, mounting values, work record, re-torque notice, notes and signatures. PaintReport,
 * ReportPageImage and ReportPdf send the same pages to a paged device, an image or PDF bytes, and
 * PaintReport gathers the texts each page recorded.
 */
#include "paint/reportpages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "core/analysis/colours.h"
#include "core/analysis/inputset.h"
#include "core/analysis/kana.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/mounting.h"
#include "core/analysis/numbers.h"
#include "core/analysis/sizetexts.h"
#include "core/analysis/verdictlines.h"
#include "paint/cornerpainter.h"
#include "paint/reportlayout.h"

namespace tarvelo {

using namespace report;

namespace {

// Printed in the page-one title band and again at the top of page two; ReportPdf repeats the same
// literal as the document title.
const QString kTitle = QStringLiteral("タイヤ・ホイール サイズ変更 確認書");

// An empty number gives an empty string rather than a lone unit, so a missing value leaves its
// cell blank; "12.3" with "mm" gives "12.3 mm".
QString WithUnit(const QString& number, const QString& unit) {
    return number.isEmpty() ? QString() : number + u' ' + unit;
}

// Inserts a comma every three digits, counting from the right. For 123456 the loop starts at i = 3
// and gives "123,456", then stops at i = 0. For 1234 it inserts once at i = 1, giving "1,234".
QString ThousandsText(int value) {
    QString digits = QString::number(value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return digits;
}

// An invalid date gives an empty string, so the date box prints nothing. Month and day are not
// zero-padded, so March prints as 3.
QString DateText(const QDate& date) {
    return date.isValid()
               ? QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day())
               : QString();
}

// "No. 20261213-001", or a place to write it in.
QString NumberText(const QString& number) {
    // Without a number, the line prints underscores to write one in by hand.
    return QStringLiteral("No. ") + (number.isEmpty() ? QStringLiteral("__________") : number);
}

// "総合判定：N G（3 件）"
QString JudgementWords(const Analysis& a) {
    // The count suffix appears only when ProblemLines finds at least one line, so an all-OK
    // analysis prints the judgement words alone.
    const qsizetype count = ProblemLines(a).size();
    return QStringLiteral("総合判定：") + OverallText(a.overall) +
           (count > 0 ? QStringLiteral("（%1 件）").arg(count) : QString());
}

// --- Page 1.

// The shop's name, address lines and phone on the left, the date and the report's number on
// the right; returns the y below.
double PaintHeading(Page& page, const ReportContent& c) {
    // Lays out a left column that starts with an optional logo. The text column starts to the
    // logo's right, and its width is set so that it always ends 1250 units from the left margin.
    const ShopDetails& shop = c.shop;
    double x = kLeft;
    const QImage& logo = c.logo;
    // The logo is scaled to fit a 260 × 200 box while keeping its aspect ratio. The text then
    // moves right by 290, which is the box plus a 30 gap, and the text column narrows from 1250 to
    // 960.
    if (!logo.isNull()) {
        const QRectF box(kLeft, kReportMargin, 260, 200);
        QSizeF size = logo.size();
        size.scale(box.size(), Qt::KeepAspectRatio);
        page.painter().drawImage(QRectF(box.topLeft(), size), logo);
        x += 290;
    }
    const double shopWidth = 1250 - (x - kLeft);
    // Each address line stays on one line, shrinking down to 7 pt before it breaks; the
    // shop's name is never set smaller than its address.
    double addressPt = 9;
    // Page::Set gives the font size at which each address line fits; its pixel size divided by
    // kUnitsPerPt turns it back into points. The smallest of these, starting from 9, becomes the
    // name's lower limit. For example, an address that fits only at 7.5 pt keeps the name from
    // shrinking below 7.5 pt, or below kReportSmallestPt if that is larger.
    for (const QString& line : {shop.address1, shop.address2}) {
        if (line.isEmpty()) continue;
        addressPt = std::min(addressPt,
                             Page::Set(shopWidth, line, 9, false).font.pixelSize() / kUnitsPerPt);
    }
    double y = kReportMargin;
    // The name row takes at least 72 units, or more if the name breaks, followed by a 4-unit gap.
    y += std::max(72.0, page.Text(QRectF(x, y, shopWidth, 72), shop.name, 14, Qt::AlignLeft, true,
                                  kInk, std::max(addressPt, kReportSmallestPt))) +
         4;
    // Empty address lines are not skipped here: each one still takes its 50-unit row, so the phone
    // line keeps its place.
    for (const QString& line : {shop.address1, shop.address2}) {
        y += std::max(50.0, page.Text(QRectF(x, y, shopWidth, 50), line, 9));
    }
    page.Text(QRectF(x, y, shopWidth, 40),
              shop.phone.isEmpty() ? QString() : QStringLiteral("TEL ") + shop.phone, 9);
    y += 40;
    // The date and number sit at the top right at fixed positions, apart from the y of the left
    // column.
    page.Text(QRectF(kRight - 560, kReportMargin, 560, 60), DateText(c.date), 10.5, Qt::AlignRight);
    page.Text(QRectF(kRight - 560, kReportMargin + 64, 560, 56), NumberText(c.number), 10,
              Qt::AlignRight);
    // Any shop text or a logo counts as a heading to lay out around.
    const bool hasShop =
        !QString(shop.name + shop.address1 + shop.address2 + shop.phone).isEmpty() ||
        !logo.isNull();
    // With a heading, the next section starts 16 below the lower of the text column and the logo,
    // which is 200 tall plus 10. With no shop details at all, it starts at a fixed 126 below the
    // margin, which clears the date (60) and the number (64 + 56).
    return hasShop ? std::max(y, kReportMargin + (logo.isNull() ? 0.0 : 210.0)) + 16
                   : kReportMargin + 126;
}

// Draws an 80-unit dark band across the width with the title centred on it in white, and returns
// the y 14 below the band.
double PaintTitle(Page& page, double y) {
    page.Fill(QRectF(kLeft, y, kWidth, 80), kBandColour);
    page.Text(QRectF(kLeft, y, kWidth, 80), kTitle, 18, Qt::AlignHCenter, true, Qt::white);
    return y + 80 + 14;
}

double PaintCustomer(Page& page, const ReportContent& c, double y) {
    const ReportDetails& d = c.details;
    y = page.Heading(y, QStringLiteral("お客様・車両"));
    // A result file keeps no details: the report says so, unless they were typed for it.
    if (c.fromResultFile && d.IsEmpty()) {
        page.Text(QRectF(kLeft, y, kWidth, kRowHeight), kNotInResultFile, 9.5);
        return y + kRowHeight + 20;
    }
    // The customer's name takes the full width, with the honorific printed after the value.
    y = page.Entries(y, {{kLeft, kEntryLabel, kWidth, QStringLiteral("お客様名"), d.customer,
                          Qt::AlignLeft, QStringLiteral("様")}});
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("車名"), d.carName},
                         {kRightHalf, kEntryLabel, kHalf, QStringLiteral("型式"), d.modelCode}});
    y = page.Entries(
        y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("登録番号"), d.registration},
            {kRightHalf, kEntryLabel, kHalf, QStringLiteral("車台番号"), d.chassisNumber}});
    // An odometer of zero counts as not given. The value is then empty and the entry prints its
    // "km" blank for handwriting; 12345 prints as "12,345 km".
    const QString odometer =
        d.odometerKm ? ThousandsText(d.odometerKm) + QStringLiteral(" km") : QString();
    // An empty first registration prints the year and month characters spaced apart, to be filled
    // in by hand.
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("初度登録年月"),
                          FirstRegistrationText(d.firstRegistration), Qt::AlignLeft, QString(),
                          QStringLiteral("年　　　月")},
                         {kRightHalf, kEntryLabel, kHalf, QStringLiteral("走行距離"), odometer,
                          kNumber, QString(), QStringLiteral("km")}});
    // The car's values from its inspection certificate, where it was read: the use beside the
    // staff, then the weights and the axle weights, each row only when it has a value.
    const CarValues& car = c.analysis.car;
    // The staff entry is always printed. The car's use joins it on the right half only when it is
    // known; otherwise the right half stays empty.
    std::vector<Page::Entry> staffRow{
        {kLeft, kEntryLabel, kHalf, QStringLiteral("担当者"), d.staff}};
    if (car.use != CarValues::Use::kUnknown) {
        staffRow.push_back(
            {kRightHalf, kEntryLabel, kHalf, QStringLiteral("用途"), CarUseText(car.use)});
    }
    y = page.Entries(y, staffRow);
    const auto kg = [](const std::optional<int>& weight) {
        return weight ? ThousandsText(*weight) + QStringLiteral(" kg") : QString();
    };
    // This row appears when at least one weight was read. A missing weight in it is empty and left
    // to be written in.
    if (car.vehicleWeightKg || car.grossWeightKg) {
        y = page.Entries(
            y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("車両重量"), kg(car.vehicleWeightKg)},
                {kRightHalf, kEntryLabel, kHalf, QStringLiteral("車両総重量"),
                 kg(car.grossWeightKg)}});
    }
    QStringList axles;
    const std::pair<const char16_t*, const std::optional<int>*> axleWeights[] = {
        {u"前前", &car.axleFfKg},
        {u"前後", &car.axleFrKg},
        {u"後前", &car.axleRfKg},
        {u"後後", &car.axleRrKg}};
    for (const auto& [name, weight] : axleWeights) {
        if (*weight) axles << QString::fromUtf16(name) + u' ' + kg(*weight);
    }
    if (!axles.isEmpty()) {
        y = page.Entries(y, {{kLeft, kEntryLabel, kWidth, QStringLiteral("軸重"),
                              axles.join(QStringLiteral("　"))}});
    }
    return y + 20;
}

// The judgement over every check, and a line for each check that is not OK.
double PaintVerdict(Page& page, const ReportContent& c, double y) {
    const Analysis& a = c.analysis;
    // Lists at most six problem lines. Any beyond that are summed up in one extra line.
    constexpr int kMostLines = 6;
    constexpr double kLine = 46;
    const QList<ProblemLine> lines = ProblemLines(a);
    const qsizetype shown = std::min<qsizetype>(lines.size(), kMostLines);
    // The large overall judgement cell sits 300 in from the left, 24 below the top. The problem
    // lines start 40 to its right and end 24 short of the right edge. textWidth leaves 164 of that
    // for the 150-wide level mark and a 14 gap.
    const QRectF cell(kLeft + 300, y + 24, 340, 102);
    const double x = cell.right() + 40;
    const double width = kRight - 24 - x;
    const double textWidth = width - 164;
    // Each line as high as its words need: a long one breaks, never shrinks below 9 pt.
    std::vector<double> heights;
    double listHeight = 0;
    // Measures each shown line before drawing so the frame can be sized first. A line takes at
    // least 46, or its broken height plus 8 when its words need more.
    for (qsizetype i = 0; i < shown; ++i) {
        const double needed =
            Page::Set(textWidth, lines[i].text, 10, false, kReportJudgementPt).Height() + 8;
        heights.push_back(std::max(kLine, needed));
        listHeight += heights.back();
    }
    // Adds room for the overflow line.
    if (lines.size() > kMostLines) listHeight += kLine;
    // The frame is at least 150 tall, which holds the 102-high cell with 24 above and below.
    // Otherwise it is the list's height plus 24, that is 12 above the first line and 12 below the
    // last.
    const double height = std::max(150.0, 24 + listHeight);
    const QRectF box(kLeft, y, kWidth, height);
    page.Frame(box, 4, kInk);
    page.Text(QRectF(kLeft + 30, y, 330, 150), QStringLiteral("総合判定"), 16, Qt::AlignLeft, true);
    page.JudgementCell(cell, a.overall, OverallText(a.overall), std::nullopt, 26);
    // An OK overall prints one sentence in place of the list and returns below the frame measured
    // above.
    if (a.overall == Level::Ok) {
        page.Text(QRectF(x, y, width, 150), QStringLiteral("すべての判定が OK です"), 12);
        return y + height + 20;
    }
    double lineY = y + 12;
    for (qsizetype i = 0; i < shown; ++i) {
        const ProblemLine& line = lines[i];
        // Each line's level mark is inset 4 from the top and bottom of a 46 row, so it stays the
        // same size however many lines the text breaks into.
        const QRectF mark(x, lineY + 4, 150, kLine - 8);
        page.JudgementCell(mark, line.level, LevelText(line.level), std::nullopt, 9);
        page.Text(QRectF(mark.right() + 14, lineY, textWidth, heights[static_cast<size_t>(i)]),
                  line.text, 10, Qt::AlignLeft, false, kInk, kReportJudgementPt);
        lineY += heights[static_cast<size_t>(i)];
    }
    // With eight problem lines, six are drawn and the last line reads "ほか 2 件". It is aligned with
    // the line texts rather than the marks.
    if (lines.size() > kMostLines) {
        page.Text(QRectF(x + 164, lineY, textWidth, kLine),
                  QStringLiteral("ほか %1 件").arg(lines.size() - kMostLines), 9.5);
    }
    return y + height + 20;
}

// A rim fit in a judgement cell's short words.
QString RimFitWords(RimFit fit) {
    // TooWide leaves the switch and shares the final return. That return also covers any value
    // outside the listed enumerators, so every path returns words.
    switch (fit) {
        case RimFit::Ok:
            return QStringLiteral("目安内");
        case RimFit::NarrowCheck:
            return QStringLiteral("やや狭い");
        case RimFit::WideCheck:
            return QStringLiteral("やや広い");
        case RimFit::TooNarrow:
            return QStringLiteral("狭すぎる");
        case RimFit::TooWide:
            break;
    }
    return QStringLiteral("広すぎる");
}

// Maps the five rim fits onto three levels: the fit within the guide is OK, the two slight misfits
// ask for a check, and anything else is NG.
Level RimFitLevel(RimFit fit) {
    if (fit == RimFit::Ok) return Level::Ok;
    if (fit == RimFit::NarrowCheck || fit == RimFit::WideCheck) return Level::Check;
    return Level::Ng;
}

double PaintSizes(Page& page, const ReportContent& c, double y) {
    const Analysis& a = c.analysis;
    y = page.Heading(y, QStringLiteral("サイズ"));
    // A 340-wide title column, with the rest of the width split evenly into four value columns.
    const double w = (kWidth - 340) / 4;
    const std::vector<Page::Column> columns{{340, QString()},
                                            {w, QStringLiteral("前輪　変更前")},
                                            {w, QStringLiteral("前輪　変更後")},
                                            {w, QStringLiteral("後輪　変更前")},
                                            {w, QStringLiteral("後輪　変更後")}};
    y = page.TableHeader(y, columns);
    // By column: front before, front after, rear before, rear after.
    const FitmentInput& input = a.fitmentInput;
    // The columns are indexed 0 to 3 as front before, front after, rear before, rear after. i / 2
    // gives the axle and an odd i means after, so i = 3 is the rear axle after the change.
    std::array<std::optional<SpecValues>, 4> specs{input.before[0], input.after[0], input.before[1],
                                                   input.after[1]};
    const auto after = [](size_t i) { return i % 2 == 1; };
    const auto wheel = [&a, &after](size_t i) -> const std::optional<WheelFitment>& {
        const AxleFitment& axle = a.figures.axles[i / 2];
        return after(i) ? axle.after : axle.before;
    };
    // Builds one row from a title and a function of the column index. It copies the columns so the
    // alignment applies only to the four value columns and not the title column, and it advances
    // the captured y.
    const auto row = [&](const QString& title, auto cellOf, int align = Qt::AlignLeft) {
        QStringList cells{title};
        for (size_t i = 0; i < 4; ++i) cells << cellOf(i);
        std::vector<Page::Column> aligned = columns;
        for (size_t i = 1; i < aligned.size(); ++i) aligned[i].align = align;
        y = page.TableRow(y, aligned, cells);
    };
    row(QStringLiteral("ホイール"),
        [&](size_t i) { return specs[i] ? WheelText(*specs[i]) : QString(); });
    row(QStringLiteral("タイヤ"),
        [&](size_t i) { return specs[i] ? TyreText(*specs[i]) : QString(); });
    row(
        QStringLiteral("外径"),
        [&](size_t i) {
            const AxleSummary& axle = a.summary.axles[i / 2];
            return WithUnit(after(i) ? axle.diameterAfterMm : axle.diameterBeforeMm,
                            QStringLiteral("mm"));
        },
        kNumber);
    // A wheel with no fitment figures prints nothing here.
    row(QStringLiteral("リム幅（目安）"), [&](size_t i) {
        return wheel(i) ? QStringLiteral("標準 %1・適用 %2")
                              .arg(RimWidthText(wheel(i)->standardRimInch),
                                   RimRangeText(wheel(i)->approvedRim))
                        : QString();
    });
    // The rim fit, each in a judgement cell.
    const double fitHeight = 60;
    // The row is drawn with only its title, and its return value is ignored. The judgement cells
    // are then placed into value columns i + 1, past the title column, and y is advanced by the
    // row's height by hand.
    page.TableRow(y, columns, {QStringLiteral("リム幅の適合（目安）")}, fitHeight);
    for (size_t i = 0; i < 4; ++i) {
        // A column with no wheel fitment gets no cell and stays blank.
        if (!wheel(i)) continue;
        page.JudgementCell(Page::Cell(columns, i + 1, y, fitHeight), RimFitLevel(wheel(i)->rimFit),
                           RimFitWords(wheel(i)->rimFit));
    }
    y += fitHeight;
    const LoadValues& load = a.loadValues;
    // The load index row appears only when some load values were given. Column indices 0 and 1
    // read the front axle and 2 and 3 read the rear.
    if (!load.IsEmpty()) {
        row(QStringLiteral("ロードインデックス"), [&](size_t i) {
            const AxleLoadValues& axle = i < 2 ? load.front : load.rear;
            return RatingText(after(i) ? axle.after : axle.before);
        });
    }
    return y + 20;
}

// The 2007 speedometer rule as a judgement cell's words.
QString Rule2007Words(Level level) {
    // Ng leaves the switch and shares the final return with any value outside the listed
    // enumerators.
    switch (level) {
        case Level::Ok:
            return QStringLiteral("適合");
        case Level::Check:
            return QStringLiteral("要確認");
        case Level::Ng:
            break;
    }
    return QStringLiteral("不適合");
}

double PaintJudgements(Page& page, const ReportContent& c, double y) {
    const Analysis& a = c.analysis;
    y = page.Heading(y, QStringLiteral("判定"));
    // Dereferenced without a check, so the analysis must carry a result sheet whenever this page
    // is painted.
    const ResultSheet& s = *a.sheet;
    const ResultSummary& summary = a.summary;
    // Each axle: meter error and its judgement, the 40 km/h reading and the 2007 rule, ride
    // height.
    const std::vector<Page::Column> axleColumns{
        {170, QStringLiteral("車軸")},
        {240, QStringLiteral("メーター誤差"), kNumber},
        {260, QStringLiteral("判定")},
        {320, QStringLiteral("40km/h 表示時の実速度"), kNumber},
        {520, QStringLiteral("2007年以降の車の基準（30.9〜42.5km/h）")},
        {330, QStringLiteral("車高の変化（目安）"), kNumber}};
    y = page.TableHeader(y, axleColumns);
    // For each axle, the sheet field whose background colour becomes the meter cell's left band.
    static constexpr std::array<Field, 2> kMeterJudgements{Field::TD_FA_JG_TXT,
                                                           Field::TD_RA_JG_TXT};
    const double axleHeight = 60;
    // The loop counter is a2 because a already names the analysis.
    for (size_t a2 = 0; a2 < 2; ++a2) {
        const AxleSummary& axle = summary.axles[a2];
        const Place place = AxlePlace(static_cast<int>(a2));
        // The meter judgement cell is drawn only when the analysis holds a meter finding for that
        // axle's place.
        if (const std::optional<Finding> meter = FindingAt(a, "meter", place)) {
            page.JudgementCell(Page::Cell(axleColumns, 2, y, axleHeight), meter->level,
                               LevelText(meter->level), s[kMeterJudgements[a2]].background);
        }
        // With no result for the 2007 rule, the cell stays empty. A result that meets the rule is
        // OK. A result that fails takes the rule finding's level when one exists. A failing result
        // with no finding is treated as not applying and prints the words for cars registered
        // before 2007.
        if (axle.meets2007Rule) {
            const std::optional<Finding> rule = FindingAt(a, "meter2007", place);
            // A car first registered before 2007 is not bound by the rule: no cell.
            const Level level = *axle.meets2007Rule ? Level::Ok : rule ? rule->level : Level::Ok;
            const bool applies = *axle.meets2007Rule || rule;
            QRectF cell = Page::Cell(axleColumns, 4, y, axleHeight);
            // The rule cell is held to 200 wide inside its 520 column.
            cell.setWidth(200);
            if (applies)
                page.JudgementCell(cell, level, Rule2007Words(level));
            else
                page.Text(cell, QStringLiteral("対象外（2007年より前）"), 9);
        }
        // The two judgement columns get empty strings so that the row's text does not print over
        // the cells drawn above.
        QStringList cells{QString::fromUtf8(AxleCaption(static_cast<int>(a2))),
                          WithUnit(axle.meterErrorPct, QStringLiteral("%")),
                          QString(),
                          WithUnit(axle.speedAt40Kmh, QStringLiteral("km/h")),
                          QString(),
                          WithUnit(axle.rideHeightChangeMm, QStringLiteral("mm"))};
        y = page.TableRow(y, axleColumns, cells, axleHeight);
    }
    y += 18;

    // Each corner in one row: the sheet's clearance before and after with its judgement, the
    // inward movement, the estimate with the tyres on their rims and the wheel's edge; the
    // sheet's comment under them.
    const std::vector<Page::Column> cornerColumns{{150, QStringLiteral("フェンダー")},
                                                  {180, QStringLiteral("変更前"), kNumber},
                                                  {180, QStringLiteral("変更後"), kNumber},
                                                  {210, QStringLiteral("判定")},
                                                  {190, QStringLiteral("内側への移動"), kNumber},
                                                  {470, QStringLiteral("参考：推定（リム装着時）")},
                                                  {460, QStringLiteral("ホイール端（変更後）")}};
    y = page.TableHeader(y, cornerColumns);
    // Indexed by the corner's value, so this order must match the Corner enumeration.
    static constexpr std::array<const char*, 4> kCornerNames{"前輪 左", "前輪 右", "後輪 左",
                                                             "後輪 右"};
    const double valueHeight = 56;
    for (Corner corner : kCorners) {
        const CornerSummary& cs = summary.corners[corner];
        const CornerFields& f = FieldsOf(corner);
        const Place place = CornerPlace(corner);
        // The sheet's own clearance judgement fills the judgement column, with the sheet field's
        // background as its band.
        if (const std::optional<Finding> sheetJudgement = FindingAt(a, "clearance", place)) {
            page.JudgementCell(Page::Cell(cornerColumns, 3, y, valueHeight), sheetJudgement->level,
                               LevelText(sheetJudgement->level), s[f.judgement].background);
        }
        const std::optional<CornerFitment>& fitment = a.figures.corners[corner];
        // A figure with its judgement cell beside it when it is not OK.
        const auto figure = [&](size_t column, const char* check, double mm) {
            const QRectF cell = Page::Cell(cornerColumns, column, y, valueHeight);
            page.Text(QRectF(cell.left(), cell.top(), 190, cell.height()), PaperMm(mm), 9.5,
                      kNumber);
            const std::optional<Finding> finding = FindingAt(a, check, place);
            if (finding && finding->level != Level::Ok) {
                page.JudgementCell(
                    QRectF(cell.left() + 210, cell.top(), cell.width() - 210, cell.height()),
                    finding->level, LevelText(finding->level));
            }
        };
        // Without fitment figures for the corner, the two estimate columns stay empty.
        if (fitment) {
            figure(5, "estimatedClearance", fitment->estimatedClearanceAfterMm);
            figure(6, "wheelEdge", fitment->wheelEdgeClearanceAfterMm);
        }
        // The row is drawn without its rule, because the sheet's comment goes under the values; a
        // thin rule is drawn after the comment. The inward movement uses the sheet's text when it
        // has one, and falls back to the summary's figure only when that text is empty.
        page.TableRow(
            y, cornerColumns,
            {QString::fromUtf8(kCornerNames[corner]),
             WithUnit(cs.clearanceBeforeMm, QStringLiteral("mm")),
             WithUnit(cs.clearanceAfterMm, QStringLiteral("mm")), QString(),
             WithUnit(s[f.movement].text.isEmpty() ? cs.inwardMovementMm : s[f.movement].text,
                      QStringLiteral("mm"))},
            valueHeight, 9.5, false);
        // The sheet's comment, in full-width katakana on paper.
        const QString comment = FullWidthKatakana(s[f.comment].text);
        page.Text(QRectF(kLeft + 150 + kCellPad, y + valueHeight, kWidth - 150 - 2 * kCellPad, 40),
                  comment, 9, Qt::AlignLeft, false, kInk, kReportJudgementPt);
        // Each corner takes 56 for its values and 38 for the comment line, 94 in all.
        y += valueHeight + 38;
        page.Rule(y, kLeft, kRight, 1);
    }
    page.Text(
        QRectF(kLeft, y + 4, kWidth, 60),
        QStringLiteral("※ 変更後のクリアランスは測った値とタイヤの呼び幅から、参考の推定はリムに"
                       "装着したときのタイヤ幅から求めています。判定は悪い方に従います。"),
        9, Qt::AlignLeft, false, kGreyInk, kReportJudgementPt);
    // Moves past the 60-unit footnote box with a 6 gap.
    y += 66;

    // The load check of each axle, its figures whatever its judgement.
    const std::vector<Page::Column> loadColumns{{170, QStringLiteral("車軸")},
                                                {230, QStringLiteral("判定")},
                                                {1440, QStringLiteral("負荷能力・空気圧（目安）")}};
    y = page.TableHeader(y, loadColumns);
    const double loadHeight = 56;
    for (size_t axle = 0; axle < 2; ++axle) {
        const std::optional<AxleLoadResult>& result = a.load[axle];
        const AxleLoadValues& values = axle == 0 ? a.loadValues.front : a.loadValues.rear;
        QString words;
        // Three cases. With a load result, the cell and the result's words are shown. With a
        // result file, it says the values are not kept. Otherwise a template with blanks is
        // printed for the pressure and the load indices before and after.
        if (result) {
            const std::optional<Finding> finding =
                FindingAt(a, "load", AxlePlace(static_cast<int>(axle)));
            if (finding) {
                page.JudgementCell(Page::Cell(loadColumns, 1, y, loadHeight), finding->level,
                                   LevelText(finding->level), result->judgement.background);
            }
            words = LoadCheckText(values, *result);
        } else if (c.fromResultFile) {
            // A result file keeps no load values.
            words = kNotInResultFile;
        } else {
            words = QStringLiteral(
                "指定空気圧 ______ kPa　ロードインデックス 変更前 ______ → "
                "変更後 ______");
        }
        // The judgement column is passed an empty string, since its cell is drawn separately.
        y = page.TableRow(
            y, loadColumns,
            {QString::fromUtf8(AxleCaption(static_cast<int>(axle))), QString(), words}, loadHeight);
    }
    return y;
}

// What the estimates are and what the law allows, under the tables.
double PaintEstimateNotes(Page& page, double y) {
    const QString estimate = QStringLiteral(
        "※ 標準リム幅、リム幅の適合、推定クリアランス、ホイール端、車高の変化、負荷能力・空気圧は"
        "目安（推定）です。装着できるリム幅と空気圧はタイヤメーカーの適用リム幅表・空気圧表で"
        "決まります。");
    const QString protrusion = QStringLiteral(
        "※ タイヤのラベリング（文字）やリムガードは車体から10mm未満のはみ出しが認められています"
        "（乗用車、2017年6月以降）が、ホイールのはみ出しは認められません。");
    // Each note is as tall as its words need at 8 pt in grey, with 6 between them and 6 above the
    // first.
    y += 6;
    y += page.Text(QRectF(kLeft, y, kWidth, 60), estimate, 8, Qt::AlignLeft, false, kGreyInk) + 6;
    y += page.Text(QRectF(kLeft, y, kWidth, 60), protrusion, 8, Qt::AlignLeft, false, kGreyInk);
    return y;
}

// --- Page 2.

void PaintFooter(Page& page, int index) {
    // Prints the page number against the page count, for example "1 / 2" on the first page.
    page.Text(QRectF(kLeft, kBottom - 40, kWidth, 40),
              QStringLiteral("%1 / %2").arg(index + 1).arg(kReportPages), 8, Qt::AlignHCenter,
              false, kGreyInk);
}

// What ties page 2 to page 1: the title, the number and date, the customer and the judgement
// in words.
double PaintSecondHeading(Page& page, const ReportContent& c) {
    // Repeats the title, number, date and customer at a smaller size so the second page can be
    // matched to the first. A heavy black rule ends the block at 116, and the next section starts
    // at 130.
    const double y = kReportMargin;
    page.Text(QRectF(kLeft, y, 700, 56), kTitle, 10, Qt::AlignLeft, true);
    page.Text(QRectF(kLeft + 720, y, kWidth - 720, 56),
              NumberText(c.number) + QStringLiteral("　") + DateText(c.date), 9.5, Qt::AlignRight);
    // Without a customer name, a line to write it on is printed, with the honorific kept at its
    // end.
    const QString who = c.details.customer.isEmpty()
                            ? QStringLiteral("お客様名 ________________ 様")
                            : c.details.customer + QStringLiteral(" 様");
    page.Text(QRectF(kLeft, y + 56, 1100, 56), who, 10);
    // The judgement and its problem count are bold on the right, shrinking no smaller than the
    // judgement's smallest size.
    page.Text(QRectF(kLeft + 1100, y + 56, kWidth - 1100, 56), JudgementWords(c.analysis), 10.5,
              Qt::AlignRight, true, kInk, kReportJudgementPt);
    page.Rule(y + 116, kLeft, kRight, 3, kInk);
    return y + 130;
}

// What stands out of the body in a picture, in words: "ホイールはみ出し 7.2 mm".
QStringList ProtrusionWords(const CornerFitment& corner) {
    // A figure keeps its unit on its line: the space between them does not break.
    QStringList words;
    // A negative clearance means the part stands out past the body, and it is printed as a
    // positive distance. For example, a wheel-edge clearance of -7.2 prints as a 7.2 mm
    // protrusion. The wheel's line comes before the tyre's.
    if (corner.wheelEdgeClearanceAfterMm < 0) {
        words << QStringLiteral("ホイールはみ出し %1\u00a0mm")
                     .arg(FormatOneDecimal(-corner.wheelEdgeClearanceAfterMm));
    }
    if (corner.estimatedClearanceAfterMm < 0) {
        words << QStringLiteral("タイヤはみ出し %1\u00a0mm")
                     .arg(FormatOneDecimal(-corner.estimatedClearanceAfterMm));
    }
    return words;
}

double PaintPictures(Page& page, const ReportContent& c, double y) {
    const Analysis& a = c.analysis;
    y = page.Heading(y, QStringLiteral("装着イメージ"));
    page.Text(QRectF(kLeft, y, kWidth, 44),
              QStringLiteral("車両の後方から見た各輪の断面（車軸から上・4輪同じ縮尺）　"
                             "破線：変更前　実線（塗りつぶし）：変更後"),
              9, Qt::AlignLeft, false, kGreyInk);
    // The caption line takes 44, followed by a 4 gap.
    y += 48;
    // The pictures are drawn at the view's size in its pixels and scaled to their boxes, so
    // that they look as the view draws them; the corner's figures stand beside each.
    const QSizeF pictureSize(330, 190);
    const FitmentFigures& figures = a.figures;
    const ResultSheet& sheet = *a.sheet;
    // One scale is shared by all four pictures, so they can be compared at the same size.
    const PictureScale scale = CommonScale(figures, pictureSize);
    // Two columns with a 40 gutter between them. Each picture box is 200 tall and keeps the view's
    // 330:190 proportion, about 347 wide.
    const double columnWidth = (kWidth - 40) / 2;
    const double boxHeight = 200;
    const double boxWidth = boxHeight * pictureSize.width() / pictureSize.height();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Row 0 holds corners 0 and 1 and row 1 holds corners 2 and 3, left column first.
            const Corner corner = static_cast<Corner>(row * 2 + col);
            const double x = kLeft + col * (columnWidth + 40);
            page.Text(QRectF(x, y, columnWidth, 40), QString::fromUtf8(CornerCaption(corner)), 9.5,
                      Qt::AlignLeft, true);
            const QRectF box(x, y + 42, boxWidth, boxHeight);
            page.Frame(box, 1.5);
            const AxleFitment& axle = figures.axles[static_cast<size_t>(AxleOf(corner))];
            const std::optional<CornerFitment>& fitment = figures.corners[corner];
            // The picture needs the corner's fitment, both the before and after wheels of its
            // axle, and a positive scale. Failing any of these, a message is printed in the box
            // instead.
            if (fitment && axle.before && axle.after && scale.pixelsPerMm > 0) {
                const CornerDrawing drawing{*axle.before, *axle.after, *fitment};
                const DrawnCorner drawn =
                    LayOutCorner(drawing, scale, pictureSize, OutwardOf(corner));
                QPainter& p = page.painter();
                // The painter is moved and scaled so that PaintCorner draws in the view's pixels
                // inside the box. The 11-pixel font scales with it. Restoring afterwards keeps the
                // scaling from affecting the rest of the page.
                p.save();
                p.translate(box.topLeft());
                p.scale(box.width() / pictureSize.width(), box.height() / pictureSize.height());
                QFont font = ReportFont(8);
                font.setPixelSize(11);
                PaintCorner(p, QRectF(QPointF(0, 0), pictureSize), drawing, drawn, font);
                p.restore();
                // What stands out, white on black across the picture's foot, a label each.
                double labelBottom = box.bottom() - 6;
                for (const QString& problem : ProtrusionWords(*fitment)) {
                    const double width = box.width() - 12;
                    const double height =
                        Page::Set(width - 8, problem, 9, true, kReportJudgementPt).Height() + 6;
                    const QRectF label(box.left() + 6, labelBottom - height, width, height);
                    page.Fill(label, kInk);
                    page.Text(label.adjusted(4, 0, -4, 0), problem, 9, Qt::AlignHCenter, true,
                              Qt::white, kReportJudgementPt);
                    labelBottom = label.top() - 4;
                }
            } else {
                page.Text(
                    box.adjusted(10, 0, -10, 0),
                    QStringLiteral("組み合わせまたはクリアランスが読み取れないため表示できません"),
                    9, Qt::AlignHCenter, false, kGreyInk);
            }
            // Beside the picture: the sheet's clearance and its judgement first.
            const CornerSummary& cs = a.summary.corners[corner];
            const CornerFields& f = FieldsOf(corner);
            const std::optional<Finding> judged = FindingAt(a, "clearance", CornerPlace(corner));
            // The sheet's clearance comes first, with its judgement in brackets when the analysis
            // has one. The inward movement, as in the judgement table, prefers the sheet's text.
            QStringList lines{
                QStringLiteral("クリアランス %1")
                        .arg(WithUnit(cs.clearanceAfterMm, QStringLiteral("mm"))) +
                    (judged ? QStringLiteral("（%1）").arg(LevelText(judged->level)) : QString()),
                QStringLiteral("内側への移動 %1")
                    .arg(WithUnit(sheet[f.movement].text.isEmpty() ? cs.inwardMovementMm
                                                                   : sheet[f.movement].text,
                                  QStringLiteral("mm")))};
            // The two estimated figures are added only when the corner has fitment figures.
            if (fitment) {
                lines << QStringLiteral("参考：推定 %1")
                             .arg(PaperMm(fitment->estimatedClearanceAfterMm))
                      << QStringLiteral("ホイール端 %1")
                             .arg(PaperMm(fitment->wheelEdgeClearanceAfterMm));
            }
            // The side lines run down from the box's top in 52-unit steps, in the width left
            // beside the picture.
            double textY = box.top();
            for (const QString& line : lines) {
                page.Text(QRectF(box.right() + 16, textY, columnWidth - boxWidth - 16, 50), line, 9,
                          Qt::AlignLeft, false, kInk, kReportJudgementPt);
                textY += 52;
            }
        }
        // Each row of pictures takes its 42 caption band, the 200 box and a 16 gap.
        y += 42 + boxHeight + 16;
    }
    return y + 10;
}

// The mounting values as the section prints them, each part left out when not given.
struct MountingWords {
    // Each part is one line of text. Its items are joined with a full-width space, and any item
    // not given is left out.
    QString pcd;
    QString hub;
    QString nuts;
    QString spacers;
};

// Each item is added only when given or positive. The ring is added only when both of its
// diameters are. The spacers read "なし" when neither axle has a spacer kind, and a slip-on spacer
// counted as 2 gets a "×2枚" suffix.
MountingWords WordsOf(const MountingValues& m) {
    const auto length = [](double mm) -> QString {
        return ShortNumberText(mm) + QStringLiteral(" mm");
    };
    const QString gap = QStringLiteral("　");
    QStringList pcd;
    if (m.carPcd.IsGiven()) pcd << QStringLiteral("車両 %1").arg(PcdText(m.carPcd));
    if (m.wheelPcd.IsGiven()) pcd << QStringLiteral("ホイール %1").arg(PcdText(m.wheelPcd));
    if (m.spacerPcd.IsGiven()) pcd << QStringLiteral("ワイトレ %1").arg(PcdText(m.spacerPcd));
    QStringList hub;
    if (m.hubMm > 0) hub << QStringLiteral("ハブ %1").arg(length(m.hubMm));
    if (m.boreMm > 0) hub << QStringLiteral("ボア %1").arg(length(m.boreMm));
    if (m.spigotMm > 0) hub << QStringLiteral("スピゴット %1").arg(length(m.spigotMm));
    if (m.ringOuterMm > 0 && m.ringInnerMm > 0) {
        hub << QStringLiteral("リング %1×%2")
                   .arg(FormatOneDecimal(m.ringOuterMm), FormatOneDecimal(m.ringInnerMm));
    }
    QStringList nuts;
    if (m.fastening) nuts << FasteningLabel(*m.fastening);
    if (m.nutThread) nuts << ThreadLabel(*m.nutThread);
    if (m.nutSeat) nuts << SeatLabel(*m.nutSeat);
    if (m.nutKind) nuts << NutKindLabel(*m.nutKind);
    QStringList spacers;
    for (int axle = 0; axle < 2; ++axle) {
        const AxleSpacer& s = m.spacers[static_cast<size_t>(axle)];
        if (!s.kind) continue;
        QString text = QStringLiteral("%1 %2").arg(QString::fromUtf8(AxleCaption(axle)),
                                                   SpacerKindLabel(*s.kind));
        if (s.thicknessMm > 0) text += u' ' + length(s.thicknessMm);
        if (*s.kind == SpacerKind::SlipOn && s.count == 2) text += QStringLiteral(" ×2枚");
        spacers << text;
    }
    return {pcd.join(gap), hub.join(gap), nuts.join(gap),
            spacers.isEmpty() ? QStringLiteral("なし") : spacers.join(gap)};
}

// The section prints the mounting values and a judgement cell for each of their findings;
// a set without them prints the report's free texts of old files, as it always did.
double PaintMounting(Page& page, const ReportContent& c, double y) {
    const ReportDetails& d = c.details;
    const MountingValues& m = c.analysis.mounting;
    y = page.Heading(y, QStringLiteral("取付確認"));
    // A torque of zero prints nothing, so the entry shows its "N·m" blank to fill in.
    const QString torque = d.torqueNm ? QStringLiteral("%1 N·m").arg(d.torqueNm) : QString();
    // The mounting window's values where it was used, else the words the shop typed.
    const MountingWords w =
        m.IsEmpty() ? MountingWords{d.pcd, d.hub, d.nuts, d.spacer} : WordsOf(m);
    y = page.Entries(y,
                     {{kLeft, kEntryLabel, kHalf, QStringLiteral("PCD・穴数"), w.pcd},
                      {kRightHalf, kEntryLabel, kHalf, QStringLiteral("ハブ径・リング"), w.hub}});
    y = page.Entries(y,
                     {{kLeft, kEntryLabel, kHalf, QStringLiteral("ナット・ボルト"), w.nuts},
                      {kRightHalf, kEntryLabel, kHalf, QStringLiteral("スペーサー"), w.spacers}});
    if (!m.IsEmpty()) {
        // Each wheel on a spacer with its own and its effective offset.
        if (c.analysis.spacerMm[0] > 0 || c.analysis.spacerMm[1] > 0) {
            std::vector<Page::Entry> wheels;
            for (size_t axle = 0; axle < 2; ++axle) {
                const std::optional<SpecValues>& wheel = c.analysis.fitmentInput.after[axle];
                const QString text =
                    wheel ? SpacedWheelText(*wheel, c.analysis.spacerMm[axle]) : QString();
                wheels.push_back({axle == 0 ? kLeft : kRightHalf, kEntryLabel, kHalf,
                                  QString::fromUtf8(AxleCaption(static_cast<int>(axle))) +
                                      QStringLiteral("ホイール"),
                                  text});
            }
            y = page.Entries(y, wheels);
        }
        // A judgement cell for each finding: a column for each check, a row for each axle.
        // The words of the findings are in the list of every check.
        const QList<Finding> findings = MountingFindings(m);
        // The checks become columns in the order they first appear among the findings. Each column
        // is an eighth of the width left after the 170 axle label.
        QStringList checks;
        for (const Finding& f : findings) {
            if (!checks.contains(f.check)) checks << f.check;
        }
        const double labelWidth = 170;
        const double columnWidth = (kWidth - labelWidth) / 8;
        const double rowHeight = 50;
        for (qsizetype i = 0; i < checks.size(); ++i) {
            page.Text(QRectF(kLeft + labelWidth + static_cast<double>(i) * columnWidth, y,
                             columnWidth, 40),
                      MountingCheckCaption(checks[i]), 8, Qt::AlignHCenter, true);
        }
        y += 40;
        for (int axle = 0; axle < 2; ++axle) {
            page.Text(QRectF(kLeft, y, labelWidth, rowHeight), QString::fromUtf8(AxleCaption(axle)),
                      8.5, Qt::AlignLeft, true);
            // Each finding is placed in its axle's row and its check's column, inset 16 at the
            // sides and 5 at the top and bottom of the 50 row. A check with no finding for an axle
            // leaves its place empty.
            for (const Finding& f : findings) {
                if (f.where != AxlePlace(axle)) continue;
                const double x =
                    kLeft + labelWidth + static_cast<double>(checks.indexOf(f.check)) * columnWidth;
                page.JudgementCell(QRectF(x + 16, y + 5, columnWidth - 32, rowHeight - 10), f.level,
                                   LevelText(f.level));
            }
            y += rowHeight;
        }
        // The rule sits 4 below the grid without moving y, so the torque row starts at the grid's
        // bottom.
        page.Rule(y + 4, kLeft, kRight, 1.2);
    }
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("締付トルク"), torque, kNumber,
                          QString(), QStringLiteral("N·m")}});
    return y + 10;
}

// The work record: what the shop set and did, typed or left for handwriting.
double PaintWorkRecord(Page& page, const ReportContent& c, double y) {
    const WorkRecord& w = c.work;
    y = page.Heading(y, QStringLiteral("作業記録"));
    // A pressure of zero or less counts as not given and prints the "kPa" blank.
    const auto kpa = [](int value) {
        return value > 0 ? QStringLiteral("%1 kPa").arg(value) : QString();
    };
    y = page.Entries(y, {{kLeft, kEntryLabel, kHalf, QStringLiteral("空気圧（前輪）"),
                          kpa(w.pressureKpa[0]), kNumber, QString(), QStringLiteral("kPa")},
                         {kRightHalf, kEntryLabel, kHalf, QStringLiteral("空気圧（後輪）"),
                          kpa(w.pressureKpa[1]), kNumber, QString(), QStringLiteral("kPa")}});
    // The torque ticked at each wheel, and the wrench.
    page.Text(QRectF(kLeft, y, kEntryLabel - kCellPad, kHandRowHeight),
              QStringLiteral("トルク確認"), 8.5, Qt::AlignLeft, false, kGreyInk);
    static const std::array<QString, 4> kWheels{QStringLiteral("左前"), QStringLiteral("右前"),
                                                QStringLiteral("左後"), QStringLiteral("右後")};
    // Four tick boxes follow the label, each starting 30 after the previous caption. They share
    // the row with the wrench entry, whose Entries call advances y for the whole row.
    double x = kLeft + kEntryLabel;
    for (Corner corner : kCorners)
        x = page.TickBox(x, y, kHandRowHeight, kWheels[corner], w.torqueChecked[corner]) + 30;
    y = page.Entries(y,
                     {{kRightHalf, kEntryLabel - 60, kHalf, QStringLiteral("レンチ"), w.wrench}});
    // The tyres after the change.
    const std::vector<Page::Column> columns{{170, QStringLiteral("車軸")},
                                            {930, QStringLiteral("タイヤ銘柄・パターン（変更後）")},
                                            {300, QStringLiteral("製造週（WWYY）")},
                                            {440, QStringLiteral("新品・中古・持込")}};
    // The table starts 6 below the torque row. Its rows are hand-writing height, so the brand and
    // week can be written in when empty.
    y = page.TableHeader(y + 6, columns, 44);
    for (size_t axle = 0; axle < 2; ++axle) {
        const TyreRecord& t = w.tyres[axle];
        // When no origin was chosen, all three choices are printed so one can be circled by hand.
        const QString origin = t.origin == TyreOrigin::NotGiven
                                   ? QStringLiteral("新品 ・ 中古 ・ 持込")
                                   : TyreOriginText(t.origin);
        y = page.TableRow(
            y, columns,
            {QString::fromUtf8(AxleCaption(static_cast<int>(axle))), t.brand, t.week, origin},
            kHandRowHeight);
    }
    // The work done.
    page.Text(QRectF(kLeft, y, kEntryLabel - kCellPad, kHandRowHeight), QStringLiteral("作業内容"),
              8.5, Qt::AlignLeft, false, kGreyInk);
    // The work item tick boxes start 170 in from the left, each 26 after the previous caption. y
    // is advanced by hand, since TickBox returns only an x.
    x = kLeft + 170;
    for (int item = 0; item < kWorkItems; ++item) {
        x = page.TickBox(x, y, kHandRowHeight, WorkItemText(static_cast<WorkItem>(item)),
                         w.done[static_cast<size_t>(item)], 9.5) +
            26;
    }
    y += kHandRowHeight;
    // Only the first damage line carries the label; the rest continue under it.
    for (int line = 0; line < kDamageLines; ++line) {
        y = page.Entries(
            y, {{kLeft, kEntryLabel, kWidth, line == 0 ? QStringLiteral("作業前の損傷") : QString(),
                 w.damage[static_cast<size_t>(line)]}});
    }
    return y + 16;
}

// The re-torque notice, boxed and in bold: the due distance, a date, the customer's initials
// and a row recording the visit.
double PaintRetorque(Page& page, const ReportContent& c, double y) {
    // The notice has a fixed height of 222 and is framed in heavy black ink.
    const double height = 222;
    const QRectF box(kLeft, y, kWidth, height);
    page.Frame(box, 5, kInk);
    page.Text(
        QRectF(kLeft + 30, y + 12, kWidth - 60, 60),
        QStringLiteral("50〜100 km 走行後に、ホイールナットの増し締め点検を必ず受けてください。"),
        11.5, Qt::AlignLeft, true, kInk, 10.5);
    // The due distance is the odometer plus 100, the far end of the 50 to 100 km range. For
    // example, 12345 gives "目安：12,445 km". Without an odometer reading, a blank is printed.
    const QString due =
        c.details.odometerKm > 0
            ? QStringLiteral("目安：%1 km").arg(ThousandsText(c.details.odometerKm + 100))
            : QStringLiteral("目安：________ km");
    double rowY = y + 80;
    page.Text(QRectF(kLeft + 30, rowY, 600, 70), due, 11, Qt::AlignLeft, true);
    page.Text(QRectF(kLeft + 660, rowY, 560, 70), QStringLiteral("期日：　　　年　　月　　日"), 11);
    page.Text(QRectF(kLeft + 1260, rowY, 330, 70), QStringLiteral("お客様確認（イニシャル）"), 9);
    // The empty frame at the right is where the customer writes initials.
    page.Frame(QRectF(kRight - 30 - 200, rowY + 5, 200, 60), 2.5, kInk);
    // A thin rule separates the notice from the row that records the visit itself.
    rowY += 80;
    page.Rule(rowY, kLeft + 20, kRight - 20, 1.2);
    page.Text(QRectF(kLeft + 30, rowY + 6, 260, 70), QStringLiteral("増し締め実施"), 9.5,
              Qt::AlignLeft, true);
    page.Text(QRectF(kLeft + 300, rowY + 6, 560, 70),
              QStringLiteral("実施日：　　　年　　月　　日"), 9.5);
    page.Text(QRectF(kLeft + 900, rowY + 6, 440, 70), QStringLiteral("走行距離：________ km"), 9.5);
    page.Text(QRectF(kLeft + 1360, rowY + 6, 440, 70), QStringLiteral("担当：____________"), 9.5);
    return y + height + 20;
}

double PaintNotes(Page& page, const ReportContent& c, double y) {
    y = page.Heading(y, QStringLiteral("備考"));
    // An empty note becomes a ruled line to write on. After two such lines, further empty notes
    // are skipped.
    int blanks = 0;
    for (const QString& note : c.details.notes) {
        if (note.isEmpty()) {
            // Room to write, two lines at most.
            if (++blanks > 2) continue;
            page.Rule(y + kHandRowHeight - 2, kLeft, kRight, 1.2);
            y += kHandRowHeight;
            continue;
        }
        // A written note takes at least 52, or the height its text needs plus 4. It is ruled
        // beneath, with a 2 gap before the next note.
        const double height =
            std::max(52.0, page.Text(QRectF(kLeft + 20, y, kWidth - 40, 52), note, 10) + 4);
        page.Rule(y + height, kLeft, kRight, 1.2);
        y += height + 2;
    }
    return y + 16;
}

double PaintClosing(Page& page, double y) {
    // The declaration above the customer's signature, the stamp beside the staff's.
    const double half = kWidth / 2;
    page.Text(
        QRectF(kLeft, y, kWidth, 56),
        QStringLiteral("上記の内容（要確認・N G の項目を含む）について説明を受け、了承しました。"),
        10, Qt::AlignRight, false, kInk, kReportJudgementPt);
    y += 60;
    double x = kLeft;
    // The staff half comes first, and it is told apart by still starting at the left margin. Its
    // signing line and date box end further from the half's edge, leaving room for the stamp: the
    // stamp runs from 140 to 30 short of the half.
    for (const QString& who : {QStringLiteral("担当者"), QStringLiteral("お客様署名")}) {
        const bool staff = x == kLeft;
        page.Text(QRectF(x, y, 200, kHandRowHeight), who, 10, Qt::AlignLeft, true);
        page.Rule(y + kHandRowHeight, x + 200, x + half - (staff ? 160 : 40), 2, kInk);
        page.Text(QRectF(x, y + kHandRowHeight + 4, 200, kRowHeight), QStringLiteral("日付"), 9,
                  Qt::AlignLeft, false, kGreyInk);
        page.Text(QRectF(x + 200, y + kHandRowHeight + 4, half - (staff ? 360 : 240), kRowHeight),
                  QStringLiteral("年　　　月　　　日"), 10, Qt::AlignRight);
        x += half;
    }
    // The shop's stamp (印) at the end of the staff's line.
    const QRectF stamp(kLeft + half - 140, y + 10, 110, 110);
    page.Frame(stamp, 2, kInk);
    page.Text(stamp, QStringLiteral("印"), 10, Qt::AlignHCenter, false, kGreyInk);
    // Returns the y below the date row: the signing row, a 4 gap and the date row.
    return y + kHandRowHeight + 4 + kRowHeight;
}

}  // namespace

// The families are tried in the order given. The pixel size is the point size times 254/72,
// rounded, so 9 pt gives 32 units and 10 pt gives 35.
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

// An index of 0 paints page one and any other index paints page two. The footer is painted on
// both. The result records the page count and the texts this page drew.
ReportPainting PaintReportPage(QPainter& painter, const ReportContent& content, int index) {
    ReportPainting painting;
    painting.pages = kReportPages;
    Page page(painter, index, painting);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (index == 0) {
        // The heading's returned y feeds the title, so the title band sits below the shop details.
        double y = PaintTitle(page, PaintHeading(page, content));
        y = PaintCustomer(page, content, y);
        y = PaintVerdict(page, content, y);
        y = PaintSizes(page, content, y);
        y = PaintJudgements(page, content, y);
        PaintEstimateNotes(page, y);
    } else {
        double y = PaintSecondHeading(page, content);
        y = PaintPictures(page, content, y);
        y = PaintMounting(page, content, y);
        y = PaintWorkRecord(page, content, y);
        y = PaintRetorque(page, content, y);
        y = PaintNotes(page, content, y);
        PaintClosing(page, y);
    }
    PaintFooter(page, index);
    return painting;
}

ReportPainting PaintReport(QPagedPaintDevice& device, const ReportContent& content) {
    // A4 portrait with zero margins makes the whole sheet paintable, so the report's own margins
    // are the only ones.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    ReportPainting painting;
    QPainter painter(&device);
    // If the painter could not start on the device, an empty painting is returned and nothing is
    // drawn.
    if (!painter.isActive()) return painting;
    // The smaller of the two ratios fits the whole page on the device without stretching either
    // axis.
    const double scale =
        std::min(device.width() / kReportPageWidth, device.height() / kReportPageHeight);
    for (int index = 0; index < kReportPages; ++index) {
        // A new page is started before every page after the first, never before the first.
        if (index > 0) device.newPage();
        // Saving and restoring around each page keeps the scale from compounding from one page to
        // the next.
        painter.save();
        painter.scale(scale, scale);
        ReportPainting page = PaintReportPage(painter, content, index);
        painter.restore();
        // The texts recorded for each page are appended in page order.
        painting.texts.insert(painting.texts.end(), page.texts.begin(), page.texts.end());
    }
    painting.pages = kReportPages;
    return painting;
}

QImage ReportPageImage(const ReportContent& content, int index, int widthPx) {
    // The height follows the page's proportions: width × page height / page width, rounded.
    const int heightPx =
        static_cast<int>(std::lround(widthPx * kReportPageHeight / kReportPageWidth));
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    // The image is filled white first, since the pages paint only their marks and not a
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    const double scale = widthPx / kReportPageWidth;
    painter.scale(scale, scale);
    // The texts this page records are not kept; only the image is returned.
    PaintReportPage(painter, content, index);
    return image;
}

QByteArray ReportPdf(const ReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 600 dpi, the device's pixel size sets the scale that PaintReport computes from the
        // page.
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Tarvelo 2005"));
        writer.setTitle(QStringLiteral("タイヤ・ホイール サイズ変更 確認書"));
        PaintReport(writer, content);
    }
    return bytes;
}

}  // namespace tarvelo
