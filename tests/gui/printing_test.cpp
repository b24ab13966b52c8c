/*
 * Tests screen printing: the paper size codes and names shown in the settings message, and what
 * PrintScreen shows, asks and prints. It also covers the warnings when no printer exists and how a
 * window image is scaled onto a page. The test platform plays the printer: SetPrinter,
 * RemovePrinter and AnswerNextPrintDialog set what PrintScreen finds, and messages, printDialogs
 * and printouts record what it did. The page tests call PaintScreenPages on a plain 300 dpi image.
 * The last test drives the real QtPlatform with a PDF printer and counts the pages written.
 */
#include "gui/kit/printing.h"

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/input/form2.h"
#include "gui/kit/qtplatform.h"
#include "gui/kit/screenprint.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "sheets.h"
#include "windows.h"

using tarvelo::Platform;
using tarvelo::testing::Control;
using tarvelo::testing::WindowTest;

namespace {

// The columns of an image that hold anything but white.
int InkWidth(const QImage& image) {
    // left starts past the last column and right before the first, so an all-white image ends with
    // right < left and a width of 0.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Ink in columns 9 through 2470 gives 2470 - 9 + 1 = 2462.
    return right < left ? 0 : right - left + 1;
}

QString ExpectedSettings(const QString& paper, const QString& orientation) {
    // The text keeps the program's \r\n line breaks and full-width spaces; Test Printer is the
    // printer name the test platform reports.
    return QStringLiteral(
               "\r\n画面印刷を行う前に、用紙設定をA4横に設定して下さい。　　　　\r\n\r\n"
               "【現在のプリンタ設定】\r\n  ・ プリンタ ： Test Printer\r\n"
               "  ・ 用紙サイズ ： %1\r\n  ・ 用紙方向  ： %2")
        .arg(paper, orientation);
}

}  // namespace

class PrintingTest : public WindowTest {
    Q_OBJECT

  private slots:
    void paperCodesAndNames_data() {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Each row checks one page size's code and the name shown for that code. Letter and ISO B4
        // both get code 0, whose name is the unknown-size text.
        QTest::newRow("A3") << int(QPageSize::A3) << 8 << "A3 (297mm x 420mm)";
        QTest::newRow("A4") << int(QPageSize::A4) << 9 << "A4 (210mm x 297mm)";
        QTest::newRow("A5") << int(QPageSize::A5) << 11 << "A5 (148mm x 210mm)";
        QTest::newRow("B4 JIS") << int(QPageSize::JisB4) << 12 << "B4 (250mm x 354mm)";
        QTest::newRow("B5 JIS") << int(QPageSize::JisB5) << 13 << "B5 (182mm x 257mm)";
        QTest::newRow("letter") << int(QPageSize::Letter) << 0 << "不明なサイズ";
        QTest::newRow("B4 ISO") << int(QPageSize::B4) << 0 << "不明なサイズ";
    }
    void paperCodesAndNames() {
        QFETCH(int, pageSize);
        QFETCH(int, code);
        QFETCH(QString, name);
        const int found = tarvelo::PaperSizeCode(QPageSize(QPageSize::PageSizeId(pageSize)));
        QCOMPARE(found, code);
        QCOMPARE(tarvelo::PaperSizeName(found), name);
        // A size that matches no named paper, 100 by 150 mm, gets code 256 and the user-defined
        // name; every row checks this again.
        QCOMPARE(tarvelo::PaperSizeCode(QPageSize(QSizeF(100, 150), QPageSize::Millimeter)), 256);
        QCOMPARE(tarvelo::PaperSizeName(256), QStringLiteral("ユーザー定義のサイズ"));
    }

