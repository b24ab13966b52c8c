// The report number drawn from the counter in the state folder: one after another on a day,
// again from 001 on another, and never stopping a report when the counter cannot be used.
#include "core/files/reportnumber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "core/files/statefiles.h"

using namespace tarvelo;

namespace {

class ReportNumberTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        saved_ = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", dir_.path().toUtf8());
    }
    void TearDown() override {
        QFile::setPermissions(StateFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_STATE_HOME", saved_);
    }
    static QByteArray Counter() {
        QFile file(ReportCounterPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    static void WriteCounter(const QByteArray& bytes) {
        QDir().mkpath(StateFolder());
        QFile file(ReportCounterPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
    QByteArray saved_;
};

const QDate kDay(2026, 12, 13);

}  // namespace

TEST_F(ReportNumberTest, CountsWithinADayAndStartsAgainOnAnother) {
    EXPECT_EQ(ReportCounterPath(), dir_.path() + QStringLiteral("/tarvelo/report-number"));
    EXPECT_EQ(NextReportNumber(kDay), QStringLiteral("20261213-001"));
    EXPECT_EQ(NextReportNumber(kDay), QStringLiteral("20261213-002"));
    EXPECT_EQ(NextReportNumber(kDay.addDays(1)), QStringLiteral("20261214-001"));
    // A report dated back on the first day goes on from its count, not from 001 again.
    EXPECT_EQ(NextReportNumber(kDay), QStringLiteral("20261213-003"));
    EXPECT_EQ(Counter(), "20261213 3\n20261214 1\n");
}

TEST_F(ReportNumberTest, GoesOnPastTheThreeDigitsAndForgetsTheOldestDays) {
    WriteCounter("20261213 999\n");
    EXPECT_EQ(NextReportNumber(kDay), QStringLiteral("20261213-1000"));
    QByteArray days;
    for (int i = 0; i < kReportCounterDays; ++i)
        days += QDate(2020, 1, 1).addDays(i).toString(u"yyyyMMdd").toLatin1() + " 5\n";
    WriteCounter(days);
    EXPECT_EQ(NextReportNumber(kDay), QStringLiteral("20261213-001"));
    const QByteArray kept = Counter();
    EXPECT_FALSE(kept.startsWith("20200101 "));
    EXPECT_TRUE(kept.startsWith("20200102 5\n"));
    EXPECT_TRUE(kept.endsWith("20261213 1\n"));
    EXPECT_EQ(NextReportNumber(QDate(2020, 1, 2)), QStringLiteral("20200102-006"));
}

// A counter that cannot be read, understood or written gives no number and is left as it
// was: a number drawn by starting again could be one already printed.
TEST_F(ReportNumberTest, NoNumberWhenTheCounterCannotBeUsed) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"words", "twelve\n"}, Case{"a day without its count", "20261213\n"},
                          Case{"a count of zero", "20261213 0\n"},
                          Case{"bytes that are no text", QByteArray("\x81\x00\xff", 3)}}) {
        WriteCounter(c.bytes);
        EXPECT_EQ(NextReportNumber(kDay), std::nullopt) << c.name;
        EXPECT_EQ(Counter(), c.bytes) << c.name;
    }
    // A folder in the counter's place cannot be read.
    QFile::remove(ReportCounterPath());
    ASSERT_TRUE(QDir().mkpath(ReportCounterPath()));
    EXPECT_EQ(NextReportNumber(kDay), std::nullopt);
    ASSERT_TRUE(QDir().rmdir(ReportCounterPath()));
    // A file in the state folder's place: the folder cannot be made.
    ASSERT_TRUE(QDir(StateFolder()).removeRecursively());
    QFile blocker(StateFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(NextReportNumber(kDay), std::nullopt);
    ASSERT_TRUE(blocker.remove());
    EXPECT_EQ(NextReportNumber(QDate()), std::nullopt);
}

TEST_F(ReportNumberTest, NoNumberWhenTheFolderCannotBeWritten) {
    WriteCounter("20261213 1\n");
    ASSERT_TRUE(QFile::setPermissions(StateFolder(), QFile::ReadOwner | QFile::ExeOwner));
    if (QFile(StateFolder() + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "the folder stays writable (run as root)";
    EXPECT_EQ(NextReportNumber(kDay), std::nullopt);
    EXPECT_EQ(Counter(), "20261213 1\n");
}

TEST_F(ReportNumberTest, WaitsForAnotherProgramAndGivesNothingWhileItHoldsTheCounter) {
    QDir().mkpath(StateFolder());
    QLockFile other(ReportCounterPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(NextReportNumber(kDay), std::nullopt);
    other.unlock();
    EXPECT_EQ(NextReportNumber(kDay), QStringLiteral("20261213-001"));
}

TEST(ReportNumberText, TypedNumberIsATextOfAtMostTwentyCharacters) {
    EXPECT_EQ(ReportNumberProblem(QString()), QString());
    EXPECT_EQ(ReportNumberProblem(QStringLiteral("No.２０２６－１２１３－００１")), QString());
    EXPECT_EQ(ReportNumberProblem(QString(21, QChar(u'9'))),
              QStringLiteral("21文字あります。20文字までにしてください。"));
    EXPECT_EQ(ReportNumberProblem(QStringLiteral("12\t3")),
              QStringLiteral("タブ (U+0009)は使えません。"));
}
