/*
 * Implements the history command. Run sends the first word to Find, Show, Open, Export, Delete or
 * AddFiles; each parses its own options, opens the shop's history through OpenHistory, and ends
 * through Console::Finish. Find and Export share QueryOf, which turns --from, --to, --limit,
 * --shop and the leftover words into a HistoryQuery. Show, Open and Delete share IdOf, and Show
 * and Open also share RecordById. AddFiles reads files one by one and commits them in batches
 * through AddAll, printing one line per file after each commit. RecordInHistory records one input
 * file for callers outside this file.
 */
#include "cli/historycommand.h"

#include <unistd.h>

#include <QFileInfo>

#include "cli/fileargument.h"
#include "cli/jsonreport.h"
#include "cli/jsonwriter.h"
#include "cli/messages.h"
#include "cli/terminaltext.h"
#include "core/files/datafile.h"
#include "core/files/safesave.h"
#include "core/files/shopsettings.h"
#include "history/history.h"

namespace tarvelo::cli {

namespace {

// Option names shared by several subcommands, so the CommandLine and the reads below use the same
// strings.
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kLimit = QStringLiteral("limit");
const QString kShop = QStringLiteral("shop");
const QString kOutput = QStringLiteral("output");
const QString kCsv = QStringLiteral("csv");

// How many files an import records in one transaction: each batch is reported once it is
// committed, so a killed import loses at most the batch it was working on.
constexpr int kImportBatch = 100;

// Pins the local time to the UTC offset in force at this moment, so the recorded time carries a
// fixed offset instead of a time zone.
QDateTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc());
}

// The reason goes to standard error; the caller only has to finish with status 2 when nothing is
// returned.
std::unique_ptr<History> OpenHistory(Console& console) {
    QString problem;
    std::unique_ptr<History> history = OpenShopHistory(&problem);
    if (!history) console.Complain(Say(Message::HistoryNotOpened).arg(Reason(problem)));
    return history;
}

// The width a terminal gives a text: two columns for the wide characters of East Asia.
int ColumnsOf(const QString& text) {
    int columns = 0;
    for (const uint c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString Change(const QString& before, const QString& after) {
    // Gives an empty cell when both sides are empty, and a full-width dash for one missing side:
    // "195/65R15 → －".
    if (before.isEmpty() && after.isEmpty()) return QString();
    return (before.isEmpty() ? QStringLiteral("－") : before) + u" → " +
           (after.isEmpty() ? QStringLiteral("－") : after);
}

// "CHECK" becomes 要確認, an empty key becomes 未判定, and any other key is shown as it is.
QString OverallWords(const QString& key) {
    if (key == u"CHECK") return QStringLiteral("要確認");
    return key.isEmpty() ? QStringLiteral("未判定") : key;
}

// Builds every row first so each column's width is known before anything is written. Row cells
// pass through ShownOnTerminal before measuring, so the widths count what the terminal will show.
void WriteTable(Console& console, const QList<HistoryRecord>& records) {
    QList<QStringList> rows{{QStringLiteral("ID"), QStringLiteral("日時"), QStringLiteral("番号"),
                             QStringLiteral("登録番号"), QStringLiteral("お客様名"),
                             QStringLiteral("車名"), QStringLiteral("前輪 変更前 → 変更後"),
                             QStringLiteral("判定")}};
    for (const HistoryRecord& r : records) {
        rows << QStringList{QString::number(r.id),
                            r.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                            r.number,
                            r.registration,
                            r.customer,
                            r.carName,
                            Change(r.frontBefore, r.frontAfter),
                            OverallWords(r.overall)};
        for (QString& cell : rows.back()) cell = ShownOnTerminal(cell);
    }
    // widths[i] is the widest cell of column i in terminal columns.
    QList<int> widths(rows.front().size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], ColumnsOf(row[i]));
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            line += row[i];
            // Each cell but the last is padded to its column's width plus two spaces. If column 0
            // is 3 wide, "ID" (2 columns) gets 3 spaces and "125" gets 2.
            if (i + 1 < row.size()) line += QString(widths[i] - ColumnsOf(row[i]) + 2, u' ');
        }
        // Each line goes through Write, so a long listing is flushed in 256 KiB blocks rather than
        // held whole.
        console.Write(QByteArray(line.toUtf8() + '\n'));
    }
}

