/*
 * Result-mode window built on SheetWindow with this mode's look. The first File item saves, and
 * the second item and the second button both return to input mode. The panel starts from a fresh
 * sheet until ShowResults fills it. The two-argument ShowResults also keeps the input set the
 * sheet came from, for the report. Saving reads the panel at that moment, typed edits included,
 * and adds the saved path to the result files' recent list.
 */
#include "gui/results/form4.h"

#include <QAction>
#include <QPushButton>

#include "core/files/resultfile.h"
#include "core/files/statefiles.h"
#include "gui/kit/navigation.h"
#include "gui/kit/platform.h"
#include "gui/kit/warning.h"
#include "gui/results/resultpanel.h"

namespace tarvelo {

namespace {

// Every name, caption, menu item and close question that SheetWindow builds for result mode.
SheetWindowLook SheetLook() {
    return SheetWindowLook{
        .formName = "Form4",
        .prefix = QStringLiteral("F4_"),
        .title = QStringLiteral("Tarvelo 2005 Standard Edition - 解析結果モード"),
        .modeText = QStringLiteral("Mode : Tarvelo 2005 Analytical Result Mode"),
        .bannerText = QStringLiteral("Tarvelo 2005 Standard"),
        .bannerPicture = 157,
        .secondButtonName = "F4_Command2",
        .secondButtonCaption = QStringLiteral("入力モードに戻る"),
        .secondButtonPoints = 9,
        .background = QColor(),
        .fileMenuName = "mnuFile",
        .firstItem = {"mnuFileSave", QStringLiteral("解析結果の保存(&S)..."),
                      QKeySequence(Qt::CTRL | Qt::Key_S)},
        .secondItem = {"mnuInputMode", QStringLiteral("入力モードに戻る(&B)"), QKeySequence()},
        .closeQuestion =
            QStringLiteral("解析結果モードを閉じてトップメニューへ戻ります。 よろしいですか？　　"),
        .closeTitle = kProgramTitle,
        .edition = frmAbout::Edition::Standard,
    };
}

}  // namespace

Form4::Form4() : SheetWindow(SheetLook()) {
    connect(firstMenuItem(), &QAction::triggered, this, &Form4::mnuFileSave_Click);
    connect(secondMenuItem(), &QAction::triggered, this, [this] { GoToInputMode(this); });
    connect(secondButton(), &QPushButton::clicked, this, [this] { GoToInputMode(this); });

    // The fields show ResultSheet::Fresh until ShowResults is called.
    panel()->Fill(ResultSheet::Fresh());
}

void Form4::ShowResults(const ResultSheet& sheet) {
    panel()->Fill(sheet);
}

void Form4::ShowResults(const ResultSheet& sheet, const InputSet& set) {
    // The sheet is filled before the set is kept; both overloads fill the panel the same way.
    ShowResults(sheet);
    KeepInputSet(set);
}

ResultSheet Form4::Contents() const {
    return panel()->Contents();
}

void Form4::mnuFileSave_Click() {
    const std::optional<QString> path =
        CurrentPlatform().ChooseSaveFile(this, Platform::FileDialog::Of(u"ResultData", u"rdw"));
    // A cancelled dialog or an empty path ends here without writing anything or touching the
    // recent list.
    if (!path || path->isEmpty()) return;
    const QString error = SaveResultFile(*path, Contents());
    if (!error.isEmpty()) {
        WarnFileFailed(this, kProgramTitle, QStringLiteral("解析結果を保存できませんでした。"),
                       error);
        return;
    }
    // The viewer lists it among its recent files.
    AddRecentFile(RecentKind::Result, *path);
}

}  // namespace tarvelo
