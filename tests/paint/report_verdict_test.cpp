// The report's verdict over every check: its box, the lines of what is not OK, cells that a
// black-and-white copy keeps apart, judgement texts never below 9 pt, and Japanese lines.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "core/analysis/analysis.h"
#include "core/analysis/kana.h"
#include "examplesets.h"
#include "paint/reportlayout.h"
#include "paint/reportpages.h"
#include "printers.h"

namespace tarvelo {
namespace {

using testing::BothAxles;

// 215/40 R17 going from a 7 J wheel to an 8.5 J one at the same offset: the tyre stays inside
// the body, 12 mm in by the sheet, while the wider wheel's own edge stands 2.1 mm out.
InputSet WheelEdgeOnly() {
    const WheelTyreSpec before{"17", "7", kOffsetPlus, "45", "215", "40"};
    const WheelTyreSpec after{"17", "8.5", kOffsetPlus, "45", "215", "40"};
    return BothAxles(before, after, {"12", "12", "12", "12"});
}

InputSet NothingOutside() {
    return BothAxles(testing::kStock16, testing::kStock16, {"20", "20", "20", "20"});
}

// Yellow clearances and nothing worse: the judgement asks for a check.
InputSet CheckOnly() {
    return BothAxles(testing::kStock16, testing::kStock16, {"8", "8", "8", "8"});
}

// Seven checks that are not OK, each a line of its own.
InputSet SevenLines() {
    InputSet set = BothAxles(testing::kStock16, {"17", "9", kOffsetPlus, "30", "245", "45"},
                             {"25", "3", "25", "25"});
    set.afterRear = {"17", "8", kOffsetPlus, "45", "245", "45"};
    set.details.firstRegistration = QStringLiteral("2010-04");
    set.load.front = {230, {91, TyreStandard::JATMA}, {80, TyreStandard::JATMA}};
    set.load.rear = {230, {91, TyreStandard::JATMA}, {91, TyreStandard::XL}};
    return set;
}

ReportContent ContentOf(const InputSet& set) {
    const Analysis analysis = AnalyseSet(set);
    EXPECT_TRUE(analysis.IsComplete());
    ReportContent content = ReportContentOf(set, analysis);
    content.date = QDate(2026, 12, 13);
    return content;
}

// The text of the PDF the report writes, as a reader of the paper gets it.
QString PdfText(const ReportContent& content) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ReportPdf(content));
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(u' ').remove(QChar(0x00A0));
}

struct VerdictCase {
    const char* name;
    InputSet set;
    Level overall;
    std::vector<const char*> printed;     // found in the PDF's text
    std::vector<const char*> notPrinted;  // never in it
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(ReportVerdict, TheBoxPrintsTheJudgementOverEveryCheckAndWhatFailed) {
    const VerdictCase& c = GetParam();
    const ReportContent content = ContentOf(c.set);
    EXPECT_EQ(content.analysis.overall, c.overall);
    // pdftotext loses the spaces between the words; so do the expectations.
    const QString text = PdfText(content);
    for (const char* printed : c.printed)
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed).remove(u' ')))
            << printed << "\n"
            << text.left(1500).toStdString();
    for (const char* absent : c.notPrinted)
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent).remove(u' '))) << absent;
}

INSTANTIATE_TEST_SUITE_P(
    ThreeJudgements, ReportVerdict,
    ::testing::Values(
        VerdictCase{"WheelEdgeOnly",
                    WheelEdgeOnly(),
                    Level::Ng,
                    {"N G", "前輪 左・右・後輪 左・右：ホイールが車体外側（−2.1 mm／−2.1 mm／",
                     "総合判定：N G（1 件）", "ホイールはみ出し"},
                    {"すべての判定が OK です", "ほか"}},
        VerdictCase{"NothingOutside",
                    NothingOutside(),
                    Level::Ok,
                    {"O K", "すべての判定が OK です", "総合判定：O K"},
                    {"総合判定：N G", "総合判定：要確認", "ほか"}},
        VerdictCase{"CheckOnly",
                    CheckOnly(),
                    Level::Check,
                    {"要確認", "前輪 左・右・後輪 左・右：フェンダーとの余裕がほとんどない",
                     "総合判定：要確認（1 件）"},
                    {"すべての判定が OK です", "総合判定：N G", "総合判定：O K"}},
        VerdictCase{
            "SevenLines", SevenLines(), Level::Ng, {"ほか 1 件"}, {"すべての判定が OK です"}}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST(ReportVerdict, SevenLinesPrintSixAndTheCountOfTheRest) {
    const ReportContent content = ContentOf(SevenLines());
    const QStringList lines = VerdictLines(content.analysis);
    ASSERT_EQ(lines.size(), 7) << lines.join(u'\n').toStdString();
    const QString text = PdfText(content);
    for (qsizetype i = 0; i < 6; ++i) {
        const QString line = lines[i].left(12).remove(u' ');
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    }
    EXPECT_FALSE(text.contains(QString(lines[6]).remove(u' '))) << lines[6].toStdString();
}

// The mean luminance of a cell on a greyscale copy of page 1.
double MeanLuminance(const QImage& grey, const QRectF& cell) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(cell.top()); y < static_cast<int>(cell.bottom()); ++y) {
        for (int x = static_cast<int>(cell.left()); x < static_cast<int>(cell.right()); ++x) {
            sum += qGray(grey.pixel(x, y));
            ++count;
        }
    }
    return count ? sum / count : 0;
}

