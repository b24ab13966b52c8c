#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace tarvelo {

class ResultSheet;
struct InputSet;

// The moves between the program's windows. Every move creates the window it goes to
// afresh and destroys the one it leaves; the program ends when its last window closes.
// The mode windows know none of the others: they move through this interface, which the
// program's shell implements and installs at start.
class Navigation {
  public:
    virtual ~Navigation() = default;
    virtual void ShowTopMenu() = 0;
    virtual void ShowInputMode() = 0;
    // Opens the result viewer, empty.
    virtual void ShowViewer() = 0;
    // Opens a result sheet window holding the sheet and the input set it was made from.
    virtual void ShowResultSheet(const ResultSheet& sheet, const InputSet& set) = 0;
    // Opens input mode holding an input file's bytes (a recorded fitting), read as opening
    // the file would read it.
    virtual void ShowInputModeWith(const QByteArray& inputFile) = 0;
};

// The navigation in use; the program stops when none is installed.
Navigation& CurrentNavigation();
void SetCurrentNavigation(Navigation* navigation);

inline void ShowTopMenu() {
    CurrentNavigation().ShowTopMenu();
}
inline void ShowInputMode() {
    CurrentNavigation().ShowInputMode();
}
inline void ShowViewer() {
    CurrentNavigation().ShowViewer();
}

// Asks with the warning icon, OK and Cancel, Cancel preselected; true only for OK.
bool ConfirmMove(QWidget* parent, const QString& text, const QString& title);

void GoToTopMenu(QWidget* window);
void GoToInputMode(QWidget* window);
// Ends the program: every help window and every window closed.
void QuitProgram();
// "終了(&X)" of every mode window: quits after the user confirms.
void ConfirmAndQuit(QWidget* window);
// "トップメニューへ戻る(&C)" of a mode window: goes to the top menu after the user confirms
// the window's own question.
void ConfirmAndGoToTopMenu(QWidget* window, const QString& question, const QString& title);

// Closes every window of the program, which then ends.
void UnloadAllWindows();

// The question of "終了(&X)" on every mode window, and the title of the program's boxes.
inline const QString kQuitQuestion =
    QStringLiteral("全てのプログラムを終了しようとしています。 全終了しますか？　　");
inline const QString kProgramTitle = QStringLiteral("Tarvelo 2005");

}  // namespace tarvelo