// Writes one record as one JSON object on its own line, so Find with --json gives JSON Lines.
void WriteJson(Console& console, const HistoryRecord& r) {
    JsonWriter json(console.Out());
    json.BeginObject();
    json.Integer("schema", kJsonSchema);
    // The ID is written from its decimal text, which keeps a 64-bit ID whole.
    json.Number("id", QString::number(r.id));
    json.Word("number", r.number);
    json.String("recordedAt", HistoryTimeText(r.recordedAt));
    json.Word("shop", r.shop);
    json.Word("staff", r.staff);
    json.Word("customer", r.customer);
    json.Word("registration", r.registration);
    json.Word("chassisNumber", r.chassisNumber);
    json.Word("modelCode", r.modelCode);
    json.Word("carName", r.carName);
    json.Word("firstRegistration", r.firstRegistration);
    // A reading of 0 or below is passed as no value, not as the number.
    json.Integer("odometerKm", r.odometerKm > 0 ? std::optional<int>(r.odometerKm) : std::nullopt);
    json.BeginObject("sizes");
    json.BeginObject("front");
    json.Word("before", r.frontBefore);
    json.Word("after", r.frontAfter);
    json.EndObject();
    json.BeginObject("rear");
    json.Word("before", r.rearBefore);
    json.Word("after", r.rearAfter);
    json.EndObject();
    json.EndObject();
    json.Word("overall", r.overall);
    json.BeginArray("findings");
    for (const QString& finding : r.findings) json.String(finding);
    json.EndArray();
    json.EndObject();
    json.EndLine();
}

// Labels are fixed text; every value passes through ShownOnTerminal. The findings follow the
// labelled lines, each indented by two spaces.
void WriteShown(Console& console, const HistoryRecord& r) {
    const QList<std::pair<const char16_t*, QString>> lines{
        {u"ID", QString::number(r.id)},
        {u"報告書番号", r.number},
        {u"記録日時", HistoryTimeText(r.recordedAt)},
        {u"店舗", r.shop},
        {u"担当者", r.staff},
        {u"お客様名", r.customer},
        {u"登録番号", r.registration},
        {u"車台番号", r.chassisNumber},
        {u"型式", r.modelCode},
        {u"車名", r.carName},
        {u"初度登録", r.firstRegistration},
        {u"走行距離", r.odometerKm > 0 ? QString::number(r.odometerKm) + u" km" : QString()},
        {u"前輪", Change(r.frontBefore, r.frontAfter)},
        {u"後輪", Change(r.rearBefore, r.rearAfter)},
        {u"総合判定", OverallWords(r.overall)},
    };
    QString text;
    for (const auto& [label, value] : lines)
        text += QString::fromUtf16(label) + u"：" + ShownOnTerminal(value) + u'\n';
    for (const QString& finding : r.findings) text += u"  " + ShownOnTerminal(finding) + u'\n';
    console.Write(text.toUtf8());
}

// The query of find and export.
std::optional<HistoryQuery> QueryOf(Console& console, const CommandLine& line, int* status) {
    // The two date options are read in one loop over pointers to their names; the pointer, not the
    // text, decides which end of the query a day fills.
    HistoryQuery query;
    for (const QString* option : {&kFrom, &kTo}) {
        if (!line.IsSet(*option)) continue;
        const QDate day = DateOption(line.Value(*option));
        // On a refused value the usage error is stored in *status and nothing is returned, so the
        // caller returns that status.
        if (!day.isValid()) {
            *status = UsageError(console, u"--" + *option +
                                              u" takes a day from 2000-01-01 to 2099-12-31 "
                                              u"written as YYYY-MM-DD, not " +
                                              QString::fromUtf8(line.Value(*option)));
            return std::nullopt;
        }
        (option == &kFrom ? query.from : query.to) = day;
    }
    if (line.IsSet(kLimit)) {
        bool ok = false;
        // toInt fails on text such as "ten" and on values beyond int. A limit of 0 is accepted.
        const int limit = line.Value(kLimit).toInt(&ok);
        if (!ok || limit < 0) {
            *status = UsageError(console, u"--limit takes a whole number of 0 or more, not " +
                                              QString::fromUtf8(line.Value(kLimit)));
            return std::nullopt;
        }
        query.limit = limit;
    }
    // The shop name is decoded from UTF-8, since the parser gives the bytes back unchanged.
    if (line.IsSet(kShop)) query.shop = QString::fromUtf8(line.Value(kShop));
    const QList<QByteArray> words = line.Files();
    QStringList text;
    for (const QByteArray& word : words) text << QString::fromUtf8(word);
    // The leftover words are joined with single spaces: `find 品川 500` searches for "品川 500". With
    // no words the text is empty.
    query.text = text.join(u' ');
    return query;
}

