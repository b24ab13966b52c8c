// The mounting values on the command line: "mounting" in analyse's JSON, the mounting
// findings with their places, and a refused value of the block named on standard error.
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
using namespace Qt::StringLiterals;

namespace {

// "check where level: text" of every mounting finding, in their order.
QStringList MountingFindings(const QJsonObject& line) {
    // The eight checks that count as mounting findings; findings of any other check are skipped.
    static const QStringList kMounting{"pcd",        "bore",      "thread",      "seat",
                                       "engagement", "closedNut", "boltOnStuds", "stackedSpacers"};
    QStringList found;
    // A missing summary or findings gives an empty array through Qt's toObject and toArray, so
    // such a line yields an empty list.
    for (const QJsonValue& value : line["summary"].toObject()["findings"].toArray()) {
        const QJsonObject f = value.toObject();
        if (!kMounting.contains(f["check"].toString())) continue;
        // For example, check "pcd", where "front", level "OK" and text "PCD 5×114.3 が一致" give "pcd
        // front OK: PCD 5×114.3 が一致".
        found << f["check"].toString() + u' ' + f["where"].toString() + u' ' +
                     f["level"].toString() + QStringLiteral(": ") + f["text"].toString();
    }
    return found;
}

}  // namespace

TEST(CliMounting, JsonGivesTheValuesAndTheFindingsOfEachAxle) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "mount.ipw"});
    // The exit status is 0 although the overall result below is NG, so the status does not follow
    // the verdict.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.contains(
        R"("torqueNm":103,"spacer":"なし"},"mounting":{)"
        R"("car":{"pcd":{"holes":5,"circleMm":114.3},"hubMm":60.1,"fastening":"NUT",)"
        R"("thread":"M12x1.5","studProtrusionMm":22.5},)"
        R"("wheel":{"pcd":{"holes":5,"circleMm":114.3},"boreMm":73.1,"seat":"TAPER60","padMm":10},)"
        R"("nuts":{"thread":"M12x1.5","seat":"TAPER60","kind":"CLOSED","depthMm":20},)"
        R"("spacers":{"front":{"kind":"SLIPON","thicknessMm":5,"count":2},)"
        R"("rear":{"kind":"BOLTON","thicknessMm":15,"count":null}},)"
        R"("boltOnSpacer":{"pcd":{"holes":5,"circleMm":100},"thread":"M12x1.25","spigotMm":56.1},)"
        R"("hubRing":{"outerMm":73.1,"innerMm":60.1}},"work":null})"))
        << run.out.toStdString();
    // The first JSON line is the only one, for the one input file.
    const QJsonObject line = JsonLines(run.out).value(0);
    EXPECT_EQ(
        MountingFindings(line),
        QStringList({
            u"pcd front OK: PCD 5×114.3 が一致"_s,
            u"pcd rear NG: ホイールの PCD 5×114.3 はスペーサーの 5×100 と違います（取り付けられません）"_s,
            u"bore front OK: ハブリング 73.1→60.1"_s,
            u"bore rear NG: ハブリング 73.1×60.1 が合いません（73.1×56.1 が必要）"_s,
            u"thread front OK: ねじが一致（M12×1.5）"_s,
            u"thread rear NG: ナットのねじ M12×1.5 がスペーサーのボルトの M12×1.25 と違います"_s,
            u"seat front OK: 座面が一致（60° テーパー）"_s,
            u"seat rear OK: 座面が一致（60° テーパー）"_s,
            u"engagement front NG: ねじ掛かり 2.5 mm（1.7 回転）：10 mm 未満"_s,
            u"closedNut front OK: 袋ナットの深さ 20 mm に収まる"_s,
            u"boltOnStuds rear NG: ハブボルトがスペーサー面から 7.5 mm 突き出します"_s,
            u"stackedSpacers front CHECK: スリップオンスペーサーの2枚重ね"_s,
        }));
    // Any NG finding, five of them here, makes the overall result NG.
    EXPECT_EQ(line["summary"].toObject()["overall"].toString(), "NG");
    // The front wheel stands 10 mm further out on its two spacers: the combination after the
    // change shows the effective offset, +38 for the wheel's own +48.
    const QString front =
        line["fields"].toObject()["F4_WTF_Kumiawase_New_TXT"].toObject()["text"].toString();
    // The 10 mm comes from the front spacers in the JSON above: thicknessMm 5 times count 2, so 48
    // − 10 gives +38.
    EXPECT_TRUE(front.contains(u"+38"_s)) << front.toStdString();
}

TEST(CliMounting, FileWithoutTheBlockGivesNull) {
    const CliRun run = Cli({"analyse", "--json", kTestData + "report.ipw"});
    // report.ipw has the report block but no mounting block. "mounting" is then null, neither
    // absent nor an empty object, and no mounting finding is made.
    EXPECT_TRUE(JsonLines(run.out).value(0)["mounting"].isNull());
    EXPECT_TRUE(MountingFindings(JsonLines(run.out).value(0)).isEmpty());
}

TEST(CliMounting, RefusedValueIsNamedAndLeftEmpty) {
    QTemporaryDir dir;
    QList<QByteArray> lines = FixtureBytes("mount.ipw").split('\n');
    lines[77 - 1] = "\"BALL15\"\r";  // the wheel's seat
    const QString path = dir.filePath("car.ipw");
    ASSERT_TRUE(WriteFile(path, lines.join('\n')));
    const CliRun run = Cli({"analyse", "--json", path});
    // A refused mounting value leaves the set complete: exit 0 and one line on standard error.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.err),
              "tarvelo-cli: " + path +
                  QStringLiteral(": line 77 holds a mounting value that is not taken (lengths "
                                 "above 0 up to 999.99 mm with at most two decimals, PCD holes "
                                 "3 to 6, spacer count 1 or 2, texts from their lists); read as "
                                 "empty\n"));
    const QJsonObject mounting = JsonLines(run.out).value(0)["mounting"].toObject();
    EXPECT_TRUE(mounting["wheel"].toObject()["seat"].isNull());
    // Only the refused value becomes null; the wheel's bore, read from another line, keeps its
    // value.
    EXPECT_EQ(mounting["wheel"].toObject()["boreMm"].toDouble(), 73.1);
}
