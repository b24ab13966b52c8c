#include "cli/inputargument.h"

#include "cli/jsonreport.h"
#include "core/analysis/entrylabels.h"
#include "core/analysis/loadcapacity.h"
#include "core/files/inputfile.h"

namespace tarvelo::cli {

std::optional<InputSet> ReadInputArgument(const FileArgument& file, const InputSet& fresh,
                                          bool json, FileReport& report) {
    const InputFileRead read = InputFileReadOf(ReadFileArgument(file));
    const InputFileContent& content = read.content;
    if (!read.error.isEmpty()) {
        report.complaints
            << (read.resultFile
                    ? QStringLiteral("%1: this is a result data file (*.rdw), not "
                                     "an input data file; `tarvelo-cli view` "
                                     "shows it")
                          .arg(file.shown)
                    : QStringLiteral("%1: cannot read the file: %2").arg(file.shown, read.error));
        if (json) {
            JsonWriter writer(report.out);
            WriteErrorObject(writer, file.shown, read.error);
        }
        report.status = kTrouble;
        return std::nullopt;
    }
    for (int line : content.undecodableLines) {
        report.complaints << QStringLiteral("%1: line %2 is not code page 932 text; read as empty")
                                 .arg(file.shown, QString::number(line));
        report.status = kTrouble;
    }
    // Like a box text the form refuses, a load value out of range is said and left empty;
    // the rest of the file is read as usual.
    // A name may hold "%3": every part goes in at once.
    const QString accepted =
        QStringLiteral("load index %1 to %2, pressure %3 to %4 kPa, standard JATMA, ETRTO or XL")
            .arg(kLowestLoadIndex)
            .arg(kHighestLoadIndex)
            .arg(kLowestPressureKpa)
            .arg(kHighestPressureKpa);
    for (int line : content.refusedLoadLines) {
        report.complaints << QStringLiteral(
                                 "%1: line %2 holds a load value that is not taken "
                                 "(%3); read as empty")
                                 .arg(file.shown, QString::number(line), accepted);
    }
    for (int line : content.refusedDetailLines) {
        report.complaints << QStringLiteral(
                                 "%1: line %2 holds a report detail that is not taken (texts "
                                 "of at most %3 characters without double quotes or line "
                                 "breaks, first registration as YYYY-MM, odometer up to %4 "
                                 "km, torque up to %5 N·m); read as empty")
                                 .arg(file.shown, QString::number(line))
                                 .arg(kReportTextMaxChars)
                                 .arg(kHighestOdometerKm)
                                 .arg(kHighestTorqueNm);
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
    for (int line : content.refusedTickLines) {
        report.complaints << QStringLiteral(
                                 "%1: line %2 holds a \"same as the front wheel\" tick other "
                                 "than 1 or 0; read as not ticked")
                                 .arg(file.shown, QString::number(line));
    }
    QStringList refused;
    QList<OffsetBeyondWheel> beyond;
    InputSet set = ApplyInputFile(content, fresh, &refused, &beyond);
    // The options tick a box that the file leaves unticked.
    set.rearSameAsFrontBefore = set.rearSameAsFrontBefore || fresh.rearSameAsFrontBefore;
    set.rearSameAsFrontAfter = set.rearSameAsFrontAfter || fresh.rearSameAsFrontAfter;
    for (const QString& box : refused) {
        report.complaints << QStringLiteral(
                                 "%1: %2 (%3) holds characters other than half-width "
                                 "digits and points; the box is left empty")
                                 .arg(file.shown, box, EntryLabel(box));
    }
    for (const OffsetBeyondWheel& offset : beyond) {
        report.complaints << QStringLiteral(
                                 "%1: %2 (%3) holds an offset of %4 mm, beyond the wheel: at "
                                 "most %5 mm on a %6 J wheel; the box is left empty")
                                 .arg(file.shown, offset.control, EntryLabel(offset.control),
                                      offset.amountMm, OffsetLimitText(offset.limitMm),
                                      offset.rimWidthInch);
    }
    return set;
}

}  // namespace tarvelo::cli
