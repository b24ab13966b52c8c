// The mounting check: each finding at its edges, the spacer in every figure, and the wheel's
// text with its spacer.
#include "core/analysis/mounting.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/analysis/analysis.h"
#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using namespace Qt::StringLiterals;

namespace {

using Change = std::function<void(MountingValues&)>;

// One row of a parameterised finding case: the lambda fills in a default MountingValues, check
// names the finding looked up on the front axle, an empty level means that finding must be absent,
// and text is compared exactly after reading it as UTF-8.
struct FindingCase {
    const char* name;
    Change values;
    const char* check;
    std::optional<Level> level;  // none: the check is not made
    const char* text;
    // Printing only the name keeps failure messages short instead of dumping the lambda.
    friend void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }
};

// The front axle's finding of a check, if any.
std::optional<Finding> FrontFinding(const MountingValues& m, const char* check) {
    // Runs the whole mounting check and keeps the first front finding of the asked check, so a
    // rear finding of the same check is passed over.
    for (const Finding& f : MountingFindings(m)) {
        if (f.check == QLatin1StringView(check) && f.where == Place::Front) return f;
    }
    // The same empty result stands both for a check that was not made and for one made only on the
    // rear, so rows that expect nothing cannot tell these apart.
    return std::nullopt;
}

void Pcds(MountingValues& m, Pcd car, Pcd wheel) {
    m.carPcd = car;
    m.wheelPcd = wheel;
}

// Ring diameters of 0 stand for no ring: with them the larger bore only draws a ring
// recommendation, while a ring given is matched against bore and hub.
void Bore(MountingValues& m, double hub, double bore, double ringOuter = 0, double ringInner = 0) {
    m.hubMm = hub;
    m.boreMm = bore;
    m.ringOuterMm = ringOuter;
    m.ringInnerMm = ringInner;
}

// Studs of a thread standing P out of the hub, a wheel pad T, and the front axle's slip-on
// spacers.
void Engaged(MountingValues& m, Thread thread, double p, double t, double slipOn = 0,
             int count = 0) {
    // Engagement in the rows below is protrusion less pad less spacer thickness times count; e.g.
    // 22.5 − 10 − 5 × 2 = 2.5 mm.
    m.carThread = thread;
    m.studProtrusionMm = p;
    m.padMm = t;
    // Only a positive thickness adds a spacer, so other rows keep the default spacers; a count of
    // 0 is read as one spacer here, as the 7.5 mm row expects (22.5 − 10 − 5).
    if (slipOn > 0) m.spacers[0] = {SpacerKind::SlipOn, slipOn, count};
}

class MountingFindingTest : public ::testing::TestWithParam<FindingCase> {};

// Each row starts from default values, so any field a row does not set stays at its default and
// plays no part in the check.
TEST_P(MountingFindingTest, LevelAndWords) {
    const FindingCase& c = GetParam();
    MountingValues m;
    c.values(m);
    const std::optional<Finding> found = FrontFinding(m, c.check);
    // Rows with no level only prove that the check stays silent, so nothing more is compared.
    if (!c.level) {
        EXPECT_FALSE(found.has_value());
        return;
    }
    // ASSERT stops the test here, so the next lines never read an empty optional.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->level, *c.level);
    EXPECT_EQ(found->text, QString::fromUtf8(c.text));
}

