/*
 * Tests the history store: the folded search form, turning an input file's bytes into a record,
 * the CSV export, and, through a fixture run once on SQLite and once on PostgreSQL, adding,
 * finding, getting, deleting and de-duplicating records. Each parameterised test opens a fresh,
 * empty history in its own temporary folder, and PostgreSQL runs are skipped when no test cluster
 * is given. SetBytes and MakeRecord build records from an analysed set, and Found reduces a
 * query's result to report numbers in the order the history returns them.
 */
#include "history/history.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include "core/files/inputfile.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "historyfixture.h"
#include "printers.h"

namespace tarvelo {
// Lets gtest print the driver by name in failure messages, rather than as the enum's raw bytes.
inline void PrintTo(HistorySettings::Driver driver, std::ostream* os) {
    *os << (driver == HistorySettings::Driver::kSqlite ? "SQLite" : "PostgreSQL");
}
}  // namespace tarvelo

namespace tarvelo::testing {
namespace {

QDateTime JapanTime(int year, int month, int day, int hour = 10) {
    // A fixed +9 h offset keeps results independent of the machine's time zone; for example,
    // JapanTime(2026, 12, 12, 23) is 14:00 UTC on the 12th.
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::OffsetFromUTC, 9 * 3600);
}

// The bytes of a complete set, one inch up, with the details given.
QByteArray SetBytes(const QString& customer, const QString& registration,
                    const QString& modelCode = QStringLiteral("DAA-ZVW50")) {
    // Every set differs only in customer, registration and model code; the chassis number is the
    // same for all of them.
    InputSet set = AnalysedSet();
    set.details = FullDetails();
    set.details.customer = customer;
    set.details.registration = registration;
    set.details.modelCode = modelCode;
    set.details.chassisNumber = QStringLiteral("GRS200-0012345");
    return InputFileBytes(set);
}

// The helper returns a value, so it uses EXPECT rather than ASSERT; on failure it gives a default
// record, and the test fails later at its own check.
HistoryRecord MakeRecord(const QByteArray& bytes, const QString& number, const QDateTime& at) {
    QString problem;
    const std::optional<HistoryRecord> record =
        RecordOf(bytes, number, at, QStringLiteral("タイヤ館 品川店"), &problem);
    EXPECT_TRUE(record) << problem.toStdString();
    return record.value_or(HistoryRecord{});
}

// Each test on an empty history of the driver it is given.
class HistoryOnEachDriver : public ::testing::TestWithParam<HistorySettings::Driver> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // For PostgreSQL each test gets its own database, and the outbox file still lives in the
        // temporary folder.
        if (GetParam() == HistorySettings::Driver::kPostgresql) {
            // GTEST_SKIP in SetUp skips the test body as well.
            if (!server_.Given()) GTEST_SKIP() << kNoServerMessage;
            database_ = std::make_unique<TestDatabase>(server_);
            settings_ = database_->Settings(folder_.filePath(QStringLiteral("outbox.sqlite3")));
        } else {
            // The tarvelo subfolder is not created here, so Open is given a path whose folder does
            // not exist yet.
            settings_.sqlitePath = folder_.filePath(QStringLiteral("tarvelo/history.sqlite3"));
        }
        QString problem;
        history_ = History::Open(settings_, &problem);
        ASSERT_TRUE(history_) << problem.toStdString();
    }

    // Expects a fresh add and returns the new id, which is used later by Get and Delete.
    qint64 Add(const QByteArray& bytes, const QString& number, const QDateTime& at) {
        const HistoryAdded added = history_->Add(MakeRecord(bytes, number, at));
        EXPECT_EQ(added.outcome, HistoryAdded::Outcome::kAdded) << added.problem.toStdString();
        return added.id;
    }

    // The numbers of the records a query finds, in their order.
    QStringList Found(const HistoryQuery& query) {
        // A failed Find yields an empty list, and the history's problem text is shown with the
        // failure.
        const std::optional<QList<HistoryRecord>> found = history_->Find(query);
        EXPECT_TRUE(found) << history_->problem().toStdString();
        QStringList numbers;
        for (const HistoryRecord& r : found.value_or(QList<HistoryRecord>{})) numbers << r.number;
        return numbers;
    }
    QStringList Found(const QString& text) {
        HistoryQuery query;
        query.text = text;
        return Found(query);
    }

    // Members are destroyed in reverse order, so history_ closes before database_ drops its
    // database and before folder_ removes the files.
    QTemporaryDir folder_;
    TestServer server_;
    std::unique_ptr<TestDatabase> database_;
    HistorySettings settings_;
    std::unique_ptr<History> history_;
};

