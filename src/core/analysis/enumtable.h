#pragma once

#include <QAnyStringView>
#include <QStringView>
#include <cstddef>
#include <optional>

namespace tarvelo {

// A table that describes each value of an enum (its key, its words, its colour) holds one
// entry per value, in the enum's order, so that a value finds its entry by its place.
// Where a table is written, a static_assert with InEnumOrder makes the compiler refuse it
// when an entry stands out of that order:
//
//     constexpr RimFitDescription kRimFits[] = {{RimFit::Ok, ...}, ...};
//     static_assert(InEnumOrder(kRimFits, &RimFitDescription::fit));
//     ... EntryOf(kRimFits, fit).key ...
//     ... ValueOfKey(kRimFits, &RimFitDescription::fit, &RimFitDescription::key, text) ...

// Whether each entry's value, read through `value`, is its place in the table.
template <typename Table, typename Entry, typename Enum>
constexpr bool InEnumOrder(const Table& table, Enum Entry::*value) {
    std::size_t place = 0;
    for (const Entry& entry : table) {
        if (static_cast<std::size_t>(entry.*value) != place++) return false;
    }
    return true;
}

// The entry of a value in a table that InEnumOrder holds for.
template <typename Table, typename Enum>
constexpr const auto& EntryOf(const Table& table, Enum value) {
    return table[static_cast<std::size_t>(value)];
}

// The value whose entry's key (read through `key`, a UTF-8 or UTF-16 text) is `text`, or
// nothing for any other text.
template <typename Table, typename Entry, typename Enum, typename Key>
std::optional<Enum> ValueOfKey(const Table& table, Enum Entry::*value, Key Entry::*key,
                               QStringView text) {
    for (const Entry& entry : table) {
        if (QAnyStringView::equal(text, QAnyStringView(entry.*key))) return entry.*value;
    }
    return std::nullopt;
}

}  // namespace tarvelo
