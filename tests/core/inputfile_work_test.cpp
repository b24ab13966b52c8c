// The input file's work block: written only for a set with a work record, after the report
// block and before the ticks' block, read only after its mark; a value the report window would
// refuse is left empty and its line named, and a block cut short gives the values it holds.
#include <gtest/gtest.h>

#include <QDir>

#include "core/analysis/reportdetails.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "printers.h"
#include "testdata.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::FixtureBytes;
using tarvelo::testing::FullDetails;
using tarvelo::testing::FullWork;

namespace {

InputSet Read(const QByteArray& bytes) {
    return ApplyInputFile(ParseInputFile(bytes), InputSet{});
}

// tests/data/work.ipw's block after its mark, its values line by line without their ends.
QList<QByteArray> FixtureBlockValues() {
    QList<QByteArray> lines = FixtureBytes("work.ipw").split('\n');
    lines.removeLast();  // after the last line end
    lines = lines.mid(kInputFileLines + 1);
    for (QByteArray& line : lines) line.chop(1);  // the CR
    return lines;
}

QByteArray Lines(const QList<QByteArray>& values) {
    QByteArray bytes;
    for (const QByteArray& value : values) bytes += value + "\r\n";
    return bytes;
}

}  // namespace

// Alone after the 36 lines, and between the report block and the ticks' block: each reads as
// the example record beside the other blocks' values and saves back byte for byte, and the
// same set without its record saves as the file without the block.
TEST(WorkBlock, FixturesReadAndWriteBackByteForByte) {
    struct Fixture {
        const char* name;
        int markLine;
    };
    for (const Fixture& f : {Fixture{"work.ipw", 37}, Fixture{"work_blocks.ipw", 67}}) {
        const QByteArray bytes = FixtureBytes(f.name);
        QList<QByteArray> lines = bytes.split('\n');
        ASSERT_EQ(lines[f.markLine - 1], "\"WORK1\"\r") << f.name;
        const InputFileContent content = ParseInputFile(bytes);
        EXPECT_EQ(content.undecodableLines, QList<int>()) << f.name;
        EXPECT_EQ(content.refusedWorkLines, QList<int>()) << f.name;
        const InputSet set = ApplyInputFile(content, InputSet{});
        EXPECT_EQ(set.work, FullWork()) << f.name;
        EXPECT_EQ(InputFileBytes(set), bytes) << f.name;

        InputSet without = set;
        without.work = {};
        lines.remove(f.markLine - 1, kWorkBlockLines);
        EXPECT_EQ(InputFileBytes(without), lines.join('\n')) << f.name;
        EXPECT_TRUE(Read(lines.join('\n')).work.IsEmpty()) << f.name;
    }
    const InputSet all = Read(FixtureBytes("work_blocks.ipw"));
    EXPECT_EQ(all.details, FullDetails());
    EXPECT_EQ(all.load, Read(FixtureBytes("load.ipw")).load);
    EXPECT_TRUE(all.rearSameAsFrontBefore && all.rearSameAsFrontAfter);
}

// Every input fixture that was here before the block saves byte for byte, and so does every
// other one, so that opening and saving a file never changes it.
TEST(WorkBlock, EveryFixtureSavesByteForByte) {
    const QStringList names =
        QDir(tarvelo::testing::kTestData).entryList({QStringLiteral("*.ipw")}, QDir::Files);
    ASSERT_GE(names.size(), 9);
    for (const QString& name : names) {
        // example.ipw holds clearances as a user may type them (".5"), written back as
        // numbers ("0.5"): its own test compares it with the set it stands for.
        if (name == u"example.ipw") continue;
        const QByteArray bytes = FixtureBytes(name.toLatin1().constData());
        EXPECT_EQ(InputFileBytes(Read(bytes)), bytes) << name.toStdString();
        if (name.startsWith(u"work")) continue;
        EXPECT_FALSE(InputFileBytes(Read(bytes)).contains("WORK1")) << name.toStdString();
    }
}

