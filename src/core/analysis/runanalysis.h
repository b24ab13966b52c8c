#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/analysis/inputset.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/specvalues.h"

namespace tarvelo {

// What the input form and the command line say when entries are missing. The form's box
// widens it with two ideographic spaces (ShowIncompleteWarning).
inline const QString kIncompleteWarning =
    QStringLiteral("項目に未選択または未入力の項目があります。");

// The input form's control of each entry, as the completeness check names them.
struct SpecControls {
    const char* rimDiameter;
    const char* rimWidth;
    const char* offsetDirection;
    const char* offsetAmount;
    const char* tyreWidth;
    const char* aspectRatio;
};
inline constexpr SpecControls kBeforeFrontControls{"Combo11", "Combo12", "Combo1",
                                                   "Text13",  "Combo14", "Combo15"};
inline constexpr SpecControls kBeforeRearControls{"Combo16", "Combo17", "Combo2",
                                                  "Text18",  "Combo19", "Combo20"};
inline constexpr SpecControls kAfterFrontControls{"Combo21", "Combo22", "Combo3",
                                                  "Text23",  "Combo24", "Combo25"};
inline constexpr SpecControls kAfterRearControls{"Combo26", "Combo27", "Combo4",
                                                 "Text28",  "Combo29", "Combo30"};
inline constexpr std::array<const char*, 4> kClearanceControls{
    "F2_FC_FL_Hikikomi_Old_TXT", "F2_FC_FR_Hikikomi_Old_TXT", "F2_FC_RL_Hikikomi_Old_TXT",
    "F2_FC_RR_Hikikomi_Old_TXT"};

// The entries that the set still needs, by control name, in the form's tab order.
QStringList MissingEntries(const InputSet& set);

// The numbers of a spec; the offset is negative exactly when "－" is selected.
SpecValues ReadSpec(const WheelTyreSpec& spec);
// The numbers of a rear spec; with its same-as-front flag set, the wheel (rim diameter, rim
// width and signed offset) comes from the front spec and only the tyre is its own.
SpecValues ReadRearSpec(const WheelTyreSpec& rear, const WheelTyreSpec& front, bool sameAsFront);

// The numbers of the four specs of a set, each rear wheel taken from the front where its
// flag says so.
struct SetSpecs {
    SpecValues beforeFront;
    SpecValues beforeRear;
    SpecValues afterFront;
    SpecValues afterRear;
};
SetSpecs ReadSpecs(const InputSet& set);

// "ﾎｲｰﾙ：7.5×17 +45  ﾀｲﾔ：215/45-17"
QString CombinationText(const SpecValues& spec);

// "O K" on blue when all six judgements read "OK", else "N G" on pink; the text colour
// is left as it is.
void SetVerdict(ResultSheet& sheet);

// The result sheet of a complete set's specs and the clearances measured before the change:
// the sheet's 36 fields as the program has always written them.
ResultSheet MakeResultSheet(const SetSpecs& specs, const std::array<double, 4>& clearanceMm);

}  // namespace tarvelo
