#include "gui/input/form2_file.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "core/files/inputfile.h"
#include "core/files/statefiles.h"
#include "gui/input/form2.h"
#include "gui/input/form2_validation.h"
#include "gui/kit/platform.h"
#include "gui/kit/warning.h"

namespace tarvelo {

namespace {

// Both commands start the dialog afresh: no title, no folder, no default extension.
Platform::FileDialog InputFileDialog() {
    return Platform::FileDialog::Of(u"InputData", u"ipw");
}

}  // namespace

InputFileCommands::InputFileCommands(Form2* form, QAction* save, QAction* open, QAction* last,
                                     QWidget* okButton)
    : QObject(form), form_(form), okButton_(okButton) {
    connect(save, &QAction::triggered, this, &InputFileCommands::mnuFileSave_Click);
    connect(open, &QAction::triggered, this, &InputFileCommands::mnuFileOpen_Click);
    connect(last, &QAction::triggered, this, &InputFileCommands::mnuFileLast_Click);
    const auto enableLast = [last] { last->setEnabled(QFileInfo::exists(LastInputPath())); };
    enableLast();
    if (QMenu* menu = qobject_cast<QMenu*>(last->parent())) {
        connect(menu, &QMenu::aboutToShow, this, enableLast);
    }
}

// A save that fails says so: the user must not leave input mode believing the entries
// were kept. The writer replaces an earlier file only by a complete new one.
void InputFileCommands::mnuFileSave_Click() {
    const QString path =
        CurrentPlatform().ChooseSaveFile(form_, InputFileDialog()).value_or(QString());
    if (path.isEmpty()) return;
    const QString reason = SaveInputFile(path, form_->CurrentInput());
    if (reason.isEmpty()) {
        AddRecentFile(RecentKind::Input, path);
        return;
    }
    WarnFileFailed(form_, kProgramTitle, QStringLiteral("入力データを保存できませんでした。"),
                   reason);
}

// A file that cannot be read, or of which nothing can be read, leaves the form as it was,
// so the entries on it are not lost. Values that could not be read count as missing, and
// the user is told which lines they were.
void InputFileCommands::mnuFileOpen_Click() {
    const QString path =
        CurrentPlatform().ChooseOpenFile(form_, InputFileDialog()).value_or(QString());
    if (path.isEmpty()) return;
    Open(path);
}

// The set goes in through the controls, so the reactions run as if the user had made the
// entries: a direction list locks or unlocks its amount box, which the next value then
// fills. A box text the form refuses (a negative number) is left empty by the reader and
// reported here as the box's change check reports it; so are the lines the reader could not
// decode and the load values it did not take.
void InputFileCommands::Open(const QString& path) {
    Take(path, ReadInputFile(path));
}

// A result file is refused with the other refusals, and the form keeps its entries.
void InputFileCommands::Take(const QString& path, const InputFileRead& read) {
    if (Put(read)) AddRecentFile(RecentKind::Input, path);
}

// The last entries are the program's own file, not one of the user's recent files.
void InputFileCommands::mnuFileLast_Click() {
    Put(ReadInputFile(LastInputPath()));
}

void InputFileCommands::KeepLastInput() {
    const InputSet set = form_->CurrentInput();
    if (set == InputSet{}) return;
    SaveStateFile(LastInputPath(), InputFileBytes(set));
}

bool InputFileCommands::Put(const InputFileRead& read) {
    if (!read.error.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, kInputFileUnreadHeadline, read.error);
        return false;
    }
    QStringList refusedBoxes;
    QList<OffsetBeyondWheel> beyond;
    QStringList notNumbers;
    form_->SetInput(
        ApplyInputFile(read.content, form_->CurrentInput(), &refusedBoxes, &beyond, &notNumbers));
    const QString partlyRead = QStringLiteral("入力データの一部を読み込めませんでした。");
    // Every box whose line is no number in one box: they are left empty, not read as 0.
    if (!notNumbers.isEmpty())
        WarnFileFailed(form_, kProgramTitle, partlyRead, NotNumberBoxesText(notNumbers));
    for (qsizetype i = 0; i < refusedBoxes.size(); ++i) WarnRefusedText(form_);
    // Every offset beyond its wheel in one box: the boxes are left empty.
    if (!beyond.isEmpty()) ShowWarning(form_, OffsetBeyondWheelText(beyond));
    if (!read.content.undecodableLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       QStringLiteral("%1 行目の値は読み取れない文字を含むため、値なしとして"
                                      "扱いました。")
                           .arg(LineListText(read.content.undecodableLines)));
    }
    if (!read.content.refusedLoadLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       RefusedLoadLinesText(read.content.refusedLoadLines));
    }
    if (!read.content.refusedDetailLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       RefusedDetailLinesText(read.content.refusedDetailLines));
    }
    if (!read.content.refusedMountLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       RefusedMountLinesText(read.content.refusedMountLines));
    }
    if (!read.content.refusedWorkLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       RefusedWorkLinesText(read.content.refusedWorkLines));
    }
    if (!read.content.refusedCarLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       RefusedCarLinesText(read.content.refusedCarLines));
    }
    if (!read.content.refusedTickLines.isEmpty()) {
        WarnFileFailed(form_, kProgramTitle, partlyRead,
                       RefusedTickLinesText(read.content.refusedTickLines));
    }
    okButton_->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace tarvelo