// The ID a command is given, or nothing after a usage error.
std::optional<qint64> IdOf(Console& console, const CommandLine& line, int* status) {
    const QList<QByteArray> words = line.Files();
    // Exactly one word is needed. Two words give "give one ID"; "0", "-3" or "12a" give the
    // whole-number message.
    bool ok = words.size() == 1;
    const qint64 id = ok ? words.front().toLongLong(&ok) : 0;
    if (!ok || id <= 0) {
        *status =
            UsageError(console, words.size() == 1 ? u"the ID is a whole number above 0, not " +
                                                        QString::fromUtf8(words.front())
                                                  : QStringLiteral("give one ID"));
        return std::nullopt;
    }
    return id;
}

// The records of a query, from the shop's history; nothing, said on standard error, when the
// history cannot be opened or read.
std::optional<QList<HistoryRecord>> FindRecords(Console& console, const HistoryQuery& query) {
    // The history object exists only for this call; problem() is read before it is destroyed.
    const std::unique_ptr<History> history = OpenHistory(console);
    if (!history) return std::nullopt;
    std::optional<QList<HistoryRecord>> found = history->Find(query);
    if (!found) console.Complain(Say(Message::HistoryNotRead).arg(Reason(history->problem())));
    return found;
}

// find: parse, build the query, read the records, then write them as JSON Lines or as one table.
// Finding no records is still status 0.
int Find(Console& console, const Arguments& arguments) {
    CommandLine line({kJsonOption}, {{kFrom, QStringLiteral("date")},
                                     {kTo, QStringLiteral("date")},
                                     {kLimit, QStringLiteral("count")},
                                     {kShop, QStringLiteral("name")}});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    int status = kAllDone;
    const std::optional<HistoryQuery> query = QueryOf(console, line, &status);
    if (!query) return status;
    const std::optional<QList<HistoryRecord>> found = FindRecords(console, *query);
    if (!found) return console.Finish(kTrouble);
    if (line.IsSet(kJsonOption)) {
        for (const HistoryRecord& r : *found) WriteJson(console, r);
    } else {
        WriteTable(console, *found);
    }
    return console.Finish(kAllDone);
}

// The record of an ID, or the status when there is none or the history cannot be read.
std::optional<HistoryRecord> RecordById(Console& console, History& history, qint64 id,
                                        int* status) {
    // A missing record and an unreadable history are told apart by problem(): empty means there is
    // no such ID (status 1), anything else is a read failure (status 2). Finish is called here, so
    // *status is final.
    std::optional<HistoryRecord> record = history.Get(id);
    if (record) return record;
    if (history.problem().isEmpty()) {
        console.Complain(Say(Message::NoSuchRecord).arg(id));
        *status = console.Finish(kIncomplete);
    } else {
        console.Complain(Say(Message::HistoryNotRead).arg(Reason(history.problem())));
        *status = console.Finish(kTrouble);
    }
    return std::nullopt;
}

// show: like find, but for one record by ID, written as labelled lines or as one JSON object.
int Show(Console& console, const Arguments& arguments) {
    CommandLine line({kJsonOption});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    int status = kAllDone;
    const std::optional<qint64> id = IdOf(console, line, &status);
    if (!id) return status;
    const std::unique_ptr<History> history = OpenHistory(console);
    if (!history) return console.Finish(kTrouble);
    const std::optional<HistoryRecord> record = RecordById(console, *history, *id, &status);
    if (!record) return status;
    if (line.IsSet(kJsonOption)) {
        WriteJson(console, *record);
    } else {
        WriteShown(console, *record);
    }
    return console.Finish(kAllDone);
}

// Writes the bytes to standard output ("-") or, through the safe writer, to the file.
int WriteOutput(Console& console, const QByteArray& output, const QByteArray& bytes) {
    // "-" sends the bytes to standard output through the buffer; any other name goes through
    // SaveDataFile, and its error text is reported with the name as given.
    if (output == "-") {
        console.Write(bytes);
        return console.Finish(kAllDone);
    }
    const QString error = SaveDataFile(QFile::decodeName(output), bytes);
    if (!error.isEmpty()) {
        console.Complain(Say(Message::FileNotSaved).arg(QString::fromUtf8(output), Reason(error)));
        return console.Finish(kTrouble);
    }
    return console.Finish(kAllDone);
}