// Short aliases keep each table row on one line.
constexpr auto kOk = Level::Ok;
constexpr auto kCheck = Level::Check;
constexpr auto kNg = Level::Ng;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pcd, MountingFindingTest, ::testing::Values(
    FindingCase{"WheelOf114_3OnCarOf115", [](MountingValues& m) { Pcds(m, {5, 115}, {5, 114.3}); },
                "pcd", kNg, "114.3 と 115 は別の PCD です（取り付けられません）"},
    FindingCase{"SamePattern", [](MountingValues& m) { Pcds(m, {5, 114.3}, {5, 114.3}); },
                "pcd", kOk, "PCD 5×114.3 が一致"},
    FindingCase{"CirclesJustUnderAHalfTenthApart", [](MountingValues& m) { Pcds(m, {5, 114.3}, {5, 114.34}); },
                "pcd", kOk, "PCD 5×114.34 が一致"},
    FindingCase{"CirclesAHalfTenthApart", [](MountingValues& m) { Pcds(m, {5, 114.3}, {5, 114.35}); },
                "pcd", kNg, "114.35 と 114.3 は別の PCD です（取り付けられません）"},
    FindingCase{"OtherHoles", [](MountingValues& m) { Pcds(m, {5, 100}, {4, 100}); },
                "pcd", kNg, "ホイールの PCD 4×100 は車両の 5×100 と違います（取り付けられません）"},
    FindingCase{"CirclesMoreThanTwoApart", [](MountingValues& m) { Pcds(m, {5, 114.3}, {5, 112}); },
                "pcd", kNg, "ホイールの PCD 5×112 は車両の 5×114.3 と違います（取り付けられません）"},
    FindingCase{"HeldAgainstABoltOnSpacersOwnPcd", [](MountingValues& m) {
                    // A bolt-on spacer brings its own circle: the wheel's 5×100 is matched against
                    // spacerPcd instead of the car's 5×114.3. As in the rows above, circles less
                    // than 0.05 mm apart count as one (114.34 passes against 114.3, 114.35 does
                    // not).
                    Pcds(m, {5, 114.3}, {5, 100});
                    m.spacers[0] = {SpacerKind::BoltOn, 15, 0};
                    m.spacerPcd = {5, 100}; },
                "pcd", kOk, "PCD 5×100 が一致"},
    FindingCase{"BoltOnSpacerWithoutItsOwnPcdIsTheCars", [](MountingValues& m) {
                    // Without spacerPcd the car's circle is used again, so the same wheel is
                    // refused.
                    Pcds(m, {5, 114.3}, {5, 100});
                    m.spacers[0] = {SpacerKind::BoltOn, 15, 0}; },
                "pcd", kNg, "ホイールの PCD 5×100 は車両の 5×114.3 と違います（取り付けられません）"},
    FindingCase{"OnlyTheWheelsGiven", [](MountingValues& m) { m.wheelPcd = {5, 114.3}; },
                "pcd", std::nullopt, ""}),
    CaseName());

