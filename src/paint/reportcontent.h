#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include "core/analysis/analysis.h"
#include "core/analysis/inputset.h"
#include "core/analysis/resultsheet.h"
#include "core/files/shopsettings.h"

namespace tarvelo {

// Everything a report prints: the shop with its logo read once, the details, the date and
// the analysis.
struct ReportContent {
    ShopDetails shop;
    QImage logo;
    // Why the shop's logo could not be read, or empty.
    QString logoProblem;
    ReportDetails details;
    WorkRecord work;
    // The report's number ("20261213-001"), printed on both pages; empty leaves its place for
    // handwriting.
    QString number;
    QDate date;
    Analysis analysis;
    // The analysis came from a result file, which keeps no load values and no details.
    bool fromResultFile = false;
};

// What the viewer's report prints where the load check and the details would stand.
inline const QString kNotInResultFile = QStringLiteral(
    "解析結果ファイル（*.rdw）には荷重・お客様情報は記録されていません。入力データから作成して"
    "ください。");

// The report of a set's analysis (the input form, the result sheet and the command line);
// the details and the work record are the set's.
ReportContent ReportContentOf(const InputSet& set, const Analysis& analysis);
// The report of a result file's analysis (the viewer): no load values, no details.
ReportContent StoredReportContent(const Analysis& analysis);
// Puts the shop into the content and reads its logo, once.
void SetShop(ReportContent& content, const ShopDetails& shop);

}  // namespace tarvelo
