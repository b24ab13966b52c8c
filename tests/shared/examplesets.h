#pragma once

#include "core/analysis/inputset.h"

// The wheels and tyres the tests fit, and the sets they make, in one place: a test that needs
// other numbers starts from one of these and changes only what it is about.
namespace tarvelo::testing {

// 205/55 R16 on a 16 x 6.5 wheel at ＋45: the car as it came.
inline const WheelTyreSpec kStock16{"16", "6.5", kOffsetPlus, "45", "205", "55"};
// 215/45 R17 on a 17 x 7 wheel at ＋48: one inch up, the outer diameter 1 % smaller.
inline const WheelTyreSpec kInchUp17{"17", "7", kOffsetPlus, "48", "215", "45"};
// 215/45 R17 on a 17 x 7.5 wheel at －12: one inch up on a wheel that stands far out.
inline const WheelTyreSpec kInchUp17Outward{"17", "7.5", kOffsetMinus, "12", "215", "45"};
// 225/50 R16 on a 16 x 7 wheel at －12: a wider wheel and tyre.
inline const WheelTyreSpec kWide16{"16", "7", kOffsetMinus, "12", "225", "50"};
// 235/40 R18 on an 18 x 8 wheel at ±0: two inches up.
inline const WheelTyreSpec kInchUp18{"18", "8", kOffsetZero, "0", "235", "40"};
// 185/65 R14 on a 14 x 5.5 wheel at ＋40: two inches down.
inline const WheelTyreSpec kInchDown14{"14", "5.5", kOffsetPlus, "40", "185", "65"};
// 215/40 R17 on a 17 x 9 wheel at ＋35: a low tyre stretched over a wide wheel.
inline const WheelTyreSpec kStretched17{"17", "9", kOffsetPlus, "35", "215", "40"};

// The same wheel and tyre on both axles, before and after.
inline InputSet BothAxles(const WheelTyreSpec& before, const WheelTyreSpec& after,
                          const std::array<QString, 4>& clearanceMm = {"10", "10", "10", "10"}) {
    InputSet set;
    set.beforeFront = set.beforeRear = before;
    set.afterFront = set.afterRear = after;
    set.clearanceMm = clearanceMm;
    return set;
}

// The car as it came, one inch up all round. Its sheet is what tests/data/analysed.rdw
// holds.
inline InputSet AnalysedSet() {
    return BothAxles(kStock16, kInchUp17, {"10", "12.5", "20", "007"});
}

// The car as it came, then one inch up on wheels that stand far out, all round: the tyres
// leave the body and the verdict is NG.
inline InputSet OutwardSet() {
    return BothAxles(kStock16, kInchUp17Outward, {"10", "10", "7", "5"});
}

// One inch up, then the same tyre stretched over a wide wheel, all round: the tyre's
// lettering stays inside the body while the wheel's own edge stands outside it.
inline InputSet StretchedSet() {
    return BothAxles(kInchUp17, kStretched17);
}

// A different wheel and tyre at each place, with all three offset directions.
inline InputSet AllDifferentSet() {
    InputSet set = BothAxles(kStock16, kInchUp17, {"10", "12.5", "20", "007"});
    set.beforeRear = kWide16;
    set.afterRear = kInchUp18;
    return set;
}

// A car measured for the size finder, which needs nothing of after: the car as it came at
// the front, wider at the rear.
inline InputSet MeasuredCar() {
    InputSet set;
    set.beforeFront = kStock16;
    set.beforeRear = kWide16;
    set.clearanceMm = {"10", "12", "7.5", "20"};
    return set;
}

// What tests/data/example.ipw holds: the after rear left empty, and clearances written as
// a user may type them.
inline InputSet ExampleFileSet() {
    InputSet set;
    set.beforeFront = {"15", "6.5", kOffsetPlus, "45", "195", "55"};
    set.beforeRear = {"16", "7", kOffsetMinus, "12", "205", "55"};
    set.afterFront = {"17", "7.5", kOffsetZero, "0", "215", "45"};
    set.clearanceMm = {"12.5", "10", ".5", "7."};
    return set;
}

// The report details of tests/data/details.ipw and report.ipw: every value given, with the
// signs code page 932 keeps only as its own ("～", "－", "×", "°", "→").
inline ReportDetails FullDetails() {
    ReportDetails d;
    d.customer = QStringLiteral("山田 太郎");
    d.carName = QStringLiteral("プリウス");
    d.modelCode = QStringLiteral("DAA-ZVW50");
    d.registration = QStringLiteral("品川 300 あ 12-34");
    d.chassisNumber = QStringLiteral("ZVW50-1234567");
    d.firstRegistration = QStringLiteral("2016-03");
    d.odometerKm = 42000;
    d.staff = QStringLiteral("佐藤");
    d.notes = {QStringLiteral("ナットは新品に交換しました。"),
               QStringLiteral("～ 冬用タイヤ保管中 －"),
               {},
               {},
               {}};
    d.pcd = QStringLiteral("5-114.3");
    d.hub = QStringLiteral("73.1→60.1 リング");
    d.nuts = QStringLiteral("M12×1.5 60°テーパー 21HEX");
    d.torqueNm = 103;
    d.spacer = QStringLiteral("なし");
    return d;
}

// The work record of tests/data/work.ipw and work_blocks.ipw: every kind of value given, some
// ticks left off, one tyre new and one brought in, the second line of damage empty.
inline WorkRecord FullWork() {
    WorkRecord w;
    w.pressureKpa = {240, 230};
    w.torqueChecked = {true, true, false, true};
    w.wrench = QStringLiteral("東日 QL100N4 トルクレンチ");
    w.tyres[0] = {QStringLiteral("ブリヂストン REGNO GR-XIII"), QStringLiteral("0724"),
                  TyreOrigin::New};
    w.tyres[1] = {QStringLiteral("ヨコハマ ADVAN dB V553"), QStringLiteral("5223"),
                  TyreOrigin::BroughtIn};
    w.done = {true, true, true, true, false, false, true, false};
    w.damage = {QStringLiteral("右前ホイールにガリ傷（作業前から）"), {}};
    return w;
}

}  // namespace tarvelo::testing
