/*
 * Writes the command line's JSON output as one object per file. BeginFileObject opens each object
 * with the schema number and file name, and EndFileObject closes it and ends the line. The public
 * writers build such objects for a complete or incomplete analysis, a viewed result, a
 * certificate, a size search and an error, from shared pieces for fields, summary, details,
 * mounting, work and car. A section with nothing given is mostly written as null rather than left
 * out. Field keys are built once for each naming and reused for every file of a batch.
 */
#include "cli/jsonreport.h"

#include <array>

#include "core/analysis/entrylabels.h"
#include "core/analysis/numbers.h"

namespace tarvelo::cli {

namespace {

// The key and kind of every field, made once: a batch writes them for every file.
struct FieldKey {
    QByteArray key;
    // Decides which colours WriteFields adds after the field's text.
    FieldKind kind;
};
using FieldKeys = std::array<FieldKey, kFieldCount>;

// The array is indexed by the field's enum value, so every Field cast to size_t must lie below
// kFieldCount.
FieldKeys MakeFieldKeys(QStringView prefix) {
    FieldKeys keys;
    for (Field field : AllFields()) {
        keys[static_cast<size_t>(field)] = {FieldName(field, prefix).toLatin1(), KindOf(field)};
    }
    return keys;
}

// Both tables are function statics, built on first use and kept from then on. Any names other than
// ResultSheet get the viewer keys.
const FieldKeys& KeysOf(SheetNames names) {
    static const FieldKeys sheet = MakeFieldKeys(u"F4_");
    static const FieldKeys viewer = MakeFieldKeys(u"F7_");
    return names == SheetNames::ResultSheet ? sheet : viewer;
}

// The seven characters from HexChars are written as one string view, without building a QString.
void WriteColour(JsonWriter& json, QByteArrayView key, const Rgb& colour) {
    const std::array<char16_t, 7> hex = colour.HexChars();
    json.String(key, QStringView(hex.data(), static_cast<qsizetype>(hex.size())));
}

// The band of a judgement (none when none was made) and its word.
void WriteBand(JsonWriter& json, int band, const QString& judgement) {
    // A band of zero or below means no judgement was made and is written as null; the word is
    // written either way.
    json.Integer("band", band > 0 ? std::optional<int>(band) : std::nullopt);
    json.Word("judgement", judgement);
}

// "load": the axle's load check, or null unless it has every value the check needs.
void WriteAxleLoad(JsonWriter& json, const AxleLoadValues& values,
                   const std::optional<AxleLoadResult>& result) {
    // No result means some value the check needs is missing, so the key is kept with a null value.
    if (!result) {
        json.Key("load");
        json.Null();
        return;
    }
    json.BeginObject("load");
    json.Integer("specifiedPressureKpa", values.specifiedPressureKpa);
    json.Integer("loadIndexBefore", values.before.loadIndex);
    // The standards are dereferenced without a check, so a present result is taken to mean both
    // standards are set.
    json.Word("standardBefore", StandardKey(*values.before.standard));
    json.Integer("capacityBeforeKg", result->capacityBeforeKg);
    json.Integer("loadIndexAfter", values.after.loadIndex);
    json.Word("standardAfter", StandardKey(*values.after.standard));
    json.Integer("maxCapacityAfterKg", result->maxCapacityAfterKg);
    json.Integer("recommendedPressureKpa", result->recommendedPressureKpa);
    json.Integer("capacityAfterKg", result->capacityAfterKg);
    WriteBand(json, result->judgement.band, result->judgement.text);
    json.EndObject();
}

// Holds references only, so it must not outlive the analysis it points into; WriteSummary builds
// and uses it within one call.
struct AxleLoad {
    const AxleLoadValues& values;
    const std::optional<AxleLoadResult>& result;
};

// A nullopt load leaves the load key out entirely, whereas a load with no result writes load as
// null.
void WriteAxle(JsonWriter& json, QByteArrayView key, const AxleSummary& axle,
               const std::optional<AxleLoad>& load) {
    json.BeginObject(key);
    json.Number("diameterBeforeMm", axle.diameterBeforeMm);
    json.Number("diameterAfterMm", axle.diameterAfterMm);
    json.Number("meterErrorPct", axle.meterErrorPct);
    WriteBand(json, axle.band, axle.judgement);
    json.Number("speedAt40Kmh", axle.speedAt40Kmh);
    json.Bool("meets2007Rule", axle.meets2007Rule);
    json.Number("rideHeightChangeMm", axle.rideHeightChangeMm);
    json.Number("standardRimBeforeInch", axle.standardRimBeforeInch);
    json.Number("standardRimAfterInch", axle.standardRimAfterInch);
    json.Number("approvedRimMinBeforeInch", axle.approvedRimMinBeforeInch);
    json.Number("approvedRimMaxBeforeInch", axle.approvedRimMaxBeforeInch);
    json.Number("approvedRimMinAfterInch", axle.approvedRimMinAfterInch);
    json.Number("approvedRimMaxAfterInch", axle.approvedRimMaxAfterInch);
    json.Number("widthOnRimBeforeMm", axle.widthOnRimBeforeMm);
    json.Number("widthOnRimAfterMm", axle.widthOnRimAfterMm);
    json.Word("rimFitBefore", axle.rimFitBefore);
    json.Word("rimFitAfter", axle.rimFitAfter);
    if (load) WriteAxleLoad(json, load->values, load->result);
    json.EndObject();
}

void WriteCorner(JsonWriter& json, QByteArrayView key, const CornerSummary& corner) {
    json.BeginObject(key);
    json.Number("clearanceBeforeMm", corner.clearanceBeforeMm);
    json.Number("clearanceAfterMm", corner.clearanceAfterMm);
    json.Number("inwardMovementMm", corner.inwardMovementMm);
    WriteBand(json, corner.band, corner.judgement);
    json.Number("estimatedClearanceAfterMm", corner.estimatedClearanceAfterMm);
    json.Number("wheelEdgeClearanceBeforeMm", corner.wheelEdgeClearanceBeforeMm);
    json.Number("wheelEdgeClearanceAfterMm", corner.wheelEdgeClearanceAfterMm);
    json.EndObject();
}

// "missing" and "missingLabels": the entries still needed, by name and as the form shows them.
void WriteMissing(JsonWriter& json, const QStringList& missing, const QStringList& missingLabels) {
    json.Key("missing");
    WriteStrings(json, missing);
    json.Key("missingLabels");
    WriteStrings(json, missingLabels);
}

// "findings": every check at every place, in their order.
void WriteFindings(JsonWriter& json, const QList<Finding>& findings) {
    json.BeginArray("findings");
    for (const Finding& f : findings) {
        json.BeginObject();
        json.Word("check", f.check);
        json.Word("where", PlaceKey(f.where));
        json.Word("level", LevelKey(f.level));
        json.String("text", f.text);
        json.EndObject();
    }
    json.EndArray();
}

// Numbers are passed as ready-made text: the size parts through ShortNumberText and the derived
// values rounded by FormatOneDecimal.
void WriteCandidate(JsonWriter& json, const SizeCandidate& c) {
    json.BeginObject();
    json.Number("rimDiameterInch", ShortNumberText(c.rimDiameterInch));
    json.Number("tyreWidthMm", ShortNumberText(c.tyreWidthMm));
    json.Number("aspectRatioPct", ShortNumberText(c.aspectRatioPct));
    json.String("size", SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch));
    json.Number("diameterMm", FormatOneDecimal(c.diameterMm));
    json.Number("meterErrorPct", FormatOneDecimal(c.meterErrorPct));
    // The band is written as an integer even when zero, unlike WriteBand, which turns zero into
    // null.
    json.Integer("band", c.band);
    json.Number("speedAt40Kmh", FormatOneDecimal(c.speedAt40Kmh));
    json.Bool("meets2007Rule", c.meets2007Rule);
    json.Integer("offsetMinMm", c.offsetMinMm);
    json.Integer("offsetMaxMm", c.offsetMaxMm);
    json.Number("standardRimInch", FormatOneDecimal(c.standardRimInch));
    json.Number("approvedRimMinInch", FormatOneDecimal(c.approvedRim.minInch));
    json.Number("approvedRimMaxInch", FormatOneDecimal(c.approvedRim.maxInch));
    // A candidate with no rim fit gets an empty text for its word.
    json.Word("rimFit", c.rimFit ? RimFitKey(*c.rimFit) : QString());
    json.EndObject();
}

void WriteAxleSizes(JsonWriter& json, QByteArrayView key, const AxleSizes& axle) {
    json.BeginObject(key);
    json.String("before", TyreText(axle.before));
    json.Number("diameterBeforeMm", FormatOneDecimal(axle.diameterBeforeMm));
    json.BeginArray("candidates");
    for (const SizeCandidate& c : axle.candidates) WriteCandidate(json, c);
    json.EndArray();
    json.EndObject();
}

}  // namespace

