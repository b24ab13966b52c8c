/*
 * Works history records out of input-file bytes and gives the text forms the history stores and
 * searches by. RecordOf reads the bytes as an input file, applies them to an empty set, analyses
 * it and copies the report details, the four wheel and tyre sizes, the overall judgement and the
 * findings into a record, along with the caller's number, time and shop. HistorySearchForm and
 * HistorySearchText make the normalised words a search matches against, and HistoryTimeText gives
 * the fixed-format time. RecordInShopHistory chains RecordOf, opening the shop's history and Add,
 * stopping at the first failure.
 */
#include <cstdlib>

#include "core/analysis/analysis.h"
#include "core/analysis/sizetexts.h"
#include "core/analysis/verdictlines.h"
#include "core/files/inputfile.h"
#include "history/history.h"

namespace tarvelo {

namespace {

// The size of a wheel and tyre when it is given whole; the offset may be zero.
QString SizeOf(const SpecValues& values) {
    // Any of the four measures at zero or below leaves the size out, so a half-entered axle
    // records as empty rather than as a partial text.
    if (values.tyreWidthMm <= 0 || values.aspectRatioPct <= 0 || values.rimDiameterInch <= 0 ||
        values.rimWidthInch <= 0)
        return QString();
    return FittingSizeText(values);
}

// A wheel after the change with its own offset: the analysis takes a spacer off it.
SpecValues OnItsOwn(SpecValues values, double spacerMm) {
    // Adding the spacer back gives the wheel's own offset: an analysed offset of 30 with a 15 mm
    // spacer records as 45.
    values.offsetMm = static_cast<float>(values.offsetMm + spacerMm);
    return values;
}

bool IsSearchGap(char16_t c) {
    return c == u' ' || c == u'\u3000' || c == u'-' || (c >= u'\u2010' && c <= u'\u2013') ||
           c == u'\u2212';
}

}  // namespace

std::optional<HistoryRecord> RecordOf(const QByteArray& input, const QString& number,
                                      const QDateTime& recordedAt, const QString& shop,
                                      QString* problem) {
    // The bytes are read with no file path, so the record's fields come only from the bytes it
    // keeps.
    const InputFileRead read = InputFileReadOf(FileBytes{input, QString()});
    if (!read.error.isEmpty()) {
        if (problem) *problem = read.error;
        return std::nullopt;
    }
    // Applied to a default InputSet, so nothing left over from another set can reach the record.
    const InputSet set = ApplyInputFile(read.content, InputSet{});
    const Analysis analysis = AnalyseSet(set);
    HistoryRecord record;
    record.number = number;
    record.recordedAt = recordedAt;
    record.shop = shop;
    const ReportDetails& details = set.details;
    record.staff = details.staff;
    record.customer = details.customer;
    record.registration = details.registration;
    record.chassisNumber = details.chassisNumber;
    record.modelCode = details.modelCode;
    record.carName = details.carName;
    record.firstRegistration = details.firstRegistration;
    record.odometerKm = details.odometerKm;
    const SetSpecs& specs = analysis.specs;
    record.frontBefore = SizeOf(specs.beforeFront);
    record.rearBefore = SizeOf(specs.beforeRear);
    // Index 0 of spacerMm goes with the front axle and index 1 with the rear.
    record.frontAfter = SizeOf(OnItsOwn(specs.afterFront, analysis.spacerMm[0]));
    record.rearAfter = SizeOf(OnItsOwn(specs.afterRear, analysis.spacerMm[1]));
    // An incomplete set has no judgement; its findings are none.
    record.overall = analysis.IsComplete() ? LevelKey(analysis.overall) : QString();
    record.findings = VerdictLines(analysis);
    record.input = input;
    return record;
}

QString HistorySearchForm(const QString& text) {
    // NFKC first turns full-width letters and digits into ASCII, so "ＡＢ１" and "ab1" end up alike
    // once the loop lowers the case.
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    QString form;
    form.reserve(normal.size());
    for (QChar c : normal) {
        const char16_t u = c.unicode();
        if (IsSearchGap(u)) continue;
        // Only A to Z are lowered; other letters keep their case. For example, "品川 300 あ 12-34"
        // becomes "品川300あ1234".
        form += (u >= u'A' && u <= u'Z') ? QChar(u + (u'a' - u'A')) : c;
    }
    return form;
}

QString HistoryTimeText(const QDateTime& time) {
    // The offset is in seconds east of UTC: 32400 gives 540 minutes and "+09:00", and -18000 gives
    // "-05:00".
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    // Converting to the time's own offset keeps the clock time. The format string carries no zone,
    // so the offset is appended by hand and a UTC time reads "+00:00".
    return time.toOffsetFromUtc(offset).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString HistorySearchText(const HistoryRecord& record) {
    QStringList words;
    for (const QString* field : {&record.registration, &record.customer, &record.chassisNumber,
                                 &record.modelCode, &record.carName, &record.number}) {
        words << HistorySearchForm(*field);
    }
    for (const QString* size :
         {&record.frontBefore, &record.frontAfter, &record.rearBefore, &record.rearAfter}) {
        // Sizes are split at spaces, so "205/55R16 6.5J+45" gives the words "205/55r16" and
        // "6.5j+45", and either can be matched alone.
        for (const QString& part : size->split(u' ', Qt::SkipEmptyParts))
            words << HistorySearchForm(part);
    }
    // Dropping empty words keeps a single space between words when fields are blank.
    words.removeAll(QString());
    return words.join(u' ');
}

QDateTime ReportRecordTime(const QDate& date) {
    // The current clock time is kept and only the date is replaced; an invalid date keeps today.
    QDateTime at = QDateTime::currentDateTime();
    if (date.isValid()) at.setDate(date);
    // The offset is read after the date is set, so it is the one in force on that day.
    return at.toOffsetFromUtc(at.offsetFromUtc());
}

HistoryAdded RecordInShopHistory(const QByteArray& input, const QString& number,
                                 const QDateTime& recordedAt, const QString& shop) {
    // failed starts as kFailed, and RecordOf or OpenShopHistory writes its reason into
    // failed.problem, so either early return carries the reason.
    HistoryAdded failed;
    const std::optional<HistoryRecord> record =
        RecordOf(input, number, recordedAt, shop, &failed.problem);
    if (!record) return failed;
    // The history is opened for this one record and closed when the pointer goes out of scope at
    // return.
    const std::unique_ptr<History> history = OpenShopHistory(&failed.problem);
    if (!history) return failed;
    return history->Add(*record);
}

}  // namespace tarvelo
