// The findings of every check and the judgement over them all, one set per row at the edges
// of each check.
#include <gtest/gtest.h>

#include "core/analysis/analysis.h"
#include "core/analysis/numbers.h"
#include "examplesets.h"
#include "printers.h"

namespace tarvelo {
namespace {

using testing::BothAxles;
using testing::kStock16;

// 215/45 R17 on a 17 x 9 wheel at ＋48: a wide wheel that stands out of the body.
const WheelTyreSpec kWide9J{"17", "9", kOffsetPlus, "48", "215", "45"};
const WheelTyreSpec kInchUp7J{"17", "7", kOffsetPlus, "48", "215", "45"};
// 225/55 R17: the speed at a 40 km/h reading is 43.0 km/h after 205/55 R16.
const WheelTyreSpec kLarger{"17", "7", kOffsetPlus, "45", "225", "55"};

// A Prius on 205/55 R16 going to 9 J at the front and 7 J at the rear, with LI 87 tyres after
// LI 91 at 230 kPa.
InputSet Prius() {
    InputSet set = BothAxles(kStock16, kInchUp7J, {"10", "12.5", "20", "20"});
    set.afterFront = kWide9J;
    const AxleLoadValues axle{230, {91, TyreStandard::JATMA}, {87, TyreStandard::JATMA}};
    set.load = {axle, axle};
    return set;
}

// Nothing near any limit: the same wheel and tyre, 20 mm inside every fender, the load kept.
InputSet NothingOutside() {
    InputSet set = BothAxles(kStock16, kStock16, {"20", "20", "20", "20"});
    const AxleLoadValues axle{230, {91, TyreStandard::JATMA}, {91, TyreStandard::JATMA}};
    set.load = {axle, axle};
    return set;
}

InputSet FirstRegistered(const QString& month) {
    InputSet set = BothAxles(kStock16, kLarger, {"30", "30", "30", "30"});
    set.details.firstRegistration = month;
    return set;
}

// The same wheel and tyre after the change at another offset: the estimate is the
// clearance plus the change of offset.
InputSet Estimate(const char* clearance, const char* offsetAfter) {
    WheelTyreSpec after = kStock16;
    after.offsetMm = QString::fromLatin1(offsetAfter);
    return BothAxles(kStock16, after, {clearance, "25", "25", "25"});
}

InputSet Cargo(InputSet set) {
    set.car.use = CarValues::Use::kCargo;
    return set;
}

InputSet Passenger(InputSet set) {
    set.car.use = CarValues::Use::kPassenger;
    return set;
}

struct Expected {
    const char* check;
    Place where;
    Level level;
};

struct FindingCase {
    const char* name;
    InputSet set;
    // The findings that are not OK, in their order.
    std::vector<Expected> problems;
    Level overall;
};

void PrintTo(const FindingCase& c, std::ostream* os) {
    *os << c.name;
}

class Findings : public ::testing::TestWithParam<FindingCase> {};

TEST_P(Findings, LevelsAndTheJudgementOverEveryCheck) {
    const FindingCase& c = GetParam();
    const Analysis analysis = AnalyseSet(c.set);
    ASSERT_TRUE(analysis.IsComplete());
    const QList<Finding> problems = analysis.Problems();
    QStringList found;
    for (const Finding& f : problems)
        found << f.check + u'/' + PlaceKey(f.where) + u'/' + LevelKey(f.level);
    ASSERT_EQ(problems.size(), c.problems.size()) << found.join(u' ').toStdString();
    for (size_t i = 0; i < c.problems.size(); ++i) {
        const Finding& f = problems[static_cast<qsizetype>(i)];
        EXPECT_EQ(f.check, QString::fromLatin1(c.problems[i].check)) << i;
        EXPECT_EQ(f.where, c.problems[i].where) << f.check.toStdString();
        EXPECT_EQ(f.level, c.problems[i].level) << f.check.toStdString();
    }
    EXPECT_EQ(analysis.overall, c.overall);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCheck, Findings,
    ::testing::Values(
        // The wheel's edge stands out at both front corners (−7.2 and −4.7 mm), the 9 J rim
        // is too wide, and LI 87 cannot carry what LI 91 did; the sheet itself says "N G"
        // only for the clearance it measures.
        FindingCase{"Prius",
                    Prius(),
                    {{"clearance", Place::FL, Level::Check},
                     {"wheelEdge", Place::FL, Level::Ng},
                     {"wheelEdge", Place::FR, Level::Ng},
                     {"rimFit", Place::Front, Level::Ng},
                     {"load", Place::Front, Level::Ng},
                     {"load", Place::Rear, Level::Ng}},
                    Level::Ng},
        FindingCase{"NothingOutside", NothingOutside(), {}, Level::Ok},
        // A speed of 43.0 km/h at a 40 km/h reading fails the rule for cars made from 2007
        // (and the meter error of 7.5 % is the sheet's NG).
        FindingCase{"FirstRegistered2006December",
                    FirstRegistered(QStringLiteral("2006-12")),
                    {{"meter", Place::Front, Level::Ng}, {"meter", Place::Rear, Level::Ng}},
                    Level::Ng},
        FindingCase{"FirstRegistered2007June",
                    FirstRegistered(QStringLiteral("2007-06")),
                    {{"meter", Place::Front, Level::Ng},
                     {"meter", Place::Rear, Level::Ng},
                     {"meter2007", Place::Front, Level::Check},
                     {"meter2007", Place::Rear, Level::Check}},
                    Level::Ng},
        FindingCase{"FirstRegistered2008January",
                    FirstRegistered(QStringLiteral("2008-01")),
                    {{"meter", Place::Front, Level::Ng},
                     {"meter", Place::Rear, Level::Ng},
                     {"meter2007", Place::Front, Level::Ng},
                     {"meter2007", Place::Rear, Level::Ng}},
                    Level::Ng},
        FindingCase{"FirstRegistrationNotGiven",
                    FirstRegistered(QString()),
                    {{"meter", Place::Front, Level::Ng},
                     {"meter", Place::Rear, Level::Ng},
                     {"meter2007", Place::Front, Level::Check},
                     {"meter2007", Place::Rear, Level::Check}},
                    Level::Ng},
        // The estimate with the tyres on their rims at its edges; the sheet's own clearance
        // (the same figure here) is judged beside it.
        FindingCase{"EstimateAtZero",
                    Estimate("10", "35"),
                    {{"clearance", Place::FL, Level::Check}},
                    Level::Check},
        FindingCase{
            "EstimateJustBelowZero",
            Estimate("9.9", "35"),
            {{"clearance", Place::FL, Level::Ng}, {"estimatedClearance", Place::FL, Level::Check}},
            Level::Ng},
        FindingCase{
            "EstimateAtMinusTen",
            Estimate("0", "35"),
            {{"clearance", Place::FL, Level::Ng}, {"estimatedClearance", Place::FL, Level::Check}},
            Level::Ng},
        FindingCase{
            "EstimateBelowMinusTen",
            Estimate("0", "34.9"),
            {{"clearance", Place::FL, Level::Ng}, {"estimatedClearance", Place::FL, Level::Ng}},
            Level::Ng},
        // A cargo car has no allowance: any estimate below zero is NG, and zero is still OK.
        FindingCase{
            "CargoEstimateJustBelowZero",
            Cargo(Estimate("9.9", "35")),
            {{"clearance", Place::FL, Level::Ng}, {"estimatedClearance", Place::FL, Level::Ng}},
            Level::Ng},
        FindingCase{"CargoEstimateAtZero",
                    Cargo(Estimate("10", "35")),
                    {{"clearance", Place::FL, Level::Check}},
                    Level::Check},
        FindingCase{
            "PassengerEstimateJustBelowZero",
            Passenger(Estimate("9.9", "35")),
            {{"clearance", Place::FL, Level::Ng}, {"estimatedClearance", Place::FL, Level::Check}},
            Level::Ng}),
    [](const ::testing::TestParamInfo<FindingCase>& info) { return std::string(info.param.name); });

// The cargo finding says why it allows nothing.
TEST(Findings, TheCargoFindingSaysWhy) {
    for (const Finding& f : AnalyseSet(Cargo(Estimate("9.9", "35"))).Problems()) {
        if (f.check != u"estimatedClearance") continue;
        EXPECT_EQ(f.text,
                  QStringLiteral("リム装着時、タイヤがはみ出す（貨物車ははみ出しを認めない）"));
        return;
    }
    FAIL() << "no estimate finding";
}

// The figures the findings are judged on, as the pages print them.
TEST(Findings, EstimatesAtTheirEdgesPrintAsJudged) {
    const auto estimate = [](const InputSet& set) {
        return FormatOneDecimal(AnalyseSet(set).figures.corners[kFL]->estimatedClearanceAfterMm);
    };
    EXPECT_EQ(estimate(Estimate("10", "35")), "0.0");
    EXPECT_EQ(estimate(Estimate("9.9", "35")), "-0.1");
    EXPECT_EQ(estimate(Estimate("0", "35")), "-10.0");
    EXPECT_EQ(estimate(Estimate("0", "34.9")), "-10.1");
    const Analysis prius = AnalyseSet(Prius());
    EXPECT_EQ(FormatOneDecimal(prius.figures.corners[kFL]->wheelEdgeClearanceAfterMm), "-7.2");
    EXPECT_EQ(FormatOneDecimal(prius.figures.corners[kFR]->wheelEdgeClearanceAfterMm), "-4.7");
}

// The words of a finding and of the judgement over every check.
TEST(Findings, WordsOfTheChecksAndTheJudgement) {
    const Analysis prius = AnalyseSet(Prius());
    const QList<Finding> problems = prius.Problems();
    ASSERT_EQ(problems.size(), 6);
    EXPECT_EQ(problems[1].text, "ホイールが車体外側");
    EXPECT_EQ(problems[3].text, "リム幅が広すぎる");
    EXPECT_EQ(problems[4].text, "負荷能力が不足");
    EXPECT_EQ(OverallText(Level::Ok), "O K");
    EXPECT_EQ(OverallText(Level::Check), "要確認");
    EXPECT_EQ(OverallText(Level::Ng), "N G");
    EXPECT_EQ(LevelKey(Level::Check), "CHECK");
    // The sheet keeps its own verdict over its six judgements.
    EXPECT_EQ((*prius.sheet)[Field::RESULT_TXT].text, "O K");

    InputSet pressure = NothingOutside();
    pressure.load.front.after = {91, TyreStandard::XL};
    pressure.load.front.specifiedPressureKpa = 230;
    const Analysis adjusted = AnalyseSet(pressure);
    ASSERT_EQ(adjusted.Problems().size(), 1);
    EXPECT_EQ(adjusted.Problems()[0].text, "空気圧を 280kPa に調整");
    EXPECT_EQ(adjusted.overall, Level::Check);
}

// Every way into an analysis goes through one function, so the offset rule holds for all: an
// offset beyond its wheel is missing, and the set gets no sheet and no findings.
TEST(Findings, AnOffsetBeyondItsWheelIsMissing) {
    InputSet set = NothingOutside();
    set.afterFront.rimWidthInch = QStringLiteral("7");
    set.afterFront.offsetMm = QStringLiteral("4899");
    const Analysis analysis = AnalyseSet(set);
    EXPECT_FALSE(analysis.IsComplete());
    EXPECT_EQ(analysis.missing, QStringList{QStringLiteral("Text23")});
    ASSERT_EQ(analysis.offsetsBeyondWheels.size(), 1);
    EXPECT_EQ(analysis.offsetsBeyondWheels[0].limitMm, 101.6);
    EXPECT_TRUE(analysis.findings.isEmpty());
    // An incomplete set keeps its missing entries in the form's order, the offset among them.
    set.beforeFront.tyreWidthMm.clear();
    EXPECT_EQ(AnalyseSet(set).missing, (QStringList{"Combo14", "Text23"}));
}

// A result file keeps no load values and no details: no load finding, and the 2007 rule stays
// to be checked.
TEST(Findings, StoredResultsHaveNoLoadAndNoDate) {
    InputSet set = FirstRegistered(QStringLiteral("2012-05"));
    set.load = NothingOutside().load;
    const Analysis stored = StoredAnalysis(*AnalyseSet(set).sheet);
    QStringList checks;
    for (const Finding& f : stored.findings) checks << f.check + u'/' + LevelKey(f.level);
    EXPECT_FALSE(checks.join(u' ').contains(u"load"));
    EXPECT_TRUE(checks.contains(QStringLiteral("meter2007/CHECK")))
        << checks.join(u' ').toStdString();
    EXPECT_EQ(stored.overall, Level::Ng);
}

}  // namespace
}  // namespace tarvelo
