#pragma once

#include "core/analysis/carvalues.h"
#include "core/analysis/reportdetails.h"
#include "core/analysis/workrecord.h"

namespace tarvelo {

struct InputSet;

// What the report window gives back when accepted: the details, the work record and the
// car's values (which its certificate window may have read), which the set keeps (the
// report's number is the report's own and stays with it).
struct ReportEntries {
    ReportDetails details;
    WorkRecord work;
    CarValues car;
    // Makes these the set's details, work record and car's values.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const ReportEntries&, const ReportEntries&) = default;
};

}  // namespace tarvelo
