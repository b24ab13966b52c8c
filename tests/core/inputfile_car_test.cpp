// The input file's car block: written only for a set with the car's values from its
// inspection certificate, after the mounting block and before the work block, read only after
// its mark; a value that could not have come from a certificate is left empty and its line
// named, and a block cut short gives the values it holds.
#include <gtest/gtest.h>

#include "core/files/inputfile.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::FixtureBytes;

namespace {

InputSet ReadCarFile(const QByteArray& bytes) {
    return ApplyInputFile(ParseInputFile(bytes), InputSet{});
}

// The values of tests/data/car.ipw's block.
CarValues FixtureCar() {
    CarValues c;
    c.kind = CarValues::Kind::kRegistered;
    c.use = CarValues::Use::kCargo;
    c.vehicleWeightKg = 1360;
    c.grossWeightKg = 2635;
    c.axleFfKg = 700;
    c.axleFrKg = 300;
    c.axleRfKg = 900;
    c.axleRrKg = 735;
    c.seating = 5;
    c.typeNumber = QStringLiteral("17777");
    c.classNumber = QStringLiteral("0001");
    c.expiry = QStringLiteral("2027-02-14");
    return c;
}

QByteArray CarLines(const QList<QByteArray>& values) {
    QByteArray bytes;
    for (const QByteArray& value : values) bytes += value + "\r\n";
    return bytes;
}

const QList<QByteArray> kFixtureBlock{
    "\"CAR1\"", "\"REGISTERED\"", "\"CARGO\"", "1360",          "2635", "700", "300", "900", "735",
    "5",        "\"17777\"",      "\"0001\"",  "\"2027-02-14\""};

}  // namespace

// Alone after the 36 lines, and between the mounting block and the work block: each reads as
// the fixture's values beside the other blocks' and saves back byte for byte, and the same
// set without them saves as the file without the block.
TEST(CarBlock, FixturesReadAndWriteBackByteForByte) {
    struct Fixture {
        const char* name;
        int markLine;
    };
    for (const Fixture& f : {Fixture{"car.ipw", 37}, Fixture{"work_car.ipw", 95}}) {
        const QByteArray bytes = FixtureBytes(f.name);
        QList<QByteArray> lines = bytes.split('\n');
        ASSERT_EQ(lines[f.markLine - 1], "\"CAR1\"\r") << f.name;
        const InputFileContent content = ParseInputFile(bytes);
        EXPECT_EQ(content.undecodableLines, QList<int>()) << f.name;
        EXPECT_EQ(content.refusedCarLines, QList<int>()) << f.name;
        const InputSet set = ApplyInputFile(content, InputSet{});
        EXPECT_EQ(set.car, FixtureCar()) << f.name;
        EXPECT_EQ(InputFileBytes(set), bytes) << f.name;

        InputSet without = set;
        without.car = {};
        lines.remove(f.markLine - 1, kCarBlockLines);
        EXPECT_EQ(InputFileBytes(without), lines.join('\n')) << f.name;
        EXPECT_TRUE(ReadCarFile(lines.join('\n')).car.IsEmpty()) << f.name;
    }
    const InputSet all = ReadCarFile(FixtureBytes("work_car.ipw"));
    EXPECT_EQ(all.mounting, ReadCarFile(FixtureBytes("mount.ipw")).mounting);
    EXPECT_EQ(all.work, ReadCarFile(FixtureBytes("work.ipw")).work);
    EXPECT_FALSE(all.details.IsEmpty());
}

