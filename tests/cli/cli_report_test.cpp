// The report details on the command line: "details" in analyse's JSON, a refused value of the
// report block named on standard error.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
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
using tarvelo::testing::WriteFile;

TEST(CliDetails, JsonOfAFileWithTheBlockGivesEveryDetail) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "report.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.contains(
        R"(}}},"details":{"customer":"山田 太郎","carName":"プリウス","modelCode":"DAA-ZVW50",)"
        R"("registration":"品川 300 あ 12-34","chassisNumber":"ZVW50-1234567",)"
        R"("firstRegistration":"2016-03","odometerKm":42000,"staff":"佐藤",)"
        R"("notes":["ナットは新品に交換しました。","～ 冬用タイヤ保管中 －","","",""],)"
        R"("pcd":"5-114.3","hub":"73.1→60.1 リング","nuts":"M12×1.5 60°テーパー 21HEX",)"
        R"("torqueNm":103,"spacer":"なし"}})"))
        << run.out.toStdString();
    // The sheet and the load checks are those of the file without the block.
    const CliRun without = Cli({"analyse", "--json", kTestData + "load.ipw"});
    QJsonObject object = JsonLines(run.out).value(0);
    object.remove("details");
    object["file"] = JsonLines(without.out).value(0)["file"];
    QJsonObject plain = JsonLines(without.out).value(0);
    EXPECT_TRUE(plain["details"].isNull());
    plain.remove("details");
    EXPECT_EQ(object, plain);
}

TEST(CliDetails, IncompleteSetKeepsItsDetails) {
    QTemporaryDir dir;
    QByteArray block = FixtureBytes("details.ipw").mid(FixtureBytes("complete.ipw").size());
    QByteArray empty;
    for (int i = 0; i < 36; ++i) empty += "\r\n";
    const QString path = dir.filePath("car.ipw");
    ASSERT_TRUE(WriteFile(path, empty + block));
    const CliRun run = Cli({"analyse", "--json", path});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject details = JsonLines(run.out).value(0)["details"].toObject();
    EXPECT_EQ(details["customer"].toString(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(details["notes"].toArray().size(), 5);
}

TEST(CliDetails, RefusedValueIsNamedAndLeftEmpty) {
    QTemporaryDir dir;
    QList<QByteArray> lines = FixtureBytes("details.ipw").split('\n');
    lines[54 - 1] = "1000\r";  // the torque
    const QString path = dir.filePath("car.ipw");
    ASSERT_TRUE(WriteFile(path, lines.join('\n')));
    const CliRun run = Cli({"analyse", "--json", path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.err),
              "tarvelo-cli: " + path +
                  QStringLiteral(": line 54 holds a report detail that is not taken (texts of at "
                                 "most 60 characters without double quotes or line breaks, "
                                 "first registration as YYYY-MM, odometer up to 9999999 km, "
                                 "torque up to 999 N·m); read as empty\n"));
    const QJsonObject details = JsonLines(run.out).value(0)["details"].toObject();
    EXPECT_EQ(details["torqueNm"].toInt(), 0);
    EXPECT_EQ(details["spacer"].toString(), QStringLiteral("なし"));
}
