#pragma once

#include <optional>

namespace tarvelo {

struct InputSet;

// The standard a tyre's load index is rated under. The names are the keys the input file
// and the command line's JSON write.
enum class TyreStandard { JATMA, ETRTO, XL };

// A tyre's load index and its standard; 0 and none when not given.
struct TyreLoadRating {
    int loadIndex = 0;
    std::optional<TyreStandard> standard;
    friend bool operator==(const TyreLoadRating&, const TyreLoadRating&) = default;
};

// One axle's values for the load check: the vehicle's specified pressure (指定空気圧, on
// the door placard) in kPa, 0 when not given, and the tyres before and after the change.
struct AxleLoadValues {
    int specifiedPressureKpa = 0;
    TyreLoadRating before;
    TyreLoadRating after;
    friend bool operator==(const AxleLoadValues&, const AxleLoadValues&) = default;
};

// The load values of an input set. They play no part in the analysis or the sheet; a set
// without them is saved exactly as before they existed.
struct LoadValues {
    AxleLoadValues front;
    AxleLoadValues rear;
    bool IsEmpty() const { return *this == LoadValues{}; }
    // Makes these the set's load values: the load window's result.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const LoadValues&, const LoadValues&) = default;
};

}  // namespace tarvelo
