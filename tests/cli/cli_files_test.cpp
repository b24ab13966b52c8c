// tarvelo-cli and its files: names as bytes, standard input, files that are not regular
// files, the result file never saved over the input, and every write checked.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli_runner.h"
#include "core/files/fileerror.h"
#include "printers.h"
#include "testdata.h"

using tarvelo::testing::CaseName;
using tarvelo::testing::Cli;
using tarvelo::testing::CliCall;
using tarvelo::testing::CliRun;
using tarvelo::testing::JsonLines;
using tarvelo::testing::kTestData;
using tarvelo::testing::ReadAll;
using tarvelo::testing::RunCli;

namespace {

const QByteArray kComplete = QFile::encodeName(kTestData + "complete.ipw");
const QByteArray kAnalysed = QFile::encodeName(kTestData + "analysed.rdw");
// The reason in the JSON, and as the English messages give it.
const QByteArray kNotRegular =
    "通常のファイルではありません（フォルダ、デバイス、FIFO、ソケットなど）。";
const QByteArray kNotRegularSaid = "not a regular file (a folder, a device, a FIFO or a socket)";

// The summary and fields of a file's line, which must not depend on how it was named.
QJsonObject Results(const QJsonObject& line) {
    QJsonObject results = line;
    results.remove("file");
    return results;
}

}  // namespace

// "テスト.ipw" in Shift_JIS, as an old archive holds it: not UTF-8, still opened.
TEST(CliFiles, NameThatIsNotUtf8) {
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.path()) + "/\x83\x65\x83\x58\x83\x67.ipw";
    ASSERT_EQ(::symlink(kComplete.constData(), name.constData()), 0);
    CliCall call;
    call.arguments = {"analyse", "--json", name, name + "x"};
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2);
    const QString shown = dir.path() + QStringLiteral("/\uFFFDe\uFFFDX\uFFFDg.ipw");
    EXPECT_EQ(lines[0]["file"].toString(), shown);
    EXPECT_TRUE(lines[0]["complete"].toBool());
    EXPECT_EQ(lines[1]["file"].toString(), shown + QStringLiteral("x"));
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("tarvelo-cli: ") + shown +
                  QStringLiteral("x: cannot read the file: no such file or folder\n"));
}

// "-" reads standard input and is named "-"; the results are those of the file itself.
TEST(CliFiles, StandardInput) {
    for (const auto& [command, file] :
         {std::pair{"analyse", kComplete}, std::pair{"view", kAnalysed}}) {
        CliCall call;
        call.arguments = {command, "--json", "-"};
        call.input = file;
        const CliRun fromInput = RunCli(call);
        call.arguments = {command, "--json", file};
        const CliRun byName = RunCli(call);
        EXPECT_EQ(fromInput.exitCode, 0) << command << fromInput.err.toStdString();
        const QList<QJsonObject> a = JsonLines(fromInput.out);
        const QList<QJsonObject> b = JsonLines(byName.out);
        ASSERT_EQ(a.size(), 1) << command;
        ASSERT_EQ(b.size(), 1) << command;
        EXPECT_EQ(a[0]["file"].toString(), "-") << command;
        EXPECT_EQ(Results(a[0]), Results(b[0])) << command;
        EXPECT_TRUE(a[0].contains("summary")) << command;
    }
}

// A FIFO with no writer would block a reader for ever; it is refused at once, like a
// folder or a device, and the other files are still worked through.
TEST(CliFiles, FilesThatAreNotRegularAreRefused) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("car.ipw"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const char* command : {"analyse", "view"}) {
        CliCall call;
        call.arguments = {command, "--json", fifo, folder, "/dev/zero"};
        const CliRun run = RunCli(call);
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_EQ(run.err,
                  "tarvelo-cli: " + fifo + ": cannot read the file: " + kNotRegularSaid +
                      "\ntarvelo-cli: " + folder + ": cannot read the file: " + kNotRegularSaid +
                      "\ntarvelo-cli: /dev/zero: cannot read the file: " + kNotRegularSaid + "\n")
            << command;
        EXPECT_EQ(run.out, "{\"schema\":1,\"file\":\"" + fifo + "\",\"error\":\"" + kNotRegular +
                               "\"}\n{\"schema\":1,\"file\":\"" + folder + "\",\"error\":\"" +
                               kNotRegular +
                               "\"}\n{\"schema\":1,\"file\":\"/dev/zero\",\"error\":\"" +
                               kNotRegular + "\"}\n")
            << command;
    }
}

