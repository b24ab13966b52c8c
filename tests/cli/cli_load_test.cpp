// The load check on the command line: the "load" object of each axle in the JSON, its line
// in the table, and a value out of range in a file's load block.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "fixturebytes.h"
#include "printers.h"
#include "testdata.h"

using tarvelo::testing::Cli;
using tarvelo::testing::CliRun;
using tarvelo::testing::FixtureBytes;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;

namespace {

// tests/data/load.ipw: 230 kPa on both axles; front 91 JATMA to 91 XL, rear 94 JATMA to
// 91 JATMA.
const QByteArray kFrontLoad =
    R"("load":{"specifiedPressureKpa":230,"loadIndexBefore":91,"standardBefore":"JATMA",)"
    R"("capacityBeforeKg":600,"loadIndexAfter":91,"standardAfter":"XL","maxCapacityAfterKg":615,)"
    R"("recommendedPressureKpa":280,"capacityAfterKg":600,"band":2,"judgement":"OK"})";
const QByteArray kRearLoad =
    R"("load":{"specifiedPressureKpa":230,"loadIndexBefore":94,"standardBefore":"JATMA",)"
    R"("capacityBeforeKg":655,"loadIndexAfter":91,"standardAfter":"JATMA",)"
    R"("maxCapacityAfterKg":615,"recommendedPressureKpa":null,"capacityAfterKg":615,"band":3,)"
    R"("judgement":"NG"})";

QJsonObject AxleOf(const QByteArray& out, const char* axle) {
    return JsonLines(out)
        .value(0)["summary"]
        .toObject()["axles"]
        .toObject()[QLatin1StringView(axle)]
        .toObject();
}

// load.ipw with one line of its block replaced, saved in a folder of the test's.
QString LoadFileWithLine(const QTemporaryDir& dir, int line, const QByteArray& value) {
    QList<QByteArray> lines = FixtureBytes("load.ipw").split('\n');
    lines[line - 1] = value + '\r';
    const QString path = dir.filePath(QStringLiteral("car.ipw"));
    QFile file(path);
    const QByteArray bytes = lines.join('\n');
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
}

}  // namespace

TEST(CliLoad, JsonOfAFileWithTheBlockGivesEachAxlesCheck) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "load.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Each axle's load object follows its fitment figures.
    EXPECT_TRUE(run.out.contains(R"("rimFitBefore":"ok","rimFitAfter":"ok",)" + kFrontLoad +
                                 R"(},"rear":)"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(R"("rimFitBefore":"ok","rimFitAfter":"ok",)" + kRearLoad +
                                 R"(}},"corners":)"))
        << run.out.toStdString();
    // The sheet is the one of the file without the block.
    const CliRun without = Cli({"analyse", "--json", kTestData + "complete.ipw"});
    EXPECT_EQ(JsonLines(run.out).value(0)["fields"], JsonLines(without.out).value(0)["fields"]);
}

TEST(CliLoad, FileWithoutTheBlockGivesNull) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "complete.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* axle : {"front", "rear"}) {
        const QJsonObject object = AxleOf(run.out, axle);
        ASSERT_TRUE(object.contains("load")) << axle;
        EXPECT_TRUE(object["load"].isNull()) << axle;
    }
}

// An axle lacking one value of the check gives null; the other axle is checked.
TEST(CliLoad, AxleLackingAStandardGivesNull) {
    QTemporaryDir dir;
    const CliRun run = Cli({"analyse", "--json", LoadFileWithLine(dir, 47, "\"\"")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(AxleOf(run.out, "rear")["load"].isNull());
    EXPECT_TRUE(run.out.contains(kFrontLoad));
}

// A load index of 200 is named on standard error and left empty; the file is analysed.
TEST(CliLoad, ValueOutOfRangeIsReportedAndLeftEmpty) {
    QTemporaryDir dir;
    const QString path = LoadFileWithLine(dir, 44, "200");
    const CliRun run = Cli({"analyse", "--json", path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.err),
              "tarvelo-cli: " + path +
                  ": line 44 holds a load value that is not taken (load index 60 to 120, "
                  "pressure 150 to 450 kPa, standard JATMA, ETRTO or XL); read as empty\n");
    EXPECT_TRUE(AxleOf(run.out, "front")["load"].isNull());
    EXPECT_TRUE(run.out.contains(kRearLoad));
}

TEST(CliLoad, TableLineUnderEachAxle) {
    const CliRun run = Cli({"analyse", kTestData + "load.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(
        out.contains("メーター40km/h表示時の実速度：39.6 km/h（2007年以降の基準：適合）\n"
                     "リム幅の目安（推定）：変更前 適用リム幅の目安内（標準リム幅 6.5J、"
                     "適用リム幅 5.5〜7.5J） ≫ 変更後 適用リム幅の目安内（標準リム幅 7J、"
                     "適用リム幅 7〜8J）  リム装着時のタイヤ幅 213.6 mm ≫ 213.0 mm  車高 -3.3 mm\n"
                     "負荷能力（目安）：前輪  指定空気圧 230 kPa　変更前 91 JATMA 600 kg → "
                     "変更後 91 XL 600 kg（推奨空気圧 280 kPa）  OK  "
                     "空気圧を280kPaにすれば変更前と同等以上の負荷能力になります。\n"
                     "タイヤ外径：後輪"))
        << run.out.toStdString();
    EXPECT_TRUE(out.contains(
        "メーター40km/h表示時の実速度：39.8 km/h（2007年以降の基準：適合）\n"
        "リム幅の目安（推定）：変更前 適用リム幅の目安内（標準リム幅 7J、"
        "適用リム幅 6〜8J） ≫ 変更後 適用リム幅の目安内（標準リム幅 8.5J、"
        "適用リム幅 8〜9.5J）  リム装着時のタイヤ幅 233.1 mm ≫ 243.0 mm  車高 -1.8 mm\n"
        "負荷能力（目安）：後輪  指定空気圧 230 kPa　変更前 94 JATMA 655 kg → "
        "変更後 91 JATMA 最大 615 kg（推奨空気圧なし）  NG  "
        "負荷能力が不足します。ロードインデックスの大きいタイヤを選んでください。\n"
        "ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ"))
        << run.out.toStdString();
    // Without the block the table is as it always was.
    const QByteArray without = Cli({"analyse", kTestData + "complete.ipw"}).out;
    EXPECT_FALSE(without.contains("負荷能力"));
    QString expected = out;
    // Nor has it the load's findings under the judgement over every check.
    expected.remove(QRegularExpression(QStringLiteral("  [^\n]*：(空気圧を|負荷能力)[^\n]*\n")));
    expected.remove(QRegularExpression(QStringLiteral("負荷能力[^\n]*\n")));
    expected.replace(kTestData + "load.ipw", kTestData + "complete.ipw");
    EXPECT_EQ(expected, QString::fromUtf8(without));
}

// A result file holds no load values: the viewer's axles have no "load" key.
TEST(CliLoad, ViewerHasNoLoad) {
    const CliRun run = Cli({"view", "--json", kTestData + "analysed.rdw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(AxleOf(run.out, "front").contains("load"));
    EXPECT_FALSE(run.out.contains("\"load\""));
}
