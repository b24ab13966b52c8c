/*
 * Finds the offset amounts that lie beyond what their wheel allows and words the form's message
 * about them. Beyond pairs each of the set's four wheel specs with its boxes and tests each with
 * IsOffsetBeyondWheel. That test reads both texts with LeadingNumber and compares the amount
 * against OffsetLimitMm plus kTolerance. The two public lists differ only in whether a rear marked
 * as the front is skipped. OffsetBeyondWheelText turns a list into the headline and one line for
 * each box.
 */
#include "core/analysis/offsetlimit.h"

#include <array>

#include "core/analysis/entrylabels.h"
#include "core/analysis/fitment.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"

namespace tarvelo {

namespace {

// An amount typed or read as a decimal text lands a hair beside the limit's double: the
// limit is met at the hundredth of a millimetre that the texts can hold.
constexpr double kTolerance = 1e-6;

// Holds one wheel's entries, its boxes, and whether it is skipped as being the front wheel.
struct WheelEntriesOf {
    const WheelTyreSpec& spec;
    const SpecControls& controls;
    bool sameAsFront;
};

QList<OffsetBeyondWheel> Beyond(const InputSet& set, bool honourFlags) {
    // This order (before front, before rear, after front, after rear) is the order of the returned
    // list.
    const std::array<WheelEntriesOf, 4> wheels{{
        {set.beforeFront, kBeforeFrontControls, false},
        {set.beforeRear, kBeforeRearControls, honourFlags && set.rearSameAsFrontBefore},
        {set.afterFront, kAfterFrontControls, false},
        {set.afterRear, kAfterRearControls, honourFlags && set.rearSameAsFrontAfter},
    }};
    QList<OffsetBeyondWheel> beyond;
    for (const WheelEntriesOf& wheel : wheels) {
        if (wheel.sameAsFront) continue;
        const WheelTyreSpec& spec = wheel.spec;
        // An amount at the limit within kTolerance passes: with a 101.6 mm limit, "101.6" is not
        // beyond.
        if (!IsOffsetBeyondWheel(spec.offsetMm, spec.rimWidthInch)) continue;
        beyond << OffsetBeyondWheel{QString::fromLatin1(wheel.controls.offsetAmount), spec.offsetMm,
                                    spec.rimWidthInch,
                                    OffsetLimitMm(LeadingNumber(spec.rimWidthInch))};
    }
    return beyond;
}

}  // namespace

double OffsetLimitMm(double rimWidthInch) {
    return HalfWheelWidthMm(rimWidthInch);
}

bool IsOffsetBeyondWheel(QStringView offsetMm, QStringView rimWidthInch) {
    if (offsetMm.trimmed().isEmpty() || rimWidthInch.trimmed().isEmpty()) return false;
    return LeadingNumber(offsetMm) > OffsetLimitMm(LeadingNumber(rimWidthInch)) + kTolerance;
}

QList<OffsetBeyondWheel> OffsetsBeyondWheels(const InputSet& set) {
    return Beyond(set, true);
}

QList<OffsetBeyondWheel> OffsetsBeyondOwnWheels(const InputSet& set) {
    return Beyond(set, false);
}

QString OffsetLimitText(double limitMm) {
    return ShortNumberText(limitMm);
}

QString OffsetBeyondWheelText(const QList<OffsetBeyondWheel>& offsets) {
    QString text = kOffsetBeyondWheelHeadline;
    for (const OffsetBeyondWheel& offset : offsets) {
        // Each box gets its own CRLF-separated line after the headline, named by EntryLabel from
        // its control.
        text += QStringLiteral("\r\n%1：%2 mm（%3J のホイールでは %4 mm まで）")
                    .arg(EntryLabel(offset.control), offset.amountMm, offset.rimWidthInch,
                         OffsetLimitText(offset.limitMm));
    }
    return text;
}

}  // namespace tarvelo
