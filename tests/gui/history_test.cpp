// The history window "履歴" over a SQLite history holding three fittings: typing finds the
// records as the search thread answers, "入力に読込み" puts a record's set into the input form
// (and from the viewer into a new one), "削除" asks first and deletes only on "はい"; the
// report window's "履歴に記録(&H)" records once, and printing records without a word unless it
// fails, when it says why after the print.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/files/inputfile.h"
#include "form2_entries.h"
#include "gui/input/form2.h"
#include "gui/report/frmhistory.h"
#include "gui/report/frmreport.h"
#include "gui/report/historyrecording.h"
#include "gui/results/form7.h"
#include "testdata.h"
#include "windows.h"

using tarvelo::frmHistory;
using tarvelo::frmReport;
using tarvelo::HistoryQuery;
using tarvelo::HistoryRecord;
using tarvelo::InputSet;
using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::InputFormTest;
using tarvelo::testing::ShowActive;
using tarvelo::testing::ShownWindows;
using tarvelo::testing::Windows;

namespace {

// Describes one record put into the history by init; number becomes the record's report number,
// and daysAgo moves its time back from now.
struct HistoryFitting {
    const char* customer;
    const char* registration;
    const char* carName;
    const char* number;
    int daysAgo;
};

// Oldest first, as they were recorded.
constexpr HistoryFitting kHistoryFittings[] = {
    {"山田 太郎", "品川 300 あ 12-34", "プリウス", "20261101-001", 30},
    {"山田 花子", "足立 500 さ 56-78", "ノート", "20261120-002", 10},
    {"鈴木 一郎", "練馬 330 か 90-12", "フィット", "20261130-001", 0},
};

// Starts from the report.ipw fixture applied onto an empty set and replaces the customer,
// registration and car name. The same bytes are recorded in init and compared after a load, so a
// load must give them back unchanged. A missing fixture ends the whole run through qFatal.
QByteArray HistoryInputOf(const HistoryFitting& fitting) {
    QFile file(tarvelo::testing::kTestData + QStringLiteral("report.ipw"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture report.ipw");
    InputSet set = tarvelo::ApplyInputFile(tarvelo::ParseInputFile(file.readAll()), InputSet{});
    set.details.customer = QString::fromUtf8(fitting.customer);
    set.details.registration = QString::fromUtf8(fitting.registration);
    set.details.carName = QString::fromUtf8(fitting.carName);
    return tarvelo::InputFileBytes(set);
}

// Types a text as a keyboard or an input method would, one character after another.
void TypeText(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// Opens the history with Ctrl+H. It returns null when there is not exactly one frmHistory, when
// the one found is of another type, or when it cannot be shown active; callers QVERIFY the result.
frmHistory* OpenHistoryOver(QWidget* window) {
    QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
    const QList<QWidget*> found = Windows("frmHistory");
    if (found.size() != 1) return nullptr;
    auto* history = dynamic_cast<frmHistory*>(found.front());
    return history && ShowActive(history) ? history : nullptr;
}

// The registrations of the table's rows, top to bottom.
QStringList Registrations(const frmHistory* window) {
    const auto* table = Control<QTableWidget>(window, "grdHistory");
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row) shown << table->item(row, 2)->text();
    return shown;
}

}  // namespace

class HistoryWindowTest : public InputFormTest {
    Q_OBJECT

  private slots:
    void init() {
        InputFormTest::init();
        // Points XDG_CONFIG_HOME into the test's directory, so settings are read and written
        // there.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir().filePath(QStringLiteral("config"))));
        QString problem;
        history_ = tarvelo::OpenShopHistory(&problem);
        QVERIFY2(history_, qPrintable(problem));
        // One "now" is shared by all three records, so their times differ by exactly their
        // daysAgo: 30, 10 and 0 days back, making the third the newest.
        const QDateTime now = QDateTime::currentDateTime();
        for (const HistoryFitting& f : kHistoryFittings) {
            const std::optional<HistoryRecord> record =
                tarvelo::RecordOf(HistoryInputOf(f), QString::fromLatin1(f.number),
                                  now.addDays(-f.daysAgo), QStringLiteral("タイヤ館"), &problem);
            QVERIFY2(record, qPrintable(problem));
            // Each fitting has its own number, so each Add must report kAdded.
            QCOMPARE(history_->Add(*record).outcome, tarvelo::HistoryAdded::Outcome::kAdded);
        }
    }
    void cleanup() {
        // The test's History handle is destroyed before the environment is restored and before the
        // base cleanup runs.
        history_.reset();
        qunsetenv("XDG_CONFIG_HOME");
        InputFormTest::cleanup();
    }

    void typingFindsTheRecords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // Spaces and the hyphen are left out, yet the spaced registration is still found.
        QTest::newRow("a registration typed without its spaces and hyphen")
            << QStringLiteral("品川300あ1234") << QStringList{QStringLiteral("品川 300 あ 12-34")};
        // 山田 matches two customers; 足立 (10 days back) comes before 品川 (30 days back).
        QTest::newRow("a two-kanji family name, newest first")
            << QStringLiteral("山田")
            << QStringList{QStringLiteral("足立 500 さ 56-78"),
                           QStringLiteral("品川 300 あ 12-34")};
        QTest::newRow("a car name in half-width katakana")
            << QStringLiteral("ﾌｨｯﾄ") << QStringList{QStringLiteral("練馬 330 か 90-12")};
        // No record mentions this text, so the list is empty and the count reads "0 件".
        QTest::newRow("nothing") << QStringLiteral("横浜") << QStringList{};
    }
    void typingFindsTheRecords() {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        frmHistory* window = OpenHistoryOver(form_);
        QVERIFY(window);
        QCOMPARE(Control<QAction>(form_, "mnuHistory")->text(), QStringLiteral("履歴(&H)..."));
        // An empty search lists every record of the last year, newest first.
        QTRY_COMPARE(Registrations(window), (QStringList{QStringLiteral("練馬 330 か 90-12"),
                                                         QStringLiteral("足立 500 さ 56-78"),
                                                         QStringLiteral("品川 300 あ 12-34")}));
        TypeText(Control<QLineEdit>(window, "txtSearch"), typed);
        // QTRY polls because the search thread answers later; a plain compare would read the list
        // before the answer arrives.
        QTRY_COMPARE(Registrations(window), found);
        QCOMPARE(Control<QLabel>(window, "lblCount")->text(),
                 QStringLiteral("%1 件").arg(found.size()));
        QVERIFY(!Control<QLabel>(window, "lblUnsent")->isVisible());
    }

    void loadPutsTheRecordIntoTheInputForm() {
        frmHistory* window = OpenHistoryOver(form_);
        QVERIFY(window);
        // 品川 narrows the list to the oldest fitting alone, so row 0 is kHistoryFittings[0].
        TypeText(Control<QLineEdit>(window, "txtSearch"), QStringLiteral("品川"));
        QTRY_COMPARE(window->records().size(), qsizetype{1});
        Control<QTableWidget>(window, "grdHistory")->selectRow(0);
        Control<QPushButton>(window, "cmdLoad")->click();
        // Loading closes the history window and shows no message.
        QVERIFY(Windows("frmHistory").isEmpty());
        QCOMPARE(tarvelo::InputFileBytes(form_->CurrentInput()),
                 HistoryInputOf(kHistoryFittings[0]));
        QVERIFY(platform().messages().empty());
    }

    // From the viewer the record goes into a new input form, which takes the viewer's place;
    // the viewer's report has no set to record.
    void loadFromTheViewerOpensTheInputForm() {
        // Only the viewer is left, so the load must open a new input form.
        form_->close();
        auto* viewer = new tarvelo::Form7();
        QVERIFY(ShowActive(viewer));
        frmHistory* window = OpenHistoryOver(viewer);
        QVERIFY(window);
        // With the empty search, row 0 is the newest record, kHistoryFittings[2], recorded 0 days
        // back.
        QTRY_COMPARE(window->records().size(), qsizetype{3});
        Control<QTableWidget>(window, "grdHistory")->selectRow(0);
        Control<QPushButton>(window, "cmdLoad")->click();
        // The viewer is no longer shown; only the new Form2 is.
        QCOMPARE(ShownWindows(), QStringList{QStringLiteral("Form2")});
        auto* form = dynamic_cast<tarvelo::Form2*>(Windows("Form2").front());
        QCOMPARE(tarvelo::InputFileBytes(form->CurrentInput()),
                 HistoryInputOf(kHistoryFittings[2]));
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("いいえ keeps the record") << false;
        QTest::newRow("はい deletes it") << true;
    }
    void deleteAsksFirst() {
        QFETCH(bool, yes);
        // The "いいえ" row keeps the record, and the "はい" row removes it.
        const bool kept = !yes;
        frmHistory* window = OpenHistoryOver(form_);
        QVERIFY(window);
        // 足立 leaves only the second fitting, whose id is kept so the store can be checked directly
        // after the answer.
        TypeText(Control<QLineEdit>(window, "txtSearch"), QStringLiteral("足立"));
        QTRY_COMPARE(window->records().size(), qsizetype{1});
        const qint64 id = window->records().front().id;
        Control<QTableWidget>(window, "grdHistory")->selectRow(0);
        // The answer is queued before the click, because the question is asked inside it.
        platform().AnswerNextMessage(yes ? Platform::Answer::Yes : Platform::Answer::No);
        Control<QPushButton>(window, "cmdDelete")->click();
        QCOMPARE(platform().messages().size(), size_t{1});
        const Platform::Message& asked = platform().messages()[0];
        QCOMPARE(asked.buttons, Platform::Buttons::YesNo);
        // The default is No, so pressing Enter on the question deletes nothing.
        QCOMPARE(asked.defaultButton, Platform::Answer::No);
        QVERIFY(asked.text.startsWith(
            QStringLiteral("次の記録を履歴から削除します。削除した記録は元に戻せません。")));
        // The question names the record by its number, registration and customer, joined by
        // full-width spaces.
        QVERIFY(asked.text.contains(QStringLiteral("20261120-002　足立 500 さ 56-78　山田 花子")));
        // The store is checked through the test's own handle, which shares the file the window
        // uses.
        QCOMPARE(history_->Get(id).has_value(), kept);
        QTRY_COMPARE(window->records().size(), qsizetype{kept ? 1 : 0});
    }

    // The report's button records the set with the report's number, once.
    void recordButtonRecordsOnce() {
        // The fixture set is put into the input form, and Ctrl+R opens the report window over it.
        QFile file(tarvelo::testing::kTestData + QStringLiteral("report.ipw"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        form_->SetInput(tarvelo::ApplyInputFile(tarvelo::ParseInputFile(file.readAll()), {}));
        QTest::keyClick(form_, Qt::Key_R, Qt::ControlModifier);
        auto* report = dynamic_cast<frmReport*>(Windows("frmReport").front());
        QVERIFY(report && ShowActive(report));
        auto* record = Control<QPushButton>(report, "cmdRecord");
        QCOMPARE(record->text(), QStringLiteral("履歴に記録(&H)"));
        // The second click must not add a second record; it tells the user instead.
        record->click();
        record->click();
        QCOMPARE(platform().messages().size(), size_t{2});
        QCOMPARE(platform().messages()[0].icon, Platform::Icon::Information);
        QCOMPARE(platform().messages()[0].text, QStringLiteral("履歴に記録しました。"));
        QCOMPARE(platform().messages()[1].text,
                 QStringLiteral("この報告書は既に履歴に記録されています。"));
        const QString number = Control<QLineEdit>(report, "txtReportNumber")->text();
        QVERIFY(!number.isEmpty());
        HistoryQuery query;
        // Searching by the report's number must find exactly the one record the two clicks made.
        query.text = number;
        const std::optional<QList<HistoryRecord>> found = history_->Find(query);
        QVERIFY(found && found->size() == 1);
        QCOMPARE(history_->Get(found->front().id)->input,
                 tarvelo::InputFileBytes(form_->CurrentInput()));
    }

    // Printing records without a word; a history that cannot be written never stops the
    // print, and says why after it.
    void printingRecords_data() {
        QTest::addColumn<bool>("brokenHistory");
        QTest::newRow("recorded") << false;
        QTest::newRow("the history is no database") << true;
    }
    // The history is broken before the report opens, so the print's recording meets the broken
    // file.
    void printingRecords() {
        QFETCH(bool, brokenHistory);
        if (brokenHistory) {
            BreakHistory();
        }
        QFile file(tarvelo::testing::kTestData + QStringLiteral("report.ipw"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        form_->SetInput(tarvelo::ApplyInputFile(tarvelo::ParseInputFile(file.readAll()), {}));
        QTest::keyClick(form_, Qt::Key_R, Qt::ControlModifier);
        auto* report = dynamic_cast<frmReport*>(Windows("frmReport").front());
        QVERIFY(report && ShowActive(report));
        Control<QPushButton>(report, "cmdPrint")->click();
        // Exactly one printout is made in both rows, so a failed recording never stops the print.
        QCOMPARE(platform().pagePrintouts().size(), size_t{1});
        if (!brokenHistory) {
            QVERIFY(platform().messages().empty());
            // The empty query finds four records: the three fittings, all within the last 30 days,
            // and the one just printed.
            QCOMPARE(history_->Find({})->size(), qsizetype{4});
            return;
        }
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].icon, Platform::Icon::Exclamation);
        QVERIFY(platform().messages()[0].text.startsWith(
            QStringLiteral("履歴に記録できませんでした。\r\n")));
        // The broken file is still the 4096 bytes BreakHistory wrote, so the failed recording left
        // it as it was.
        QCOMPARE(QFile(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
                       QStringLiteral("/tarvelo/history.sqlite3"))
                     .size(),
                 qint64{4096});
    }

    // A history that is no database is named in a warning, and the window does not open.
    void historyThatCannotBeOpenedIsTold() {
        // Ctrl+H on the input form meets the broken file and shows one warning in place of the
        // window.
        BreakHistory();
        QTest::keyClick(form_, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Windows("frmHistory").isEmpty());
        QCOMPARE(platform().messages().size(), size_t{1});
        QCOMPARE(platform().messages()[0].icon, Platform::Icon::Exclamation);
        QVERIFY(platform().messages()[0].text.startsWith(
            QStringLiteral("履歴を開けませんでした。\r\n")));
    }

    void viewerReportHasNoSetToRecord() {
        // The viewer's report has no input set, so cmdRecord is disabled.
        form_->close();
        auto* viewer = new tarvelo::Form7();
        QVERIFY(ShowActive(viewer));
        QTest::keyClick(viewer, Qt::Key_R, Qt::ControlModifier);
        const QList<QWidget*> reports = Windows("frmReport");
        QCOMPARE(reports.size(), qsizetype{1});
        QVERIFY(!Control<QPushButton>(reports.front(), "cmdRecord")->isEnabled());
    }

  private:
    // The history's place holds a file that is no database.
    void BreakHistory() {
        // The test's own handle is released first. The non-database file is then put where the
        // history is looked for under the new XDG_DATA_HOME.
        history_.reset();
        const QString data = dir().filePath(QStringLiteral("broken"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/tarvelo")));
        QVERIFY(tarvelo::testing::WriteFile(data + QStringLiteral("/tarvelo/history.sqlite3"),
                                            QByteArray(4096, 'x')));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    }

    // The test's handle on the same history the windows use; it is opened in init and released in
    // cleanup or by BreakHistory.
    std::unique_ptr<tarvelo::History> history_;
};

QTEST_MAIN(HistoryWindowTest)
#include "history_test.moc"