// Folds full-width forms to ASCII, half-width katakana to full width and ASCII to lower case, and
// drops spaces (the ideographic one too), the hyphen variants and the minus sign.
TEST(HistorySearchForm, FoldsWidthSpacesHyphensAndAsciiCase) {
    EXPECT_EQ(HistorySearchForm(QStringLiteral("品川 300 あ 12-34")), u"品川300あ1234");
    EXPECT_EQ(HistorySearchForm(QStringLiteral("ＤＡＡ－ＺＶＷ５０")), u"daazvw50");
    EXPECT_EQ(HistorySearchForm(QStringLiteral("ﾌﾟﾘｳｽ\u3000A\u2010B\u2011C\u2012D\u2013E\u2212F")),
              u"プリウスabcdef");
}

// The finding texts carry a no-break space before "mm", exactly as the record stores them.
TEST(HistoryRecordOf, TakesTheTextsFromTheAnalysedSet) {
    const QByteArray bytes = FixtureBytes("details.ipw");
    QString problem;
    const std::optional<HistoryRecord> record =
        RecordOf(bytes, QStringLiteral("20261213-001"), JapanTime(2026, 12, 13),
                 QStringLiteral("タイヤ館"), &problem);
    ASSERT_TRUE(record) << problem.toStdString();
    EXPECT_EQ(record->customer, u"山田 太郎");
    EXPECT_EQ(record->registration, u"品川 300 あ 12-34");
    EXPECT_EQ(record->chassisNumber, u"ZVW50-1234567");
    EXPECT_EQ(record->modelCode, u"DAA-ZVW50");
    EXPECT_EQ(record->carName, u"プリウス");
    EXPECT_EQ(record->firstRegistration, u"2016-03");
    EXPECT_EQ(record->odometerKm, 42000);
    EXPECT_EQ(record->staff, u"佐藤");
    EXPECT_EQ(record->frontBefore, u"205/55R16 6.5J+45");
    EXPECT_EQ(record->frontAfter, u"215/45R17 7J+48");
    EXPECT_EQ(record->rearBefore, u"225/50R16 7J+40");
    EXPECT_EQ(record->rearAfter, u"245/40R17 8J+38");
    EXPECT_EQ(record->overall, u"NG");
    EXPECT_EQ(record->findings,
              (QStringList{QStringLiteral("後輪 右：タイヤが車体外側（−5.0\u00a0mm）"),
                           QStringLiteral("前輪 左・後輪 左：フェンダーとの余裕がほとんどない"
                                          "（8.0\u00a0mm／8.0\u00a0mm）")}));
    // The record keeps the input bytes unchanged, so the set can be opened again from history.
    EXPECT_EQ(record->input, bytes);
}

TEST(HistoryRecordOf, RefusesBytesThatAreNoInputFile) {
    QString problem;
    EXPECT_FALSE(RecordOf(QByteArray("\x01\x02 not a set"), QString(), JapanTime(2026, 12, 13),
                          QString(), &problem));
    // Bytes that are no input file give nullopt, and the reason is written to problem.
    EXPECT_EQ(problem, kNoReadableValueReason);
}

// The expected CSV opens with a UTF-8 BOM and ends rows in CRLF. A cell holding a comma is quoted,
// a cell starting with "=" gets an apostrophe in front, inner quotes are doubled, findings are
// joined by LF inside one quoted cell, and the time keeps its +09:00 offset.
TEST(HistoryCsv, WritesTheBomTheHeaderAndQuotedCells) {
    HistoryRecord r;
    r.id = 7;
    r.number = QStringLiteral("20261213-001");
    r.recordedAt = JapanTime(2026, 12, 13, 21);
    r.shop = QStringLiteral("店, 本店");
    r.customer = QStringLiteral("=1+2");
    r.odometerKm = 42000;
    r.frontBefore = QStringLiteral("205/55R16 6.5J+45");
    r.overall = QStringLiteral("NG");
    r.findings = QStringList{QStringLiteral("前輪：\"A\""), QStringLiteral("後輪：B")};
    EXPECT_EQ(HistoryCsv({r}),
              QByteArray("\xEF\xBB\xBF") +
                  QStringLiteral(
                      "ID,報告書番号,記録日時,店舗,担当者,お客様名,登録番号,車台番号,型式,車名,"
                      "初度登録,走行距離(km),前輪 変更前,前輪 変更後,後輪 変更前,後輪 変更後,"
                      "総合判定,指摘事項\r\n"
                      "7,20261213-001,2026-12-13T21:00:00+09:00,\"店, 本店\",,'=1+2,,,,,,42000,"
                      "205/55R16 6.5J+45,,,,NG,\"前輪：\"\"A\"\"\n後輪：B\"\r\n")
                      .toUtf8());
}

