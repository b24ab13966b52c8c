/*
 * Tests the result viewer window by writing result files into a temporary folder, opening them
 * through the viewer's Open menu action and comparing what each field then shows. FileBytes builds
 * the bytes of a file from a StoredNumbers value, Write saves them, and Open queues that path as
 * the file dialog's next answer before it triggers the action, so the answer must always be queued
 * first. ShownIn reads one field's text and colours, and Picture reads every field, so whole
 * windows can be compared before and after. Each test starts from a freshly shown viewer made in
 * init.
 */
#include "gui/results/form7.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/files/datafile.h"
#include "core/files/resultfile.h"
#include "examplesets.h"
#include "gui/results/form4.h"
#include "gui/shell/form1.h"
#include "menus.h"
#include "sheets.h"
#include "testfiles.h"
#include "windows.h"

// Lets QTest data columns and QFETCH carry std::optional<QString>, which openThatChangesNothing
// uses to tell a cancelled dialog (no value) from an empty name (an empty string).
Q_DECLARE_METATYPE(std::optional<QString>)

using tarvelo::Field;
using tarvelo::Form7;
using tarvelo::Platform;
using tarvelo::ResultSheet;
using tarvelo::testing::BothAxles;
using tarvelo::testing::CheckMenuItem;
using tarvelo::testing::Control;
using tarvelo::testing::FileWindowTest;
using tarvelo::testing::kInchUp17;
using tarvelo::testing::kStock16;
using tarvelo::testing::MenuItemRows;
using tarvelo::testing::RandomBytes;
using tarvelo::testing::ShowActive;
using tarvelo::testing::ShownWindows;
using tarvelo::testing::Windows;

namespace {

// Window, frame and button background that the window and buttons tests expect.
const QColor kTan(239, 187, 141);
// Blue marks the best band: a meter error of at most ±3%, a clearance of 15.0 or more, and the "O
// K" verdict.
const QColor kBlue(145, 175, 250);
const QColor kGreen(155, 255, 155);
const QColor kYellow(250, 250, 145);
const QColor kPink(250, 145, 175);
// Red for an "NG" judgement's text, and for the front axle's comment when it is NG; kRearAlarm
// differs from it by one step of red and is used only for the rear axle's comment.
const QColor kAlarm(250, 0, 0);
const QColor kRearAlarm(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The stored numbers of a result file; the combinations, placeholders and movements are
// fixed.
struct StoredNumbers {
    // With the defaults, 612.3 to 630.1 is an error of 17.8 / 612.3 = 2.9%, and each clearance of
    // 20.0 is in the widest band, so a default file judges everything "OK" and the verdict is "O
    // K".
    QString frontBefore = QStringLiteral("612.3");
    QString frontAfter = QStringLiteral("630.1");
    QString rearBefore = QStringLiteral("612.3");
    QString rearAfter = QStringLiteral("630.1");
    // One after-clearance for each corner, in the order FL, FR, RL, RR, which is the order the
    // clearance test loops through.
    std::array<QString, 4> clearances{QStringLiteral("20.0"), QStringLiteral("20.0"),
                                      QStringLiteral("20.0"), QStringLiteral("20.0")};
};

// The 36 lines of a result file, as the sheet writes them.
QByteArray FileBytes(const StoredNumbers& n) {
    // Placeholder text written four times per corner. After a data clear the F7_UV fields show it
    // again.
    const QString uv = QStringLiteral("未解析");
    const QString combinationBefore = QStringLiteral("ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16");
    const QString combinationAfter = QStringLiteral("ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17");
    // The order of the file: four combination texts (before and after, front then rear), then the
    // before and after diameters of the front and then the rear axle. That makes 8 values, plus 6
    // for each of 4 corners, plus 4, for the 36 lines.
    QStringList values{combinationBefore, combinationAfter, combinationBefore, combinationAfter,
                       n.frontBefore,     n.frontAfter,     n.rearBefore,      n.rearAfter};
    // Each corner: the clearance before and after, then its four placeholders.
    for (const QString& clearance : n.clearances) {
        // Every before-clearance is "10.0". shortFile cuts the file at the first of these, which
        // keeps exactly the first eight values.
        values << QStringLiteral("10.0") << clearance << uv << uv << uv << uv;
    }
    // Four signed values close the file. The last one is what textsFromTheFile expects in
    // F7_FC_RR_ZOUKA_New_TXT.
    values << QStringLiteral("+1.0") << QStringLiteral("+2.0") << QStringLiteral("+3.0")
           << QStringLiteral("+4.0");
    QByteArray bytes;
    // Each value is encoded to Shift-JIS-style CP932 bytes, put in double quotes and ended with
    // CRLF, so a comma inside a value stays part of that value.
    for (const QString& value : values) bytes += '"' + *tarvelo::EncodeCp932(value) + "\"\r\n";
    return bytes;
}

// What a field shows: its text, and for a box its background and text colour, for a
// comment line its text colour.
struct Shown {
    // For a line edit, background is its Base colour and foreground its Text colour. For a label,
    // background is left as an invalid QColor and foreground is its WindowText colour, so two
    // labels compare by text and text colour alone.
    QString text;
    QColor background;
    QColor foreground;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Every field is taken to be either a QLineEdit or a QLabel; anything that is not a line edit is
// read as a label.
Shown ShownIn(QWidget* window, const QString& name) {
    auto* widget = Control<QWidget>(window, name);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        return {box->text(), box->palette().color(QPalette::Base),
                box->palette().color(QPalette::Text)};
    }
    auto* line = qobject_cast<QLabel*>(widget);
    return {line->text(), QColor(), line->palette().color(QPalette::WindowText)};
}

// Gives text, background and foreground as "#rrggbb" names, so a failed comparison in
// fileSavedFromTheSheet reports both sides readably.
QString Describe(const Shown& s) {
    return QStringLiteral("%1 %2 %3").arg(s.text, s.background.name(), s.foreground.name());
}

// Every field of the window with the given prefix, as shown.
QList<Shown> Picture(QWidget* window, QStringView prefix) {
    QList<Shown> all;
    // The list follows AllFields order. dataClear indexes it by each field's integer value, so
    // that test relies on this order matching the enum.
    for (Field field : tarvelo::AllFields()) all << ShownIn(window, FieldName(field, prefix));
    return all;
}

}  // namespace

class Form7Test : public FileWindowTest {
    Q_OBJECT