// A single value writes the whole block, with "" and 0 for what is not given; a 軽 car with
// nothing else is still a value of its own.
TEST(CarBlock, OneValueWritesTheWholeBlock) {
    InputSet set = ReadCarFile(FixtureBytes("complete.ipw"));
    set.car.kind = CarValues::Kind::kKei;
    EXPECT_EQ(InputFileBytes(set), FixtureBytes("complete.ipw") +
                                       CarLines({"\"CAR1\"", "\"KEI\"", "\"\"", "0", "0", "0", "0",
                                                 "0", "0", "0", "\"\"", "\"\"", "\"\""}));
    EXPECT_EQ(ReadCarFile(InputFileBytes(set)), set);
    set.car = {};
    set.car.use = CarValues::Use::kPassenger;
    set.car.axleRrKg = kHeaviestCarWeightKg;
    set.car.seating = kLargestSeating;
    EXPECT_EQ(ReadCarFile(InputFileBytes(set)), set);
}

struct RefusedCarCase {
    const char* name;
    int value;  // 0-based value of the block after its mark
    const char* bytes;
    friend void PrintTo(const RefusedCarCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedCarLineTest : public ::testing::TestWithParam<RefusedCarCase> {};

TEST_P(RefusedCarLineTest, LeftEmptyAndNamed) {
    const RefusedCarCase& c = GetParam();
    QList<QByteArray> values = kFixtureBlock;
    values[c.value + 1] = c.bytes;
    const QByteArray bytes = FixtureBytes("complete.ipw") + CarLines(values);
    const InputFileContent content = ParseInputFile(bytes);
    const int line = kInputFileLines + 2 + c.value;
    EXPECT_EQ(content.refusedCarLines, QList<int>{line});
    CarValues expected = FixtureCar();
    switch (c.value) {
        case 0:
            expected.kind = CarValues::Kind::kRegistered;
            break;
        case 1:
            expected.use = CarValues::Use::kUnknown;
            break;
        case 3:
            expected.grossWeightKg.reset();
            break;
        case 8:
            expected.seating.reset();
            break;
        case 9:
            expected.typeNumber.clear();
            break;
        case 11:
            expected.expiry.clear();
            break;
        default:
            FAIL() << "no case for value " << c.value;
    }
    EXPECT_EQ(content.car, expected);
    EXPECT_TRUE(RefusedCarLinesText(content.refusedCarLines)
                    .startsWith(QStringLiteral("%1 行目の車検証の値は受け付けられない").arg(line)));
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedCarLineTest,
                         ::testing::Values(RefusedCarCase{"KindNotOfItsList", 0, "\"LIGHT\""},
                                           RefusedCarCase{"UseNotOfItsList", 1, "\"乗用\""},
                                           RefusedCarCase{"WeightNotWhole", 3, "2635.5"},
                                           RefusedCarCase{"WeightNegative", 3, "-1"},
                                           RefusedCarCase{"WeightAboveTheRange", 3, "100000"},
                                           RefusedCarCase{"SeatingAboveTheRange", 8, "1000"},
                                           RefusedCarCase{"NumberWithATab", 9, "\"177\t77\""},
                                           RefusedCarCase{"ExpiryNoDate", 11, "\"2027-02-30\""},
                                           RefusedCarCase{"ExpiryOtherForm", 11, "\"2027/02/14\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A block cut short by the file's end, or by another block's mark, gives the values it holds,
// and the other block is still read.
TEST(CarBlock, CutShortGivesTheValuesItHolds) {
    const QByteArray cut = FixtureBytes("complete.ipw") + CarLines(kFixtureBlock.mid(0, 5));
    CarValues expected;
    expected.use = CarValues::Use::kCargo;
    expected.vehicleWeightKg = 1360;
    expected.grossWeightKg = 2635;
    EXPECT_EQ(ParseInputFile(cut).car, expected);

    const QByteArray same = cut + CarLines({"\"SAME1\"", "1", "0"});
    const InputFileContent content = ParseInputFile(same);
    EXPECT_EQ(content.car, expected);
    EXPECT_TRUE(content.rearSameAsFrontBefore);
    EXPECT_TRUE(HasReadableValue(ParseInputFile(QByteArray(36 * 2, '\n') + "\"CAR1\"\r\n\"KEI\"")));
}