// A file of which no value can be read is refused, as the input form refuses it, rather
// than analysed as an empty set.
TEST(CliFiles, InputFileWithNothingReadableIsRefused) {
    QTemporaryDir dir;
    const QByteArray empty = QFile::encodeName(dir.filePath("empty.ipw"));
    const QByteArray utf16 = QFile::encodeName(dir.filePath("utf16.ipw"));
    QFile(QFile::decodeName(empty)).open(QIODevice::WriteOnly);
    QFile file(QFile::decodeName(utf16));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QByteArray("\xff\xfe"
                   "1\0"
                   "6\0\r\0\n\0",
                   10));
    file.close();
    const QByteArray reason = "入力データとして読み取れる値が1つもありません。";
    CliCall call;
    call.arguments = {"analyse", "--json", empty, utf16, kComplete};
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    const QByteArray said = "no value in it can be read as input data";
    EXPECT_EQ(run.err, "tarvelo-cli: " + empty + ": cannot read the file: " + said +
                           "\ntarvelo-cli: " + utf16 + ": cannot read the file: " + said + "\n");
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0]["error"].toString(), QString::fromUtf8(reason));
    EXPECT_EQ(lines[1]["error"].toString(), QString::fromUtf8(reason));
    EXPECT_TRUE(lines[2]["complete"].toBool());
}

struct OutputCase {
    const char* name;
    QList<QByteArray> arguments;
    friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
};

class FullDiskTest : public ::testing::TestWithParam<OutputCase> {};

// Output that cannot be written is a failure, said on standard error.
TEST_P(FullDiskTest, StatusTwoAndAMessage) {
    CliCall call;
    call.arguments = GetParam().arguments;
    call.output = "/dev/full";
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "tarvelo-cli: cannot write to standard output: "
              "no space left on the disk\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, FullDiskTest,
                         ::testing::Values(OutputCase{"Version", {"--version"}},
                                           OutputCase{"Help", {"--help"}},
                                           OutputCase{"Table", {"analyse", kComplete}},
                                           OutputCase{"Json", {"view", "--json", kAnalysed}}),
                         CaseName());

// A message that cannot be written is a failure too, though nothing can say so.
TEST(CliFiles, StandardErrorThatCannotBeWritten) {
    QTemporaryDir dir;
    QByteArray bytes = ReadAll(kComplete);
    // Line 4, the offset box: it refuses "-45" and stays empty.
    bytes.replace(bytes.indexOf("\r\n45\r\n"), 6, "\r\n-45\r\n");
    const QString path = dir.filePath("car.ipw");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    CliCall call;
    call.arguments = {"analyse", QFile::encodeName(path)};
    const CliRun told = RunCli(call);
    EXPECT_EQ(told.exitCode, 1);
    EXPECT_TRUE(told.err.contains(": front wheel offset before the change holds characters"))
        << told.err.toStdString();
    call.errorOutput = "/dev/full";
    EXPECT_EQ(RunCli(call).exitCode, 2);
}

// A reader that stops reading (`| head`) is no failure: nothing is said, the status stays.
TEST(CliFiles, ReaderThatGoesAwayEndsTheWorkQuietly) {
    CliCall call;
    call.arguments = {"analyse", "--json", kComplete, kComplete};
    call.readerGone = true;
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
}

