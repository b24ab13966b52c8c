// The input form keeps a file's load values, which none of its controls shows: opened and
// saved again the file keeps its load block, data clear empties them, and a value the
// reader did not take is named in a warning.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/files/inputfile.h"
#include "gui/input/form2.h"
#include "scriptedplatform.h"
#include "windows.h"

using tarvelo::Form2;
using tarvelo::LoadValues;
using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::ScriptedPlatform;
using tarvelo::testing::ShowActive;

namespace {

const QString kLoadFile = QStringLiteral(TARVELO_TEST_DATA "/load.ipw");

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class Form2LoadValuesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        platform_ = std::make_unique<ScriptedPlatform>();
        form_ = new Form2();
        QVERIFY(ShowActive(form_));
    }
    void cleanup() {
        tarvelo::testing::CloseAll();
        platform_.reset();
    }

    // Opened and saved again, the file is the same to the byte, its load block included.
    void openedAndSavedKeepsTheBlock() {
        form_->OpenInputFile(kLoadFile);
        QVERIFY(platform_->messages().empty());
        QVERIFY(!form_->CurrentInput().load.IsEmpty());
        const QString path = dir_.filePath(QStringLiteral("again.ipw"));
        platform_->ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QCOMPARE(Contents(path), Contents(kLoadFile));
    }

    // Both data clears empty the load values: the next save writes the 36 lines alone.
    void dataClearEmptiesThem_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("the button データクリア") << true;
        QTest::newRow("the menu item データクリア(&D)") << false;
    }
    void dataClearEmptiesThem() {
        QFETCH(bool, button);
        form_->OpenInputFile(kLoadFile);
        if (button) {
            Control<QPushButton>(form_, "Command2")->click();
        } else {
            Control<QAction>(form_, "mnuDataClear")->trigger();
        }
        QVERIFY(form_->CurrentInput().load == LoadValues{});
        const QString path = dir_.filePath(QStringLiteral("cleared.ipw"));
        platform_->ReturnNextFile(path);
        Control<QAction>(form_, "mnuFileSave")->trigger();
        QCOMPARE(Contents(path).count("\r\n"), tarvelo::kInputFileLines);
    }

    // A load index of 200 in the file is left empty and its line named.
    void refusedValueIsNamed() {
        QList<QByteArray> lines = Contents(kLoadFile).split('\n');
        lines[43] = "200\r";
        const QString path = dir_.filePath(QStringLiteral("li200.ipw"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
        file.close();

        form_->OpenInputFile(path);

        QCOMPARE(platform_->messages().size(), size_t{1});
        const Platform::Message& message = platform_->messages().front();
        QCOMPARE(message.title, QStringLiteral("Tarvelo 2005"));
        QCOMPARE(message.text,
                 QStringLiteral("入力データの一部を読み込めませんでした。\r\n"
                                "44 行目の負荷能力・空気圧の値は受け付けられないため、値なしとして"
                                "扱いました。ロードインデックスは60～120、空気圧は150～450kPaの"
                                "整数、規格はJATMA、ETRTO、XLのいずれかです。　　"));
        QCOMPARE(form_->CurrentInput().load.front.after.loadIndex, 0);
        QCOMPARE(form_->CurrentInput().load.rear.after.loadIndex, 91);
    }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPlatform> platform_;
    Form2* form_ = nullptr;
};

QTEST_MAIN(Form2LoadValuesTest)
#include "form2_loadvalues_test.moc"
