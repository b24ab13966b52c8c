#include "core/files/inputfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "core/analysis/numbers.h"
#include "core/analysis/valuelists.h"
#include "core/files/datafile.h"
#include "core/files/fileerror.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::ExampleFileSet;
using tarvelo::testing::FixtureBytes;

TEST(Cp932, ConverterExistsAndMapsTheWindowsSigns) {
    ASSERT_TRUE(Cp932Available());
    EXPECT_EQ(DecodeCp932("\x81\x7c\x81\x60\x81\x7b\x81\x7d"), QStringLiteral("－～＋±"));
    EXPECT_EQ(EncodeCp932(QStringLiteral("未解析")), QByteArray("\x96\xa2\x89\xf0\x90\xcd"));
    EXPECT_FALSE(EncodeCp932(QStringLiteral("€")).has_value());
    EXPECT_FALSE(DecodeCp932("\x81").has_value());
}

TEST(InputFileWriter, ExampleSetByteForByte) {
    EXPECT_EQ(InputFileBytes(ExampleFileSet()), FixtureBytes("example.ipw"));
}

TEST(InputFileWriter, FreshFormWritesZerosEmptyDirectionsAndReservedZeros) {
    EXPECT_EQ(InputFileBytes(InputSet{}), FixtureBytes("fresh.ipw"));
}

TEST(InputFileWriter, SaveReplacesOnlyWithACompleteFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("car");  // no extension is added
    ASSERT_EQ(SaveInputFile(path, ExampleFileSet()), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), FixtureBytes("example.ipw"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"car"});

    // A folder that does not exist cannot take the file: the reason is reported.
    EXPECT_NE(SaveInputFile(dir.filePath("missing/car.ipw"), ExampleFileSet()), QString());
    // A name that is a folder: the save fails and the folder is left alone.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ipw"));
    EXPECT_NE(SaveInputFile(dir.filePath("folder.ipw"), ExampleFileSet()), QString());
}

TEST(InputFileReader, ReadsBackWhatTheWriterWrote) {
    const InputFileContent content = ParseInputFile(FixtureBytes("example.ipw"));
    EXPECT_EQ(content.fieldCount, 36);
    EXPECT_EQ(content.Text(3), "＋");
    EXPECT_EQ(content.Number(7), 12.5);
    EXPECT_EQ(content.Text(8), "0");
    EXPECT_EQ(content.Text(15), "－");
    EXPECT_EQ(content.Text(27), "±");
    EXPECT_EQ(content.Text(33), "");
    InputSet expected = ExampleFileSet();
    expected.clearanceMm = {"12.5", "10", "0.5", "7"};  // stored as the numbers they stand for
    expected.afterRear.offsetMm = "0";                  // a box always gets a number
    EXPECT_EQ(ApplyInputFile(content, InputSet{}), expected);
}

TEST(InputFileReader, FieldRules) {
    const InputFileContent c =
        ParseInputFile("  16 , \"\x81\x7b\"trail,\r\n\"a,b\"\n\n7 \r\"open\r\n-5\r\n1E+20");
    EXPECT_EQ(c.fieldCount, 9);
    EXPECT_EQ(c.Text(1), "16");
    EXPECT_EQ(c.Text(2), "＋");
    EXPECT_EQ(c.Text(3), "");  // the comma and the line end each end a field
    EXPECT_EQ(c.Text(4), "a,b");
    EXPECT_EQ(c.Text(5), "");
    EXPECT_EQ(c.Text(6), "7");
    EXPECT_EQ(c.Text(7), "open");
    EXPECT_EQ(c.Number(8), -5);
    EXPECT_EQ(c.Number(9), 1e20);
    EXPECT_EQ(c.Number(36), 0);  // missing
}

TEST(InputFileReader, ExtraFieldsIgnoredAndBadBytesUnreadable) {
    QByteArray bytes = FixtureBytes("example.ipw");
    bytes.replace(0, 2, "\x81\x20");  // line 1 is no longer code page 932
    bytes += "99\r\n\"more\"\r\n";
    const InputFileContent c = ParseInputFile(bytes);
    EXPECT_EQ(c.fieldCount, 36);
    EXPECT_EQ(c.undecodableLines, QList<int>{1});
    EXPECT_EQ(c.Number(1), 0);
    EXPECT_EQ(c.Number(36), 0);
}

