// The fitment figures on the command line: the keys of analyse --json and view --json, and
// the lines of the table.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "printers.h"
#include "testdata.h"

using namespace tarvelo;
using tarvelo::testing::Cli;
using tarvelo::testing::CliRun;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;
using tarvelo::testing::StretchedSet;
using tarvelo::testing::WriteFile;

namespace {

struct KeyValue {
    const char* key;
    QJsonValue value;
};

// The figures of tests/data/complete.ipw: 205/55R16 6.5J +45 to 215/45R17 7J +48 in front
// with FL 10 and FR 12.5, 225/50R16 7J +40 to 245/40R17 8J +38 at the rear with RL 20 and
// RR 7.
const std::vector<std::pair<const char*, std::vector<KeyValue>>> kAxles{
    {"front",
     {{"rideHeightChangeMm", -3.3},
      {"standardRimBeforeInch", 6.5},
      {"standardRimAfterInch", 7.0},
      {"approvedRimMinBeforeInch", 5.5},
      {"approvedRimMaxBeforeInch", 7.5},
      {"approvedRimMinAfterInch", 7.0},
      {"approvedRimMaxAfterInch", 8.0},
      {"widthOnRimBeforeMm", 213.6},
      {"widthOnRimAfterMm", 213.0},
      {"rimFitBefore", "ok"},
      {"rimFitAfter", "ok"}}},
    {"rear",
     {{"rideHeightChangeMm", -1.8},
      {"standardRimBeforeInch", 7.0},
      {"standardRimAfterInch", 8.5},
      {"approvedRimMinBeforeInch", 6.0},
      {"approvedRimMaxBeforeInch", 8.0},
      {"approvedRimMinAfterInch", 8.0},
      {"approvedRimMaxAfterInch", 9.5},
      {"widthOnRimBeforeMm", 233.1},
      {"widthOnRimAfterMm", 243.0},
      {"rimFitBefore", "ok"},
      {"rimFitAfter", "ok"}}},
};
const std::vector<std::pair<const char*, std::vector<KeyValue>>> kCorners{
    {"FL",
     {{"estimatedClearanceAfterMm", 13.3},
      {"wheelEdgeClearanceBeforeMm", 21.6},
      {"wheelEdgeClearanceAfterMm", 18.2}}},
    {"FR",
     {{"estimatedClearanceAfterMm", 15.8},
      {"wheelEdgeClearanceBeforeMm", 24.1},
      {"wheelEdgeClearanceAfterMm", 20.7}}},
    {"RL",
     {{"estimatedClearanceAfterMm", 13.1},
      {"wheelEdgeClearanceBeforeMm", 35.0},
      {"wheelEdgeClearanceAfterMm", 20.3}}},
    {"RR",
     {{"estimatedClearanceAfterMm", 0.1},
      {"wheelEdgeClearanceBeforeMm", 22.0},
      {"wheelEdgeClearanceAfterMm", 7.3}}},
};

void ExpectFigures(const QJsonObject& summary, const char* how) {
    for (const auto& [axle, values] : kAxles) {
        const QJsonObject object = summary["axles"].toObject()[QLatin1StringView(axle)].toObject();
        for (const KeyValue& v : values)
            EXPECT_EQ(object[QLatin1StringView(v.key)], v.value)
                << how << ' ' << axle << ' ' << v.key;
    }
    for (const auto& [corner, values] : kCorners) {
        const QJsonObject object =
            summary["corners"].toObject()[QLatin1StringView(corner)].toObject();
        for (const KeyValue& v : values)
            EXPECT_EQ(object[QLatin1StringView(v.key)], v.value)
                << how << ' ' << corner << ' ' << v.key;
    }
}

// The lines of the table that start with the given text.
QStringList LinesStartingWith(const QByteArray& out, const QString& start) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        if (line.startsWith(start)) lines << line;
    }
    return lines;
}

}  // namespace

// Analysed from the input file, and viewed from the result file the analysis saved: the
// stored texts give the same figures.
TEST(CliFitment, NewKeysOfTheCompleteFileAnalysedAndViewed) {
    QTemporaryDir dir;
    const QString result = dir.filePath("car.rdw");
    const CliRun analysed =
        Cli({"analyse", "--json", "--save-result", result, kTestData + "complete.ipw"});
    ASSERT_EQ(analysed.exitCode, 0) << analysed.err.toStdString();
    ExpectFigures(JsonLines(analysed.out).value(0)["summary"].toObject(), "analysed");

    const CliRun viewed = Cli({"view", "--json", result});
    ASSERT_EQ(viewed.exitCode, 0) << viewed.err.toStdString();
    ExpectFigures(JsonLines(viewed.out).value(0)["summary"].toObject(), "viewed");
    EXPECT_EQ(JsonLines(viewed.out).value(0)["schema"].toInt(), 1);
}

