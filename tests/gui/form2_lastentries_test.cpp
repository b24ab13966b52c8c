// Nothing a shop types is lost or misread: an offset beyond its wheel stops "O K", a result
// file leaves the form's entries alone, the "same as front" ticks survive a file, the last
// entries come back after the form closes, and the recent files are one menu away.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "core/files/inputfile.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "gui/results/form7.h"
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
using tarvelo::testing::kTestData;
using tarvelo::testing::Pick;
using tarvelo::testing::ShowActive;
using tarvelo::testing::Type;
using tarvelo::testing::Windows;

namespace {

const QString kNotRead = QStringLiteral("入力データを読み込めませんでした。");

QString Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The texts of a recent-files submenu as the file menu shows it when opened.
QStringList RecentItems(QWidget* window, const char* fileMenu) {
    auto* file = Control<QMenu>(window, QString::fromLatin1(fileMenu));
    emit file->aboutToShow();
    QStringList texts;
    for (QAction* item : Control<QMenu>(window, "mnuFileRecent")->actions())
        texts << item->objectName() + u' ' + item->text();
    return texts;
}

}  // namespace

class Form2LastEntriesTest : public InputFormTest {
    Q_OBJECT

  private slots:
    // A 7 J wheel's offsets end at 101.6 mm: the box's 101 goes to the sheet, 102 and 9999
    // stop at the warning with the focus on the box, and no sheet is shown.
    void okWithAnOffsetBeyondTheWheel_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("line");
        QTest::newRow("101 on 7 J goes on") << "Text13"
                                            << "101" << QString();
        QTest::newRow("102 on 7 J")
            << "Text13"
            << "102"
            << "変更前 前輪 ホイールオフセット量：102 mm（7J のホイールでは "
               "101.6 mm まで）";
        QTest::newRow("9999 on 7 J")
            << "Text13"
            << "9999"
            << "変更前 前輪 ホイールオフセット量：9999 mm（7J のホイールでは "
               "101.6 mm まで）";
        QTest::newRow("9999 on the rear after, 8.5 J")
            << "Text28"
            << "9999"
            << "変更後 後輪 ホイールオフセット量：9999 mm（8.5J のホイールでは 120.65 mm まで）";
    }
    void okWithAnOffsetBeyondTheWheel() {
        QFETCH(QString, box);
        QFETCH(QString, amount);
        QFETCH(QString, line);
        Fill(form_, kCompleteSet);
        Pick(form_, "Combo12", "7");
        Type(form_, box, amount);
        Control<QWidget>(form_, "Combo11")->setFocus();
        QPointer<Form2> form(form_);

        QTest::keyClick(Control<QWidget>(form_, "Combo11"), Qt::Key_Return);

        if (line.isEmpty()) {
            QVERIFY(platform().messages().empty());
            QCOMPARE(Windows("Form4").size(), 1);
            return;
        }
        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& warning = platform().messages().front();
        QCOMPARE(warning.text,
                 QStringLiteral("ホイールオフセット量がホイールの幅を超えています。\r\n") + line);
        QCOMPARE(warning.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(warning.icon == Platform::Icon::Exclamation);
        QVERIFY(!form.isNull() && form->isVisible());
        QCOMPARE(Focused(), box);
        QCOMPARE(Control<QLineEdit>(form_, box)->text(), amount);
        QVERIFY(Windows("Form4").isEmpty());
    }

    // A file's offset beyond its wheel is left empty, with the same words, once for all.
    void openingAFileWithOffsetsBeyondTheirWheels() {
        QList<QByteArray> lines = FileBytes(kTestData + "complete.ipw").split('\n');
        lines[3] = "9999\r";  // Text13 on 6.5 J
        lines[27] = "200\r";  // Text23 on 7 J
        const QString path = dir().filePath("car.ipw");
        QVERIFY(tarvelo::testing::WriteFile(path, lines.join('\n')));

        form_->OpenInputFile(path);

        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().text,
                 QStringLiteral("ホイールオフセット量がホイールの幅を超えています。\r\n"
                                "変更前 前輪 ホイールオフセット量：9999 mm（6.5J のホイールでは "
                                "95.25 mm まで）\r\n"
                                "変更後 前輪 ホイールオフセット量：200 mm（7J のホイールでは "
                                "101.6 mm まで）"));
        QCOMPARE(Control<QLineEdit>(form_, "Text13")->text(), QString());
        QCOMPARE(Control<QLineEdit>(form_, "Text23")->text(), QString());
        QCOMPARE(Control<QLineEdit>(form_, "Text18")->text(), QStringLiteral("40"));
    }

    // The result file's own numbers never reach the boxes: the form keeps what it held.
    void openingAResultFileKeepsTheEntries() {
        Fill(form_, kCompleteSet);
        const InputSet before = form_->CurrentInput();
        platform().ReturnNextFile(kTestData + "analysed.rdw");

        Control<QAction>(form_, "mnuFileOpen")->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(
            platform().messages().front().text,
            kNotRead + QStringLiteral("\r\nこのファイルは解析結果データ（*.rdw）です。ビューワで"
                                      "開いてください。　　"));
        QCOMPARE(platform().messages().front().title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(form_->CurrentInput() == before);
    }

    // Both ticks go into the file, come back ticked in a fresh form, and the set analyses to
    // the same sheet.
    void bothTicksSaveReopenAndAnalyseAlike() {
        Fill(form_, kCompleteSet);
        Control<QCheckBox>(form_, "Check1")->click();
        Control<QCheckBox>(form_, "Check2")->click();
        const InputSet saved = form_->CurrentInput();
        QVERIFY(saved.rearSameAsFrontBefore && saved.rearSameAsFrontAfter);
        const std::optional<tarvelo::ResultSheet> sheet = tarvelo::AnalyseSet(saved).sheet;
        QVERIFY(sheet.has_value());
        const QString path = dir().filePath("same.ipw");
        platform().ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QVERIFY(FileBytes(path).endsWith("\"SAME1\"\r\n1\r\n1\r\n"));

        auto* fresh = new Form2();
        QVERIFY(ShowActive(fresh));
        platform().ReturnNextFile(path);
        Control<QAction>(fresh, "mnuFileOpen")->trigger();

        QVERIFY(platform().messages().empty());
        QVERIFY(Control<QCheckBox>(fresh, "Check1")->isChecked());
        QVERIFY(Control<QCheckBox>(fresh, "Check2")->isChecked());
        QVERIFY(!Control<QComboBox>(fresh, "Combo17")->isEnabled());
        QVERIFY(fresh->CurrentInput() == saved);
        QVERIFY(tarvelo::AnalyseSet(fresh->CurrentInput()).sheet == sheet);
    }

    // However the form closes, its entries are kept, and "前回の入力を開く(&L)" of the next
    // form brings them back.
    void closingKeepsTheLastEntries_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("by the analysis") << "analysis";
        QTest::newRow("to the top menu") << "mnuFileClose";
        QTest::newRow("by the close box") << "close box";
        QTest::newRow("at the program's end") << "mnuFileExit";
    }
    void closingKeepsTheLastEntries() {
        QFETCH(QString, way);
        const QString last = stateFolder() + QStringLiteral("/last.ipw");
        QVERIFY(!Control<QAction>(form_, "mnuFileLast")->isEnabled());
        QCOMPARE(Control<QAction>(form_, "mnuFileLast")->text(),
                 QStringLiteral("前回の入力を開く(&L)"));
        QCOMPARE(Control<QAction>(form_, "mnuFileLast")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        Fill(form_, kCompleteSet);
        Control<QCheckBox>(form_, "Check2")->click();
        const InputSet set = form_->CurrentInput();

        if (way == u"analysis") {
            Control<QPushButton>(form_, "Command1")->click();
        } else if (way == u"close box") {
            form_->close();
        } else {
            platform().AnswerNextMessage(Platform::Answer::Ok);
            Control<QAction>(form_, way)->trigger();
        }
        QVERIFY(Windows("Form2").isEmpty());
        QCOMPARE(FileBytes(last), tarvelo::InputFileBytes(set));

        auto* next = new Form2();
        QVERIFY(ShowActive(next));
        QVERIFY(next->CurrentInput() == InputSet{});
        QVERIFY(Control<QAction>(next, "mnuFileLast")->isEnabled());
        Control<QAction>(next, "mnuFileLast")->trigger();
        QVERIFY(next->CurrentInput() == set);

        // A form closed without a single entry leaves the kept entries as they were.
        auto* empty = new Form2();
        empty->close();
        tarvelo::testing::Settle();
        QCOMPARE(FileBytes(last), tarvelo::InputFileBytes(set));
    }

    // Kept entries that are no input file are refused as the open command refuses them:
    // the form keeps what it holds, and the file joins no recent files.
    void lastEntriesThatAreNoInputFileAreRefused() {
        QVERIFY(QDir().mkpath(stateFolder()));
        QVERIFY(tarvelo::testing::WriteFile(stateFolder() + QStringLiteral("/last.ipw"),
                                            FileBytes(kTestData + "analysed.rdw")));
        auto* form = new Form2();
        QVERIFY(ShowActive(form));
        Fill(form, kCompleteSet);
        const InputSet before = form->CurrentInput();

        Control<QAction>(form, "mnuFileLast")->trigger();

        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(
            platform().messages().front().text,
            kNotRead + QStringLiteral("\r\nこのファイルは解析結果データ（*.rdw）です。ビューワで"
                                      "開いてください。　　"));
        QVERIFY(form->CurrentInput() == before);
        QCOMPARE(RecentItems(form, "mnuFile"), QStringList());
    }

    // A state folder that cannot be written never keeps the form from closing.
    void failedKeepingStillCloses() {
        QVERIFY(tarvelo::testing::WriteFile(stateFolder(), "a file where the folder goes"));
        Fill(form_, kCompleteSet);
        form_->close();
        QVERIFY(Windows("Form2").isEmpty());
        QVERIFY(platform().messages().empty());
    }

    // "前回の入力を開く(&L)" follows "現入力データ保存(&S)...", then the recent files; in the
    // viewer they follow its open command.
    void fileMenusInOrder() {
        QStringList items;
        for (QAction* item : Control<QMenu>(form_, "mnuFile")->actions())
            items << item->objectName();
        QCOMPARE(items.mid(0, 5), (QStringList{"mnuFileOpen", "mnuFileSave", "mnuFileLast",
                                               "mnuFileRecent", "mnuFileBar0"}));
        tarvelo::Form7 viewer;
        items.clear();
        for (QAction* item : Control<QMenu>(&viewer, "mnufile")->actions())
            items << item->objectName();
        QCOMPARE(items.mid(0, 3), (QStringList{"mnuFileOpen", "mnuFileRecent", "mnuFileBar0"}));
    }

    // The files opened and saved, the last first; one that is gone is dropped when chosen,
    // with the reader's words.
    void recentFilesListWhatWasOpened() {
        QCOMPARE(Control<QMenu>(form_, "mnuFileRecent")->title(),
                 QStringLiteral("最近使ったファイル"));
        QCOMPARE(RecentItems(form_, "mnuFile"), QStringList());
        QVERIFY(!Control<QMenu>(form_, "mnuFileRecent")->menuAction()->isEnabled());
        platform().ReturnNextFile(kTestData + "complete.ipw");
        Control<QAction>(form_, "mnuFileOpen")->trigger();
        const QString saved = dir().filePath("car.ipw");
        platform().ReturnNextFile(saved);
        Control<QAction>(form_, "mnuFileSave")->trigger();

        QCOMPARE(RecentItems(form_, "mnuFile"),
                 (QStringList{"mnuFileRecent1 &1 " + saved,
                              "mnuFileRecent2 &2 " +
                                  QFileInfo(kTestData + "complete.ipw").absoluteFilePath()}));
        QVERIFY(Control<QMenu>(form_, "mnuFileRecent")->menuAction()->isEnabled());

        QVERIFY(QFile::remove(saved));
        Control<QAction>(form_, "mnuFileRecent1")->trigger();
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages().front().text,
                 kNotRead + QStringLiteral("\r\nファイルまたはフォルダが見つかりません。　　"));
        QCOMPARE(RecentItems(form_, "mnuFile").size(), 1);

        // The viewer keeps its own list, of result files.
        auto* viewer = new tarvelo::Form7();
        QCOMPARE(RecentItems(viewer, "mnufile"), QStringList());
        viewer->OpenResultFile(kTestData + "analysed.rdw");
        QCOMPARE(RecentItems(viewer, "mnufile"),
                 QStringList{"mnuFileRecent1 &1 " +
                             QFileInfo(kTestData + "analysed.rdw").absoluteFilePath()});
        Control<QAction>(viewer, "mnuFileRecent1")->trigger();
        QCOMPARE(platform().messages().size(), size_t{1});
        delete viewer;
    }
};

QTEST_MAIN(Form2LastEntriesTest)
#include "form2_lastentries_test.moc"