// On a black-and-white copy the three judgements stay apart: the mean luminance around the
// words of the verdict differs by at least 80 of 255 between any two.
TEST(ReportVerdict, TheThreeVerdictsDifferOnAGreyscaleCopy) {
    constexpr int kWidthPx = 1050;  // 0.5 px a tenth of a millimetre
    const double scale = kWidthPx / kReportPageWidth;
    std::vector<double> luminance;
    for (const InputSet& set : {NothingOutside(), CheckOnly(), WheelEdgeOnly()}) {
        const ReportContent content = ContentOf(set);
        const QImage page =
            ReportPageImage(content, 0, kWidthPx).convertToFormat(QImage::Format_Grayscale8);
        // The verdict's words, where the page drew them.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        const ReportPainting painting = PaintReport(writer, content);
        const QString words = OverallText(content.analysis.overall);
        const ReportText* verdict = nullptr;
        for (const ReportText& t : painting.texts) {
            if (t.page == 0 && t.text == words) verdict = &t;
        }
        ASSERT_NE(verdict, nullptr) << words.toStdString();
        // The cell around the words.
        const QRectF cell = verdict->box.adjusted(-10, -2, 10, 2);
        const QRectF box(cell.left() * scale, cell.top() * scale, cell.width() * scale,
                         cell.height() * scale);
        luminance.push_back(MeanLuminance(page, box));
    }
    EXPECT_GE(luminance[0] - luminance[1], 80) << luminance[0] << " " << luminance[1];
    EXPECT_GE(luminance[1] - luminance[2], 80) << luminance[1] << " " << luminance[2];
}

// No judgement, warning or finding text is set below 9 pt, with every detail at its longest.
TEST(ReportVerdict, JudgementTextsAreNeverBelowNinePoints) {
    for (const InputSet& base : {SevenLines(), WheelEdgeOnly(), CheckOnly()}) {
        InputSet set = base;
        ReportDetails& d = set.details;
        for (QString* text : {&d.customer, &d.carName, &d.modelCode, &d.registration,
                              &d.chassisNumber, &d.staff, &d.pcd, &d.hub, &d.nuts, &d.spacer})
            *text = QString(60, QChar(u'鈴'));
        for (QString& note : d.notes) note = QString(60, QChar(u'備'));
        d.odometerKm = 9999999;
        d.torqueNm = 999;
        // And every value of the work record given.
        WorkRecord& w = set.work;
        w.pressureKpa = {450, 450};
        w.torqueChecked = {true, true, true, true};
        w.wrench = QString(60, QChar(u'締'));
        for (TyreRecord& tyre : w.tyres)
            tyre = {QString(60, QChar(u'銘')), QStringLiteral("5223"), TyreOrigin::BroughtIn};
        w.done.fill(true);
        for (QString& line : w.damage) line = QString(60, QChar(u'傷'));
        ReportContent content = ContentOf(set);
        content.shop.name = QString(60, QChar(u'店'));
        content.shop.address1 = QString(60, QChar(u'東'));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        const ReportPainting painting = PaintReport(writer, content);
        EXPECT_EQ(painting.pages, 2);
        QStringList judgements{QStringLiteral("OK"),     QStringLiteral("NG"),
                               QStringLiteral("要確認"), QStringLiteral("適合"),
                               QStringLiteral("不適合"), OverallText(content.analysis.overall)};
        judgements << VerdictLines(content.analysis);
        for (const Finding& f : content.analysis.findings) judgements << f.text;
        const ResultSheet& sheet = *content.analysis.sheet;
        for (Corner c : kCorners) judgements << FullWidthKatakana(sheet[FieldsOf(c).comment].text);
        const int nine = ReportFont(kReportJudgementPt).pixelSize();
        int checked = 0;
        for (const ReportText& t : painting.texts) {
            const QString whole = t.paragraph.isEmpty() ? t.text : t.paragraph;
            if (!judgements.contains(whole)) continue;
            ++checked;
            EXPECT_GE(t.font.pixelSize(), nine) << whole.toStdString();
            // Every text within the printable page.
            EXPECT_LE(t.box.bottom(), kReportPageHeight - kReportMargin + 1) << whole.toStdString();
        }
        EXPECT_GT(checked, 10);
        for (const ReportText& t : painting.texts)
            EXPECT_LE(t.box.bottom(), kReportPageHeight - kReportMargin + 1)
                << t.text.toStdString();
    }
}

// Lines break by the Japanese rules: none begins with a closing mark or a small kana, and the
// last holds at least three characters.
TEST(ReportVerdict, JapaneseLineBreaks) {
    const QFont font = ReportFont(9);
    const double em = QFontMetricsF(font).horizontalAdvance(QStringLiteral("あ"));
    const struct {
        QString text;
        double widthEm;
    } cases[] = {
        {QStringLiteral("車体内側（フェンダー内）にタイヤ側面部が収まります。"), 24.5},
        {QStringLiteral("タイヤが車体外側となっており、道交法違反の対象になります。"), 27.2},
        {QStringLiteral("注意！計測誤差等によってはタイヤが車体外側の可能性も有。"), 12.3},
        {QStringLiteral("前輪 左・右：ホイールが車体外側（−7.2 mm／−4.7 mm）"), 14.5},
        {QStringLiteral("指定空気圧 230 kPa　変更前 91 JATMA 600 kg"), 9.6},
    };
    static const QString kNoStart =
        QStringLiteral("。、）」ーぁぃぅぇぉっゃゅょァィゥェォッャュョ");
    for (const auto& c : cases) {
        const QStringList lines = report::JapaneseLines(c.text, font, c.widthEm * em);
        ASSERT_GE(lines.size(), 2) << c.text.toStdString();
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString(c.text).remove(u' '));
        for (const QString& line : lines) {
            EXPECT_FALSE(kNoStart.contains(line.front())) << line.toStdString();
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), c.widthEm * em + 0.5)
                << line.toStdString();
        }
        EXPECT_GE(lines.back().size(), 3) << c.text.toStdString();
    }
}

}  // namespace
}  // namespace tarvelo