// Opens the file's object without closing it, so every caller must pair it with EndFileObject.
void BeginFileObject(JsonWriter& json, QStringView file) {
    json.BeginObject();
    json.Integer("schema", kJsonSchema);
    json.String("file", file);
}

void EndFileObject(JsonWriter& json) {
    json.EndObject();
    json.EndLine();
}

// An error object holds only schema, file and error, with none of the analysis keys.
void WriteErrorObject(JsonWriter& json, QStringView file, QStringView error) {
    BeginFileObject(json, file);
    json.String("error", error);
    EndFileObject(json);
}

void WriteStrings(JsonWriter& json, const QStringList& texts) {
    json.BeginArray();
    for (const QString& text : texts) json.String(text);
    json.EndArray();
}

// Every field is written in AllFields order. Text fields get only their text, judgement and
// verdict fields add background and foreground, and any other kind adds foreground only.
void WriteFields(JsonWriter& json, const ResultSheet& sheet, SheetNames names) {
    const FieldKeys& keys = KeysOf(names);
    json.BeginObject("fields");
    for (Field field : AllFields()) {
        const FieldValue& value = sheet[field];
        const FieldKey& key = keys[static_cast<size_t>(field)];
        json.BeginObject(key.key);
        json.String("text", value.text);
        if (key.kind == FieldKind::Judgement || key.kind == FieldKind::Verdict)
            WriteColour(json, "background", value.background);
        if (key.kind != FieldKind::Text) WriteColour(json, "foreground", value.foreground);
        json.EndObject();
    }
    json.EndObject();
}

