#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "form2_entries.h"
#include "gui/input/form2.h"
#include "testdata.h"
#include "testfiles.h"
#include "windows.h"

using tarvelo::Form2;
using tarvelo::InputSet;
using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::FileBytes;
using tarvelo::testing::Fill;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::kCompleteSet;
using tarvelo::testing::Pick;
using tarvelo::testing::RandomBytes;
using tarvelo::testing::ShowActive;
using tarvelo::testing::Type;
using tarvelo::testing::WriteFile;

namespace {

const QString kChangeMessage = QStringLiteral(
    "\r\n半角数字( 0～9 )及び小数点( . )のみ入力可能です。　　\r\n\r\n"
    "・ コピー＆ペーストの場合は元の値を確認して下さい。\r\n   ");
const QString kNotSaved = QStringLiteral("入力データを保存できませんでした。");
const QString kNotRead = QStringLiteral("入力データを読み込めませんでした。");

// "±" in code page 932, quoted as the file holds it.
const QByteArray kZeroOffsetLine("\"\x81\x7d\"");

// The 36 lines of a file that holds nothing but the given lines: 0 on a number line, an
// empty text on a direction line and "0" on a reserved line.
QByteArray FileWith(const QMap<int, QByteArray>& lines) {
    const QList<int> directions{3, 15, 27, 33};
    const QList<int> reserved{8, 9, 11, 12, 20, 21, 23, 24};
    QByteArray bytes;
    for (int line = 1; line <= 36; ++line) {
        QByteArray value = directions.contains(line) ? "\"\""
                           : reserved.contains(line) ? "\"0\""
                                                     : "0";
        bytes += lines.value(line, value) + "\r\n";
    }
    return bytes;
}

// The text as UTF-16 in the byte order of this machine.
QByteArray Utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QString Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

void VerifyWarning(const Platform::Message& message, const QString& headline) {
    QCOMPARE(message.title, QStringLiteral("Tarvelo 2005"));
    QVERIFY(message.icon == Platform::Icon::Exclamation);
    QVERIFY(message.buttons == Platform::Buttons::Ok);
    // The headline, then the reason, then two ideographic spaces.
    QVERIFY2(message.text.startsWith(headline), qPrintable(message.text));
    QVERIFY2(message.text.endsWith(QStringLiteral("　　")), qPrintable(message.text));
    QVERIFY2(message.text.size() > headline.size() + 2, qPrintable(message.text));
}

// Lets writes of this process grow no file beyond a few bytes, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

class Form2FileTest : public InputFormTest {
    Q_OBJECT

  private slots:
    // Both dialogs start with "*.ipw" and the one filter entry; cancelling does nothing.
    void cancelledDialog_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << "mnuFileSave" << true;
        QTest::newRow("open") << "mnuFileOpen" << false;
    }
    void cancelledDialog() {
        QFETCH(QString, command);
        QFETCH(bool, save);
        Fill(form_, {{"Combo11", "15"}, {"Combo1", "±"}});
        const InputSet before = form_->CurrentInput();
        platform().ReturnNextFile(std::nullopt);

        Control<QAction>(form_, command)->trigger();

        QCOMPARE(platform().fileDialogs().size(), size_t{1});
        const Platform::FileDialog& dialog = platform().fileDialogs().front();
        QCOMPARE(dialog.title, QString());
        QCOMPARE(dialog.presetName, QStringLiteral("*.ipw"));
        QCOMPARE(dialog.filter, QStringLiteral("InputData(*.ipw)"));
        if (save) QVERIFY(dialog.confirmOverwrite);
        QVERIFY(platform().messages().empty());
        QVERIFY(form_->CurrentInput() == before);
        QCOMPARE(Focused(), QStringLiteral("Combo1"));
        QVERIFY(QDir(dir().path()).isEmpty());
    }

