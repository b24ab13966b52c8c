#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "core/analysis/inputset.h"

namespace tarvelo {

// A wheel's mounting face lies within the wheel, which is (W + 1) inches wide over its
// flanges; the offset is measured from the wheel's middle, so no real offset is larger than
// half that width, 12.7 × (W + 1) mm: 101.6 mm on a 7 J wheel, either way.
double OffsetLimitMm(double rimWidthInch);

// An offset amount beyond its wheel: the box, what it holds and the limit it passes.
struct OffsetBeyondWheel {
    QString control;       // the amount box ("Text13")
    QString amountMm;      // the box's text
    QString rimWidthInch;  // the rim width's text
    double limitMm = 0;
};

// Whether an offset amount passes its wheel's limit. No amount, or no rim width, sets no
// limit.
bool IsOffsetBeyondWheel(QStringView offsetMm, QStringView rimWidthInch);

// The offset amounts of a set beyond their wheels, in the form's tab order. A rear wheel
// that is the front wheel is not looked at: its own entries are not used.
QList<OffsetBeyondWheel> OffsetsBeyondWheels(const InputSet& set);
// The same, each wheel against its own rim width whatever the flags: what a file reader
// refuses does not depend on the ticks of the form it is read into.
QList<OffsetBeyondWheel> OffsetsBeyondOwnWheels(const InputSet& set);

// What the input form says of them: the headline, then a line for each box,
// "{label}：{amount} mm（{W}J のホイールでは {limit} mm まで）".
QString OffsetBeyondWheelText(const QList<OffsetBeyondWheel>& offsets);
inline const QString kOffsetBeyondWheelHeadline =
    QStringLiteral("ホイールオフセット量がホイールの幅を超えています。");

// The limit as the messages write it ("101.6").
QString OffsetLimitText(double limitMm);

}  // namespace tarvelo
