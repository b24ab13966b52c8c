/*
 * Viewer window built on SheetWindow with the viewer's look. Result files are opened from the file
 * dialog or from the recent-files list placed inside the File menu. Both routes go through
 * OpenResultFile. It warns and stops on a read error; otherwise it records the path, forgets the
 * report details, merges the file into the current fields, works out the stored results and fills
 * the panel. The second item and the second button both clear the data.
 */
#include "gui/results/form7.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/files/resultfile.h"
#include "core/files/viewerjudgement.h"
#include "gui/kit/platform.h"
#include "gui/kit/recentfiles.h"
#include "gui/kit/warning.h"
#include "gui/results/resultpanel.h"

namespace tarvelo {

namespace {

const QString kViewerTitle = QStringLiteral("Tarvelo 2005 Viewer");

SheetWindowLook ViewerLook() {
    return SheetWindowLook{
        .formName = "Form7",
        .prefix = QStringLiteral("F7_"),
        .title = QStringLiteral("Tarvelo 2005 Viewer - 解析結果ビューワモード"),
        .modeText = QStringLiteral("Mode : Tarvelo 2005 Viewer Mode"),
        .bannerText = kViewerTitle,
        .bannerPicture = 171,
        .secondButtonName = "F7_Command2",
        .secondButtonCaption = QStringLiteral("データクリア"),
        .secondButtonPoints = 9.75,
        .background = QColor(239, 187, 141),
        .fileMenuName = "mnufile",
        .firstItem = {"mnuFileOpen", QStringLiteral("解析結果データ読込み(&O)..."),
                      QKeySequence(Qt::CTRL | Qt::Key_O)},
        .secondItem = {"mnuDataClear", QStringLiteral("データクリア(&D)"), QKeySequence()},
        .closeQuestion = QStringLiteral(
            "解析結果ビューワモードを閉じてトップメニューへ戻ります。 よろしいですか？　　"),
        .closeTitle = kViewerTitle,
        .edition = frmAbout::Edition::Viewer,
    };
}

}  // namespace

Form7::Form7() : SheetWindow(ViewerLook()) {
    // The panel starts from a blank sheet, so Contents has a sheet to merge into and to clear.
    panel()->Fill(ResultSheet::Blank());

    connect(firstMenuItem(), &QAction::triggered, this, &Form7::mnuFileOpen_Click);
    // The recent files go between the open command and the rule after it.
    auto* fileMenu = qobject_cast<QMenu*>(firstMenuItem()->parent());
    const QList<QAction*> items = fileMenu->actions();
    // A chosen recent file takes the same path as one from the dialog, with the same warnings.
    AddRecentFilesMenu(
        fileMenu, RecentKind::Result, [this](const QString& path) { OpenResultFile(path); },
        items.value(items.indexOf(firstMenuItem()) + 1));
    connect(secondMenuItem(), &QAction::triggered, this, &Form7::DataClear);
    connect(secondButton(), &QPushButton::clicked, this, &Form7::DataClear);
}

ResultSheet Form7::Contents() const {
    return panel()->Contents();
}

void Form7::mnuFileOpen_Click() {
    const std::optional<QString> path =
        CurrentPlatform().ChooseOpenFile(this, Platform::FileDialog::Of(u"ResultData", u"rdw"));
    if (!path || path->isEmpty()) return;
    OpenResultFile(*path);
}

void Form7::OpenResultFile(const QString& path) {
    // Reading is kept apart from showing, so the second overload can take a read that was already
    // done.
    OpenResultFile(path, ReadResultFile(path));
}

void Form7::OpenResultFile(const QString& path, const ResultFileRead& read) {
    if (!read.error.isEmpty()) {
        // On a read error, the panel and the recent list stay as they were.
        WarnFileFailed(this, kViewerTitle, kResultFileUnreadHeadline, read.error);
        return;
    }
    // Only a file that read without error is listed among the recent files.
    AddRecentFile(RecentKind::Result, path);
    ForgetReportDetails();
    // Starting from the fields as they stand keeps the verdict's text colour, which the
    // working-out leaves alone.
    ResultSheet sheet = Contents();
    PutIntoSheet(read.content, sheet);
    WorkOutStoredResults(sheet);
    panel()->Fill(sheet);
}

void Form7::DataClear() {
    ResultSheet sheet = Contents();
    // Placeholder fields are skipped and keep their text.
    for (Field field : AllFields()) {
        if (IsPlaceholder(field)) continue;
        FieldValue& value = sheet[field];
        // Only the text is cleared; each field's other properties in the sheet stay as they were.
        value.text.clear();
        const FieldKind kind = KindOf(field);
        // Only judgement and verdict fields go back to a white background; any other field keeps
        // the background it had.
        if (kind == FieldKind::Judgement || kind == FieldKind::Verdict) {
            value.background = colours::White;
        }
    }
    panel()->Fill(sheet);
}

}  // namespace tarvelo
