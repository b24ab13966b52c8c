// The inspection certificate on the command line: the certificate command's JSON Lines and
// table, a refused file, and analyse --certificate deciding a cargo car's estimate.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "core/files/inputfile.h"
#include "examplesets.h"
#include "printers.h"
#include "testdata.h"

using tarvelo::testing::Cli;
using tarvelo::testing::CliCall;
using tarvelo::testing::CliRun;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;
using tarvelo::testing::RunCli;
using tarvelo::testing::WriteFile;
using namespace Qt::StringLiterals;

namespace {

// The fixture's line, key for key: the owner's fields it holds are nowhere.
const QByteArray kCargoLine =
    R"({"schema":1,"file":"-","registration":"品川 400 さ 12","chassisNumber":"CR123-45678",)"
    R"("modelCode":"ABF-CR123","carName":"ミホン","firstRegistration":"2018-04",)"
    R"("kind":"registered","use":"cargo","vehicleWeightKg":1200,"grossWeightKg":null,)"
    R"("seating":2,"axleWeightsKg":{"ff":750,"fr":null,"rf":null,"rr":500},)"
    R"("typeNumber":"12345","classNumber":"0009","expiry":"2026-04-09",)"
    R"("warnings":["車両総重量「２０，０００（１８，０００）」は一つの数として読めないため、)"
    R"(読み込みません。"]})"
    "\n";

// A car 7 mm inside its front-left fender going to a wheel 10 mm further out: the estimate
// with the tyre on its rim is −3.0 mm.
QString EstimateMinusThreeFile(const QTemporaryDir& dir) {
    using namespace tarvelo;
    // Only the offset differs from the stock wheel. The first of the four clearances, "7", is the
    // front-left one that the tests read.
    WheelTyreSpec after = tarvelo::testing::kStock16;
    after.offsetMm = u"35"_s;
    const InputSet set =
        tarvelo::testing::BothAxles(tarvelo::testing::kStock16, after, {"7", "25", "25", "25"});
    const QString path = dir.filePath(u"minus3.ipw"_s);
    // EXPECT rather than ASSERT, so the path is returned even if writing fails, and the later run
    // then fails visibly.
    EXPECT_TRUE(WriteFile(path, InputFileBytes(set)));
    return path;
}

// Returns the first front-left estimatedClearance finding as "level: text", or an empty string, so
// a missing finding shows up as a mismatch against the expected text.
QString EstimateFinding(const QJsonObject& line) {
    for (const QJsonValue& value : line["summary"].toObject()["findings"].toArray()) {
        const QJsonObject f = value.toObject();
        if (f["check"] == u"estimatedClearance"_s && f["where"] == u"FL"_s)
            return f["level"].toString() + u": "_s + f["text"].toString();
    }
    return {};
}

}  // namespace

TEST(CliCertificate, JsonLinesHoldEveryKeyAndNoOwner) {
    CliCall call;
    call.arguments = {"certificate", "--json", "-"};
    call.input = QFile::encodeName(kTestData + u"certificate_cargo.json"_s);
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The output is compared byte for byte with kCargoLine, so key order, null fields and the file
    // field "-" all matter.
    EXPECT_EQ(run.out, kCargoLine);
    EXPECT_FALSE(run.out.contains("見本"));
}