// The bore may be up to 0.2 mm larger than the hub (66.2 passes, 66.21 asks for a ring) and up to
// 0.05 mm smaller (65.95 passes, 65.94 does not go on); a ring 0.2 mm off on both of its diameters
// still fits, but one made for another hub does not.
INSTANTIATE_TEST_SUITE_P(Bore, MountingFindingTest, ::testing::Values(
    FindingCase{"LargerBoreWithoutARing", [](MountingValues& m) { Bore(m, 66.0, 73.1); },
                "bore", kCheck, "ハブリング 73.1×66.0 を推奨"},
    FindingCase{"LargerBoreWithItsRing", [](MountingValues& m) { Bore(m, 66.0, 73.1, 73.1, 66.0); },
                "bore", kOk, "ハブリング 73.1→66.0"},
    FindingCase{"LargerBoreWithAnotherCarsRing", [](MountingValues& m) { Bore(m, 66.0, 73.1, 73.1, 60.0); },
                "bore", kNg, "ハブリング 73.1×60.0 が合いません（73.1×66.0 が必要）"},
    FindingCase{"RingTwoTenthsOffBothWays", [](MountingValues& m) { Bore(m, 60.1, 73.1, 72.9, 60.3); },
                "bore", kOk, "ハブリング 72.9→60.3"},
    FindingCase{"BoreSmallerThanTheHub", [](MountingValues& m) { Bore(m, 66.0, 60.1); },
                "bore", kNg, "ハブに入りません"},
    FindingCase{"BoreATenthLarger", [](MountingValues& m) { Bore(m, 66.0, 66.1); },
                "bore", kOk, "センターボアがハブ径に合う"},
    FindingCase{"BoreTwoTenthsLarger", [](MountingValues& m) { Bore(m, 66.0, 66.2); },
                "bore", kOk, "センターボアがハブ径に合う"},
    FindingCase{"BoreJustOverTwoTenthsLarger", [](MountingValues& m) { Bore(m, 66.0, 66.21); },
                "bore", kCheck, "ハブリング 66.2×66.0 を推奨"},
    FindingCase{"BoreAHalfTenthSmaller", [](MountingValues& m) { Bore(m, 66.0, 65.95); },
                "bore", kOk, "センターボアがハブ径に合う"},
    FindingCase{"BoreMoreThanAHalfTenthSmaller", [](MountingValues& m) { Bore(m, 66.0, 65.94); },
                "bore", kNg, "ハブに入りません"},
    FindingCase{"SpigotOfABoltOnSpacerStandsForTheHub", [](MountingValues& m) {
                    // With a bolt-on spacer the spigot of 73.1 takes the hub's place, so the 73.1
                    // bore fits without a ring.
                    Bore(m, 60.1, 73.1);
                    m.spacers[0] = {SpacerKind::BoltOn, 20, 0};
                    m.spigotMm = 73.1; },
                "bore", kOk, "センターボアがハブ径に合う"}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(ThreadAndSeat, MountingFindingTest, ::testing::Values(
    FindingCase{"NutsOfAFinerPitch", [](MountingValues& m) {
                    // The pitch alone differs here; the message names the nut's thread first and
                    // the car's second.
                    m.carThread = Thread::M12x15; m.nutThread = Thread::M12x125; },
                "thread", kNg, "ナットのねじ M12×1.25 がハブボルトの M12×1.5 と違います"},
    FindingCase{"SameThread", [](MountingValues& m) {
                    // The chained assignment gives car and nut the same thread.
                    m.carThread = m.nutThread = Thread::M14x15; },
                "thread", kOk, "ねじが一致（M14×1.5）"},
    FindingCase{"WheelNutsMeetTheBoltOnSpacersStuds", [](MountingValues& m) {
                    // With a bolt-on spacer the wheel nuts meet the spacer's studs, so
                    // spacerThread is compared instead of the car's M12×1.5, and the OK text names
                    // M12×1.25.
                    m.carThread = Thread::M12x15; m.nutThread = Thread::M12x125;
                    m.spacers[0] = {SpacerKind::BoltOn, 20, 0};
                    m.spacerThread = Thread::M12x125; },
                "thread", kOk, "ねじが一致（M12×1.25）"},
    FindingCase{"WheelBoltsOfAnotherThread", [](MountingValues& m) {
                    // With bolts, nutThread holds the bolt's thread and the wording names a bolt
                    // and the hub instead of a nut and hub studs.
                    m.fastening = Fastening::Bolt;
                    m.carThread = Thread::M14x15; m.nutThread = Thread::M12x15; },
                "thread", kNg, "ボルトのねじ M12×1.5 がハブの M14×1.5 と違います"},
    FindingCase{"BallR14NutOnATaperWheel", [](MountingValues& m) {
                    // A ball seat never matches a taper seat.
                    m.wheelSeat = Seat::Taper60; m.nutSeat = Seat::Ball14; },
                "seat", kNg, "ナットの座面（球面 R14）がホイール（60° テーパー）と違います"},
    FindingCase{"BallOfAnotherRadius", [](MountingValues& m) {
                    // Ball seats must also agree in radius.
                    m.wheelSeat = Seat::Ball12; m.nutSeat = Seat::Ball13; },
                "seat", kNg, "ナットの座面（球面 R13）がホイール（球面 R12）と違います"},
    FindingCase{"SameSeat", [](MountingValues& m) {
                    m.wheelSeat = m.nutSeat = Seat::Taper60; },
                "seat", kOk, "座面が一致（60° テーパー）"}),
    CaseName());

// Below 10 mm is NG; from 10 mm up to just under the thread's diameter is CHECK; at the diameter
// or above is OK. Turns are the engagement over the pitch with one decimal, e.g. 10.5 / 1.5 = 7.0;
// millimetres are written short (12.5, 10, 9.99).
INSTANTIATE_TEST_SUITE_P(Engagement, MountingFindingTest, ::testing::Values(
    FindingCase{"TenTurnsOfM12x1_25", [](MountingValues& m) { Engaged(m, Thread::M12x125, 22.5, 10); },
                "engagement", kOk, "ねじ掛かり 12.5 mm（10.0 回転）"},
    FindingCase{"TenTurnsLessAFiveMillimetreSpacer", [](MountingValues& m) { Engaged(m, Thread::M12x125, 22.5, 10, 5); },
                "engagement", kNg, "ねじ掛かり 7.5 mm（6.0 回転）：10 mm 未満"},
    FindingCase{"M12x1_5Engaged10_5", [](MountingValues& m) { Engaged(m, Thread::M12x15, 20.5, 10); },
                "engagement", kCheck, "ねじ掛かり 10.5 mm（7.0 回転）：ねじ径 12 mm 未満"},
    FindingCase{"M14x1_5Engaged14_25", [](MountingValues& m) { Engaged(m, Thread::M14x15, 24.25, 10); },
                "engagement", kOk, "ねじ掛かり 14.25 mm（9.5 回転）"},
    FindingCase{"M14x1_5Engaged13_5", [](MountingValues& m) { Engaged(m, Thread::M14x15, 23.5, 10); },
                "engagement", kCheck, "ねじ掛かり 13.5 mm（9.0 回転）：ねじ径 14 mm 未満"},
    FindingCase{"ExactlyTen", [](MountingValues& m) { Engaged(m, Thread::M12x125, 20, 10); },
                "engagement", kCheck, "ねじ掛かり 10 mm（8.0 回転）：ねじ径 12 mm 未満"},
    FindingCase{"JustUnderTen", [](MountingValues& m) { Engaged(m, Thread::M12x125, 19.99, 10); },
                "engagement", kNg, "ねじ掛かり 9.99 mm（8.0 回転）：10 mm 未満"},
    FindingCase{"ExactlyTheDiameter", [](MountingValues& m) { Engaged(m, Thread::M12x15, 22, 10); },
                "engagement", kOk, "ねじ掛かり 12 mm（8.0 回転）"},
    FindingCase{"TwoStackedSpacersCountTwice", [](MountingValues& m) { Engaged(m, Thread::M12x125, 32.5, 10, 5, 2); },
                "engagement", kOk, "ねじ掛かり 12.5 mm（10.0 回転）"},
    FindingCase{"SpacersThickerThanTheStudsReach", [](MountingValues& m) { Engaged(m, Thread::M12x125, 22.5, 10, 15); },
                "engagement", kNg, "ねじが掛かりません（ねじ掛かり -2.5 mm）"},
    FindingCase{"WheelBoltsByTheirThreadLength", [](MountingValues& m) {
                    // Bolts have no stud protrusion: nutDepthMm is taken as the bolt's thread
                    // length, 28 − 12 = 16 mm, 16 / 1.5 = 10.67, written 10.7 turns.
                    m.fastening = Fastening::Bolt; m.carThread = Thread::M14x15;
                    m.nutDepthMm = 28; m.padMm = 12; },
                "engagement", kOk, "ねじ掛かり 16 mm（10.7 回転）"},
    FindingCase{"NotWithABoltOnSpacer", [](MountingValues& m) {
                    // A bolt-on spacer takes the engagement check away, even though the studs and
                    // pad are given.
                    Engaged(m, Thread::M12x125, 22.5, 10);
                    m.spacers[0] = {SpacerKind::BoltOn, 20, 0}; },
                "engagement", std::nullopt, ""},
    FindingCase{"NotWithoutThePad", [](MountingValues& m) { Engaged(m, Thread::M12x125, 22.5, 0); },
                "engagement", std::nullopt, ""}),
    CaseName());

// A closed nut bottoms out when the engaged length (protrusion less pad) exceeds its depth; an
// equal length fits.
INSTANTIATE_TEST_SUITE_P(NutsAndSpacers, MountingFindingTest, ::testing::Values(
    FindingCase{"ClosedNutOfDepth20WithE21", [](MountingValues& m) {
                    // 31 − 10 = 21 mm against a depth of 20 mm, so NG.
                    Engaged(m, Thread::M12x15, 31, 10);
                    m.nutKind = NutKind::Closed; m.nutDepthMm = 20; },
                "closedNut", kNg, "袋ナットが底付きします"},
    FindingCase{"ClosedNutOfDepth20WithE20", [](MountingValues& m) {
                    // 30 − 10 = 20 mm, exactly the depth, so OK.
                    Engaged(m, Thread::M12x15, 30, 10);
                    m.nutKind = NutKind::Closed; m.nutDepthMm = 20; },
                "closedNut", kOk, "袋ナットの深さ 20 mm に収まる"},
    FindingCase{"OpenNutNeverBottomsOut", [](MountingValues& m) {
                    // The same 21 mm as the NG row gives no finding with an open nut.
                    Engaged(m, Thread::M12x15, 31, 10);
                    m.nutKind = NutKind::Open; m.nutDepthMm = 20; },
                "closedNut", std::nullopt, ""},
    FindingCase{"BoltOnSpacerOf20WithStudsOf25", [](MountingValues& m) {
                    // Studs of 25 mm on a 20 mm bolt-on spacer stand 5.0 mm past its face; flush
                    // studs pass.
                    m.spacers[0] = {SpacerKind::BoltOn, 20, 0}; m.studProtrusionMm = 25; },
                "boltOnStuds", kNg, "ハブボルトがスペーサー面から 5.0 mm 突き出します"},
    FindingCase{"StudsFlushWithTheSpacer", [](MountingValues& m) {
                    m.spacers[0] = {SpacerKind::BoltOn, 20, 0}; m.studProtrusionMm = 20; },
                "boltOnStuds", kOk, "ハブボルトはスペーサー面から出ない"},
    FindingCase{"TwoSlipOnSpacers", [](MountingValues& m) { m.spacers[0] = {SpacerKind::SlipOn, 5, 2}; },
                "stackedSpacers", kCheck, "スリップオンスペーサーの2枚重ね"},
    FindingCase{"OneSlipOnSpacer", [](MountingValues& m) { m.spacers[0] = {SpacerKind::SlipOn, 5, 1}; },
                "stackedSpacers", std::nullopt, ""}),
    CaseName());
// clang-format on

// Each axle is checked with its own spacer, and the findings come in the order of the checks.
TEST(MountingFindings, EachAxleWithItsOwnSpacerInTheOrderOfTheChecks) {
    // Front gets two 5 mm slip-on spacers: 22.5 − 10 − 10 = 2.5 mm engagement, NG. The rear's
    // bolt-on spacer of 20 meets the same 22.5 mm studs, so they stand 2.5 mm out, NG. Fields left
    // at their defaults give no finding, so only these four appear.
    MountingValues m;
    Engaged(m, Thread::M12x125, 22.5, 10, 5, 2);
    // Matching the nut to the car's thread makes the thread check run and pass on the front.
    m.nutThread = Thread::M12x125;
    m.spacers[1] = {SpacerKind::BoltOn, 20, 0};
    QStringList found;
    for (const Finding& f : MountingFindings(m))
        found << f.check + u' ' + PlaceKey(f.where) + u' ' + LevelKey(f.level);
    EXPECT_EQ(found, QStringList({"thread front OK", "engagement front NG", "boltOnStuds rear NG",
                                  "stackedSpacers front CHECK"}));
}

// A spacer moves its wheel exactly as a wheel of that much less offset stands: the sheet,
// the figures and the summary are those of the same set with the offset 10 mm less.
TEST(MountingSpacer, TenMillimetresOfSpacerAreTenMillimetresLessOffset) {
    // Every spacer kind on each axle in turn is compared against a set with no spacer, where that
    // axle's wheel is typed with the smaller offset.
    for (const SpacerKind kind : {SpacerKind::SlipOn, SpacerKind::BoltOn}) {
        for (int axle = 0; axle < 2; ++axle) {
            InputSet spaced = tarvelo::testing::AnalysedSet();
            // An offset of 8 on both wheels less a 10 mm spacer gives −2, typed below as minus 2.
            spaced.afterFront.offsetMm = spaced.afterRear.offsetMm = u"8"_s;
            spaced.mounting.spacers[static_cast<size_t>(axle)] = {kind, 10, 1};
            InputSet moved = spaced;
            // Dropping all mounting values leaves the typed offset as the only thing that moves
            // the wheel.
            moved.mounting = {};
            WheelTyreSpec& wheel = axle == 0 ? moved.afterFront : moved.afterRear;
            wheel.offsetDirection = kOffsetMinus;
            wheel.offsetMm = u"2"_s;

            const Analysis a = AnalyseSet(spaced);
            const Analysis b = AnalyseSet(moved);
            ASSERT_TRUE(a.IsComplete());
            EXPECT_EQ(*a.sheet, *b.sheet) << axle;
            EXPECT_EQ(a.fitmentInput, b.fitmentInput) << axle;
            EXPECT_EQ(a.figures, b.figures) << axle;
            EXPECT_EQ(a.summary, b.summary) << axle;
            // specs hold the effective offset: −2 on a spaced front, the typed 8 on an unspaced
            // one.
            EXPECT_EQ(a.specs.afterFront.offsetMm, axle == 0 ? -2.0f : 8.0f);
            // The spacer's thickness is kept on its own so the wheel text can show both offsets.
            EXPECT_EQ(a.spacerMm[static_cast<size_t>(axle)], 10.0);
        }
    }
}

// Two 5 mm spacers on the rear take 10 mm off its 48: 38, while the front keeps 48.
TEST(MountingSpacer, TwoSlipOnSpacersMoveTheWheelByBoth) {
    InputSet set = tarvelo::testing::AnalysedSet();
    set.mounting.spacers[1] = {SpacerKind::SlipOn, 5, 2};
    const Analysis a = AnalyseSet(set);
    EXPECT_EQ(a.specs.afterRear.offsetMm, 38.0f);
    EXPECT_EQ(a.specs.afterFront.offsetMm, 48.0f);
}

// The offset limit is the wheel's own: a spacer does not make a typed offset beyond its wheel.
TEST(MountingSpacer, OffsetLimitIsTheWheelsOwn) {
    // A 60 mm spacer makes the front's effective offset 48 − 60 = −12, yet only the typed offset
    // is held against the wheel's width, so nothing is listed beyond it and the set stays
    // complete.
    InputSet set = tarvelo::testing::AnalysedSet();
    set.mounting.spacers[0] = {SpacerKind::BoltOn, 60, 0};
    const Analysis a = AnalyseSet(set);
    EXPECT_TRUE(a.offsetsBeyondWheels.isEmpty());
    EXPECT_TRUE(a.IsComplete());
    EXPECT_EQ(a.specs.afterFront.offsetMm, -12.0f);
}

// The text keeps the wheel's own offset and adds the spacer and the effective offset in brackets;
// an axle without a spacer gets the plain text.
TEST(MountingSpacer, WheelTextGivesTheOwnAndTheEffectiveOffset) {
    InputSet set = tarvelo::testing::AnalysedSet();
    set.mounting.spacers[0] = {SpacerKind::SlipOn, 10, 1};
    const Analysis a = AnalyseSet(set);
    EXPECT_EQ(SpacedWheelText(a.specs.afterFront, a.spacerMm[0]),
              u"17×7J +48（スペーサー 10 mm：実効 +38）"_s);
    EXPECT_EQ(SpacedWheelText(a.specs.afterRear, a.spacerMm[1]), u"17×7J +48"_s);
    // Two 24 mm spacers make 48 mm, and 48 − 48 = 0 is written ±0.
    set.mounting.spacers[0] = {SpacerKind::SlipOn, 24, 2};
    const Analysis b = AnalyseSet(set);
    EXPECT_EQ(SpacedWheelText(b.specs.afterFront, b.spacerMm[0]),
              u"17×7J +48（スペーサー 48 mm：実効 ±0）"_s);
}

// The mounting findings join the set's findings and its judgement.
TEST(MountingFindings, JoinTheSetsJudgement) {
    InputSet set = tarvelo::testing::AnalysedSet();
    const Level before = AnalyseSet(set).overall;
    // The set must not already be NG, or the check below could pass without the PCD finding.
    ASSERT_NE(before, Level::Ng);
    set.mounting.carPcd = {5, 115};
    set.mounting.wheelPcd = {5, 114.3};
    const Analysis a = AnalyseSet(set);
    EXPECT_EQ(a.overall, Level::Ng);
    ASSERT_FALSE(a.findings.isEmpty());
    // The last entry being the rear's PCD finding shows that the mounting findings are added to
    // the set's own list, not kept apart.
    EXPECT_EQ(a.findings.last().check, u"pcd"_s);
    EXPECT_EQ(a.findings.last().where, Place::Rear);
}

}  // namespace
