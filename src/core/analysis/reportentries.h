#pragma once

#include "core/analysis/reportdetails.h"
#include "core/analysis/workrecord.h"

namespace tarvelo {

struct InputSet;

// What the report window gives back when accepted: the details and the work record, which
// the set keeps (the report's number is the report's own and stays with it).
struct ReportEntries {
    ReportDetails details;
    WorkRecord work;
    // Makes these the set's details and work record.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const ReportEntries&, const ReportEntries&) = default;
};

}  // namespace tarvelo
