/*
 * Builds what a report prints, either from an input set or from a stored analysis, and puts in the
 * shop with its logo through SetShop, which neither builder calls.
 */
#include "paint/reportcontent.h"

#include "paint/logo.h"

namespace tarvelo {

ReportContent ReportContentOf(const InputSet& set, const Analysis& analysis) {
    ReportContent content;
    content.details = set.details;
    content.work = set.work;
    // The date printed is today's, the day the content is made, not that of the analysis.
    content.date = QDate::currentDate();
    content.analysis = analysis;
    return content;
}

ReportContent StoredReportContent(const Analysis& analysis) {
    // The empty input set leaves the details and the work record at their defaults.
    ReportContent content = ReportContentOf(InputSet{}, analysis);
    content.fromResultFile = true;
    return content;
}

void SetShop(ReportContent& content, const ShopDetails& shop) {
    content.shop = shop;
    // An unreadable logo leaves a null image, with its reason in logoProblem.
    const Logo logo = ReadLogo(shop.logo);
    content.logo = logo.image;
    content.logoProblem = logo.reason;
}

}  // namespace tarvelo