// open writes a record's kept input bytes unchanged. Value gives an empty name both when --output
// is missing and when it is given empty, and both are usage errors.
int Open(Console& console, const Arguments& arguments) {
    CommandLine line({}, {{kOutput, QStringLiteral("file")}});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    int status = kAllDone;
    const std::optional<qint64> id = IdOf(console, line, &status);
    if (!id) return status;
    const QByteArray output = line.Value(kOutput);
    if (output.isEmpty()) return UsageError(console, QStringLiteral("--output needs a file name"));
    const std::unique_ptr<History> history = OpenHistory(console);
    if (!history) return console.Finish(kTrouble);
    const std::optional<HistoryRecord> record = RecordById(console, *history, *id, &status);
    if (!record) return status;
    return WriteOutput(console, output, record->input);
}

// export needs --csv; without --output the CSV goes to standard output. "--output=" given empty is
// a usage error, checked before the history is opened.
int Export(Console& console, const Arguments& arguments) {
    CommandLine line({kCsv}, {{kOutput, QStringLiteral("file")},
                              {kFrom, QStringLiteral("date")},
                              {kTo, QStringLiteral("date")},
                              {kLimit, QStringLiteral("count")},
                              {kShop, QStringLiteral("name")}});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    if (!line.IsSet(kCsv)) return UsageError(console, QStringLiteral("give --csv"));
    int status = kAllDone;
    const std::optional<HistoryQuery> query = QueryOf(console, line, &status);
    if (!query) return status;
    const QByteArray output = line.IsSet(kOutput) ? line.Value(kOutput) : QByteArray("-");
    if (output.isEmpty()) return UsageError(console, QStringLiteral("--output needs a file name"));
    const std::optional<QList<HistoryRecord>> found = FindRecords(console, *query);
    if (!found) return console.Finish(kTrouble);
    return WriteOutput(console, output, HistoryCsv(*found));
}

// delete: true means the record is gone (status 0). After a false, an empty problem() means no
// such ID (status 1); otherwise the history could not be written (status 2).
int Delete(Console& console, const Arguments& arguments) {
    CommandLine line({});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    int status = kAllDone;
    const std::optional<qint64> id = IdOf(console, line, &status);
    if (!id) return status;
    const std::unique_ptr<History> history = OpenHistory(console);
    if (!history) return console.Finish(kTrouble);
    if (history->Delete(*id)) return console.Finish(kAllDone);
    if (history->problem().isEmpty()) {
        console.Complain(Say(Message::NoSuchRecord).arg(*id));
        return console.Finish(kIncomplete);
    }
    console.Complain(
        Say(Message::HistoryNotRecorded).arg(QString::number(*id), Reason(history->problem())));
    return console.Finish(kTrouble);
}

// Shows how far an import has come, on a terminal only: "[#####.....]  512/1000".
class Progress {
  public:
    // The bar is drawn only when standard error is a terminal and there is at least one file; the
    // second test also keeps Show from dividing by zero.
    Progress(Console& console, qsizetype total)
        : console_(console), total_(total), shown_(::isatty(2) == 1 && total > 0) {}
    void Show(qsizetype done) {
        if (!shown_) return;
        constexpr int kWidth = 30;
        // With 512 of 1000 files done, 512 × 30 / 1000 gives 15 filled marks.
        const int filled = static_cast<int>(done * kWidth / total_);
        // The leading carriage return redraws the bar over itself on the same line.
        console_.WriteError(QStringLiteral("\r[%1%2] %3/%4")
                                .arg(QString(filled, u'#'), QString(kWidth - filled, u'.'))
                                .arg(done)
                                .arg(total_)
                                .toUtf8());
    }
    void End() {
        // Ends the bar's line so later output starts on a new one.
        if (shown_) console_.WriteError("\n");
    }

  private:
    Console& console_;
    qsizetype total_;
    bool shown_;
};