    // Saved with Ctrl+S under a name without extension, opened with Ctrl+O into a fresh
    // form: every list and box comes back and the focus ends on "O K".
    void roundTrip() {
        Fill(form_, kCompleteSet);
        const InputSet saved = form_->CurrentInput();
        const QString path = dir().filePath(QStringLiteral("car"));
        platform().ReturnNextFile(path);
        QTest::keyClick(Control<QWidget>(form_, "Text28"), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(QDir(dir().path()).entryList(QDir::Files), QStringList{"car"});
        const QByteArray bytes = FileBytes(path);
        QVERIFY(
            bytes.startsWith("15\r\n6.5\r\n\"\x81\x7b\"\r\n45\r\n195\r\n55\r\n12.5\r\n"
                             "\"0\"\r\n\"0\"\r\n10\r\n\"0\"\r\n\"0\"\r\n16\r\n7\r\n"
                             "\"\x81\x7c\"\r\n8\r\n"));
        QCOMPARE(bytes.count("\r\n"), 36);
        tarvelo::testing::CloseAll();

        auto* fresh = new Form2();
        QVERIFY(ShowActive(fresh));
        platform().ReturnNextFile(path);
        QTest::keyClick(Control<QWidget>(fresh, "Combo11"), Qt::Key_O, Qt::ControlModifier);

        QVERIFY(fresh->CurrentInput() == saved);
        QCOMPARE(Control<QLineEdit>(fresh, "Text23")->text(), QStringLiteral("0"));
        QVERIFY(Control<QLineEdit>(fresh, "Text23")->isReadOnly());
        QVERIFY(!Control<QLineEdit>(fresh, "Text13")->isReadOnly());
        QCOMPARE(Focused(), QStringLiteral("Command1"));
        QVERIFY(platform().messages().empty());
        QCOMPARE(platform().fileDialogs().size(), size_t{2});
    }

    // The box is stored after the 36 values: the form it is opened into gets the tick, keeps
    // its own before-rear wheel lists where the file holds 0 and no direction, and its
    // amount box stays empty as the tick left it.
    void fileSavedWithCheck1() {
        Fill(form_, kCompleteSet);
        Control<QCheckBox>(form_, "Check1")->click();
        const QString path = dir().filePath(QStringLiteral("same.ipw"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QVERIFY(FileBytes(path).contains("\r\n0\r\n0\r\n\"\"\r\n0\r\n205\r\n50\r\n"));
        QVERIFY(FileBytes(path).endsWith("\r\n\"SAME1\"\r\n1\r\n0\r\n"));
        tarvelo::testing::CloseAll();

        auto* fresh = new Form2();
        QVERIFY(ShowActive(fresh));
        Fill(fresh, {{"Combo16", "18"}, {"Combo17", "8"}, {"Combo2", "－"}, {"Text18", "33"}});
        platform().ReturnNextFile(path);
        Control<QAction>(fresh, "mnuFileOpen")->trigger();

        QCOMPARE(Control<QComboBox>(fresh, "Combo16")->currentText(), QStringLiteral("18"));
        QCOMPARE(Control<QComboBox>(fresh, "Combo17")->currentText(), QStringLiteral("8"));
        QCOMPARE(Control<QComboBox>(fresh, "Combo2")->currentText(), QStringLiteral("－"));
        QCOMPARE(Control<QLineEdit>(fresh, "Text18")->text(), QString());
        QCOMPARE(Control<QComboBox>(fresh, "Combo19")->currentText(), QStringLiteral("205"));
        QVERIFY(Control<QCheckBox>(fresh, "Check1")->isChecked());
        QVERIFY(!Control<QCheckBox>(fresh, "Check2")->isChecked());
        QVERIFY(platform().messages().empty());
    }

    // Files written by hand, opened into a form whose Combo11 holds 15.
    void fileContents_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("11 as a rim diameter") << FileWith({{1, "11"}}) << "Combo11"
                                              << "15" << false << QStringList{};
        QTest::newRow("-5 as an offset amount") << FileWith({{4, "-5"}}) << "Text13"
                                                << "" << false << QStringList{kChangeMessage};
        QTest::newRow("± on line 3 with the amount of line 4")
            << FileWith({{3, kZeroOffsetLine}, {4, "12"}}) << "Text13"
            << "12" << true << QStringList{};
        // "４８" in code page 932: no number, neither 0 nor 48; nor is an empty line.
        const QString notNumber = QStringLiteral(
            "入力データの一部を読み込めませんでした。\r\n「変更前 前輪 ホイールオフセット量」"
            "の値は数値ではないため、空欄にしました。数値は半角の数字で入力してください。　　");
        QTest::newRow("full-width digits as an offset amount")
            << FileWith({{4, "\x82\x53\x82\x57"}}) << "Text13"
            << "" << false << QStringList{notNumber};
        QTest::newRow("an empty offset line") << FileWith({{4, ""}}) << "Text13"
                                              << "" << false << QStringList{notNumber};
        QTest::newRow("point five") << FileWith({{7, ".5"}}) << "F2_FC_FL_Hikikomi_Old_TXT"
                                    << "0.5" << false << QStringList{};
        QTest::newRow("more digits than a box takes typed")
            << FileWith({{22, "123.25"}}) << "F2_FC_RR_Hikikomi_Old_TXT"
            << "123.25" << false << QStringList{};
        QTest::newRow("five digits") << FileWith({{4, "12345"}}) << "Text13"
                                     << "12345" << false << QStringList{};
        QTest::newRow("fewer than 36 fields, missing amounts count as 0")
            << QByteArray("16\r\n7\r\n") << "Text28"
            << "0" << false << QStringList{};
        QTest::newRow("fewer than 36 fields, present ones used")
            << QByteArray("16\r\n7\r\n") << "Combo11"
            << "16" << false << QStringList{};
    }
    void fileContents() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(bool, locked);
        QFETCH(QStringList, messages);
        Pick(form_, "Combo11", "15");
        const QString path = dir().filePath(QStringLiteral("fixture.ipw"));
        QVERIFY(WriteFile(path, bytes));
        platform().ReturnNextFile(path);

        Control<QAction>(form_, "mnuFileOpen")->trigger();

        if (auto* list = form_->findChild<QComboBox*>(control)) {
            QCOMPARE(list->currentText(), text);
        } else {
            auto* box = Control<QLineEdit>(form_, control);
            QCOMPARE(box->text(), text);
            QCOMPARE(box->isReadOnly(), locked);
        }
        QStringList shown;
        for (const Platform::Message& m : platform().messages()) shown << m.text;
        QCOMPARE(shown, messages);
        QCOMPARE(Focused(), QStringLiteral("Command1"));
    }

    // What a box holds goes into the file as its number and comes back whole, however
    // many characters that number takes: a second save gives the same bytes.
    void boxValuesSurviveTwoSaves_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reopened");
        QTest::newRow(".125") << ".125"
                              << "0.125";
        QTest::newRow(".001") << ".001"
                              << "0.001";
        QTest::newRow(".075") << ".075"
                              << "0.075";
        QTest::newRow(".5") << ".5"
                            << "0.5";
        QTest::newRow("0.5") << "0.5"
                             << "0.5";
        QTest::newRow("12.5") << "12.5"
                              << "12.5";
        QTest::newRow("9999") << "9999"
                              << "9999";
    }
    void boxValuesSurviveTwoSaves() {
        QFETCH(QString, typed);
        QFETCH(QString, reopened);
        const QStringList boxes{"Text23", "F2_FC_RL_Hikikomi_Old_TXT"};
        for (const QString& box : boxes) Type(form_, box, typed);
        const QString first = dir().filePath(QStringLiteral("first.ipw"));
        platform().ReturnNextFile(first);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        tarvelo::testing::CloseAll();

        auto* fresh = new Form2();
        QVERIFY(ShowActive(fresh));
        platform().ReturnNextFile(first);
        Control<QAction>(fresh, "mnuFileOpen")->trigger();
        for (const QString& box : boxes) QCOMPARE(Control<QLineEdit>(fresh, box)->text(), reopened);
        QCOMPARE(fresh->CurrentInput().afterFront.offsetMm, reopened);
        const QString second = dir().filePath(QStringLiteral("second.ipw"));
        platform().ReturnNextFile(second);
        Control<QAction>(fresh, "mnuFileSave")->trigger();

        QVERIFY(platform().messages().empty());
        const QByteArray bytes = FileBytes(first);
        QCOMPARE(bytes.split('\n').value(27), reopened.toLatin1() + '\r');  // line 28
        QCOMPARE(FileBytes(second), bytes);
    }

