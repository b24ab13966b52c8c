/*
 * Tests the number helpers that read typed text and write values: LeadingNumber takes the numeric
 * start of a text, ShortNumberText writes the shortest decimal, FormatOneDecimal writes one
 * rounded decimal, and IsNumberText and IsDecimalNumberText say which texts count as numbers.
 * SignedNumberText writes a value with its sign, and SignedNumber reads back only texts of that
 * form. The cases sit at the edges: the sign of zero, full-width digits, exponents, spaces and
 * stray points.
 */
#include "core/analysis/numbers.h"

#include <gtest/gtest.h>

#include "printers.h"

using namespace tarvelo;

// A text and the value LeadingNumber must read from it.
struct LeadingCase {
    const char* text;
    double value;
};

// The quotes make an empty text or one with spaces visible in failure messages.
void PrintTo(const LeadingCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsLeadingNumericPart) {
    EXPECT_EQ(LeadingNumber(QString::fromUtf8(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// The longest numeric start is read: "1.2." gives 1.2, "2e" drops the unfinished exponent, spaces
// around the number are allowed, and a text with no half-width number, full-width digits included,
// gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(LeadingCase{"12.5", 12.5}, LeadingCase{"7.", 7},
                                           LeadingCase{".", 0}, LeadingCase{"", 0},
                                           LeadingCase{"007", 7}, LeadingCase{"12.50", 12.5},
                                           LeadingCase{"1.2.", 1.2}, LeadingCase{"abc", 0},
                                           LeadingCase{"-5", -5}, LeadingCase{" 45 ", 45},
                                           LeadingCase{"1E3", 1000}, LeadingCase{"2e", 2},
                                           LeadingCase{"１２", 0}, LeadingCase{".5", 0.5}));

// Floats are written by their own precision, so 9.4f and 0.1f give no long binary tail.
TEST(ShortNumberText, WritesShortestDecimal) {
    EXPECT_EQ(ShortNumberText(17.0f), "17");
    EXPECT_EQ(ShortNumberText(7.5f), "7.5");
    EXPECT_EQ(ShortNumberText(0.5f), "0.5");
    EXPECT_EQ(ShortNumberText(-12.0f), "-12");
    EXPECT_EQ(ShortNumberText(9.4f), "9.4");
    EXPECT_EQ(ShortNumberText(-1.0f), "-1");
    EXPECT_EQ(ShortNumberText(0.1f), "0.1");
    EXPECT_EQ(ShortNumberText(114.3), "114.3");
    EXPECT_EQ(ShortNumberText(0.35), "0.35");
    EXPECT_EQ(ShortNumberText(1000.0), "1000");
}

TEST(ShortNumberText, NegativeZeroHasNoSign) {
    EXPECT_EQ(ShortNumberText(-0.0f), "0");
    EXPECT_EQ(ShortNumberText(-0.0), "0");
}

// Exponent form is kept for values as large as 1e20 or as small as 1.5e-5, while a 15-digit whole
// number and 0.0001 stay plain.
TEST(ShortNumberText, VeryLargeAndSmallUseExponentForm) {
    EXPECT_EQ(ShortNumberText(1e20), "1E+20");
    EXPECT_EQ(ShortNumberText(-1.5e-5), "-1.5E-05");
    EXPECT_EQ(ShortNumberText(0.0001), "0.0001");
    EXPECT_EQ(ShortNumberText(123456789012345.0), "123456789012345");
}

// Halves round away from zero on the shortest decimal digits, not on the binary value: 0.35 is
// stored just below 0.35 yet gives 0.4.
TEST(FormatOneDecimal, RoundsHalvesAwayFromZeroOnPrecisionDigits) {
    EXPECT_EQ(FormatOneDecimal(5.0), "5.0");
    EXPECT_EQ(FormatOneDecimal(2.25), "2.3");
    EXPECT_EQ(FormatOneDecimal(-2.5), "-2.5");
    EXPECT_EQ(FormatOneDecimal(-2.25), "-2.3");
    EXPECT_EQ(FormatOneDecimal(0.15f), "0.2");
    EXPECT_EQ(FormatOneDecimal(0.05f), "0.1");
    EXPECT_EQ(FormatOneDecimal(0.35), "0.4");
    EXPECT_EQ(FormatOneDecimal(9.96f), "10.0");
    EXPECT_EQ(FormatOneDecimal(685.0f), "685.0");
    EXPECT_EQ(FormatOneDecimal(0.0), "0.0");
    EXPECT_EQ(FormatOneDecimal(0.04), "0.0");
}

// A negative value keeps its sign even when it rounds to zero: a tyre 0.04 mm outside
// the body reads "-0.0". Zero has no sign, whichever zero it is.
TEST(FormatOneDecimal, NegativeValueRoundingToZeroKeepsItsMinus) {
    // Even −1e-30 keeps its minus, and −0.05 rounds away from zero to −0.1.
    EXPECT_EQ(FormatOneDecimal(-0.04f), "-0.0");
    EXPECT_EQ(FormatOneDecimal(-0.04), "-0.0");
    EXPECT_EQ(FormatOneDecimal(-1e-30), "-0.0");
    EXPECT_EQ(FormatOneDecimal(-0.05), "-0.1");
    EXPECT_EQ(FormatOneDecimal(-0.0f), "0.0");
    EXPECT_EQ(FormatOneDecimal(-0.0), "0.0");
}

// The meter comment uses the short form, which writes no sign on zero.
TEST(ShortNumberText, ValueRoundingToZeroIsZero) {
    // "-0.0" read back gives a negative zero, which the short form writes as 0.
    EXPECT_EQ(ShortNumberText(static_cast<float>(LeadingNumber(FormatOneDecimal(-0.04f)))), "0");
}

// Only half-width digits and points, in any number and order, pass; the empty text passes too,
// while signs, commas, exponents, spaces and full-width digits do not.
TEST(IsNumberText, AcceptsOnlyHalfWidthDigitsAndPoints) {
    EXPECT_TRUE(IsNumberText(u""));
    EXPECT_TRUE(IsNumberText(u"1.2."));
    EXPECT_TRUE(IsNumberText(u"..."));
    EXPECT_TRUE(IsNumberText(u"0123"));
    EXPECT_FALSE(IsNumberText(u"1,5"));
    EXPECT_FALSE(IsNumberText(u"-5"));
    EXPECT_FALSE(IsNumberText(u"1E+20"));
    EXPECT_FALSE(IsNumberText(u"１"));
    EXPECT_FALSE(IsNumberText(u" 1"));
}

// Unlike the check above, the whole text must form one number: a sign and surrounding spaces are
// allowed, but empty text, a lone point, units and "nan" are not.
TEST(IsDecimalNumberText, WholeTextMustBeANumber) {
    EXPECT_TRUE(IsDecimalNumberText(u"631.9"));
    EXPECT_TRUE(IsDecimalNumberText(u"-20.0"));
    EXPECT_TRUE(IsDecimalNumberText(u" 15 "));
    EXPECT_FALSE(IsDecimalNumberText(u""));
    EXPECT_FALSE(IsDecimalNumberText(u"."));
    EXPECT_FALSE(IsDecimalNumberText(u"未解析"));
    EXPECT_FALSE(IsDecimalNumberText(u"12mm"));
    EXPECT_FALSE(IsDecimalNumberText(u"nan"));
}

// The value picks the sign and the given text supplies the digits: zero of either sign gets ±, and
// a negative value rounding to −0.0 keeps its minus.
TEST(SignedNumberText, WritesPlusAboveZeroAndPlusMinusForZero) {
    EXPECT_EQ(SignedNumberText(48, u"48"), "+48");
    EXPECT_EQ(SignedNumberText(0.0, u"0.0"), "±0.0");
    EXPECT_EQ(SignedNumberText(-0.0, u"0.0"), "±0.0");
    EXPECT_EQ(SignedNumberText(-10, u"-10"), "-10");
    EXPECT_EQ(SignedNumberText(-0.04, u"-0.0"), "-0.0");
}

// An empty value means SignedNumber must refuse the text.
struct SignedCase {
    const char* text;
    std::optional<double> value;
};

void PrintTo(const SignedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SignedNumberTest : public ::testing::TestWithParam<SignedCase> {};

TEST_P(SignedNumberTest, ReadsBackWhatSignedNumberTextWrites) {
    EXPECT_EQ(SignedNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// A sign is required, so plain "48" is refused; ± goes only with zero, and spaces, units, a
// doubled sign or a full-width plus make the text unreadable.
INSTANTIATE_TEST_SUITE_P(Texts, SignedNumberTest,
                         ::testing::Values(SignedCase{"+48", 48}, SignedCase{"-10", -10},
                                           SignedCase{"±0", 0}, SignedCase{"±0.0", 0},
                                           SignedCase{"+8.5", 8.5}, SignedCase{"48", {}},
                                           SignedCase{"±1", {}}, SignedCase{"+", {}},
                                           SignedCase{"+-5", {}}, SignedCase{"--5", {}},
                                           SignedCase{" +48", {}}, SignedCase{"+48mm", {}},
                                           SignedCase{"＋48", {}}, SignedCase{"", {}}));