TEST(CliCertificate, TheTableNamesEachField) {
    // Without --json the command prints the labelled table instead of JSON Lines.
    const CliRun run = Cli({"certificate", kTestData + u"certificate_cargo.json"_s});
    EXPECT_EQ(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    // On failure the whole output is printed, so a changed label is easy to spot.
    EXPECT_TRUE(out.contains(u"  登録番号：品川 400 さ 12\n"_s)) << run.out.toStdString();
    EXPECT_TRUE(out.contains(u"  用途：貨物\n"_s));
    EXPECT_TRUE(out.contains(u"  前前軸重：750 kg\n"_s));
    EXPECT_TRUE(out.contains(u"  注意：車両総重量"_s));
}

TEST(CliCertificate, AFileThatIsNoCertificateIsAnError) {
    QTemporaryDir dir;
    const QString junk = dir.filePath(u"junk.txt"_s);
    // ASSERT, because running against a file that was never written would test nothing.
    ASSERT_TRUE(WriteFile(junk, "hello\n"));
    const CliRun run =
        Cli({"certificate", "--json", junk, kTestData + u"certificate_cargo.json"_s});
    // The refused file makes the exit code 2, yet the next file is still read: one JSON line comes
    // back per file, in argument order.
    EXPECT_EQ(run.exitCode, 2);
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(
        lines[0]["error"].toString().startsWith(u"車検証の二次元コードとして読めません。"_s));
    EXPECT_EQ(lines[1]["use"], u"cargo"_s);
}

// The estimate of −3 mm is 要確認 on a passenger car and NG on a cargo car.
TEST(CliCertificate, AnalyseWithACargoCarsCertificateMakesTheEstimateNg) {
    QTemporaryDir dir;
    const QString input = EstimateMinusThreeFile(dir);
    // Without a certificate the car is null and the same estimate is only CHECK.
    const CliRun plain = Cli({"analyse", "--json", input});
    EXPECT_EQ(EstimateFinding(JsonLines(plain.out).value(0)),
              u"CHECK: リム装着時、タイヤがはみ出す（10mm未満）"_s);
    EXPECT_EQ(JsonLines(plain.out).value(0)["car"], QJsonValue::Null);

    const CliRun cargo =
        Cli({"analyse", "--json", "--certificate", kTestData + u"certificate_cargo.json"_s, input});
    EXPECT_EQ(cargo.exitCode, 0);
    const QJsonObject line = JsonLines(cargo.out).value(0);
    EXPECT_EQ(EstimateFinding(line),
              u"NG: リム装着時、タイヤがはみ出す（貨物車ははみ出しを認めない）"_s);
    EXPECT_EQ(line["summary"].toObject()["overall"], u"NG"_s);
    EXPECT_EQ(line["car"].toObject()["use"], u"cargo"_s);
    // 500 is the rear-right weight from the fixture, which shows the certificate's axle weights
    // reach the output.
    EXPECT_EQ(line["car"].toObject()["axleWeightsKg"].toObject()["rr"], 500);
    EXPECT_EQ(line["details"].toObject()["registration"], u"品川 400 さ 12"_s);
    EXPECT_EQ(line["details"].toObject()["firstRegistration"], u"2018-04"_s);
    // The complex weight is said once, on standard error.
    EXPECT_EQ(QString::fromUtf8(cargo.err),
              u"tarvelo-cli: "_s + kTestData +
                  u"certificate_cargo.json: 車両総重量「２０，０００（１８，０００）」は一つの"
                  u"数として読めないため、読み込みません。\n"_s);
}

TEST(CliCertificate, AnUnreadableCertificateStopsBeforeAnyFile) {
    QTemporaryDir dir;
    const QString input = EstimateMinusThreeFile(dir);
    // The input file is given as the certificate too, which the certificate reader refuses; the
    // run stops with nothing on standard output.
    const CliRun run = Cli({"analyse", "--json", "--certificate", input, input});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.contains(": the certificate cannot be read: ")) << run.err.toStdString();
}

// report takes the certificate too: the PDF is written with it, and an unreadable one writes
// none.
TEST(CliCertificate, ReportTakesTheCertificate) {
    QTemporaryDir dir;
    const QString input = EstimateMinusThreeFile(dir);
    const QString pdf = dir.filePath(u"car.pdf"_s);
    const CliRun written = Cli({"report", "--number", "1", "--certificate",
                                kTestData + u"certificate_cargo.json"_s, "--output", pdf, input});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    // Only the PDF header is checked, not what the pages show.
    EXPECT_TRUE(tarvelo::testing::FileBytes(pdf).startsWith("%PDF-"));

    const QString none = dir.filePath(u"none.pdf"_s);
    const CliRun refused =
        Cli({"report", "--number", "1", "--certificate", input, "--output", none, input});
    // With an unreadable certificate the run fails with exit code 2, and no file appears at the
    // output path.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_FALSE(QFile::exists(none));
}