// Whatever the window can hold comes back as it was; a single value writes the whole block.
TEST(WorkBlock, RoundTripOfEveryKindOfValueAtItsEnds) {
    const QString sixty = QString(58, QChar(u'髙')) + QStringLiteral("～－");
    std::vector<WorkRecord> records;
    WorkRecord w;
    w.pressureKpa = {150, 450};
    w.torqueChecked = {true, false, true, false};
    w.wrench = sixty;
    w.tyres[0] = {sixty, QStringLiteral("0100"), TyreOrigin::Used};
    w.tyres[1] = {QStringLiteral(" 先頭と末尾の空白 "), QStringLiteral("5399"),
                  TyreOrigin::BroughtIn};
    w.done = {false, true, false, true, false, true, false, true};
    w.damage = {QStringLiteral(",a,b, "), sixty};
    records.push_back(w);
    for (TyreOrigin origin : {TyreOrigin::New, TyreOrigin::Used, TyreOrigin::BroughtIn}) {
        WorkRecord one;
        one.tyres[1].origin = origin;
        records.push_back(one);
    }
    for (int item = 0; item < kWorkItems; ++item) {
        WorkRecord one;
        one.done[static_cast<size_t>(item)] = true;
        records.push_back(one);
    }
    const InputSet base = Read(FixtureBytes("report.ipw"));
    for (const WorkRecord& record : records) {
        ASSERT_EQ(WorkRecordProblem(record), QString());
        InputSet set = base;
        set.work = record;
        const QByteArray saved = InputFileBytes(set);
        EXPECT_EQ(saved.count('\n'), 66 + kWorkBlockLines);
        EXPECT_EQ(Read(saved), set);
        EXPECT_EQ(InputFileBytes(Read(saved)), saved);
    }

    InputSet one = Read(FixtureBytes("complete.ipw"));
    one.work.tyres[0].week = QStringLiteral("0724");
    EXPECT_EQ(InputFileBytes(one),
              FixtureBytes("complete.ipw") +
                  Lines({"\"WORK1\"", "0",        "0",    "0",    "0",    "0",    "0",    "\"\"",
                         "\"\"",      "\"0724\"", "\"\"", "\"\"", "\"\"", "\"\"", "0",    "0",
                         "0",         "0",        "0",    "0",    "0",    "0",    "\"\"", "\"\""}));
}

