/*
 * Maps each mounting enum to the key the file writes and the label the program shows, reads
 * lengths and counts from text, and judges a wheel's fit at one axle (0 front, 1 rear). Every
 * length is compared as whole hundredths of a millimetre. A bolt-on spacer at an axle puts its own
 * PCD, thread and spigot in place of the car's. Each Judge function returns nothing until it has
 * the values it needs, and otherwise returns an Ok, Check or Ng outcome with its text.
 */
#include "core/analysis/mounting.h"

#include <cmath>

#include "core/analysis/enumtable.h"
#include "core/analysis/inputset.h"
#include "core/analysis/numbers.h"
#include "core/analysis/sizetexts.h"

namespace tarvelo {

namespace {

// One row of a table: the enum value, the ASCII key for the file, and the UTF-8 label for display.
template <typename Enum>
struct Described {
    Enum value;
    const char* key;
    const char* label;
};

constexpr Described<Fastening> kFastenings[] = {
    {Fastening::Nut, "NUT", "ハブボルト・ナット"},
    {Fastening::Bolt, "BOLT", "ホイールボルト"},
};
// The build stops unless InEnumOrder accepts these rows by their value field. A new enum value
// needs a row placed so that this check still passes.
static_assert(InEnumOrder(kFastenings, &Described<Fastening>::value));

// Like Described, but it also carries the diameter and pitch that JudgeEngagement reads.
struct ThreadDescription {
    Thread value;
    const char* key;
    const char* label;
    int diameterMm;
    double pitchMm;
};
constexpr ThreadDescription kThreads[] = {
    {Thread::M12x125, "M12x1.25", "M12×1.25", 12, 1.25},
    {Thread::M12x15, "M12x1.5", "M12×1.5", 12, 1.5},
    {Thread::M14x125, "M14x1.25", "M14×1.25", 14, 1.25},
    {Thread::M14x15, "M14x1.5", "M14×1.5", 14, 1.5},
};
static_assert(InEnumOrder(kThreads, &ThreadDescription::value));

constexpr Described<Seat> kSeats[] = {
    {Seat::Taper60, "TAPER60", "60° テーパー"},
    {Seat::Ball12, "BALL12", "球面 R12"},
    {Seat::Ball13, "BALL13", "球面 R13"},
    {Seat::Ball14, "BALL14", "球面 R14"},
    {Seat::Flat, "FLAT", "平面"},
};
static_assert(InEnumOrder(kSeats, &Described<Seat>::value));

constexpr Described<NutKind> kNutKinds[] = {
    {NutKind::Closed, "CLOSED", "袋ナット"},
    {NutKind::Open, "OPEN", "貫通ナット"},
};
static_assert(InEnumOrder(kNutKinds, &Described<NutKind>::value));

constexpr Described<SpacerKind> kSpacerKinds[] = {
    {SpacerKind::SlipOn, "SLIPON", "スリップオン"},
    {SpacerKind::BoltOn, "BOLTON", "ワイドトレッド"},
};
static_assert(InEnumOrder(kSpacerKinds, &Described<SpacerKind>::value));

// Keys are read as Latin-1 and labels as UTF-8, because the labels hold Japanese text and signs
// such as × and °.
template <typename Table, typename Enum>
QString KeyOf(const Table& table, Enum value) {
    return QString::fromLatin1(EntryOf(table, value).key);
}

template <typename Table, typename Enum>
QString LabelOf(const Table& table, Enum value) {
    return QString::fromUtf8(EntryOf(table, value).label);
}

// Deduces the entry type and N from the array, so one helper serves both Described and
// ThreadDescription.
template <typename Entry, size_t N>
auto FromKey(const Entry (&table)[N], QStringView key) {
    return ValueOfKey(table, &Entry::value, &Entry::key, key);
}

// Lengths are compared in hundredths of a millimetre, as they are typed, so that 0.2 mm is
// 0.2 mm and not the nearest binary fraction.
long long Hundredths(double mm) {
    // llround rounds to the nearest integer, so 114.3 becomes 11430 even when the product lands a
    // hair below it.
    return std::llround(mm * 100.0);
}

// The text is built from the same hundredths that the checks compare.
QString MmText(double mm) {
    return ShortNumberText(static_cast<double>(Hundredths(mm)) / 100.0);
}

// A diameter as a ring's size is written: "73.1", "60.0".
QString DiameterText(double mm) {
    return FormatOneDecimal(mm);
}

// Takes decimal text whose value has no fraction and lies in [lowest, highest]. If DecimalNumber
// reads "5.0", that gives 5; "4.5" gives nothing, and so does 7 when the holes are limited to 3 to
// 6.
std::optional<int> WholeNumberIn(QStringView text, int lowest, int highest) {
    const std::optional<double> value = DecimalNumber(text);
    if (!value || *value != std::floor(*value) || *value < lowest || *value > highest)
        return std::nullopt;
    return static_cast<int>(*value);
}

Outcome Ok(const QString& text) {
    return {Level::Ok, text};
}
Outcome Check(const QString& text) {
    return {Level::Check, text};
}
Outcome Ng(const QString& text) {
    return {Level::Ng, text};
}

// axle must be 0 or 1; std::array's operator[] does not check the index.
const AxleSpacer& SpacerAt(const MountingValues& m, int axle) {
    return m.spacers[static_cast<size_t>(axle)];
}

bool IsBolted(const MountingValues& m) {
    return m.fastening == Fastening::Bolt;
}

// The thread that decides the engagement: the studs' (or the hub's, for wheel bolts), else
// the nuts'.
std::optional<Thread> EngagedThread(const MountingValues& m) {
    // A car thread that is given wins even when the nuts' thread differs; JudgeThread reports that
    // mismatch on its own.
    return m.carThread ? m.carThread : m.nutThread;
}

}  // namespace

QString FasteningKey(Fastening value) {
    return KeyOf(kFastenings, value);
}
QString FasteningLabel(Fastening value) {
    return LabelOf(kFastenings, value);
}
std::optional<Fastening> FasteningFromKey(QStringView key) {
    return FromKey(kFastenings, key);
}
QString ThreadKey(Thread value) {
    return KeyOf(kThreads, value);
}
QString ThreadLabel(Thread value) {
    return LabelOf(kThreads, value);
}
std::optional<Thread> ThreadFromKey(QStringView key) {
    return FromKey(kThreads, key);
}
QString SeatKey(Seat value) {
    return KeyOf(kSeats, value);
}
QString SeatLabel(Seat value) {
    return LabelOf(kSeats, value);
}
std::optional<Seat> SeatFromKey(QStringView key) {
    return FromKey(kSeats, key);
}
QString NutKindKey(NutKind value) {
    return KeyOf(kNutKinds, value);
}
QString NutKindLabel(NutKind value) {
    return LabelOf(kNutKinds, value);
}
std::optional<NutKind> NutKindFromKey(QStringView key) {
    return FromKey(kNutKinds, key);
}
QString SpacerKindKey(SpacerKind value) {
    return KeyOf(kSpacerKinds, value);
}
QString SpacerKindLabel(SpacerKind value) {
    return LabelOf(kSpacerKinds, value);
}
std::optional<SpacerKind> SpacerKindFromKey(QStringView key) {
    return FromKey(kSpacerKinds, key);
}

// Replaces the set's whole mounting block, empty fields included.
void MountingValues::ApplyTo(InputSet& set) const {
    set.mounting = *this;
}

int ThreadDiameterMm(Thread value) {
    return EntryOf(kThreads, value).diameterMm;
}

double ThreadPitchMm(Thread value) {
    return EntryOf(kThreads, value).pitchMm;
}

// Built once, on the first call, and returned by reference.
const QStringList& PcdCircleItems() {
    static const QStringList items{
        QStringLiteral("98"),   QStringLiteral("100"),   QStringLiteral("108"),
        QStringLiteral("110"),  QStringLiteral("112"),   QStringLiteral("114.3"),
        QStringLiteral("115"),  QStringLiteral("120"),   QStringLiteral("127"),
        QStringLiteral("130"),  QStringLiteral("139.7"), QStringLiteral("150"),
        QStringLiteral("165.1")};
    return items;
}

QString PcdText(const Pcd& pcd) {
    return QString::number(pcd.holes) + u'×' + MmText(pcd.circleMm);
}

std::optional<double> MountingLengthFromText(QStringView text) {
    const std::optional<double> value = DecimalNumber(text);
    // A zero is refused here but counted as empty by MountingLengthIsEmpty. For the two-decimal
    // test, 12.345 gives 1234.5 against 1235 and is refused, while 12.34 passes.
    if (!value || *value <= 0 || *value > kLongestMountingMm) return std::nullopt;
    // More than two decimals would not be the value written back.
    if (std::abs(*value * 100.0 - static_cast<double>(Hundredths(*value))) > 1e-6)
        return std::nullopt;
    return value;
}

// Empty text, or text that reads as zero, such as "0" or "0.00", means not given. Text that does
// not read as a number is not empty.
bool MountingLengthIsEmpty(QStringView text) {
    if (text.isEmpty()) return true;
    const std::optional<double> value = DecimalNumber(text);
    return value && *value == 0;
}

std::optional<int> PcdHolesFromText(QStringView text) {
    return WholeNumberIn(text, 3, 6);
}

std::optional<int> SpacerCountFromText(QStringView text) {
    return WholeNumberIn(text, 1, 2);
}

// A bolt-on spacer counts once whatever its count. Slip-on spacers double only when count is 2, so
// 0 or 1 means one: two slip-on spacers of 5 mm give 10.
double SpacerShiftMm(const AxleSpacer& spacer) {
    if (!spacer.kind || spacer.thicknessMm <= 0) return 0;
    if (*spacer.kind == SpacerKind::BoltOn) return spacer.thicknessMm;
    return spacer.thicknessMm * (spacer.count == 2 ? 2 : 1);
}

// Comparing the optional with a value is false when no kind is given.
bool HasBoltOnSpacer(const MountingValues& m, int axle) {
    return SpacerAt(m, axle).kind == SpacerKind::BoltOn;
}

// The spacer is added back to the effective offset, so the wheel is shown as sold. For example,
// effective +38 with a 10 mm spacer shows +48, then "実効 +38" in the brackets.
QString SpacedWheelText(const SpecValues& effective, double spacerMm) {
    if (spacerMm <= 0) return WheelText(effective);
    SpecValues own = effective;
    own.offsetMm = static_cast<float>(static_cast<double>(effective.offsetMm) + spacerMm);
    return WheelText(own) +
           QStringLiteral("（スペーサー %1 mm：実効 %2）")
               .arg(MmText(spacerMm),
                    SignedNumberText(effective.offsetMm, ShortNumberText(effective.offsetMm)));
}

// Matches the whole key exactly, case included; any other key gives an empty QString.
QString MountingCheckCaption(QStringView check) {
    static const std::pair<const char*, const char*> kCaptions[] = {
        {"pcd", "PCD"},
        {"bore", "センターボア"},
        {"thread", "ねじ"},
        {"seat", "座面"},
        {"engagement", "ねじ掛かり"},
        {"closedNut", "袋ナット"},
        {"boltOnStuds", "ワイドトレッド"},
        {"stackedSpacers", "スペーサー重ね"},
    };
    for (const auto& [key, caption] : kCaptions) {
        if (check == QLatin1StringView(key)) return QString::fromUtf8(caption);
    }
    return {};
}

// The spacer's PCD is used only when the axle has a bolt-on spacer and that PCD is given;
// otherwise the car's PCD is used. Circles under 0.05 mm apart count as one. With the same holes
// and up to 2 mm apart, both circles are named as different PCDs: 114.3 against 115 is 70
// hundredths. Different holes or a wider gap give the general message.
std::optional<Outcome> JudgePcd(const MountingValues& m, int axle) {
    const bool onSpacer = HasBoltOnSpacer(m, axle) && m.spacerPcd.IsGiven();
    const Pcd& hub = onSpacer ? m.spacerPcd : m.carPcd;
    const Pcd& wheel = m.wheelPcd;
    if (!hub.IsGiven() || !wheel.IsGiven()) return std::nullopt;
    const long long apart = std::abs(Hundredths(wheel.circleMm) - Hundredths(hub.circleMm));
    if (wheel.holes == hub.holes && apart < 5)
        return Ok(QStringLiteral("PCD %1 が一致").arg(PcdText(wheel)));
    if (wheel.holes == hub.holes && apart <= 200) {
        return Ng(QStringLiteral("%1 と %2 は別の PCD です（取り付けられません）")
                      .arg(MmText(wheel.circleMm), MmText(hub.circleMm)));
    }
    return Ng(QStringLiteral("ホイールの PCD %1 は%2の %3 と違います（取り付けられません）")
                  .arg(PcdText(wheel),
                       onSpacer ? QStringLiteral("スペーサー") : QStringLiteral("車両"),
                       PcdText(hub)));
}

// A bolt-on spacer's spigot stands in for the hub. A bore more than 0.05 mm under the hub will not
// fit, and up to 0.20 mm over it fits. Anything wider needs a hub ring, whose outer must be within
// 0.20 mm of the bore and whose inner within 0.20 mm of the hub. For bore 73.1 and hub 60.1, a
// 73.0×60.1 ring is Ok.
std::optional<Outcome> JudgeBore(const MountingValues& m, int axle) {
    const double hubMm = HasBoltOnSpacer(m, axle) ? m.spigotMm : m.hubMm;
    if (m.boreMm <= 0 || hubMm <= 0) return std::nullopt;
    const long long bore = Hundredths(m.boreMm);
    const long long hub = Hundredths(hubMm);
    if (bore < hub - 5) return Ng(QStringLiteral("ハブに入りません"));
    if (bore - hub <= 20) return Ok(QStringLiteral("センターボアがハブ径に合う"));
    const QString needed = DiameterText(m.boreMm) + u'×' + DiameterText(hubMm);
    if (m.ringOuterMm <= 0 || m.ringInnerMm <= 0)
        return Check(QStringLiteral("ハブリング %1 を推奨").arg(needed));
    const long long outer = Hundredths(m.ringOuterMm);
    const long long inner = Hundredths(m.ringInnerMm);
    if (std::abs(outer - bore) <= 20 && std::abs(inner - hub) <= 20) {
        return Ok(QStringLiteral("ハブリング %1→%2")
                      .arg(DiameterText(m.ringOuterMm), DiameterText(m.ringInnerMm)));
    }
    return Ng(QStringLiteral("ハブリング %1 が合いません（%2 が必要）")
                  .arg(DiameterText(m.ringOuterMm) + u'×' + DiameterText(m.ringInnerMm), needed));
}

// On a bolt-on spacer the nuts meet the spacer's studs, so the fastener is called a nut even when
// the car uses wheel bolts.
std::optional<Outcome> JudgeThread(const MountingValues& m, int axle) {
    const bool onSpacer = HasBoltOnSpacer(m, axle);
    const std::optional<Thread>& studs = onSpacer ? m.spacerThread : m.carThread;
    if (!studs || !m.nutThread) return std::nullopt;
    if (*studs == *m.nutThread)
        return Ok(QStringLiteral("ねじが一致（%1）").arg(ThreadLabel(*studs)));
    const QString fastener =
        IsBolted(m) && !onSpacer ? QStringLiteral("ボルト") : QStringLiteral("ナット");
    const QString against = onSpacer      ? QStringLiteral("スペーサーのボルト")
                            : IsBolted(m) ? QStringLiteral("ハブ")
                                          : QStringLiteral("ハブボルト");
    return Ng(QStringLiteral("%1のねじ %2 が%3の %4 と違います")
                  .arg(fastener, ThreadLabel(*m.nutThread), against, ThreadLabel(*studs)));
}

// Seats are the same at both axles, so the axle is not read.
std::optional<Outcome> JudgeSeat(const MountingValues& m, int) {
    if (!m.wheelSeat || !m.nutSeat) return std::nullopt;
    if (*m.wheelSeat == *m.nutSeat)
        return Ok(QStringLiteral("座面が一致（%1）").arg(SeatLabel(*m.wheelSeat)));
    return Ng(QStringLiteral("%1の座面（%2）がホイール（%3）と違います")
                  .arg(IsBolted(m) ? QStringLiteral("ボルト") : QStringLiteral("ナット"),
                       SeatLabel(*m.nutSeat), SeatLabel(*m.wheelSeat)));
}

// For wheel bolts the length is their thread length; otherwise it is the studs' protrusion. For
// example, 35 mm of stud, one 5 mm slip-on spacer and an 8 mm pad give 3500 − 500 − 800 = 2200
// hundredths, or 22 mm.
std::optional<double> ThreadEngagementMm(const MountingValues& m, int axle) {
    const double lengthMm = IsBolted(m) ? m.nutDepthMm : m.studProtrusionMm;
    if (lengthMm <= 0 || m.padMm <= 0 || HasBoltOnSpacer(m, axle)) return std::nullopt;
    const long long e =
        Hundredths(lengthMm) - Hundredths(SpacerShiftMm(SpacerAt(m, axle))) - Hundredths(m.padMm);
    return static_cast<double>(e) / 100.0;
}

// Below 10 mm is Ng, below the thread's diameter is Check, and otherwise Ok. With M12×1.5, 11 mm
// is a Check, and 22 mm is Ok at 22 ÷ 1.5 = 14.7 turns.
std::optional<Outcome> JudgeEngagement(const MountingValues& m, int axle) {
    const std::optional<double> e = ThreadEngagementMm(m, axle);
    const std::optional<Thread> thread = EngagedThread(m);
    if (!e || !thread) return std::nullopt;
    if (*e <= 0)
        return Ng(QStringLiteral("ねじが掛かりません（ねじ掛かり %1 mm）").arg(MmText(*e)));
    const QString engaged = QStringLiteral("ねじ掛かり %1 mm（%2 回転）")
                                .arg(MmText(*e), FormatOneDecimal(*e / ThreadPitchMm(*thread)));
    const int d = ThreadDiameterMm(*thread);
    const long long hundredths = Hundredths(*e);
    if (hundredths < 1000) return Ng(engaged + QStringLiteral("：10 mm 未満"));
    if (hundredths < d * 100LL)
        return Check(engaged + QStringLiteral("：ねじ径 %1 mm 未満").arg(d));
    return Ok(engaged);
}

// Applies only to closed nuts on studs. Engagement exactly equal to the nut's depth still fits,
// while 22 mm in a 20 mm nut bottoms out.
std::optional<Outcome> JudgeClosedNut(const MountingValues& m, int axle) {
    if (IsBolted(m) || m.nutKind != NutKind::Closed || m.nutDepthMm <= 0) return std::nullopt;
    const std::optional<double> e = ThreadEngagementMm(m, axle);
    if (!e) return std::nullopt;
    if (Hundredths(*e) > Hundredths(m.nutDepthMm))
        return Ng(QStringLiteral("袋ナットが底付きします"));
    return Ok(QStringLiteral("袋ナットの深さ %1 mm に収まる").arg(MmText(m.nutDepthMm)));
}

// The car's studs must not pass the bolt-on spacer's outer face. 35 mm of stud against a 30 mm
// spacer sticks out 500 hundredths, shown as 5.0 mm; equal lengths are Ok.
std::optional<Outcome> JudgeBoltOnStuds(const MountingValues& m, int axle) {
    const AxleSpacer& spacer = SpacerAt(m, axle);
    if (spacer.kind != SpacerKind::BoltOn || spacer.thicknessMm <= 0 || m.studProtrusionMm <= 0)
        return std::nullopt;
    const long long out = Hundredths(m.studProtrusionMm) - Hundredths(spacer.thicknessMm);
    if (out > 0) {
        return Ng(QStringLiteral("ハブボルトがスペーサー面から %1 mm 突き出します")
                      .arg(FormatOneDecimal(static_cast<double>(out) / 100.0)));
    }
    return Ok(QStringLiteral("ハブボルトはスペーサー面から出ない"));
}

// Only two stacked slip-on spacers are reported, and always as a Check, never as Ok or Ng.
std::optional<Outcome> JudgeStackedSpacers(const MountingValues& m, int axle) {
    const AxleSpacer& spacer = SpacerAt(m, axle);
    if (spacer.kind != SpacerKind::SlipOn || spacer.count != 2) return std::nullopt;
    return Check(QStringLiteral("スリップオンスペーサーの2枚重ね"));
}

}  // namespace tarvelo
