#include "core/files/reportnumber.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <map>

#include "core/analysis/reportdetails.h"
#include "core/files/datafile.h"
#include "core/files/statefiles.h"

namespace tarvelo {

namespace {

// The counter's file is small; anything larger is not one.
constexpr qsizetype kMaxCounterBytes = 4096;
// The most reports numbered on one day, as many as the file's line holds.
constexpr int kMaxDayCount = 999999;
// Two programs drawing at once (the window and tarvelo-cli) wait for each other this long.
constexpr int kLockWaitMs = 3000;

using DayCounts = std::map<QString, int>;  // "YYYYMMDD" to the last number drawn

// The counts the file keeps, an empty list when there is no file yet; nothing when it cannot
// be read or is not a counter, so that no number is drawn twice by starting again.
std::optional<DayCounts> ReadCounts(const QString& path) {
    if (!QFileInfo::exists(path)) return DayCounts{};
    const FileBytes file = ReadDataFile(path);
    if (!file.error.isEmpty() || file.bytes.size() > kMaxCounterBytes) return std::nullopt;
    static const QRegularExpression kLine(QStringLiteral("^(\\d{8}) ([1-9]\\d{0,5})$"));
    DayCounts counts;
    for (const QByteArray& line : file.bytes.split('\n')) {
        if (line.isEmpty()) continue;
        const QRegularExpressionMatch match = kLine.match(QString::fromLatin1(line));
        if (!match.hasMatch()) return std::nullopt;
        counts[match.captured(1)] = match.captured(2).toInt();
    }
    return counts;
}

QByteArray CountsBytes(const DayCounts& counts) {
    QByteArray bytes;
    for (const auto& [day, count] : counts)
        bytes += day.toLatin1() + ' ' + QByteArray::number(count) + '\n';
    return bytes;
}

}  // namespace

QString ReportNumberProblem(const QString& text) {
    const qsizetype characters = text.toUcs4().size();
    if (characters > kReportNumberMaxChars)
        return QStringLiteral("%1文字あります。%2文字までにしてください。")
            .arg(characters)
            .arg(kReportNumberMaxChars);
    return DetailTextProblem(text);
}

QString ReportCounterPath() {
    return StateFolder() + u"/report-number";
}

std::optional<QString> NextReportNumber(const QDate& date) {
    if (!date.isValid()) return std::nullopt;
    const QString path = ReportCounterPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return std::nullopt;
    QLockFile lock(path + u".lock");
    if (!lock.tryLock(kLockWaitMs)) return std::nullopt;
    std::optional<DayCounts> counts = ReadCounts(path);
    if (!counts) return std::nullopt;
    const QString day = date.toString(QStringLiteral("yyyyMMdd"));
    const int number = (*counts)[day] + 1;
    if (number > kMaxDayCount) return std::nullopt;
    (*counts)[day] = number;
    while (static_cast<int>(counts->size()) > kReportCounterDays) counts->erase(counts->begin());
    if (!SaveDataFile(path, CountsBytes(*counts)).isEmpty()) return std::nullopt;
    return QStringLiteral("%1-%2").arg(day).arg(number, 3, 10, QChar(u'0'));
}

}  // namespace tarvelo