TEST_P(HistoryOnEachDriver, FindsARecordByEachFieldNormalised) {
    Add(FixtureBytes("details.ipw"), QStringLiteral("20261213-001"), JapanTime(2026, 12, 13));
    Add(SetBytes(QStringLiteral("鈴木 一郎"), QStringLiteral("足立 500 さ 99-01"),
                 QStringLiteral("DBA-GRS200")),
        QStringLiteral("20261213-002"), JapanTime(2026, 12, 13, 11));
    struct Case {
        const char16_t* text;
        QStringList numbers;
    };
    const QStringList first{QStringLiteral("20261213-001")};
    const QStringList second{QStringLiteral("20261213-002")};
    // The 11:00 record comes first: results are ordered newest first.
    const QStringList both{QStringLiteral("20261213-002"), QStringLiteral("20261213-001")};
    const Case cases[] = {
        {u"品川300あ1234", first},       // registration, without its spaces and hyphen
        {u"品川 300 あ 12－34", first},  // a full-width hyphen
        {u"山田", first},                // the customer's family name: two characters
        {u"山田太郎", first},            // the customer without the space
        {u"zvw50-1234567", first},       // chassis number, lower case
        {u"ＤＡＡ－ＺＶＷ５０", first},  // model code in full-width letters
        {u"ﾌﾟﾘｳｽ", both},                // car name in half-width katakana
        {u"20261213-002", second},       // report number
        {u"215/45R17", both},            // the size after the change
        {u"6.5J+45", both},              // the wheel before it
        {u"足", second},                 // one character
        {u"", both},                     // everything
        {u"品川300あ1235", {}},          // nothing
        {u"1234山田", {}},               // never across two fields
        {u"%", {}},                      // LIKE's signs are the text's own
        {u"_", {}},
    };
    // The case's text is streamed with each failure, so a failing case is named.
    for (const Case& c : cases) {
        EXPECT_EQ(Found(QString::fromUtf16(c.text)), c.numbers)
            << QString::fromUtf16(c.text).toStdString();
    }
}

// Date limits are whole local days and include both ends; "a" at 23:30 on the 12th in Japan falls
// on the 12th even though "b" at 00:00 on the 13th is 15:00 UTC on the 12th.
TEST_P(HistoryOnEachDriver, ListsTheDateRangeOfLocalDaysNewestFirst) {
    // 23:30 in Japan is still the 12th there, though the 12th's 14:30 in UTC.
    Add(SetBytes(QStringLiteral("A"), QStringLiteral("1")), QStringLiteral("a"),
        JapanTime(2026, 12, 12, 23).addSecs(1800));
    Add(SetBytes(QStringLiteral("B"), QStringLiteral("2")), QStringLiteral("b"),
        JapanTime(2026, 12, 13, 0));
    Add(SetBytes(QStringLiteral("C"), QStringLiteral("3")), QStringLiteral("c"),
        JapanTime(2026, 12, 14, 9));
    HistoryQuery query;
    EXPECT_EQ(Found(query), (QStringList{"c", "b", "a"}));
    query.from = QDate(2026, 12, 13);
    EXPECT_EQ(Found(query), (QStringList{"c", "b"}));
    query.to = QDate(2026, 12, 13);
    EXPECT_EQ(Found(query), (QStringList{"b"}));
    query.from.reset();
    EXPECT_EQ(Found(query), (QStringList{"b", "a"}));
    query.to.reset();
    // With no dates, a limit of 2 keeps the two newest: c and b.
    query.limit = 2;
    EXPECT_EQ(Found(query), (QStringList{"c", "b"}));
    query.limit = 0;
    // Every record carries the shop from MakeRecord, so any other shop finds nothing.
    query.shop = QStringLiteral("ほかの店");
    EXPECT_EQ(Found(query), QStringList{});
}

