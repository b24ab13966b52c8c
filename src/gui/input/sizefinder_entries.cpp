#include "gui/input/sizefinder_entries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "gui/input/form2.h"

namespace tarvelo {

namespace {

template <typename T>
T* Entry(QWidget* form, const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
}

void Pick(QWidget* form, const char* list, float value) {
    auto* combo = Entry<QComboBox>(form, list);
    combo->setCurrentIndex(combo->findText(ShortNumberText(value)));
}

}  // namespace

void PutSizeIntoForm(Form2* form, AfterAxle axle, const SizeCandidate& size,
                     std::optional<double> rimWidthInch) {
    const SpecControls& controls =
        axle == AfterAxle::Front ? kAfterFrontControls : kAfterRearControls;
    if (axle == AfterAxle::Rear) {
        auto* sameAsFront = Entry<QCheckBox>(form, "Check2");
        if (sameAsFront->isChecked()) sameAsFront->setChecked(false);
    }
    Pick(form, controls.rimDiameter, size.rimDiameterInch);
    if (rimWidthInch) Pick(form, controls.rimWidth, static_cast<float>(*rimWidthInch));
    Pick(form, controls.tyreWidth, size.tyreWidthMm);
    Pick(form, controls.aspectRatio, size.aspectRatioPct);

    auto* amount = Entry<QLineEdit>(form, controls.offsetAmount);
    if (!amount->text().isEmpty()) return;
    const int offset = size.offsetMinMm;
    const int direction = offset > 0 ? kOffsetPlus : offset < 0 ? kOffsetMinus : kOffsetZero;
    // The list's reaction puts "0" into the box for "±" and locks it; "＋" and "－" leave
    // it open for the amount.
    Entry<QComboBox>(form, controls.offsetDirection)->setCurrentIndex(direction);
    if (direction != kOffsetZero) amount->setText(QString::number(std::abs(offset)));
}

void FocusForOk(Form2* form) {
    const QStringList missing = MissingEntries(form->CurrentInput());
    const QString name = missing.isEmpty() ? QStringLiteral("Command1") : missing.front();
    if (auto* entry = form->findChild<QWidget*>(name)) entry->setFocus(Qt::OtherFocusReason);
}

}  // namespace tarvelo
