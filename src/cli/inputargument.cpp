/*
 * Turns a file named on the command line into an input set and collects every complaint about it
 * in the file's report, instead of stopping at the first. InputFileReadOf reads the file first. A
 * read error ends the call with no set. Refused lines of each kind only add complaints, and
 * ApplyInputFile then builds the set from what remains. ApplyInputFile also fills three out lists
 * (refused box texts, offsets beyond the wheel and lines that are not numbers), which become
 * complaints once the set exists.
 */
#include "cli/inputargument.h"

#include "cli/jsonreport.h"
#include "cli/messages.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/numbers.h"
#include "core/files/inputfile.h"

namespace tarvelo::cli {

// Complaints are appended in a fixed order: the read error, undecodable lines, then load, detail,
// mounting, work, certificate and tick lines, and last the findings ApplyInputFile reports.
std::optional<InputSet> ReadInputArgument(const FileArgument& file, const InputSet& fresh,
                                          bool json, FileReport& report) {
    const InputFileRead read = InputFileReadOf(ReadFileArgument(file));
    const InputFileContent& content = read.content;
    if (!read.error.isEmpty()) {
        // read.resultFile tells a result file apart from other read errors; only the plain read
        // error carries the reason text.
        report.complaints
            << (read.resultFile ? Say(Message::ResultFileGivenAsInput).arg(file.shown)
                                : Say(Message::CannotReadFile).arg(file.shown, Reason(read.error)));
        // In JSON mode the error object goes straight to report.out, so a refused file still
        // leaves an object in the output.
        if (json) {
            JsonWriter writer(report.out);
            WriteErrorObject(writer, file.shown, read.error);
        }
        // Returning here skips every later check, so nothing else is reported about a file that
        // could not be read.
        report.status = kTrouble;
        return std::nullopt;
    }
    // Each undecodable line sets the trouble status, but reading goes on and the set is still
    // built.
    for (int line : content.undecodableLines) {
        report.complaints
            << Say(Message::LineNotCodePage932).arg(file.shown, QString::number(line));
        report.status = kTrouble;
    }
    // Like a box text the form refuses, a load value out of range is said and left empty;
    // the rest of the file is read as usual.
    const QString accepted = Say(Message::LoadValuesAccepted)
                                 .arg(kLowestLoadIndex)
                                 .arg(kHighestLoadIndex)
                                 .arg(kLowestPressureKpa)
                                 .arg(kHighestPressureKpa);
    // A name may hold "%3": every part goes in at once.
    for (int line : content.refusedLoadLines) {
        // Refused load lines add a complaint but leave report.status as it was, unlike undecodable
        // lines.
        report.complaints
            << Say(Message::LoadValueNotTaken).arg(file.shown, QString::number(line), accepted);
    }
    // Detail, mounting, work, certificate and tick refusals likewise add a complaint without
    // touching the status.
    for (int line : content.refusedDetailLines) {
        report.complaints << Say(Message::DetailNotTaken)
                                 .arg(file.shown, QString::number(line),
                                      QString::number(kReportTextMaxChars),
                                      QString::number(kHighestOdometerKm),
                                      QString::number(kHighestTorqueNm));
    }
    // The longest mounting length is formatted by ShortNumberText, not QString::number, unlike the
    // other limits.
    for (int line : content.refusedMountLines) {
        report.complaints << QStringLiteral(
                                 "%1: line %2 holds a mounting value that is not taken (lengths "
                                 "above 0 up to %3 mm with at most two decimals, PCD holes 3 to "
                                 "6, spacer count 1 or 2, texts from their lists); read as empty")
                                 .arg(file.shown, QString::number(line),
                                      ShortNumberText(kLongestMountingMm));
    }
    for (int line : content.refusedWorkLines) {
        report.complaints << QStringLiteral(
                                 "%1: line %2 holds a work record value that is not taken "
                                 "(texts as for the report details, pressure %3 to %4 kPa, "
                                 "production week WWYY with the week 01 to 53, ticks 1 or 0, "
                                 "origin NEW, USED or BROUGHTIN); read as empty")
                                 .arg(file.shown, QString::number(line))
                                 .arg(kLowestPressureKpa)
                                 .arg(kHighestPressureKpa);
    }
    for (int line : content.refusedCarLines) {
        report.complaints << QStringLiteral(
                                 "%1: line %2 holds a certificate value that is not taken (kind "
                                 "REGISTERED or KEI, use PASSENGER or CARGO, weights 1 to %3 kg, "
                                 "seating 1 to %4, numbers as for the report details, expiry "
                                 "YYYY-MM-DD); read as empty")
                                 .arg(file.shown, QString::number(line))
                                 .arg(kHeaviestCarWeightKg)
                                 .arg(kLargestSeating);
    }
    for (int line : content.refusedTickLines) {
        report.complaints << Say(Message::TickNotTaken).arg(file.shown, QString::number(line));
    }
    QStringList refused;
    QList<OffsetBeyondWheel> beyond;
    QStringList notNumbers;
    // fresh is the starting form, and the three lists are filled by ApplyInputFile; their
    // complaints therefore follow all the line-level ones.
    InputSet set = ApplyInputFile(content, fresh, &refused, &beyond, &notNumbers);
    // The options tick a box that the file leaves unticked.
    set.rearSameAsFrontBefore = set.rearSameAsFrontBefore || fresh.rearSameAsFrontBefore;
    set.rearSameAsFrontAfter = set.rearSameAsFrontAfter || fresh.rearSameAsFrontAfter;
    // All non-number boxes go into a single complaint, while each refused box text gets one of its
    // own.
    if (!notNumbers.isEmpty())
        report.complaints << Say(Message::LinesNotNumbers).arg(file.shown, BoxNames(notNumbers));
    for (const QString& box : refused)
        report.complaints << Say(Message::BoxTextRefused).arg(file.shown, BoxName(box));
    // Each offset beyond its wheel is reported with its amount, its limit text and the rim width
    // it was checked against.
    for (const OffsetBeyondWheel& offset : beyond) {
        report.complaints << Say(Message::OffsetBeyondWheel)
                                 .arg(file.shown, BoxName(offset.control), offset.amountMm,
                                      OffsetLimitText(offset.limitMm), offset.rimWidthInch);
    }
    // The set is returned even when complaints were added; only an unreadable file yields no set.
    return set;
}

}  // namespace tarvelo::cli
