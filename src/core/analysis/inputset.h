#pragma once

#include <QString>
#include <array>

#include "core/analysis/carvalues.h"
#include "core/analysis/loadvalues.h"
#include "core/analysis/mounting.h"
#include "core/analysis/reportdetails.h"
#include "core/analysis/workrecord.h"

namespace tarvelo {

// Index of the selected item of an offset direction list ("＋", "－", "±"), or none.
enum OffsetDirection : int {
    kNoDirection = -1,
    kOffsetPlus = 0,
    kOffsetMinus = 1,
    kOffsetZero = 2,
};

// One axle's wheel and tyre in one state, as the input form holds it: each list as the
// text of its selected item (empty when nothing is selected), the offset amount as the
// text of its box.
struct WheelTyreSpec {
    QString rimDiameterInch;
    QString rimWidthInch;
    int offsetDirection = kNoDirection;
    QString offsetMm;
    QString tyreWidthMm;
    QString aspectRatioPct;
    friend bool operator==(const WheelTyreSpec&, const WheelTyreSpec&) = default;
};

enum Corner : int { kFL = 0, kFR = 1, kRL = 2, kRR = 3 };
inline constexpr std::array<Corner, 4> kCorners{kFL, kFR, kRL, kRR};
// "FL", "FR", "RL", "RR": the corner in the JSON's keys and in the names of the controls.
constexpr const char* CornerId(Corner corner) {
    constexpr const char* kIds[] = {"FL", "FR", "RL", "RR"};
    return kIds[corner];
}
// "前輪（左）" …: the corner as a window or a page names it above its picture.
constexpr const char* CornerCaption(Corner corner) {
    constexpr const char* kCaptions[] = {"前輪（左）", "前輪（右）", "後輪（左）", "後輪（右）"};
    return kCaptions[corner];
}
// "前輪" for axle 0, "後輪" for axle 1.
constexpr const char* AxleCaption(int axle) {
    constexpr const char* kCaptions[] = {"前輪", "後輪"};
    return kCaptions[axle];
}

// Every entry of input mode.
struct InputSet {
    WheelTyreSpec beforeFront;
    WheelTyreSpec beforeRear;
    WheelTyreSpec afterFront;
    WheelTyreSpec afterRear;
    // While set, the rear wheel (rim diameter, rim width, offset) of that state is the
    // front wheel and the rear wheel's own entries are not used; the rear tyre still is.
    bool rearSameAsFrontBefore = false;
    bool rearSameAsFrontAfter = false;
    // Fender clearance measured before the change, by Corner, as number texts.
    std::array<QString, 4> clearanceMm;
    // The specified pressures and the tyres' load ratings, for the load check beside the
    // analysis.
    LoadValues load;
    // The car, the customer and the mounting, for the report.
    ReportDetails details;
    // How the wheels after the change are mounted, for the mounting checks; a spacer also
    // moves its axle's wheel in every figure.
    MountingValues mounting;
    // The car's values from its inspection certificate.
    CarValues car;
    // What the shop did, for the report's work record.
    WorkRecord work;
    friend bool operator==(const InputSet&, const InputSet&) = default;
};

// The values of a set that the input form shows in no control, kept beside its entries.
struct UnshownValues {
    LoadValues load;
    ReportDetails details;
    WorkRecord work;
    MountingValues mounting;
    CarValues car;
    static UnshownValues Of(const InputSet& set) {
        return {set.load, set.details, set.work, set.mounting, set.car};
    }
    void PutInto(InputSet& set) const {
        set.load = load;
        set.details = details;
        set.work = work;
        set.mounting = mounting;
        set.car = car;
    }
};

}  // namespace tarvelo
