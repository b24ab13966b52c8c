// The report's pages: every text inside its box, as QFontMetricsF measures what it drew,
// within the page's margins, for a set with every value (the longest texts included) and for
// one with every value empty; a long text shrinks to 7 pt, then breaks.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "core/analysis/runanalysis.h"
#include "core/files/inputfile.h"
#include "core/files/shopsettings.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "paint/reportpages.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::FixtureBytes;
using tarvelo::testing::FullDetails;

namespace {

constexpr double kSmallestPixels = 25;  // 7 pt in tenths of a millimetre, rounded

InputSet SetOf(const char* fixture) {
    return ApplyInputFile(ParseInputFile(FixtureBytes(fixture)), InputSet{});
}

ReportContent ContentOf(const char* fixture, const ShopDetails& shop = {}) {
    const InputSet set = SetOf(fixture);
    const Analysis analysis = AnalyseSet(set);
    EXPECT_TRUE(analysis.IsComplete()) << fixture;
    ReportContent content = ReportContentOf(set, analysis);
    SetShop(content, shop);
    content.date = QDate(2026, 12, 13);
    return content;
}

ReportPainting Painted(const ReportContent& content) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    return PaintReport(writer, content);
}

// The text drawn, or the first line of a text drawn in lines.
const ReportText* Find(const ReportPainting& painting, const QString& text) {
    for (const ReportText& t : painting.texts) {
        if (t.text == text || (t.line == 0 && t.paragraph == text)) return &t;
    }
    return nullptr;
}

// Every line a text was drawn in.
QStringList LinesOf(const ReportPainting& painting, const QString& text) {
    QStringList lines;
    for (const ReportText& t : painting.texts) {
        if (t.paragraph == text) lines << t.text;
    }
    return lines;
}

// Each text's painted bounding rectangle lies inside its box, and each box inside the
// margins.
void ExpectEveryTextInsideItsBox(const ReportPainting& painting) {
    const QRectF printable(kReportMargin - 1, kReportMargin - 1,
                           kReportPageWidth - 2 * kReportMargin + 2,
                           kReportPageHeight - 2 * kReportMargin + 2);
    for (const ReportText& t : painting.texts) {
        const QRectF painted = QFontMetricsF(t.font).boundingRect(t.box, t.flags, t.text);
        const QRectF room = t.box.adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(room.contains(painted))
            << t.text.toStdString() << " page " << t.page + 1 << ": box (" << t.box.x() << ", "
            << t.box.y() << ", " << t.box.width() << " x " << t.box.height() << "), painted ("
            << painted.x() << ", " << painted.y() << ", " << painted.width() << " x "
            << painted.height() << ")";
        EXPECT_TRUE(printable.contains(t.box)) << t.text.toStdString();
        EXPECT_GE(t.font.pixelSize(), kSmallestPixels) << t.text.toStdString();
    }
}

}  // namespace

TEST(ReportPages, EveryValueGivenWithTheLongestTexts) {
    ShopDetails shop;
    shop.name = QString(60, QChar(u'店'));
    shop.address1 = QString(30, QChar(u'東')) + QString(30, QChar(u'W'));
    shop.address2 = QString(60, QChar(u'町'));
    shop.phone = QStringLiteral("03-1234-5678");
    ReportContent content = ContentOf("report.ipw", shop);
    content.details.customer = QString(60, QChar(u'鈴'));
    content.details.notes[4] = QString(60, QChar(u'備'));
    content.details.nuts = QString(60, QChar(u'M'));
    const ReportPainting painting = Painted(content);
    EXPECT_EQ(painting.pages, 2);
    ExpectEveryTextInsideItsBox(painting);

    // The long name fits on one line at a smaller size; the address breaks at 7 pt.
    const ReportText* name = Find(painting, content.details.customer);
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->font.pixelSize(), ReportFont(10.5).pixelSize());
    EXPECT_FALSE(name->flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere));
    const ReportText* address = Find(painting, shop.address2);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->font.pixelSize(), kSmallestPixels);
    EXPECT_EQ(LinesOf(painting, shop.address2).size(), 2);
    EXPECT_EQ(LinesOf(painting, shop.address2).join(QString()), shop.address2);
    // The shop's name is never smaller than its address.
    EXPECT_GE(Find(painting, shop.name)->font.pixelSize(), address->font.pixelSize());

    // What the pages say.
    for (const QString& text :
         {QStringLiteral("タイヤ・ホイール サイズ変更 確認書"),
          QStringLiteral("2026年12月13日"),
          QStringLiteral("様"),
          QStringLiteral("215/45R17"),
          QStringLiteral("17×7J +48"),
          QStringLiteral("総合判定"),
          QStringLiteral("N G"),
          QStringLiteral("103 N·m"),
          QStringLiteral("トルク確認"),
          QStringLiteral("担当者"),
          QStringLiteral("お客様署名"),
          QStringLiteral("TEL 03-1234-5678"),
          QStringLiteral("42,000 km"),
          QStringLiteral("2016年3月"),
          QStringLiteral("目安：42,100 km"),
          QStringLiteral("5-114.3"),
          QStringLiteral("なし"),
          QStringLiteral("総合判定：N G（4 件）"),
          QStringLiteral("印"),
          QStringLiteral(
              "上記の内容（要確認・N G の項目を含む）について説明を受け、了承しました。"),
          QStringLiteral(
              "50〜100 km 走行後に、ホイールナットの増し締め点検を必ず受けてください。")})
        EXPECT_NE(Find(painting, text), nullptr) << text.toStdString();
    ASSERT_NE(Find(painting, QStringLiteral("指定空気圧 230 kPa　変更前 91 JATMA 600 kg → "
                                            "変更後 91 XL 600 kg（推奨空気圧 280 kPa）")),
              nullptr);
}

