/*
 * Drives the input form through its widgets with Qt Test key and mouse events, checking its
 * starting state, fixed value lists, tooltips, number box limits, tab order, status bar and menus.
 * Data-driven cases pair a _data slot, which builds rows with QTest::newRow, with a body that
 * reads them back with QFETCH in the same column order. The offset-direction rows trace how a
 * direction pick fills, locks and focuses its amount box, depending on the two same-as-front check
 * boxes. The submit cases fill the example set with FillComplete, then press Return or click
 * Command1. They then inspect the warnings recorded by platform() and the Form2 and Form4 windows
 * that exist afterwards.
 */
#include "gui/input/form2.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "examplesets.h"
#include "form2_entries.h"
#include "gui/results/form4.h"
#include "menus.h"
#include "windows.h"

using tarvelo::Form2;
using tarvelo::Platform;
using tarvelo::testing::CheckMenuItem;
using tarvelo::testing::Control;
using tarvelo::testing::EntriesOf;
using tarvelo::testing::Fill;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::kListNames;
using tarvelo::testing::kNumberBoxNames;
using tarvelo::testing::MenuItemRows;
using tarvelo::testing::OutwardSet;
using tarvelo::testing::Windows;

namespace {

// The example sheet's set with the rear left clearance typed as "007".
void FillComplete(Form2* form) {
    tarvelo::InputSet set = OutwardSet();
    // The clearance is held as a string, so "007" keeps its leading zeros in the set;
    // completeSetHandsTheSheetOver reads it back unchanged and finds it shown as "7.0" on the
    // sheet.
    set.clearanceMm[tarvelo::kRL] = QStringLiteral("007");
    Fill(form, EntriesOf(set));
}

// Base is the palette role a QLineEdit paints its text area with, so this is the field's
// background colour in the colour checks.
QColor Base(QWidget* w) {
    return w->palette().color(QPalette::Base);
}

}  // namespace

// form_ and platform() come from InputFormTest; each private slot runs as one test function under
// QTEST_MAIN.
class Form2Test : public InputFormTest {
    Q_OBJECT

  private slots:
    void startsEmpty() {
        // An index of -1 means no item is picked, the same state the incomplete-set case creates
        // by hand.
        for (const QString& name : kListNames) {
            QCOMPARE(Control<QComboBox>(form_, name)->currentIndex(), -1);
        }
        for (const QString& name : kNumberBoxNames) {
            auto* box = Control<QLineEdit>(form_, name);
            QVERIFY(box->text().isEmpty());
            QVERIFY(!box->isReadOnly());
        }
        QVERIFY(!Control<QCheckBox>(form_, "Check1")->isChecked());
        QVERIFY(!Control<QCheckBox>(form_, "Check2")->isChecked());
        // Builds the names F2_UV1 to F2_UV8 with arg(i); each must hold "0", be read-only and stay
        // out of sight.
        for (int i = 1; i <= 8; ++i) {
            auto* hidden = Control<QLineEdit>(form_, QStringLiteral("F2_UV%1").arg(i));
            QCOMPARE(hidden->text(), QStringLiteral("0"));
            QVERIFY(hidden->isReadOnly());
            QVERIFY(!hidden->isVisible());
        }
        QCOMPARE(form_->windowTitle(),
                 QStringLiteral("Tarvelo 2005 Standard Edition - 入力モード"));
    }

