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

}  // namespace

void OpenStartFile(Form1* topMenu, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"ipw") {
        const InputFileRead read = ReadInputFile(path);
        QString reason = read.error;
        if (reason.isEmpty() && !HasReadableValue(read.content)) reason = kNoReadableValueReason;
        if (!reason.isEmpty()) {
            StayOnTopMenu(topMenu, QStringLiteral("入力データを読み込めませんでした。"), reason);
            return;
        }
        auto* form = new Form2();
        ShowCentred(form);
        delete topMenu;
        form->OpenInputFile(path);
        return;
    }
    if (suffix == u"rdw") {
        const ResultFileRead read = ReadResultFile(path);
        QString reason = read.error;
        if (reason.isEmpty() && !IsResultFile(read.content))
            reason = kNotResultFileReason;
        if (!reason.isEmpty()) {
            StayOnTopMenu(topMenu, QStringLiteral("解析結果データを読み込めませんでした。"), reason);
            return;
        }
        auto* viewer = new Form7();
        ShowCentred(viewer);
        delete topMenu;
        viewer->OpenResultFile(path);
        return;
    }
    StayOnTopMenu(topMenu, QStringLiteral("このファイルは開けません。"),
                  QStringLiteral("開けるのは入力データ（*.ipw）と解析結果データ（*.rdw）です。"));
}

}  // namespace tarvelo
