/*
 * Drives the size finder window both from the input form's menu and on its own, built from an
 * InputSet. Its tables are checked row by row against the engine's FindSizes output, formatted by
 * the same text helpers, so Rows and EngineRows must keep one column order and format. Tests
 * change limits through the combo boxes and edits, select rows, then apply, escape or close.
 * Afterwards they inspect the form's input, the finder's Result, the resulting sheet and what the
 * scripted platform recorded. Opening from the menu needs complete entries; opening alone does
 * not.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "core/analysis/numbers.h"
#include "examplesets.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "gui/input/frmsizefinder.h"
#include "gui/kit/fonts.h"
#include "gui/kit/helpwindow.h"
#include "windows.h"

using tarvelo::frmSizeFinder;
using tarvelo::SizeLimits;
using tarvelo::testing::Control;
using tarvelo::testing::EntriesOf;
using tarvelo::testing::Fill;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::MeasuredCar;
using tarvelo::testing::Pick;
using tarvelo::testing::ShowActive;
using tarvelo::testing::Windows;

namespace {

// The car as measured, as the user enters it.
const QList<std::pair<QString, QString>> kCarBefore = EntriesOf(MeasuredCar());

// The car as measured with the rim widths after the change, front and rear, as a set.
tarvelo::InputSet WithRimWidths(const QString& front, const QString& rear) {
    // Only the rim widths after the change differ from the measured car.
    tarvelo::InputSet set = MeasuredCar();
    set.afterFront.rimWidthInch = front;
    set.afterRear.rimWidthInch = rear;
    return set;
}

// Reads only line edits; labels are read through Control directly where needed.
QString Text(QWidget* window, const char* name) {
    return Control<QLineEdit>(window, QString::fromLatin1(name))->text();
}

// Each row of a table as its six texts joined by " | ".
QStringList Rows(QTableWidget* table) {
    // Reads every cell in table order, so each cell of the table must hold an item.
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells << table->item(row, column)->text();
        }
        rows << cells.join(u" | ");
    }
    return rows;
}

// The same rows as the engine gives them.
QStringList EngineRows(const tarvelo::AxleSizes& axle) {
    // Formats each candidate with the engine's text helpers in the window's column order: size,
    // diameter in mm, meter error, speed at 40 km/h, offset window, standard rim and approved rim
    // range.
    QStringList rows;
    for (const tarvelo::SizeCandidate& c : axle.candidates) {
        rows << QStringList{tarvelo::SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch),
                            tarvelo::FormatOneDecimal(c.diameterMm) + "mm",
                            tarvelo::MeterErrorText(c.meterErrorPct),
                            tarvelo::SpeedText(c.speedAt40Kmh),
                            tarvelo::OffsetWindowText(c),
                            tarvelo::RimWidthText(c.standardRimInch),
                            tarvelo::RimRangeText(c.approvedRim)}
                    .join(u" | ");
    }
    return rows;
}

void SelectSize(QTableWidget* table, const QString& size) {
    // QVERIFY2 returns from this helper, not from the calling test, so a missing size is reported
    // as a failure but the caller goes on.
    const QList<QTableWidgetItem*> found = table->findItems(size, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(size));
    table->selectRow(found.front()->row());
}

void TypeInto(QLineEdit* box, const QString& text) {
    // Clears the box first and then types key by key, so any handler on typed text runs as it
    // would for a user.
    box->clear();
    QTest::keyClicks(box, text);
}

// The legend under the tables: the rim widths' colours with their words.
void ExpectRimLegend(QWidget* finder) {
    // The legend must start at or below the rear table's bottom edge, so it never overlaps the
    // tables.
    auto* legend = Control<QWidget>(finder, "fraRimLegend");
    QVERIFY(legend->isVisible());
    QVERIFY(legend->geometry().top() >=
            Control<QTableWidget>(finder, "grdRear")->geometry().bottom());
    QStringList words;
    QList<QColor> swatches;
    // Labels without text are the colour swatches, read from their Window role. Labels with text
    // are the words, so both lists follow child order.
    for (auto* label : legend->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            swatches << label->palette().color(QPalette::Window);
        } else {
            words << label->text();
        }
    }
    QCOMPARE(words,
             (QStringList{QStringLiteral("適用リム幅の色（リム幅を指定したとき）："),
                          QStringLiteral("目安内"), QStringLiteral("やや狭い・やや広い（要確認）"),
                          QStringLiteral("狭すぎる・広すぎる（適用外のおそれ）")}));
    // Blue, yellow and pink: the same colours the approved rim cells take for within the guide, a
    // check and outside.
    QCOMPARE(swatches,
             (QList<QColor>{QColor(145, 175, 250), QColor(250, 250, 145), QColor(250, 145, 175)}));
}

}  // namespace

class SizeFinderTest : public InputFormTest {
    Q_OBJECT

  private slots:
    // The size finder's item lives in the tools menu, which must come between the settings menu
    // and help.
    void menuItemAfterTheSettings() {
        QStringList menus;
        for (QAction* menu : form_->menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus, QStringList({"ﾌｧｲﾙ(&F)", "設定(&S)", "ツール(&T)", "ﾍﾙﾌﾟ(&H)"}));
        auto* item = Control<QAction>(form_, "mnuSizeFinder");
        QCOMPARE(item->text(), QStringLiteral("適合サイズ検索(&F)..."));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    }

    void incompleteInputShowsTheFormsWarning_data() {
        QTest::addColumn<QString>("emptied");
        // An empty name leaves the whole form untouched. Otherwise the full car is filled and only
        // the named control, whether a combo box or a line edit, is emptied.
        QTest::newRow("nothing entered") << QString();
        QTest::newRow("a before entry") << "Combo20";
        QTest::newRow("a clearance") << "F2_FC_RR_Hikikomi_Old_TXT";
    }
    void incompleteInputShowsTheFormsWarning() {
        QFETCH(QString, emptied);
        if (!emptied.isEmpty()) {
            Fill(form_, kCarBefore);
            // An index of -1 leaves the combo box with no selection, the state of an unchosen
            // entry.
            if (auto* list = form_->findChild<QComboBox*>(emptied)) list->setCurrentIndex(-1);
            if (auto* box = form_->findChild<QLineEdit*>(emptied)) box->clear();
        }
        // A snapshot of the input, so the test can show that the refused open changed nothing on
        // the form.
        const tarvelo::InputSet before = form_->CurrentInput();
        Control<QAction>(form_, "mnuSizeFinder")->trigger();

        // Exactly one warning and no finder child: the menu item checks the entries before it
        // makes the window.
        QCOMPARE(platform().messages().size(), size_t{1});
        const tarvelo::Platform::Message& warning = platform().messages().front();
        QCOMPARE(warning.text, QStringLiteral("項目に未選択または未入力の項目があります。　　"));
        QCOMPARE(warning.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(warning.icon == tarvelo::Platform::Icon::Exclamation);
        QVERIFY(warning.buttons == tarvelo::Platform::Buttons::Ok);
        QVERIFY(form_->findChild<frmSizeFinder*>() == nullptr);
        QVERIFY(form_->CurrentInput() == before);
    }

    void rearWheelFromTheFrontNeedsNoRearWheel() {
        // The set as the form gives it with its box ticked: the rear wheel's own entries
        // empty, its tyre kept.
        tarvelo::InputSet set = MeasuredCar();
        set.rearSameAsFrontBefore = true;
        set.beforeRear.rimDiameterInch.clear();
        set.beforeRear.rimWidthInch.clear();
        set.beforeRear.offsetDirection = tarvelo::kNoDirection;
        set.beforeRear.offsetMm.clear();
        // Opened without a form, so no message may come from the stripped rear entries, and the
        // rear label still names the rear tyre with its diameter.
        frmSizeFinder* finder = OpenAlone(set);
        QVERIFY(platform().messages().empty());
        QVERIFY(Control<QLabel>(finder, "lblRear")
                    ->text()
                    .startsWith(QStringLiteral("後輪 ： 変更前 225/50R16（外径 631.4mm）")));
        // Default limits on both sides, so any difference lies in how the rear axle is searched.
        SizeLimits limits;
        QCOMPARE(Rows(Control<QTableWidget>(finder, "grdRear")),
                 EngineRows(tarvelo::FindSizes(tarvelo::AnalyseSet(set), limits).rear));
    }

    void opensModalAndCentredOnTheForm() {
        Fill(form_, kCarBefore);
        // Open goes through the menu and waits until the window is exposed before any geometry is
        // read.
        frmSizeFinder* finder = Open();
        QCOMPARE(finder->windowTitle(), QStringLiteral("適合サイズ検索"));
        QCOMPARE(finder->windowModality(), Qt::ApplicationModal);
        // Application-modal, so while open it is also the active modal widget.
        QCOMPARE(QApplication::activeModalWidget(), finder);
        // Centred on the form, whose frame the test platform draws two pixels wide; the
        // test screen is lower than the window, which then stays within its top edge.
        QVERIFY(std::abs(finder->frameGeometry().center().x() -
                         form_->frameGeometry().center().x()) <= 2);
        QCOMPARE(finder->frameGeometry().top(), finder->screen()->availableGeometry().top());
        QCOMPARE(finder->font().family(), tarvelo::kUiFontFamily);
        // It searched the form's entries.
        QCOMPARE(
            Rows(Control<QTableWidget>(finder, "grdFront")),
            EngineRows(tarvelo::FindSizes(tarvelo::AnalyseSet(form_->CurrentInput()), SizeLimits{})
                           .front));
    }

    void windowShowsBothAxlesWithTheDefaultLimits() {
        // OpenAlone needs no form, so every default below comes from the window itself.
        frmSizeFinder* finder = OpenAlone(MeasuredCar());

        auto* rims = Control<QComboBox>(finder, "cboRimDiameter");
        // Eleven items: the all entry at index 0, then ten rim diameters ending at 20.
        QCOMPARE(rims->count(), 11);
        QCOMPARE(rims->itemText(0), QStringLiteral("全て"));
        QCOMPARE(rims->itemText(10), QStringLiteral("20"));
        QCOMPARE(rims->currentIndex(), 0);
        auto* errors = Control<QComboBox>(finder, "cboMeterError");
        QStringList items;
        for (int i = 0; i < errors->count(); ++i) items << errors->itemText(i);
        QCOMPARE(items, QStringList({"±1%以内", "±2%以内", "±3%以内", "±5%以内"}));
        // The meter error limit starts at ±3 %, the third of its four entries.
        QCOMPARE(errors->currentText(), QStringLiteral("±3%以内"));
        QVERIFY(Control<QCheckBox>(finder, "chk2007Rule")->isChecked());
        QCOMPARE(Text(finder, "txtMinClearance"), QStringLiteral("10"));
        QCOMPARE(Text(finder, "txtMaxInward"), QString());
        // Apply stays disabled until a size is selected.
        QVERIFY(!Control<QPushButton>(finder, "cmdApply")->isEnabled());

        // The expected tables come from the engine with default SizeLimits, matching the window's
        // untouched controls.
        const tarvelo::SizeSearch engine =
            tarvelo::FindSizes(tarvelo::AnalyseSet(MeasuredCar()), SizeLimits{});
        for (const char* name : {"grdFront", "grdRear"}) {
            auto* table = Control<QTableWidget>(finder, name);
            QStringList captions;
            for (int c = 0; c < table->columnCount(); ++c) {
                captions << table->horizontalHeaderItem(c)->text();
            }
            // Both tables carry the same seven captions: size, diameter, meter error, real speed
            // at 40 km/h, offset range, standard rim width and approved rim width.
            QCOMPARE(captions, QStringList({"サイズ", "外径", "メーター誤差", "40km/h時の実速度",
                                            "オフセット範囲", "標準リム幅", "適用リム幅"}));
        }
        auto* front = Control<QTableWidget>(finder, "grdFront");
        QCOMPARE(Rows(front), EngineRows(engine.front));
        QCOMPARE(
            Rows(front).front(),
            QStringLiteral("205/55R16 | 631.9mm | 0.0% | 40.0km/h | +45 以上 | 6.5J | 5.5〜7.5J"));
        QCOMPARE(Rows(Control<QTableWidget>(finder, "grdRear")), EngineRows(engine.rear));
        // The label's count is the engine's number of front candidates.
        QCOMPARE(Control<QLabel>(finder, "lblFront")->text(),
                 QStringLiteral("前輪 ： 変更前 205/55R16（外径 631.9mm）　該当 %1 サイズ")
                     .arg(engine.front.candidates.size()));
        // The meter error in the colour of its band: blue within 3 %.
        const int worked = front->findItems("215/45R17", Qt::MatchExactly).front()->row();
        // Column 2 is the meter error, 4 the offset window, 5 the standard rim and 6 the approved
        // range.
        QCOMPARE(front->item(worked, 2)->text(), QStringLiteral("-1.0%"));
        QCOMPARE(front->item(worked, 2)->background().color(), QColor(145, 175, 250));
        // +50 is the smallest offset the search allows this size on the front with the default
        // clearance of 10.
        QCOMPARE(front->item(worked, 4)->text(), QStringLiteral("+50 以上"));

        // Without a rim width on the form, no limit and no rim fit colour.
        QCOMPARE(Control<QComboBox>(finder, "cboRimWidthFront")->currentText(),
                 QStringLiteral("全て"));
        QCOMPARE(Control<QComboBox>(finder, "cboRimWidthRear")->currentText(),
                 QStringLiteral("全て"));
        // With no rim limit, the standard rim cell carries no brush at all, not even white.
        QCOMPARE(front->item(worked, 5)->text(), QStringLiteral("7J"));
        QCOMPARE(front->item(worked, 5)->background().style(), Qt::NoBrush);

        // Under the tables, a legend names each colour the cells take.
        ExpectRimLegend(finder);
        // The approved range shows its text but, with no rim limit, takes no fit colour.
        QCOMPARE(front->item(worked, 6)->text(), QStringLiteral("7〜8J"));
        QCOMPARE(front->item(worked, 6)->background().style(), Qt::NoBrush);

        // The notice states that both rim widths are estimates from tyre width and aspect ratio,
        // and that load index and clearances are not considered.
        QCOMPARE(Control<QLabel>(finder, "lblNotice")->text(),
                 QStringLiteral(
                     "※ 標準リム幅と適用リム幅はタイヤ幅と偏平率から求めた目安です。使えるリム幅は"
                     "タイヤメーカーの適用リム幅表で決まります。この検索は、ロードインデ"
                     "ックス（荷重指数）、サスペンションや車体とタイヤのすき間は考慮して"
                     "いません。装着の前に必ず実車と適合表でご確認下さい。"));
    }

    void limitsNarrowTheTables_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("rim");  // 0: every rim diameter
        QTest::addColumn<double>("maxError");
        QTest::addColumn<double>("minClearance");
        QTest::addColumn<double>("maxInward");  // negative: none
        QTest::addColumn<bool>("fewer");        // fewer sizes, not only other offsets
        // Each row changes one control and gives the SizeLimits that should match it, so the
        // window's tables must equal the engine's under exactly those limits.
        QTest::newRow("rim diameter") << "cboRimDiameter"
                                      << "17" << 17.0 << 3.0 << 10.0 << -1.0 << true;
        QTest::newRow("meter error") << "cboMeterError"
                                     << "±1%以内" << 0.0 << 1.0 << 10.0 << -1.0 << true;
        // A larger smallest clearance only raises the offsets each size needs, so the row count
        // stays the same and only offset texts change.
        QTest::newRow("smallest clearance") << "txtMinClearance"
                                            << "15" << 0.0 << 3.0 << 15.0 << -1.0 << false;
        // A cap of 12.5 mm on inward movement removes sizes instead of only shifting their
        // offsets.
        QTest::newRow("largest inward movement") << "txtMaxInward"
                                                 << "12.5" << 0.0 << 3.0 << 10.0 << 12.5 << true;
    }
    void limitsNarrowTheTables() {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(double, rim);
        QFETCH(double, maxError);
        QFETCH(double, minClearance);
        QFETCH(double, maxInward);
        QFETCH(bool, fewer);
        frmSizeFinder* finder = OpenAlone(MeasuredCar());
        auto* front = Control<QTableWidget>(finder, "grdFront");
        auto* rear = Control<QTableWidget>(finder, "grdRear");
        const QStringList frontBefore = Rows(front);
        const QStringList rearBefore = Rows(rear);

        // Names starting with cbo are combo boxes, chosen by text through Pick; the others are
        // line edits, typed into.
        if (control.startsWith(u"cbo")) {
            Pick(finder, control, value);
        } else {
            TypeInto(Control<QLineEdit>(finder, control), value);
        }

        SizeLimits limits;
        // Zero in the data means every rim diameter, so the limit is set, as a one-item list, only
        // for a positive value.
        if (rim > 0) limits.rimDiametersInch = {static_cast<float>(rim)};
        limits.maxMeterErrorPct = maxError;
        limits.minClearanceMm = minClearance;
        // A negative value leaves maxInwardMm at its default, which means no inward limit.
        if (maxInward >= 0) limits.maxInwardMm = maxInward;
        const tarvelo::SizeSearch engine =
            tarvelo::FindSizes(tarvelo::AnalyseSet(MeasuredCar()), limits);
        QCOMPARE(Rows(front), EngineRows(engine.front));
        QCOMPARE(Rows(rear), EngineRows(engine.rear));
        QVERIFY(front->rowCount() > 0);
        // Both tables must differ from before, even where only offsets move, so each limit acts on
        // both axles.
        QVERIFY(Rows(front) != frontBefore);
        QVERIFY(Rows(rear) != rearBefore);
        // fewer states whether the front lost rows; only the smallest clearance case keeps the
        // count.
        QCOMPARE(front->rowCount() < frontBefore.size(), fewer);
    }

    void widerMeterErrorAndTheRuleOff() {
        frmSizeFinder* finder = OpenAlone(MeasuredCar());
        auto* front = Control<QTableWidget>(finder, "grdFront");
        // The row count at the default ±3 %, kept for comparison.
        const int within3 = front->rowCount();
        Pick(finder, "cboMeterError", "±5%以内");
        const int ruled = front->rowCount();
        // Widening to ±5 % admits more sizes while the 2007 rule is still on.
        QVERIFY(ruled > within3);
        // Within 5 % every size meets the 2007 rule, whose upper edge lies at +6.4 %.
        Control<QCheckBox>(finder, "chk2007Rule")->setChecked(false);
        SizeLimits limits;
        limits.maxMeterErrorPct = 5;
        // With the rule off, the engine runs the same ±5 % search, and the window must match it
        // row for row.
        limits.require2007Rule = false;
        QCOMPARE(Rows(front),
                 EngineRows(tarvelo::FindSizes(tarvelo::AnalyseSet(MeasuredCar()), limits).front));
        QCOMPARE(front->rowCount(), ruled);
    }

    void selectionStaysWhileTheSizeIsListed() {
        frmSizeFinder* finder = OpenAlone(MeasuredCar());
        auto* front = Control<QTableWidget>(finder, "grdFront");
        // Selecting one front row is enough to enable apply.
        SelectSize(front, "215/45R17");
        QVERIFY(Control<QPushButton>(finder, "cmdApply")->isEnabled());
        // Raising the clearance from 10 to 12 searches again. 215/45R17 is still listed, so it
        // stays selected, and its offset window moves from +50 to +52.
        TypeInto(Control<QLineEdit>(finder, "txtMinClearance"), "12");
        QCOMPARE(front->selectedItems().front()->text(), QStringLiteral("215/45R17"));
        QCOMPARE(front->item(front->selectedItems().front()->row(), 4)->text(),
                 QStringLiteral("+52 以上"));
    }

    // The chosen sizes go into the entries after the change through the controls; "O K" then
    // gives a sheet whose meter judgements are the sizes'.
    void applyFillsTheAfterEntriesForOk() {
        Fill(form_, kCarBefore);
        // Rim widths after the change, 7.5 front and 8 rear, are set beforehand; applying leaves
        // them in place.
        Fill(form_, {{"Combo22", "7.5"}, {"Combo27", "8"}});
        frmSizeFinder* finder = Open();
        // QPointer becomes null once the finder is deleted, letting the test see that apply closed
        // and destroyed it.
        QPointer<frmSizeFinder> alive(finder);
        SelectSize(Control<QTableWidget>(finder, "grdFront"), "215/45R17");
        SelectSize(Control<QTableWidget>(finder, "grdRear"), "235/45R17");
        QTest::mouseClick(Control<QPushButton>(finder, "cmdApply"), Qt::LeftButton);
        // Settle runs before the pointer is checked, so the window's closing has been processed.
        tarvelo::testing::Settle();
        QVERIFY(alive.isNull());
        QVERIFY(platform().messages().empty());

        const tarvelo::InputSet set = form_->CurrentInput();
        // The front takes 17-inch 215/45 with +50, the smallest offset its table offered, and
        // keeps its 7.5 rim.
        QVERIFY(set.afterFront ==
                (tarvelo::WheelTyreSpec{"17", "7.5", tarvelo::kOffsetPlus, "50", "215", "45"}));
        // 225/50 on －12 with RL 7.5: N = 7.5 + 7 + O reaches 10 at −4.
        QVERIFY(set.afterRear ==
                (tarvelo::WheelTyreSpec{"17", "8", tarvelo::kOffsetMinus, "4", "235", "45"}));
        // Focus lands on Command1, the button the test presses next to get the sheet.
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Command1"));

        QTest::mouseClick(Control<QPushButton>(form_, "Command1"), Qt::LeftButton);
        // Command1 must produce exactly one sheet window, found by its class name.
        const QList<QWidget*> sheets = Windows("Form4");
        QCOMPARE(sheets.size(), 1);
        QWidget* sheet = sheets.front();
        QCOMPARE(Text(sheet, "F4_TD_FA_JG_TXT"), QStringLiteral("OK"));
        // Meter errors of -1 % front and 1.9 % rear both fall within ±3 %.
        QCOMPARE(Control<QWidget>(sheet, "F4_TD_FA_JGCOM_LBL")->property("text").toString(),
                 QStringLiteral("推奨値の±3%以内です。（誤差：-1 %）"));
        QCOMPARE(Control<QWidget>(sheet, "F4_TD_RA_JGCOM_LBL")->property("text").toString(),
                 QStringLiteral("推奨値の±3%以内です。（誤差：1.9 %）"));
        // A 1 % smaller tyre reads 40 km/h at about 40 × 0.99 = 39.6 km/h, inside the 2007 rule's
        // band of 30.9 to 42.5.
        QCOMPARE(Control<QWidget>(sheet, "F4_TD_FA_JG_TXT")->toolTip(),
                 QStringLiteral("メーター40km/h表示時の実速度：約39.6km/h（2007年1月以降に製作さ"
                                "れた車の基準 30.9〜42.5km/h：適合）"));
        // The front-left clearance equals the default smallest clearance of 10. The other corners
        // are larger, and every corner is judged OK.
        QCOMPARE(Text(sheet, "F4_FC_FL_Hikikomi_New_TXT"), QStringLiteral("10.0"));
        QCOMPARE(Text(sheet, "F4_FC_FR_Hikikomi_New_TXT"), QStringLiteral("12.0"));
        QCOMPARE(Text(sheet, "F4_FC_RL_Hikikomi_New_TXT"), QStringLiteral("10.5"));
        QCOMPARE(Text(sheet, "F4_FC_RR_Hikikomi_New_TXT"), QStringLiteral("23.0"));
        for (const char* corner : {"F4_FC_FL_Hikikomi_JG_TXT", "F4_FC_FR_Hikikomi_JG_TXT",
                                   "F4_FC_RL_Hikikomi_JG_TXT", "F4_FC_RR_Hikikomi_JG_TXT"}) {
            QCOMPARE(Text(sheet, corner), QStringLiteral("OK"));
        }
        QCOMPARE(Text(sheet, "F4_RESULT_TXT"), QStringLiteral("O K"));
    }

    void applyKeepsAnOffsetAndFreesTheRearWheel() {
        Fill(form_, kCarBefore);
        // The front offset after the change is minus 30, and Check2 is ticked before the finder
        // opens.
        Fill(form_, {{"Combo3", "－"}, {"Text23", "30"}});
        Control<QCheckBox>(form_, "Check2")->setChecked(true);
        frmSizeFinder* finder = Open();
        // 205/55 at the rear: N = 7.5 + 22 + O, so a smallest clearance of 29.5 asks for ±0.
        TypeInto(Control<QLineEdit>(finder, "txtMinClearance"), "29.5");
        SelectSize(Control<QTableWidget>(finder, "grdFront"), "215/45R17");
        auto* rear = Control<QTableWidget>(finder, "grdRear");
        SelectSize(rear, "205/55R16");
        QCOMPARE(rear->item(rear->selectedItems().front()->row(), 4)->text(),
                 QStringLiteral("±0 以上"));
        // Return applies the selection just as the apply button does.
        QTest::keyClick(finder, Qt::Key_Return);

        const tarvelo::InputSet set = form_->CurrentInput();
        // The front's typed offset of minus 30 stays, while its rim diameter becomes the chosen
        // size's 17.
        QCOMPARE(set.afterFront.offsetDirection, int{tarvelo::kOffsetMinus});
        QCOMPARE(set.afterFront.offsetMm, QStringLiteral("30"));
        QCOMPARE(set.afterFront.rimDiameterInch, QStringLiteral("17"));
        // After apply, the rear is no longer taken from the front, and its rim width combo box is
        // enabled for entry.
        QVERIFY(!set.rearSameAsFrontAfter);
        QVERIFY(Control<QComboBox>(form_, "Combo26")->isEnabled());
        // The rear takes 16-inch 205/55 with the ±0 its table showed, and has no rim width yet.
        QVERIFY(set.afterRear ==
                (tarvelo::WheelTyreSpec{"16", "", tarvelo::kOffsetZero, "0", "205", "55"}));
        QVERIFY(Control<QLineEdit>(form_, "Text28")->isReadOnly());
        // The rim widths are still to be chosen: the focus waits at the first of them.
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Combo22"));
    }

    void escapeAndCloseLeaveTheFormAsItWas_data() {
        // Escape and the close button must both leave without touching the form.
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("閉じる") << false;
    }
    void escapeAndCloseLeaveTheFormAsItWas() {
        QFETCH(bool, escape);
        Fill(form_, kCarBefore);
        const tarvelo::InputSet before = form_->CurrentInput();
        frmSizeFinder* finder = Open();
        QPointer<frmSizeFinder> alive(finder);
        SelectSize(Control<QTableWidget>(finder, "grdFront"), "215/45R17");
        SelectSize(Control<QTableWidget>(finder, "grdRear"), "235/45R17");
        if (escape) {
            // Escape is sent to a table rather than the window, so it must reach the dialog from a
            // focused child.
            QTest::keyClick(Control<QTableWidget>(finder, "grdRear"), Qt::Key_Escape);
        } else {
            auto* close = Control<QPushButton>(finder, "cmdClose");
            QCOMPARE(close->text(), QStringLiteral("閉じる"));
            QTest::mouseClick(close, Qt::LeftButton);
        }
        tarvelo::testing::Settle();
        QVERIFY(alive.isNull());
        // The input is unchanged although sizes were selected, so only apply writes to the form.
        QVERIFY(form_->CurrentInput() == before);
        QVERIFY(form_->isVisible());
        QVERIFY(platform().messages().empty());
    }

    // The rim width limits start at the set's rim widths after the change, one per axle,
    // and keep only the sizes those rims suit, with the rim fit's colour on the approved range.
    void rimWidthLimitsPresetFromTheSet() {
        const tarvelo::InputSet set = WithRimWidths("7", "6");
        frmSizeFinder* finder = OpenAlone(set);
        auto* frontLimit = Control<QComboBox>(finder, "cboRimWidthFront");
        // Nineteen items: the all entry followed by 18 rim widths from 3 to 11.5.
        QCOMPARE(frontLimit->count(), 19);
        QCOMPARE(frontLimit->itemText(0), QStringLiteral("全て"));
        QCOMPARE(frontLimit->itemText(1), QStringLiteral("3"));
        QCOMPARE(frontLimit->itemText(18), QStringLiteral("11.5"));
        QCOMPARE(frontLimit->currentText(), QStringLiteral("7"));
        QCOMPARE(Control<QComboBox>(finder, "cboRimWidthRear")->currentText(), QStringLiteral("6"));

        SizeLimits limits;
        // The engine gets the same per-axle rim limits the combo boxes were preset to.
        limits.rimWidthFrontInch = 7;
        limits.rimWidthRearInch = 6;
        const tarvelo::SizeSearch engine = tarvelo::FindSizes(tarvelo::AnalyseSet(set), limits);
        auto* front = Control<QTableWidget>(finder, "grdFront");
        QCOMPARE(Rows(front), EngineRows(engine.front));
        QCOMPARE(Rows(Control<QTableWidget>(finder, "grdRear")), EngineRows(engine.rear));
        // 285/35R17 (approved 9.5 to 11 J) and 155/40R20 (5 to 6 J) are gone on 7 J;
        // 185/55R17 (5 to 6.5 J) is a check; 215/45R17 (7 to 8 J) fits.
        QVERIFY(front->findItems("285/35R17", Qt::MatchExactly).isEmpty());
        QVERIFY(front->findItems("155/40R20", Qt::MatchExactly).isEmpty());
        // Returns the approved range text and its background for a size's row, read from column 6.
        const auto colourOf = [front](const char* size) {
            const int row =
                front->findItems(QString::fromLatin1(size), Qt::MatchExactly).front()->row();
            return std::pair(front->item(row, 6)->text(),
                             front->item(row, 6)->background().color());
        };
        QCOMPARE(colourOf("215/45R17"), std::pair(QStringLiteral("7〜8J"), QColor(145, 175, 250)));
        QCOMPARE(colourOf("185/55R17"),
                 std::pair(QStringLiteral("5〜6.5J"), QColor(250, 250, 145)));
        const int worked = front->findItems("215/45R17", Qt::MatchExactly).front()->row();
        // The tooltip names the fit in words alongside the colour.
        QCOMPARE(front->item(worked, 6)->toolTip(), QStringLiteral("適用リム幅の目安内"));
        // Only the approved range column is coloured; the standard rim stays unbrushed even under
        // a limit.
        QCOMPARE(front->item(worked, 5)->background().style(), Qt::NoBrush);

        // Under the tables, a legend names each colour the cells take.
        ExpectRimLegend(finder);

        // "全て" lifts the limit on that axle only.
        const int limited = front->rowCount();
        // The all entry on the front lifts only the front limit, so the engine side resets just
        // rimWidthFrontInch and keeps the rear's 6.
        Pick(finder, "cboRimWidthFront", "全て");
        QVERIFY(front->rowCount() > limited);
        limits.rimWidthFrontInch.reset();
        QCOMPARE(Rows(front),
                 EngineRows(tarvelo::FindSizes(tarvelo::AnalyseSet(set), limits).front));
    }

    void rearLimitIsTheFrontRimWhileTheRearWheelIsTheFront() {
        tarvelo::InputSet set = WithRimWidths("8", "");
        set.rearSameAsFrontAfter = true;
        frmSizeFinder* finder = OpenAlone(set);
        // With the rear after the change taken from the front, the rear limit shows the front
        // rim's 8 rather than the rear's own entry.
        QCOMPARE(Control<QComboBox>(finder, "cboRimWidthRear")->currentText(), QStringLiteral("8"));
    }

    // "入力欄へ反映" also selects the limit's rim width into the rim width after the change;
    // an axle whose limit is "全て" keeps its rim width.
    void applySelectsTheLimitsRimWidth() {
        Fill(form_, kCarBefore);
        Fill(form_, {{"Combo27", "8"}});
        frmSizeFinder* finder = Open();
        // A front limit of 7.5 is selected into the front rim width; the lifted rear limit lets
        // the rear keep the 8 filled above.
        Pick(finder, "cboRimWidthFront", "7.5");
        Pick(finder, "cboRimWidthRear", "全て");
        SelectSize(Control<QTableWidget>(finder, "grdFront"), "215/45R17");
        SelectSize(Control<QTableWidget>(finder, "grdRear"), "235/45R17");
        QTest::mouseClick(Control<QPushButton>(finder, "cmdApply"), Qt::LeftButton);
        const tarvelo::InputSet set = form_->CurrentInput();
        QCOMPARE(set.afterFront.rimWidthInch, QStringLiteral("7.5"));
        QCOMPARE(set.afterFront.tyreWidthMm, QStringLiteral("215"));
        QCOMPARE(set.afterRear.rimWidthInch, QStringLiteral("8"));
        QCOMPARE(set.afterRear.tyreWidthMm, QStringLiteral("235"));
    }

    // "入力欄へ反映" accepts the window, which gives back the selected sizes as the search
    // found them, each with its axle's rim width limit; Escape gives back nothing.
    void applyGivesBackTheChosenSizes() {
        const tarvelo::InputSet set = MeasuredCar();
        frmSizeFinder* finder = OpenAlone(set);
        // The spy shows that apply accepts the dialog exactly once.
        QSignalSpy accepted(finder, &QDialog::accepted);
        Pick(finder, "cboRimWidthFront", "7.5");
        SelectSize(Control<QTableWidget>(finder, "grdFront"), "215/45R17");
        SelectSize(Control<QTableWidget>(finder, "grdRear"), "235/45R17");
        QTest::mouseClick(Control<QPushButton>(finder, "cmdApply"), Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);

        // Result is read after the accept but before Settle, while the finder still exists.
        const tarvelo::ChosenSizes chosen = finder->Result();
        QVERIFY(chosen.front && chosen.rear);
        QCOMPARE(
            tarvelo::SizeText(chosen.front->size.tyreWidthMm, chosen.front->size.aspectRatioPct,
                              chosen.front->size.rimDiameterInch),
            QStringLiteral("215/45R17"));
        // The chosen size carries the low end of its offset window, 50, the same value the table
        // shows as +50.
        QCOMPARE(chosen.front->size.offsetMinMm, 50);
        QCOMPARE(chosen.front->rimWidthInch, std::optional<double>(7.5));
        QCOMPARE(tarvelo::SizeText(chosen.rear->size.tyreWidthMm, chosen.rear->size.aspectRatioPct,
                                   chosen.rear->size.rimDiameterInch),
                 QStringLiteral("235/45R17"));
        // The rear axle had no rim limit, so its chosen size carries no rim width.
        QVERIFY(!chosen.rear->rimWidthInch.has_value());
        tarvelo::testing::Settle();

        // A second finder is opened from the same set after the first has been settled away.
        finder = OpenAlone(set);
        QSignalSpy rejected(finder, &QDialog::rejected);
        QTest::keyClick(Control<QTableWidget>(finder, "grdFront"), Qt::Key_Escape);
        QCOMPARE(rejected.size(), 1);
        // A rejected finder gives back neither a front nor a rear size.
        QVERIFY(!finder->Result().front && !finder->Result().rear);
    }

    void f1OpensTheWindowsHelpPage() {
        frmSizeFinder* finder = OpenAlone(MeasuredCar());
        // F1 pressed in a table opens the finder's own help page through the platform and leaves
        // the finder open.
        QTest::keyClick(Control<QTableWidget>(finder, "grdFront"), Qt::Key_F1);
        QCOMPARE(platform().helpFiles(),
                 QStringList{tarvelo::HelpPage(QStringLiteral("sizefinder.html"))});
        QVERIFY(tarvelo::HelpPage(QStringLiteral("sizefinder.html"))
                    .endsWith(u"/help/sizefinder.html"));
        QVERIFY(finder->isVisible());

        // The page is read from the help directory given at build time, checking its title, key
        // words and a link back to the index; the index must in turn link to it.
        QFile page(QStringLiteral(TARVELO_HELP_DIR "/sizefinder.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const char* words : {"<title>適合サイズ検索</title>", "入力欄へ反映", "オフセット範囲",
                                  "リム幅", "ロードインデックス", "href=\"index.html\""}) {
            QVERIFY2(html.contains(QString::fromUtf8(words)), words);
        }
        QFile index(QStringLiteral(TARVELO_HELP_DIR "/index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QVERIFY(index.readAll().contains("href=\"sizefinder.html\""));
    }

  private:
    // The window made from a set alone, as no input form holds one.
    static frmSizeFinder* OpenAlone(const tarvelo::InputSet& set) {
        auto* finder = new frmSizeFinder(set);
        // QVERIFY needs a function that returns nothing, so a finder that is not shown aborts the
        // whole run with qFatal.
        if (!ShowActive(finder)) qFatal("the size finder is not shown");
        return finder;
    }

    frmSizeFinder* Open() {
        Control<QAction>(form_, "mnuSizeFinder")->trigger();
        // The finder must exist as a child of the form, under its object name, once trigger
        // returns.
        auto* finder = form_->findChild<frmSizeFinder*>(QStringLiteral("frmSizeFinder"));
        if (finder == nullptr) qFatal("the size finder did not open");
        // Waits until the window is exposed, so geometry and focus checks see it shown.
        if (!QTest::qWaitForWindowExposed(finder)) qFatal("the size finder is not shown");
        return finder;
    }
};

QTEST_MAIN(SizeFinderTest)
#include "sizefinder_test.moc"
