// The input form reads a file through the program's one reader: after opening any of the
// fixture files it holds the set the command line reads from the same file, and SetInput
// puts any set into the controls so that CurrentInput gives it back.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "core/files/datafile.h"
#include "core/files/inputfile.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "scriptedplatform.h"
#include "windows.h"

using tarvelo::Form2;
using tarvelo::InputSet;
using tarvelo::testing::Control;
using tarvelo::testing::Fill;
using tarvelo::testing::ScriptedPlatform;
using tarvelo::testing::ShowActive;

namespace {

// What the command line reads from a file for a form in the given state: the same reader
// the command line runs, from the same starting set.
InputSet CommandLineRead(const QString& path, const InputSet& start) {
    const tarvelo::FileBytes file = tarvelo::ReadDataFile(path);
    return tarvelo::ApplyInputFile(tarvelo::ParseInputFile(file.bytes), start);
}

QStringList FixtureFiles() {
    QStringList files;
    for (const char* folder : {TARVELO_TEST_DATA, TARVELO_FUZZ_CORPUS}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.ipw")}, QDir::Files))
            files << dir.filePath(name);
    }
    return files;
}

// A set with every kind of value: all three directions, a rear wheel that is the front
// wheel before the change yet holds values of its own (as a file puts them into its greyed
// controls), box texts as typed.
InputSet MixedSet() {
    InputSet set;
    set.beforeFront = {"15", "6.5", tarvelo::kOffsetPlus, "45", "195", "55"};
    set.beforeRear = {"16", "7", tarvelo::kOffsetMinus, "8", "205", "50"};
    set.rearSameAsFrontBefore = true;
    set.afterFront = {"17", "7.5", tarvelo::kOffsetZero, "0", "215", "45"};
    set.afterRear = {"18", "8.5", tarvelo::kOffsetMinus, "12.", "225", "40"};
    set.clearanceMm = {"12.5", "007", ".5", ""};
    return set;
}

}  // namespace

class Form2SetInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() { tarvelo::testing::CloseAll(); }

    void formReadsWhatTheCommandLineReads_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("filled");
        for (const QString& path : FixtureFiles()) {
            const QString name =
                QFileInfo(path).dir().dirName() + u'/' + QFileInfo(path).fileName();
            QTest::newRow(qPrintable(name + QStringLiteral(" into a fresh form"))) << path << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" into a filled form"))) << path << true;
        }
    }

    void formReadsWhatTheCommandLineReads() {
        QFETCH(QString, path);
        QFETCH(bool, filled);
        ScriptedPlatform platform;
        auto* form = new Form2();
        QVERIFY(ShowActive(form));
        if (filled) Fill(form, tarvelo::testing::kCompleteSet);
        const InputSet start = form->CurrentInput();

        form->OpenInputFile(path);

        const tarvelo::InputFileRead read = tarvelo::ReadInputFile(path);
        if (tarvelo::HasReadableValue(read.content)) {
            QVERIFY(form->CurrentInput() == CommandLineRead(path, start));
            QCOMPARE(QApplication::focusWidget(), Control<QWidget>(form, "Command1"));
        } else {
            // Nothing readable: the form is left as it was.
            QVERIFY(form->CurrentInput() == start);
        }
    }

    void setInputIsTheInverseOfCurrentInput_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("a fresh set") << 0;
        QTest::newRow("every kind of value") << 1;
        QTest::newRow("both rear wheels the front wheel") << 2;
    }

    void setInputIsTheInverseOfCurrentInput() {
        QFETCH(int, which);
        InputSet set = which == 0 ? InputSet{} : MixedSet();
        if (which == 2) {
            set.afterRear = {"", "", tarvelo::kNoDirection, "", "235", "35"};
            set.rearSameAsFrontAfter = true;
        }
        ScriptedPlatform platform;
        auto* form = new Form2();
        QVERIFY(ShowActive(form));
        Fill(form, tarvelo::testing::kCompleteSet);

        form->SetInput(set);

        QVERIFY(form->CurrentInput() == set);
        QVERIFY(platform.messages().empty());
        // The reactions ran: "±" locked its box, a ticked box greyed its wheel.
        QCOMPARE(Control<QLineEdit>(form, "Text23")->isReadOnly(), which != 0);
        QCOMPARE(Control<QComboBox>(form, "Combo16")->isEnabled(), which == 0);
    }

    // A box text the change check refuses is reported as typing it would be, and the box
    // is left empty.
    void refusedBoxTextIsReported() {
        ScriptedPlatform platform;
        auto* form = new Form2();
        QVERIFY(ShowActive(form));
        InputSet set;
        set.clearanceMm[tarvelo::kFR] = QStringLiteral("-5");
        form->SetInput(set);
        QCOMPARE(Control<QLineEdit>(form, "F2_FC_FR_Hikikomi_Old_TXT")->text(), QString());
        QCOMPARE(platform.messages().size(), size_t{1});
        QVERIFY(platform.messages()[0].text.contains(
            QStringLiteral("半角数字( 0～9 )及び小数点( . )のみ入力可能です。")));
    }
};

QTEST_MAIN(Form2SetInputTest)
#include "form2_setinput_test.moc"
