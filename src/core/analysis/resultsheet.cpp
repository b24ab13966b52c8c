/*
 * Builds the field table of a result sheet from one X-macro list. The enum in the header and the
 * name table here both expand that list in the same order, so a field's enum value is also the
 * index of its name. A field's kind and whether it is a placeholder are read from its name's
 * suffix or prefix. Names convert to and from fields with any sheet prefix. The corner groups and
 * the fresh sheet are built once and reused.
 */
#include "core/analysis/resultsheet.h"

namespace tarvelo {

namespace {

// Stringised in enum order, so kNames[i] is the name of the field with value i; adding a field to
// the list keeps both in step.
constexpr std::array<const char*, kFieldCount> kNames{
#define TARVELO_NAME_ENTRY(name) #name,
    TARVELO_SHEET_FIELDS(TARVELO_NAME_ENTRY)
#undef TARVELO_NAME_ENTRY
};

// Indexed by the corner's value, so the groups run FL, FR, RL, RR, each with the four placeholders
// that sit after it on the sheet.
constexpr std::array<CornerFields, 4> kCornerFields{{
    {Field::FC_FL_Hikikomi_Old_TXT,
     Field::FC_FL_Hikikomi_New_TXT,
     Field::FC_FL_Hikikomi_JG_TXT,
     Field::FC_FL_Hikikomi_JGCOM_LBL,
     Field::FC_FL_ZOUKA_New_TXT,
     {Field::UV1, Field::UV2, Field::UV3, Field::UV4}},
    {Field::FC_FR_Hikikomi_Old_TXT,
     Field::FC_FR_Hikikomi_New_TXT,
     Field::FC_FR_Hikikomi_JG_TXT,
     Field::FC_FR_Hikikomi_JGCOM_LBL,
     Field::FC_FR_ZOUKA_New_TXT,
     {Field::UV5, Field::UV6, Field::UV7, Field::UV8}},
    {Field::FC_RL_Hikikomi_Old_TXT,
     Field::FC_RL_Hikikomi_New_TXT,
     Field::FC_RL_Hikikomi_JG_TXT,
     Field::FC_RL_Hikikomi_JGCOM_LBL,
     Field::FC_RL_ZOUKA_New_TXT,
     {Field::UV9, Field::UV10, Field::UV11, Field::UV12}},
    {Field::FC_RR_Hikikomi_Old_TXT,
     Field::FC_RR_Hikikomi_New_TXT,
     Field::FC_RR_Hikikomi_JG_TXT,
     Field::FC_RR_Hikikomi_JGCOM_LBL,
     Field::FC_RR_ZOUKA_New_TXT,
     {Field::UV13, Field::UV14, Field::UV15, Field::UV16}},
}};

// Lists every value from 0 up to RESULT_TXT, which works because kFieldCount is defined as
// RESULT_TXT plus one.
constexpr std::array<Field, kFieldCount> MakeAllFields() {
    std::array<Field, kFieldCount> fields{};
    for (int i = 0; i < kFieldCount; ++i) fields[static_cast<size_t>(i)] = static_cast<Field>(i);
    return fields;
}
constexpr std::array<Field, kFieldCount> kAllFields = MakeAllFields();

}  // namespace

bool IsPlaceholder(Field field) {
    const QLatin1StringView name(kNames[static_cast<size_t>(field)]);
    return name.startsWith(QLatin1StringView("UV"));
}

// RESULT_TXT is checked first because its name has neither judgement suffix and would otherwise
// count as plain text.
FieldKind KindOf(Field field) {
    if (field == Field::RESULT_TXT) return FieldKind::Verdict;
    const QLatin1StringView name(kNames[static_cast<size_t>(field)]);
    if (name.endsWith(QLatin1StringView("_JG_TXT"))) return FieldKind::Judgement;
    if (name.endsWith(QLatin1StringView("_JGCOM_LBL"))) return FieldKind::Comment;
    return FieldKind::Text;
}

QString FieldName(Field field, QStringView prefix) {
    return prefix.toString() + QLatin1StringView(kNames[static_cast<size_t>(field)]);
}

// Scans the names linearly after the prefix is cut off: "F7_UV3" with prefix "F7_" gives UV3,
// while "F4_UV3" with that prefix, or an unknown remainder, gives nothing.
std::optional<Field> FieldFromName(QStringView name, QStringView prefix) {
    if (!name.startsWith(prefix)) return std::nullopt;
    const QStringView rest = name.mid(prefix.size());
    for (Field field : kAllFields) {
        if (rest == QLatin1StringView(kNames[static_cast<size_t>(field)])) return field;
    }
    return std::nullopt;
}

const std::array<Field, kFieldCount>& AllFields() {
    return kAllFields;
}

const CornerFields& FieldsOf(Corner corner) {
    return kCornerFields[static_cast<size_t>(corner)];
}

ResultSheet ResultSheet::Fresh() {
    // Built on the first call and then copied out on every call, so callers can change their sheet
    // without touching the cached one.
    static const ResultSheet fresh = [] {
        ResultSheet sheet;
        for (Field field : kAllFields) {
            if (IsPlaceholder(field)) sheet[field].text = kNotAnalysedText;
        }
        return sheet;
    }();
    return fresh;
}

// Value-initialised, so the placeholders stay empty here, unlike in Fresh.
ResultSheet ResultSheet::Blank() {
    return ResultSheet();
}

}  // namespace tarvelo
