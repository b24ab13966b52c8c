/*
 * Tests the guidance panel of the input form: as focus moves between controls, Label_Kaisetsu
 * takes that control's text and the figure areas Image3, Image12 and Image13 take or drop their
 * pictures. Each test gets a new ScriptedPlatform and a shown Form2 in init, and cleanup closes
 * the windows before dropping the platform. The table kGuidedControls feeds the data rows of
 * textAndFiguresNeverMeet. For each row, FigureAreasOf names the areas that should hold pictures,
 * and TextBetween gathers the text between heights taken from the layout that ShownGuidance
 * reports, so each figure can be checked against the room its text leaves.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "gui/input/form2.h"
#include "gui/input/form2_guidance.h"
#include "gui/input/form2_guidancelayout.h"
#include "gui/kit/fonts.h"
#include "gui/kit/pictures.h"
#include "scriptedplatform.h"
#include "windows.h"

using tarvelo::Form2;
using tarvelo::testing::Control;
using tarvelo::testing::ShowActive;

namespace {

// Joins with "\r\n", the break the label's own text uses (see the opening test), so an empty
// QString in the list makes a blank line: {"a", QString(), "b"} gives "a\r\n\r\nb".
QString Lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The whole guidance of the tyre width lists: all four of Combo14, Combo19, Combo24 and Combo29
// show exactly this text, and buttonsLeaveThePanel expects it to stay after focus moves to a
// button.
const QString kTyreWidth = Lines(
    {QStringLiteral("【タイヤ断面幅サイズ(mm)】"),
     QStringLiteral("タイヤ断面幅サイズをドロップダウンリストから選択して下さい。"), QString(),
     QStringLiteral(
         "下図は代表的なタイヤサイズ表記の例を示していて、図中①の表記部分に該当します。"),
     QString(), QStringLiteral("【補足事項】"),
     QStringLiteral("断面幅とは、サイドウォールの文字や模様を含まないタイヤ幅のことです。")});

// The guidance of Check1 and Check2; it shows no figure, so every figure area must be empty while
// it is up.
const QString kSameAsFront =
    Lines({QStringLiteral("【前輪ホイールと同じ】"),
           QStringLiteral("後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 "
                          "入力が省略でき便利です。")});

// The kinds of guidance, by the figures they show and the text between them.
enum class Kind { RimWheel, OffsetWheel, Tyre, Clearance, SameAsFront };

// The text expected between the two wheel figures for a RimWheel control. TextBetween joins lines
// without breaks, so this is one string with no "\r\n" in it.
const QString kRimNotes = QStringLiteral(
    "【補足事項】本ｿﾌﾄｳｪｱでは入力欄はありませんが、ﾎｲｰﾙ変更に際しては③ﾌﾗﾝｼﾞ形状、⑤ﾎﾞﾙﾄ穴数、"
    "⑥P.C.D（「Pitch Circle Diameter」の略で、図Aの寸法「P.C.D」箇所）を必ず整合させる必要があり"
    "ます。");
// The same for an OffsetWheel control: the text between Image12 and Image13.
const QString kOffsetNotes = QStringLiteral(
    "【重要事項】本項目は変更後におけるﾀｲﾔと車体との干渉を算出する上で非常に重要です。 "
    "不明な場合はﾎｲｰﾙ販売店等に問い合わせて確認して下さい。");

// One data row of textAndFiguresNeverMeet: the control to focus and the kind of guidance it should
// bring up.
struct GuidedControl {
    // The control's object name, passed to Control and also used as the data row's name.
    const char* name;
    Kind kind;
    bool rearWheel;  // drops out of the form while its check box is ticked
};

// The 30 controls whose guidance is laid out and checked. Eight are marked rearWheel, so the
// unticked pass gives 30 rows and the ticked pass 22, 52 rows in all.
constexpr GuidedControl kGuidedControls[] = {
    {"Combo11", Kind::RimWheel, false},
    {"Combo12", Kind::RimWheel, false},
    {"Combo1", Kind::OffsetWheel, false},
    {"Text13", Kind::OffsetWheel, false},
    {"Combo14", Kind::Tyre, false},
    {"Combo15", Kind::Tyre, false},
    {"F2_FC_FL_Hikikomi_Old_TXT", Kind::Clearance, false},
    {"F2_FC_FR_Hikikomi_Old_TXT", Kind::Clearance, false},
    {"Check1", Kind::SameAsFront, false},
    {"Combo16", Kind::RimWheel, true},
    {"Combo17", Kind::RimWheel, true},
    {"Combo2", Kind::OffsetWheel, true},
    {"Text18", Kind::OffsetWheel, true},
    {"Combo19", Kind::Tyre, false},
    {"Combo20", Kind::Tyre, false},
    {"F2_FC_RL_Hikikomi_Old_TXT", Kind::Clearance, false},
    {"F2_FC_RR_Hikikomi_Old_TXT", Kind::Clearance, false},
    {"Combo21", Kind::RimWheel, false},
    {"Combo22", Kind::RimWheel, false},
    {"Combo3", Kind::OffsetWheel, false},
    {"Text23", Kind::OffsetWheel, false},
    {"Combo24", Kind::Tyre, false},
    {"Combo25", Kind::Tyre, false},
    {"Check2", Kind::SameAsFront, false},
    {"Combo26", Kind::RimWheel, true},
    {"Combo27", Kind::RimWheel, true},
    {"Combo4", Kind::OffsetWheel, true},
    {"Text28", Kind::OffsetWheel, true},
    {"Combo29", Kind::Tyre, false},
    {"Combo30", Kind::Tyre, false},
};

// The figure areas of each kind, in the order its text makes room for them.
QStringList FigureAreasOf(Kind kind) {
    // The index matters: for the wheel kinds, figures[0] is Image12 and figures[1] is Image13, and
    // the test looks for the notes between the bottom of the first and the top of the second.
    switch (kind) {
        case Kind::RimWheel:
        case Kind::OffsetWheel:
            return {QStringLiteral("Image12"), QStringLiteral("Image13")};
        case Kind::Tyre:
            return {QStringLiteral("Image3")};
        case Kind::Clearance:
            return {QStringLiteral("Image13")};
        // No areas, so the layout must report no figures at all for these controls.
        case Kind::SameAsFront:
            return {};
    }
    // Reached only by a value outside the enum; every Kind returns inside the switch.
    return {};
}

// The text of the lines that lie wholly between two heights of the panel.
QString TextBetween(const std::vector<QRectF>& rects, const std::vector<QString>& texts, qreal top,
                    qreal bottom) {
    // A line counts only when its whole rectangle lies within [top, bottom]; a line that crosses
    // either height is left out. For example, lines spanning 10–24 and 30–44 with top 20 and
    // bottom 50 give only the second line's text.
    QString between;
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].top() >= top && rects[i].bottom() <= bottom) between += texts[i];
    return between;
}

// ASCII letters only; full-width or half-width kana characters never count, so only a break inside
// a Latin word is caught.
bool IsLatinLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Both images are converted to ARGB32 before comparing, so a difference in storage format alone
// does not fail. The size check requires the label to be exactly the picture's size, so a scaled
// picture fails too, and so does an empty area.
bool Holds(QLabel* area, int id) {
    const QImage expected = QImage::fromData(tarvelo::ResourcePictureBytes(id));
    return !area->pixmap().isNull() &&
           area->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               expected.convertToFormat(QImage::Format_ARGB32) &&
           area->size() == expected.size();
}

}  // namespace

class GuidanceTest : public QObject {
    Q_OBJECT

  private slots:
    // Font substitutions are installed once, before any form is built, because the layout checks
    // later depend on the font in use (kUiFontFamily).
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        tarvelo::InstallFontSubstitutions();
    }
    // The platform is made before the form, so the form finds it from the start. Each test opens
    // on a freshly shown form with its first control's guidance up.
    void init() {
        platform_ = std::make_unique<tarvelo::testing::ScriptedPlatform>();
        form_ = new Form2();
        QVERIFY(ShowActive(form_));
    }
    // Windows are closed before the platform is destroyed, so no form is left holding it.
    void cleanup() {
        tarvelo::testing::CloseAll();
        platform_.reset();
    }

    // On opening, the guidance is for the front rim diameter: 24 lines, with the wheel figure
    // areas holding pictures 162 and 163 and the tyre area empty.
    void openingExplainsTheFrontRimDiameter() {
        const QString text = Control<QLabel>(form_, "Label_Kaisetsu")->text();
        QVERIFY(text.startsWith(QStringLiteral(
            "【ホイールリム径(inch)"
            "】\r\n変更前の前輪ホイールリム径をドロップダウンリストから選択して下さい。\r\n\r\n")));
        // The last line is the caption that stands below the second figure.
        QVERIFY(text.endsWith(QStringLiteral("\r\n  【図A-ホイール寸法について】")));
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 24);
        QVERIFY(Holds(Control<QLabel>(form_, "Image12"), 162));
        QVERIFY(Holds(Control<QLabel>(form_, "Image13"), 163));
        // At the design's distances from the left; how far down the text decides.
        QCOMPARE(Control<QLabel>(form_, "Image12")->x(), 7);
        QCOMPARE(Control<QLabel>(form_, "Image13")->x(), 9);
        QVERIFY(Control<QLabel>(form_, "Image3")->pixmap().isNull());
    }

    // The figure keeps its x and only moves down, because the offset text is longer above the
    // figure.
    void tabFromRimWidthToOffsetMovesTheWheelFigureDown() {
        // The offset texts say more before the figure than the rim width text does.
        Control<QWidget>(form_, "Combo12")->setFocus(Qt::TabFocusReason);
        // Taken before the Tab, so the test can compare Image12's position before and after the
        // move to Combo1.
        const int rimWidthTop = Control<QLabel>(form_, "Image12")->y();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Combo1"));
        QVERIFY(Control<QLabel>(form_, "Image12")->y() > rimWidthTop);
        QCOMPARE(Control<QLabel>(form_, "Image12")->x(), 7);
        QVERIFY(Holds(Control<QLabel>(form_, "Image13"), 163));
    }

    // Image13 is shared: wheel guidance puts picture 163 in it, and clearance guidance (checked
    // below) puts 164 in it.
    void eachGroupShowsItsFiguresAndText() {
        for (const char* tyre : {"Combo14", "Combo19", "Combo24", "Combo29"}) {
            Control<QWidget>(form_, tyre)->setFocus(Qt::MouseFocusReason);
            QCOMPARE(Control<QLabel>(form_, "Label_Kaisetsu")->text(), kTyreWidth);
            QVERIFY(Holds(Control<QLabel>(form_, "Image3"), 119));
            QCOMPARE(Control<QLabel>(form_, "Image3")->x(), 9);
            QVERIFY(Control<QLabel>(form_, "Image12")->pixmap().isNull());
            QVERIFY(Control<QLabel>(form_, "Image13")->pixmap().isNull());
        }
        // Tab focus as well as mouse focus must switch the guidance.
        Control<QWidget>(form_, "F2_FC_RL_Hikikomi_Old_TXT")->setFocus(Qt::TabFocusReason);
        QVERIFY(Control<QLabel>(form_, "Label_Kaisetsu")
                    ->text()
                    .startsWith(QStringLiteral(
                        "【後輪フェンダークリアランス】\r\n変更前の後輪左側のﾌｪﾝﾀﾞｰ\r\n")));
        QVERIFY(Holds(Control<QLabel>(form_, "Image13"), 164));
        QCOMPARE(Control<QLabel>(form_, "Image13")->x(), 9);
        QVERIFY(Control<QLabel>(form_, "Image3")->pixmap().isNull());
        for (const char* check : {"Check1", "Check2"}) {
            Control<QWidget>(form_, check)->setFocus(Qt::TabFocusReason);
            QCOMPARE(Control<QLabel>(form_, "Label_Kaisetsu")->text(), kSameAsFront);
            for (const char* area : {"Image3", "Image12", "Image13"})
                QVERIFY(Control<QLabel>(form_, area)->pixmap().isNull());
        }
    }

    // Buttons bring up no guidance of their own. After focus moves from Combo24 to each button in
    // turn, the tyre text and picture 119 must still be shown.
    void buttonsLeaveThePanel() {
        Control<QWidget>(form_, "Combo24")->setFocus(Qt::TabFocusReason);
        for (const char* button : {"Command1", "Command2", "Command3"}) {
            Control<QWidget>(form_, button)->setFocus(Qt::MouseFocusReason);
            QCOMPARE(Control<QLabel>(form_, "Label_Kaisetsu")->text(), kTyreWidth);
            QVERIFY(Holds(Control<QLabel>(form_, "Image3"), 119));
        }
    }

    // Every guidance as the panel lays it out in the font in use: its figures stand in the
    // room its empty lines make, clear of every line of text, and the text, captions
    // included, lies whole inside the panel and above the logo.
    void textAndFiguresNeverMeet_data() {
        QTest::addColumn<QString>("control");
        // Kind goes through the data table as an int and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ticked");
        // In the ticked pass, rows for rearWheel controls are skipped, and the row names get "
        // beside ticked boxes" so they stay unique.
        for (bool ticked : {false, true}) {
            for (const GuidedControl& c : kGuidedControls) {
                if (ticked && c.rearWheel) continue;
                const QByteArray row = QByteArray(c.name) + (ticked ? " beside ticked boxes" : "");
                QTest::newRow(row.constData())
                    << QString::fromLatin1(c.name) << int(c.kind) << ticked;
            }
        }
    }
    void textAndFiguresNeverMeet() {
        QFETCH(QString, control);
        QFETCH(int, kind);
        QFETCH(bool, ticked);
        // Ticking both boxes first means this guidance is laid out on the form as it stands with
        // those boxes ticked.
        if (ticked) {
            Control<QCheckBox>(form_, "Check1")->setChecked(true);
            Control<QCheckBox>(form_, "Check2")->setChecked(true);
        }
        Control<QWidget>(form_, control)->setFocus(Qt::TabFocusReason);
        // Confirms focus really reached the control; otherwise the checks below would be testing
        // some other control's guidance.
        QCOMPARE(QApplication::focusWidget()->objectName(), control);

        auto* label = Control<QLabel>(form_, "Label_Kaisetsu");
        // The layout's rectangles are relative to the label. They are moved by the label's
        // position below, so that they can be compared with Frame5's rect and Image2's geometry.
        const tarvelo::GuidanceGeometry& shown = form_->ShownGuidance();
        QVERIFY(shown.font.pointSizeF() >= 8);
        QCOMPARE(shown.font.family(), tarvelo::kUiFontFamily);
        std::vector<QRectF> lines;
        std::vector<QString> texts;
        QString laidOut;
        // Only the line texts are joined, so the comparison is made against the label text with
        // its "\r\n" breaks removed.
        for (const auto& line : shown.lines) {
            lines.push_back(line.rect.translated(label->pos()));
            texts.push_back(line.text);
            laidOut += line.text;
        }
        // Every character of the text is laid out, in order.
        QCOMPARE(laidOut, label->text().remove(QStringLiteral("\r\n")));

        // The logo's top is the lowest point any line or figure may reach.
        const QRectF panel = Control<QGroupBox>(form_, "Frame5")->rect();
        const QRectF logo = Control<QLabel>(form_, "Image2")->geometry();
        for (size_t i = 0; i < lines.size(); ++i) {
            QVERIFY2(panel.contains(lines[i]), qPrintable(texts[i]));
            QVERIFY2(lines[i].bottom() <= logo.top(), qPrintable(texts[i]));
            // No line may end and the next begin with Latin letters, so a Latin word is never
            // split across a break. Empty lines are skipped, so back() and front() are only read
            // from text that has characters.
            if (i + 1 < lines.size() && !texts[i].isEmpty() && !texts[i + 1].isEmpty()) {
                QVERIFY2(!(IsLatinLetter(texts[i].back()) && IsLatinLetter(texts[i + 1].front())),
                         qPrintable(texts[i] + u'|' + texts[i + 1]));
            }
        }

        const QStringList areas = FigureAreasOf(static_cast<Kind>(kind));
        // The layout must report exactly as many figures as the kind has areas, which is none for
        // SameAsFront.
        QCOMPARE(shown.figures.size(), size_t(areas.size()));
        std::vector<QRectF> figures;
        for (qsizetype f = 0; f < areas.size(); ++f) {
            auto* area = Control<QLabel>(form_, areas[f]);
            QVERIFY(!area->pixmap().isNull());
            // The area stands where the layout put it.
            QCOMPARE(area->geometry(), shown.figures[size_t(f)].translated(label->pos()));
            // The area's geometry is checked against the panel, the logo and every line of text.
            const QRectF figure = area->geometry();
            QVERIFY(panel.contains(figure));
            QVERIFY(figure.bottom() <= logo.top());
            for (size_t i = 0; i < lines.size(); ++i)
                QVERIFY2(!figure.intersects(lines[i]), qPrintable(areas[f] + u' ' + texts[i]));
            figures.push_back(figure);
        }

        // Each figure stands in the room its text makes for it.
        switch (static_cast<Kind>(kind)) {
            // For the wheel kinds, the notes lie between the two figures, only the caption lies
            // below the second, and the text above the first ends with the kind's own closing
            // words.
            case Kind::RimWheel:
            case Kind::OffsetWheel:
                QCOMPARE(TextBetween(lines, texts, figures[0].bottom(), figures[1].top()),
                         kind == int(Kind::RimWheel) ? kRimNotes : kOffsetNotes);
                QCOMPARE(TextBetween(lines, texts, figures[1].bottom(), panel.bottom()),
                         QStringLiteral("  【図A-ホイール寸法について】"));
                QVERIFY(TextBetween(lines, texts, 0, figures[0].top())
                            .endsWith(kind == int(Kind::RimWheel) ? u"寸法に該当します。"
                                                                  : u"＋ｵﾌｾｯﾄとなります）"));
                break;
            // Below the single clearance figure there is only its caption.
            case Kind::Clearance:
                QCOMPARE(TextBetween(lines, texts, figures[0].bottom(), panel.bottom()),
                         QStringLiteral(" 【図B-ｸﾘｱﾗﾝｽ寸法について】"));
                break;
            // Below the tyre figure there is no text at all.
            case Kind::Tyre:
                QCOMPARE(TextBetween(lines, texts, figures[0].bottom(), panel.bottom()), QString());
                break;
            // No figures, so there is nothing to place.
            case Kind::SameAsFront:
                break;
        }
    }

  private:
    // Owns the scripted platform for one test. form_ is not deleted here and is left to cleanup's
    // CloseAll.
    std::unique_ptr<tarvelo::testing::ScriptedPlatform> platform_;
    Form2* form_ = nullptr;
};

QTEST_MAIN(GuidanceTest)
#include "guidance_test.moc"
