/*
 * Carries out the program's Platform calls with Qt: message boxes, open and save dialogs, the
 * print dialog and printing, help windows and starting other programs. The ToQt and FromQt
 * overloads map message settings to Qt's enums and back. All printing goes through one QPrinter
 * held in printer_. SetPrinter sets it, or Printer makes it on first use from the system's default
 * printer. The same object is reused, so the copy count and orientation left by one call are still
 * on it at the next. ChoosePrintJob and the print methods therefore set both before use.
 */
#include "gui/kit/qtplatform.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "gui/kit/helpwindow.h"
#include "gui/kit/printing.h"

namespace tarvelo {

namespace {

QMessageBox::Icon ToQt(Platform::Icon icon) {
    switch (icon) {
        case Platform::Icon::None:
            return QMessageBox::NoIcon;
        case Platform::Icon::Information:
            return QMessageBox::Information;
        case Platform::Icon::Exclamation:
            return QMessageBox::Warning;
        case Platform::Icon::Critical:
            return QMessageBox::Critical;
        case Platform::Icon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the five enumerators; such a box shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Platform::Buttons buttons) {
    switch (buttons) {
        case Platform::Buttons::Ok:
            return QMessageBox::Ok;
        case Platform::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Platform::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Platform::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQt(Platform::Answer answer) {
    switch (answer) {
        case Platform::Answer::Ok:
            return QMessageBox::Ok;
        case Platform::Answer::Cancel:
            return QMessageBox::Cancel;
        case Platform::Answer::Yes:
            return QMessageBox::Yes;
        case Platform::Answer::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Maps the result of exec back to an Answer. Any result that is not one of these four buttons
// gives the caller's fallback.
Platform::Answer FromQt(int button, Platform::Answer fallback) {
    switch (button) {
        case QMessageBox::Ok:
            return Platform::Answer::Ok;
        case QMessageBox::Cancel:
            return Platform::Answer::Cancel;
        case QMessageBox::Yes:
            return Platform::Answer::Yes;
        case QMessageBox::No:
            return Platform::Answer::No;
        default:
            return fallback;
    }
}

bool HasCancel(Platform::Buttons buttons) {
    return buttons == Platform::Buttons::OkCancel || buttons == Platform::Buttons::YesNoCancel;
}

// A message box wraps its text to a width of its own choosing, and Japanese text may break
// between any two characters, so "よろしいですか？" could be cut in two. The box is made
// wide enough for each line of the text, as far as the screen allows.
void WidenForWholeLines(QMessageBox& box) {
    // The label is found by the object name QMessageBox gives its text label; when it is not found
    // the box is left as it is.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    // Each line is measured on its own, split at CRLF or LF, so the widest line sets the width.
    for (const QString& line : box.text().split(QRegularExpression(QStringLiteral("\r\n|\n"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen();
    // The cap is three quarters of the screen's free width. Example with no margin on a 1920-pixel
    // screen: the cap is 1440, a 600-pixel line gets 601, and a 2000-pixel line gets 1440 and
    // still wraps. Without a screen the cap is the widest line itself.
    const int room = screen != nullptr ? screen->availableGeometry().width() * 3 / 4 : widest;
    label->setMinimumWidth(std::min(widest + 2 * label->margin() + 1, room));
}

}  // namespace

Platform::Answer QtPlatform::ShowMessage(QWidget* parent, const Message& message) {
    QMessageBox box(ToQt(message.icon), message.title, message.text, ToQt(message.buttons), parent);
    box.setDefaultButton(ToQt(message.defaultButton));
    // Escape and the close box answer Cancel; a box without Cancel closes with its default.
    const Answer onEscape = HasCancel(message.buttons) ? Answer::Cancel : message.defaultButton;
    // Example: YesNo with default No answers No on Escape, while YesNoCancel answers Cancel
    // whatever its default; this answer is also FromQt's fallback below.
    box.setEscapeButton(ToQt(onEscape));
    WidenForWholeLines(box);
    return FromQt(box.exec(), onEscape);
}

std::optional<QString> QtPlatform::ChooseOpenFile(QWidget* parent, const FileDialog& dialog) {
    const QString path =
        QFileDialog::getOpenFileName(parent, dialog.title, dialog.presetName, dialog.filter);
    // The dialog gives an empty path when the user cancels, so that becomes no file.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::ChooseSaveFile(QWidget* parent, const FileDialog& dialog) {
    // Qt asks before overwriting by default; the flag turns that question off when the caller
    // wants no confirmation.
    const QFileDialog::Options options =
        dialog.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    const QString path = QFileDialog::getSaveFileName(parent, dialog.title, dialog.presetName,
                                                      dialog.filter, nullptr, options);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::SetPrinter(std::unique_ptr<QPrinter> printer) {
    printer_ = std::move(printer);
}

QPrinter* QtPlatform::Printer() {
    if (!printer_) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        // Made once; later calls return the same printer until SetPrinter replaces it. With no
        // default printer nothing is kept, so a printer added later is found on the next call.
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    return printer_.get();
}

std::optional<Platform::PrinterSettings> QtPlatform::CurrentPrinter() {
    QPrinter* printer = Printer();
    // A printer object that Qt reports as not valid counts as no printer too.
    if (!printer || !printer->isValid()) return std::nullopt;
    PrinterSettings settings;
    settings.name = printer->printerName();
    settings.paperSizeCode = PaperSizeCode(printer->pageLayout().pageSize());
    settings.orientation = printer->pageLayout().orientation();
    return settings;
}

std::optional<Platform::PrintJob> QtPlatform::ChoosePrintJob(QWidget* parent,
                                                             const PrintJob& preset) {
    QPrinter* printer = Printer();
    if (!printer) return std::nullopt;
    // The preset is written into the shared printer before the dialog opens, so the dialog starts
    // from it. What the user picks is then read back from the same printer.
    printer->setCopyCount(preset.copies);
    printer->setPageOrientation(preset.orientation);
    QPrintDialog dialog(printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PrintJob{printer->copyCount(), printer->pageLayout().orientation()};
}

bool QtPlatform::PrintImage(const QImage& image, const PrintJob& job) {
    QPrinter* printer = Printer();
    if (!printer) return false;
    printer->setPageOrientation(job.orientation);
    // A printer that makes copies itself gets one page and the count; otherwise the pages
    // are painted once per copy.
    int pages = job.copies;
    // Example with three copies: a printer that copies itself gets a count of 3 and one set is
    // painted. Otherwise the count is reset to 1, clearing any count left by the dialog, and three
    // sets are painted.
    if (printer->supportsMultipleCopies()) {
        printer->setCopyCount(job.copies);
        pages = 1;
    } else {
        printer->setCopyCount(1);
    }
    return PaintScreenPages(*printer, image, pages, [printer] { return printer->newPage(); });
}

bool QtPlatform::PrintPages(const PaintPages& paint, const PrintJob& job) {
    QPrinter* printer = Printer();
    if (!printer) return false;
    // A printer that cannot make copies itself is given the pages once per copy.
    const bool copiesItself = printer->supportsMultipleCopies();
    printer->setCopyCount(copiesItself ? job.copies : 1);
    // The callback runs once, or once per copy; the first false stops the job and is returned.
    // With zero copies on a printer that cannot copy, nothing is painted and the result is true.
    for (int copy = 0; copy < (copiesItself ? 1 : job.copies); ++copy) {
        if (!paint(*printer)) return false;
    }
    return true;
}

void QtPlatform::OpenHelp(QWidget* owner, const QString& helpFile) {
    OpenHelpWindow(owner, helpFile);
}

void QtPlatform::CloseAllHelp() {
    CloseHelpWindows();
}

bool QtPlatform::StartProgram(const QString& program, const QStringList& arguments) {
    // The program runs on its own, not tied to this process; the result is whether it could be
    // started.
    return QProcess::startDetached(program, arguments);
}

}  // namespace tarvelo