// A value of the block the window could not have given is left empty and its line named; the
// other values are read.
struct RefusedWorkCase {
    const char* name;
    int value;  // 0-based value of the block after its mark
    const char* bytes;
    friend void PrintTo(const RefusedWorkCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedWorkLineTest : public ::testing::TestWithParam<RefusedWorkCase> {};

TEST_P(RefusedWorkLineTest, LeftEmptyAndNamed) {
    const RefusedWorkCase& c = GetParam();
    QList<QByteArray> values = FixtureBlockValues();
    ASSERT_EQ(values.size(), kWorkBlockLines - 1);
    values[c.value] = c.bytes;
    const QByteArray bytes = FixtureBytes("complete.ipw") + Lines({"\"WORK1\""}) + Lines(values);
    const InputFileContent content = ParseInputFile(bytes);
    const int line = kInputFileLines + 2 + c.value;
    EXPECT_EQ(content.refusedWorkLines, QList<int>{line});
    EXPECT_EQ(content.undecodableLines, QList<int>());
    WorkRecord expected = FullWork();
    switch (c.value) {
        case 0:
            expected.pressureKpa[0] = 0;
            break;
        case 3:
            expected.torqueChecked[1] = false;
            break;
        case 6:
            expected.wrench.clear();
            break;
        case 8:
            expected.tyres[0].week.clear();
            break;
        case 12:
            expected.tyres[1].origin = TyreOrigin::NotGiven;
            break;
        case 13:
            expected.done[kRemountWheels] = false;
            break;
        case 21:
            expected.damage[0].clear();
            break;
        default:
            FAIL() << "no case for value " << c.value;
    }
    EXPECT_EQ(content.work, expected);
    EXPECT_EQ(WorkRecordProblem(content.work), QString());
    EXPECT_TRUE(
        RefusedWorkLinesText(content.refusedWorkLines)
            .startsWith(QStringLiteral("%1 行目の作業記録の値は受け付けられない").arg(line)));
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedWorkLineTest,
    ::testing::Values(RefusedWorkCase{"PressureBelowTheRange", 0, "149"},
                      RefusedWorkCase{"PressureAboveTheRange", 0, "451"},
                      RefusedWorkCase{"PressureNotWhole", 0, "240.5"},
                      RefusedWorkCase{"PressureAsWords", 0, "\"high\""},
                      RefusedWorkCase{"TickOtherThanOneOrZero", 3, "2"},
                      RefusedWorkCase{"WrenchWithATab", 6, "\"a\tb\""},
                      RefusedWorkCase{
                          "WrenchOfSixtyOneCharacters", 6,
                          "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                          "aa\""},
                      RefusedWorkCase{"WeekZero", 8, "\"0024\""},
                      RefusedWorkCase{"WeekFiftyFour", 8, "\"5424\""},
                      RefusedWorkCase{"WeekOfThreeDigits", 8, "\"724\""},
                      RefusedWorkCase{"WeekWrittenAsANumber", 8, "724"},
                      RefusedWorkCase{"WeekWithALetter", 8, "\"07A4\""},
                      RefusedWorkCase{"OriginInLowerCase", 12, "\"new\""},
                      RefusedWorkCase{"OriginWithASpace", 12, "\"NEW \""},
                      RefusedWorkCase{"WorkTickAsWords", 13, "\"yes\""},
                      RefusedWorkCase{"DamageWithABell", 21, "\"a\ab\""}),
    CaseName());

// A file cut short in its block gives the values present; the block is read only after its
// mark, wherever it stands after the 36th line, and a block cut short ends at the next mark.
TEST(WorkBlock, ReadOnlyAfterItsMarkAndCutShortAtTheEndOrTheNextMark) {
    const QByteArray complete = FixtureBytes("complete.ipw");
    const QList<QByteArray> values = FixtureBlockValues();

    const InputFileContent cut =
        ParseInputFile(complete + Lines({"\"WORK1\""}) + Lines(values.mid(0, 7)) + "\"REG");
    WorkRecord expected;
    expected.pressureKpa = {240, 230};
    expected.torqueChecked = {true, true, false, true};
    expected.wrench = FullWork().wrench;
    expected.tyres[0].brand = QStringLiteral("REG");
    EXPECT_EQ(cut.work, expected);
    EXPECT_EQ(cut.refusedWorkLines, QList<int>());
    EXPECT_TRUE(ParseInputFile(complete + "\"WORK1\"").work.IsEmpty());

    // Cut short before the ticks' block: the ticks are still found.
    const InputFileContent beforeTicks = ParseInputFile(
        complete + Lines({"\"WORK1\""}) + Lines(values.mid(0, 2)) + Lines({"\"SAME1\"", "0", "1"}));
    EXPECT_EQ(beforeTicks.work.pressureKpa, (std::array<int, 2>{240, 230}));
    EXPECT_TRUE(beforeTicks.hasTicks);
    EXPECT_TRUE(beforeTicks.rearSameAsFrontAfter);
    EXPECT_EQ(beforeTicks.refusedWorkLines, QList<int>());

    for (const QByteArray mark : {"\"WORK2\"", "\"work1\"", "\"REPORT1\""}) {
        EXPECT_TRUE(ParseInputFile(complete + Lines({mark}) + Lines(values)).work.IsEmpty())
            << mark.data();
    }
    // After lines no block holds, and after a report block cut short.
    EXPECT_EQ(
        ParseInputFile(complete + Lines({"0", "\"x\""}) + Lines({"\"WORK1\""}) + Lines(values))
            .work,
        FullWork());
    const InputFileContent afterReport = ParseInputFile(
        complete + Lines({"\"REPORT1\"", "\"Yamada\"", "\"WORK1\""}) + Lines(values));
    EXPECT_EQ(afterReport.details.customer, QStringLiteral("Yamada"));
    EXPECT_EQ(afterReport.work, FullWork());
    // Only the first block is read.
    WorkRecord other;
    other.pressureKpa[0] = 300;
    InputSet set = Read(complete);
    set.work = other;
    EXPECT_EQ(ParseInputFile(InputFileBytes(set) + Lines({"\"WORK1\""}) + Lines(values)).work,
              other);
}

TEST(WorkBlock, UndecodableValueIsNamedAndTheRecordAloneIsReadable) {
    const InputFileContent content =
        ParseInputFile(FixtureBytes("complete.ipw") + Lines({"\"WORK1\"", "\"\x81\"", "230"}));
    EXPECT_EQ(content.undecodableLines, QList<int>{38});
    EXPECT_EQ(content.work.pressureKpa, (std::array<int, 2>{0, 230}));

    QByteArray empty;
    for (int i = 0; i < kInputFileLines; ++i) empty += "\r\n";
    EXPECT_FALSE(HasReadableValue(ParseInputFile(empty + Lines({"\"WORK1\"", "0", "0"}))));
    EXPECT_TRUE(HasReadableValue(ParseInputFile(empty + Lines({"\"WORK1\"", "0", "230"}))));
}

// The mark is a word the details and the record may not hold, so that a block cut short ends
// at it.
TEST(WorkBlock, ItsMarkIsRefusedAsAText) {
    EXPECT_EQ(DetailTextProblem(QStringLiteral("WORK1")),
              QStringLiteral("「WORK1」は入力データの区切りに使う語のため使えません。"));
    WorkRecord w;
    w.damage[1] = QStringLiteral("WORK1");
    EXPECT_EQ(
        WorkRecordProblem(w),
        QStringLiteral("作業前の損傷：「WORK1」は入力データの区切りに使う語のため使えません。"));
}

TEST(WorkRecord, ProblemNamesTheValue) {
    struct Case {
        void (*change)(WorkRecord&);
        QString problem;
    };
    const Case cases[] = {
        {[](WorkRecord&) {}, QString()},
        {[](WorkRecord& w) { w.pressureKpa[1] = 149; },
         QStringLiteral("後輪の空気圧：空気圧は150～450kPaの整数で入力してください。")},
        {[](WorkRecord& w) { w.tyres[0].week = QStringLiteral("5400"); },
         QStringLiteral("前輪の製造週：タイヤの製造週は、DOT コードの末尾4桁（週2桁・年2桁、週は"
                        "01～53）で入力してください。")},
        {[](WorkRecord& w) { w.tyres[1].brand = QStringLiteral("a\"b"); },
         QStringLiteral("後輪のタイヤ銘柄：「\"」(U+0022)は使えません。")},
        {[](WorkRecord& w) { w.wrench = QString(61, QChar(u'a')); },
         QStringLiteral("レンチ：61文字あります。60文字までにしてください。")},
    };
    for (const Case& c : cases) {
        WorkRecord w = FullWork();
        c.change(w);
        EXPECT_EQ(WorkRecordProblem(w), c.problem);
    }
}

TEST(WorkRecord, ProductionWeekIsFourDigitsWithTheWeekFromOneTo53) {
    for (const char* week : {"", "0100", "0724", "5399", "5300"})
        EXPECT_TRUE(IsProductionWeek(QString::fromLatin1(week))) << week;
    for (const char* week : {"0024", "5424", "9999", "724", "07245", "07 4", "０７２４", "-124"})
        EXPECT_FALSE(IsProductionWeek(QString::fromUtf8(week))) << week;
}