// add and import: each file read, worked out and recorded; a line on standard output for
// each file once its record is committed: "added ID FILE", "duplicate ID FILE" or
// "queued FILE".
int AddFiles(Console& console, const Arguments& arguments, bool datedByFile) {
    CommandLine line({});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    const QList<QByteArray> files = line.Files();
    if (files.isEmpty()) return UsageError(console, QStringLiteral("no file given"));
    const std::unique_ptr<History> history = OpenHistory(console);
    if (!history) return console.Finish(kTrouble);
    // The shop's name is read once and goes into every record of this run.
    const QString shop = ReadShopDetails().name;
    int status = kAllDone;
    Progress progress(console, files.size());
    // batch and names run in parallel: names[i] is the shown name of the file behind batch[i].
    QList<HistoryRecord> batch;
    QStringList names;
    // Commits the pending records in one AddAll call, which returns one outcome per record in
    // batch order. The lines are written and flushed together, so a file is reported only once its
    // record is committed.
    const auto commit = [&]() {
        const QList<HistoryAdded> added = history->AddAll(batch);
        QByteArray lines;
        for (qsizetype i = 0; i < added.size(); ++i) {
            const QByteArray name = ShownOnTerminal(names[i]).toUtf8();
            switch (added[i].outcome) {
                case HistoryAdded::Outcome::kAdded:
                    lines += "added " + QByteArray::number(added[i].id) + ' ' + name + '\n';
                    break;
                case HistoryAdded::Outcome::kDuplicate:
                    lines += "duplicate " + QByteArray::number(added[i].id) + ' ' + name + '\n';
                    break;
                // A queued record gets a line on standard output and a notice on standard error;
                // the status stays as it was.
                case HistoryAdded::Outcome::kQueued:
                    lines += "queued " + name + '\n';
                    console.Complain(Say(Message::HistoryQueued).arg(names[i]));
                    break;
                // A failed record gets no output line, only a complaint, and makes the exit status
                // 2.
                case HistoryAdded::Outcome::kFailed:
                    console.Complain(
                        Say(Message::HistoryNotRecorded).arg(names[i], Reason(added[i].problem)));
                    status = kTrouble;
                    break;
            }
        }
        console.Write(lines);
        console.Flush();
        // Both lists are emptied together so the indexes stay paired for the next batch.
        batch.clear();
        names.clear();
    };
    qsizetype done = 0;
    for (const QByteArray& name : files) {
        const FileArgument file(name);
        const FileBytes bytes = ReadFileArgument(file);
        QString problem = bytes.error;
        std::optional<HistoryRecord> record;
        if (problem.isEmpty()) {
            QDateTime at = Now();
            // import dates each record by its file's modification time; standard input has none,
            // so it keeps the current time.
            if (datedByFile && !file.IsStandardInput()) {
                const QDateTime modified = QFileInfo(QFile::decodeName(name)).lastModified();
                at = modified.toOffsetFromUtc(modified.offsetFromUtc());
            }
            // The report number is left empty.
            record = RecordOf(bytes.bytes, QString(), at, shop, &problem);
        }
        // A file that cannot be read or turned into a record is reported and skipped; the
        // remaining files are still read.
        if (!record) {
            console.Complain(Say(Message::CannotReadFile).arg(file.shown, Reason(problem)));
            status = kTrouble;
        } else {
            batch << *record;
            names << file.shown;
        }
        // For example, 250 files are committed in batches of 100, 100 and 50.
        if (batch.size() >= kImportBatch) commit();
        progress.Show(++done);
        // Leaves the loop once output fails; records already read are still committed below.
        if (console.Stopped()) break;
    }
    if (!batch.isEmpty()) commit();
    progress.End();
    return console.Finish(status);
}

}  // namespace

// Records one input file in the shop's history. A failure comes back as the message text for the
// caller to report. A queued record is said on standard error here, and an empty text is returned,
// as on success.
QString RecordInHistory(Console& console, const QByteArray& input, const QString& number,
                        const QDateTime& recordedAt, const QString& shown) {
    const HistoryAdded added =
        RecordInShopHistory(input, number, recordedAt, ReadShopDetails().name);
    if (added.outcome == HistoryAdded::Outcome::kFailed)
        return Say(Message::HistoryNotRecorded).arg(shown, Reason(added.problem));
    if (added.outcome == HistoryAdded::Outcome::kQueued)
        console.Complain(Say(Message::HistoryQueued).arg(shown));
    return QString();
}

