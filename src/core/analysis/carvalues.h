#pragma once

#include <QString>
#include <optional>

namespace tarvelo {

// The heaviest weight and the largest seating a car's values hold.
inline constexpr int kHeaviestCarWeightKg = 99999;
inline constexpr int kLargestSeating = 999;

// The car's values from its inspection certificate that the set keeps beside the report's
// details (which keep its identity: registration, chassis number, 型式, car name and first
// registration). The use decides how far a tyre may stand out; the rest goes on the report.
// A set without them is saved exactly as before they existed.
struct CarValues {
    enum class Kind { kRegistered, kKei };            // a registered car or a 軽 car
    enum class Use { kUnknown, kPassenger, kCargo };  // 用途: 乗用, 貨物

    Kind kind = Kind::kRegistered;
    Use use = Use::kUnknown;
    std::optional<int> vehicleWeightKg;  // 車両重量
    std::optional<int> grossWeightKg;    // 車両総重量
    // Axle weights in kg: front-front, front-rear, rear-front, rear-rear.
    std::optional<int> axleFfKg;
    std::optional<int> axleFrKg;
    std::optional<int> axleRfKg;
    std::optional<int> axleRrKg;
    std::optional<int> seating;  // 乗車定員
    QString typeNumber;          // 型式指定番号
    QString classNumber;         // 類別区分番号
    QString expiry;              // 有効期間の満了する日, "YYYY-MM-DD", or empty

    bool IsEmpty() const { return *this == CarValues{}; }
    friend bool operator==(const CarValues&, const CarValues&) = default;
};

// "登録自動車" or "軽自動車".
inline QString CarKindText(CarValues::Kind kind) {
    return kind == CarValues::Kind::kKei ? QStringLiteral("軽自動車")
                                         : QStringLiteral("登録自動車");
}

// "乗用" or "貨物", as the certificate writes the use; empty when it is not known.
inline QString CarUseText(CarValues::Use use) {
    switch (use) {
        case CarValues::Use::kPassenger:
            return QStringLiteral("乗用");
        case CarValues::Use::kCargo:
            return QStringLiteral("貨物");
        case CarValues::Use::kUnknown:
            break;
    }
    return {};
}

}  // namespace tarvelo
