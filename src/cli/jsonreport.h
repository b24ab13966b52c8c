#pragma once

#include <QStringList>
#include <QStringView>

#include "cli/jsonwriter.h"
#include "core/analysis/analysis.h"
#include "core/analysis/reportdetails.h"
#include "core/analysis/resultsheet.h"
#include "core/analysis/sizefinder.h"
#include "core/analysis/summary.h"
#include "core/analysis/workrecord.h"
#include "core/files/certificate.h"

namespace tarvelo::cli {

// The number of the JSON contract (docs/cli-json.md), in every object as "schema". Keys are
// only ever added; changing or removing one raises it.
inline constexpr int kJsonSchema = 1;

// Every command writes one object per file on one line: {"schema":1,"file":"…", …}.
void BeginFileObject(JsonWriter& json, QStringView file);
void EndFileObject(JsonWriter& json);

// A file that could not be read or is refused: {"schema":1,"file":"…","error":"…"}.
void WriteErrorObject(JsonWriter& json, QStringView file, QStringView error);

void WriteStrings(JsonWriter& json, const QStringList& texts);

// "fields": every field of the sheet by its name on the result sheet ("F4_") or in the
// viewer ("F7_"), with its text and, where the field has them, its colours.
enum class SheetNames { ResultSheet, Viewer };
void WriteFields(JsonWriter& json, const ResultSheet& sheet, SheetNames names);

// "summary": the sheet's verdict, the judgement over every check, both axles and the four
// corners with plain numbers and words, and every finding. With the load (a set analysed),
// each axle has "load" too: the load check's object, or null when the axle lacks a value it
// needs. A result file has no load values.
void WriteSummary(JsonWriter& json, const Analysis& analysis, bool withLoad);

// "details": the report details of the set analysed, or null when it has none.
void WriteDetails(JsonWriter& json, const ReportDetails& details);
// "work":{…} or "work":null for a set without a work record.
void WriteWork(JsonWriter& json, const WorkRecord& work);

// "mounting": the mounting values of the set analysed, each null when not given, or null
// when it has none.
void WriteMounting(JsonWriter& json, const MountingValues& mounting);

// "car": the car's values from its inspection certificate, or null when the set has none:
// {"kind":"registered"|"kei","use":"passenger"|"cargo"|null,"vehicleWeightKg":…,
//  "grossWeightKg":…,"seating":…,"axleWeightsKg":{"ff":…,"fr":…,"rf":…,"rr":…},
//  "typeNumber":…,"classNumber":…,"expiry":…}, each null when not given.
void WriteCar(JsonWriter& json, const CarValues& car);

// certificate: {"schema":1,"file":…,"kind":…,"registration":…,"chassisNumber":…,
//   "modelCode":…,"carName":…,"firstRegistration":…, the car's keys as in "car",
//   "warnings":[…]}
void WriteCertificate(JsonWriter& json, QStringView file, const CarCertificate& certificate);

// The whole line of one file:
// analyse, complete: {"schema":1,"file":…,"complete":true,"missing":[],"missingLabels":[],
//   "car":…,"fields":{…},"summary":{…},"details":…,"mounting":…,"work":…}
void WriteCompleteAnalysis(JsonWriter& json, QStringView file, const Analysis& analysis,
                           const ReportDetails& details, const WorkRecord& work);
// analyse, incomplete: {"schema":1,"file":…,"complete":false,"missing":[…],
//   "missingLabels":[…],"car":…,"fields":{},"details":…,"mounting":…,"work":…}
void WriteIncompleteAnalysis(JsonWriter& json, QStringView file, const QStringList& missing,
                             const QStringList& missingLabels, const ReportDetails& details,
                             const MountingValues& mounting, const CarValues& car,
                             const WorkRecord& work);
// view: {"schema":1,"file":…,"fields":{…},"summary":{…}}
void WriteViewedResult(JsonWriter& json, QStringView file, const Analysis& analysis);

// sizes: {"schema":1,"file":…,"complete":…,"missing":[…],"missingLabels":[…],
//   "axles":{"front":{…},"rear":{…}}}, with every size kept; an incomplete set gives no axles.
void WriteSizeSearch(JsonWriter& json, QStringView file, const SizeSearch& search);

}  // namespace tarvelo::cli