    void settingsMessageThenPrint() {
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(tarvelo::testing::ExampleSheet());
        sheet->show();
        // The dialog's answer, two copies in landscape, is what gets printed, though the printer
        // itself is set to A4 portrait.
        platform().AnswerNextPrintDialog(Platform::PrintJob{2, QPageLayout::Landscape});
        tarvelo::PrintScreen(sheet);

        QCOMPARE(platform().messages().size(), size_t(1));
        const Platform::Message& m = platform().messages()[0];
        QCOMPARE(m.title, QStringLiteral("印刷設定の確認"));
        QCOMPARE(m.icon, Platform::Icon::Information);
        QCOMPARE(m.buttons, Platform::Buttons::Ok);
        // The message reports the printer's current paper and orientation, A4 and portrait (縦),
        // while asking for A4 landscape.
        QCOMPARE(m.text, ExpectedSettings(QStringLiteral("A4 (210mm x 297mm)"), "縦"));
        QCOMPARE(platform().printDialogs().size(), size_t(1));
        // The print dialog opens with the printer's portrait orientation, not the landscape the
        // message asks for.
        QCOMPARE(platform().printDialogs()[0].orientation, QPageLayout::Portrait);
        QCOMPARE(platform().printouts().size(), size_t(1));
        QCOMPARE(platform().printouts()[0].second, (Platform::PrintJob{2, QPageLayout::Landscape}));
        // The content area below the menu bar, status bar included: 788 x 517 pixels.
        QCOMPARE(platform().printouts()[0].first.size(), QSize(788, 517));
    }

    void unknownPaperSizeAndLandscape() {
        auto* form = new tarvelo::Form2();
        form->show();
        // A printer with code 0 in landscape: the message names the unknown size and landscape
        // (横).
        platform().SetPrinter(
            Platform::PrinterSettings{QStringLiteral("Test Printer"), 0, QPageLayout::Landscape});
        tarvelo::PrintScreen(form);
        QCOMPARE(platform().messages().at(0).text, ExpectedSettings("不明なサイズ", "横"));
        // The input form prints at the same 788 pixel width as the sheet.
        QCOMPARE(platform().printouts().at(0).first.width(), 788);
    }

    void cancelledDialogPrintsNothing() {
        auto* sheet = new tarvelo::Form4();
        sheet->show();
        // With the dialog cancelled, the settings message is still shown, but no printout follows.
        platform().AnswerNextPrintDialog(std::nullopt);
        tarvelo::PrintScreen(sheet);
        QCOMPARE(platform().messages().size(), size_t(1));
        QCOMPARE(platform().printouts().size(), size_t(0));
    }

