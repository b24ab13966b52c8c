/*
 * Checks whether the tyres after the change carry at least the load the tyres before carried at
 * the specified pressure. If not, it finds the lowest pressure, in steps, at which they do. A load
 * comes from the index table, scaled by a power of the pressure over the standard's reference
 * pressure and rounded to 5 kg. Texts for load indexes and pressures are parsed and range-checked
 * here. The standards' keys, labels and reference pressures come from a table indexed by the
 * enum's place.
 */
#include "core/analysis/loadcapacity.h"

#include <cmath>

#include "core/analysis/enumtable.h"
#include "core/analysis/inputset.h"
#include "core/analysis/numbers.h"

namespace tarvelo {

namespace {

// The maximum load in kg of each load index from 60 to 120.
// clang-format off
constexpr std::array<int, kHighestLoadIndex - kLowestLoadIndex + 1> kMaxLoadKg{
    250,  257,  265,  272,  280,  290,  300,  307,  315,  325,   //  60 to  69
    335,  345,  355,  365,  375,  387,  400,  412,  425,  437,   //  70 to  79
    450,  462,  475,  487,  500,  515,  530,  545,  560,  580,   //  80 to  89
    600,  615,  630,  650,  670,  690,  710,  730,  750,  775,   //  90 to  99
    800,  825,  850,  875,  900,  925,  950,  975,  1000, 1030,  // 100 to 109
    1060, 1090, 1120, 1150, 1180, 1215, 1250, 1285, 1320, 1360,  // 110 to 119
    1400,                                                        // 120
};
// clang-format on

struct StandardData {
    TyreStandard standard;
    const char16_t* key;
    const char16_t* label;
    // From this pressure up the tyre carries the full load of its index.
    int referencePressureKpa;
    double exponent;  // of the load-versus-pressure table
};

constexpr std::array<StandardData, 3> kStandards{{
    {TyreStandard::JATMA, u"JATMA", u"JATMA（標準）", 240, 0.585},
    {TyreStandard::ETRTO, u"ETRTO", u"ETRTO スタンダード", 250, 0.8},
    {TyreStandard::XL, u"XL", u"ETRTO XL（エクストラロード）", 290, 0.8},
}};

// The table is looked up by the standard's place in it.
static_assert(InEnumOrder(kStandards, &StandardData::standard));
// Every TyreStandard value must have its row, so DataOf never indexes past the table.
static_assert(kStandards.size() == kTyreStandards.size());

const StandardData& DataOf(TyreStandard standard) {
    return EntryOf(kStandards, standard);
}

// A whole number from a text, or nothing: the file writes "230", a hand may write "230.0".
std::optional<int> WholeNumber(QStringView text) {
    // Only a text that passes IsDecimalNumberText reaches LeadingNumber.
    if (!IsDecimalNumberText(text)) return std::nullopt;
    const double value = LeadingNumber(text);
    // "230.0" is accepted and "230.5" is not; the bound keeps the cast to int within range.
    if (value != std::floor(value) || std::fabs(value) > 1e6) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> InRange(std::optional<int> value, bool (*accepted)(int)) {
    // An empty value passes through, and a value the predicate refuses also becomes nothing.
    return value && accepted(*value) ? value : std::nullopt;
}

Judgement BandJudgement(int band, int recommendedPressureKpa) {
    Judgement j;
    j.band = band;
    // Bands 1 and 2 are OK and every other band is NG.
    j.text = band <= 2 ? kOkText : kNgText;
    switch (band) {
        case 1:
            j.background = colours::Blue;
            j.comment = QStringLiteral("指定空気圧のままで変更前と同等以上の負荷能力があります。");
            break;
        case 2:
            j.background = colours::Yellow;
            j.comment =
                QStringLiteral("空気圧を%1kPaにすれば変更前と同等以上の負荷能力になります。")
                    .arg(recommendedPressureKpa);
            break;
        // Band 3, and any other value, is the shortfall case with the red alarm.
        default:
            j.background = colours::Pink;
            j.alarm = true;
            j.comment = QStringLiteral(
                "負荷能力が不足します。ロードインデックスの大きいタイヤを選んでください。");
            break;
    }
    return j;
}

}  // namespace

bool IsAcceptedLoadIndex(int loadIndex) {
    return loadIndex >= kLowestLoadIndex && loadIndex <= kHighestLoadIndex;
}

bool IsAcceptedPressureKpa(int pressureKpa) {
    return pressureKpa >= kLowestPressureKpa && pressureKpa <= kHighestPressureKpa;
}

std::optional<int> LoadIndexFromText(QStringView text) {
    return InRange(WholeNumber(text), IsAcceptedLoadIndex);
}

std::optional<int> PressureKpaFromText(QStringView text) {
    return InRange(WholeNumber(text), IsAcceptedPressureKpa);
}

QString LoadIndexRangeWarning() {
    return QStringLiteral("ロードインデックスは%1～%2の整数で入力してください。")
        .arg(kLowestLoadIndex)
        .arg(kHighestLoadIndex);
}

QString PressureRangeWarning() {
    return QStringLiteral("空気圧は%1～%2kPaの整数で入力してください。")
        .arg(kLowestPressureKpa)
        .arg(kHighestPressureKpa);
}

QString StandardKey(TyreStandard standard) {
    return QString::fromUtf16(DataOf(standard).key);
}

std::optional<TyreStandard> StandardFromKey(QStringView key) {
    return ValueOfKey(kStandards, &StandardData::standard, &StandardData::key, key);
}

QString StandardLabel(TyreStandard standard) {
    return QString::fromUtf16(DataOf(standard).label);
}

int ReferencePressureKpa(TyreStandard standard) {
    return DataOf(standard).referencePressureKpa;
}

int MaxLoadKg(int loadIndex) {
    if (!IsAcceptedLoadIndex(loadIndex)) return 0;
    // The table starts at kLowestLoadIndex, so that index reads its first element.
    return kMaxLoadKg[static_cast<size_t>(loadIndex - kLowestLoadIndex)];
}

QString MaxLoadText(int loadIndex) {
    // An index outside the table gives an empty text rather than "0kg".
    if (!IsAcceptedLoadIndex(loadIndex)) return QString();
    return QString::number(MaxLoadKg(loadIndex)) + u"kg";
}

// From p_ref up the tyre carries the load its index stands for, also where that is no
// multiple of 5 (257 kg for 61): the rounding reproduces the tables between their ends.
int LoadAtPressureKg(int loadIndex, TyreStandard standard, int pressureKpa) {
    const StandardData& data = DataOf(standard);
    const int maxLoad = MaxLoadKg(loadIndex);
    // At or above the reference pressure the table load is returned unscaled, so any load the
    // table lists survives even when it is no multiple of 5.
    if (pressureKpa >= data.referencePressureKpa) return maxLoad;
    // E.g. index 91 (615 kg) under JATMA at 200 kPa: (200/240)^0.585 ≈ 0.899, about 552.8 kg,
    // which rounds to 555 kg.
    const double load = maxLoad * std::pow(static_cast<double>(pressureKpa) /
                                               static_cast<double>(data.referencePressureKpa),
                                           data.exponent);
    return static_cast<int>(std::floor(load / 5.0 + 0.5)) * 5;
}

bool HasLoadCheck(const AxleLoadValues& axle) {
    // A missing standard or any value out of its accepted range on either side means there is no
    // check for the axle.
    return IsAcceptedPressureKpa(axle.specifiedPressureKpa) &&
           IsAcceptedLoadIndex(axle.before.loadIndex) && axle.before.standard &&
           IsAcceptedLoadIndex(axle.after.loadIndex) && axle.after.standard;
}

std::optional<AxleLoadResult> CheckAxleLoad(const AxleLoadValues& axle) {
    if (!HasLoadCheck(axle)) return std::nullopt;
    const int specified = axle.specifiedPressureKpa;
    const int after = axle.after.loadIndex;
    const TyreStandard afterStandard = *axle.after.standard;
    AxleLoadResult result;
    result.capacityBeforeKg =
        LoadAtPressureKg(axle.before.loadIndex, *axle.before.standard, specified);
    result.maxCapacityAfterKg = MaxLoadKg(after);
    // The specified pressure itself, whatever its value, then each step of 10 kPa above
    // it (235 goes on to 240, 250, …) up to p_ref, where the tyre carries its most.
    const int highest = ReferencePressureKpa(afterStandard);
    // E.g. specified 235 with a reference of 240: it tests 235, then (23 + 1) × 10 = 240, then
    // stops at 250. A specified pressure above the reference is tested once, since the first pass
    // always runs.
    for (int p = specified; p == specified || p <= highest;
         p = (p / kPressureStepKpa + 1) * kPressureStepKpa) {
        if (LoadAtPressureKg(after, afterStandard, p) >= result.capacityBeforeKg) {
            result.recommendedPressureKpa = p;
            break;
        }
    }
    result.capacityAfterKg =
        LoadAtPressureKg(after, afterStandard, result.recommendedPressureKpa.value_or(highest));
    // Band 3 when no pressure suffices, 1 when the specified pressure already does, and 2 when it
    // must be raised.
    const int band = !result.recommendedPressureKpa                ? 3
                     : *result.recommendedPressureKpa == specified ? 1
                                                                   : 2;
    // 0 stands in only when there is no recommendation, and only band 3 reaches that case, whose
    // comment shows no pressure.
    result.judgement = BandJudgement(band, result.recommendedPressureKpa.value_or(0));
    return result;
}

QString RatingText(const TyreLoadRating& rating) {
    // A load index of 0 means no rating, which gives an empty text.
    if (rating.loadIndex == 0) return {};
    // E.g. "91 JATMA"; with no standard set, only the number is written.
    return QString::number(rating.loadIndex) +
           (rating.standard ? u' ' + StandardKey(*rating.standard) : QString());
}

QString LoadCheckText(const AxleLoadValues& axle, const AxleLoadResult& result) {
    // With a recommendation it shows the capacity at that pressure; without one it shows the
    // tyre's maximum and says there is none.
    const QString after =
        result.recommendedPressureKpa
            ? QStringLiteral("%1 kg（推奨空気圧 %2 kPa）")
                  .arg(result.capacityAfterKg)
                  .arg(*result.recommendedPressureKpa)
            : QStringLiteral("最大 %1 kg（推奨空気圧なし）").arg(result.maxCapacityAfterKg);
    return QStringLiteral("指定空気圧 %1 kPa　変更前 %2 %3 kg → 変更後 %4 %5")
        .arg(QString::number(axle.specifiedPressureKpa), RatingText(axle.before),
             QString::number(result.capacityBeforeKg), RatingText(axle.after), after);
}

void LoadValues::ApplyTo(InputSet& set) const {
    // Replaces the whole load part of the set with these values.
    set.load = *this;
}

}  // namespace tarvelo
