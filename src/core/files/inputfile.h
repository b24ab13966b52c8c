#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/analysis/inputset.h"
#include "core/analysis/offsetlimit.h"
#include "core/files/datafile.h"

namespace tarvelo {

// An input data file (*.ipw) holds one input set in 36 lines.
inline constexpr int kInputFileLines = 36;
// Then, only when the set has load values, the load block: its mark "LOAD1" and ten values,
// the front and rear specified pressures, then the load index and standard of the tyres
// before the change (front, rear) and after it (front, rear). Every reader of the 36 lines
// stops at the 36th, so a file with the block still opens in any of them.
inline constexpr int kLoadBlockLines = 11;
inline const QString kLoadBlockMark = QStringLiteral("LOAD1");
// Then, only when the set has report details, the report block: its mark "REPORT1" and 18
// values, the customer's name, car name, model code, registration number, chassis number,
// first registration ("YYYY-MM"), odometer in km, staff, the five lines of notes, PCD, hub
// bore and ring, nuts or bolts, tightening torque in N·m and spacer. Texts are quoted,
// numbers unquoted, 0 when not given. It follows the load block when there is one, else
// the 36th line.
inline constexpr int kReportBlockLines = 19;
inline const QString kReportBlockMark = QStringLiteral("REPORT1");
// Then, only when the set has mounting values, the mounting block: its mark "MOUNT1" and 27
// values, the car's PCD holes and circle, hub diameter, fastening ("NUT", "BOLT"), thread
// ("M12x1.25", "M12x1.5", "M14x1.25", "M14x1.5") and the studs' protrusion; the wheel's PCD
// holes and circle, centre bore, seat ("TAPER60", "BALL12", "BALL13", "BALL14", "FLAT") and
// pad thickness; the nuts' (or bolts') thread, seat, kind ("CLOSED", "OPEN") and a closed
// nut's depth or the bolts' thread length; the front spacer's kind ("SLIPON", "BOLTON"),
// thickness and count, the rear spacer's; a bolt-on spacer's outer PCD holes and circle, its
// studs' thread and spigot diameter; the hub ring's outer and inner diameter. Lengths are in
// millimetres; texts are quoted, numbers unquoted, "" and 0 when not given.
inline constexpr int kMountBlockLines = 28;
inline const QString kMountBlockMark = QStringLiteral("MOUNT1");
// Then, only when the set has a work record, the work block: its mark "WORK1" and 23 values,
// the front and rear pressures set in kPa, 1 or 0 for the torque checked at each wheel (front
// left, front right, rear left, rear right), the wrench, for the front and then the rear
// tyres their brand and pattern, production week ("WWYY") and origin ("NEW", "USED",
// "BROUGHTIN" or ""), 1 or 0 for each of the eight kinds of work in WorkItem's order, and
// the two lines of damage found before the work. Texts are quoted, numbers unquoted, 0 when
// not given.
inline constexpr int kWorkBlockLines = 24;
inline const QString kWorkBlockMark = QStringLiteral("WORK1");
// Then, only when the set has the car's values from its inspection certificate, the car
// block: its mark "CAR1" and 12 values: "REGISTERED" or "KEI", the use ("PASSENGER",
// "CARGO" or "" for unknown), the vehicle weight, the gross weight and the four axle weights
// (front-front, front-rear, rear-front, rear-rear) in kg, the seating, the 型式指定番号 and
// 類別区分番号 and the expiry ("YYYY-MM-DD"). Texts are quoted, numbers unquoted, "" and 0
// when not given.
inline constexpr int kCarBlockLines = 13;
inline const QString kCarBlockMark = QStringLiteral("CAR1");
// Last, only when a "same as the front wheel" box is ticked, the ticks' block: its mark
// "SAME1", then 1 or 0 for the box before the change and for the one after it.
inline constexpr int kSameBlockLines = 3;
inline const QString kSameBlockMark = QStringLiteral("SAME1");
// Whether a value is a block's mark. The report's texts may not be one: a block cut short
// ends at the next block's mark.
inline bool IsBlockMark(const QString& text) {
    for (const QString* mark : {&kLoadBlockMark, &kReportBlockMark, &kMountBlockMark,
                                &kCarBlockMark, &kWorkBlockMark, &kSameBlockMark}) {
        if (text == *mark) return true;
    }
    return false;
}
// Blocks are found by their marks, so a block that this reader does not know (a later
// version's) is stepped over line by line. The reader looks at no more lines than this.
inline constexpr int kInputFileMaxLines = kInputFileLines + 256;

// The lines of a set: numbers unquoted, texts quoted, code page 932, CR LF. A set without
// load values gives the 36 lines alone.
QByteArray InputFileBytes(const InputSet& set);
// Saves the set; an empty text on success, else the reason. An earlier file is replaced
// only by a complete new one.
QString SaveInputFile(const QString& path, const InputSet& set);

// The fields of an input file as read.
struct InputFileContent {
    std::array<QString, kInputFileLines> fields;  // empty when missing or unreadable
    int fieldCount = 0;                           // how many of the 36 fields the file held
    QList<int> undecodableLines;                  // 1-based lines whose bytes are not CP932
    // The values of the load block, read only when line 37 is "LOAD1"; a value that is
    // missing, 0 or "" is not given.
    LoadValues load;
    // 1-based lines of the block whose value is out of range or not one of the three
    // standards: left empty, and named to the user (RefusedLoadLinesText).
    QList<int> refusedLoadLines;
    // The values of the report block, read only after its mark; a value that is missing,
    // 0 or "" is not given.
    ReportDetails details;
    // 1-based lines of the report block whose value is not taken (a text too long or with
    // a control character, a month or a number out of range): left empty, and named
    // (RefusedDetailLinesText).
    QList<int> refusedDetailLines;
    // The values of the mounting block, read only after its mark; a value that is missing,
    // 0 or "" is not given.
    MountingValues mounting;
    // 1-based lines of the mounting block whose value is not taken (a length out of range or
    // of more than two decimals, holes or a count out of range, a text not of its list): left
    // empty, and named (RefusedMountLinesText).
    QList<int> refusedMountLines;
    // The values of the work block, read only after its mark, by the report block's rules:
    // a value that is missing, 0 or "" is not given, and one the report window would refuse
    // (a text as for the details, a week outside 01–53, a pressure out of range, a tick
    // other than 1 or 0, an unknown origin) is left empty and its line named
    // (RefusedWorkLinesText).
    WorkRecord work;
    QList<int> refusedWorkLines;
    // The values of the car block, read only after its mark by the same rules: a kind or a
    // use not of its list, a weight or seating that is not a whole number from 1 to the
    // largest taken, a text as for the details, an expiry that is no date: left empty and
    // its line named (RefusedCarLinesText).
    CarValues car;
    QList<int> refusedCarLines;
    // Whether the file holds the ticks' block, and its two ticks: a value that is missing
    // is no tick, as is one other than 1 or 0, whose line is then named to the user
    // (RefusedTickLinesText).
    bool hasTicks = false;
    bool rearSameAsFrontBefore = false;
    bool rearSameAsFrontAfter = false;
    QList<int> refusedTickLines;