    // Without a printer the command says so instead of ending silently, and the sheet
    // and the viewer point to their PDF command.
    void noPrinterSaysSo_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // noPrinter alone is the input form's text; the sheet and the viewer append the hint about
        // their PDF command.
        const QString noPrinter = QStringLiteral("\r\n印刷できるプリンタが見つかりません。　　");
        const QString toPdf = QStringLiteral(
            "\r\n\r\nファイルメニューの「PDF "
            "に保存」で、この画面をPDFファイルとして保存できます。");
        QTest::newRow("result sheet") << "Form4"
                                      << "Tarvelo 2005" << noPrinter + toPdf;
        QTest::newRow("viewer") << "Form7"
                                << "Tarvelo 2005 Viewer" << noPrinter + toPdf;
        QTest::newRow("input mode") << "Form2"
                                    << "Tarvelo 2005" << noPrinter;
    }
    void noPrinterSaysSo() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QMainWindow* w = window == u"Form4"   ? static_cast<QMainWindow*>(new tarvelo::Form4())
                         : window == u"Form7" ? static_cast<QMainWindow*>(new tarvelo::Form7())
                                              : new tarvelo::Form2();
        QVERIFY(tarvelo::testing::ShowActive(w));
        // The printer is removed after the window is shown, so the command finds none at the
        // moment it runs.
        platform().RemovePrinter();
        w->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
        QCOMPARE(platform().messages().size(), size_t(1));
        const Platform::Message& m = platform().messages()[0];
        QCOMPARE(m.icon, Platform::Icon::Exclamation);
        QCOMPARE(m.buttons, Platform::Buttons::Ok);
        QCOMPARE(m.title, title);
        QCOMPARE(m.text, text);
        // Without a printer, no print dialog opens at all.
        QCOMPARE(platform().printDialogs().size(), size_t(0));
        QCOMPARE(platform().printouts().size(), size_t(0));
    }

    void menuItemPrints() {
        auto* sheet = new tarvelo::Form4();
        QVERIFY(tarvelo::testing::ShowActive(sheet));
        // Ctrl+P on the active sheet reaches the print command and yields one printout, with no
        // dialog answer queued.
        QTest::keyClick(sheet, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(platform().printouts().size(), size_t(1));
    }

    void printShowsTypedTextAndNoPlaceholders() {
        auto* sheet = new tarvelo::Form4();
        sheet->ShowResults(tarvelo::testing::ExampleSheet());
        sheet->show();
        auto* combination = Control<QLineEdit>(sheet, "F4_WTF_Kumiawase_Old_TXT");
        // The field's rectangle in window coordinates.
        const QRect field(combination->mapTo(sheet, QPoint(0, 0)), combination->size());
        const QImage before = tarvelo::WindowContentImage(sheet);
        combination->setText(QStringLiteral("ﾎｲｰﾙ：8×18 +38  ﾀｲﾔ：225/40-18 店頭確認済"));
        const QImage after = tarvelo::WindowContentImage(sheet);
        // The captured image leaves out the menu bar. Its height is the window's height less the
        // image's, and window coordinates move up by that amount.
        const int menuBar = sheet->height() - before.height();  // not part of the printout
        const QRect inImage = field.translated(0, -menuBar);
        // The two crops differ only if the typed text is drawn into the capture.
        QVERIFY(before.copy(inImage) != after.copy(inImage));
        // All 16 placeholder fields, F4_UV1 to F4_UV16, stay hidden once results are shown.
        for (int i = 1; i <= 16; ++i)
            QVERIFY(!Control<QLineEdit>(sheet, QStringLiteral("F4_UV%1").arg(i))->isVisible());
    }

    void pageAtScreenSize() {
        // 300 dots to the inch: 788 screen pixels are 208.5 mm, that is 2462 dots.
        QImage page(2480, 3508, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        QImage window(788, 517, QImage::Format_RGB32);
        // A solid dark window makes its whole printed width count as ink.
        window.fill(Qt::darkBlue);
        QVERIFY(tarvelo::PaintScreenPages(page, window, 1, [] { return true; }));
        // Dots go back to millimetres: 2462 / 300 * 25.4 = 208.4 mm, within the 1 mm tolerance.
        const double mm = InkWidth(page) / 300.0 * 25.4;
        QVERIFY2(std::abs(mm - 208.5) <= 1.0, qPrintable(QString::number(mm)));
    }

    // A window taken from a screen at 200 % has twice the pixels; its printout keeps the
    // window's size.
    void pageAtScreenSizeFromAScreenAtTwice() {
        QImage page(2480, 3508, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        QImage window(2 * 788, 2 * 517, QImage::Format_RGB32);
        // At ratio 2 the 1576 by 1034 image is 788 by 517 in logical pixels, and its printed width
        // must follow that logical size.
        window.setDevicePixelRatio(2);
        window.fill(Qt::darkBlue);
        QVERIFY(tarvelo::PaintScreenPages(page, window, 1, [] { return true; }));
        const double mm = InkWidth(page) / 300.0 * 25.4;
        QVERIFY2(std::abs(mm - 208.5) <= 1.0, qPrintable(QString::number(mm)));
    }

    void onePagePerCopyInAPdf() {
        QTemporaryDir dir;
        auto* sheet = new tarvelo::Form4();
        sheet->show();
        const QImage window = tarvelo::WindowContentImage(sheet);
        for (int copies : {1, 2}) {
            const QString path = dir.filePath(QStringLiteral("print%1.pdf").arg(copies));
            // Each pass makes a new printer, since each pass writes its own file and SetPrinter
            // takes the printer's ownership.
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            printer->setPageSize(QPageSize(QPageSize::A4));
            tarvelo::QtPlatform qt;
            qt.SetPrinter(std::move(printer));
            const std::optional<Platform::PrinterSettings> settings = qt.CurrentPrinter();
            QVERIFY(settings.has_value());
            // The PDF printer set to A4 reports code 9, as in the paper table.
            QCOMPARE(settings->paperSizeCode, 9);
            QVERIFY(qt.PrintImage(window, Platform::PrintJob{copies, QPageLayout::Landscape}));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Counts page objects. The lookahead skips /Pages, the page tree node, so one copy
            // gives one match and two copies give two.
            const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
            QCOMPARE(int(QString::fromLatin1(file.readAll()).count(page)), copies);
        }
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