// With withLoad false, as for a viewed result, the axles get no load key at all.
void WriteSummary(JsonWriter& json, const Analysis& analysis, bool withLoad) {
    const ResultSummary& summary = analysis.summary;
    const LoadValues& load = analysis.loadValues;
    // Axle 0 is the front and any other number the rear; analysis.load is indexed by the same
    // number.
    const auto axleLoad = [&](int axle) -> std::optional<AxleLoad> {
        if (!withLoad) return std::nullopt;
        return AxleLoad{axle == 0 ? load.front : load.rear,
                        analysis.load[static_cast<size_t>(axle)]};
    };
    json.BeginObject("summary");
    // The verdict comes from summary.ok alone, while overall gives the level from the analysis.
    json.String("verdict", summary.ok ? u"OK" : u"NG");
    json.Word("overall", LevelKey(analysis.overall));
    json.BeginObject("axles");
    WriteAxle(json, "front", summary.axles[0], axleLoad(0));
    WriteAxle(json, "rear", summary.axles[1], axleLoad(1));
    json.EndObject();
    json.BeginObject("corners");
    // Corners are written in kCorners order, each under its CornerId.
    for (Corner c : kCorners) WriteCorner(json, CornerId(c), summary.corners[c]);
    json.EndObject();
    WriteFindings(json, analysis.findings);
    json.EndObject();
}

// Empty details become a null section. The odometer and torque go through Integer, while the other
// entries are texts.
void WriteDetails(JsonWriter& json, const ReportDetails& d) {
    json.Key("details");
    if (d.IsEmpty()) {
        json.Null();
        return;
    }
    const auto text = [&json](QByteArrayView key, const QString& value) {
        json.Key(key);
        json.String(value);
    };
    json.BeginObject();
    text("customer", d.customer);
    text("carName", d.carName);
    text("modelCode", d.modelCode);
    text("registration", d.registration);
    text("chassisNumber", d.chassisNumber);
    text("firstRegistration", d.firstRegistration);
    json.Key("odometerKm");
    json.Integer(d.odometerKm);
    text("staff", d.staff);
    json.Key("notes");
    json.BeginArray();
    for (const QString& note : d.notes) json.String(note);
    json.EndArray();
    text("pcd", d.pcd);
    text("hub", d.hub);
    text("nuts", d.nuts);
    json.Key("torqueNm");
    json.Integer(d.torqueNm);
    text("spacer", d.spacer);
    json.EndObject();
}