CommandHelp HistoryCommand::Help() const {
    return {
        "tarvelo-cli history find [--json] [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
        "                      [--limit N] [--shop NAME] [TEXT]\n"
        "  tarvelo-cli history show [--json] ID\n"
        "  tarvelo-cli history open ID --output FILE.ipw\n"
        "  tarvelo-cli history export --csv [--output FILE] [--from D] [--to D] [TEXT]\n"
        "  tarvelo-cli history delete ID\n"
        "  tarvelo-cli history add FILE.ipw...\n"
        "  tarvelo-cli history import FILE.ipw...",
        "history  the shop's fitting history. find lists the records whose registration,\n"
        "         customer, chassis number, model code, car name, report number or a size\n"
        "         holds TEXT (compared without spaces and hyphens, full- and half-width\n"
        "         alike, ASCII in any case), newest first, as a table or with --json as JSON\n"
        "         Lines; --from and --to take the local days of the records, inclusive.\n"
        "         show prints one record; open writes its input file exactly as kept (- for\n"
        "         standard output); export --csv writes the records as UTF-8 CSV with a\n"
        "         byte-order mark; delete erases a record for good. add records input files\n"
        "         now; import records a shop's old files, each dated by its modification\n"
        "         time, with a progress bar on a terminal. add and import print \"added ID\n"
        "         FILE\", \"duplicate ID FILE\" or \"queued FILE\" once each record is\n"
        "         committed. The history is $XDG_DATA_HOME/tarvelo/history.sqlite3, or the\n"
        "         PostgreSQL server that [history] in tarvelo.conf names. Status 1: no record\n"
        "         with the ID; 2: the history cannot be opened or written.\n",
        "tarvelo-cli history find [--json] [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
        "                      [--limit 件数] [--shop 店舗名] [文字列]\n"
        "  tarvelo-cli history show [--json] ID\n"
        "  tarvelo-cli history open ID --output 入力データ.ipw\n"
        "  tarvelo-cli history export --csv [--output ファイル] [--from 日] [--to 日] [文字列]\n"
        "  tarvelo-cli history delete ID\n"
        "  tarvelo-cli history add 入力データ.ipw...\n"
        "  tarvelo-cli history import 入力データ.ipw...",
        "history  装着履歴。find は登録番号、お客様名、車台番号、型式、車名、報告書番号、\n"
        "         サイズに文字列を含む記録を新しい順に表で（--json では JSON Lines で）\n"
        "         表示します。空白とハイフン、全角と半角、英字の大小は区別しません。\n"
        "         --from と --to は記録した日（その日を含む）です。show は1件を表示し、\n"
        "         open は記録した入力データをそのまま書き出します（- は標準出力）。\n"
        "         export --csv は BOM 付き UTF-8 の CSV を書き出し、delete は記録を完全に\n"
        "         削除します。add は入力データを今の日時で、import は古いファイルを更新\n"
        "         日時で記録します（端末では進み具合を表示）。記録を確定するたびに\n"
        "         「added ID ファイル」「duplicate ID ファイル」「queued ファイル」を出力\n"
        "         します。履歴は $XDG_DATA_HOME/tarvelo/history.sqlite3、または\n"
        "         tarvelo.conf の [history] が指す PostgreSQL です。終了コード 1: その ID\n"
        "         の記録がない、2: 履歴を開けない・書き込めない。\n",
    };
}

int HistoryCommand::Run(Console& console, const Arguments& arguments) {
    // Each subcommand parses only the words after its name.
    if (arguments.isEmpty()) return UsageError(console, QStringLiteral("no history command given"));
    const QByteArray& what = arguments.front();
    const Arguments rest = arguments.mid(1);
    if (what == "find") return Find(console, rest);
    if (what == "show") return Show(console, rest);
    if (what == "open") return Open(console, rest);
    if (what == "export") return Export(console, rest);
    if (what == "delete") return Delete(console, rest);
    if (what == "add") return AddFiles(console, rest, false);
    if (what == "import") return AddFiles(console, rest, true);
    // Only the first word is checked here; after a subcommand's name, --help is handled by that
    // subcommand's CommandLine.
    if (what == "--help" || what == "-h") {
        console.Write(HelpText());
        return console.Finish(kAllDone);
    }
    return UsageError(console, u"unknown history command: " + QString::fromUtf8(what));
}

}  // namespace tarvelo::cli
