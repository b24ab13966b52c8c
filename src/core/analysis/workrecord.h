#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace tarvelo {

struct InputSet;

// What the shop did, for the report's work record (作業記録): typed in the report window or
// left blank to be written by hand. Like the details, it plays no part in the analysis; a set
// without it saves exactly as before.

// Where the tyres after the change came from.
enum class TyreOrigin { NotGiven, New, Used, BroughtIn };
// "新品", "中古", "持込"; empty for NotGiven.
QString TyreOriginText(TyreOrigin origin);
// The origin as the input file and the command line's JSON write it: "NEW", "USED",
// "BROUGHTIN", or empty for NotGiven.
QString TyreOriginKey(TyreOrigin origin);
// The origin a key names ("" is NotGiven); none for any other text.
std::optional<TyreOrigin> TyreOriginFromKey(QStringView key);

// The tyres after the change on one axle.
struct TyreRecord {
    QString brand;  // brand and pattern
    QString week;   // production week as the DOT code ends it, "WWYY" (week 01–53), or empty
    TyreOrigin origin = TyreOrigin::NotGiven;
    friend bool operator==(const TyreRecord&, const TyreRecord&) = default;
};

// The work done, in the order the report ticks them.
enum WorkItem : int {
    kRemountWheels,  // 脱着
    kChangeTyres,    // 組替
    kBalance,        // バランス
    kValves,         // バルブ交換
    kDisposal,       // 廃タイヤ処分
    kNuts,           // ナット交換
    kHubRings,       // ハブリング
    kTpms,           // TPMS
    kWorkItems
};
// "脱着", "組替", …
QString WorkItemText(WorkItem item);

inline constexpr int kDamageLines = 2;

struct WorkRecord {
    // The pressures set, front and rear, in kPa (150 to 450); 0 when not given.
    std::array<int, 2> pressureKpa{};
    // The torque checked at each wheel, by Corner (左前, 右前, 左後, 右後), and the wrench used.
    std::array<bool, 4> torqueChecked{};
    QString wrench;
    // The tyres after the change, front and rear.
    std::array<TyreRecord, 2> tyres;
    std::array<bool, kWorkItems> done{};
    // Damage found before the work.
    std::array<QString, kDamageLines> damage;

    bool IsEmpty() const { return *this == WorkRecord{}; }
    // Makes this the set's work record: the report window's result.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const WorkRecord&, const WorkRecord&) = default;
};

// Whether a production week can be taken: empty, or four digits WWYY with the week 01 to 53.
bool IsProductionWeek(const QString& text);
// "タイヤの製造週は、DOT コードの末尾4桁（週2桁・年2桁、週は01～53）で入力してください。"
QString ProductionWeekWarning();

// The first value of a work record that the report window would refuse, with its label in
// front ("ブレーキ痕：…"); empty when the input file can keep every value. Texts follow the
// report details' rules (DetailTextProblem), a week must be IsProductionWeek, a pressure 0
// or within the load check's range.
QString WorkRecordProblem(const WorkRecord& work);

}  // namespace tarvelo
