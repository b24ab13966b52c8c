#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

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
        QWidget* window = viewer ? static_cast<QWidget*>(new tarvelo::Form7())
                                 : static_cast<QWidget*>(new tarvelo::Form4());
        QStringList items;
        int accessKeyE = 0;
        for (QAction* action : FileMenu(window)->actions()) {
            items << action->objectName();
            if (action->text().contains(QStringLiteral("(&E)"))) ++accessKeyE;
        }
        QCOMPARE(items.indexOf(QStringLiteral("mnuFilePdf")),
                 items.indexOf(QStringLiteral("mnuFilePrint")) + 1);
        QCOMPARE(accessKeyE, 1);  // E is no other item's access key
        auto* pdf = window->findChild<QAction*>(QStringLiteral("mnuFilePdf"));
        QCOMPARE(pdf->text(), QStringLiteral("PDF に保存(&E)..."));

        platform().ReturnNextFile(std::nullopt);  // cancelled: nothing written, nothing said
        pdf->trigger();
        QCOMPARE(platform().fileDialogs().size(), size_t(1));
        QCOMPARE(platform().fileDialogs()[0].presetName, QStringLiteral("*.pdf"));
        QCOMPARE(platform().fileDialogs()[0].filter, QStringLiteral("PDF(*.pdf)"));
        QVERIFY(platform().fileDialogs()[0].confirmOverwrite);
        QVERIFY(platform().messages().empty());
        delete window;
    }

    // One A4 landscape page whose text can be searched: the sheet's words and its verdict.
    void sheetSavedAsOneSearchableA4LandscapePage() {
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(tarvelo::testing::ExampleSheet());
        QVERIFY(tarvelo::testing::ShowActive(sheet));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        platform().ReturnNextFile(path);
        sheet->findChild<QAction*>(QStringLiteral("mnuFilePdf"))->trigger();
        QVERIFY(platform().messages().empty());
        QVERIFY(QFile::exists(path));

        const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral(
                     "Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Title:\\s+Tarvelo 2005 Standard Edition - 解析結果モード "
                                    "\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d\\n"))),
                 qPrintable(info));

        const QString text = Poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // The verdict "N G" follows its caption; a text extractor may close up its one blank.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("総合判定 +N ?G\\s"))),
                 qPrintable(text));
        QVERIFY2(
            text.contains(QRegularExpression(QStringLiteral("ﾎｲｰﾙ：7.5×17 -12 +ﾀｲﾔ：215/45-17"))),
            qPrintable(text));
        // The hidden placeholders are no part of the page.
        QVERIFY(!text.contains(QStringLiteral("未解析")));
    }

    void saveThatFailsWarns() {
        auto* viewer = new tarvelo::Form7();
        QVERIFY(tarvelo::testing::ShowActive(viewer));
        QTemporaryDir dir;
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
