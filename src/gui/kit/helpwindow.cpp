#include "gui/kit/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "gui/kit/fonts.h"

namespace tarvelo {

namespace {

QList<QPointer<QTextBrowser>>& HelpWindows() {
    static QList<QPointer<QTextBrowser>> windows;
    return windows;
}

QString MissingPageText(const QString& helpFile) {
    return QStringLiteral(
               "<h2>ヘルプファイルが見つかりません</h2>"
               "<p>次の場所にヘルプファイルがないため、ヘルプを表示できません。</p><p>%1</p>"
               "<p>プログラムはこのままお使いいただけます。</p>")
        .arg(helpFile.toHtmlEscaped());
}

}  // namespace

QString HelpFileFor(const QString& programFolder) {
    const QDir folder(programFolder);
    // In a build folder the pages stand beside the program; installed, the program is in
    // <prefix>/bin and its pages in <prefix>/share/tarvelo/help.
    const QString beside = folder.filePath(QStringLiteral("help/index.html"));
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir::cleanPath(
        folder.filePath(QStringLiteral("../share/tarvelo/help/index.html")));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString DefaultHelpFile() { return HelpFileFor(QCoreApplication::applicationDirPath()); }

void OpenHelpWindow(const QString& helpFile) {
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("HelpWindow"));
    browser->setAttribute(Qt::WA_DeleteOnClose);
    // The help stands beside the program: it neither keeps the program running when the
    // last mode window closes nor ends it when closed itself.
    browser->setAttribute(Qt::WA_QuitOnClose, false);
    browser->setWindowTitle(QStringLiteral("Tarvelo 2005 ヘルプ"));
    browser->setFont(UiFont(10));
    browser->setOpenExternalLinks(false);
    browser->resize(720, 600);
    if (QFileInfo(helpFile).isReadable()) {
        browser->setSource(QUrl::fromLocalFile(helpFile));
    } else {
        browser->setHtml(MissingPageText(helpFile));
    }
    HelpWindows().append(browser);
    browser->show();
}

void CloseHelpWindows() {
    for (const QPointer<QTextBrowser>& window : HelpWindows()) {
        if (window) window->close();
    }
    HelpWindows().clear();
}

int OpenHelpWindowCount() {
    int count = 0;
    for (const QPointer<QTextBrowser>& window : HelpWindows()) count += window ? 1 : 0;
    return count;
}

}  // namespace tarvelo
