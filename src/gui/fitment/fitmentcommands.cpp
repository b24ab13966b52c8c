/*
 * Entry points to the fitment view: a Tools menu item for it, two ways to open it over a window
 * (from a stored result sheet, or from the input form's entries once they analyse as complete),
 * and a sheet's PDF export that renders a view that is never shown, alongside the window.
 */
#include "gui/fitment/fitmentcommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "core/analysis/analysis.h"
#include "gui/fitment/frmfitment.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/screenpdf.h"
#include "gui/kit/warning.h"

namespace tarvelo {

namespace {

void ShowView(QWidget* owner, const Analysis& analysis) {
    (new frmFitment(analysis, owner))->ShowOver(owner);
}

}  // namespace

QAction* AddFitmentMenuItem(QMenu* tools) {
    return AddMenuItem(tools, "mnuFitment", QStringLiteral("装着イメージ(&I)..."),
                       QKeySequence(Qt::CTRL | Qt::Key_I));
}

void OpenFitment(QWidget* owner, const ResultSheet& sheet) {
    ShowView(owner, StoredAnalysis(sheet));
}

void OpenFitment(QWidget* owner, const InputSet& set) {
    // An incomplete set yields no analysis, and then nothing is opened.
    if (const std::optional<Analysis> analysis = CompleteAnalysisOrWarning(owner, set))
        ShowView(owner, *analysis);
}

void SaveSheetPdf(QMainWindow* window, const QString& title, const ResultSheet& sheet) {
    // Made for the page only: never shown, and gone with the command.
    frmFitment view(StoredAnalysis(sheet), window);
    view.HideButtons();
    SaveScreenPdf(window, title, {&view});
}

}  // namespace tarvelo