    // The number a line stands for (its leading numeric part, 0 for none or missing).
    double Number(int line) const;
    // The text of a line (empty for missing).
    const QString& Text(int line) const { return fields[static_cast<size_t>(line - 1)]; }
};

InputFileContent ParseInputFile(QByteArrayView bytes);

// Whether any value of the file could be read: a number, a direction sign, or a load value. An
// empty file, random bytes or a text in another encoding holds none, and the input form refuses it
// as it does a file it cannot open, with this reason.
bool HasReadableValue(const InputFileContent& content);
inline const QString kNoReadableValueReason =
    QStringLiteral("入力データとして読み取れる値が1つもありません。");

// What the input form and the command line say of a result file given as an input file.
inline const QString kResultFileAsInputReason =
    QStringLiteral("このファイルは解析結果データ（*.rdw）です。ビューワで開いてください。");
// The headline over every reason an input file is refused for.
inline const QString kInputFileUnreadHeadline =
    QStringLiteral("入力データを読み込めませんでした。");

struct InputFileRead {
    InputFileContent content;  // what was read, also of a refused file
    // Empty when the file was read, else every refusal: the system's reason, a folder or a
    // device (kNotRegularFileReason), a result file (kResultFileAsInputReason), nothing
    // readable (kNoReadableValueReason).
    QString error;
    bool resultFile = false;  // refused as a result file
};
// Reads and checks an input file.
InputFileRead ReadInputFile(const QString& path);
// Checks what a reader of a file gave (a name given as bytes, standard input).
InputFileRead InputFileReadOf(const FileBytes& file);

// --- How read values reach the form's controls ---

// The item of a number list whose text is the number's shortest decimal text, or -1.
int ListIndexForNumber(const QStringList& items, double value);
// The item of the direction list equal to a text, or -1.
int DirectionIndexForText(const QString& text);

// One control of the form that a line of the file sets.
enum class ControlKind { NumberList, DirectionList, NumberBox };
struct FileLineTarget {
    int line;             // 1-based line of the file
    const char* control;  // the control's name on the input form
    ControlKind kind;
};
// The 28 lines that are put into the form, in the order they are put.
const std::array<FileLineTarget, 28>& FileLinesIntoForm();

// Puts a file into an input set as the input form does: lists whose number matches no
// item keep their selection, a box text that the form refuses leaves the box empty (its
// control name is added to refusedBoxes), and so does an offset amount beyond its wheel's
// own rim width (added to offsetsBeyond). A box whose line is there but does not start as a
// number (a digit, "." or "-": an empty line, a word, full-width digits) is left empty too
// (added to notNumberBoxes); a box whose line the file does not reach reads 0. The two flags
// become the file's ticks: both off for a file without their block; the offset box of a rear
// wheel the file ticks is left empty, as ticking its box empties it. The load values, the
// report details, the mounting values and the work record become the file's: empty for a file
// without their block.
InputSet ApplyInputFile(const InputFileContent& content, const InputSet& current,
                        QStringList* refusedBoxes = nullptr,
                        QList<OffsetBeyondWheel>* offsetsBeyond = nullptr,
                        QStringList* notNumberBoxes = nullptr);

// What the input form tells of a file's load values that were not taken, naming the lines
// ("40、45") and what is accepted; the command line says the same in English.
QString RefusedLoadLinesText(const QList<int>& lines);
// The same for the report block's values.
QString RefusedDetailLinesText(const QList<int>& lines);
// The same for the mounting block's values.
QString RefusedMountLinesText(const QList<int>& lines);
// The same for the work block's values.
QString RefusedWorkLinesText(const QList<int>& lines);
// The same for the car block's values.
QString RefusedCarLinesText(const QList<int>& lines);
// What the input form tells of a file's ticks that were not taken, naming the lines.
QString RefusedTickLinesText(const QList<int>& lines);
// What the input form tells of the boxes whose lines were not numbers, naming every box by
// its label.
QString NotNumberBoxesText(const QStringList& controls);
// Lines of a file as a user reads them: "40、45".
QString LineListText(const QList<int>& lines);

}  // namespace tarvelo
