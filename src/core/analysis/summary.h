#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/analysis/fitment.h"
#include "core/analysis/inputset.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/runanalysis.h"

namespace tarvelo {

// The figures of one axle for a reader of the results. Every number is a text with one
// decimal as the sheet writes numbers ("631.9", "-1.0"); an empty text is no number.
struct AxleSummary {
    QString diameterBeforeMm;
    QString diameterAfterMm;
    QString meterErrorPct;  // the error the judgement is made on
    int band = 0;           // 1 to 5, the band of the judgement; 0 when none was made
    QString judgement;      // "OK" or "NG"; empty when none was made
    // The actual speed when the speedometer shows 40 km/h, the meter being exact on the
    // tyres before the change, and whether it meets the rule for vehicles made from 2007
    // (compared unrounded). Empty and nothing when the diameters give no speed.
    QString speedAt40Kmh;
    std::optional<bool> meets2007Rule;
    // The fitment estimates beside the sheet (FitmentOf), empty where a wheel is not known:
    // the ride-height change, the standard rims, the approved rim ranges, the tyres' widths
    // on their rims and the rim fits by their keys ("ok", "wideCheck", ...).
    QString rideHeightChangeMm;
    QString standardRimBeforeInch;
    QString standardRimAfterInch;
    QString approvedRimMinBeforeInch;
    QString approvedRimMaxBeforeInch;
    QString approvedRimMinAfterInch;
    QString approvedRimMaxAfterInch;
    QString widthOnRimBeforeMm;
    QString widthOnRimAfterMm;
    QString rimFitBefore;
    QString rimFitAfter;
    friend bool operator==(const AxleSummary&, const AxleSummary&) = default;
};

// The figures of one corner's fender clearance.
struct CornerSummary {
    QString clearanceBeforeMm;
    QString clearanceAfterMm;
    QString inwardMovementMm;
    int band = 0;
    QString judgement;
    // The fitment estimates, empty where a wheel or the clearance is not known; a wheel-edge
    // clearance below zero (written with "-") is a wheel outside the body.
    QString estimatedClearanceAfterMm;
    QString wheelEdgeClearanceBeforeMm;
    QString wheelEdgeClearanceAfterMm;
    friend bool operator==(const CornerSummary&, const CornerSummary&) = default;
};

struct ResultSummary {
    bool ok = false;                       // the overall verdict is "O K"
    std::array<AxleSummary, 2> axles;      // front, rear
    std::array<CornerSummary, 4> corners;  // by Corner
    friend bool operator==(const ResultSummary&, const ResultSummary&) = default;
};

// Sets the speed at 40 km/h of an axle and the 2007 rule from its two diameters; a diameter
// before the change of 0, or one that is not finite, gives no speed.
void SetSpeedAt40Kmh(AxleSummary& axle, double diameterBefore, double diameterAfter);

// Puts the fitment figures into the summary with one decimal.
void SetFitment(ResultSummary& summary, const FitmentFigures& figures);

// The figures of the analysis of a complete set: the numbers are the texts the run wrote on
// its sheet, the bands those of its judgements. A movement between 0 and 1 mm, which the
// sheet leaves empty, is given too. The fitment figures are the set's.
ResultSummary SummariseAnalysis(const SetSpecs& specs, const std::array<double, 4>& clearanceMm,
                                const ResultSheet& sheet, const FitmentFigures& figures);

}  // namespace tarvelo
