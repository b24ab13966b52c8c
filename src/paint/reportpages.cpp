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
#include "core/analysis/loadcapacity.h"
#include "core/analysis/numbers.h"
#include "core/analysis/sizetexts.h"
#include "paint/cornerpainter.h"
#include "paint/reportlayout.h"

namespace tarvelo {

using namespace report;

namespace {

QString WithUnit(const QString& number, const QString& unit) {
    return number.isEmpty() ? QString() : number + u' ' + unit;
}

QString ThousandsText(int value) {
    QString digits = QString::number(value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return digits;
}

void PaintHeading(Page& page, const ReportContent& c) {
    const ShopDetails& shop = c.shop;
    double x = kLeft;
    // The logo, read once with the content; a missing or broken one prints nothing.
    {
        const QImage& logo = c.logo;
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
    // A result file keeps no details: the report says so, unless they were typed for it.
    if (c.fromResultFile && d.IsEmpty()) {
        page.Text(QRectF(kLeft, y, kWidth, kRowHeight), kNotInResultFile, 9.5);
        return y + kRowHeight + 20;
    }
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
    const FitmentInput& input = c.analysis.fitmentInput;
    std::array<std::optional<SpecValues>, 4> specs{input.before[0], input.after[0], input.before[1],
                                                   input.after[1]};
    const auto row = [&](const QString& title, auto cellOf, double height = kRowHeight,
                         int align = Qt::AlignLeft) {
        QStringList cells{title};
        for (size_t i = 0; i < 4; ++i) cells << cellOf(i);
        std::vector<Page::Column> aligned = columns;
        for (size_t i = 1; i < aligned.size(); ++i) aligned[i].align = align;
        y = page.TableRow(y, aligned, cells, height);
    };
    const auto axle = [&c](size_t i) -> const AxleSummary& {
        return c.analysis.summary.axles[i / 2];
    };
    const auto after = [](size_t i) { return i % 2 == 1; };
    const auto wheel = [&c, &after](size_t i) -> const std::optional<WheelFitment>& {
        const AxleFitment& a = c.analysis.figures.axles[i / 2];
        return after(i) ? a.after : a.before;
    };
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
    row(QStringLiteral("標準リム幅（目安）"),
        [&](size_t i) { return wheel(i) ? RimWidthText(wheel(i)->standardRimInch) : QString(); });
    row(QStringLiteral("適用リム幅（目安）"),
        [&](size_t i) { return wheel(i) ? RimRangeText(wheel(i)->approvedRim) : QString(); });
    row(
        QStringLiteral("リム幅の適合（目安）"),
        [&](size_t i) { return wheel(i) ? RimFitText(wheel(i)->rimFit) : QString(); }, 80);
    const LoadValues& load = c.analysis.loadValues;
    if (!load.IsEmpty()) {
        row(QStringLiteral("ロードインデックス"), [&](size_t i) {
            const AxleLoadValues& a = i < 2 ? load.front : load.rear;
            return RatingText(after(i) ? a.after : a.before);
        });
    }
    return y + 20;
}

// An axle's load check in words, or why there is none.
QString LoadCheckWords(const ReportContent& c, size_t axle) {
    const std::optional<AxleLoadResult>& result = c.analysis.load[axle];
    if (c.fromResultFile) return kNotInResultFile;
    if (!result) return QStringLiteral("値が入力されていません");
    const AxleLoadValues& values =
        axle == 0 ? c.analysis.loadValues.front : c.analysis.loadValues.rear;
    return result->judgement.text + u"　" + LoadCheckText(values, *result);
}

double PaintJudgements(Page& page, const ReportContent& c, double y) {
    y = page.Heading(y, QStringLiteral("判定"));
    const ResultSheet& s = *c.analysis.sheet;
    const ResultSummary& summary = c.analysis.summary;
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
        const AxleSummary& axle = summary.axles[a];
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
        const CornerSummary& cs = summary.corners[corner];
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
        const CornerSummary& cs = summary.corners[corner];
        const std::optional<CornerFitment>& fitment = c.analysis.figures.corners[corner];
        const bool outside = fitment && fitment->WheelOutsideAfter();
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
        y = page.TableRow(
            y, loadColumns,
            {QString::fromUtf8(AxleCaption(static_cast<int>(a))), LoadCheckWords(c, a)});
    }
    y += 26;

    // The judgement over every check, large: the sheet's own verdict covers only the meter
    // and the clearances.
    const Level overall = c.analysis.overall;
    const QRectF box(kLeft, y, kWidth, 150);
    page.Frame(box, 4, kInk);
    page.Text(QRectF(kLeft + 40, y, 500, 150), QStringLiteral("総合判定"), 18, Qt::AlignLeft, true);
    const QRectF swatch(kLeft + 560, y + 20, 420, 110);
    page.Fill(swatch, ToColour(LevelColour(overall)));
    page.Frame(swatch, 2, kInk);
    page.Text(swatch, OverallText(overall), 28, Qt::AlignHCenter, true);
    const qsizetype problems = c.analysis.Problems().size();
    const QString words = overall == Level::Ok
                              ? QStringLiteral("すべての判定が OK です")
                              : QStringLiteral("要確認・NG の判定が %1 件あります").arg(problems);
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
    const FitmentFigures& figures = c.analysis.figures;
    const ResultSheet& sheet = *c.analysis.sheet;
    const PictureScale scale = CommonScale(figures, pictureSize);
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
            const AxleFitment& axle = figures.axles[static_cast<size_t>(AxleOf(corner))];
            if (figures.corners[corner] && axle.before && axle.after && scale.pixelsPerMm > 0) {
                const CornerDrawing drawing{*axle.before, *axle.after, *figures.corners[corner]};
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
            const CornerSummary& cs = c.analysis.summary.corners[corner];
            const QString caption =
                QStringLiteral("推定クリアランス %1　ホイール端 %2　内側への移動 %3")
                    .arg(WithUnit(cs.estimatedClearanceAfterMm, QStringLiteral("mm")),
                         WithUnit(cs.wheelEdgeClearanceAfterMm, QStringLiteral("mm")),
                         WithUnit(sheet[FieldsOf(corner).movement].text.isEmpty()
                                      ? cs.inwardMovementMm
                                      : sheet[FieldsOf(corner).movement].text,
                                  QStringLiteral("mm")));
            page.Text(QRectF(x, box.bottom() + 4, boxWidth, 44), caption, 8.5);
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
