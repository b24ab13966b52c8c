#include "paint/reportcontent.h"

#include "core/analysis/runanalysis.h"
#include "core/files/viewersummary.h"

namespace tarvelo {

ReportContent ReportContentOf(const InputSet& set, const ResultSheet& sheet) {
    ReportContent content;
    content.details = set.details;
    content.date = QDate::currentDate();
    content.sheet = sheet;
    content.summary = SummariseAnalysis(set, sheet);
    content.fitmentInput = FitmentInputOf(set);
    content.figures = FitmentOf(content.fitmentInput);
    content.load = set.load;
    return content;
}

std::optional<ReportContent> ReportContentOf(const InputSet& set) {
    const AnalysisRun run = RunAnalysis(set);
    if (!run.sheet) return std::nullopt;
    return ReportContentOf(set, *run.sheet);
}

ReportContent StoredReportContent(const ResultSheet& sheet) {
    ReportContent content;
    content.date = QDate::currentDate();
    content.sheet = sheet;
    content.summary = SummariseStoredResults(sheet);
    content.fitmentInput = StoredFitmentInput(sheet);
    content.figures = FitmentOf(content.fitmentInput);
    return content;
}

}  // namespace tarvelo
