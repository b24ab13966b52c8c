/*
 * Opens the input form's tool windows from the form's current input and applies each window's
 * result to the form when it is accepted. The size finder and the load window first analyse the
 * set and stop if RefuseOffsetsBeyondWheels refuses it.
 */
#include "gui/input/form2_tools.h"

#include "core/analysis/analysis.h"
#include "core/analysis/sizechoice.h"
#include "core/analysis/sizefinder.h"
#include "gui/certificate/frmcertificate.h"
#include "gui/input/form2.h"
#include "gui/input/frmload.h"
#include "gui/input/frmsizefinder.h"
#include "gui/kit/warning.h"
#include "gui/report/frmmounting.h"

namespace tarvelo {

void OpenSizeFinder(Form2* form) {
    const InputSet set = form->CurrentInput();
    const Analysis analysis = AnalyseSet(set);
    if (RefuseOffsetsBeyondWheels(form, analysis)) return;
    // The finder opens only when MissingForSizes reports nothing; otherwise the form's incomplete
    // warning shows instead.
    if (!MissingForSizes(analysis).isEmpty()) {
        ShowIncompleteWarning(form);
        return;
    }
    auto* finder = new frmSizeFinder(set, form);
    // The form is the connection's context, so the lambda stops running once the form is
    // destroyed.
    QObject::connect(finder, &QDialog::accepted, form, [form, finder] {
        form->Apply(finder->Result());
        form->FocusFirstMissingEntry();
    });
    finder->ShowOver(form);
}

void OpenLoadWindow(Form2* form) {
    const InputSet set = form->CurrentInput();
    if (RefuseOffsetsBeyondWheels(form, AnalyseSet(set))) return;
    auto* window = new frmLoad(set, form);
    QObject::connect(window, &QDialog::accepted, form,
                     [form, window] { form->Apply(window->Result()); });
    window->ShowOver(form);
}

void OpenMountingWindow(Form2* form) {
    auto* window = new frmMounting(form->CurrentInput(), form);
    QObject::connect(window, &QDialog::accepted, form,
                     [form, window] { form->Apply(window->Result()); });
    window->ShowOver(form);
}

void OpenCertificateWindow(Form2* form) {
    // OpenCertificate makes the window; here only its acceptance is tied to Apply.
    frmCertificate* window = OpenCertificate(form, form->CurrentInput());
    QObject::connect(window, &QDialog::accepted, form,
                     [form, window] { form->Apply(window->Result()); });
}

}  // namespace tarvelo
