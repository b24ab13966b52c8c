#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace tarvelo {

// A report's number ("報告書番号") is typed, or drawn from a counter the program keeps for the
// user: the date and the count of reports numbered that day, "20261213-001".

// A typed number holds at most this many characters.
inline constexpr int kReportNumberMaxChars = 20;
// Why a typed number cannot be printed (a control character, a double quote, too long);
// empty when it can.
QString ReportNumberProblem(const QString& text);

// The counter: $XDG_STATE_HOME/tarvelo/report-number, a line "YYYYMMDD N" for each of the
// latest days a number was drawn for, so that a report dated on another day (the command
// line's --date) never makes a day start again at 001.
QString ReportCounterPath();
// How many days the counter remembers; the oldest is forgotten first.
inline constexpr int kReportCounterDays = 100;

// Draws the next number for a date and keeps it in the counter through the safe writer:
// "-001" for a day's first report, "-002" for its second. Nothing when the counter cannot be
// read, understood or written, or another program holds it for longer than a few seconds:
// the report is then made with its number left for handwriting, and no number is ever given
// twice.
std::optional<QString> NextReportNumber(const QDate& date);

}  // namespace tarvelo
