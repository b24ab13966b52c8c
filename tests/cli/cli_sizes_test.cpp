/*
 * Checks the "sizes" command of tarvelo-cli from the outside. Each test starts the program through
 * the shared runner and reads its JSON lines or its table text. The output is held either against
 * fixed values or against the engine's own search, run in-process on the same file. SearchFile
 * rebuilds that engine answer through the read, apply, analyse and find steps. The two Listed
 * overloads turn JSON candidates and engine candidates into the same "size offset" strings, so
 * whole lists compare element by element. Parameterised suites cover refused argument lists and
 * the per-axle rim width options.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "cli_runner.h"
#include "core/analysis/analysis.h"
#include "core/analysis/numbers.h"
#include "core/analysis/sizefinder.h"
#include "core/files/inputfile.h"
#include "printers.h"
#include "testdata.h"

using namespace tarvelo;
using tarvelo::testing::CaseName;
using tarvelo::testing::CliRun;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;

namespace {

// Every run in this file uses a default CliCall: input from /dev/null, both outputs captured, the
// 60 second limit, and the inherited environment and working folder.
CliRun RunCli(const QStringList& arguments) {
    return tarvelo::testing::Cli(arguments);
}

// Every key a candidate object carries. The shape test sorts a copy because QJsonObject::keys()
// returns the keys sorted, not in written order; the written order is checked separately against
// the raw bytes.
const QStringList kCandidateKeys{
    "rimDiameterInch",    "tyreWidthMm",        "aspectRatioPct", "size",
    "diameterMm",         "meterErrorPct",      "band",           "speedAt40Kmh",
    "meets2007Rule",      "offsetMinMm",        "offsetMaxMm",    "standardRimInch",
    "approvedRimMinInch", "approvedRimMaxInch", "rimFit"};

// The engine's own answer for a file, to hold the command's output against.
SizeSearch SearchFile(const QString& path, const SizeLimits& limits) {
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value. After a read error the search still runs on whatever content came back, and the later
    // comparisons show the difference.
    const InputFileRead read = ReadInputFile(path);
    EXPECT_TRUE(read.error.isEmpty());
    // Starts from an empty InputSet, so only what the file sets takes part. Command-line choices
    // such as the rear-same flags are not applied here.
    return FindSizes(AnalyseSet(ApplyInputFile(read.content, InputSet{})), limits);
}

// A missing "axles" key or a missing axle gives an empty object, so later lookups yield empty
// arrays instead of failing outright.
QJsonObject AxleOf(const QJsonObject& top, const char* axle) {
    return top.value("axles").toObject().value(QLatin1StringView(axle)).toObject();
}

// "215/45R17 +50" for each candidate, in order.
QStringList Listed(const QJsonArray& candidates) {
    QStringList listed;
    for (const QJsonValue& c : candidates) {
        // offsetMinMm is read with toInt, so a missing or null minimum prints as 0.
        listed << c["size"].toString() + u' ' + QString::number(c["offsetMinMm"].toInt());
    }
    return listed;
}
QStringList Listed(const std::vector<SizeCandidate>& candidates) {
    QStringList listed;
    for (const SizeCandidate& c : candidates) {
        // Must build the string exactly as the JSON overload does, with a single space before
        // QString::number, for the list comparisons to hold.
        listed << SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch) + u' ' +
                      QString::number(c.offsetMinMm);
    }
    return listed;
}

}  // namespace

TEST(CliSizes, JsonOfACompleteFileHasTheDocumentedShape) {
    const QString file = kTestData + "complete.ipw";
    // --limit 1 is passed to show that the JSON is not cut. The front list below still holds all
    // 236 engine candidates.
    const CliRun run = RunCli({"sizes", "--json", "--limit", "1", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject& top = lines[0];
    // keys() comes back sorted, so this checks the set of keys, not their order.
    EXPECT_EQ(top.keys(),
              QStringList({"axles", "complete", "file", "missing", "missingLabels", "schema"}));
    EXPECT_EQ(top["schema"].toInt(), 1);
    EXPECT_EQ(top["file"].toString(), file);
    EXPECT_TRUE(top["complete"].toBool());
    EXPECT_EQ(top["missing"].toArray(), QJsonArray());
    EXPECT_EQ(top["missingLabels"].toArray(), QJsonArray());

    const QJsonObject front = AxleOf(top, "front");
    const QJsonObject rear = AxleOf(top, "rear");
    EXPECT_EQ(front.keys(), QStringList({"before", "candidates", "diameterBeforeMm"}));
    EXPECT_EQ(front["before"].toString(), "205/55R16");
    // An exact double comparison works because the output has one decimal and "631.9" parses to
    // the same double as the literal.
    EXPECT_EQ(front["diameterBeforeMm"].toDouble(), 631.9);
    EXPECT_EQ(rear["before"].toString(), "225/50R16");
    EXPECT_EQ(rear["diameterBeforeMm"].toDouble(), 631.4);

    // Every kept size, whatever --limit says, in the engine's order.
    const SizeSearch engine = SearchFile(file, SizeLimits{});
    EXPECT_EQ(Listed(front["candidates"].toArray()), Listed(engine.front.candidates));
    EXPECT_EQ(Listed(rear["candidates"].toArray()), Listed(engine.rear.candidates));
    // A fixed count as well, so a change in the engine that the CLI follows still shows up.
    EXPECT_EQ(front["candidates"].toArray().size(), 236);

    // ASSERT inside the loop stops at the first candidate with a wrong key set, instead of
    // reporting the same fault 236 times.
    for (const QJsonValue& c : front["candidates"].toArray()) {
        QStringList keys = kCandidateKeys;
        keys.sort();
        ASSERT_EQ(c.toObject().keys(), keys);
    }
    QJsonObject worked;
    // If a size appeared twice the last one would win. An absent size leaves worked empty, and
    // every check below fails.
    for (const QJsonValue& c : front["candidates"].toArray()) {
        if (c["size"].toString() == u"215/45R17") worked = c.toObject();
    }
    EXPECT_EQ(worked["rimDiameterInch"].toInt(), 17);
    EXPECT_EQ(worked["tyreWidthMm"].toInt(), 215);
    EXPECT_EQ(worked["aspectRatioPct"].toInt(), 45);
    EXPECT_EQ(worked["diameterMm"].toDouble(), 625.3);
    EXPECT_EQ(worked["meterErrorPct"].toDouble(), -1.0);
    EXPECT_EQ(worked["band"].toInt(), 2);
    EXPECT_EQ(worked["speedAt40Kmh"].toDouble(), 39.6);
    EXPECT_EQ(worked["meets2007Rule"].toBool(), true);
    EXPECT_EQ(worked["offsetMinMm"].toInt(), 50);
    EXPECT_TRUE(worked["offsetMaxMm"].isNull());
    EXPECT_EQ(worked["standardRimInch"].toDouble(), 7.0);
    // rimFit stays null when no rim width option is given.
    EXPECT_TRUE(worked["rimFit"].isNull());

    // Keys in the documented order, numbers with the one decimal the tables show.
    EXPECT_TRUE(run.out.startsWith("{\"schema\":1,\"file\":")) << run.out.left(80).toStdString();
    // The raw bytes show what the parsed checks cannot: the key order, and that whole numbers are
    // written with one decimal ("-1.0", "7.0") rather than as "-1" or "7".
    EXPECT_TRUE(run.out.contains(
        "{\"rimDiameterInch\":17,\"tyreWidthMm\":215,\"aspectRatioPct\":45,\"size\":"
        "\"215/45R17\",\"diameterMm\":625.3,\"meterErrorPct\":-1.0,\"band\":2,"
        "\"speedAt40Kmh\":39.6,\"meets2007Rule\":true,\"offsetMinMm\":50,\"offsetMaxMm\":null,"
        "\"standardRimInch\":7.0,\"approvedRimMinInch\":7.0,\"approvedRimMaxInch\":8.0,"
        "\"rimFit\":null}"));
}

// Both option forms, spaced and with "=", must be taken, and repeated --rim-diameter values
// collected. The engine run below is given {17, 18}, and the two lists must match.
TEST(CliSizes, LimitsReachTheSearch) {
    const QString file = kTestData + "complete.ipw";
    const CliRun run =
        RunCli({"sizes", "--json", "--rim-diameter", "18", "--rim-diameter=17", "--max-meter-error",
                "5", "--no-2007-rule", "--min-clearance", "7.5", "--max-inward", "20", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray candidates =
        AxleOf(JsonLines(run.out).value(0), "front")["candidates"].toArray();
    SizeLimits limits;
    limits.rimDiametersInch = {17, 18};
    limits.maxMeterErrorPct = 5;
    limits.require2007Rule = false;
    limits.minClearanceMm = 7.5;
    limits.maxInwardMm = 20;
    const SizeSearch engine = SearchFile(file, limits);
    // An empty engine list would let the list comparison pass with nothing in it.
    ASSERT_FALSE(engine.front.candidates.empty());
    EXPECT_EQ(Listed(candidates), Listed(engine.front.candidates));
    for (const QJsonValue& c : candidates) {
        EXPECT_TRUE(c["rimDiameterInch"].toInt() == 17 || c["rimDiameterInch"].toInt() == 18);
        EXPECT_LE(std::abs(c["meterErrorPct"].toDouble()), 5.0);
        // A null offsetMaxMm reads as 0 here, so with minimum offsets above 0 this also requires
        // an upper offset to be present.
        EXPECT_GE(c["offsetMaxMm"].toInt(), c["offsetMinMm"].toInt());
    }
}

TEST(CliSizes, TableShowsTheLimitsAndCutsTheList) {
    const CliRun run =
        RunCli({"sizes", "--limit", "2", "--rim-diameter", "17", "--rim-diameter=16",
                "--max-inward", "20", "--max-meter-error", "1", kTestData + "complete.ipw"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The second line names the limits in force. Rim diameters come out as 16・17 although they
    // were given as 17 then 16. The clearance of 10mm and the rule text appear although no option
    // set them.
    const QString expected =
        "== " + kTestData + "complete.ipw ==\n" +
        QStringLiteral(
            "条件： リム径 16・17  メーター誤差 ±1%以内  2007年1月以降の車の基準  クリアランス "
            "10mm以上  内側への移動 20mm以下\n"
            "前輪 ： 変更前 205/55R16  外径 631.9mm\n"
            "  サイズ      外径      メーター誤差  40km/h時の実速度  オフセット範囲  標準リム幅  "
            "適用リム幅\n"
            "  205/55R16   631.9mm   0.0%          40.0km/h          +45〜+65        6.5J        "
            "5.5〜7.5J\n"
            "  225/50R16   631.4mm   -0.1%         40.0km/h          +55〜+55        7J          "
            "6〜8J\n"
            "  （ほか 13 サイズ。--limit で表示数を変えられます）\n"
            "後輪 ： 変更前 225/50R16  外径 631.4mm\n"
            "  サイズ      外径      メーター誤差  40km/h時の実速度  オフセット範囲  標準リム幅  "
            "適用リム幅\n"
            "  225/50R16   631.4mm   0.0%          40.0km/h          +43〜+60        7J          "
            "6〜8J\n"
            "  205/55R16   631.9mm   +0.1%         40.0km/h          +33〜+70        6.5J        "
            "5.5〜7.5J\n"
            "  （ほか 12 サイズ。--limit で表示数を変えられます）\n");
    // The whole output is compared, column spacing included. With two rows shown, "ほか 13" and "ほか
    // 12" mean 15 front and 14 rear sizes passed the limits.
    EXPECT_EQ(QString::fromUtf8(run.out), expected);
}

TEST(CliSizes, IncompleteFileGivesTheMissingEntriesAndExitsOne) {
    const CliRun json = RunCli({"sizes", "--json", kTestData + "fresh.ipw"});
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject top = JsonLines(json.out).value(0);
    EXPECT_FALSE(top["complete"].toBool());
    // The order is the program's own, not sorted: "Combo1" comes after "Combo12".
    const QJsonArray missing{"Combo11", "Combo12", "Combo1", "Combo14", "Combo15",
                             "Combo16", "Combo17", "Combo2", "Combo19", "Combo20"};
    EXPECT_EQ(top["missing"].toArray(), missing);
    EXPECT_EQ(top["missingLabels"].toArray().size(), missing.size());
    // Labels run parallel to the names, so index 7 is the label of "Combo2".
    EXPECT_EQ(top["missingLabels"].toArray().at(7).toString(),
              QStringLiteral("変更前 後輪 ホイールオフセット方向"));
    // An incomplete file gets no search, so axles is an empty object.
    EXPECT_EQ(top["axles"].toObject(), QJsonObject());

    // The same file with the rear wheel taken from the front needs four entries less.
    const CliRun table = RunCli({"sizes", "--rear-same-before", kTestData + "fresh.ipw"});
    EXPECT_EQ(table.exitCode, 1);
    // In table mode the missing labels sit on one line after the warning, joined by "、".
    EXPECT_TRUE(
        table.out.contains("項目に未選択または未入力の項目があります。\n"
                           "未入力: 変更前 前輪 ホイールリム径、変更前 前輪 ホイールリム幅、"
                           "変更前 前輪 ホイールオフセット方向、変更前 前輪 タイヤ断面幅サイズ、"
                           "変更前 前輪 タイヤ扁平率、変更前 後輪 タイヤ断面幅サイズ、"
                           "変更前 後輪 タイヤ扁平率\n"))
        << table.out.toStdString();
}

TEST(CliSizes, UnreadableFileIsAnErrorObjectAndExitsTwo) {
    const CliRun run =
        RunCli({"sizes", "--json", kTestData + "nothing-here.ipw", kTestData + "complete.ipw"});
    // One unreadable file makes the status 2 even though the next file is fine.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("nothing-here.ipw")) << run.err.toStdString();
    // Processing goes on after the failure: one line per file, in the order given.
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].keys(), QStringList({"error", "file", "schema"}));
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(lines[0]["error"].toString().isEmpty());
    EXPECT_TRUE(lines[1]["complete"].toBool());
}

struct SizesUsageCase {
    const char* name;
    QStringList args;
    // complaint is a substring the standard error must contain.
    const char* complaint;
};

class CliSizesUsageTest : public ::testing::TestWithParam<SizesUsageCase> {};

TEST_P(CliSizesUsageTest, RefusedWithExitTwo) {
    QStringList args{"sizes"};
    // "sizes" is put in front, so each case lists only what follows the command.
    args << GetParam().args;
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(GetParam().complaint)) << run.err.toStdString();
    // One line of what was wrong and one pointing to --help.
    EXPECT_EQ(run.err.count('\n'), 2) << run.err.toStdString();
    // The last line must be exactly the help pointer.
    EXPECT_TRUE(run.err.endsWith("Try 'tarvelo-cli --help' for more information.\n"));
}

// ValueMissing puts the file first, so --limit is the last word with nothing after it.
// --rear-same-after is accepted by analyse, so UnknownOption shows that options are checked per
// command.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSizesUsageTest,
    ::testing::Values(
        SizesUsageCase{"NoFile", {"--json"}, "no file given"},
        SizesUsageCase{
            "RimNotInTheList",
            {"--rim-diameter", "11", "x.ipw"},
            "--rim-diameter takes one of 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, not 11"},
        SizesUsageCase{"NegativeMeterError",
                       {"--max-meter-error", "-1", "x.ipw"},
                       "--max-meter-error takes a percentage of 0 or more, not -1"},
        SizesUsageCase{"ClearanceNotANumber", {"--min-clearance", "ten", "x.ipw"}, "not ten"},
        SizesUsageCase{"InwardNotFinite", {"--max-inward=inf", "x.ipw"}, "not inf"},
        SizesUsageCase{"NegativeLimit", {"--limit", "-3", "x.ipw"}, "not -3"},
        SizesUsageCase{"ValueMissing", {"x.ipw", "--limit"}, "Missing value after '--limit'."},
        SizesUsageCase{
            "FlagWithAValue", {"--json=yes", "x.ipw"}, "Unexpected value after '--json'."},
        SizesUsageCase{
            "UnknownOption", {"--rear-same-after", "x.ipw"}, "unknown option: --rear-same-after"}),
    CaseName());

TEST(CliSizes, HelpNamesEveryOption) {
    const CliRun run = RunCli({"sizes", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--rear-same-before", "--rim-diameter", "--max-meter-error", "--no-2007-rule",
          "--min-clearance", "--max-inward", "--limit", "--json", "使い方:"}) {
        EXPECT_TRUE(run.out.contains(option)) << option;
    }
    // The top-level help also has to mention the sizes command.
    EXPECT_TRUE(RunCli({"--help"}).out.contains("tarvelo-cli sizes"));
}

// With 6 J rims, a size stays exactly when its approved rim range, widened by half an inch
// at each end, holds 6 J: within the range it is "ok", in the half inch beyond it asks for a
// check of the maker's table. Every size kept keeps its order and its offsets.
TEST(CliSizes, RimWidthKeepsTheSizesWhoseRangeHoldsIt) {
    const QString file = kTestData + "complete.ipw";
    const CliRun all = RunCli({"sizes", "--json", file});
    // Options after the file name are still taken, here --json after the path.
    const CliRun six = RunCli({"sizes", "--rim-width", "6", file, "--json"});
    ASSERT_EQ(six.exitCode, 0) << six.err.toStdString();
    for (const char* axle : {"front", "rear"}) {
        const QJsonArray before = AxleOf(JsonLines(all.out).value(0), axle)["candidates"].toArray();
        const QJsonArray after = AxleOf(JsonLines(six.out).value(0), axle)["candidates"].toArray();
        QStringList sizes;
        for (const QJsonValue& c : after) sizes << c["size"].toString();
        QStringList expected;
        for (const QJsonValue& c : before) {
            const double min = c["approvedRimMinInch"].toDouble();
            const double max = c["approvedRimMaxInch"].toDouble();
            // Every candidate must carry a real range, so the filter below never works on zeros.
            ASSERT_GT(min, 0) << c["size"].toString().toStdString();
            ASSERT_GE(max, min);
            // The half-inch widening at work: a size approved on 6.5 to 7.5 J stays (6.5 − 0.5 =
            // 6), while one approved on 7 to 8 J goes (7 − 0.5 = 6.5 > 6).
            if (min - 0.5 <= 6 && 6 <= max + 0.5) expected << c["size"].toString();
        }
        // Together these make sure the width actually removed some sizes and kept some, so the
        // equality below means something.
        ASSERT_LT(expected.size(), before.size()) << axle;
        ASSERT_FALSE(expected.isEmpty()) << axle;
        EXPECT_EQ(sizes, expected) << axle;
        for (const QJsonValue& c : after) {
            const double min = c["approvedRimMinInch"].toDouble();
            const double max = c["approvedRimMaxInch"].toDouble();
            const QString fit = c["rimFit"].toString();
            // "narrowCheck" only applies when 6 J lies below the minimum but within half an inch
            // of it, and "wideCheck" when it lies above the maximum.
            const char* wanted = 6 < min ? "narrowCheck" : 6 > max ? "wideCheck" : "ok";
            EXPECT_EQ(fit, QLatin1StringView(wanted)) << c["size"].toString().toStdString();
        }
        // Offsets and order are those of the search without a rim width.
        QStringList kept = Listed(before);
        // Keeps the lines of the unfiltered list whose size, the text before the first space, is
        // still present. The full "size offset" strings must then equal the filtered run's, so
        // offsets and order are unchanged.
        kept.removeIf(
            [&sizes](const QString& line) { return !sizes.contains(line.section(u' ', 0, 0)); });
        EXPECT_EQ(Listed(after), kept) << axle;
    }
    // 205/55R16 is approved on 5.5 to 7.5 J and stays; 285/35R17 (9.5 to 11 J) goes.
    EXPECT_TRUE(Listed(AxleOf(JsonLines(all.out).value(0), "front")["candidates"].toArray())
                    .join(u' ')
                    .contains(u"285/35R17"));
    QStringList frontSizes;
    for (const QJsonValue& c : AxleOf(JsonLines(six.out).value(0), "front")["candidates"].toArray())
        frontSizes << c["size"].toString();
    EXPECT_TRUE(frontSizes.contains(u"205/55R16"));
    EXPECT_FALSE(frontSizes.contains(u"285/35R17"));
}

struct RimWidthCase {
    const char* name;
    QStringList options;
    const char* front;  // the rim fit of 215/45R17 (standard rim 7 J), or "null"
    const char* rear;   // the rim fit of 245/40R17 (standard rim 8.5 J), "null" or "not listed"
    // The text the table's second, limits line must end with.
    const char* limitsLine;
};

class CliSizesRimWidthTest : public ::testing::TestWithParam<RimWidthCase> {};

TEST_P(CliSizesRimWidthTest, EachAxleTakesItsOwnRimWidth) {
    const RimWidthCase& c = GetParam();
    // These looser limits are shared by every case; the case's own options come after them and
    // before the file.
    QStringList args{"sizes", "--json", "--max-meter-error", "5", "--no-2007-rule"};
    args << c.options << kTestData + "complete.ipw";
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject top = JsonLines(run.out).value(0);
    // Gives "null" for a null rimFit and "not listed" when the size is absent, so one string
    // covers all three outcomes.
    auto fitOf = [&top](const char* axle, const char* size) {
        for (const QJsonValue& candidate : AxleOf(top, axle)["candidates"].toArray()) {
            if (candidate["size"].toString() == QLatin1StringView(size)) {
                const QJsonValue fit = candidate["rimFit"];
                return fit.isNull() ? QStringLiteral("null") : fit.toString();
            }
        }
        return QStringLiteral("not listed");
    };
    EXPECT_EQ(fitOf("front", "215/45R17"), QLatin1StringView(c.front));
    EXPECT_EQ(fitOf("rear", "245/40R17"), QLatin1StringView(c.rear));

    // The same arguments without --json give the table. section(1, 1) is its second line, after
    // the "== file ==" heading.
    args.removeAll(QStringLiteral("--json"));
    const CliRun table = RunCli(args);
    EXPECT_TRUE(
        QString::fromUtf8(table.out).section(u'\n', 1, 1).endsWith(QString::fromUtf8(c.limitsLine)))
        << table.out.toStdString();
}

// Traced with the rule of the test above. At 7.5 J the rear 245/40R17 is narrowCheck, so its
// approved range starts just above 7.5 J. At 7 J it is dropped, and at 10 J it is wideCheck. A
// width given for one axle leaves the other's fit null and shows 全て for it. The later
// --rim-width-rear replaces only the rear width set by --rim-width.
INSTANTIATE_TEST_SUITE_P(
    Options, CliSizesRimWidthTest,
    ::testing::Values(
        RimWidthCase{"NoRimWidth", {}, "null", "null", "クリアランス 10mm以上"},
        RimWidthCase{"BothAxles", {"--rim-width", "7.5"}, "ok", "narrowCheck", "リム幅 7.5J"},
        RimWidthCase{"TooNarrowIsNotListed",
                     {"--rim-width-rear", "7"},
                     "null",
                     "not listed",
                     "リム幅 前輪 全て・後輪 7J"},
        RimWidthCase{
            "FrontOnly", {"--rim-width-front", "8"}, "ok", "null", "リム幅 前輪 8J・後輪 全て"},
        RimWidthCase{"RearOverridesBoth",
                     {"--rim-width", "7", "--rim-width-rear=10"},
                     "ok",
                     "wideCheck",
                     "リム幅 前輪 7J・後輪 10J"}),
    CaseName());

TEST(CliSizes, RimWidthMustBeOneOfTheList) {
    // 7.2 lies between the half-inch steps, so it is refused even though it is a valid number.
    const CliRun run = RunCli({"sizes", "--rim-width-rear", "7.2", "x.ipw"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(
        run.err.contains("--rim-width-rear takes one of 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, "
                         "7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, not 7.2"))
        << run.err.toStdString();
    // A word instead of a number is refused with the same "not ..." ending.
    EXPECT_TRUE(RunCli({"sizes", "--rim-width", "seven", "x.ipw"}).err.contains("not seven"));
    const CliRun help = RunCli({"sizes", "--help"});
    for (const char* option : {"--rim-width", "--rim-width-front", "--rim-width-rear"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}
