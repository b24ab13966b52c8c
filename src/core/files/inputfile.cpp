#include "core/files/inputfile.h"

#include <QDate>
#include <QRegularExpression>
#include <functional>
#include <variant>
#include <vector>

#include "core/analysis/entrylabels.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/valuelists.h"
#include "core/files/datafile.h"
#include "core/files/resultfile.h"

namespace tarvelo {

namespace {

const QByteArray kLineEnd("\r\n");

QByteArray NumberLine(const QString& text) {
    return ShortNumberText(LeadingNumber(text)).toLatin1() + kLineEnd;
}

QByteArray TextLine(const QString& text) {
    // The file's texts are the direction signs, "0", the marks and the standards, all of
    // which code page 932 holds, and the report's texts, which are refused where they are
    // typed unless it holds them (DetailTextProblem).
    return '"' + EncodeCp932(text).value_or(QByteArray()) + '"' + kLineEnd;
}

QString DirectionText(int index) {
    const QStringList& items = OffsetDirectionItems();
    return index >= 0 && index < items.size() ? items[index] : QString();
}

QByteArray SpecLines(const WheelTyreSpec& spec) {
    return NumberLine(spec.rimDiameterInch) + NumberLine(spec.rimWidthInch) +
           TextLine(DirectionText(spec.offsetDirection)) + NumberLine(spec.offsetMm) +
           NumberLine(spec.tyreWidthMm) + NumberLine(spec.aspectRatioPct);
}

// A corner's clearance followed by the two reserved lines, which always hold "0".
QByteArray ClearanceLines(const QString& clearance) {
    const QString reserved = QStringLiteral("0");
    return NumberLine(clearance) + TextLine(reserved) + TextLine(reserved);
}

QByteArray WholeNumberLine(int value) {
    return QByteArray::number(value) + kLineEnd;
}

QByteArray StandardLine(const std::optional<TyreStandard>& standard) {
    return TextLine(standard ? StandardKey(*standard) : QString());
}

QByteArray RatingLines(const TyreLoadRating& rating) {
    return WholeNumberLine(rating.loadIndex) + StandardLine(rating.standard);
}

QByteArray LoadBlockLines(const LoadValues& load) {
    return TextLine(kLoadBlockMark) + WholeNumberLine(load.front.specifiedPressureKpa) +
           WholeNumberLine(load.rear.specifiedPressureKpa) + RatingLines(load.front.before) +
           RatingLines(load.rear.before) + RatingLines(load.front.after) +
           RatingLines(load.rear.after);
}

QByteArray ReportBlockLines(const ReportDetails& d) {
    QByteArray lines = TextLine(kReportBlockMark) + TextLine(d.customer) + TextLine(d.carName) +
                       TextLine(d.modelCode) + TextLine(d.registration) +
                       TextLine(d.chassisNumber) + TextLine(d.firstRegistration) +
                       WholeNumberLine(d.odometerKm) + TextLine(d.staff);
    for (const QString& note : d.notes) lines += TextLine(note);
    return lines + TextLine(d.pcd) + TextLine(d.hub) + TextLine(d.nuts) +
           WholeNumberLine(d.torqueNm) + TextLine(d.spacer);
}

// Where each value of the mounting block goes, in the block's order: a length, the holes of
// a PCD, a count of spacers, or one of the texts of a list.
struct Holes {
    int* value;
};
struct Count {
    int* value;
};
using MountPlace =
    std::variant<double*, Holes, Count, std::optional<Fastening>*, std::optional<Thread>*,
                 std::optional<Seat>*, std::optional<NutKind>*, std::optional<SpacerKind>*>;

std::array<MountPlace, kMountBlockLines - 1> MountBlockLayout(MountingValues& m) {
    AxleSpacer& front = m.spacers[0];
    AxleSpacer& rear = m.spacers[1];
    return {{
        Holes{&m.carPcd.holes},
        &m.carPcd.circleMm,
        &m.hubMm,
        &m.fastening,
        &m.carThread,
        &m.studProtrusionMm,
        Holes{&m.wheelPcd.holes},
        &m.wheelPcd.circleMm,
        &m.boreMm,
        &m.wheelSeat,
        &m.padMm,
        &m.nutThread,
        &m.nutSeat,
        &m.nutKind,
        &m.nutDepthMm,
        &front.kind,
        &front.thicknessMm,
        Count{&front.count},
        &rear.kind,
        &rear.thicknessMm,
        Count{&rear.count},
        Holes{&m.spacerPcd.holes},
        &m.spacerPcd.circleMm,
        &m.spacerThread,
        &m.spigotMm,
        &m.ringOuterMm,
        &m.ringInnerMm,
    }};
}

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

QString KeyText(const std::optional<Fastening>& v) {
    return v ? FasteningKey(*v) : QString();
}
QString KeyText(const std::optional<Thread>& v) {
    return v ? ThreadKey(*v) : QString();
}
QString KeyText(const std::optional<Seat>& v) {
    return v ? SeatKey(*v) : QString();
}
QString KeyText(const std::optional<NutKind>& v) {
    return v ? NutKindKey(*v) : QString();
}
QString KeyText(const std::optional<SpacerKind>& v) {
    return v ? SpacerKindKey(*v) : QString();
}

void TakeKey(std::optional<Fastening>* place, const QString& text) {
    *place = FasteningFromKey(text);
}
void TakeKey(std::optional<Thread>* place, const QString& text) {
    *place = ThreadFromKey(text);
}
void TakeKey(std::optional<Seat>* place, const QString& text) {
    *place = SeatFromKey(text);
}
void TakeKey(std::optional<NutKind>* place, const QString& text) {
    *place = NutKindFromKey(text);
}
void TakeKey(std::optional<SpacerKind>* place, const QString& text) {
    *place = SpacerKindFromKey(text);
}

QByteArray MountBlockLines(const MountingValues& values) {
    MountingValues m = values;
    QByteArray lines = TextLine(kMountBlockMark);
    for (const MountPlace& place : MountBlockLayout(m)) {
        lines += std::visit(Overloaded{
                                [](double* mm) { return NumberLine(ShortNumberText(*mm)); },
                                [](Holes h) { return WholeNumberLine(*h.value); },
                                [](Count c) { return WholeNumberLine(*c.value); },
                                [](auto* key) { return TextLine(KeyText(*key)); },
                            },
                            place);
    }
    return lines;
}

// As TakeLoadValue, for a value of the mounting block.
bool TakeMountValue(const MountPlace& place, const QString& text) {
    if (text.isEmpty()) return true;
    const auto whole = [&text](int* value, std::optional<int> (*fromText)(QStringView)) {
        if (MountingLengthIsEmpty(text)) return true;
        const std::optional<int> read = fromText(text);
        *value = read.value_or(0);
        return read.has_value();
    };
    return std::visit(Overloaded{
                          [&text](double* mm) {
                              if (MountingLengthIsEmpty(text)) return true;
                              const std::optional<double> read = MountingLengthFromText(text);
                              *mm = read.value_or(0);
                              return read.has_value();
                          },
                          [&whole](Holes h) { return whole(h.value, PcdHolesFromText); },
                          [&whole](Count c) { return whole(c.value, SpacerCountFromText); },
                          [&text](auto* key) {
                              TakeKey(key, text);
                              return key->has_value();
                          },
                      },
                      place);
}

QByteArray TickLine(bool ticked) {
    return WholeNumberLine(ticked ? 1 : 0);
}

// One value of the work block: how it is written, and how a read text is put in its place
// (false when the text is given but not taken, and the place is then left empty). The one
// table serves the writer and the reader, so their orders cannot part.
struct WorkBlockValue {
    std::function<QByteArray()> write;
    std::function<bool(const QString&)> take;
};

WorkBlockValue PressureValue(int& kpa) {
    return {[&kpa] { return WholeNumberLine(kpa); },
            [&kpa](const QString& text) {
                if (text.isEmpty() || (IsDecimalNumberText(text) && LeadingNumber(text) == 0))
                    return true;
                const std::optional<int> value = PressureKpaFromText(text);
                kpa = value.value_or(0);
                return value.has_value();
            }};
}

WorkBlockValue TickValue(bool& tick) {
    return {[&tick] { return TickLine(tick); },
            [&tick](const QString& text) {
                tick = text == u"1";
                return text.isEmpty() || text == u"0" || text == u"1";
            }};
}

// A text, taken when `accepts` takes it and it follows the details' rules.
WorkBlockValue TextValue(QString& place, bool (*accepts)(const QString&) = nullptr) {
    return {[&place] { return TextLine(place); },
            [&place, accepts](const QString& text) {
                const bool taken = DetailTextProblem(text).isEmpty() && (!accepts || accepts(text));
                if (taken) place = text;
                return taken;
            }};
}

WorkBlockValue OriginValue(TyreOrigin& origin) {
    return {[&origin] { return TextLine(TyreOriginKey(origin)); },
            [&origin](const QString& text) {
                const std::optional<TyreOrigin> read = TyreOriginFromKey(text);
                origin = read.value_or(TyreOrigin::NotGiven);
                return read.has_value();
            }};
}

std::vector<WorkBlockValue> WorkBlockLayout(WorkRecord& w) {
    std::vector<WorkBlockValue> layout;
    for (int& kpa : w.pressureKpa) layout.push_back(PressureValue(kpa));
    for (bool& tick : w.torqueChecked) layout.push_back(TickValue(tick));
    layout.push_back(TextValue(w.wrench));
    for (TyreRecord& tyre : w.tyres) {
        layout.push_back(TextValue(tyre.brand));
        layout.push_back(TextValue(tyre.week, IsProductionWeek));
        layout.push_back(OriginValue(tyre.origin));
    }
    for (bool& done : w.done) layout.push_back(TickValue(done));
    for (QString& line : w.damage) layout.push_back(TextValue(line));
    return layout;
}

QByteArray WorkBlockLines(WorkRecord work) {
    QByteArray lines = TextLine(kWorkBlockMark);
    for (const WorkBlockValue& value : WorkBlockLayout(work)) lines += value.write();
    return lines;
}

// The car block's values, by the work block's pattern.
WorkBlockValue CarKindValue(CarValues::Kind& kind) {
    return {[&kind] {
                return TextLine(kind == CarValues::Kind::kKei ? QStringLiteral("KEI")
                                                              : QStringLiteral("REGISTERED"));
            },
            [&kind](const QString& text) {
                kind = text == u"KEI" ? CarValues::Kind::kKei : CarValues::Kind::kRegistered;
                return text.isEmpty() || text == u"KEI" || text == u"REGISTERED";
            }};
}

WorkBlockValue CarUseValue(CarValues::Use& use) {
    return {[&use] {
                return TextLine(use == CarValues::Use::kPassenger ? QStringLiteral("PASSENGER")
                                : use == CarValues::Use::kCargo   ? QStringLiteral("CARGO")
                                                                  : QString());
            },
            [&use](const QString& text) {
                use = text == u"PASSENGER" ? CarValues::Use::kPassenger
                      : text == u"CARGO"   ? CarValues::Use::kCargo
                                           : CarValues::Use::kUnknown;
                return text.isEmpty() || use != CarValues::Use::kUnknown;
            }};
}

// A whole number from 1 to `largest`; 0 and "" are none.
WorkBlockValue CarCountValue(std::optional<int>& count, int largest) {
    return {[&count] { return WholeNumberLine(count.value_or(0)); },
            [&count, largest](const QString& text) {
                if (text.isEmpty() || text == u"0") return true;
                static const QRegularExpression kWhole(QStringLiteral("^[0-9]{1,9}$"));
                const int value = text.toInt();
                if (!kWhole.match(text).hasMatch() || value < 1 || value > largest) return false;
                count = value;
                return true;
            }};
}

WorkBlockValue CarExpiryValue(QString& expiry) {
    return {
        [&expiry] { return TextLine(expiry); },
        [&expiry](const QString& text) {
            static const QRegularExpression kDay(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
            if (text.isEmpty()) return true;
            if (!kDay.match(text).hasMatch() || !QDate::fromString(text, u"yyyy-MM-dd").isValid())
                return false;
            expiry = text;
            return true;
        }};
}

std::vector<WorkBlockValue> CarBlockLayout(CarValues& c) {
    std::vector<WorkBlockValue> layout{CarKindValue(c.kind), CarUseValue(c.use)};
    for (std::optional<int>* weight : {&c.vehicleWeightKg, &c.grossWeightKg, &c.axleFfKg,
                                       &c.axleFrKg, &c.axleRfKg, &c.axleRrKg}) {
        layout.push_back(CarCountValue(*weight, kHeaviestCarWeightKg));
    }
    layout.push_back(CarCountValue(c.seating, kLargestSeating));
    layout.push_back(TextValue(c.typeNumber));
    layout.push_back(TextValue(c.classNumber));
    layout.push_back(CarExpiryValue(c.expiry));
    return layout;
}

QByteArray CarBlockLines(CarValues car) {
    QByteArray lines = TextLine(kCarBlockMark);
    for (const WorkBlockValue& value : CarBlockLayout(car)) lines += value.write();
    return lines;
}

QByteArray SameBlockLines(const InputSet& set) {
    return TextLine(kSameBlockMark) + TickLine(set.rearSameAsFrontBefore) +
           TickLine(set.rearSameAsFrontAfter);
}

// Where each value of the load block goes, by its place after the mark: a pressure or a
// load index with what reads it, or a standard.
struct LoadBlockLine {
    int line;
    int* number;
    std::optional<int> (*numberFromText)(QStringView);
    std::optional<TyreStandard>* standard;
};

std::array<LoadBlockLine, 10> LoadBlockLayout(LoadValues& load) {
    return {{
        {1, &load.front.specifiedPressureKpa, PressureKpaFromText, nullptr},
        {2, &load.rear.specifiedPressureKpa, PressureKpaFromText, nullptr},
        {3, &load.front.before.loadIndex, LoadIndexFromText, nullptr},
        {4, nullptr, nullptr, &load.front.before.standard},
        {5, &load.rear.before.loadIndex, LoadIndexFromText, nullptr},
        {6, nullptr, nullptr, &load.rear.before.standard},
        {7, &load.front.after.loadIndex, LoadIndexFromText, nullptr},
        {8, nullptr, nullptr, &load.front.after.standard},
        {9, &load.rear.after.loadIndex, LoadIndexFromText, nullptr},
        {10, nullptr, nullptr, &load.rear.after.standard},
    }};
}

// Puts one read value into its place; false when it is given but not accepted, and then
// the place stays empty. 0 and "" are values not given.
bool TakeLoadValue(const LoadBlockLine& place, const QString& text) {
    if (text.isEmpty()) return true;
    if (place.standard) {
        *place.standard = StandardFromKey(text);
        return place.standard->has_value();
    }
    if (IsDecimalNumberText(text) && LeadingNumber(text) == 0) return true;
    const std::optional<int> value = place.numberFromText(text);
    *place.number = value.value_or(0);
    return value.has_value();
}

// One value of a block, on its 1-based line: a line that is not code page 932 is named as
// such; `take` puts the text in its place and says whether it was taken, and a text it
// refuses is named in `refused`.
template <typename Take>
void ReadBlockValue(const QList<FileValue>& values, int line, InputFileContent& content,
                    QList<int>& refused, Take take) {
    const FileValue& value = values[line - 1];
    if (!value.decoded) {
        content.undecodableLines << line;
    } else if (!take(value.text)) {
        refused << line;
    }
}

// Reads the block whose mark is on the 1-based line markLine. A file that ends inside it
// gives the values up to its end.
void ReadLoadBlock(const QList<FileValue>& values, int markLine, InputFileContent& content) {
    for (const LoadBlockLine& place : LoadBlockLayout(content.load)) {
        const int line = markLine + place.line;
        if (line > values.size()) break;
        ReadBlockValue(values, line, content, content.refusedLoadLines,
                       [&place](const QString& text) { return TakeLoadValue(place, text); });
    }
}

// The ticks' block, by the load block's rules: a missing value is no tick, and a value
// other than 1 or 0 is no tick and named.
void ReadSameBlock(const QList<FileValue>& values, int markLine, InputFileContent& content) {
    content.hasTicks = true;
    bool* const ticks[] = {&content.rearSameAsFrontBefore, &content.rearSameAsFrontAfter};
    for (int i = 0; i < 2; ++i) {
        const int line = markLine + 1 + i;
        if (line > values.size()) break;
        ReadBlockValue(values, line, content, content.refusedTickLines,
                       [tick = ticks[i]](const QString& text) {
                           if (text == u"1") *tick = true;
                           return text.isEmpty() || text == u"0" || text == u"1";
                       });
    }
}

// Where each value of the report block goes, in the block's order: a text, or a number
// with what reads it.
struct ReportBlockValue {
    QString* text;
    int* number;
    std::optional<int> (*numberFromText)(QStringView);
};

std::array<ReportBlockValue, kReportBlockLines - 1> ReportBlockLayout(ReportDetails& d) {
    return {{
        {&d.customer, nullptr, nullptr},
        {&d.carName, nullptr, nullptr},
        {&d.modelCode, nullptr, nullptr},
        {&d.registration, nullptr, nullptr},
        {&d.chassisNumber, nullptr, nullptr},
        {&d.firstRegistration, nullptr, nullptr},
        {nullptr, &d.odometerKm, OdometerKmFromText},
        {&d.staff, nullptr, nullptr},
        {&d.notes[0], nullptr, nullptr},
        {&d.notes[1], nullptr, nullptr},
        {&d.notes[2], nullptr, nullptr},
        {&d.notes[3], nullptr, nullptr},
        {&d.notes[4], nullptr, nullptr},
        {&d.pcd, nullptr, nullptr},
        {&d.hub, nullptr, nullptr},
        {&d.nuts, nullptr, nullptr},
        {nullptr, &d.torqueNm, TorqueNmFromText},
        {&d.spacer, nullptr, nullptr},
    }};
}

// As TakeLoadValue, for a value of the report block.
bool TakeDetailValue(const ReportBlockValue& place, const ReportDetails& details,
                     const QString& text) {
    if (text.isEmpty()) return true;
    if (place.text == &details.firstRegistration) {
        // A month written by hand in another of the forms the window takes is kept as the
        // window keeps it.
        const FirstRegistrationRead read = ReadFirstRegistration(text);
        const bool taken = DetailTextProblem(text).isEmpty() && read.problem.isEmpty();
        if (taken) *place.text = read.yearMonth;
        return taken;
    }
    if (place.text) {
        const bool taken = DetailTextProblem(text).isEmpty();
        if (taken) *place.text = text;
        return taken;
    }
    if (IsDecimalNumberText(text) && LeadingNumber(text) == 0) return true;
    const std::optional<int> value = place.numberFromText(text);
    *place.number = value.value_or(0);
    return value.has_value();
}

// Reads the report block whose mark is the value at markIndex (0-based) and gives the
// number of lines it took. A file cut short inside it, with another block after it, ends it
// at that block's mark, so the other block is still found.
int ReadReportBlock(const QList<FileValue>& values, qsizetype markIndex,
                    InputFileContent& content) {
    qsizetype index = markIndex + 1;
    for (const ReportBlockValue& place : ReportBlockLayout(content.details)) {
        if (index >= values.size() || IsBlockMark(values[index].text)) break;
        ReadBlockValue(values, static_cast<int>(index + 1), content, content.refusedDetailLines,
                       [&place, &content](const QString& text) {
                           return TakeDetailValue(place, content.details, text);
                       });
        ++index;
    }
    return static_cast<int>(index - markIndex);
}

// Reads the mounting block whose mark is the value at markIndex (0-based) by the load
// block's rules, and gives the number of lines it took; cut short, it ends at another
// block's mark as the report block does.
int ReadMountBlock(const QList<FileValue>& values, qsizetype markIndex, InputFileContent& content) {
    qsizetype index = markIndex + 1;
    for (const MountPlace& place : MountBlockLayout(content.mounting)) {
        if (index >= values.size() || IsBlockMark(values[index].text)) break;
        ReadBlockValue(values, static_cast<int>(index + 1), content, content.refusedMountLines,
                       [&place](const QString& text) { return TakeMountValue(place, text); });
        ++index;
    }
    return static_cast<int>(index - markIndex);
}

// Reads the work block whose mark is the value at markIndex (0-based) and gives the number of
// lines it took, ending as the report block does at a file's end or at the next block's mark.
int ReadWorkBlock(const QList<FileValue>& values, qsizetype markIndex, InputFileContent& content) {
    qsizetype index = markIndex + 1;
    for (const WorkBlockValue& place : WorkBlockLayout(content.work)) {
        if (index >= values.size() || IsBlockMark(values[index].text)) break;
        ReadBlockValue(values, static_cast<int>(index + 1), content, content.refusedWorkLines,
                       place.take);
        ++index;
    }
    return static_cast<int>(index - markIndex);
}

// Reads the car block whose mark is the value at markIndex (0-based), as the work block.
int ReadCarBlock(const QList<FileValue>& values, qsizetype markIndex, InputFileContent& content) {
    qsizetype index = markIndex + 1;
    for (const WorkBlockValue& place : CarBlockLayout(content.car)) {
        if (index >= values.size() || IsBlockMark(values[index].text)) break;
        ReadBlockValue(values, static_cast<int>(index + 1), content, content.refusedCarLines,
                       place.take);
        ++index;
    }
    return static_cast<int>(index - markIndex);
}

// Finds the blocks after the 36 values by their marks; each is read once, at its first mark.
void ReadBlocks(const QList<FileValue>& values, InputFileContent& content) {
    bool loadRead = false;
    bool reportRead = false;
    bool mountRead = false;
    bool workRead = false;
    bool carRead = false;
    int line = kInputFileLines + 1;
    while (line <= values.size()) {
        const QString& text = values[line - 1].text;
        if (!loadRead && text == kLoadBlockMark) {
            ReadLoadBlock(values, line, content);
            loadRead = true;
            line += kLoadBlockLines;
        } else if (!reportRead && text == kReportBlockMark) {
            line += ReadReportBlock(values, line - 1, content);
            reportRead = true;
        } else if (!mountRead && text == kMountBlockMark) {
            line += ReadMountBlock(values, line - 1, content);
            mountRead = true;
        } else if (!carRead && text == kCarBlockMark) {
            line += ReadCarBlock(values, line - 1, content);
            carRead = true;
        } else if (!workRead && text == kWorkBlockMark) {
            line += ReadWorkBlock(values, line - 1, content);
            workRead = true;
        } else if (!content.hasTicks && text == kSameBlockMark) {
            ReadSameBlock(values, line, content);
            line += kSameBlockLines;
        } else {
            ++line;
        }
    }
}

// The blocks after the 36 values, each written only when the set has its values, in the
// order they follow one another. A new block is one more row, in its place.
struct OptionalBlock {
    bool (*present)(const InputSet&);
    QByteArray (*lines)(const InputSet&);
};
constexpr OptionalBlock kOptionalBlocks[] = {
    {[](const InputSet& set) { return !set.load.IsEmpty(); },
     [](const InputSet& set) { return LoadBlockLines(set.load); }},
    {[](const InputSet& set) { return !set.details.IsEmpty(); },
     [](const InputSet& set) { return ReportBlockLines(set.details); }},
    {[](const InputSet& set) { return !set.mounting.IsEmpty(); },
     [](const InputSet& set) { return MountBlockLines(set.mounting); }},
    {[](const InputSet& set) { return !set.car.IsEmpty(); },
     [](const InputSet& set) { return CarBlockLines(set.car); }},
    {[](const InputSet& set) { return !set.work.IsEmpty(); },
     [](const InputSet& set) { return WorkBlockLines(set.work); }},
    {[](const InputSet& set) { return set.rearSameAsFrontBefore || set.rearSameAsFrontAfter; },
     SameBlockLines},
};

constexpr std::array<FileLineTarget, 28> kLinesIntoForm{{
    {1, "Combo11", ControlKind::NumberList},
    {2, "Combo12", ControlKind::NumberList},
    {3, "Combo1", ControlKind::DirectionList},
    {4, "Text13", ControlKind::NumberBox},
    {5, "Combo14", ControlKind::NumberList},
    {6, "Combo15", ControlKind::NumberList},
    {7, "F2_FC_FL_Hikikomi_Old_TXT", ControlKind::NumberBox},
    {10, "F2_FC_FR_Hikikomi_Old_TXT", ControlKind::NumberBox},
    {13, "Combo16", ControlKind::NumberList},
    {14, "Combo17", ControlKind::NumberList},
    {15, "Combo2", ControlKind::DirectionList},
    {16, "Text18", ControlKind::NumberBox},
    {17, "Combo19", ControlKind::NumberList},
    {18, "Combo20", ControlKind::NumberList},
    {19, "F2_FC_RL_Hikikomi_Old_TXT", ControlKind::NumberBox},
    {22, "F2_FC_RR_Hikikomi_Old_TXT", ControlKind::NumberBox},
    {25, "Combo21", ControlKind::NumberList},
    {26, "Combo22", ControlKind::NumberList},
    {27, "Combo3", ControlKind::DirectionList},
    {28, "Text23", ControlKind::NumberBox},
    {29, "Combo24", ControlKind::NumberList},
    {30, "Combo25", ControlKind::NumberList},
    {31, "Combo26", ControlKind::NumberList},
    {32, "Combo27", ControlKind::NumberList},
    {33, "Combo4", ControlKind::DirectionList},
    {34, "Text28", ControlKind::NumberBox},
    {35, "Combo29", ControlKind::NumberList},
    {36, "Combo30", ControlKind::NumberList},
}};

// Where a control keeps its value in an input set.
struct Slot {
    QString* text = nullptr;
    int* index = nullptr;
    const QStringList* items = nullptr;
};

// Whether a number line starts as a number does: a digit, "." or "-". The program writes
// every number so; a line that does not (empty, a word, full-width digits) is no number at
// all, and reading it as 0 would put an offset of 0 mm where nothing was given.
bool StartsAsNumber(QStringView text) {
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    return (first >= u'0' && first <= u'9') || first == u'.' || first == u'-';
}

Slot SlotOf(InputSet& set, QLatin1StringView control) {
    const std::pair<const SpecControls*, WheelTyreSpec*> specs[] = {
        {&kBeforeFrontControls, &set.beforeFront},
        {&kBeforeRearControls, &set.beforeRear},
        {&kAfterFrontControls, &set.afterFront},
        {&kAfterRearControls, &set.afterRear}};
    for (const auto& [names, spec] : specs) {
        if (control == QLatin1StringView(names->rimDiameter))
            return {&spec->rimDiameterInch, nullptr, &RimDiameterItems()};
        if (control == QLatin1StringView(names->rimWidth))
            return {&spec->rimWidthInch, nullptr, &RimWidthItems()};
        if (control == QLatin1StringView(names->offsetDirection))
            return {nullptr, &spec->offsetDirection, &OffsetDirectionItems()};
        if (control == QLatin1StringView(names->offsetAmount)) return {&spec->offsetMm};
        if (control == QLatin1StringView(names->tyreWidth))
            return {&spec->tyreWidthMm, nullptr, &TyreWidthItems()};
        if (control == QLatin1StringView(names->aspectRatio))
            return {&spec->aspectRatioPct, nullptr, &AspectRatioItems()};
    }
    for (Corner c : kCorners) {
        if (control == QLatin1StringView(kClearanceControls[c])) return {&set.clearanceMm[c]};
    }
    return {};
}

}  // namespace

QByteArray InputFileBytes(const InputSet& set) {
    QByteArray bytes = SpecLines(set.beforeFront) + ClearanceLines(set.clearanceMm[kFL]) +
                       ClearanceLines(set.clearanceMm[kFR]) + SpecLines(set.beforeRear) +
                       ClearanceLines(set.clearanceMm[kRL]) + ClearanceLines(set.clearanceMm[kRR]) +
                       SpecLines(set.afterFront) + SpecLines(set.afterRear);
    for (const OptionalBlock& block : kOptionalBlocks) {
        if (block.present(set)) bytes += block.lines(set);
    }
    return bytes;
}

QString SaveInputFile(const QString& path, const InputSet& set) {
    return SaveDataFile(path, InputFileBytes(set));
}

double InputFileContent::Number(int line) const {
    return LeadingNumber(Text(line));
}

InputFileContent ParseInputFile(QByteArrayView bytes) {
    InputFileContent content;
    const QList<FileValue> values = SplitValues(bytes, kInputFileMaxLines);
    content.fieldCount = static_cast<int>(std::min<qsizetype>(values.size(), kInputFileLines));
    for (int i = 0; i < content.fieldCount; ++i) {
        content.fields[static_cast<size_t>(i)] = values[i].text;
        if (!values[i].decoded) content.undecodableLines << i + 1;
    }
    // What follows the 36th value is read only in a block after its mark; anything else
    // there is ignored, as it always was.
    ReadBlocks(values, content);
    return content;
}

bool HasReadableValue(const InputFileContent& content) {
    for (int line = 1; line <= content.fieldCount; ++line) {
        if (content.undecodableLines.contains(line)) continue;
        const QString& text = content.Text(line);
        if (IsDecimalNumberText(text) || DirectionIndexForText(text) >= 0) return true;
    }
    return !content.load.IsEmpty() || !content.details.IsEmpty() || !content.mounting.IsEmpty() ||
           !content.work.IsEmpty() || !content.car.IsEmpty();
}

InputFileRead ReadInputFile(const QString& path) {
    return InputFileReadOf(ReadDataFile(path));
}

InputFileRead InputFileReadOf(const FileBytes& file) {
    InputFileRead read;
    read.error = file.error;
    if (!read.error.isEmpty()) return read;
    read.content = ParseInputFile(file.bytes);
    // A result file holds numbers too: read as an input file it would put a tyre's
    // diameter into a clearance box.
    if (IsResultFile(ParseResultFile(file.bytes))) {
        read.resultFile = true;
        read.error = kResultFileAsInputReason;
    } else if (!HasReadableValue(read.content)) {
        read.error = kNoReadableValueReason;
    }
    return read;
}

int ListIndexForNumber(const QStringList& items, double value) {
    return static_cast<int>(items.indexOf(ShortNumberText(value)));
}

int DirectionIndexForText(const QString& text) {
    return static_cast<int>(OffsetDirectionItems().indexOf(text));
}

const std::array<FileLineTarget, 28>& FileLinesIntoForm() {
    return kLinesIntoForm;
}

InputSet ApplyInputFile(const InputFileContent& content, const InputSet& current,
                        QStringList* refusedBoxes, QList<OffsetBeyondWheel>* offsetsBeyond,
                        QStringList* notNumberBoxes) {
    InputSet set = current;
    // Every file the program saves without a tick has no ticks' block: a file without it
    // means no ticks, whatever the form showed before.
    set.rearSameAsFrontBefore = content.rearSameAsFrontBefore;
    set.rearSameAsFrontAfter = content.rearSameAsFrontAfter;
    for (const FileLineTarget& target : kLinesIntoForm) {
        const Slot slot = SlotOf(set, QLatin1StringView(target.control));
        switch (target.kind) {
            case ControlKind::NumberList: {
                const int index = ListIndexForNumber(*slot.items, content.Number(target.line));
                if (index >= 0) *slot.text = (*slot.items)[index];
                break;
            }
            case ControlKind::DirectionList: {
                const int index = DirectionIndexForText(content.Text(target.line));
                // "±" puts "0" into the amount box, but the next line replaces it.
                if (index >= 0) *slot.index = index;
                break;
            }
            case ControlKind::NumberBox: {
                // A line the file holds that is not a number leaves its box empty; a line
                // that could not be decoded is named as such elsewhere. A line the file
                // does not reach still reads as 0, as it always did.
                const bool present = target.line <= content.fieldCount;
                if (present && content.undecodableLines.contains(target.line)) {
                    slot.text->clear();
                    break;
                }
                if (present && !StartsAsNumber(content.Text(target.line))) {
                    slot.text->clear();
                    if (notNumberBoxes) *notNumberBoxes << QLatin1StringView(target.control);
                    break;
                }
                // A box gets the number's shortest text ("0" for 0, "0.125" for 0.125): its
                // limit of four characters is on typing only, and a value read from a file
                // stays whole.
                const QString text = ShortNumberText(content.Number(target.line));
                if (IsNumberText(text)) {
                    *slot.text = text;
                } else {
                    slot.text->clear();
                    if (refusedBoxes) *refusedBoxes << QLatin1StringView(target.control);
                }
                break;
            }
        }
    }
    // A ticked box empties its rear wheel, and the file keeps that wheel's empty offset box
    // as "0": read back, the box stays empty as the tick left it. The wheel's lists read
    // "0", which matches no item, as any list does.
    if (content.rearSameAsFrontBefore) set.beforeRear.offsetMm.clear();
    if (content.rearSameAsFrontAfter) set.afterRear.offsetMm.clear();
    // An offset beyond its wheel is a typing error, refused as a box's wrong text is.
    for (const OffsetBeyondWheel& beyond : OffsetsBeyondOwnWheels(set)) {
        const QByteArray control = beyond.control.toLatin1();
        SlotOf(set, QLatin1StringView(control)).text->clear();
        if (offsetsBeyond) *offsetsBeyond << beyond;
    }
    set.load = content.load;
    set.details = content.details;
    set.mounting = content.mounting;
    set.work = content.work;
    set.car = content.car;
    return set;
}

QString RefusedLoadLinesText(const QList<int>& lines) {
    return QStringLiteral(
               "%1 行目の負荷能力・空気圧の値は受け付けられないため、値なしとして"
               "扱いました。ロードインデックスは%2～%3、空気圧は%4～%5kPaの整数、"
               "規格はJATMA、ETRTO、XLのいずれかです。")
        .arg(LineListText(lines))
        .arg(kLowestLoadIndex)
        .arg(kHighestLoadIndex)
        .arg(kLowestPressureKpa)
        .arg(kHighestPressureKpa);
}

QString RefusedDetailLinesText(const QList<int>& lines) {
    return QStringLiteral(
               "%1 行目の報告書の値は受け付けられないため、値なしとして扱いました。"
               "文字は%2文字まで（ダブルクォーテーション、改行は使えません）、初度登録年月は"
               "2016-03 のような年月、走行距離は%3 km まで、締付トルクは%4 N·m までの"
               "整数です。")
        .arg(LineListText(lines))
        .arg(kReportTextMaxChars)
        .arg(kHighestOdometerKm)
        .arg(kHighestTorqueNm);
}

QString RefusedMountLinesText(const QList<int>& lines) {
    return QStringLiteral(
               "%1 行目の取付確認の値は受け付けられないため、値なしとして扱いました。"
               "長さは 0.01～%2 mm（小数点以下2桁まで）、PCD の穴数は3～6、スペーサーの枚数は"
               "1 または 2、ねじ・座面・種類は決められた記号のいずれかです。")
        .arg(LineListText(lines), ShortNumberText(kLongestMountingMm));
}

QString RefusedWorkLinesText(const QList<int>& lines) {
    return QStringLiteral(
               "%1 行目の作業記録の値は受け付けられないため、値なしとして扱いました。"
               "文字は%2文字まで（ダブルクォーテーション、改行は使えません）、空気圧は"
               "%3～%4kPaの整数、製造週は週01～53と年の4桁、チェックは 1 または 0、"
               "タイヤの区分は NEW、USED、BROUGHTIN のいずれかです。")
        .arg(LineListText(lines))
        .arg(kReportTextMaxChars)
        .arg(kLowestPressureKpa)
        .arg(kHighestPressureKpa);
}

QString RefusedCarLinesText(const QList<int>& lines) {
    return QStringLiteral(
               "%1 行目の車検証の値は受け付けられないため、値なしとして扱いました。"
               "区分は REGISTERED か KEI、用途は PASSENGER か CARGO、重量は1～%2kgの整数、"
               "乗車定員は1～%3の整数、番号は%"
               "4文字まで（ダブルクォーテーション、改行は使えません）、"
               "有効期間は 2027-02-14 のような日付です。")
        .arg(LineListText(lines))
        .arg(kHeaviestCarWeightKg)
        .arg(kLargestSeating)
        .arg(kReportTextMaxChars);
}

QString RefusedTickLinesText(const QList<int>& lines) {
    return QStringLiteral(
               "%1 行目の「前輪ホイールと同じ」の値は受け付けられないため、チェックなしとして"
               "扱いました。値は 1（チェックあり）または 0（チェックなし）です。")
        .arg(LineListText(lines));
}

QString NotNumberBoxesText(const QStringList& controls) {
    return QStringLiteral(
               "「%1」の値は数値ではないため、空欄にしました。数値は半角の数字で入力して"
               "ください。")
        .arg(EntryLabels(controls).join(QStringLiteral("」「")));
}

QString LineListText(const QList<int>& lines) {
    QStringList texts;
    for (int line : lines) texts << QString::number(line);
    return texts.join(u'、');
}

}  // namespace tarvelo
