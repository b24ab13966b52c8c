#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/analysis/analysis.h"

namespace tarvelo {

// How the findings are worded on paper and wherever a verdict is kept in words (the report's
// list under its judgement, the fitting history).

// A figure on paper: one decimal, a true minus sign, its unit kept on its line ("−7.2 mm").
QString PaperMm(double mm);
// The finding of a check at a place, if the analysis made one.
std::optional<Finding> FindingAt(const Analysis& a, const char* check, Place where);
// 0 for the front axle and its corners, 1 for the rear.
int AxleOfPlace(Place place);
Corner CornerOfPlace(Place place);
bool IsCorner(Place place);
// The figure a finding stands on, as the verdict's list prints it beside its words.
QString FindingFigure(const Analysis& a, const Finding& f);
// The places of a line: "前輪・後輪", "前輪 左・右", "前輪 左・後輪 右".
QString PlacesText(const QList<Place>& places);

struct ProblemLine {
    Level level;
    QString text;
};
// One line for each check that is not OK, its places and figures joined, the worst first:
// "前輪 左・右：ホイールが車体外側（−7.2 mm／−4.7 mm）".
QList<ProblemLine> ProblemLines(const Analysis& a);

// The texts of those lines. The report prints six of them at the most, then "ほか N 件".
QStringList VerdictLines(const Analysis& analysis);

}  // namespace tarvelo
