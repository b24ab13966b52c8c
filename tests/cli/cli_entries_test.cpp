// What a shop typed, read on the command line as the form reads it: an offset beyond its
// wheel refused, a result file refused with a pointer to `view`, the ticks a file keeps.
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

namespace {

// complete.ipw with the front offset before the change (line 4, Text13, on a 6.5 J wheel)
// replaced.
QString CompleteWithFrontOffset(const QTemporaryDir& dir, const QByteArray& offset) {
    QList<QByteArray> lines = FixtureBytes("complete.ipw").split('\n');
    lines[3] = offset + '\r';
    const QString path = dir.filePath(QStringLiteral("car.ipw"));
    EXPECT_TRUE(tarvelo::testing::WriteFile(path, lines.join('\n')));
    return path;
}

}  // namespace

TEST(CliEntries, OffsetBeyondTheWheelIsNamedAndLeftEmpty) {
    QTemporaryDir dir;
    const QString path = CompleteWithFrontOffset(dir, "9999");
    const CliRun run = Cli({"analyse", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("tarvelo-cli: %1: front wheel offset before the change holds "
                             "an offset of 9999 mm, beyond the wheel: at most 95.25 mm on a "
                             "6.5 J wheel; the box is left empty\n")
                  .arg(path));
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(u"変更前 前輪 ホイールオフセット量"));

    const CliRun json = Cli({"analyse", "--json", path});
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject object = JsonLines(json.out).value(0);
    EXPECT_EQ(object["complete"].toBool(true), false);
    EXPECT_EQ(object["missing"].toArray(), QJsonArray{QStringLiteral("Text13")});
    // The same in the size finder, which needs the wheel before the change.
    const CliRun sizes = Cli({"sizes", path});
    EXPECT_EQ(sizes.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(sizes.err).contains(u"front wheel offset before the change"));
}

TEST(CliEntries, OffsetAtTheLimitIsTaken) {
    QTemporaryDir dir;
    const CliRun run = Cli({"analyse", CompleteWithFrontOffset(dir, "95.25")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
}

// A result file is said to be one, with the command that shows it, for both commands that
// read input files; with --json it is the error object of an unreadable file.
TEST(CliEntries, ResultFileIsRefusedWithAPointerToView) {
    const QString path = kTestData + "analysed.rdw";
    const QString reason =
        QStringLiteral("このファイルは解析結果データ（*.rdw）です。ビューワで開いてください。");
    for (const char* command : {"analyse", "sizes"}) {
        const CliRun run = Cli({QString::fromLatin1(command), path});
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(QString::fromUtf8(run.err),
                  QStringLiteral("tarvelo-cli: %1: this is a result data file (*.rdw), not an "
                                 "input data file; `tarvelo-cli view` shows it\n")
                      .arg(path))
            << command;

        const CliRun json = Cli({QString::fromLatin1(command), "--json", path});
        EXPECT_EQ(json.exitCode, 2) << command;
        EXPECT_EQ(
            QString::fromUtf8(json.out),
            QStringLiteral("{\"schema\":1,\"file\":\"%1\",\"error\":\"%2\"}\n").arg(path, reason))
            << command;
    }
}

// A file saved with both ticks analyses complete without the options, as with them.
TEST(CliEntries, TicksOfTheFileAreHonoured) {
    const CliRun run = Cli({"analyse", kTestData + "same.ipw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const CliRun withOptions =
        Cli({"analyse", "--rear-same-before", "--rear-same-after", kTestData + "same.ipw"});
    EXPECT_EQ(run.out, withOptions.out);
    // The options still tick the boxes of a file without the block: its rear wheels are
    // empty, so without them it is incomplete.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("untied.ipw"));
    const QByteArray same = FixtureBytes("same.ipw");
    ASSERT_TRUE(tarvelo::testing::WriteFile(path, same.left(same.indexOf("\"SAME1\""))));
    EXPECT_EQ(Cli({"analyse", path}).exitCode, 1);
    const CliRun ticked = Cli({"analyse", "--rear-same-before", "--rear-same-after", path});
    EXPECT_EQ(ticked.exitCode, 0);
    EXPECT_EQ(ticked.out.mid(ticked.out.indexOf('\n')), run.out.mid(run.out.indexOf('\n')));
}
