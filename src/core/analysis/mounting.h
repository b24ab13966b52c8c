#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

#include "core/analysis/level.h"
#include "core/analysis/specvalues.h"

namespace tarvelo {

struct InputSet;

// How a wheel is held on the car: studs with nuts, or bolts into the hub.
enum class Fastening { Nut, Bolt };
// The threads of Japanese cars' studs, nuts and bolts.
enum class Thread { M12x125, M12x15, M14x125, M14x15 };
// A wheel's or a nut's seat.
enum class Seat { Taper60, Ball12, Ball13, Ball14, Flat };
// A closed nut (袋ナット) ends inside; an open one (貫通ナット) lets the stud through.
enum class NutKind { Closed, Open };
// A slip-on spacer goes over the studs; a bolt-on one (ワイドトレッド) brings studs of its own.
enum class SpacerKind { SlipOn, BoltOn };

// The keys the input file and the command line's JSON write ("M12x1.25", "TAPER60", …), the
// words a window and the report show ("M12×1.25", "60° テーパー", …), and the key's value
// (nothing for any other text, the empty one included).
QString FasteningKey(Fastening value);
QString FasteningLabel(Fastening value);
std::optional<Fastening> FasteningFromKey(QStringView key);
QString ThreadKey(Thread value);
QString ThreadLabel(Thread value);
std::optional<Thread> ThreadFromKey(QStringView key);
QString SeatKey(Seat value);
QString SeatLabel(Seat value);
std::optional<Seat> SeatFromKey(QStringView key);
QString NutKindKey(NutKind value);
QString NutKindLabel(NutKind value);
std::optional<NutKind> NutKindFromKey(QStringView key);
QString SpacerKindKey(SpacerKind value);
QString SpacerKindLabel(SpacerKind value);
std::optional<SpacerKind> SpacerKindFromKey(QStringView key);

// The thread's diameter (12 or 14 mm) and pitch (1.25 or 1.5 mm).
int ThreadDiameterMm(Thread value);
double ThreadPitchMm(Thread value);

// The usual circles of a bolt pattern, as the window's list offers them; others are typed.
const QStringList& PcdCircleItems();

// A bolt pattern: the number of holes (3 to 6) and the circle they stand on (mm); 0 when not
// given.
struct Pcd {
    int holes = 0;
    double circleMm = 0;
    bool IsGiven() const { return holes > 0 && circleMm > 0; }
    friend bool operator==(const Pcd&, const Pcd&) = default;
};
// "5×114.3".
QString PcdText(const Pcd& pcd);

// An axle's spacer after the change.
struct AxleSpacer {
    std::optional<SpacerKind> kind;
    double thicknessMm = 0;
    int count = 0;  // slip-on spacers stacked: 1 or 2, 0 when not given (one)
    friend bool operator==(const AxleSpacer&, const AxleSpacer&) = default;
};

// How the wheels after the change are mounted. Lengths are millimetres, 0 when not given;
// every value may stay empty, and a check is made only when it has what it needs.
struct MountingValues {
    // The car.
    Pcd carPcd;
    double hubMm = 0;
    std::optional<Fastening> fastening;
    std::optional<Thread> carThread;
    double studProtrusionMm = 0;  // the studs' length out of the hub face
    // The wheel after the change.
    Pcd wheelPcd;
    double boreMm = 0;
    std::optional<Seat> wheelSeat;
    double padMm = 0;  // the thickness of its mounting pad
    // The nuts or bolts after the change.
    std::optional<Thread> nutThread;
    std::optional<Seat> nutSeat;
    std::optional<NutKind> nutKind;
    double nutDepthMm = 0;  // a closed nut's thread depth; for wheel bolts, their thread length
    // The spacers, front and rear.
    std::array<AxleSpacer, 2> spacers;
    // A bolt-on spacer's own studs: its outer PCD (not given when the car's), thread and
    // spigot.
    Pcd spacerPcd;
    std::optional<Thread> spacerThread;
    double spigotMm = 0;
    // The hub ring, outer × inner.
    double ringOuterMm = 0;
    double ringInnerMm = 0;

    bool IsEmpty() const { return *this == MountingValues{}; }
    // Makes these the set's mounting values: the mounting window's result.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const MountingValues&, const MountingValues&) = default;
};

// The largest length taken, in millimetres; lengths are kept to hundredths.
inline constexpr double kLongestMountingMm = 999.99;
// A length as a box or a file gives it: a plain decimal number above 0 up to the longest,
// with at most two decimals; nothing for any other text. "0" and "" are not given, and not
// refused (MountingLengthIsEmpty).
std::optional<double> MountingLengthFromText(QStringView text);
bool MountingLengthIsEmpty(QStringView text);
// The holes of a PCD (3 to 6), and the number of stacked slip-on spacers (1 or 2).
std::optional<int> PcdHolesFromText(QStringView text);
std::optional<int> SpacerCountFromText(QStringView text);

// How far the axle's spacer moves its wheel outward: the slip-on spacers' thickness in
// total, or the bolt-on spacer's; 0 for none.
double SpacerShiftMm(const AxleSpacer& spacer);
// Whether the wheel after the change stands on a bolt-on spacer at this axle (0 front, 1 rear).
bool HasBoltOnSpacer(const MountingValues& m, int axle);

// The wheel of a wheel and tyre whose offset its spacer reduces: "17×7J +48（スペーサー 10 mm：
// 実効 +38）"; the wheel alone without one. `effective` is the wheel as the figures take it.
QString SpacedWheelText(const SpecValues& effective, double spacerMm);

// What a mounting check is called in a window's list and on the report: "PCD", "センターボア",
// …; empty for a key that is not a mounting check's.
QString MountingCheckCaption(QStringView check);

// The checks of the mounting at one axle, each nothing where it lacks a value.
std::optional<Outcome> JudgePcd(const MountingValues& m, int axle);
std::optional<Outcome> JudgeBore(const MountingValues& m, int axle);
std::optional<Outcome> JudgeThread(const MountingValues& m, int axle);
std::optional<Outcome> JudgeSeat(const MountingValues& m, int axle);
std::optional<Outcome> JudgeEngagement(const MountingValues& m, int axle);
std::optional<Outcome> JudgeClosedNut(const MountingValues& m, int axle);
std::optional<Outcome> JudgeBoltOnStuds(const MountingValues& m, int axle);
std::optional<Outcome> JudgeStackedSpacers(const MountingValues& m, int axle);

// The thread engagement at an axle (mm), when it is known: the studs' protrusion (for wheel
// bolts, their thread length) less the slip-on spacers and the wheel's pad. Not known with a
// bolt-on spacer.
std::optional<double> ThreadEngagementMm(const MountingValues& m, int axle);

}  // namespace tarvelo