TEST(InputFileReader, MissingFileIsAnError) {
    const InputFileRead read = ReadInputFile(QStringLiteral("/nonexistent/car.ipw"));
    EXPECT_NE(read.error, QString());
    EXPECT_EQ(read.content.fieldCount, 0);
}

TEST(InputFileReader, ReadsAtMost64KiB) {
    QTemporaryDir dir;
    QFile file(dir.filePath("big.ipw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(200 * 1024, ' ') + "15\r\n");
    file.close();
    const InputFileRead read = ReadInputFile(file.fileName());
    // The first 64 KiB hold blanks alone: the number after them is never seen.
    EXPECT_EQ(read.error, kNoReadableValueReason);
    EXPECT_EQ(read.content.Number(1), 0);
}

TEST(ValueRules, ListsBoxesAndDirections) {
    EXPECT_EQ(RimDiameterItems().size(), 10);
    EXPECT_FALSE(RimDiameterItems().contains("11"));
    EXPECT_EQ(RimWidthItems().size(), 18);
    EXPECT_EQ(RimWidthItems().first(), "3");
    EXPECT_EQ(RimWidthItems()[1], "3.5");
    EXPECT_EQ(RimWidthItems().last(), "11.5");
    EXPECT_EQ(TyreWidthItems().size(), 17);
    EXPECT_EQ(TyreWidthItems().last(), "295");
    EXPECT_EQ(AspectRatioItems().size(), 11);
    EXPECT_EQ(AspectRatioItems().first(), "30");
    EXPECT_EQ(OffsetDirectionItems(), (QStringList{"＋", "－", "±"}));

    EXPECT_EQ(ListIndexForNumber(RimDiameterItems(), 15), 4);
    EXPECT_EQ(ListIndexForNumber(RimDiameterItems(), 11), -1);
    EXPECT_EQ(ListIndexForNumber(RimDiameterItems(), 0), -1);
    EXPECT_EQ(ListIndexForNumber(RimWidthItems(), 6.5), 7);
    // A number box gets the number's shortest text.
    EXPECT_EQ(ShortNumberText(0.0), "0");
    EXPECT_EQ(ShortNumberText(12.5), "12.5");
    EXPECT_EQ(ShortNumberText(-5.0), "-5");
    EXPECT_EQ(DirectionIndexForText("±"), 2);
    EXPECT_EQ(DirectionIndexForText(""), -1);
    EXPECT_EQ(DirectionIndexForText("+"), -1);
}

TEST(ApplyInputFile, AsIntoTheForm) {
    InputSet current;
    current.beforeRear.rimDiameterInch = "18";
    current.rearSameAsFrontBefore = true;
    QByteArray bytes = FixtureBytes("example.ipw");
    bytes.replace("16\r\n7\r\n\"\x81\x7c\"\r\n12", "11\r\n0\r\n\"\"\r\n-5");  // lines 13 to 16
    QStringList refused;
    const InputSet set = ApplyInputFile(ParseInputFile(bytes), current, &refused);
    EXPECT_EQ(set.beforeRear.rimDiameterInch, "18");  // 11 matches no item
    EXPECT_EQ(set.beforeRear.rimWidthInch, "");       // 0 matches no item
    EXPECT_EQ(set.beforeRear.offsetDirection, kNoDirection);
    EXPECT_EQ(set.beforeRear.offsetMm, "");  // -5 is refused
    EXPECT_EQ(refused, QStringList{"Text18"});
    EXPECT_FALSE(set.rearSameAsFrontBefore);  // the file has no ticks' block
    EXPECT_EQ(set.afterFront.offsetDirection, kOffsetZero);
    EXPECT_EQ(set.afterFront.offsetMm, "0");
}

TEST(ApplyInputFile, MissingLinesBecomeZeroInTheBoxes) {
    const InputSet set = ApplyInputFile(ParseInputFile("15\r\n6.5\r\n"), InputSet{});
    EXPECT_EQ(set.beforeFront.rimDiameterInch, "15");
    EXPECT_EQ(set.beforeFront.rimWidthInch, "6.5");
    EXPECT_EQ(set.beforeFront.offsetMm, "0");
    EXPECT_EQ(set.clearanceMm[kRR], "0");
    EXPECT_EQ(set.afterRear.tyreWidthMm, "");
}

// A value the form's boxes hold is put into the set whole, however many characters it
// takes: the 4-character limit is on typing only.
TEST(ApplyInputFile, BoxValuesStayWhole) {
    QByteArray bytes = FixtureBytes("fresh.ipw");
    QList<QByteArray> lines = bytes.split('\n');
    lines[3] = "12345\r";  // Text13
    lines[6] = ".125\r";   // FL clearance
    const InputSet set = ApplyInputFile(ParseInputFile(lines.join('\n')), InputSet{});
    EXPECT_EQ(set.beforeFront.offsetMm, "12345");
    EXPECT_EQ(set.clearanceMm[kFL], "0.125");
}

// Whether anything at all can be read from a file.
TEST(HasReadableValue, AnyNumberOrSign) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool readable;
    };
    const Case cases[] = {
        {"an input file", FixtureBytes("example.ipw"), true},
        {"a fresh form's file", FixtureBytes("fresh.ipw"), true},
        {"one number", "15", true},
        {"one quoted sign", "\"\x81\x7d\"", true},
        {"an empty file", "", false},
        {"empty lines", "\r\n\r\n\r\n", false},
        {"empty texts", "\"\"\r\n\"\"\r\n", false},
        {"words", "front,rear\r\nleft,right\r\n", false},
        {"UTF-16 with its byte order mark",
         QByteArray("\xff\xfe"
                    "1\0\r\0\n\0",
                    8),
         false},
        {"Japanese in UTF-8", QStringLiteral("前輪：15インチ\r\n").toUtf8(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasReadableValue(ParseInputFile(c.bytes)), c.readable) << c.what;
}

// What the user typed into a box comes back whole from a saved file, in its shortest
// decimal form, even where that is longer ("0.125" for ".125") than the box lets one type.
TEST(ApplyInputFile, TypedBoxTextsComeBackWhole) {
    // The offset box is on a 6.5 J wheel, whose offsets end at 95.25 mm: beyond, the box is
    // left empty.
    const struct {
        const char* typed;
        const char* reopened;
        const char* offsetReopened;
    } cases[] = {{".999", "0.999", "0.999"}, {".125", "0.125", "0.125"},
                 {"0.05", "0.05", "0.05"},   {".5", "0.5", "0.5"},
                 {"99.9", "99.9", ""},       {"9999", "9999", ""},
                 {"12.", "12", "12"},        {"", "0", "0"}};
    for (const auto& c : cases) {
        InputSet typed = ExampleFileSet();
        typed.beforeFront.offsetMm = c.typed;
        typed.clearanceMm[kRR] = c.typed;
        const InputSet reopened = ApplyInputFile(ParseInputFile(InputFileBytes(typed)), InputSet{});
        EXPECT_EQ(reopened.beforeFront.offsetMm, c.offsetReopened) << c.typed;
        EXPECT_EQ(reopened.clearanceMm[kRR], c.reopened) << c.typed;
    }
    EXPECT_EQ(ShortNumberText(0.125), "0.125");
    EXPECT_EQ(ShortNumberText(0.5), "0.5");
}

// The reasons a user reads when a file cannot be read or saved.
TEST(FileErrorReason, CommonCausesInJapanese) {
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "ファイルまたはフォルダが見つかりません。"},
        {EACCES, "アクセスする権限がありません。"},
        {EPERM, "アクセスする権限がありません。"},
        {EROFS, "読み取り専用の場所です。"},
        {ENOSPC, "ディスクの空き容量が足りません。"},
        {EISDIR, "フォルダです。"},
        {ENAMETOOLONG, "名前が長すぎます。"},
        {EIO, "ディスクの読み書き中にエラーが発生しました。"},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(FileErrorReason(error), reason) << error;
    // Rare causes keep the system's words and say their number.
    EXPECT_TRUE(FileErrorReason(EPROTO).endsWith(QStringLiteral("（エラー番号 %1）").arg(EPROTO)));
}
