// An offset beyond its wheel: the limit at its edges on every rim width, and which boxes of
// a set pass it.
#include "core/analysis/offsetlimit.h"

#include <gtest/gtest.h>

#include "core/analysis/valuelists.h"
#include "examplesets.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;

namespace {

struct LimitCase {
    const char* name;
    const char* rimWidth;
    const char* limit;   // as the message writes it
    const char* within;  // the largest amount accepted
    const char* beyond;  // the smallest amount refused
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class OffsetLimitTest : public ::testing::TestWithParam<LimitCase> {};

}  // namespace

TEST_P(OffsetLimitTest, AcceptsUpToTheLimitAndRefusesBeyond) {
    const LimitCase& c = GetParam();
    const QString width = QString::fromLatin1(c.rimWidth);
    EXPECT_EQ(OffsetLimitText(OffsetLimitMm(width.toDouble())), QLatin1StringView(c.limit));
    EXPECT_FALSE(IsOffsetBeyondWheel(QString::fromLatin1(c.within), width));
    EXPECT_TRUE(IsOffsetBeyondWheel(QString::fromLatin1(c.beyond), width));
}

INSTANTIATE_TEST_SUITE_P(
    RimWidths, OffsetLimitTest,
    ::testing::Values(LimitCase{"SevenJ", "7", "101.6", "101.6", "101.7"},
                      LimitCase{"SevenJBoxWholeNumbers", "7", "101.6", "101", "102"},
                      LimitCase{"ThreeJNarrowest", "3", "50.8", "50.8", "50.81"},
                      LimitCase{"SixAndAHalfJ", "6.5", "95.25", "95.25", "95.26"},
                      LimitCase{"ElevenAndAHalfJWidest", "11.5", "158.75", "158.75", "158.76"}),
    CaseName());

// Every rim width of the list has its limit, 12.7 mm for each half inch of the wheel.
TEST(OffsetLimit, EveryRimWidthOfTheList) {
    double expected = 50.8;
    for (const QString& width : RimWidthItems()) {
        EXPECT_NEAR(OffsetLimitMm(width.toDouble()), expected, 1e-9) << width.toStdString();
        expected += 6.35;
    }
}

TEST(OffsetLimit, NoAmountOrNoRimWidthSetsNoLimit) {
    EXPECT_FALSE(IsOffsetBeyondWheel(u"9999", u""));
    EXPECT_FALSE(IsOffsetBeyondWheel(u"", u"7"));
    EXPECT_FALSE(IsOffsetBeyondWheel(u"0", u"3"));
}

// A rear wheel that is the front wheel is judged by the front's width, so its own boxes
// are not looked at; a file's reader looks at each wheel's own boxes whatever the ticks.
TEST(OffsetLimit, BoxesOfASetInTabOrder) {
    InputSet set = tarvelo::testing::AllDifferentSet();
    set.afterRear.offsetMm = QStringLiteral("9999");
    set.beforeFront.offsetMm = QStringLiteral("102");
    set.beforeFront.rimWidthInch = QStringLiteral("7");
    const QList<OffsetBeyondWheel> beyond = OffsetsBeyondWheels(set);
    ASSERT_EQ(beyond.size(), 2);
    EXPECT_EQ(beyond[0].control, "Text13");
    EXPECT_EQ(beyond[0].amountMm, "102");
    EXPECT_EQ(beyond[1].control, "Text28");
    EXPECT_EQ(OffsetBeyondWheelText(beyond.mid(0, 1)),
              QStringLiteral("ホイールオフセット量がホイールの幅を超えています。\r\n"
                             "変更前 前輪 ホイールオフセット量：102 mm（7J のホイールでは "
                             "101.6 mm まで）"));

    set.rearSameAsFrontAfter = true;
    EXPECT_EQ(OffsetsBeyondWheels(set).size(), 1);
    EXPECT_EQ(OffsetsBeyondOwnWheels(set).size(), 2);
}
