/*
 * Implements the Navigation moves, each creating a new window and showing it centred;
 * InstallShellNavigation makes one instance the current navigation.
 */
#include "gui/shell/shellnavigation.h"

#include "gui/input/form2.h"
#include "gui/kit/fixedwindow.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "gui/shell/form1.h"

namespace tarvelo {

void ShellNavigation::ShowTopMenu() {
    (new Form1())->ShowLoaded();
}

void ShellNavigation::ShowInputMode() {
    ShowCentred(new Form2());
}

void ShellNavigation::ShowViewer() {
    ShowCentred(new Form7());
}

void ShellNavigation::ShowResultSheet(const ResultSheet& sheet, const InputSet& set) {
    auto* window = new Form4();
    // The results are filled in before the window is shown, so it first appears complete.
    window->ShowResults(sheet, set);
    ShowCentred(window);
}

void ShellNavigation::ShowInputModeWith(const QByteArray& inputFile) {
    auto* form = new Form2();
    // Unlike the result sheet, the input window is shown before the record is opened into it.
    ShowCentred(form);
    form->OpenInputRecord(inputFile);
}

void InstallShellNavigation() {
    // A function-local static, so the pointer handed over stays valid until the program ends.
    static ShellNavigation navigation;
    SetCurrentNavigation(&navigation);
}

}  // namespace tarvelo
