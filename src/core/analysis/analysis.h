#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/analysis/colours.h"
#include "core/analysis/fitment.h"
#include "core/analysis/inputset.h"
#include "core/analysis/level.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/mounting.h"
#include "core/analysis/offsetlimit.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/summary.h"

namespace tarvelo {

// "OK", "CHECK", "NG": the key the command line's JSON writes.
QString LevelKey(Level level);
// "O K", "要確認", "N G": the judgement over every check as the report and the command line
// print it.
QString OverallText(Level level);
// Blue, yellow and pink, as the sheet colours its judgements.
Rgb LevelColour(Level level);
// "OK", "要確認", "NG": a single finding's judgement in a table cell.
QString LevelText(Level level);

// Where a check was made: an axle or a corner.
enum class Place { Front, Rear, FL, FR, RL, RR };
Place AxlePlace(int axle);
Place CornerPlace(Corner corner);
// "front", "rear", "FL", "FR", "RL", "RR": the key the command line's JSON writes.
QString PlaceKey(Place place);
// "前輪", "後輪", "前輪（左）", …: the place as a page names it.
QString PlaceCaption(Place place);

// One check at one place.
struct Finding {
    QString check;  // its key: "meter", "wheelEdge", …
    Place where = Place::Front;
    Level level = Level::Ok;
    QString text;  // the words the report prints
    friend bool operator==(const Finding&, const Finding&) = default;
};

// Everything that is known of a set, worked out once. The windows, the report and the
// command line format it and work nothing out themselves.
struct Analysis {
    // The entries the set still needs, by control name in the form's tab order. An offset
    // beyond its wheel is among them: it cannot be a real wheel's.
    QStringList missing;
    // Those offsets, with the limit each passes.
    QList<OffsetBeyondWheel> offsetsBeyondWheels;
    // The four wheels and tyres as numbers, as far as they are given, and the clearances
    // measured before the change. A wheel after the change on a spacer has its offset less
    // the spacer's thickness, as every figure takes it; its own offset is that plus spacerMm.
    SetSpecs specs;
    std::array<double, 2> spacerMm{};
    std::array<double, 4> clearanceMm{};
    // The result sheet, exactly as the program has always made it; a complete set only.
    std::optional<ResultSheet> sheet;
    // The sheet's figures and the estimates beside them, with one decimal, for the writers
    // that print them as the sheet does.
    ResultSummary summary;
    // The wheels and tyres the figures start from, and the figures themselves.
    FitmentInput fitmentInput;
    FitmentFigures figures;
    // The load values and each axle's load check (none unless the axle has every value).
    LoadValues loadValues;
    std::array<std::optional<AxleLoadResult>, 2> load;
    // The first registration ("YYYY-MM") that decides the speedometer rule for cars made
    // from 2007; empty when not given.
    QString firstRegistration;
    // How the wheels after the change are mounted.
    MountingValues mounting;
    // The car's values from its inspection certificate: a cargo car's tyres may not stand
    // out at all.
    CarValues car;
    // Every check the program makes, in the order of the checks, axles front then rear and
    // corners FL, FR, RL, RR; and the judgement over them all.
    QList<Finding> findings;
    Level overall = Level::Ok;

    bool IsComplete() const { return sheet.has_value(); }
    // The findings that are not OK, in their order.
    QList<Finding> Problems() const;
};

// The analysis of a set as typed or read. A set that is incomplete, or has an offset beyond
// its wheel, gets no sheet, no figures and no findings; its load checks are made all the same.
Analysis AnalyseSet(const InputSet& set);

// The findings of the mounting checks alone, in their order: what the mounting window lists
// while its values are typed, also for a set that is not complete.
QList<Finding> MountingFindings(const MountingValues& mounting);

// The analysis of a result file's sheet, after the viewer has worked out its judgements: the
// wheels and tyres from its texts. A result file keeps no load values and no details, so it
// has no load finding and the 2007 rule is decided by no date.
Analysis StoredAnalysis(const ResultSheet& sheet);

// The first registration from which the speedometer rule for cars made from 2007 certainly
// applies, and the one before which it never does ("YYYY-MM" compares as text).
inline const QString kRule2007CertainFrom = QStringLiteral("2008-01");
inline const QString kRule2007NeverBefore = QStringLiteral("2007-01");

}  // namespace tarvelo
