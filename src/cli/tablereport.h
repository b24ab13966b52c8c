#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/analysis/analysis.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/sizefinder.h"
#include "core/analysis/summary.h"

namespace tarvelo::cli {

// The result sheet as a readable Japanese table, with the 40 km/h reading under each
// axle and, with the load (a set analysed), the load check of each axle that has one; then
// the judgement over every check and a line for each finding that is not OK. Texts from
// files show control characters as escapes.
QByteArray TableSheet(const QString& file, const Analysis& analysis, bool withLoad);

// The input form's warning and the missing entries as the form names them.
QByteArray TableIncomplete(const QString& file, const QStringList& missingLabels);

// The size finder's table: the limits, then each axle's sizes, at most `limit` lines of
// them (0 lists every size). An incomplete set gives the warning and the missing entries,
// as an incomplete analysis does.
QByteArray TableSizeSearch(const QString& file, const SizeSearch& search, const SizeLimits& limits,
                           int limit);

}  // namespace tarvelo::cli
