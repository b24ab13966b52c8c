#pragma once

#include <QDate>
#include <optional>

#include "core/analysis/fitment.h"
#include "core/analysis/inputset.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/summary.h"
#include "paint/shopsettings.h"

namespace tarvelo {

// Everything a report prints: the shop, the details, the date, the sheet of the analysis
// with its figures, the wheels and tyres, and the load values when the set has them.
struct ReportContent {
    ShopDetails shop;
    ReportDetails details;
    QDate date;
    ResultSheet sheet;
    ResultSummary summary;
    FitmentInput fitmentInput;
    FitmentFigures figures;
    LoadValues load;
};

// The report of a set and the sheet it was analysed into (the input form, the result sheet
// and the command line); the load values and details are the set's.
ReportContent ReportContentOf(const InputSet& set, const ResultSheet& sheet);
// The report of a complete set, or nothing when the set is incomplete.
std::optional<ReportContent> ReportContentOf(const InputSet& set);
// The report of a result file's sheet (the viewer): the sizes from its stored texts, no
// load values, no details.
ReportContent StoredReportContent(const ResultSheet& sheet);

}  // namespace tarvelo
