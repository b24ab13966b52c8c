/*
 * Tests saving the result sheet through its save menu action. Before each case, init fills a new
 * sheet from the analysed example set. A case then tells the platform what path the next file
 * dialog returns, or nullopt for a cancel, and triggers the action via Save. Finally it checks the
 * dialog request, the bytes written under dir() and any warning recorded.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/analysis/analysis.h"
#include "core/files/datafile.h"
#include "examplesets.h"
#include "gui/results/form4.h"
#include "testdata.h"
#include "testfiles.h"
#include "windows.h"

using tarvelo::Form4;
using tarvelo::Platform;
using tarvelo::testing::AnalysedSet;
using tarvelo::testing::Control;
using tarvelo::testing::FileBytes;
using tarvelo::testing::FileWindowTest;

namespace {

// The failure rows prefix each reason with this headline.
const QString kSaveFailed = QStringLiteral("解析結果を保存できませんでした。");

}  // namespace

class Form4SaveTest : public FileWindowTest {
    Q_OBJECT

  private slots:
    void init() {
        // The fixture's own init runs first; then a new sheet is filled with real results and
        // shown.
        FileWindowTest::init();
        sheet_ = new Form4();
        // The optional sheet is dereferenced directly, so AnalysedSet must produce one.
        sheet_->ShowResults(*tarvelo::AnalyseSet(AnalysedSet()).sheet);
        sheet_->show();
    }

    void dialog() {
        // Returning nullopt makes the dialog a cancel, so only the request itself is checked.
        platform().ReturnNextFile(std::nullopt);
        Save();
        QCOMPARE(platform().fileDialogs().size(), size_t{1});
        const Platform::FileDialog& asked = platform().fileDialogs().front();
        // Both preset name and filter use the .rdw pattern, and the dialog must ask before
        // overwriting.
        QCOMPARE(asked.presetName, QStringLiteral("*.rdw"));
        QCOMPARE(asked.filter, QStringLiteral("ResultData(*.rdw)"));
        QVERIFY(asked.confirmOverwrite);
    }

    void savedStraightAfterAnAnalysis() {
        const QString path = dir().filePath("analysed.rdw");
        platform().ReturnNextFile(path);
        Save();
        QVERIFY(platform().messages().empty());
        const QByteArray bytes = FileBytes(path);
        QFile golden(tarvelo::testing::kTestData + "analysed.rdw");
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // The whole file must match the golden copy byte for byte before its structure is checked.
        QCOMPARE(bytes, golden.readAll());
        const QList<QByteArray> lines = bytes.split('\n');
        // 36 quoted lines, each ending in CR LF, split on LF into 37 parts with an empty last one.
        QCOMPARE(lines.size(), 37);
        QCOMPARE(lines.back(), QByteArray());
        for (int line = 1; line <= 36; ++line) {
            // Sixteen placeholder lines in four groups of four: 11–14, 17–20, 23–26 and 29–32.
            const bool placeholder = (line >= 11 && line <= 14) || (line >= 17 && line <= 20) ||
                                     (line >= 23 && line <= 26) || (line >= 29 && line <= 32);
            // lines is zero-based, so line N is lines[N-1].
            const QByteArray& text = lines[line - 1];
            // Each line is one quoted value followed by CR; QVERIFY2 names the failing line.
            QVERIFY2(text.startsWith('"') && text.endsWith("\"\r"),
                     qPrintable(QString::number(line)));
            // "未解析" in code page 932.
            if (placeholder) QCOMPARE(text, QByteArray("\"\x96\xa2\x89\xf0\x90\xcd\"\r"));
        }
    }

    // What the user typed into a combination is what the file holds; the name is used as
    // given, without an extension added.
    void typedTextUnderAPlainName() {
        auto* combination = Control<QLineEdit>(sheet_, "F4_WTF_Kumiawase_Old_TXT");
        // selectAll makes the typed keys replace the field's text instead of appending.
        combination->selectAll();
        QTest::keyClicks(combination, "16x6.5J, 205/55");
        const QString path = dir().filePath("result");
        platform().ReturnNextFile(path);
        Save();
        // No extension is added: nothing exists at "result.rdw", and the file under "result"
        // starts with the typed text in quotes, CR LF and the next line's opening quote.
        QVERIFY(!QFile::exists(path + ".rdw"));
        QVERIFY(FileBytes(path).startsWith("\"16x6.5J, 205/55\"\r\n\""));
    }

    void cancelWritesNothing() {
        platform().ReturnNextFile(std::nullopt);
        Save();
        QVERIFY(platform().messages().empty());
        // The save directory stays empty after a cancel.
        QVERIFY(QDir(dir().path()).isEmpty());
    }

    void failureIsReportedAndTheOldFileStays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        // The first row puts € into the rear after combination field; the warning names that field
        // and the character. The second row points into a folder that does not exist.
        QTest::newRow("text outside code page 932")
            << "old.rdw"
            << "ﾀｲﾔ €"
            << "「後輪の変更後の組み合わせ」の欄の文字「€」は、ファイルに保存できません。";
        QTest::newRow("folder that does not exist") << "missing/old.rdw"
                                                    << ""
                                                    << "ファイルまたはフォルダが見つかりません。";
    }
    void failureIsReportedAndTheOldFileStays() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const QString path = dir().filePath(name);
        const QByteArray old("\"earlier\"\r\n");
        QFile earlier(path);
        // An earlier file is written first. Where the folder is missing, the open fails,
        // hadEarlier is false and the check becomes that no file appears.
        const bool hadEarlier = earlier.open(QIODevice::WriteOnly) && earlier.write(old) > 0;
        earlier.close();
        // An empty typed column leaves the sheet's text as analysed.
        if (!typed.isEmpty()) {
            Control<QLineEdit>(sheet_, "F4_WTR_Kumiawase_New_TXT")->setText(typed);
        }
        platform().ReturnNextFile(path);
        Save();

        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& warning = platform().messages().front();
        QCOMPARE(warning.title, QStringLiteral("Tarvelo 2005"));
        QVERIFY(warning.icon == Platform::Icon::Exclamation);
        QVERIFY(warning.buttons == Platform::Buttons::Ok);
        // The headline, then the reason on a line of its own.
        QCOMPARE(warning.text,
                 kSaveFailed + QStringLiteral("\r\n") + reason + QStringLiteral("　　"));
        // A failed save leaves an earlier file's bytes untouched.
        if (hadEarlier) {
            QCOMPARE(FileBytes(path), old);
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

  private:
    // Saves through the menu action, the same path as the File menu.
    void Save() { Control<QAction>(sheet_, "mnuFileSave")->trigger(); }

    Form4* sheet_ = nullptr;
};

QTEST_MAIN(Form4SaveTest)
#include "form4_save_test.moc"