    // A box given a longer text by a file takes no further typing; once shortened, it
    // takes 4 characters again.
    void longTextFromAFileLimitsTyping() {
        const QString path = dir().filePath(QStringLiteral("long.ipw"));
        QVERIFY(WriteFile(path, FileWith({{4, "12345"}})));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileOpen")->trigger();
        auto* box = Control<QLineEdit>(form_, "Text13");
        box->setFocus(Qt::MouseFocusReason);
        box->end(false);
        QTest::keyClick(box, Qt::Key_6);
        QCOMPARE(box->text(), QStringLiteral("12345"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_6);
        QCOMPARE(box->text(), QStringLiteral("1234"));
        QVERIFY(platform().messages().empty());
    }

    // The values a file puts into a group that is the front wheel show on its flat grey
    // face in a darker grey. The file ticks the box, and the tick empties the group's
    // offset box.
    void greyedGroupShowsTheFileValues() {
        const QString path = dir().filePath(QStringLiteral("rear.ipw"));
        QVERIFY(
            WriteFile(path, FileWith({{13, "16"}, {14, "7"}, {15, "\"\x81\x7b\""}, {16, "45"}}) +
                                "\"SAME1\"\r\n1\r\n0\r\n"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileOpen")->trigger();
        QVERIFY(Control<QCheckBox>(form_, "Check1")->isChecked());
        QVERIFY(!Control<QLineEdit>(form_, "Text18")->isEnabled());
        QCOMPARE(Control<QLineEdit>(form_, "Text18")->text(), QString());

        const QColor face(190, 190, 190);
        const QColor text(80, 80, 80);
        const std::pair<const char*, const char*> shown[] = {
            {"Combo16", "16"}, {"Combo17", "7"}, {"Combo2", "＋"}};
        for (const auto& [name, value] : shown) {
            auto* control = Control<QWidget>(form_, name);
            QVERIFY(!control->isEnabled());
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                QCOMPARE(list->currentText(), QString::fromUtf8(value));
            } else {
                QCOMPARE(Control<QLineEdit>(form_, name)->text(), QString::fromUtf8(value));
            }
            const QImage image = control->grab().toImage();
            // One flat colour from top to bottom, not a shaded button.
            const int middle = image.width() / 2;
            QCOMPARE(image.pixelColor(middle, 3), face);
            QCOMPARE(image.pixelColor(middle, image.height() - 4), face);
            // The value's strokes reach the text colour, far darker than the face and the
            // frame around it.
            int darkest = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            QVERIFY2(darkest <= qGray(text.rgb()) + 20,
                     qPrintable(QStringLiteral("%1: %2").arg(name).arg(darkest)));
        }
    }

    // A save that fails says so, and an earlier file keeps every byte.
    void failedSave_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("folder that does not exist") << "no-such-folder/car.ipw" << false;
        QTest::newRow("name of a folder") << "folder" << false;
        QTest::newRow("disk full over an earlier file") << "car.ipw" << true;
    }
    void failedSave() {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        QVERIFY(QDir(dir().path()).mkdir(QStringLiteral("folder")));
        const QByteArray earlier = FileWith({{1, "13"}, {2, "5"}});
        QVERIFY(WriteFile(dir().filePath(QStringLiteral("car.ipw")), earlier));
        Fill(form_, kCompleteSet);
        platform().ReturnNextFile(dir().filePath(name));
        {
            std::optional<FileSizeLimit> limit;
            if (diskFull) limit.emplace(16);
            Control<QAction>(form_, "mnuFileSave")->trigger();
        }

        QCOMPARE(platform().messages().size(), size_t{1});
        VerifyWarning(platform().messages().front(), kNotSaved);
        QCOMPARE(FileBytes(dir().filePath(QStringLiteral("car.ipw"))), earlier);
        QCOMPARE(
            QDir(dir().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"car.ipw", "folder"}));
        QVERIFY(QDir(dir().filePath(QStringLiteral("folder"))).isEmpty());
    }