namespace {

// A length, or null when not given.
void WriteLength(JsonWriter& json, QByteArrayView key, double mm) {
    json.Key(key);
    // Zero or a negative length counts as not given, so both 0 and -3 give null.
    if (mm > 0) {
        json.Number(ShortNumberText(mm));
    } else {
        json.Null();
    }
}

// One of a list's keys, or null when not given.
template <typename Enum>
void WriteKey(JsonWriter& json, QByteArrayView key, const std::optional<Enum>& value,
              QString (*keyOf)(Enum)) {
    // keyOf turns the enum value into its list key; an absent value gives null.
    json.Key(key);
    if (value) {
        json.String(keyOf(*value));
    } else {
        json.Null();
    }
}

void WritePcd(JsonWriter& json, const Pcd& pcd) {
    // The PCD is null only when both holes and circle are unset. With one of them set the object
    // is written and the other part is null, so holes 5 with circle 0 gives holes 5 and circleMm
    // null.
    if (pcd.holes <= 0 && pcd.circleMm <= 0) {
        json.Key("pcd");
        json.Null();
        return;
    }
    json.BeginObject("pcd");
    json.Integer("holes", pcd.holes > 0 ? std::optional<int>(pcd.holes) : std::nullopt);
    WriteLength(json, "circleMm", pcd.circleMm);
    json.EndObject();
}

void WriteSpacer(JsonWriter& json, QByteArrayView key, const AxleSpacer& spacer) {
    // A spacer equal to a default-constructed one counts as not given and is written as null.
    if (spacer == AxleSpacer{}) {
        json.Key(key);
        json.Null();
        return;
    }
    json.BeginObject(key);
    WriteKey(json, "kind", spacer.kind, SpacerKindKey);
    WriteLength(json, "thicknessMm", spacer.thicknessMm);
    // A count of zero or below is written as null inside an otherwise present spacer.
    json.Integer("count", spacer.count > 0 ? std::optional<int>(spacer.count) : std::nullopt);
    json.EndObject();
}

}  // namespace

// Mounting groups into car, wheel, nuts, spacers, bolt-on spacer and hub ring, each an object
// whose unset entries are null; the whole section is null only when the values are empty.
void WriteMounting(JsonWriter& json, const MountingValues& m) {
    json.Key("mounting");
    if (m.IsEmpty()) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.BeginObject("car");
    WritePcd(json, m.carPcd);
    WriteLength(json, "hubMm", m.hubMm);
    WriteKey(json, "fastening", m.fastening, FasteningKey);
    WriteKey(json, "thread", m.carThread, ThreadKey);
    WriteLength(json, "studProtrusionMm", m.studProtrusionMm);
    json.EndObject();
    json.BeginObject("wheel");
    WritePcd(json, m.wheelPcd);
    WriteLength(json, "boreMm", m.boreMm);
    WriteKey(json, "seat", m.wheelSeat, SeatKey);
    WriteLength(json, "padMm", m.padMm);
    json.EndObject();
    json.BeginObject("nuts");
    WriteKey(json, "thread", m.nutThread, ThreadKey);
    WriteKey(json, "seat", m.nutSeat, SeatKey);
    WriteKey(json, "kind", m.nutKind, NutKindKey);
    WriteLength(json, "depthMm", m.nutDepthMm);
    json.EndObject();
    json.BeginObject("spacers");
    WriteSpacer(json, "front", m.spacers[0]);
    WriteSpacer(json, "rear", m.spacers[1]);
    json.EndObject();
    json.BeginObject("boltOnSpacer");
    WritePcd(json, m.spacerPcd);
    WriteKey(json, "thread", m.spacerThread, ThreadKey);
    WriteLength(json, "spigotMm", m.spigotMm);
    json.EndObject();
    json.BeginObject("hubRing");
    WriteLength(json, "outerMm", m.ringOuterMm);
    WriteLength(json, "innerMm", m.ringInnerMm);
    json.EndObject();
    json.EndObject();
}

void WriteWork(JsonWriter& json, const WorkRecord& w) {
    json.Key("work");
    if (w.IsEmpty()) {
        json.Null();
        return;
    }
    // A generic lambda, so one body writes both tick arrays, torqueChecked and done, whatever
    // container type holds their bools.
    const auto ticks = [&json](QByteArrayView key, const auto& values) {
        json.Key(key);
        json.BeginArray();
        for (bool value : values) json.Bool(value);
        json.EndArray();
    };
    json.BeginObject();
    json.Key("pressureKpa");
    json.BeginArray();
    for (int kpa : w.pressureKpa) json.Integer(kpa);
    json.EndArray();
    ticks("torqueChecked", w.torqueChecked);
    json.Key("wrench");
    json.String(w.wrench);
    json.Key("tyres");
    json.BeginArray();
    // Each tyre becomes an object of brand, week and origin key, kept in the record's order.
    for (const TyreRecord& tyre : w.tyres) {
        json.BeginObject();
        json.Key("brand");
        json.String(tyre.brand);
        json.Key("week");
        json.String(tyre.week);
        json.Key("origin");
        json.String(TyreOriginKey(tyre.origin));
        json.EndObject();
    }
    json.EndArray();
    ticks("done", w.done);
    json.Key("damage");
    json.BeginArray();
    for (const QString& line : w.damage) json.String(line);
    json.EndArray();
    json.EndObject();
}

