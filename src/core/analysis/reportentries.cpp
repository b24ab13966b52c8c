/*
 * Copies an accepted report's details, work record and car values into an input set.
 */
#include "core/analysis/reportentries.h"

#include "core/analysis/inputset.h"

namespace tarvelo {

void ReportEntries::ApplyTo(InputSet& set) const {
    details.ApplyTo(set);
    work.ApplyTo(set);
    set.car = car;
}

}  // namespace tarvelo
