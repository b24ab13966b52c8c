#include "gui/input/form2_tools.h"

#include "core/analysis/sizechoice.h"
#include "gui/input/form2.h"
#include "gui/input/frmload.h"
#include "gui/input/frmsizefinder.h"
#include "gui/kit/warning.h"

namespace tarvelo {

void OpenSizeFinder(Form2* form) {
    const InputSet set = form->CurrentInput();
    if (!MissingForSizes(set).isEmpty()) {
        ShowIncompleteWarning(form);
        return;
    }
    auto* finder = new frmSizeFinder(set, form);
    QObject::connect(finder, &QDialog::accepted, form, [form, finder] {
        InputSet changed = form->CurrentInput();
        PutSizesIntoSet(changed, finder->Chosen());
        form->SetInput(changed);
        form->FocusFirstMissingEntry();
    });
    finder->ShowOver(form);
}

void OpenLoadWindow(Form2* form) {
    auto* window = new frmLoad(form->CurrentInput(), form);
    QObject::connect(window, &QDialog::accepted, form,
                     [form, window] { form->SetLoadValues(window->Values()); });
    window->ShowOver(form);
}

}  // namespace tarvelo