    // A file that cannot be read, or of which not one value can be read, leaves the
    // entries, the locks and the focus as they were, and says why on a line of its own.
    void failedOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");  // empty: any reason
        const QString nothingReadable =
            QStringLiteral("入力データとして読み取れる値が1つもありません。");
        QTest::newRow("missing file") << "missing.ipw" << QByteArray()
                                      << QStringLiteral("ファイルまたはフォルダが見つかりません。");
        QTest::newRow("folder") << "folder" << QByteArray() << QString();
        QTest::newRow("empty file") << "empty.ipw" << QByteArray("") << nothingReadable;
        QTest::newRow("random bytes") << "random.ipw" << RandomBytes(4096) << nothingReadable;
        QTest::newRow("UTF-16 text")
            << "utf16.ipw" << QByteArray("\xff\xfe") + Utf16(QString::fromLatin1(FileWith({})))
            << nothingReadable;
        QTest::newRow("UTF-8 text")
            << "notes.ipw" << QStringLiteral("前輪：15インチ\r\n後輪：16インチ\r\n").toUtf8()
            << nothingReadable;
    }
    void failedOpen() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir().path()).mkdir(QStringLiteral("folder")));
        if (!bytes.isNull()) QVERIFY(WriteFile(dir().filePath(name), bytes));
        Fill(form_, {{"Combo11", "15"}, {"Combo1", "±"}, {"Combo2", "＋"}, {"Text18", "45"}});
        Type(form_, "F2_FC_FL_Hikikomi_Old_TXT", "3");
        Control<QWidget>(form_, "F2_FC_FL_Hikikomi_Old_TXT")->setFocus();
        const InputSet before = form_->CurrentInput();
        platform().ReturnNextFile(dir().filePath(name));

        Control<QAction>(form_, "mnuFileOpen")->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& warning = platform().messages().front();
        VerifyWarning(warning, kNotRead);
        const QStringList lines = warning.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], kNotRead);
        if (!reason.isEmpty()) QCOMPARE(lines[1], reason + QStringLiteral("　　"));
        QVERIFY(form_->CurrentInput() == before);
        QVERIFY(Control<QLineEdit>(form_, "Text13")->isReadOnly());
        QCOMPARE(Control<QLineEdit>(form_, "Text28")->text(), QString());
        QCOMPARE(Focused(), QStringLiteral("F2_FC_FL_Hikikomi_Old_TXT"));
    }

    // A file without the ticks' block means no ticks: opened after one with both ticks, it
    // saves byte for byte.
    void fileWithoutTicksAfterOneWithThem() {
        platform().ReturnNextFile(tarvelo::testing::kTestData + "same.ipw");
        Control<QAction>(form_, "mnuFileOpen")->trigger();
        QVERIFY(Control<QCheckBox>(form_, "Check1")->isChecked());
        QVERIFY(Control<QCheckBox>(form_, "Check2")->isChecked());
        // The settings menu's marks follow the boxes the file ticked.
        QVERIFY(Control<QAction>(form_, "mnuBeforeSameFront")->isChecked());
        QVERIFY(Control<QAction>(form_, "mnuAfterSameFront")->isChecked());
        platform().ReturnNextFile(tarvelo::testing::kTestData + "complete.ipw");
        Control<QAction>(form_, "mnuFileOpen")->trigger();
        QVERIFY(!Control<QCheckBox>(form_, "Check1")->isChecked());
        QVERIFY(!Control<QCheckBox>(form_, "Check2")->isChecked());
        QVERIFY(!Control<QAction>(form_, "mnuBeforeSameFront")->isChecked());
        QVERIFY(!Control<QAction>(form_, "mnuAfterSameFront")->isChecked());
        QVERIFY(Control<QLineEdit>(form_, "Text28")->isEnabled());
        QCOMPARE(Control<QLineEdit>(form_, "Text28")->text(), QStringLiteral("38"));
        const QString path = dir().filePath(QStringLiteral("saved.ipw"));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QCOMPARE(FileBytes(path), FileBytes(tarvelo::testing::kTestData + "complete.ipw"));
        QVERIFY(platform().messages().empty());
    }

    // A file with a few values that are not code page 932 is read; the warning then names
    // their lines, which count as missing: a box is left empty, not read as 0.
    void undecodableValuesAreNamed() {
        const QString path = dir().filePath(QStringLiteral("mixed.ipw"));
        QVERIFY(WriteFile(path, FileWith({{1, "15"}, {7, "\xff"}, {15, "\"\x81\""}, {16, "12"}})));
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileOpen")->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().text,
                 QStringLiteral("入力データの一部を読み込めませんでした。\r\n7、15 行目の値は"
                                "読み取れない文字を含むため、値なしとして扱いました。　　"));
        QCOMPARE(Control<QComboBox>(form_, "Combo11")->currentText(), QStringLiteral("15"));
        QCOMPARE(Control<QLineEdit>(form_, "F2_FC_FL_Hikikomi_Old_TXT")->text(), QString());
        QCOMPARE(Control<QLineEdit>(form_, "Text18")->text(), QStringLiteral("12"));
        QCOMPARE(Focused(), QStringLiteral("Command1"));
    }
};

QTEST_MAIN(Form2FileTest)
#include "form2_file_test.moc"
