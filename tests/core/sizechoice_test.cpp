/*
 * Checks how a chosen size is written into the after-change wheels of an InputSet. PutSizeIntoSet
 * fills one axle from a SizeChoice. The rim diameter, tyre width and aspect ratio always replace
 * what was there. The rim width is replaced only when the choice carries one, and the offset comes
 * from the choice only when the axle has none. A size for the rear also clears
 * rearSameAsFrontAfter. PutSizesIntoSet applies an optional choice per axle and leaves any axle
 * without a choice untouched.
 */
#include "core/analysis/sizechoice.h"

#include <gtest/gtest.h>

#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::MeasuredCar;

namespace {

// Builds a choice from the values the tests vary. Leaving rimWidthInch out means the choice sets
// no rim width, so the axle keeps its own.
SizeChoice Choice(float rim, float width, float aspect, int offsetMinMm,
                  std::optional<double> rimWidthInch = std::nullopt) {
    SizeCandidate size;
    size.rimDiameterInch = rim;
    size.tyreWidthMm = width;
    size.aspectRatioPct = aspect;
    size.offsetMinMm = offsetMinMm;
    return SizeChoice{size, rimWidthInch};
}

struct PutCase {
    std::string name;
    AfterAxle axle;
    WheelTyreSpec wheelBefore;  // the axle's wheel after the change, before the size goes in
    bool rearSameAsFront;
    SizeChoice choice;
    WheelTyreSpec expected;
};

class PutSizeIntoSetTest : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutSizeIntoSetTest, FillsTheAxleAfterTheChange) {
    const PutCase& c = GetParam();
    // Starts from a measured car with the axle under test set to wheelBefore, and keeps a copy to
    // compare every other part against.
    InputSet set = MeasuredCar();
    (c.axle == AfterAxle::Front ? set.afterFront : set.afterRear) = c.wheelBefore;
    set.rearSameAsFrontAfter = c.rearSameAsFront;
    const InputSet before = set;

    PutSizeIntoSet(set, c.axle, c.choice);

    EXPECT_EQ(c.axle == AfterAxle::Front ? set.afterFront : set.afterRear, c.expected);
    // The other wheels and the clearances stay as they were.
    EXPECT_EQ(set.beforeFront, before.beforeFront);
    EXPECT_EQ(set.beforeRear, before.beforeRear);
    EXPECT_EQ(c.axle == AfterAxle::Front ? set.afterRear : set.afterFront,
              c.axle == AfterAxle::Front ? before.afterRear : before.afterFront);
    EXPECT_EQ(set.clearanceMm, before.clearanceMm);
    // A size for the rear frees the rear wheel from the front; one for the front leaves the
    // flag alone.
    EXPECT_EQ(set.rearSameAsFrontAfter, c.axle == AfterAxle::Front && c.rearSameAsFront);
}

// A positive minimum offset gives kOffsetPlus with its number, a negative one gives kOffsetMinus
// with the absolute value (−4 becomes "4"), and zero gives kOffsetZero with "0". Rim widths print
// without a trailing zero: 8.0 as "8", 7.5 as "7.5". A given minus 30 offset and rim width 6
// survive a choice with no rim width, while a given width of 7 gives way to the choice's 7.5.
INSTANTIATE_TEST_SUITE_P(Cases, PutSizeIntoSetTest,
                         ::testing::Values(PutCase{"EmptyFrontTakesTheLowestPlusOffset",
                                                   AfterAxle::Front,
                                                   {},
                                                   false,
                                                   Choice(17, 215, 45, 50),
                                                   {"17", "", kOffsetPlus, "50", "215", "45"}},
                                           PutCase{"NegativeOffsetIsMinusAndItsAmount",
                                                   AfterAxle::Rear,
                                                   {},
                                                   false,
                                                   Choice(17, 235, 45, -4, 8.0),
                                                   {"17", "8", kOffsetMinus, "4", "235", "45"}},
                                           PutCase{"ZeroOffsetIsPlusMinusZero",
                                                   AfterAxle::Rear,
                                                   {},
                                                   true,
                                                   Choice(16, 205, 55, 0),
                                                   {"16", "", kOffsetZero, "0", "205", "55"}},
                                           PutCase{"GivenOffsetAndRimWidthStayWithoutALimit",
                                                   AfterAxle::Front,
                                                   {"15", "6", kOffsetMinus, "30", "195", "65"},
                                                   true,
                                                   Choice(17, 215, 45, 50),
                                                   {"17", "6", kOffsetMinus, "30", "215", "45"}},
                                           PutCase{"HalfInchRimWidthOfTheLimit",
                                                   AfterAxle::Front,
                                                   {"17", "7", kNoDirection, "", "", ""},
                                                   false,
                                                   Choice(18, 225, 40, 38, 7.5),
                                                   {"18", "7.5", kOffsetPlus, "38", "225", "40"}}),
                         CaseName{});

TEST(PutSizesIntoSet, PutsTheChosenAxlesOnly) {
    InputSet set = MeasuredCar();
    set.afterRear = {"16", "7", kOffsetMinus, "12", "225", "50"};
    set.rearSameAsFrontAfter = true;
    // Front only: the front takes the whole size, including rim width 7.5 and the plus 50 offset,
    // while the rear and the same-as-front flag stay as they were.
    PutSizesIntoSet(set, ChosenSizes{Choice(17, 215, 45, 50, 7.5), std::nullopt});
    EXPECT_EQ(set.afterFront, (WheelTyreSpec{"17", "7.5", kOffsetPlus, "50", "215", "45"}));
    EXPECT_EQ(set.afterRear, (WheelTyreSpec{"16", "7", kOffsetMinus, "12", "225", "50"}));
    EXPECT_TRUE(set.rearSameAsFrontAfter);

    // Rear only: the rear takes the new diameter, width and aspect but keeps its rim width of 7
    // and its minus 12 offset, since the choice has no rim width and the axle already has an
    // offset. The flag is cleared, and the front is unchanged.
    PutSizesIntoSet(set, ChosenSizes{std::nullopt, Choice(17, 235, 45, 5)});
    EXPECT_EQ(set.afterFront, (WheelTyreSpec{"17", "7.5", kOffsetPlus, "50", "215", "45"}));
    EXPECT_EQ(set.afterRear, (WheelTyreSpec{"17", "7", kOffsetMinus, "12", "235", "45"}));
    EXPECT_FALSE(set.rearSameAsFrontAfter);
}

}  // namespace