TEST(CliFitment, TableLinesOfTheCompleteFile) {
    const CliRun run = Cli({"analyse", kTestData + "complete.ipw"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(
        LinesStartingWith(run.out, QStringLiteral("リム幅の目安")),
        QStringList({QStringLiteral("リム幅の目安（推定）：変更前 適用リム幅の目安内（標準リム幅 "
                                    "6.5J、適用リム幅 5.5〜7.5J） ≫ 変更後 適用リム幅の目安内"
                                    "（標準リム幅 7J、適用リム幅 7〜8J）  "
                                    "リム装着時のタイヤ幅 213.6 mm ≫ 213.0 mm  車高 -3.3 mm"),
                     QStringLiteral("リム幅の目安（推定）：変更前 適用リム幅の目安内（標準リム幅 "
                                    "7J、適用リム幅 6〜8J） ≫ 変更後 適用リム幅の目安内"
                                    "（標準リム幅 8.5J、適用リム幅 8〜9.5J）  "
                                    "リム装着時のタイヤ幅 233.1 mm ≫ 243.0 mm  車高 -1.8 mm")}));
    const QStringList corners = LinesStartingWith(run.out, QStringLiteral("推定クリアランス"));
    ASSERT_EQ(corners.size(), 4);
    EXPECT_EQ(corners[0], QStringLiteral("推定クリアランス（リム幅考慮）：13.3 mm  "
                                         "ホイール端クリアランス：21.6 mm ≫ 18.2 mm"));
    EXPECT_EQ(corners[3], QStringLiteral("推定クリアランス（リム幅考慮）：0.1 mm  "
                                         "ホイール端クリアランス：22.0 mm ≫ 7.3 mm"));
    // Each axle's line follows its 40 km/h reading, each corner's its movement line.
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    const qsizetype front = lines.indexOf(corners[0]);
    ASSERT_GT(front, 0);
    EXPECT_TRUE(lines[front - 1].startsWith(QStringLiteral("ﾀｲﾔ内側移動　 前輪（左）")));
}

// 215/45R17 on 7 J at +48 changed to 215/40R17 on 9 J at +35 with a clearance of 10: the
// tyre's lettering would be inside by the sheet's nominal widths, but the wheel's own edge
// stands 23.5 mm outside the body.
TEST(CliFitment, StretchedWheelOutsideTheBody) {
    const InputSet set = StretchedSet();
    QTemporaryDir dir;
    const QString path = dir.filePath("stretched.ipw");
    ASSERT_TRUE(WriteFile(path, InputFileBytes(set)));

    const CliRun json = Cli({"analyse", "--json", path});
    const QJsonObject summary = JsonLines(json.out).value(0)["summary"].toObject();
    const QJsonObject fl = summary["corners"].toObject()["FL"].toObject();
    EXPECT_EQ(fl["wheelEdgeClearanceAfterMm"], -23.5);
    EXPECT_EQ(fl["estimatedClearanceAfterMm"], -13.2);
    const QJsonObject front = summary["axles"].toObject()["front"].toObject();
    EXPECT_EQ(front["rimFitAfter"], "wideCheck");
    EXPECT_EQ(front["standardRimAfterInch"], 7.5);
    EXPECT_EQ(front["approvedRimMinAfterInch"], 7.0);
    EXPECT_EQ(front["approvedRimMaxAfterInch"], 8.5);

    const CliRun table = Cli({"analyse", path});
    EXPECT_EQ(LinesStartingWith(table.out, QStringLiteral("推定クリアランス")).value(0),
              QStringLiteral("推定クリアランス（リム幅考慮）：-13.2 mm  ホイール端クリアランス："
                             "14.9 mm ≫ -23.5 mm  ホイールが車体外側"));
    EXPECT_TRUE(table.out.contains(
        QStringLiteral(
            "変更後 やや広い（適用リム幅を要確認）（標準リム幅 7.5J、適用リム幅 7〜8.5J）")
            .toUtf8()));
}

// A result file whose front combination after the change cannot be read, and whose rear
// clearances are missing: the table says so where the window's panels would.
TEST(CliFitment, ViewSaysWhatCannotBeShown) {
    const CliRun run = Cli({"view", kTestData + "short.rdw"});
    EXPECT_EQ(
        LinesStartingWith(run.out, QStringLiteral("推定クリアランス")),
        QStringList(
            {QStringLiteral("推定クリアランス：組み合わせが読み取れないため表示できません"),
             QStringLiteral("推定クリアランス：組み合わせが読み取れないため表示できません"),
             QStringLiteral("推定クリアランス：クリアランスが読み取れないため表示できません"),
             QStringLiteral("推定クリアランス：クリアランスが読み取れないため表示できません")}));
    const QJsonObject summary = JsonLines(Cli({"view", "--json", kTestData + "short.rdw"}).out)
                                    .value(0)["summary"]
                                    .toObject();
    for (const char* corner : {"FL", "FR", "RL", "RR"}) {
        const QJsonObject object =
            summary["corners"].toObject()[QLatin1StringView(corner)].toObject();
        EXPECT_TRUE(object["estimatedClearanceAfterMm"].isNull()) << corner;
        EXPECT_TRUE(object["wheelEdgeClearanceAfterMm"].isNull()) << corner;
    }
}