    void valueLists_data() {
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("items");
        // Each row names the four lists sharing one value set, one per wheel position before and
        // after, and their exact item texts in order.
        QTest::newRow("rim diameter, no 11")
            << QStringList{"Combo11", "Combo16", "Combo21", "Combo26"}
            << QStringList{"10", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
        QTest::newRow("rim width")
            << QStringList{"Combo12", "Combo17", "Combo22", "Combo27"}
            << QStringList{"3",   "3.5", "4",   "4.5", "5",   "5.5", "6",    "6.5", "7",
                           "7.5", "8",   "8.5", "9",   "9.5", "10",  "10.5", "11",  "11.5"};
        QTest::newRow("tyre width")
            << QStringList{"Combo14", "Combo19", "Combo24", "Combo29"}
            << QStringList{"135", "145", "155", "165", "175", "185", "195", "205", "215",
                           "225", "235", "245", "255", "265", "275", "285", "295"};
        QTest::newRow("aspect ratio")
            << QStringList{"Combo15", "Combo20", "Combo25", "Combo30"}
            << QStringList{"30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80"};
        // The direction items are full-width plus, full-width minus and plus-minus, at indices 0,
        // 1 and 2; offsetDirection picks by these indices, so the order matters.
        QTest::newRow("offset direction")
            << QStringList{"Combo1", "Combo2", "Combo3", "Combo4"}
            << QStringList{QStringLiteral("\uFF0B"), QStringLiteral("\uFF0D"),
                           QStringLiteral("\u00B1")};
    }
    void valueLists() {
        QFETCH(QStringList, controls);
        QFETCH(QStringList, items);
        for (const QString& name : controls) {
            auto* list = Control<QComboBox>(form_, name);
            // Not editable, so only the listed values can be chosen.
            QVERIFY(!list->isEditable());
            QStringList shown;
            // Collects every item text, so an extra, missing or reordered item makes the QCOMPARE
            // fail.
            for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
            QCOMPARE(shown, items);
        }
    }

    void tooltips_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        // A sample covering lists, an amount box, a clearance box and a check box; texts must
        // match exactly, including the space between the check box's two sentences.
        QTest::newRow("before front rim diameter")
            << "Combo11" << QStringLiteral("変更前の前輪ホイールリム径を選択して下さい");
        QTest::newRow("before rear rim width")
            << "Combo17" << QStringLiteral("変更前の後輪ホイールリム幅を選択して下さい");
        QTest::newRow("after front direction")
            << "Combo3" << QStringLiteral("変更後の前輪ホイールオフセット方向を選択して下さい");
        QTest::newRow("after rear amount")
            << "Text28" << QStringLiteral("変更後の後輪ホイールオフセット量を直接入力して下さい");
        QTest::newRow("after front tyre width")
            << "Combo24" << QStringLiteral("変更後の前輪タイヤ断面幅サイズを選択して下さい");
        QTest::newRow("before rear aspect ratio")
            << "Combo20" << QStringLiteral("変更前の後輪タイヤ扁平率を選択して下さい");
        QTest::newRow("rear right clearance")
            << "F2_FC_RR_Hikikomi_Old_TXT"
            << QStringLiteral("変更前の後輪右フェンダークリアランス引込量を直接入力して下さい");
        QTest::newRow("same as front")
            << "Check2"
            << QStringLiteral(
                   "後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 "
                   "入力が省略でき便利です。");
    }
    void tooltips() {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        QCOMPARE(Control<QWidget>(form_, control)->toolTip(), tooltip);
    }

    // Every number box is centred, holds at most four characters, has the input method off so keys
    // arrive as plain characters, and uses a bold font.
    void numberBoxes() {
        for (const QString& name : kNumberBoxNames) {
            auto* box = Control<QLineEdit>(form_, name);
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(box->maxLength(), 4);
            QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
            QVERIFY(box->font().bold());
            // Six digits are typed, and maxLength 4 drops the last two, leaving "1234".
            QTest::keyClicks(box, "123456");
            QCOMPARE(box->text(), QStringLiteral("1234"));
        }
    }

