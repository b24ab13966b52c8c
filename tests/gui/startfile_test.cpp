/*
 * Tests that OpenStartFile, given a new Form1 and a file path, replaces the top menu with the
 * window that reads the file, or keeps the menu shown and raises one warning. An input file ends
 * with Form2 shown and filled in, and a result file ends with the viewer Form7. The data-driven
 * case first writes its bytes into a temporary folder under the name of the row. Every check finds
 * windows by their design name through the WindowTest helpers and reads the messages that the
 * scripted platform recorded.
 */
#include "gui/shell/startfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/shell/form1.h"
#include "testdata.h"
#include "windows.h"

using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::ShownWindows;
using tarvelo::testing::Windows;
using tarvelo::testing::WindowTest;

namespace {

// The name is appended to kTestData as it stands, and no separator is added here.
QString Data(const char* name) {
    return tarvelo::testing::kTestData + QLatin1StringView(name);
}

}  // namespace

// A file named on the program's command line opens in the window that reads it.
class StartFileTest : public WindowTest {
    Q_OBJECT

  private slots:
    void inputFileOpensInputModeWithItsValues() {
        tarvelo::OpenStartFile(new tarvelo::Form1(), Data("complete.ipw"));
        QCOMPARE(ShownWindows(), QStringList{"Form2"});
        // Windows() first runs the deferred deletions, so an empty list means the menu was
        // destroyed and not just hidden.
        QVERIFY(Windows("Form1").isEmpty());
        QWidget* form = Windows("Form2").front();
        QCOMPARE(Control<QComboBox>(form, "Combo11")->currentText(), QStringLiteral("16"));
        QCOMPARE(Control<QComboBox>(form, "Combo1")->currentText(), QStringLiteral("＋"));
        QCOMPARE(Control<QLineEdit>(form, "Text13")->text(), QStringLiteral("45"));
        QCOMPARE(Control<QComboBox>(form, "Combo24")->currentText(), QStringLiteral("215"));
        QCOMPARE(Control<QLineEdit>(form, "F2_FC_FL_Hikikomi_Old_TXT")->text(),
                 QStringLiteral("10"));
        QCOMPARE(form->focusWidget(), Control<QPushButton>(form, "Command1"));
        // No recorded message shows that the file opened without any warning or question.
        QVERIFY(platform().messages().empty());
    }

    void resultFileOpensTheViewerWithItsJudgements() {
        tarvelo::OpenStartFile(new tarvelo::Form1(), Data("analysed.rdw"));
        QCOMPARE(ShownWindows(), QStringList{"Form7"});
        QWidget* viewer = Windows("Form7").front();
        QCOMPARE(Control<QLineEdit>(viewer, "F7_TD_FA_Old_TXT")->text(), QStringLiteral("631.9"));
        QCOMPARE(Control<QLineEdit>(viewer, "F7_TD_FA_JG_TXT")->text(), QStringLiteral("OK"));
        // Only the presence of a result text is checked, not its wording.
        QVERIFY(!Control<QLineEdit>(viewer, "F7_RESULT_TXT")->text().isEmpty());
        QVERIFY(platform().messages().empty());
    }

    void fileThatCannotBeOpenedWarnsOverTheTopMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // nothing: the file does not exist
        QTest::addColumn<QString>("headline");
        QTest::newRow("missing input file")
            << "missing.ipw" << QByteArray() << "入力データを読み込めませんでした。";
        // The bytes are saved under a result-file name, so the failure expected is the one for
        // result data.
        QTest::newRow("input file given as a result file")
            << "car.rdw" << QByteArray("16\r\n6.5\r\n\"\x81\x7b\"\r\n45\r\n")
            << "解析結果データを読み込めませんでした。";
        // Real result-file bytes are saved under an input-file name, and the headline must go on
        // to a second line after \r\n that names the file as result data.
        QTest::newRow("result file given as an input file")
            << "car.ipw"
            << tarvelo::testing::FileBytes(tarvelo::testing::kTestData + "analysed.rdw")
            << "入力データを読み込めませんでした。\r\nこのファイルは解析結果データ（*.rdw）です。";
        QTest::newRow("another extension")
            << "notes.txt" << QByteArray("16\r\n") << "このファイルは開けません。";
    }

    void fileThatCannotBeOpenedWarnsOverTheTopMenu() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, headline);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Only the missing-file row has empty bytes, and for it no file is written, so the path
        // names nothing.
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        tarvelo::OpenStartFile(new tarvelo::Form1(), path);
        // After a failure the top menu stays, and it is the only window shown.
        QCOMPARE(ShownWindows(), QStringList{"Form1"});
        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& m = platform().messages().front();
        QCOMPARE(m.icon, Platform::Icon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Tarvelo 2005"));
        // A prefix match allows text after the headline, and on failure the whole message is
        // printed.
        QVERIFY2(m.text.startsWith(headline), qPrintable(m.text));
    }
};

QTEST_MAIN(StartFileTest)
#include "startfile_test.moc"