  private slots:
    void init() {
        FileWindowTest::init();
        // A new viewer for each test function. Tests that leave it, such as leaving,
        // okGoesToTheTopMenu and keyboardAlone, only check which windows are shown afterwards.
        viewer_ = new Form7();
        QVERIFY(ShowActive(viewer_));
    }

    void window() {
        QCOMPARE(viewer_->windowTitle(),
                 QStringLiteral("Tarvelo 2005 Viewer - 解析結果ビューワモード"));
        QCOMPARE(Control<QLabel>(viewer_, "Panel1")->text(),
                 QStringLiteral("Mode : Tarvelo 2005 Viewer Mode"));
        QCOMPARE(viewer_->width(), 788);
        // Subtracting the menu bar height leaves the client area, so the 517 check does not depend
        // on the height of the platform's menu bar.
        QCOMPARE(viewer_->height() - viewer_->menuBar()->height(), 517);
        QCOMPARE(viewer_->palette().color(QPalette::Window), kTan);
        for (const char* frame : {"Frame0", "Frame1"}) {
            auto* box = Control<QGroupBox>(viewer_, frame);
            QVERIFY(box->autoFillBackground());
            QCOMPARE(box->palette().color(QPalette::Window), kTan);
        }
        // The comment lines are white, so a comment reads as on paper.
        auto* comment = Control<QLabel>(viewer_, "F7_FC_RL_Hikikomi_JGCOM_LBL");
        QVERIFY(comment->autoFillBackground());
        QCOMPARE(comment->palette().color(QPalette::Window), kWhite);
        QCOMPARE(Control<QLabel>(viewer_, "Label54")->text(), QStringLiteral("総合判定"));
        // Frame2 exists but must stay hidden.
        QVERIFY(!Control<QWidget>(viewer_, "Frame2")->isVisible());
        // The verdict label already shows its text before any file is opened.
        QCOMPARE(Control<QLabel>(viewer_, "Label_Verdict_1")->text(),
                 QStringLiteral("問題なし(変更点留意)"));
    }

    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("isDefault");
        // The OK button is the window's default button, which is why pressing Return in a line
        // edit in okGoesToTheTopMenu acts as a click on it.
        QTest::newRow("O K") << "F7_Command1"
                             << "O K" << 11.25 << true << true;
        QTest::newRow("データクリア") << "F7_Command2"
                                      << "データクリア" << 9.75 << false << false;
    }
    void buttons() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, isDefault);
        auto* button = Control<QPushButton>(viewer_, name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->font().pointSizeF(), points);
        QCOMPARE(button->font().bold(), bold);
        QCOMPARE(button->isDefault(), isDefault);
        QCOMPARE(button->palette().color(QPalette::Button), kTan);
    }

    void menus_data() { MenuItemRows("Form7"); }
    void menus() {
        // The menu rows come from MenuItemRows("Form7"). The test stops if that check failed, so
        // the title comparison below reports nothing misleading.
        CheckMenuItem(viewer_);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Control<QMenu>(viewer_, "mnufile")->title(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    }

    void startsEmpty() {
        for (Field field : tarvelo::AllFields()) {
            const Shown shown = ShownIn(viewer_, FieldName(field, u"F7_"));
            // Every field starts empty, including the placeholders, which only show their text
            // once a file is opened or the data is cleared.
            QVERIFY2(shown.text.isEmpty(), qPrintable(FieldName(field, u"F7_")));
        }
        // Sample boxes of the three kinds (an axle judgement, a corner judgement and the verdict)
        // start white.
        for (const char* name : {"F7_TD_FA_JG_TXT", "F7_FC_RR_Hikikomi_JG_TXT", "F7_RESULT_TXT"})
            QCOMPARE(ShownIn(viewer_, name).background, kWhite);
        // The window's data, and not only what it shows, must equal a blank sheet.
        QVERIFY(viewer_->Contents() == ResultSheet::Blank());
    }

    void pictures_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QSize>("size");
        // Each row checks that the picture in the label has the given size in pixels.
        QTest::newRow("Image4, picture 171") << "Image4" << QSize(285, 36);
        QTest::newRow("Image1, picture 102") << "Image1" << QSize(95, 17);
        QTest::newRow("Image9, picture 125") << "Image9" << QSize(62, 15);
        QTest::newRow("Image5, picture 126") << "Image5" << QSize(55, 13);
    }
    void pictures() {
        QFETCH(QString, area);
        QFETCH(QSize, size);
        QCOMPARE(Control<QLabel>(viewer_, area)->pixmap().size(), size);
    }

    void openDialog() {
        // A cancelled dialog (no value) is queued so that triggering Open only records the dialog
        // and loads nothing.
        platform().ReturnNextFile(std::nullopt);
        Control<QAction>(viewer_, "mnuFileOpen")->trigger();
        // Exactly one dialog is expected for one trigger.
        QCOMPARE(platform().fileDialogs().size(), size_t{1});
        const Platform::FileDialog& dialog = platform().fileDialogs().front();
        QCOMPARE(dialog.presetName, QStringLiteral("*.rdw"));
        QCOMPARE(dialog.filter, QStringLiteral("ResultData(*.rdw)"));
    }

    // A cancelled dialog, an empty name, a file that cannot be read and a file that is not
    // a result file leave the viewer as it was; the last two are reported, the reason on a
    // line of its own.
    void openThatChangesNothing_data() {
        QTest::addColumn<std::optional<QString>>("choice");
        QTest::addColumn<QByteArray>("bytes");
        // The empty string expects no message box, and "*" accepts any second line; any other
        // value must be the whole second line, apart from its trailing spaces.
        QTest::addColumn<QString>("reason");  // empty: no warning; "*": any reason
        const QString notResult = QStringLiteral("解析結果データのファイルではありません。");
        // With no value the dialog counts as cancelled. Rows with a null QByteArray write no file,
        // so the missing-file and folder cases stay as they are, and the cancel row never
        // dereferences the empty path.
        QTest::newRow("cancel") << std::optional<QString>() << QByteArray() << QString();
        QTest::newRow("empty name")
            << std::optional<QString>(QString()) << QByteArray() << QString();
        QTest::newRow("missing file") << std::optional<QString>("missing.rdw") << QByteArray()
                                      << QStringLiteral("ファイルまたはフォルダが見つかりません。");
        // "." becomes the temporary folder itself, so the viewer tries to read a folder. The
        // reason text is not fixed, so only the first line and the trailing spaces are checked.
        QTest::newRow("folder") << std::optional<QString>(".") << QByteArray() << "*";
        // QByteArray("") is empty but not null, so, unlike the rows above, this row does write a
        // file of zero bytes.
        QTest::newRow("empty file")
            << std::optional<QString>("empty.rdw") << QByteArray("") << notResult;
        QTest::newRow("random bytes")
            << std::optional<QString>("random.rdw") << RandomBytes(4096) << notResult;
        // A file of another kind, with unquoted numbers and a different count of lines, must be
        // refused as not being a result file.
        QTest::newRow("an input file")
            << std::optional<QString>("car.ipw")
            << QByteArray("15\r\n6.5\r\n\"\x81\x7b\"\r\n45\r\n195\r\n55\r\n12.5\r\n\"0\"\r\n")
            << notResult;
        // Exactly 36 quoted lines is not enough: the viewer must still refuse a file whose numbers
        // are not numbers.
        QTest::newRow("quoted words without a number")
            << std::optional<QString>("words.rdw") << QByteArray("\"ab\"\r\n").repeated(36)
            << notResult;
    }
    void openThatChangesNothing() {
        QFETCH(std::optional<QString>, choice);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // A valid file is opened first, so the test can check that a failed open keeps its
        // contents rather than leaving the window blank.
        Open(Write("ok.rdw", StoredNumbers{}));
        const QList<Shown> before = Picture(viewer_, u"F7_");
        std::optional<QString> path = choice;
        // Only a real name is placed inside the temporary folder. No value and the empty string
        // are passed on as they are.
        if (path && !path->isEmpty()) path = dir().filePath(*path);
        if (!bytes.isNull()) WriteBytes(*path, bytes);

        platform().ReturnNextFile(path);
        Control<QAction>(viewer_, "mnuFileOpen")->trigger();

        QCOMPARE(Picture(viewer_, u"F7_"), before);
        // Cancel and an empty name must open no message at all; every other row opens exactly one.
        QCOMPARE(platform().messages().size(), size_t(reason.isEmpty() ? 0 : 1));
        if (reason.isEmpty()) return;
        const Platform::Message& m = platform().messages().front();
        QCOMPARE(m.title, QStringLiteral("Tarvelo 2005 Viewer"));
        QVERIFY(m.icon == Platform::Icon::Exclamation);
        QVERIFY(m.buttons == Platform::Buttons::Ok);
        // The message is two lines joined by CRLF: a fixed first line, then the reason followed by
        // two full-width spaces.
        const QStringList lines = m.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("解析結果データを読み込めませんでした。"));
        QVERIFY(lines[1].endsWith(QStringLiteral("　　")));
        if (reason != u"*") QCOMPARE(lines[1], reason + QStringLiteral("　　"));
    }

    // A program on the disk is no result file either.
    void executableIsRefused() {
        Open(Write("ok.rdw", StoredNumbers{}));
        const QList<Shown> before = Picture(viewer_, u"F7_");
        // The running test binary is a file that exists and can be read but is no result file, so
        // it must give the "not a result file" reason.
        Open(QCoreApplication::applicationFilePath());
        QCOMPARE(Picture(viewer_, u"F7_"), before);
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().text,
                 QStringLiteral("解析結果データを読み込めませんでした。\r\n"
                                "解析結果データのファイルではありません。　　"));
    }

    void meterError_data() {
        QTest::addColumn<bool>("rear");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("judgement");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QColor>("colour");
        const QString same = QStringLiteral("変更前と同サイズです。（誤差：");
        const QString within = QStringLiteral("推奨値の±3%以内です。（誤差：");
        const QString advise = QStringLiteral("可能ならば±3%以内を推奨。（誤差：");
        const QString notAdvised = QStringLiteral("車検範囲内も推奨できません。（誤差：");
        const QString large = QStringLiteral("誤差大につき、要再検討。（誤差：");
        // The error is (after − before) / before. For example, 612.3 to 630.1 gives 17.8 / 612.3 =
        // 2.907%, shown as 2.9%.
        QTest::newRow("equal") << false << "612.3"
                               << "612.3"
                               << "OK" << kBlue << same + "0.0%）" << kBlack;
        QTest::newRow("2.9") << false << "612.3"
                             << "630.1"
                             << "OK" << kBlue << within + "2.9%）" << kBlack;
        // 600.0 to 618.0 is exactly 3.0%, which is still blue; the blue band includes its edge.
        QTest::newRow("3.0") << false << "600.0"
                             << "618.0"
                             << "OK" << kBlue << within + "3.0%）" << kBlack;
        // 30 / 600 = 5.0% is outside ±3% but still "OK", on green with black text.
        QTest::newRow("5.0") << false << "600.0"
                             << "630.0"
                             << "OK" << kGreen << advise + "5.0%）" << kBlack;
        // 90 / 600 = 15.0% turns "NG": yellow box, red comment, different wording.
        QTest::newRow("15.0") << false << "600.0"
                              << "690.0"
                              << "NG" << kYellow << notAdvised + "15.0%）" << kAlarm;
        // 100 / 600 = 16.67% is shown as 16.7% and falls in the worst band, pink.
        QTest::newRow("16.7") << false << "600.0"
                              << "700.0"
                              << "NG" << kPink << large + "16.7%）" << kAlarm;
        QTest::newRow("-3.0") << false << "600.0"
                              << "582.0"
                              << "OK" << kBlue << within + "-3.0%）" << kBlack;
        QTest::newRow("-5.0") << false << "600.0"
                              << "570.0"
                              << "OK" << kGreen << advise + "-5.0%）" << kBlack;
        // On the front axle −10.0% is yellow "NG", the same band as +15.0%.
        QTest::newRow("-10.0") << false << "600.0"
                               << "540.0"
                               << "NG" << kYellow << notAdvised + "-10.0%）" << kAlarm;
        // The rear rows use kRearAlarm for the comment and, for the worst band, a space before the
        // percent sign ("16.7 %").
        QTest::newRow("rear 3.0") << true << "600.0"
                                  << "618.0"
                                  << "OK" << kBlue << within + "3.0%）" << kBlack;
        QTest::newRow("rear -10.0") << true << "600.0"
                                    << "540.0"
                                    << "NG" << kYellow << notAdvised + "-10.0%）" << kRearAlarm;
        // 539.4 is a change of −60.6 / 600 = −10.1%: just past −10.0% and already pink for the
        // rear axle.
        QTest::newRow("rear -10.1") << true << "600.0"
                                    << "539.4"
                                    << "NG" << kPink << large + "-10.1 %）" << kRearAlarm;
        QTest::newRow("rear 16.7") << true << "600.0"
                                   << "700.0"
                                   << "NG" << kPink << large + "16.7 %）" << kRearAlarm;
    }
    void meterError() {
        QFETCH(bool, rear);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, judgement);
        QFETCH(QColor, background);
        QFETCH(QString, comment);
        QFETCH(QColor, colour);
        StoredNumbers n;
        (rear ? n.rearBefore : n.frontBefore) = before;
        (rear ? n.rearAfter : n.frontAfter) = after;
        Open(Write("meter.rdw", n));
        const QString axle = rear ? QStringLiteral("F7_TD_RA_") : QStringLiteral("F7_TD_FA_");
        // The judgement text turns red with kAlarm on either axle. Only the comment's colour (the
        // row's colour column) differs between front and rear.
        const QColor text = judgement == u"OK" ? kBlack : kAlarm;
        QCOMPARE(ShownIn(viewer_, axle + "JG_TXT"), (Shown{judgement, background, text}));
        QCOMPARE(ShownIn(viewer_, axle + "JGCOM_LBL"), (Shown{comment, QColor(), colour}));
        const bool ok = judgement == u"OK";
        // The verdict follows the worst judgement: "O K" on blue when all are OK, otherwise "N G"
        // on pink.
        QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").text, QString(ok ? "O K" : "N G"));
        QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").background, ok ? kBlue : kPink);
    }

    void clearance_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("judgement");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("comment");
        // The stored number is the after-clearance. 15.0 is the lowest value of the blue band.
        QTest::newRow("15.0") << "15.0"
                              << "OK" << kBlue
                              << "車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。（余裕大）";
        QTest::newRow("10.0") << "10.0"
                              << "OK" << kGreen
                              << "車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。（余裕小）";
        // 5.0 is still "OK", but on yellow with a cautionary comment.
        QTest::newRow("5.0") << "5.0"
                             << "OK" << kYellow
                             << "注意！計測誤差等によってはﾀｲﾔが車体外側の可能性も有。";
        // 0.0 is yellow "OK" as well, with a different comment from 5.0.
        QTest::newRow("0.0") << "0.0"
                             << "OK" << kYellow
                             << "注意！ほぼﾂﾗｲﾁ状態ですが、ﾀｲﾔが車体外側の可能性も有。";
        // Any negative clearance, however small, is "NG" on pink.
        QTest::newRow("-0.1") << "-0.1"
                              << "NG" << kPink
                              << "タイヤが車体外側となっており、道交法違反の対象になります。";
    }
    void clearance() {
        QFETCH(QString, stored);
        QFETCH(QString, judgement);
        QFETCH(QColor, background);
        QFETCH(QString, comment);
        // Each corner in turn holds the value; the others have a large margin.
        const QStringList corners{"FL", "FR", "RL", "RR"};
        for (int i = 0; i < 4; ++i) {
            StoredNumbers n;
            // A new StoredNumbers each time resets the other three corners to 20.0, so the earlier
            // corner's value does not carry over; the same file name is simply overwritten.
            n.clearances[static_cast<size_t>(i)] = stored;
            Open(Write("clearance.rdw", n));
            const QString prefix = QStringLiteral("F7_FC_%1_Hikikomi_").arg(corners[i]);
            const QColor text = judgement == u"OK" ? kBlack : kAlarm;
            QCOMPARE(ShownIn(viewer_, prefix + "JG_TXT"), (Shown{judgement, background, text}));
            // For a clearance the comment's colour matches the judgement text's colour: black for
            // "OK", kAlarm for "NG".
            QCOMPARE(ShownIn(viewer_, prefix + "JGCOM_LBL"), (Shown{comment, QColor(), text}));
            QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").text,
                     QString(judgement == u"OK" ? "O K" : "N G"));
        }
    }

    void textsFromTheFile() {
        Open(Write("texts.rdw", StoredNumbers{}));
        QCOMPARE(ShownIn(viewer_, "F7_WTF_Kumiawase_New_TXT").text,
                 QStringLiteral("ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17"));
        // Old_TXT shows the before-clearance, which FileBytes writes as "10.0" for each corner.
        QCOMPARE(ShownIn(viewer_, "F7_FC_RL_Hikikomi_Old_TXT").text, QStringLiteral("10.0"));
        QCOMPARE(ShownIn(viewer_, "F7_FC_RR_ZOUKA_New_TXT").text, QStringLiteral("+4.0"));
        QCOMPARE(Control<QLineEdit>(viewer_, "F7_UV16")->text(), QStringLiteral("未解析"));
        // The placeholder keeps its text from the file even though the field is hidden.
        QVERIFY(!Control<QLineEdit>(viewer_, "F7_UV16")->isVisible());
    }

    // Nothing of an alarming file's red survives a file whose results are all "OK".
    void okFileAfterNgFile() {
        StoredNumbers ng;
        // 612.3 to 700.0 is 87.7 / 612.3 = 14.3% on both axles, which is "NG" with red text. The
        // negative clearances make every corner "NG" too.
        ng.frontAfter = ng.rearAfter = QStringLiteral("700.0");
        ng.clearances = {"-1.0", "-2.0", "-3.0", "-4.0"};
        Open(Write("ng.rdw", ng));
        QCOMPARE(ShownIn(viewer_, "F7_TD_RA_JGCOM_LBL").foreground, kRearAlarm);
        QCOMPARE(ShownIn(viewer_, "F7_FC_RR_Hikikomi_JG_TXT").foreground, kAlarm);

        // The second file is judged all "OK". Each colour must be set again, not just the texts,
        // or the red from the first file would remain.
        Open(Write("ok.rdw", StoredNumbers{}));
        for (const char* axle : {"F7_TD_FA_", "F7_TD_RA_"}) {
            QCOMPARE(ShownIn(viewer_, QString::fromLatin1(axle) + "JG_TXT").foreground, kBlack);
            QCOMPARE(ShownIn(viewer_, QString::fromLatin1(axle) + "JGCOM_LBL").foreground, kBlack);
        }
        for (const char* corner : {"FL", "FR", "RL", "RR"}) {
            const QString prefix = QStringLiteral("F7_FC_%1_Hikikomi_").arg(corner);
            QCOMPARE(ShownIn(viewer_, prefix + "JG_TXT"), (Shown{"OK", kBlue, kBlack}));
            QCOMPARE(ShownIn(viewer_, prefix + "JGCOM_LBL").foreground, kBlack);
        }
        QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT"), (Shown{"O K", kBlue, kBlack}));
    }

    void dataClear_data() {
        QTest::addColumn<bool>("byMenu");
        // The first row clicks the button, the second triggers the menu item.
        QTest::newRow("データクリア") << false;
        QTest::newRow("データクリア(&D)") << true;
    }
    void dataClear() {
        QFETCH(bool, byMenu);
        StoredNumbers ng;
        // Rear 612.3 to 700.0 is 14.3%, "NG". Corner RL (index 2) at −3.0 is "NG" too, so the
        // cleared window has red text to keep.
        ng.rearAfter = QStringLiteral("700.0");
        ng.clearances[2] = QStringLiteral("-3.0");
        const QString path = Write("ng.rdw", ng);
        Open(path);
        const QList<Shown> opened = Picture(viewer_, u"F7_");

        if (byMenu) {
            Control<QAction>(viewer_, "mnuDataClear")->trigger();
        } else {
            QTest::mouseClick(Control<QPushButton>(viewer_, "F7_Command2"), Qt::LeftButton);
        }

        for (Field field : tarvelo::AllFields()) {
            const QString name = FieldName(field, u"F7_");
            // Relies on AllFields listing fields in their enum order, so a field's integer value
            // is its position in Picture's list.
            const Shown was = opened[static_cast<int>(field)];
            const Shown now = ShownIn(viewer_, name);
            // Clearing puts back the placeholder text in the F7_UV fields and empties every other
            // field.
            const bool placeholder = name.startsWith(u"F7_UV");
            QCOMPARE(now.text, placeholder ? QStringLiteral("未解析") : QString());
            // Clearing never touches the text colour, so a red from the NG file remains on empty
            // fields.
            QVERIFY2(now.foreground == was.foreground, qPrintable(name));
            const tarvelo::FieldKind kind = tarvelo::KindOf(field);
            const bool whitened =
                kind == tarvelo::FieldKind::Judgement || kind == tarvelo::FieldKind::Verdict;
            // Only judgement and verdict boxes are painted white again; every other field keeps
            // the background it had.
            QVERIFY2(now.background == (whitened ? kWhite : was.background), qPrintable(name));
        }
        // The red of the rear axle's comment is kept while its text is gone.
        QCOMPARE(ShownIn(viewer_, "F7_TD_RA_JG_TXT"), (Shown{QString(), kWhite, kAlarm}));
        // Clearing asks for no confirmation.
        QVERIFY(platform().messages().empty());

        // Reading the same file again must give back exactly the picture taken after the first
        // open, so clearing leaves nothing behind that would change the next load.
        Open(path);
        QCOMPARE(Picture(viewer_, u"F7_"), opened);
    }

    // A number the file lacks, or a diameter of 0 before the change, gives no judgement
    // for that axle or corner, and the verdict cannot be "O K".
    void valuesThatCannotBeJudged_data() {
        QTest::addColumn<QString>("frontBefore");
        QTest::addColumn<QString>("clearance");
        QTest::addColumn<QString>("unjudged");
        // Only the front before-diameter or the FR clearance (index 1) is spoiled. The rear axle
        // and the other corners stay at the default OK values.
        QTest::newRow("diameter not a number") << "abc"
                                               << "20.0"
                                               << "F7_TD_FA_";
        QTest::newRow("empty diameter") << ""
                                        << "20.0"
                                        << "F7_TD_FA_";
        // A before-diameter of 0 would divide by zero in the error formula, so the front axle
        // stays unjudged.
        QTest::newRow("diameter 0") << "0.0"
                                    << "20.0"
                                    << "F7_TD_FA_";
        QTest::newRow("clearance not a number") << "612.3"
                                                << "x"
                                                << "F7_FC_FR_Hikikomi_";
    }
    void valuesThatCannotBeJudged() {
        QFETCH(QString, frontBefore);
        QFETCH(QString, clearance);
        QFETCH(QString, unjudged);
        StoredNumbers ng;
        ng.frontAfter = ng.rearAfter = QStringLiteral("700.0");
        ng.clearances = {"-1.0", "-2.0", "-3.0", "-4.0"};
        // The NG file is opened first, so that the unjudged fields can be checked for having lost
        // their earlier red and pink.
        Open(Write("ng.rdw", ng));

        StoredNumbers n;
        n.frontBefore = frontBefore;
        n.clearances[1] = clearance;
        Open(Write("odd.rdw", n));

        // An unjudged field is empty, on white, in black: none of the previous file's colours
        // remain.
        QCOMPARE(ShownIn(viewer_, unjudged + "JG_TXT"), (Shown{QString(), kWhite, kBlack}));
        QCOMPARE(ShownIn(viewer_, unjudged + "JGCOM_LBL"), (Shown{QString(), QColor(), kBlack}));
        QCOMPARE(ShownIn(viewer_, "F7_TD_RA_JG_TXT"), (Shown{"OK", kBlue, kBlack}));
        // A field that is not judged turns the verdict into "N G" on pink, though no judgement is
        // "NG".
        QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").text, QStringLiteral("N G"));
        QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").background, kPink);
        // A value that cannot be judged is not an error, so no message box appears.
        QVERIFY(platform().messages().empty());
    }

    // A file that ends early fills the fields it has, in order, and leaves the rest empty.
    void shortFile() {
        // A full file is opened first, so the checks below also show that the fields missing from
        // the short file are emptied rather than kept.
        Open(Write("full.rdw", StoredNumbers{}));
        QByteArray bytes = FileBytes(StoredNumbers{});
        // The first "10.0" is the 9th value, the FL before-clearance. Cutting there keeps the four
        // combinations and four diameters.
        bytes.truncate(bytes.indexOf("\"10.0\""));  // the first eight values
        const QString path = dir().filePath("short.rdw");
        WriteBytes(path, bytes);
        Open(path);
        QCOMPARE(ShownIn(viewer_, "F7_TD_RA_New_TXT").text, QStringLiteral("630.1"));
        // Both diameters of the rear axle are present, so it is still judged normally.
        QCOMPARE(ShownIn(viewer_, "F7_TD_RA_JG_TXT").text, QStringLiteral("OK"));
        QCOMPARE(ShownIn(viewer_, "F7_FC_FL_Hikikomi_Old_TXT").text, QString());
        // With no placeholder lines in the file, the placeholder fields stay empty rather than
        // showing their text.
        QCOMPARE(ShownIn(viewer_, "F7_UV1").text, QString());
        QCOMPARE(ShownIn(viewer_, "F7_FC_RR_ZOUKA_New_TXT").text, QString());
        QCOMPARE(ShownIn(viewer_, "F7_FC_FL_Hikikomi_JG_TXT"), (Shown{QString(), kWhite, kBlack}));
        // The four corners are unjudged, so the verdict is "N G".
        QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").text, QStringLiteral("N G"));
    }

    // A file saved from the sheet shows the sheet's judgements and colours; its combination
    // texts, edited with a comma, read back whole. Only a clearance that the sheet showed
    // rounded across a band edge is judged from the rounded number: 14.96 is stored as 15.0.
    void fileSavedFromTheSheet() {
        // The four strings are the corner clearances FL, FR, RL, RR: FL at 14.96 lies just under
        // the 15.0 edge of the blue band.
        tarvelo::InputSet set = BothAxles(kStock16, kStock16, {"14.96", "10", "20", "9"});
        set.afterRear = kInchUp17;
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(*tarvelo::AnalyseSet(set).sheet);
        QVERIFY(ShowActive(sheet));
        auto* combination = Control<QLineEdit>(sheet, "F4_WTR_Kumiawase_New_TXT");
        combination->selectAll();
        // The typed text has a comma. Because each value is quoted, it must come back as one value
        // and not split the file.
        QTest::keyClicks(combination, "215/45-17, 7.5J");
        const QString path = dir().filePath("saved.rdw");
        platform().ReturnNextFile(path);
        Control<QAction>(sheet, "mnuFileSave")->trigger();
        // Saving must succeed without any message box.
        QVERIFY(platform().messages().empty());

        Open(path);
        QCOMPARE(ShownIn(viewer_, "F7_WTR_Kumiawase_New_TXT").text,
                 QStringLiteral("215/45-17, 7.5J"));
        // The sheet rounds 14.96 to 15.0 for display but judged the unrounded value, so it shows
        // green.
        QCOMPARE(ShownIn(sheet, "F4_FC_FL_Hikikomi_New_TXT").text, QStringLiteral("15.0"));
        QCOMPARE(ShownIn(sheet, "F4_FC_FL_Hikikomi_JG_TXT").background, kGreen);
        // The viewer only has the stored "15.0", so it judges it blue with the "large margin"
        // comment, the one place where the two windows differ.
        QCOMPARE(ShownIn(viewer_, "F7_FC_FL_Hikikomi_JG_TXT"), (Shown{"OK", kBlue, kBlack}));
        QCOMPARE(ShownIn(viewer_, "F7_FC_FL_Hikikomi_JGCOM_LBL").text,
                 QStringLiteral("車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。（余裕大）"));
        // Judgements and the verdict in full; the comments' colours, and the clearance
        // comments' texts, which the two windows word alike.
        const QStringList judgements{"TD_FA_JG_TXT",
                                     "TD_RA_JG_TXT",
                                     "FC_FR_Hikikomi_JG_TXT",
                                     "FC_RL_Hikikomi_JG_TXT",
                                     "FC_RR_Hikikomi_JG_TXT",
                                     "RESULT_TXT",
                                     "FC_FR_Hikikomi_JGCOM_LBL",
                                     "FC_RL_Hikikomi_JGCOM_LBL",
                                     "FC_RR_Hikikomi_JGCOM_LBL"};
        for (const QString& field : judgements) {
            const Shown onSheet = ShownIn(sheet, "F4_" + field);
            const Shown inViewer = ShownIn(viewer_, "F7_" + field);
            QVERIFY2(inViewer == onSheet,
                     qPrintable(field + ": " + Describe(inViewer) + " / " + Describe(onSheet)));
        }
        for (const char* comment : {"TD_FA_JGCOM_LBL", "TD_RA_JGCOM_LBL"}) {
            QCOMPARE(ShownIn(viewer_, QStringLiteral("F7_") + comment).foreground,
                     ShownIn(sheet, QStringLiteral("F4_") + comment).foreground);
        }
        // RR at 9 falls between 5.0 and 10.0 and is yellow in both windows.
        QCOMPARE(ShownIn(viewer_, "F7_FC_RR_Hikikomi_JG_TXT").background, kYellow);
    }

    void print() {
        Control<QAction>(viewer_, "mnuFilePrint")->trigger();
        // The print action produces exactly one printout through the platform.
        QCOMPARE(platform().printouts().size(), size_t{1});
    }

    void leaving_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("shownAfter");
        const QString leave = QStringLiteral(
            "解析結果ビューワモードを閉じてトップメニューへ戻ります。 よろしいですか？　　");
        const QString quit =
            QStringLiteral("全てのプログラムを終了しようとしています。 全終了しますか？　　");
        // Returning to the top menu shows Form1 instead of the viewer.
        QTest::newRow("to top menu, OK")
            << "mnuFileClose" << leave << "Tarvelo 2005 Viewer" << true << QStringList{"Form1"};
        QTest::newRow("to top menu, Cancel")
            << "mnuFileClose" << leave << "Tarvelo 2005 Viewer" << false << QStringList{"Form7"};
        // Quitting with OK leaves no window shown.
        QTest::newRow("quit, OK") << "mnuFileExit" << quit << "Tarvelo 2005" << true
                                  << QStringList{};
        QTest::newRow("quit, Cancel")
            << "mnuFileExit" << quit << "Tarvelo 2005" << false << QStringList{"Form7"};
    }
    void leaving() {
        QFETCH(QString, item);
        QFETCH(QString, question);
        QFETCH(QString, title);
        QFETCH(bool, ok);
        QFETCH(QStringList, shownAfter);
        Open(Write("ok.rdw", StoredNumbers{}));
        // The answer is queued before the trigger, so the confirmation box gets it right away.
        platform().AnswerNextMessage(ok ? Platform::Answer::Ok : Platform::Answer::Cancel);

        Control<QAction>(viewer_, item)->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& asked = platform().messages().front();
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.title, title);
        QVERIFY(asked.icon == Platform::Icon::Exclamation);
        QVERIFY(asked.buttons == Platform::Buttons::OkCancel);
        // Cancel is the default button, so pressing Enter on the question keeps the viewer.
        QVERIFY(asked.defaultButton == Platform::Answer::Cancel);
        QCOMPARE(ShownWindows(), shownAfter);
        // The help is closed once on leaving and not at all on Cancel.
        QCOMPARE(platform().helpClosings(), ok ? 1 : 0);
        // On Cancel the loaded file's verdict is still on screen.
        if (!ok) QCOMPARE(ShownIn(viewer_, "F7_RESULT_TXT").text, QStringLiteral("O K"));
    }

    void okGoesToTheTopMenu_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("O K") << false;
        QTest::newRow("Enter") << true;
    }
    void okGoesToTheTopMenu() {
        QFETCH(bool, enter);
        // Return in a line edit acts on the default button, F7_Command1.
        if (enter) {
            QTest::keyClick(Control<QLineEdit>(viewer_, "F7_WTF_Kumiawase_Old_TXT"),
                            Qt::Key_Return);
        } else {
            QTest::mouseClick(Control<QPushButton>(viewer_, "F7_Command1"), Qt::LeftButton);
        }
        // Unlike the menu items, OK leaves without asking for confirmation.
        QVERIFY(platform().messages().empty());
        QCOMPARE(ShownWindows(), QStringList{"Form1"});
        QCOMPARE(platform().helpClosings(), 1);
    }

    // Top menu, viewer, a file saved from the sheet and its verdict, by the keyboard alone.
    void keyboardAlone() {
        // The viewer from init is closed, so the only Form7 counted later is the one the top menu
        // opens.
        viewer_->close();
        tarvelo::Form4 sheet;
        sheet.ShowResults(tarvelo::testing::ExampleSheet());
        const QString path = dir().filePath("example.rdw");
        // SaveResultFile gives an empty string on success; any other text is compared as an error.
        QCOMPARE(tarvelo::SaveResultFile(path, sheet.Contents()), QString());
        // The sheet's own verdict is what the viewer must show after it loads the saved file.
        const QString verdict = Control<QLineEdit>(&sheet, "F4_RESULT_TXT")->text();

        auto* menu = new tarvelo::Form1();
        menu->ShowLoaded();
        QVERIFY(ShowActive(menu));
        // Down arrow moves the top menu's choice to Option1_2, and Return opens the viewer with
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(Control<QRadioButton>(menu, "Option1_2")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ShownWindows(), QStringList{"Form7"});

        QWidget* viewer = Windows("Form7").front();
        QVERIFY(ShowActive(viewer));
        platform().ReturnNextFile(path);
        // Ctrl+O opens the file dialog, which answers with the queued path.
        QTest::keyClick(viewer, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(platform().fileDialogs().size(), size_t{1});
        QCOMPARE(Control<QLineEdit>(viewer, "F7_RESULT_TXT")->text(), verdict);
    }

  private:
    // Returns the full path inside the test's temporary folder so the caller can open it or open
    // it again.
    QString Write(const QString& name, const StoredNumbers& numbers) {
        const QString path = dir().filePath(name);
        WriteBytes(path, FileBytes(numbers));
        return path;
    }
    // Stops the whole test run with qFatal if the file cannot be opened or is not written in full,
    // since every later check would be meaningless.
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // Queues the path as the answer to the next file dialog, then opens through the menu action
    // the way a user would.
    void Open(const QString& path) {
        platform().ReturnNextFile(path);
        Control<QAction>(viewer_, "mnuFileOpen")->trigger();
    }

    Form7* viewer_ = nullptr;
};

QTEST_MAIN(Form7Test)
#include "form7_test.moc"