struct SaveCase {
    const char* name;
    // How the name given to --save-result leads to the input file "car.ipw".
    std::function<QByteArray(const QByteArray& folder)> target;
    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class SaveOverInputTest : public ::testing::TestWithParam<SaveCase> {};

// Saving the result over the input file would lose the input set; by whatever name the
// input is reached, the result is not saved and the input stays as it was.
TEST_P(SaveOverInputTest, InputIsProtected) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray input = folder + "/car.ipw";
    ASSERT_TRUE(QFile::copy(kTestData + "complete.ipw", QFile::decodeName(input)));
    const QByteArray target = GetParam().target(folder);
    CliCall call;
    call.arguments = {"analyse", "--save-result", target, input};
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvelo-cli: --save-result names the input file: " + target +
                           "\nTry 'tarvelo-cli --help' for more information.\n");
    EXPECT_EQ(ReadAll(input), ReadAll(kComplete));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveOverInputTest,
    ::testing::Values(
        SaveCase{"SameName", [](const QByteArray& folder) { return folder + "/car.ipw"; }},
        SaveCase{"OtherSpelling", [](const QByteArray& folder) { return folder + "/./car.ipw"; }},
        SaveCase{"SymbolicLink",
                 [](const QByteArray& folder) {
                     const QByteArray link = folder + "/link.rdw";
                     return ::symlink("car.ipw", link.constData()) == 0 ? link : QByteArray();
                 }},
        SaveCase{"HardLink",
                 [](const QByteArray& folder) {
                     const QByteArray link = folder + "/hard.rdw";
                     return ::link((folder + "/car.ipw").constData(), link.constData()) == 0
                                ? link
                                : QByteArray();
                 }}),
    CaseName());

TEST(CliFiles, SaveOverTheFileOnStandardInputIsRefused) {
    QTemporaryDir dir;
    const QByteArray input = QFile::encodeName(dir.filePath("car.ipw"));
    ASSERT_TRUE(QFile::copy(kTestData + "complete.ipw", QFile::decodeName(input)));
    CliCall call;
    call.arguments = {"analyse", "--save-result", input, "-"};
    call.input = input;
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("tarvelo-cli: --save-result names the input file: "))
        << run.err.toStdString();
    EXPECT_EQ(ReadAll(input), ReadAll(kComplete));
}

// A batch large enough to be shared among threads reports in the order of its files, on
// standard output and on standard error alike.
TEST(CliFiles, LargeBatchKeepsTheOrderOfItsFiles) {
    QTemporaryDir dir;
    CliCall call;
    call.arguments = {"analyse", "--json"};
    QByteArray expectedErrors;
    QList<QByteArray> names;
    for (int i = 0; i < 400; ++i) {
        const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("car%1.ipw").arg(i)));
        if (i % 3 == 0) {
            ASSERT_TRUE(QFile::copy(kTestData + "complete.ipw", QFile::decodeName(name)));
        } else if (i % 3 == 1) {
            ASSERT_TRUE(QFile::copy(kTestData + "example.ipw", QFile::decodeName(name)));
        } else {
            expectedErrors +=
                "tarvelo-cli: " + name + ": cannot read the file: no such file or folder\n";
        }
        names << name;
    }
    call.arguments += names;
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, expectedErrors);
    const QList<QJsonObject> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines[i]["file"].toString(), QFile::decodeName(names[i])) << i;
        EXPECT_EQ(lines[i].contains("error"), i % 3 == 2) << i;
        EXPECT_EQ(lines[i]["complete"].toBool(), i % 3 == 0) << i;
    }
}

// --save-result goes through the program's one writer: a FIFO named as the result file is
// neither opened (which would wait for a reader) nor replaced.
TEST(CliFiles, SaveResultRefusesAFifo) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("result.rdw"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    CliCall call;
    call.arguments = {"analyse", "--save-result", fifo, kComplete};
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(kNotRegularSaid));
    struct stat status {};
    ASSERT_EQ(::lstat(fifo.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"result.rdw"});
}
