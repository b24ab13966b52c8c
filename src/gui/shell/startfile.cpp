#include "gui/shell/startfile.h"

#include <QFileInfo>

#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "gui/input/form2.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/warning.h"
#include "gui/results/form7.h"
#include "gui/shell/form1.h"

namespace tarvelo {

namespace {

void StayOnTopMenu(Form1* topMenu, const QString& headline, const QString& reason) {
    topMenu->ShowLoaded();
    WarnFileFailed(topMenu, kProgramTitle, headline, reason);
}

// Opens the file in a new window of its kind, in place of the top menu, or leaves the top
// menu with the reason why the file cannot be opened.
template <typename Window, typename Open>
void OpenInWindow(Form1* topMenu, const QString& headline, const QString& reason, Open open) {
    if (!reason.isEmpty()) {
        StayOnTopMenu(topMenu, headline, reason);
        return;
    }
    auto* window = new Window();
    ShowCentred(window);
    delete topMenu;
    open(window);
}

}  // namespace

void OpenStartFile(Form1* topMenu, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"ipw") {
        const InputFileRead read = ReadInputFile(path);
        OpenInWindow<Form2>(topMenu, kInputFileUnreadHeadline, read.error,
                            [&](Form2* form) { form->OpenInputFile(path, read); });
    } else if (suffix == u"rdw") {
        const ResultFileRead read = ReadResultFile(path);
        OpenInWindow<Form7>(topMenu, kResultFileUnreadHeadline, read.error,
                            [&](Form7* viewer) { viewer->OpenResultFile(path, read); });
    } else {
        StayOnTopMenu(
            topMenu, QStringLiteral("このファイルは開けません。"),
            QStringLiteral("開けるのは入力データ（*.ipw）と解析結果データ（*.rdw）です。"));
    }
}

}  // namespace tarvelo
