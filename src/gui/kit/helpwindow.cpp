#include "gui/kit/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "gui/kit/fonts.h"

namespace tarvelo {

namespace {

constexpr QSize kPreferredSize(720, 600);
// A help page narrower than this is hard to read; the window then overlaps its owner.
constexpr int kNarrowestWidth = 480;

QPointer<QTextBrowser>& TheHelpWindow() {
    static QPointer<QTextBrowser> window;
    return window;
}

QString MissingPageText(const QString& helpFile) {
    return QStringLiteral(
               "<h2>ヘルプファイルが見つかりません</h2>"
               "<p>次の場所にヘルプファイルがないため、ヘルプを表示できません。</p><p>%1</p>"
               "<p>プログラムはこのままお使いいただけます。</p>")
        .arg(helpFile.toHtmlEscaped());
}

QTextBrowser* MakeHelpWindow() {
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("HelpWindow"));
    browser->setAttribute(Qt::WA_DeleteOnClose);
    // The help stands beside the program: it neither keeps the program running when the
    // last mode window closes nor ends it when closed itself.
    browser->setAttribute(Qt::WA_QuitOnClose, false);
    browser->setWindowTitle(QStringLiteral("Tarvelo 2005 ヘルプ"));
    browser->setFont(UiFont(10));
    browser->setOpenExternalLinks(false);
    browser->resize(kPreferredSize);
    return browser;
}

void ShowPage(QTextBrowser* browser, const QString& helpFile) {
    if (QFileInfo(helpFile).isReadable()) {
        const QUrl page = QUrl::fromLocalFile(helpFile);
        if (browser->source() != page) browser->setSource(page);
    } else {
        browser->setHtml(MissingPageText(helpFile));
    }
    browser->verticalScrollBar()->setValue(0);
}

// Beside the owner and above it, so that the help never hides behind the window it
// explains; without an owner the window manager places it.
void PlaceBeside(QTextBrowser* browser, QWidget* owner) {
    if (owner == nullptr) return;
    QWidget* window = owner->window();
    browser->winId();
    if (QWindow* handle = browser->windowHandle())
        handle->setTransientParent(window->windowHandle());
    QScreen* screen = window->screen();
    if (screen == nullptr) return;
    // The help window's frame is taken to be as thick as its owner's.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect place = HelpWindowFrame(window->frameGeometry(), screen->availableGeometry(),
                                        kPreferredSize + frame);
    browser->resize(place.size() - frame);
    browser->move(place.topLeft());
}

}  // namespace

QString HelpFileFor(const QString& programFolder) {
    const QDir folder(programFolder);
    // In a build folder the pages stand beside the program; installed, the program is in
    // <prefix>/bin and its pages in <prefix>/share/tarvelo/help.
    const QString beside = folder.filePath(QStringLiteral("help/index.html"));
    if (QFileInfo::exists(beside)) return beside;
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral("../share/tarvelo/help/index.html")));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString DefaultHelpFile() {
    return HelpFileFor(QCoreApplication::applicationDirPath());
}

QString HelpPage(const QString& fileName) {
    return QFileInfo(DefaultHelpFile()).dir().filePath(fileName);
}

void OpenHelpWindow(QWidget* owner, const QString& helpFile) {
    QPointer<QTextBrowser>& browser = TheHelpWindow();
    if (browser.isNull()) browser = MakeHelpWindow();
    ShowPage(browser, helpFile);
    PlaceBeside(browser, owner);
    browser->show();
    browser->raise();
    browser->activateWindow();
}

void CloseHelpWindows() {
    if (QPointer<QTextBrowser>& browser = TheHelpWindow()) browser->close();
    TheHelpWindow().clear();
}

int OpenHelpWindowCount() {
    return TheHelpWindow().isNull() ? 0 : 1;
}

QRect HelpWindowFrame(const QRect& owner, const QRect& screen, QSize preferred) {
    QSize size = preferred.boundedTo(screen.size());
    const int roomRight = screen.right() - owner.right();
    const int roomLeft = owner.left() - screen.left();
    const bool right = roomRight >= roomLeft;
    const int room = right ? roomRight : roomLeft;
    if (room < size.width()) size.setWidth(std::max(room, std::min(kNarrowestWidth, size.width())));
    const int x = right ? owner.right() + 1 : owner.left() - size.width();
    return QRect(QPoint(std::clamp(x, screen.left(), screen.right() + 1 - size.width()),
                        std::clamp(owner.top(), screen.top(), screen.bottom() + 1 - size.height())),
                 size);
}

}  // namespace tarvelo