// With mounting values the section prints them, the wheel on its spacer with both offsets and
// a judgement cell for each finding, in place of the old free texts, which the file keeps.
TEST(ReportPages, MountingValuesWithTheirFindings) {
    const ReportContent content = ContentOf("mount.ipw");
    const ReportPainting painting = Painted(content);
    EXPECT_EQ(painting.pages, 2);
    ExpectEveryTextInsideItsBox(painting);
    for (const QString& text :
         {QStringLiteral("車両 5×114.3　ホイール 5×114.3　ワイトレ 5×100"),
          QStringLiteral("ハブ 60.1 mm　ボア 73.1 mm　スピゴット 56.1 mm　リング 73.1×60.1"),
          QStringLiteral("ハブボルト・ナット　M12×1.5　60° テーパー　袋ナット"),
          QStringLiteral("前輪 スリップオン 5 mm ×2枚　後輪 ワイドトレッド 15 mm"),
          QStringLiteral("17×7J +48（スペーサー 10 mm：実効 +38）"),
          QStringLiteral("ワイドトレッド"), QStringLiteral("スペーサー重ね"),
          QStringLiteral("103 N·m"), QStringLiteral("トルク確認")})
        EXPECT_NE(Find(painting, text), nullptr) << text.toStdString();
    EXPECT_EQ(Find(painting, QStringLiteral("5-114.3")), nullptr);
    EXPECT_EQ(content.details.pcd, QStringLiteral("5-114.3"));
    // A cell for each of the twelve findings: five NG, one to check, six OK.
    std::map<QString, int> cells;
    for (const ReportText& t : painting.texts) {
        if (t.page == 1) ++cells[t.text];
    }
    EXPECT_EQ(cells[QStringLiteral("NG")], 5);
    EXPECT_EQ(cells[QStringLiteral("要確認")], 1);
    EXPECT_EQ(cells[QStringLiteral("OK")], 6);
}

// The car's values from its certificate print in the car block, and a set without them prints
// none of their labels.
TEST(ReportPages, TheCarsCertificateValuesInTheCarBlock) {
    ReportContent content = ContentOf("work_car.ipw");
    const ReportPainting painting = Painted(content);
    EXPECT_EQ(painting.pages, 2);
    ExpectEveryTextInsideItsBox(painting);
    for (const QString& text :
         {QStringLiteral("用途"), QStringLiteral("貨物"), QStringLiteral("車両重量"),
          QStringLiteral("1,360 kg"), QStringLiteral("車両総重量"), QStringLiteral("2,635 kg"),
          QStringLiteral("軸重"),
          QStringLiteral("前前 700 kg　前後 300 kg　後前 900 kg　後後 735 kg")})
        EXPECT_NE(Find(painting, text), nullptr) << text.toStdString();

    const ReportPainting without = Painted(ContentOf("work.ipw"));
    for (const QString& label :
         {QStringLiteral("用途"), QStringLiteral("車両重量"), QStringLiteral("軸重")})
        EXPECT_EQ(Find(without, label), nullptr) << label.toStdString();
}