namespace {

// The car's keys, into the object open.
void WriteCarKeys(JsonWriter& json, const CarValues& car) {
    // Any kind other than kKei is written registered, and a use that is neither passenger nor
    // cargo gives an empty word.
    json.String("kind", car.kind == CarValues::Kind::kKei ? u"kei" : u"registered");
    json.Word("use", car.use == CarValues::Use::kPassenger ? u"passenger"
                     : car.use == CarValues::Use::kCargo   ? u"cargo"
                                                           : u"");
    json.Integer("vehicleWeightKg", car.vehicleWeightKg);
    json.Integer("grossWeightKg", car.grossWeightKg);
    json.Integer("seating", car.seating);
    json.BeginObject("axleWeightsKg");
    json.Integer("ff", car.axleFfKg);
    json.Integer("fr", car.axleFrKg);
    json.Integer("rf", car.axleRfKg);
    json.Integer("rr", car.axleRrKg);
    json.EndObject();
    json.Word("typeNumber", car.typeNumber);
    json.Word("classNumber", car.classNumber);
    json.Word("expiry", car.expiry);
}

}  // namespace

// Nests the car keys under car, or null when the car values are empty.
void WriteCar(JsonWriter& json, const CarValues& car) {
    json.Key("car");
    if (car.IsEmpty()) {
        json.Null();
        return;
    }
    json.BeginObject();
    WriteCarKeys(json, car);
    json.EndObject();
}

// Unlike WriteCar, the car keys go straight into the file object beside the certificate's own
// entries and warnings.
void WriteCertificate(JsonWriter& json, QStringView file, const CarCertificate& c) {
    BeginFileObject(json, file);
    json.Word("registration", c.registration);
    json.Word("chassisNumber", c.chassisNumber);
    json.Word("modelCode", c.modelCode);
    json.Word("carName", c.carName);
    json.Word("firstRegistration", c.firstRegistration);
    WriteCarKeys(json, c.car);
    json.Key("warnings");
    WriteStrings(json, c.warnings);
    EndFileObject(json);
}

// missing and missingLabels are written as empty lists, so a complete object has the same keys as
// an incomplete one. analysis.sheet is dereferenced and must be set.
void WriteCompleteAnalysis(JsonWriter& json, QStringView file, const Analysis& analysis,
                           const ReportDetails& details, const WorkRecord& work) {
    BeginFileObject(json, file);
    json.Bool("complete", true);
    WriteMissing(json, {}, {});
    WriteCar(json, analysis.car);
    WriteFields(json, *analysis.sheet, SheetNames::ResultSheet);
    WriteSummary(json, analysis, true);
    WriteDetails(json, details);
    WriteMounting(json, analysis.mounting);
    WriteWork(json, work);
    EndFileObject(json);
}

// fields is an empty object and no summary is written, because without every entry no result sheet
// exists.
void WriteIncompleteAnalysis(JsonWriter& json, QStringView file, const QStringList& missing,
                             const QStringList& missingLabels, const ReportDetails& details,
                             const MountingValues& mounting, const CarValues& car,
                             const WorkRecord& work) {
    BeginFileObject(json, file);
    json.Bool("complete", false);
    WriteMissing(json, missing, missingLabels);
    WriteCar(json, car);
    json.BeginObject("fields");
    json.EndObject();
    WriteDetails(json, details);
    WriteMounting(json, mounting);
    WriteWork(json, work);
    EndFileObject(json);
}

// Uses the viewer's field names and leaves out the load checks, details, mounting, work and car.
void WriteViewedResult(JsonWriter& json, QStringView file, const Analysis& analysis) {
    BeginFileObject(json, file);
    WriteFields(json, *analysis.sheet, SheetNames::Viewer);
    WriteSummary(json, analysis, false);
    EndFileObject(json);
}

void WriteSizeSearch(JsonWriter& json, QStringView file, const SizeSearch& search) {
    // The search counts as complete only when nothing is missing; the labels for the missing
    // entries come from EntryLabels.
    const bool complete = search.missing.isEmpty();
    BeginFileObject(json, file);
    json.Bool("complete", complete);
    WriteMissing(json, search.missing, EntryLabels(search.missing));
    json.BeginObject("axles");
    // An incomplete search still writes axles, but as an empty object.
    if (complete) {
        WriteAxleSizes(json, "front", search.front);
        WriteAxleSizes(json, "rear", search.rear);
    }
    json.EndObject();
    EndFileObject(json);
}

}  // namespace tarvelo::cli
