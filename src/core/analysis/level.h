#pragma once

#include <QString>

namespace tarvelo {

// How one check came out. The order is the order of severity.
enum class Level { Ok, Check, Ng };

// What a check finds at one place: its judgement and the words the report prints.
struct Outcome {
    Level level;
    QString text;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

}  // namespace tarvelo
