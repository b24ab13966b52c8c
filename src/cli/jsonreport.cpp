#include "cli/jsonreport.h"

#include <array>

#include "core/analysis/loadcapacity.h"

namespace tarvelo::cli {

namespace {

// The key and kind of every field, made once: a batch writes them for every file.
struct FieldKey {
    QByteArray key;
    FieldKind kind;
};
using FieldKeys = std::array<FieldKey, kFieldCount>;

FieldKeys MakeFieldKeys(QStringView prefix) {
    FieldKeys keys;
    for (Field field : AllFields()) {
        keys[static_cast<size_t>(field)] = {FieldName(field, prefix).toLatin1(), KindOf(field)};
    }
    return keys;
}

const FieldKeys& KeysOf(SheetNames names) {
    static const FieldKeys sheet = MakeFieldKeys(u"F4_");
    static const FieldKeys viewer = MakeFieldKeys(u"F7_");
    return names == SheetNames::ResultSheet ? sheet : viewer;
}

// "#rrggbb" as the colour keys have always been written.
void WriteColour(JsonWriter& json, QByteArrayView key, const Rgb& colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char16_t text[7] = {u'#',
                              static_cast<char16_t>(kHex[(colour.r >> 4) & 0xf]),
                              static_cast<char16_t>(kHex[colour.r & 0xf]),
                              static_cast<char16_t>(kHex[(colour.g >> 4) & 0xf]),
                              static_cast<char16_t>(kHex[colour.g & 0xf]),
                              static_cast<char16_t>(kHex[(colour.b >> 4) & 0xf]),
                              static_cast<char16_t>(kHex[colour.b & 0xf])};
    json.Key(key);
    json.String(QStringView(text, 7));
}

// A word, or null when there is none.
void WriteWord(JsonWriter& json, QByteArrayView key, const QString& word) {
    json.Key(key);
    if (word.isEmpty()) {
        json.Null();
    } else {
        json.String(word);
    }
}

void WriteNumber(JsonWriter& json, QByteArrayView key, const QString& decimalText) {
    json.Key(key);
    json.Number(decimalText);
}

void WriteInteger(JsonWriter& json, QByteArrayView key, int value) {
    json.Key(key);
    json.Integer(value);
}

void WriteOptionalInteger(JsonWriter& json, QByteArrayView key, std::optional<int> value) {
    json.Key(key);
    if (value) {
        json.Integer(*value);
    } else {
        json.Null();
    }
}

// The band of a judgement (none when none was made) and its word.
void WriteBand(JsonWriter& json, int band, const QString& judgement) {
    WriteOptionalInteger(json, "band", band > 0 ? std::optional<int>(band) : std::nullopt);
    WriteWord(json, "judgement", judgement);
}

// "load": the axle's load check, or null unless it has every value the check needs.
void WriteAxleLoad(JsonWriter& json, const AxleLoadValues& values) {
    json.Key("load");
    const std::optional<AxleLoadResult> result = CheckAxleLoad(values);
    if (!result) {
        json.Null();
        return;
    }
    json.BeginObject();
    WriteInteger(json, "specifiedPressureKpa", values.specifiedPressureKpa);
    WriteInteger(json, "loadIndexBefore", values.before.loadIndex);
    WriteWord(json, "standardBefore", StandardKey(*values.before.standard));
    WriteInteger(json, "capacityBeforeKg", result->capacityBeforeKg);
    WriteInteger(json, "loadIndexAfter", values.after.loadIndex);
    WriteWord(json, "standardAfter", StandardKey(*values.after.standard));
    WriteInteger(json, "maxCapacityAfterKg", result->maxCapacityAfterKg);
    WriteOptionalInteger(json, "recommendedPressureKpa", result->recommendedPressureKpa);
    WriteInteger(json, "capacityAfterKg", result->capacityAfterKg);
    WriteBand(json, result->judgement.band, result->judgement.text);
    json.EndObject();
}

void WriteAxle(JsonWriter& json, const AxleSummary& axle, const AxleLoadValues* load) {
    json.BeginObject();
    json.Key("diameterBeforeMm");
    json.Number(axle.diameterBeforeMm);
    json.Key("diameterAfterMm");
    json.Number(axle.diameterAfterMm);
    json.Key("meterErrorPct");
    json.Number(axle.meterErrorPct);
    WriteBand(json, axle.band, axle.judgement);
    json.Key("speedAt40Kmh");
    json.Number(axle.speedAt40Kmh);
    json.Key("meets2007Rule");
    if (axle.meets2007Rule) {
        json.Bool(*axle.meets2007Rule);
    } else {
        json.Null();
    }
    WriteNumber(json, "rideHeightChangeMm", axle.rideHeightChangeMm);
    WriteNumber(json, "standardRimBeforeInch", axle.standardRimBeforeInch);
    WriteNumber(json, "standardRimAfterInch", axle.standardRimAfterInch);
    WriteNumber(json, "approvedRimMinBeforeInch", axle.approvedRimMinBeforeInch);
    WriteNumber(json, "approvedRimMaxBeforeInch", axle.approvedRimMaxBeforeInch);
    WriteNumber(json, "approvedRimMinAfterInch", axle.approvedRimMinAfterInch);
    WriteNumber(json, "approvedRimMaxAfterInch", axle.approvedRimMaxAfterInch);
    WriteNumber(json, "widthOnRimBeforeMm", axle.widthOnRimBeforeMm);
    WriteNumber(json, "widthOnRimAfterMm", axle.widthOnRimAfterMm);
    WriteWord(json, "rimFitBefore", axle.rimFitBefore);
    WriteWord(json, "rimFitAfter", axle.rimFitAfter);
    if (load) WriteAxleLoad(json, *load);
    json.EndObject();
}

void WriteCorner(JsonWriter& json, const CornerSummary& corner) {
    json.BeginObject();
    json.Key("clearanceBeforeMm");
    json.Number(corner.clearanceBeforeMm);
    json.Key("clearanceAfterMm");
    json.Number(corner.clearanceAfterMm);
    json.Key("inwardMovementMm");
    json.Number(corner.inwardMovementMm);
    WriteBand(json, corner.band, corner.judgement);
    WriteNumber(json, "estimatedClearanceAfterMm", corner.estimatedClearanceAfterMm);
    WriteNumber(json, "wheelEdgeClearanceBeforeMm", corner.wheelEdgeClearanceBeforeMm);
    WriteNumber(json, "wheelEdgeClearanceAfterMm", corner.wheelEdgeClearanceAfterMm);
    json.EndObject();
}

}  // namespace

void BeginFileObject(JsonWriter& json, QStringView file) {
    json.BeginObject();
    json.Key("schema");
    json.Integer(kJsonSchema);
    json.Key("file");
    json.String(file);
}

void EndFileObject(JsonWriter& json) {
    json.EndObject();
    json.EndLine();
}

void WriteErrorObject(JsonWriter& json, QStringView file, QStringView error) {
    BeginFileObject(json, file);
    json.Key("error");
    json.String(error);
    EndFileObject(json);
}

void WriteStrings(JsonWriter& json, const QStringList& texts) {
    json.BeginArray();
    for (const QString& text : texts) json.String(text);
    json.EndArray();
}

void WriteFields(JsonWriter& json, const ResultSheet& sheet, SheetNames names) {
    const FieldKeys& keys = KeysOf(names);
    json.Key("fields");
    json.BeginObject();
    for (Field field : AllFields()) {
        const FieldValue& value = sheet[field];
        const FieldKey& key = keys[static_cast<size_t>(field)];
        json.Key(key.key);
        json.BeginObject();
        json.Key("text");
        json.String(value.text);
        if (key.kind == FieldKind::Judgement || key.kind == FieldKind::Verdict)
            WriteColour(json, "background", value.background);
        if (key.kind != FieldKind::Text) WriteColour(json, "foreground", value.foreground);
        json.EndObject();
    }
    json.EndObject();
}

void WriteSummary(JsonWriter& json, const ResultSummary& summary, const LoadValues* load) {
    json.Key("summary");
    json.BeginObject();
    json.Key("verdict");
    json.String(summary.ok ? u"OK" : u"NG");
    json.Key("axles");
    json.BeginObject();
    json.Key("front");
    WriteAxle(json, summary.axles[0], load ? &load->front : nullptr);
    json.Key("rear");
    WriteAxle(json, summary.axles[1], load ? &load->rear : nullptr);
    json.EndObject();
    json.Key("corners");
    json.BeginObject();
    static constexpr std::array<QByteArrayView, 4> kCornerKeys{"FL", "FR", "RL", "RR"};
    for (Corner c : kCorners) {
        json.Key(kCornerKeys[c]);
        WriteCorner(json, summary.corners[c]);
    }
    json.EndObject();
    json.EndObject();
}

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

void WriteCompleteAnalysis(JsonWriter& json, QStringView file, const ResultSheet& sheet,
                           const ResultSummary& summary, const LoadValues& load,
                           const ReportDetails& details) {
    BeginFileObject(json, file);
    json.Key("complete");
    json.Bool(true);
    json.Key("missing");
    WriteStrings(json, {});
    json.Key("missingLabels");
    WriteStrings(json, {});
    WriteFields(json, sheet, SheetNames::ResultSheet);
    WriteSummary(json, summary, &load);
    WriteDetails(json, details);
    EndFileObject(json);
}

void WriteIncompleteAnalysis(JsonWriter& json, QStringView file, const QStringList& missing,
                             const QStringList& missingLabels, const ReportDetails& details) {
    BeginFileObject(json, file);
    json.Key("complete");
    json.Bool(false);
    json.Key("missing");
    WriteStrings(json, missing);
    json.Key("missingLabels");
    WriteStrings(json, missingLabels);
    json.Key("fields");
    json.BeginObject();
    json.EndObject();
    WriteDetails(json, details);
    EndFileObject(json);
}

void WriteViewedResult(JsonWriter& json, QStringView file, const ResultSheet& sheet,
                       const ResultSummary& summary) {
    BeginFileObject(json, file);
    WriteFields(json, sheet, SheetNames::Viewer);
    WriteSummary(json, summary);
    EndFileObject(json);
}

}  // namespace tarvelo::cli