    // The stops cover one block of entries per wheel position in the listed order, then the three
    // command buttons.
    void tabOrder() {
        const QStringList expected{"Combo11",
                                   "Combo12",
                                   "Combo1",
                                   "Text13",
                                   "Combo14",
                                   "Combo15",
                                   "F2_FC_FL_Hikikomi_Old_TXT",
                                   "F2_FC_FR_Hikikomi_Old_TXT",
                                   "Check1",
                                   "Combo16",
                                   "Combo17",
                                   "Combo2",
                                   "Text18",
                                   "Combo19",
                                   "Combo20",
                                   "F2_FC_RL_Hikikomi_Old_TXT",
                                   "F2_FC_RR_Hikikomi_Old_TXT",
                                   "Combo21",
                                   "Combo22",
                                   "Combo3",
                                   "Text23",
                                   "Combo24",
                                   "Combo25",
                                   "Check2",
                                   "Combo26",
                                   "Combo27",
                                   "Combo4",
                                   "Text28",
                                   "Combo29",
                                   "Combo30",
                                   "Command1",
                                   "Command2",
                                   "Command3"};
        // TabFocusReason makes the start look like focus reached by Tab.
        Control<QWidget>(form_, "Combo11")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // Records the focused control before each Tab; 33 presses visit all 33 stops and move the
        // focus past Command3.
        for (int i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        // One press after Command3 lands back on Combo11, so the order is a closed cycle with no
        // extra stops.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Combo11"));
    }

    // The reaction of an offset direction list: picks in order, with the flags as given,
    // then "7" typed into the amount box.
    void offsetDirection_data() {
        // check1 and check2 preset the same-as-front boxes; picks holds combo indices with -1 for
        // clearing; text and locked describe the amount box after the picks; focus names the
        // focused control; afterTyping is the box text after typing "7".
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("check1");
        QTest::addColumn<bool>("check2");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("afterTyping");

        // Picking ± (index 2) writes "0" and locks the box while the focus stays on the list, so
        // the typed "7" is refused and "0" remains.
        QTest::newRow("front ± puts 0 and locks")
            << "Combo1"
            << "Text13" << false << false << QList<int>{2} << "0" << true << "Combo1"
            << "0";
        // Going from ± to ＋ keeps the "0" but unlocks the box and focuses it with the text
        // selected, so "7" replaces it.
        QTest::newRow("front ＋ after ± unlocks, 0 selected")
            << "Combo1"
            << "Text13" << false << false << QList<int>{2, 0} << "0" << false << "Text13"
            << "7";
        QTest::newRow("front cleared after ± unlocks")
            << "Combo1"
            << "Text13" << false << false << QList<int>{2, -1} << "0" << false << "Text13"
            << "7";
        QTest::newRow("after front ± locks")
            << "Combo3"
            << "Text23" << false << false << QList<int>{2} << "0" << true << "Combo3"
            << "0";
        QTest::newRow("the other state's flag plays no part")
            << "Combo3"
            << "Text23" << false << true << QList<int>{2} << "0" << true << "Combo3"
            << "0";
        QTest::newRow("rear ± with Check1 clear locks")
            << "Combo2"
            << "Text18" << false << false << QList<int>{2} << "0" << true << "Combo2"
            << "0";
        // With Check1 set, Text18 is disabled, so the pick writes nothing, focus stays on Combo11
        // and the "7" never arrives.
        QTest::newRow("rear ± with Check1 set does nothing")
            << "Combo2"
            << "Text18" << true << false << QList<int>{2} << "" << false << "Combo11"
            << "";
        // Check2 alone leaves the rear before box working: ＋ on the empty box writes nothing but
        // focuses it, so "7" is accepted.
        QTest::newRow("rear ＋ with Check1 clear and Check2 set moves the focus")
            << "Combo2"
            << "Text18" << false << true << QList<int>{0} << "" << false << "Text18"
            << "7";
        // Unlike the front list, clearing the rear list after ± leaves the box at "0" and locked.
        QTest::newRow("rear cleared after ± stays locked")
            << "Combo2"
            << "Text18" << false << false << QList<int>{2, -1} << "0" << true << "Combo2"
            << "0";
        QTest::newRow("rear － after ± unlocks")
            << "Combo2"
            << "Text18" << false << false << QList<int>{2, 1} << "0" << false << "Text18"
            << "7";
        QTest::newRow("after rear － with Check1 set and Check2 clear")
            << "Combo4"
            << "Text28" << true << false << QList<int>{1} << "" << false << "Text28"
            << "7";
        // Check2 disables Text28 the way Check1 disables Text18.
        QTest::newRow("after rear ± with Check2 set does nothing")
            << "Combo4"
            << "Text28" << false << true << QList<int>{2} << "" << false << "Combo11"
            << "";
    }
    void offsetDirection() {
        QFETCH(QString, list);
        QFETCH(QString, box);
        QFETCH(bool, check1);
        QFETCH(bool, check2);
        QFETCH(QList<int>, picks);
        QFETCH(QString, text);
        QFETCH(bool, locked);
        QFETCH(QString, focus);
        QFETCH(QString, afterTyping);

        Control<QCheckBox>(form_, "Check1")->setChecked(check1);
        Control<QCheckBox>(form_, "Check2")->setChecked(check2);
        // Focus is parked on Combo11 first, so a pick that moves no focus shows as Combo11 in the
        // focus column.
        Control<QWidget>(form_, "Combo11")->setFocus();
        auto* combo = Control<QComboBox>(form_, list);
        auto* amount = Control<QLineEdit>(form_, box);
        // Each setCurrentIndex changes the list's selection as a user pick would; -1 clears it.
        for (int index : picks) combo->setCurrentIndex(index);

        QCOMPARE(amount->text(), text);
        QCOMPARE(amount->isReadOnly(), locked);
        // A ticked same-as-front box disables its rear amount box.
        const bool dropped = (box == "Text18" && check1) || (box == "Text28" && check2);
        QCOMPARE(amount->isEnabled(), !dropped);
        // The input method stays off after any pick.
        QVERIFY(!amount->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // When the pick moved the focus into the box, the whole text is selected and the cursor is
        // at 0. The next key therefore replaces it: "0" selected, then "7" typed, gives "7".
        if (focus == box) {
            QCOMPARE(amount->selectedText(), amount->text());
            QCOMPARE(amount->cursorPosition(), 0);
        }
        // keyClicks goes straight to the box, so a locked or disabled box shows here by keeping
        // its text.
        QTest::keyClicks(amount, "7");
        QCOMPARE(amount->text(), afterTyping);
    }

    void enterPressesOk_data() {
        // One row per kind of control that can hold the focus.
        QTest::addColumn<QString>("focus");
        QTest::newRow("list") << "Combo11";
        QTest::newRow("direction list") << "Combo4";
        QTest::newRow("amount box") << "Text13";
        QTest::newRow("clearance box") << "F2_FC_RR_Hikikomi_Old_TXT";
        QTest::newRow("check box") << "Check2";
    }
    void enterPressesOk() {
        QFETCH(QString, focus);
        auto* control = Control<QWidget>(form_, focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        // KeypadModifier marks the key as the numeric keypad's Enter, so both Return keys are
        // covered.
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
        // The empty form answers each "O K" with the warning.
        QCOMPARE(platform().messages().size(), size_t{2});
    }

    // While the popup is open, Return commits the highlighted item instead of reaching the form:
    // nothing is recorded and the list gains a selection.
    void enterWithListOpenPicksTheItem() {
        auto* list = Control<QComboBox>(form_, "Combo12");
        list->setFocus();
        list->showPopup();
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        // Key_Down moves the highlight onto an item in the popup's view so that Return has
        // something to commit.
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QVERIFY(platform().messages().empty());
        QVERIFY(list->currentIndex() >= 0);
    }

    // The lists make their drop-down part only when it first opens; it shows the list's
    // bold program font all the same.
    void openedListShowsItsItemsInTheListsFont() {
        auto* list = Control<QComboBox>(form_, "Combo12");
        QCOMPARE(list->findChildren<QAbstractItemView*>().size(), qsizetype{0});
        list->showPopup();
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        // The popup's window and the view are compared separately, since either could carry a font
        // of its own.
        QCOMPARE(list->view()->window()->font(), list->font());
        QCOMPARE(list->view()->font(), list->font());
        QVERIFY(list->view()->font().bold());
        // Closes the popup so it does not remain the active popup.
        list->hidePopup();
    }

    void incompleteSetWarnsAndKeepsTheForm() {
        FillComplete(form_);
        // Clearing Combo16, a rim diameter list, leaves exactly one entry missing from an
        // otherwise full set.
        Control<QComboBox>(form_, "Combo16")->setCurrentIndex(-1);
        Control<QWidget>(form_, "Text23")->setFocus();
        // The input is captured before Return, so the case can show that the warning changes no
        // entry.
        const tarvelo::InputSet before = form_->CurrentInput();
        // QPointer turns null if the form is deleted, which tells a kept form from a closed one.
        QPointer<Form2> form(form_);

        QTest::keyClick(Control<QWidget>(form_, "Text23"), Qt::Key_Return);

        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& warning = platform().messages().front();
        // The text ends with two full-width spaces and is compared exactly.
        QCOMPARE(warning.text, QStringLiteral("項目に未選択または未入力の項目があります。　　"));
        QCOMPARE(warning.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(warning.icon == Platform::Icon::Exclamation);
        QVERIFY(warning.buttons == Platform::Buttons::Ok);
        QVERIFY(!form.isNull());
        QVERIFY(form->isVisible());
        QVERIFY(form->CurrentInput() == before);
        // Focus goes back to the box that had it when Return was pressed.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text23"));
        QVERIFY(Windows("Form4").isEmpty());
    }

    // With Check1 set, the rear before rim diameter and amount may be empty and the set still
    // counts as complete.
    void rearSameAsFrontLeavesTheRearWheelOut() {
        FillComplete(form_);
        Control<QCheckBox>(form_, "Check1")->setChecked(true);
        Control<QComboBox>(form_, "Combo16")->setCurrentIndex(-1);
        Control<QLineEdit>(form_, "Text18")->clear();
        const tarvelo::InputSet set = form_->CurrentInput();
        // CurrentInput mirrors the check boxes: Check1 sets rearSameAsFrontBefore, and Check2,
        // clear here, leaves rearSameAsFrontAfter false.
        QVERIFY(set.rearSameAsFrontBefore);
        QVERIFY(!set.rearSameAsFrontAfter);

        QTest::mouseClick(Control<QPushButton>(form_, "Command1"), Qt::LeftButton);
        QVERIFY(platform().messages().empty());
        QCOMPARE(Windows("Form4").size(), 1);
    }

    // A complete set passes: no warning, the input form is deleted and one visible sheet shows the
    // engine's result for the same input.
    void completeSetHandsTheSheetOver() {
        FillComplete(form_);
        const tarvelo::InputSet set = form_->CurrentInput();
        // The example's after front direction reads back as kOffsetMinus, confirming the list
        // index maps to the set value.
        QCOMPARE(set.afterFront.offsetDirection, int{tarvelo::kOffsetMinus});
        QCOMPARE(set.clearanceMm[tarvelo::kRL], QStringLiteral("007"));
        QPointer<Form2> form(form_);

        // Return is sent from the last list, Combo30, and triggers the same hand-over as from any
        // other control.
        QTest::keyClick(Control<QWidget>(form_, "Combo30"), Qt::Key_Return);

        QVERIFY(platform().messages().empty());
        QVERIFY(Windows("Form2").isEmpty());
        // The QPointer is null, so the form was deleted, not only hidden.
        QVERIFY(form.isNull());
        // The move to the sheet leaves an open help viewer open.
        QCOMPARE(platform().helpClosings(), 0);
        const QList<QWidget*> sheets = Windows("Form4");
        QCOMPARE(sheets.size(), 1);
        QWidget* sheet = sheets.front();
        QVERIFY(sheet->isVisible());
        // The sheet holds exactly what the engine computed for the form's entries.
        const tarvelo::Analysis run = tarvelo::AnalyseSet(set);
        QVERIFY(run.sheet.has_value());
        QVERIFY(static_cast<tarvelo::Form4*>(sheet)->Contents() == *run.sheet);

        const auto text = [sheet](const char* name) {
            return Control<QLineEdit>(sheet, QString::fromLatin1(name))->text();
        };
        // Spot checks: diameters with one decimal, and the "007" clearance shown as "7.0".
        QCOMPARE(text("F4_TD_FA_Old_TXT"), QStringLiteral("631.9"));
        QCOMPARE(text("F4_TD_FA_New_TXT"), QStringLiteral("625.3"));
        QCOMPARE(text("F4_FC_RL_Hikikomi_Old_TXT"), QStringLiteral("7.0"));
        QCOMPARE(text("F4_WTF_Kumiawase_New_TXT"),
                 QStringLiteral("ﾎｲｰﾙ：7.5×17 -12  ﾀｲﾔ：215/45-17"));
        QCOMPARE(text("F4_TD_FA_JG_TXT"), QStringLiteral("OK"));
        // The OK background matches the legend's blue swatch in form4_test, and the N G verdict
        // uses the pink one.
        QCOMPARE(Base(Control<QWidget>(sheet, "F4_TD_FA_JG_TXT")), QColor(145, 175, 250));
        QCOMPARE(text("F4_RESULT_TXT"), QStringLiteral("N G"));
        QCOMPARE(Base(Control<QWidget>(sheet, "F4_RESULT_TXT")), QColor(250, 145, 175));
        // An NG judgement colours its comment line's text red.
        QCOMPARE(text("F4_FC_FL_Hikikomi_JG_TXT"), QStringLiteral("NG"));
        QCOMPARE(Control<QWidget>(sheet, "F4_FC_FL_Hikikomi_JGCOM_LBL")
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(250, 0, 0));
        // The sixteenth hidden field keeps its placeholder after the results are shown.
        QCOMPARE(text("F4_UV16"), QStringLiteral("未解析"));
    }

    void statusBar() {
        QCOMPARE(Control<QLabel>(form_, "Panel1")->text(),
                 QStringLiteral("Mode : Tarvelo 2005 Input Mode"));
        // Panel2 holds today's date as yyyy/MM/dd.
        QCOMPARE(Control<QLabel>(form_, "Panel2")->text(),
                 QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        // Panel3 holds a time of one or two hour digits and two minute digits, such as "9:05" or
        // "14:30".
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{1,2}:[0-9]{2}$"))
                    .match(Control<QLabel>(form_, "Panel3")->text())
                    .hasMatch());
    }

    // MenuItemRows supplies one row per Form2 menu item.
    void menus_data() { MenuItemRows("Form2"); }
    void menus() {
        CheckMenuItem(form_);
        // Stops once CheckMenuItem has failed, so the QFETCH and lookups below do not run on a
        // failed row.
        if (QTest::currentTestFailed()) return;
        QFETCH(QString, item);
        auto* action = Control<QAction>(form_, item);
        // Every listed item is enabled and unchecked on the input form.
        QVERIFY(action->isEnabled());
        QVERIFY(!action->isChecked());
    }
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
