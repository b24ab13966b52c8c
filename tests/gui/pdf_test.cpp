/*
 * Drives the PDF command of the result sheet (Form4) and the viewer (Form7) through the test
 * platform. The platform records file dialogs and messages, and answers the next file dialog with
 * whatever ReturnNextFile queued. Each test queues that answer, triggers mnuFilePdf, then checks
 * what was recorded. Where a file is written, the poppler tools pdfinfo and pdftotext run on it
 * and their output is matched. Those tools must be on the path: a missing tool gives an empty
 * string that fails the checks after it.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/files/resultfile.h"
#include "gui/kit/screenpdf.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "sheets.h"
#include "windows.h"

using tarvelo::Platform;
using tarvelo::testing::WindowTest;

namespace {

// What a command-line tool of poppler says about a PDF file.
QString Poppler(const QString& tool, const QStringList& arguments) {
    // Runs the tool and waits for it; its output is read only after it has exited.
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, runs past 30 seconds or exits nonzero yields an empty string, so
    // the caller's contains check fails and prints that empty text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The viewer names its File menu mnufile in lower case and the other windows name it mnuFile; any
// window not named Form7 is searched for mnuFile.
QMenu* FileMenu(QWidget* window) {
    return window->findChild<QMenu*>(window->objectName() == u"Form7" ? QStringLiteral("mnufile")
                                                                      : QStringLiteral("mnuFile"));
}

}  // namespace

// "PDF に保存(&E)..." on the result sheet and the viewer.
class PdfTest : public WindowTest {
    Q_OBJECT

  private slots:
    void menuItemFollowsPrint_data() {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("result sheet") << false;
        QTest::newRow("viewer") << true;
    }
    void menuItemFollowsPrint() {
        QFETCH(bool, viewer);
        // Neither window has a parent here, so the test deletes it itself at the end.
        QWidget* window = viewer ? static_cast<QWidget*>(new tarvelo::Form7())
                                 : static_cast<QWidget*>(new tarvelo::Form4());
        QStringList items;
        int accessKeyE = 0;
        // Collects the menu's object names in menu order and counts the items whose text carries
        // the access key (&E).
        for (QAction* action : FileMenu(window)->actions()) {
            items << action->objectName();
            if (action->text().contains(QStringLiteral("(&E)"))) ++accessKeyE;
        }
        // The PDF item must come right after Print: with Print at index 3, PDF must be at index 4.
        QCOMPARE(items.indexOf(QStringLiteral("mnuFilePdf")),
                 items.indexOf(QStringLiteral("mnuFilePrint")) + 1);
        QCOMPARE(accessKeyE, 1);  // E is no other item's access key
        auto* pdf = window->findChild<QAction*>(QStringLiteral("mnuFilePdf"));
        QCOMPARE(pdf->text(), QStringLiteral("PDF に保存(&E)..."));

        // The queued nullopt makes the next file dialog come back cancelled. The dialog must still
        // have been asked for exactly once, with a *.pdf preset, the PDF filter and overwrite
        // confirmation on.
        platform().ReturnNextFile(std::nullopt);  // cancelled: nothing written, nothing said
        pdf->trigger();
        QCOMPARE(platform().fileDialogs().size(), size_t(1));
        QCOMPARE(platform().fileDialogs()[0].presetName, QStringLiteral("*.pdf"));
        QCOMPARE(platform().fileDialogs()[0].filter, QStringLiteral("PDF(*.pdf)"));
        QVERIFY(platform().fileDialogs()[0].confirmOverwrite);
        QVERIFY(platform().messages().empty());
        delete window;
    }

    // Two A4 landscape pages whose text can be searched: the sheet's words and its verdict on
    // the first, the fitment view of the sheet on the second.
    void sheetSavedAsTwoSearchableA4LandscapePages() {
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(tarvelo::testing::ExampleSheet());
        // The sheet has to be shown and active before the command is triggered; the test stops if
        // ShowActive reports failure.
        QVERIFY(tarvelo::testing::ShowActive(sheet));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        // The next file dialog answers with this path inside the temporary folder, which is
        // removed with dir when the test ends.
        platform().ReturnNextFile(path);
        sheet->findChild<QAction*>(QStringLiteral("mnuFilePdf"))->trigger();
        QVERIFY(platform().messages().empty());
        QVERIFY(QFile::exists(path));

        const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
        // pdfinfo prints a line such as "Pages: 2"; the trailing \n keeps a count like 20 from
        // matching.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
                 qPrintable(info));
        // A4 landscape is 841.89 by 595.28 points, so the pattern accepts 841 or 842 with any
        // decimals and either rounding passes.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral(
                     "Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        // The document title ends in a date and time, matched only by its digit shape, yyyy/mm/dd
        // hh:mm.
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Title:\\s+Tarvelo 2005 Standard Edition - 解析結果モード "
                                    "\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d\\n"))),
                 qPrintable(info));

        // -layout keeps the sheet's columns on their own lines, -l 1 stops after page one, and the
        // final - sends the text to standard output.
        const QString text =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), path, QStringLiteral("-")});
        // The verdict "N G" follows its caption; a text extractor may close up its one blank.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("総合判定 +N ?G\\s"))),
                 qPrintable(text));
        // The combination text must come out verbatim, half-width katakana included, which holds
        // only if the page carries real text.
        QVERIFY2(
            text.contains(QRegularExpression(QStringLiteral("ﾎｲｰﾙ：7.5×17 -12 +ﾀｲﾔ：215/45-17"))),
            qPrintable(text));
        // The hidden placeholders are no part of the page.
        QVERIFY(!text.contains(QStringLiteral("未解析")));
        QVERIFY(!text.contains(QStringLiteral("装着イメージ")));

        // Every page A4 landscape; the second the view with its figures.
        const QString pages =
            Poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("2"), path});
        // With -f and -l, pdfinfo prints one "Page N size" line per page, so both lines must show
        // A4 landscape.
        QCOMPARE(pages.count(QRegularExpression(QStringLiteral(
                     "Page +\\d size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
                 2);
        // -f 2 with no -l extracts from page two to the end, which here is page two alone.
        const QString second =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                  QStringLiteral("2"), path, QStringLiteral("-")});
        QVERIFY2(second.contains(QStringLiteral("装着イメージ")), qPrintable(second));
        // 205/55 on 6.5 J at +45 to 215/45 on 7.5 J at －12 with FL 10: the sheet's -52.0,
        // the tyres on their rims -49.2.
        QVERIFY2(second.contains(QStringLiteral("-52.0mm")), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("-49.2mm")), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("ホイールが車体外側")), qPrintable(second));
        // The view's content only: no button row.
        QVERIFY2(!second.contains(QStringLiteral("閉じる")), qPrintable(second));
        QVERIFY2(!second.contains(QStringLiteral("印刷")), qPrintable(second));
    }

    // The viewer's PDF has the view as its second page too, drawn from the file's texts.
    void viewerSavesTheViewOnPageTwo() {
        QTemporaryDir dir;
        const QString result = dir.filePath(QStringLiteral("car.rdw"));
        // An empty return means the result file was written; the viewer then reads the sheet back
        // from that file.
        QCOMPARE(tarvelo::SaveResultFile(result, tarvelo::testing::ExampleSheet()), QString());
        auto* viewer = new tarvelo::Form7();
        viewer->OpenResultFile(result);
        QVERIFY(tarvelo::testing::ShowActive(viewer));
        const QString path = dir.filePath(QStringLiteral("viewer.pdf"));
        platform().ReturnNextFile(path);
        viewer->findChild<QAction*>(QStringLiteral("mnuFilePdf"))->trigger();
        QVERIFY(platform().messages().empty());
        const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
                 qPrintable(info));
        const QString second =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                  QStringLiteral("2"), path, QStringLiteral("-")});
        QVERIFY2(second.contains(QStringLiteral("装着イメージ")), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("-49.2mm")), qPrintable(second));
        QVERIFY2(!second.contains(QStringLiteral("閉じる")), qPrintable(second));
    }

    void saveThatFailsWarns() {
        auto* viewer = new tarvelo::Form7();
        // The viewer is shown with no result file opened, yet the command must still reach the
        // write and report its failure.
        QVERIFY(tarvelo::testing::ShowActive(viewer));
        QTemporaryDir dir;
        // The folder part of this path does not exist inside the temporary folder, so the write
        // must fail and exactly one exclamation message, titled for the viewer, must say so.
        platform().ReturnNextFile(dir.filePath(QStringLiteral("no such folder/sheet.pdf")));
        viewer->findChild<QAction*>(QStringLiteral("mnuFilePdf"))->trigger();
        QCOMPARE(platform().messages().size(), size_t(1));
        const Platform::Message& m = platform().messages()[0];
        QCOMPARE(m.icon, Platform::Icon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Tarvelo 2005 Viewer"));
        QVERIFY2(m.text.startsWith(QStringLiteral("PDFファイルを保存できませんでした。")),
                 qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("見つかりません")), qPrintable(m.text));
    }
};

QTEST_MAIN(PdfTest)
#include "pdf_test.moc"
