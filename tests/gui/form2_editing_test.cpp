/*
 * Exercises Form2's number boxes, rear-wheel checkboxes and clear commands through the
 * InputFormTest fixture, whose init gives a fresh form_ and whose platform() records each message
 * box. A refused keystroke leaves its box as it was and raises one exclamation message naming that
 * box. Text that arrives whole, by paste or setText, is checked as a whole and emptied with a
 * fixed message. Ticking Check1 or Check2 erases and greys the matching rear group, with a menu
 * action kept in step, while Command2 and mnuDataClear both empty every entry but differ on the
 * two boxes.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "form2_entries.h"
#include "gui/input/form2.h"
#include "windows.h"

using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::Fill;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::kCompleteSet;
using tarvelo::testing::kListNames;
using tarvelo::testing::kNumberBoxNames;
using tarvelo::testing::Pick;

namespace {

// The fixed head of every refused-keystroke message; each check appends the line that names the
// box.
const QString kKeystrokeStart =
    QStringLiteral("\r\n半角数字( 0～9 )及び小数点( . )のみ入力可能です。\r\n\r\n");
// Unlike the keystroke message, this one is the same for every box, names no box and ends with
// trailing spaces.
const QString kChangeMessage = QStringLiteral(
    "\r\n半角数字( 0～9 )及び小数点( . )のみ入力可能です。　　\r\n\r\n"
    "・ コピー＆ペーストの場合は元の値を確認して下さい。\r\n   ");
// The face colour of a disabled rear group, set on both the Base and Button roles.
const QColor kGrey(190, 190, 190);
// The darker grey set as the disabled Text and ButtonText colour of that same group.
const QColor kGreyText(80, 80, 80);

// The rear wheel group of each same-as-front box: direction, rim diameter, rim width,
// amount.
const QStringList kBeforeGroup{"Combo2", "Combo16", "Combo17", "Text18"};
// The order matters: tickingDropsTheRearWheel reads the first three names as QComboBox and the
// fourth as QLineEdit.
const QStringList kAfterGroup{"Combo4", "Combo26", "Combo27", "Text28"};

QColor Background(QWidget* w) {
    return w->palette().color(QPalette::Base);
}

// An empty name when nothing has focus lets comparisons fail instead of dereferencing null.
QString Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

}  // namespace

class Form2EditingTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void init() {
        InputFormTest::init();
        // Combo16 is sampled before any test greys it, so normal_ is the untouched Base colour
        // that re-enabled and cleared controls must return to.
        normal_ = Background(Control<QWidget>(form_, "Combo16"));
    }

    // --- Keystroke filter ---

    void refusedKeystroke_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("key");  // one character, typed with the modifiers
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("line");
        const QString text13 =
            QStringLiteral("・ 変更前前輪ホイールのオフセット量を入力して下さい。　　");
        const QString text18 =
            QStringLiteral("・ 変更前後輪ホイールのオフセット量を入力して下さい。　　");
        QTest::newRow("letter") << "Text13"
                                << ""
                                << "a" << 0 << text13;
        QTest::newRow("minus") << "Text13"
                               << ""
                               << "-" << 0 << text13;
        QTest::newRow("plus") << "Text13"
                              << ""
                              << "+" << 0 << text13;
        QTest::newRow("space") << "Text13"
                               << ""
                               << " " << 0 << text13;
        QTest::newRow("Ctrl+Z") << "Text13"
                                << "4"
                                << "z" << int{Qt::ControlModifier} << text13;
        QTest::newRow("percent") << "Text18"
                                 << "12"
                                 << "%" << 0 << text18;
        QTest::newRow("apostrophe") << "Text18"
                                    << "12"
                                    << "'" << 0 << text18;
        QTest::newRow("comma, after front")
            << "Text23"
            << "1"
            << "," << 0
            << QStringLiteral("・ 変更後前輪ホイールのオフセット量を入力して下さい。　　");
        QTest::newRow("letter, after rear")
            << "Text28"
            << ""
            << "e" << 0
            << QStringLiteral("・ 変更後後輪ホイールのオフセット量を入力して下さい。　　");
        QTest::newRow("front left clearance")
            << "F2_FC_FL_Hikikomi_Old_TXT"
            << ""
            << "x" << 0
            << QStringLiteral(
                   "・ 変更前の前輪フェンダークリアランス / 左：引込量を入力して下さい。　　");
        QTest::newRow("front right clearance")
            << "F2_FC_FR_Hikikomi_Old_TXT"
            << ""
            << "/" << 0
            << QStringLiteral(
                   "・ 変更前の前輪フェンダークリアランス / 右：引込量を入力して下さい。　　");
        QTest::newRow("rear left clearance")
            << "F2_FC_RL_Hikikomi_Old_TXT"
            << ""
            << "-" << 0
            << QStringLiteral(
                   "・ 変更前の後輪フェンダークリアランス / 左：引込量を入力して下さい。　　");
        // A box already holding four digits still reports a refused letter with the message, not
        // silently.
        QTest::newRow("rear right clearance, full box")
            << "F2_FC_RR_Hikikomi_Old_TXT"
            << "1234"
            << "q" << 0
            << QStringLiteral(
                   "・ 変更前の後輪フェンダークリアランス / 右：引込量を入力して下さい。　　");
    }
    void refusedKeystroke() {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(QString, key);
        QFETCH(int, modifiers);
        QFETCH(QString, line);
        auto* edit = Control<QLineEdit>(form_, box);
        edit->setText(start);
        edit->setFocus();

        // Each row's key is one Latin-1 character, so toLatin1 selects the char overload of
        // keyClick. The Ctrl+Z row shows that even the undo shortcut is refused, with the text
        // kept at 4.
        QTest::keyClick(edit, key.at(0).toLatin1(), Qt::KeyboardModifiers(modifiers));

        // The text stays exactly as set, exactly one message is recorded, and the focus stays in
        // the box.
        QCOMPARE(edit->text(), start);
        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& message = platform().messages().front();
        QCOMPARE(message.text, kKeystrokeStart + line);
        QCOMPARE(message.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(message.icon == Platform::Icon::Exclamation);
        QVERIFY(message.buttons == Platform::Buttons::Ok);
        QCOMPARE(Focused(), box);
    }

    // "±" locks the amount box; typing into it still runs the filter.
    void lockedBoxStillFilters() {
        Pick(form_, "Combo1", "±");
        auto* edit = Control<QLineEdit>(form_, "Text13");
        QVERIFY(edit->isReadOnly());
        QTest::keyClick(edit, '5');
        // The digit raises no message even though the read-only box takes nothing; only the letter
        // is reported.
        QVERIFY(platform().messages().empty());
        QTest::keyClick(edit, 'k');
        // The locked box still reads 0 after both keys.
        QCOMPARE(edit->text(), QStringLiteral("0"));
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().text,
                 kKeystrokeStart +
                     QStringLiteral("・ 変更前前輪ホイールのオフセット量を入力して下さい。　　"));
    }

    // Digits, the point and the editing keys reach the box; emptying it raises nothing.
    void editingKeysPass() {
        auto* edit = Control<QLineEdit>(form_, "F2_FC_FR_Hikikomi_Old_TXT");
        edit->setFocus();
        // The filter passes each point on its own and does not check the number's shape, so 1.2.
        // with two points is accepted.
        QTest::keyClicks(edit, "1.2.");
        QCOMPARE(edit->text(), QStringLiteral("1.2."));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("1.2"));
        QTest::keyClick(edit, Qt::Key_Left);
        // Left moves the cursor before the 2 and Delete removes it, leaving 1.
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("1."));
        // Ctrl+L must pass without a message; the empty-message check below covers it.
        QTest::keyClick(edit, Qt::Key_L, Qt::ControlModifier);

        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1."));
        // Cut empties the box and paste restores 1. from the clipboard, so the whole-text check
        // accepts what the filter accepts.
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("1."));
        // Two backspaces take 1. down to nothing, and an empty box raises no message.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QVERIFY(platform().messages().empty());

        // Enter passes the filter and presses "O K", which finds the form incomplete.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().text,
                 QStringLiteral("項目に未選択または未入力の項目があります。　　"));
    }

    // --- Change check ---

    // A text that arrives whole, pasted or set by a command, is checked as a whole.
    void changeCheck_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("after");
        // A row with an empty after expects the box to be emptied with kChangeMessage; a row with
        // text expects that text to be kept silently.
        QTest::newRow("comma pasted") << "F2_FC_RL_Hikikomi_Old_TXT"
                                      << "1,5" << true << "";
        QTest::newRow("letter pasted") << "Text23"
                                       << "4a" << true << "";
        QTest::newRow("full-width digit pasted") << "Text28"
                                                 << "１2" << true << "";
        // setText involves no keystroke, yet -5 and 1E3 are still caught, so the check does not
        // depend on typing.
        QTest::newRow("negative set") << "Text18"
                                      << "-5" << false << "";
        QTest::newRow("exponent set") << "F2_FC_FL_Hikikomi_Old_TXT"
                                      << "1E3" << false << "";
        QTest::newRow("points pass") << "Text13"
                                     << "1.2." << true << "1.2.";
        // The box keeps at most four characters: 123456 becomes 1234 with no message.
        QTest::newRow("long paste cut to four") << "Text13"
                                                << "123456" << true << "1234";
    }
    void changeCheck() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, after);
        auto* edit = Control<QLineEdit>(form_, box);
        edit->setText(QStringLiteral("9"));
        edit->setFocus();
        // Selecting all makes the paste replace the 9 rather than insert beside it; otherwise 1,5
        // would land after it as 91,5.
        edit->selectAll();
        if (paste) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            edit->setText(text);
        }

        QCOMPARE(edit->text(), after);
        if (after.isEmpty()) {
            QCOMPARE(platform().messages().size(), size_t{1});
            const Platform::Message& message = platform().messages().front();
            QCOMPARE(message.text, kChangeMessage);
            QCOMPARE(message.title, QStringLiteral("Tarvelo 2005"));
            QVERIFY(message.icon == Platform::Icon::Exclamation);
            QVERIFY(message.buttons == Platform::Buttons::Ok);
            // After emptying the box, the focus stays in it, as it does after a refused keystroke.
            QCOMPARE(Focused(), box);
        } else {
            QVERIFY(platform().messages().empty());
        }
    }

    // --- Taking the focus ---

    // A box entered by Tab, Shift+Tab or a click keeps its text unselected, so that a
    // digit typed next adds to the amount; only "＋" and "－" select it.
    void focusKeepsTheText_data() {
        // Tab from Combo1 and Shift+Tab from Combo14 both reach Text13, so it lies between them in
        // the tab order; the click comes from Combo11.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");  // 0: a click at the box's right end
        QTest::newRow("Tab") << "Text13"
                             << "Combo1" << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << "Text13"
                                   << "Combo14" << int(Qt::Key_Backtab);
        QTest::newRow("click") << "Text13"
                               << "Combo11" << 0;
        QTest::newRow("Tab into a clearance box")
            << "F2_FC_FR_Hikikomi_Old_TXT"
            << "F2_FC_FL_Hikikomi_Old_TXT" << int(Qt::Key_Tab);
        QTest::newRow("click on a clearance box") << "F2_FC_RR_Hikikomi_Old_TXT"
                                                  << "Combo30" << 0;
    }
    void focusKeepsTheText() {
        QFETCH(QString, box);
        QFETCH(QString, from);
        QFETCH(int, key);
        auto* edit = Control<QLineEdit>(form_, box);
        tarvelo::testing::Type(form_, box, QStringLiteral("34"));
        Control<QWidget>(form_, from)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Focused(), from);

        if (key == 0) {
            // A click 3 pixels from the right edge puts the cursor after 34, so the typed 5 lands
            // at the end.
            QTest::mouseClick(edit, Qt::LeftButton, {},
                              QPoint(edit->width() - 3, edit->height() / 2));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        QCOMPARE(Focused(), box);
        // QLineEdit normally selects all its text when entered by Tab or Shift+Tab; the form must
        // prevent that, or the 5 would replace 34 instead of giving 345.
        QCOMPARE(edit->selectedText(), QString());
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->text(), QStringLiteral("345"));
        QVERIFY(platform().messages().empty());
    }

    // "＋" still selects the amount, and that selection survives the focus arriving.
    void directionSelectsTheAmount() {
        auto* edit = Control<QLineEdit>(form_, "Text18");
        tarvelo::testing::Type(form_, "Text18", QStringLiteral("34"));
        // Combo2 takes the focus as if by Tab before ＋ is picked, and the pick moves the focus on
        // to Text18.
        Control<QWidget>(form_, "Combo2")->setFocus(Qt::TabFocusReason);
        Pick(form_, "Combo2", "＋");
        QCOMPARE(Focused(), QStringLiteral("Text18"));
        // The whole amount is selected, so the next digit replaces it: 34 becomes 5.
        QCOMPARE(edit->selectedText(), QStringLiteral("34"));
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->text(), QStringLiteral("5"));
    }

    // --- Same as the front wheel ---

    void tickingDropsTheRearWheel_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<QStringList>("tyre");
        QTest::newRow("before") << "Check1" << kBeforeGroup << QStringList{"Combo19", "Combo20"};
        QTest::newRow("after") << "Check2" << kAfterGroup << QStringList{"Combo29", "Combo30"};
    }
    void tickingDropsTheRearWheel() {
        QFETCH(QString, box);
        QFETCH(QStringList, group);
        QFETCH(QStringList, tyre);
        // Fill sets every entry from kCompleteSet; filled is the form's own reading of that input
        // and the base for the expected set after unticking.
        Fill(form_, kCompleteSet);
        const tarvelo::InputSet filled = form_->CurrentInput();
        auto* check = Control<QCheckBox>(form_, box);
        check->setFocus();

        // Space toggles the focused checkbox, the same path a keyboard user takes.
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(check->isChecked());
        for (const QString& name : group) {
            auto* control = Control<QWidget>(form_, name);
            QVERIFY2(!control->isEnabled(), qPrintable(name));
            QCOMPARE(Background(control), kGrey);
            // Base and Button are both grey, so lists and the number box in the group show the
            // same face.
            QCOMPARE(control->palette().color(QPalette::Button), kGrey);
            // Whatever the group shows later is written in a grey darker than its face.
            QCOMPARE(control->palette().color(QPalette::Disabled, QPalette::Text), kGreyText);
            QCOMPARE(control->palette().color(QPalette::Disabled, QPalette::ButtonText), kGreyText);
        }
        for (const QString& name : tyre) {
            auto* list = Control<QComboBox>(form_, name);
            QVERIFY(list->isEnabled());
            // The tyre lists keep their filled value and normal face; only the wheel group is
            // dropped.
            QVERIFY(list->currentIndex() >= 0);
            QCOMPARE(Background(list), normal_);
        }

        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(!check->isChecked());
        for (const QString& name : group) {
            auto* control = Control<QWidget>(form_, name);
            QVERIFY(control->isEnabled());
            QCOMPARE(Background(control), normal_);
            // The disabled text colour returns to the application palette for that widget, so no
            // grey override remains.
            QCOMPARE(control->palette().color(QPalette::Disabled, QPalette::Text),
                     QApplication::palette(control).color(QPalette::Disabled, QPalette::Text));
        }
        // What ticking erased stays erased; everything else is as it was.
        QCOMPARE(Control<QComboBox>(form_, group[0])->currentIndex(), -1);
        QCOMPARE(Control<QComboBox>(form_, group[1])->currentIndex(), -1);
        QCOMPARE(Control<QComboBox>(form_, group[2])->currentIndex(), -1);
        QCOMPARE(Control<QLineEdit>(form_, group[3])->text(), QString());
        // expected is filled with only the rear-wheel fields of the ticked box's side erased; the
        // direction becomes kNoDirection rather than being cleared.
        tarvelo::InputSet expected = filled;
        tarvelo::WheelTyreSpec& rear = box == "Check1" ? expected.beforeRear : expected.afterRear;
        rear.rimDiameterInch.clear();
        rear.rimWidthInch.clear();
        rear.offsetDirection = tarvelo::kNoDirection;
        rear.offsetMm.clear();
        // InputSet's == compares the whole reading, so any other field changed by ticking would
        // show here.
        QVERIFY(form_->CurrentInput() == expected);
        QVERIFY(platform().messages().empty());
    }

    // The menu item's mark follows the box; the command goes by the box.
    void menuToggle_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("other");
        QTest::newRow("before") << "mnuBeforeSameFront"
                                << "Check1"
                                << "Check2";
        QTest::newRow("after") << "mnuAfterSameFront"
                               << "Check2"
                               << "Check1";
    }
    void menuToggle() {
        QFETCH(QString, item);
        QFETCH(QString, box);
        QFETCH(QString, other);
        auto* action = Control<QAction>(form_, item);
        auto* check = Control<QCheckBox>(form_, box);
        // The action starts checkable and unmarked, matching the unticked box.
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());

        // Triggering ticks the box and marks the item while leaving the other side's box alone; a
        // second trigger undoes both.
        action->trigger();
        QVERIFY(check->isChecked());
        QVERIFY(action->isChecked());
        QVERIFY(!Control<QCheckBox>(form_, other)->isChecked());
        action->trigger();
        QVERIFY(!check->isChecked());
        QVERIFY(!action->isChecked());

        // The mark follows the box, whichever way it was set: cleared by a click after the
        // menu ticked it, ticked by a click.
        action->trigger();
        // Clicks at x 6, near the box's left edge, untick and then tick the box, and the mark
        // follows each click.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!check->isChecked());
        QVERIFY(!action->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(check->isChecked());
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(!check->isChecked());
        QVERIFY(!action->isChecked());
        // After the last untick, the group's rim diameter list is enabled again.
        QVERIFY(Control<QWidget>(form_, box == "Check1" ? "Combo16" : "Combo26")->isEnabled());
    }

    // --- Data clear ---

    // Both boxes ticked (the first by the menu, so that its mark is on), every entry filled
    // and the front amount boxes locked by "±".
    void dataClear_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("boxesAfter");
        QTest::newRow("button") << "Command2" << false;
        // The button unticks both boxes; the menu item leaves them ticked, so their groups stay
        // grey and disabled.
        QTest::newRow("menu item") << "mnuDataClear" << true;
    }
    void dataClear() {
        QFETCH(QString, command);
        QFETCH(bool, boxesAfter);
        Fill(form_, kCompleteSet);
        Pick(form_, "Combo1", "±");
        // The first box is ticked by its menu item, so its mark is on, and the second by a click,
        // so both routes meet the clear.
        Control<QAction>(form_, "mnuBeforeSameFront")->trigger();
        Control<QCheckBox>(form_, "Check2")->click();
        // The focus starts on Combo30 so that its move to Combo11 can be seen.
        Control<QWidget>(form_, "Combo30")->setFocus();

        if (command == "Command2") {
            Control<QPushButton>(form_, command)->click();
        } else {
            Control<QAction>(form_, command)->trigger();
        }

        // Every list ends with no item and every number box ends empty, whichever command ran.
        for (const QString& name : kListNames) {
            QCOMPARE(Control<QComboBox>(form_, name)->currentIndex(), -1);
        }
        for (const QString& name : kNumberBoxNames) {
            QCOMPARE(Control<QLineEdit>(form_, name)->text(), QString());
        }
        QCOMPARE(Control<QCheckBox>(form_, "Check1")->isChecked(), boxesAfter);
        QCOMPARE(Control<QCheckBox>(form_, "Check2")->isChecked(), boxesAfter);
        for (const QString& name : kBeforeGroup + kAfterGroup) {
            auto* control = Control<QWidget>(form_, name);
            QCOMPARE(control->isEnabled(), !boxesAfter);
            QCOMPARE(Background(control), boxesAfter ? kGrey : normal_);
        }
        // The menu marks follow the boxes; neither command touches the hidden fields.
        QCOMPARE(Control<QAction>(form_, "mnuBeforeSameFront")->isChecked(), boxesAfter);
        QCOMPARE(Control<QAction>(form_, "mnuAfterSameFront")->isChecked(), boxesAfter);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(Control<QLineEdit>(form_, QStringLiteral("F2_UV%1").arg(i))->text(),
                     QStringLiteral("0"));
        }
        // Both commands end with the focus on Combo11.
        QCOMPARE(Focused(), QStringLiteral("Combo11"));
        QVERIFY(platform().messages().empty());
    }

    // Emptying a front direction list unlocks its box; a rear box stays locked until a
    // direction is chosen.
    void dataClearAndLockedBoxes() {
        // Combo1 and Combo3 lock the front amounts Text13 and Text23, and Combo2 and Combo4 lock
        // the rear amounts Text18 and Text28, as the checks below show.
        for (const char* list : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
            Pick(form_, QString::fromLatin1(list), "±");
        }
        Control<QPushButton>(form_, "Command2")->click();
        QVERIFY(!Control<QLineEdit>(form_, "Text13")->isReadOnly());
        QVERIFY(!Control<QLineEdit>(form_, "Text23")->isReadOnly());
        QVERIFY(Control<QLineEdit>(form_, "Text18")->isReadOnly());
        QVERIFY(Control<QLineEdit>(form_, "Text28")->isReadOnly());
        // Choosing ＋ on the rear list is what unlocks Text18.
        Pick(form_, "Combo2", "＋");
        QVERIFY(!Control<QLineEdit>(form_, "Text18")->isReadOnly());
    }

    // --- The keyboard alone ---

    void keyboardAlone() {
        auto* check = Control<QCheckBox>(form_, "Check1");
        Control<QWidget>(form_, "F2_FC_FR_Hikikomi_Old_TXT")->setFocus();
        // Tab from the right front clearance box lands on Check1, which follows it in the tab
        // order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("Check1"));
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(check->isChecked());
        // The disabled group is passed over: the next stop is the rear tyre width.
        QTest::keyClick(check, Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("Combo19"));

        // The settings menu by its access keys.
        QTest::keyClick(form_, Qt::Key_S, Qt::AltModifier);
        // Alt+S opens the settings menu as a popup shown through the event loop, so QTRY_VERIFY
        // waits for it; E then chooses the item that unticks Check1 and clears its mark.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(!check->isChecked());
        QVERIFY(!Control<QAction>(form_, "mnuBeforeSameFront")->isChecked());

        // Tab to the data clear button and press it with Enter.
        Control<QWidget>(form_, "Combo30")->setFocus();
        // Combo30 is given a value so that the clear can be seen on it.
        Pick(form_, "Combo30", "45");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Two Tabs from Combo30 reach Command2, so one tab stop lies between them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("Command2"));
        // Enter on the focused button presses it: Combo30 is emptied and the focus moves to
        // Combo11, as in dataClear.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Control<QComboBox>(form_, "Combo30")->currentIndex(), -1);
        QCOMPARE(Focused(), QStringLiteral("Combo11"));
        QVERIFY(platform().messages().empty());
    }

  private:
    // Set again by init before each test.
    QColor normal_;
};

QTEST_MAIN(Form2EditingTest)
#include "form2_editing_test.moc"
