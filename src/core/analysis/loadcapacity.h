#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

#include "core/analysis/judgement.h"
#include "core/analysis/loadvalues.h"

namespace tarvelo {

// Does the tyre after the change carry what the tyre before it carried, and at what
// pressure? An estimate from the makers' load-versus-pressure tables, beside the analysis:
// the tyre maker's own table for the tyre decides.

// --- Accepted values: the load window refuses anything else where it is typed, the input
// file leaves it empty, and it never reaches the calculation.
inline constexpr int kLowestLoadIndex = 60;
inline constexpr int kHighestLoadIndex = 120;
inline constexpr int kLowestPressureKpa = 150;
inline constexpr int kHighestPressureKpa = 450;
// The makers' tables go in steps of 10 kPa; a pressure above the specified one is
// recommended only on such a step.
inline constexpr int kPressureStepKpa = 10;

bool IsAcceptedLoadIndex(int loadIndex);
bool IsAcceptedPressureKpa(int pressureKpa);
// The value a text gives when it is a whole number within the range ("91", " 230 ",
// "230.0"); nothing for any other text, the empty text and "0" included.
std::optional<int> LoadIndexFromText(QStringView text);
std::optional<int> PressureKpaFromText(QStringView text);

// What the load window says when it refuses a value, naming the range; without the two
// ideographic spaces that widen a message box.
QString LoadIndexRangeWarning();  // "ロードインデックスは60～120の整数で入力してください。"
QString PressureRangeWarning();  // "空気圧は150～450kPaの整数で入力してください。"

// --- The standards.
inline constexpr std::array<TyreStandard, 3> kTyreStandards{TyreStandard::JATMA,
                                                            TyreStandard::ETRTO, TyreStandard::XL};
// "JATMA", "ETRTO", "XL": the key the file and the JSON write.
QString StandardKey(TyreStandard standard);
// The standard of a key, or nothing for any other text (the empty text included).
std::optional<TyreStandard> StandardFromKey(QStringView key);
// "JATMA（標準）", "ETRTO スタンダード", "ETRTO XL（エクストラロード）": as the program shows it.
QString StandardLabel(TyreStandard standard);
// The pressure at which a tyre of the standard carries its maximum load: 240, 250, 290 kPa.
int ReferencePressureKpa(TyreStandard standard);

// --- Loads.
// The maximum load of a load index (ISO 4000-1; JATMA and ETRTO agree), or 0 for an index
// outside 60 to 120.
int MaxLoadKg(int loadIndex);
// "615kg", as shown beside a load index; empty for an index outside 60 to 120.
QString MaxLoadText(int loadIndex);
// The load a tyre carries at a pressure: its maximum load × (p ÷ p_ref)^k, rounded to the
// nearest 5 kg, a half going up; from p_ref up, the maximum load itself. The index must be
// accepted.
int LoadAtPressureKg(int loadIndex, TyreStandard standard, int pressureKpa);

// --- One axle's result.
struct AxleLoadResult {
    int capacityBeforeKg = 0;    // C₀: the tyre before the change at the specified pressure
    int maxCapacityAfterKg = 0;  // the maximum load of the tyre after the change
    // The smallest pressure at which the tyre after the change carries C₀: the specified
    // pressure itself, or a step of 10 kPa above it up to the standard's p_ref. Nothing when
    // there is none.
    std::optional<int> recommendedPressureKpa;
    // The load after the change at the recommended pressure, or at p_ref when there is none.
    int capacityAfterKg = 0;
    // Band 1 (the specified pressure will do, "OK" on blue), 2 (a higher pressure will do,
    // "OK" on yellow) or 3 ("NG" on pink, in red), with the text for the user.
    Judgement judgement;
    friend bool operator==(const AxleLoadResult&, const AxleLoadResult&) = default;
};

// A tyre's rating as every page and line writes it: "91 XL", "87 JATMA"; the index alone
// without a standard, nothing without an index.
QString RatingText(const TyreLoadRating& rating);

// The figures of an axle's check in one sentence, as every page, line and window writes it:
// "指定空気圧 230 kPa　変更前 91 JATMA 600 kg → 変更後 91 XL 600 kg（推奨空気圧 280 kPa）", or
// "… → 変更後 87 JATMA 最大 545 kg（推奨空気圧なし）" when no pressure up to the standard's
// reference will do.
QString LoadCheckText(const AxleLoadValues& axle, const AxleLoadResult& result);

// Whether an axle has every value the check needs, each accepted: the specified pressure
// and both tyres' load index and standard.
bool HasLoadCheck(const AxleLoadValues& axle);
// The check of one axle, or nothing unless HasLoadCheck. The load window, the command line
// and the fuzz target all use this one function.
std::optional<AxleLoadResult> CheckAxleLoad(const AxleLoadValues& axle);

}  // namespace tarvelo