TEST(ReportPages, EveryValueEmpty) {
    const ReportContent content = ContentOf("complete.ipw");
    const ReportPainting painting = Painted(content);
    EXPECT_EQ(painting.pages, 2);
    ExpectEveryTextInsideItsBox(painting);
    // Blank lines to fill in by hand: the labels are there, no value.
    EXPECT_NE(Find(painting, QStringLiteral("お客様名")), nullptr);
    EXPECT_NE(Find(painting, QStringLiteral("様")), nullptr);
    EXPECT_NE(Find(painting, QStringLiteral("締付トルク")), nullptr);
    // A detail not given is an empty line with its unit, never a sentence that it is missing.
    for (const char* blank : {"km", "N·m", "年　　　月", "目安：________ km", "No. __________"})
        EXPECT_NE(Find(painting, QString::fromUtf8(blank)), nullptr) << blank;
    for (const ReportText& t : painting.texts)
        EXPECT_FALSE(t.text.contains(u"値が入力されていません"));
}

// The viewer's report: sizes from the stored texts, no load values and no details.
TEST(ReportPages, StoredSheetGivesTheSizes) {
    const Analysis fromSet = AnalyseSet(SetOf("load.ipw"));
    ASSERT_TRUE(fromSet.IsComplete());
    ReportContent stored = StoredReportContent(StoredAnalysis(*fromSet.sheet));
    stored.date = QDate(2026, 12, 13);
    const ReportPainting painting = Painted(stored);
    ExpectEveryTextInsideItsBox(painting);
    EXPECT_NE(Find(painting, QStringLiteral("215/45R17")), nullptr);
    // Where the details and each axle's load check would stand, the report says why there
    // are none.
    const QString why = QStringLiteral(
        "解析結果ファイル（*.rdw）には荷重・お客様情報は記録されていません。入力データから"
        "作成してください。");
    const auto count = [](const ReportPainting& p, const QString& text) {
        return std::count_if(p.texts.begin(), p.texts.end(),
                             [&text](const ReportText& t) { return t.text == text; });
    };
    EXPECT_EQ(count(painting, why), 3);
    EXPECT_EQ(Find(painting, QStringLiteral("値が入力されていません")), nullptr);
    EXPECT_EQ(Find(painting, QStringLiteral("お客様名")), nullptr);

    // Details typed for the viewer's report are printed; the load check still says why.
    stored.details.customer = QStringLiteral("山田 太郎");
    const ReportPainting typed = Painted(stored);
    ExpectEveryTextInsideItsBox(typed);
    EXPECT_NE(Find(typed, QStringLiteral("山田 太郎")), nullptr);
    EXPECT_EQ(count(typed, why), 2);
}

// A missing or unreadable logo prints no logo, and the heading keeps its place.
TEST(ReportPages, UnreadableLogoPrintsNone) {
    ShopDetails shop;
    shop.name = QStringLiteral("タイヤショップ");
    shop.logo = QStringLiteral(TARVELO_TEST_DATA "/complete.ipw");
    const ReportPainting painting = Painted(ContentOf("complete.ipw", shop));
    const ReportText* name = Find(painting, shop.name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->box.left(), kReportMargin);
}

// A logo in each of the formats the shop window offers stands before the shop's name.
TEST(ReportPages, LogoOfEachFormatPrintsBeforeTheName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::darkBlue);
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    const QString jpeg = dir.filePath(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(square.save(png) && square.save(jpeg));
    const QString svg = dir.filePath(QStringLiteral("logo.svg"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
        "<rect width=\"40\" height=\"20\" fill=\"#1040a0\"/></svg>");
    file.close();
    for (const QString& logo : {png, jpeg, svg}) {
        ShopDetails shop;
        shop.name = QStringLiteral("タイヤショップ");
        shop.logo = logo;
        const ReportPainting painting = Painted(ContentOf("complete.ipw", shop));
        const ReportText* name = Find(painting, shop.name);
        ASSERT_NE(name, nullptr) << logo.toStdString();
        EXPECT_GT(name->box.left(), kReportMargin) << logo.toStdString();
    }
}

// The shop's settings live under an absolute $XDG_CONFIG_HOME only: a relative one is
// ignored for ~/.config, as the desktop's rules say, rather than read from wherever the
// program was started.
TEST(ShopSettings, PathIgnoresARelativeConfigFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/srv/shop");
    EXPECT_EQ(ShopSettingsPath(), QStringLiteral("/srv/shop/tarvelo/tarvelo.conf"));
    qputenv("XDG_CONFIG_HOME", "shop");
    EXPECT_EQ(ShopSettingsPath(),
              QDir::homePath() + QStringLiteral("/.config/tarvelo/tarvelo.conf"));
    qputenv("XDG_CONFIG_HOME", saved);
}

int main(int argc, char** argv) {
    // The fonts need Qt Gui; the test needs no display, even where it lists its tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