// Add then Get must round-trip every field, the id that Add assigned included.
TEST_P(HistoryOnEachDriver, GivesBackTheRecordAndItsBytesExactly) {
    const QByteArray bytes = FixtureBytes("details.ipw");
    const HistoryRecord made =
        MakeRecord(bytes, QStringLiteral("20261213-001"), JapanTime(2026, 12, 13, 21));
    const HistoryAdded added = history_->Add(made);
    ASSERT_EQ(added.outcome, HistoryAdded::Outcome::kAdded) << added.problem.toStdString();
    const std::optional<HistoryRecord> kept = history_->Get(added.id);
    ASSERT_TRUE(kept) << history_->problem().toStdString();
    HistoryRecord expected = made;
    expected.id = added.id;
    EXPECT_EQ(*kept, expected);
    EXPECT_EQ(kept->input, bytes);
    EXPECT_EQ(HistoryTimeText(kept->recordedAt), u"2026-12-13T21:00:00+09:00");
    // Find gives every field but the bytes.
    const auto found = history_->Find({});
    ASSERT_TRUE(found && found->size() == 1);
    expected.input.clear();
    EXPECT_EQ(found->front(), expected);
    // An unknown id gives nullopt without setting a problem: absence is not an error.
    EXPECT_FALSE(history_->Get(added.id + 1000));
    EXPECT_EQ(history_->problem(), QString());
}

TEST_P(HistoryOnEachDriver, DeletesForGood) {
    const qint64 id = Add(SetBytes(QStringLiteral("A"), QStringLiteral("1")), QStringLiteral("a"),
                          JapanTime(2026, 12, 13));
    Add(SetBytes(QStringLiteral("B"), QStringLiteral("2")), QStringLiteral("b"),
        JapanTime(2026, 12, 13));
    EXPECT_TRUE(history_->Delete(id));
    EXPECT_FALSE(history_->Get(id));
    EXPECT_EQ(Found(QString()), QStringList{"b"});
    // Deleting an id already gone returns false, and problem stays empty.
    EXPECT_FALSE(history_->Delete(id));
    EXPECT_EQ(history_->problem(), QString());
}

// The same bytes under the same number count as a duplicate, even with a later time, and return
// the first record's id. Under another number they are added. AddAll answers each record in order.
TEST_P(HistoryOnEachDriver, KeepsTheSameBytesWithTheSameNumberOnce) {
    const QByteArray bytes = SetBytes(QStringLiteral("A"), QStringLiteral("1"));
    const qint64 id = Add(bytes, QStringLiteral("a"), JapanTime(2026, 12, 13));
    const QList<HistoryAdded> again =
        history_->AddAll({MakeRecord(bytes, QStringLiteral("a"), JapanTime(2026, 12, 14)),
                          MakeRecord(bytes, QStringLiteral("b"), JapanTime(2026, 12, 14))});
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0].outcome, HistoryAdded::Outcome::kDuplicate);
    EXPECT_EQ(again[0].id, id);
    EXPECT_EQ(again[1].outcome, HistoryAdded::Outcome::kAdded);
    EXPECT_EQ(Found(QString()), (QStringList{"b", "a"}));
}

// A customer name and a report number full of SQL quoting are stored and searched as plain text.
TEST_P(HistoryOnEachDriver, KeepsANameThatLooksLikeSqlAsTyped) {
    const QString name = QStringLiteral("'); DROP TABLE records; --");
    const qint64 id =
        Add(SetBytes(name, QStringLiteral("1")), QStringLiteral("x'y"), JapanTime(2026, 12, 13));
    EXPECT_EQ(history_->Get(id).value_or(HistoryRecord{}).customer, name);
    EXPECT_EQ(Found(QStringLiteral("DROP TABLE")), QStringList{"x'y"});
    EXPECT_EQ(Found(QStringLiteral("');")), QStringList{"x'y"});
}

INSTANTIATE_TEST_SUITE_P(Drivers, HistoryOnEachDriver,
                         ::testing::Values(HistorySettings::Driver::kSqlite,
                                           HistorySettings::Driver::kPostgresql),
                         [](const auto& info) {
                             // Names the instances SQLite and PostgreSQL in test names, to match
                             // PrintTo.
                             return info.param == HistorySettings::Driver::kSqlite
                                        ? std::string("SQLite")
                                        : std::string("PostgreSQL");
                         });

}  // namespace
}  // namespace tarvelo::testing
