#pragma once

#include <QString>

#include "core/analysis/inputset.h"
#include "core/analysis/resultsheet.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace tarvelo {

// "装着イメージ(&I)..." (Ctrl+I) at the end of a "ツール(&T)" menu.
QAction* AddFitmentMenuItem(QMenu* tools);

// The fitment view of a result sheet or of the viewer, drawn from the sheet's stored texts:
// modal and centred on the window it is opened from.
void OpenFitment(QWidget* owner, const ResultSheet& sheet);
// The fitment view of the input form's entries, analysed as "O K" would; an incomplete set
// shows the form's incomplete warning instead.
void OpenFitment(QWidget* owner, const InputSet& set);

// "PDF に保存" of the result sheet and the viewer: the window on page 1 and the fitment
// view's content of its sheet on page 2 (without its buttons), both A4 landscape.
void SaveSheetPdf(QMainWindow* window, const QString& title, const ResultSheet& sheet);

}  // namespace tarvelo
