#include "properties.h"

#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/analysis/loadcapacity.h"
#include "core/analysis/numbers.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "core/files/viewerjudgement.h"
#include "examplesets.h"

namespace tarvelo::fuzz {

using namespace Qt::StringLiterals;

namespace {

// Fresh and filled forms, each with the four combinations of the same-as-front flags.
const std::array<InputSet, 8>& StartingForms() {
    static const std::array<InputSet, 8> forms = [] {
        std::array<InputSet, 8> all;
        for (size_t i = 0; i < all.size(); ++i) {
            InputSet& form = all[i];
            // A form the user has filled in completely before opening a file: lists that
            // the file does not match keep these items.
            if (i >= 4) form = testing::AllDifferentSet();
            form.rearSameAsFrontBefore = (i & 1) != 0;
            form.rearSameAsFrontAfter = (i & 2) != 0;
        }
        return all;
    }();
    return forms;
}

QString Describe(const InputSet& start) {
    return QStringLiteral("%1 form, same-as-front %2/%3")
        .arg(start.beforeFront.rimDiameterInch.isEmpty() ? u"fresh" : u"filled")
        .arg(start.rearSameAsFrontBefore)
        .arg(start.rearSameAsFrontAfter);
}

bool IsNumberBox(const QString& control) {
    for (const FileLineTarget& target : FileLinesIntoForm()) {
        if (control == QLatin1StringView(target.control))
            return target.kind == ControlKind::NumberBox;
    }
    return false;
}

ResultSheet WorkedOut(const ResultFileContent& content) {
    ResultSheet sheet = ResultSheet::Blank();
    PutIntoSheet(content, sheet);
    WorkOutStoredResults(sheet);
    return sheet;
}

// Working a sheet out is a function of its 36 texts alone: again from the file, and again
// on top of its own results, it gives the same sheet.
void CheckWorkedOutTwice(const ResultFileContent& content, const ResultSheet& viewed,
                         const QString& where, QStringList& problems) {
    if (WorkedOut(content) != viewed) problems << where + u": working out again differs"_s;
    ResultSheet again = viewed;
    WorkOutStoredResults(again);
    if (again != viewed) problems << where + u": working out on top of the results differs"_s;
}

void CheckOutput(const OutputCheck& output, const Printed& printed, const QString& where,
                 QStringList& problems) {
    if (!output) return;
    for (const QString& problem : output(printed)) problems << where + u": "_s + problem;
}

// The result file of a sheet, read back and worked out by the viewer.
void CheckResultFileOf(const ResultSheet& sheet, const QString& where, const OutputCheck& output,
                       QStringList& problems) {
    const ResultFileBytes file = ResultFileBytesOf(sheet);
    if (!file.error.isEmpty()) {
        problems << where + u": the sheet cannot be saved: "_s + file.error;
        return;
    }
    const ResultFileContent content = ParseResultFile(file.bytes);
    if (content.valueCount != kResultFileValues || !content.undecodableValues.isEmpty())
        problems << where + u": the result file does not read back as 36 texts"_s;
    if (!IsResultFile(content)) problems << where + u": the result file is not told for one"_s;
    for (int i = 0; i < kResultFileValues; ++i) {
        const Field field = ResultFileFields()[static_cast<size_t>(i)];
        if (content.texts[static_cast<size_t>(i)] != sheet[field].text)
            problems << where + QStringLiteral(": value %1 reads back as \"%2\", not \"%3\"")
                                    .arg(i + 1)
                                    .arg(content.texts[static_cast<size_t>(i)], sheet[field].text);
    }
    const ResultSheet viewed = WorkedOut(content);
    if (viewed[Field::RESULT_TXT].text != sheet[Field::RESULT_TXT].text)
        problems << where +
                        QStringLiteral(": the viewer's verdict \"%1\" is not the sheet's \"%2\"")
                            .arg(viewed[Field::RESULT_TXT].text, sheet[Field::RESULT_TXT].text);
    CheckWorkedOutTwice(content, viewed, where + u" (viewer)"_s, problems);
    CheckOutput(output, Printed{.viewed = &viewed}, where + u" (viewer)"_s, problems);
}

// The file stores an empty number box as 0, which reads back as "0": a set that lacked
// only such boxes may become complete. Everything else analyses as before.
void CheckSavedAndReadBack(const Analysis& run, const Analysis& rerun, const QString& where,
                           QStringList& problems) {
    if (run.sheet) {
        if (rerun.sheet != run.sheet)
            problems << where + u": the set saved and read back analyses differently"_s;
        return;
    }
    for (const QString& entry : rerun.missing) {
        if (!run.missing.contains(entry))
            problems << where + u": saved and read back, the set lacks "_s + entry;
    }
    for (const QString& entry : run.missing) {
        if (!rerun.missing.contains(entry) && !IsNumberBox(entry))
            problems << where + u": saved and read back, the set gains "_s + entry;
    }
}

// The load check of an axle against what it promises: the recommended pressure is the
// first of the specified pressure and the 10 kPa steps above it up to p_ref at which the
// tyre after the change carries C₀; band 3 only when even p_ref does not.
void CheckAxleLoadResult(const AxleLoadValues& axle, const QString& where, QStringList& problems) {
    const std::optional<AxleLoadResult> result = CheckAxleLoad(axle);
    if (!result) return;
    const int specified = axle.specifiedPressureKpa;
    const TyreStandard standard = *axle.after.standard;
    const int highest = ReferencePressureKpa(standard);
    const auto carries = [&](int p) {
        return LoadAtPressureKg(axle.after.loadIndex, standard, p) >= result->capacityBeforeKg;
    };
    const auto fail = [&](const QString& what) {
        problems << where +
                        QStringLiteral(": load check at %1 kPa, %2 %3 to %4 %5: ")
                            .arg(specified)
                            .arg(axle.before.loadIndex)
                            .arg(StandardKey(*axle.before.standard))
                            .arg(axle.after.loadIndex)
                            .arg(StandardKey(standard)) +
                        what;
    };
    if (result->capacityBeforeKg > MaxLoadKg(axle.before.loadIndex) ||
        result->capacityAfterKg > result->maxCapacityAfterKg)
        fail(u"a load above the index's maximum"_s);
    const int band = result->judgement.band;
    if (band == 1 && (result->recommendedPressureKpa != specified || !carries(specified)))
        fail(u"band 1 though the specified pressure does not carry C0"_s);
    if (band == 3 && (result->recommendedPressureKpa || carries(specified) || carries(highest) ||
                      result->capacityAfterKg >= result->capacityBeforeKg))
        fail(u"band 3 though a pressure carries C0"_s);
    if (band == 2) {
        const int p = result->recommendedPressureKpa.value_or(0);
        if (p <= specified || p > highest || p % kPressureStepKpa != 0 || !carries(p) ||
            carries(specified) ||
            (p - kPressureStepKpa > specified && carries(p - kPressureStepKpa)))
            fail(QStringLiteral("band 2 at %1 kPa is not the first step that carries C0").arg(p));
    }
    if (band < 1 || band > 3) fail(QStringLiteral("band %1").arg(band));
}

}  // namespace

namespace {

// Every length is one the mounting window would take as typed.
bool MountingValuesTaken(const MountingValues& m) {
    for (double mm : {m.carPcd.circleMm, m.hubMm, m.studProtrusionMm, m.wheelPcd.circleMm, m.boreMm,
                      m.padMm, m.nutDepthMm, m.spacers[0].thicknessMm, m.spacers[1].thicknessMm,
                      m.spacerPcd.circleMm, m.spigotMm, m.ringOuterMm, m.ringInnerMm}) {
        if (mm != 0 && MountingLengthFromText(ShortNumberText(mm)) != mm) return false;
    }
    return true;
}

}  // namespace

bool SeenSets::Insert(const InputSet& set) {
    size_t seed = qHash(set.rearSameAsFrontBefore) * 2 + qHash(set.rearSameAsFrontAfter);
    for (const WheelTyreSpec* spec :
         {&set.beforeFront, &set.beforeRear, &set.afterFront, &set.afterRear}) {
        seed = qHashMulti(seed, spec->rimDiameterInch, spec->rimWidthInch, spec->offsetDirection,
                          spec->offsetMm, spec->tyreWidthMm, spec->aspectRatioPct);
    }
    for (const QString& clearance : set.clearanceMm) seed = qHashMulti(seed, clearance);
    for (const AxleLoadValues* axle : {&set.load.front, &set.load.rear}) {
        for (const TyreLoadRating* tyre : {&axle->before, &axle->after}) {
            seed = qHashMulti(seed, tyre->loadIndex,
                              tyre->standard ? static_cast<int>(*tyre->standard) : -1);
        }
        seed = qHashMulti(seed, axle->specifiedPressureKpa);
    }
    const MountingValues& m = set.mounting;
    const auto key = [](const auto& value) { return value ? static_cast<int>(*value) : -1; };
    seed = qHashMulti(seed, m.carPcd.holes, m.carPcd.circleMm, m.hubMm, key(m.fastening),
                      key(m.carThread), m.studProtrusionMm, m.wheelPcd.holes, m.wheelPcd.circleMm,
                      m.boreMm, key(m.wheelSeat), m.padMm, key(m.nutThread), key(m.nutSeat),
                      key(m.nutKind), m.nutDepthMm);
    for (const AxleSpacer& spacer : m.spacers)
        seed = qHashMulti(seed, key(spacer.kind), spacer.thicknessMm, spacer.count);
    seed = qHashMulti(seed, m.spacerPcd.holes, m.spacerPcd.circleMm, key(m.spacerThread),
                      m.spigotMm, m.ringOuterMm, m.ringInnerMm);
    if (hashes_.size() >= kMaxSets) hashes_.clear();
    return hashes_.insert(seed).second;
}

namespace {

// The ticks, saved and read back into a form without them, are the same ticks, and the load
// values beside them the same values: the file's own ticks, and both boxes ticked.
void CheckTicksSavedAndReadBack(const InputSet& read, QStringList& problems) {
    const InputSet both = [&read] {
        InputSet ticked = read;
        ticked.rearSameAsFrontBefore = ticked.rearSameAsFrontAfter = true;
        return ticked;
    }();
    for (const InputSet* set : {&read, &both}) {
        const InputSet back = ApplyInputFile(ParseInputFile(InputFileBytes(*set)), InputSet{});
        if (back.rearSameAsFrontBefore != set->rearSameAsFrontBefore ||
            back.rearSameAsFrontAfter != set->rearSameAsFrontAfter)
            problems << Describe(*set) + u": saved and read back, the ticks differ"_s;
        if (back.load != set->load)
            problems << Describe(*set) +
                            u": saved with ticks and read back, the load values differ"_s;
        if (back.mounting != set->mounting)
            problems << Describe(*set) +
                            u": saved with ticks and read back, the mounting values differ"_s;
        if (back.work != set->work)
            problems << Describe(*set) +
                            u": saved with ticks and read back, the work record differs"_s;
    }
}

}  // namespace

QStringList CheckInputFile(QByteArrayView bytes, const OutputCheck& output, SeenSets* seen) {
    QStringList problems;
    const InputFileContent content = ParseInputFile(bytes);
    // The form's flags change nothing of what a file puts into the form, only the analysis;
    // the file's own ticks are checked apart, then each starting form's flags are used.
    const std::array<InputSet, 2> read{ApplyInputFile(content, StartingForms()[0]),
                                       ApplyInputFile(content, StartingForms()[4])};
    std::array<std::optional<InputSet>, 2> reread;
    // What is a function of a sheet alone (its printout, its result file and the viewer's
    // working-out) is checked once for each different sheet the file gives.
    std::vector<ResultSheet> checkedSheets;
    bool checkedTwice = false;
    // A file's load values are the same in every starting form.
    problems << CheckLoadValues(read[0].load);
    // So are its ticks, where it holds them.
    if (content.hasTicks && (read[0].rearSameAsFrontBefore != read[1].rearSameAsFrontBefore ||
                             read[0].rearSameAsFrontAfter != read[1].rearSameAsFrontAfter))
        problems << u"the file's ticks differ between a fresh and a filled form"_s;
    CheckTicksSavedAndReadBack(read[0], problems);
    for (size_t i = 0; i < StartingForms().size(); ++i) {
        const InputSet& start = StartingForms()[i];
        const size_t form = i < 4 ? 0 : 1;
        InputSet set = read[form];
        set.rearSameAsFrontBefore = start.rearSameAsFrontBefore;
        set.rearSameAsFrontAfter = start.rearSameAsFrontAfter;
        if (seen && !seen->Insert(set)) continue;
        if (!reread[form]) {
            reread[form] = ApplyInputFile(ParseInputFile(InputFileBytes(set)), start);
            // The load values, saved and read back, are the same values.
            if (reread[form]->load != set.load)
                problems << Describe(start) + u": saved and read back, the load values differ"_s;
            // So are the report details, which the window refuses unless the file keeps them.
            if (reread[form]->details != set.details)
                problems << Describe(start) + u": saved and read back, the report details differ"_s;
            if (!DetailsProblem(set.details).isEmpty())
                problems << Describe(start) +
                                u": the file gives report details the window "
                                u"refuses: "_s +
                                DetailsProblem(set.details);
            // And the mounting values, each of which the window takes as it is.
            if (reread[form]->mounting != set.mounting)
                problems << Describe(start) +
                                u": saved and read back, the mounting values differ"_s;
            if (!MountingValuesTaken(set.mounting))
                problems << Describe(start) +
                                u": the file gives a mounting length the window "
                                u"refuses"_s;
            // And the work record, under the same rules.
            if (reread[form]->work != set.work)
                problems << Describe(start) + u": saved and read back, the work record differs"_s;
            if (!WorkRecordProblem(set.work).isEmpty())
                problems << Describe(start) +
                                u": the file gives a work record the window refuses: "_s +
                                WorkRecordProblem(set.work);
        }
        reread[form]->rearSameAsFrontBefore = start.rearSameAsFrontBefore;
        reread[form]->rearSameAsFrontAfter = start.rearSameAsFrontAfter;

        const Analysis run = AnalyseSet(set);
        const QString where = Describe(start);
        // The mounting findings close the list of a complete set, as the window lists them.
        if (run.IsComplete()) {
            const QList<Finding> mounting = MountingFindings(set.mounting);
            if (run.findings.size() < mounting.size() ||
                run.findings.mid(run.findings.size() - mounting.size()) != mounting)
                problems << where + u": the mounting findings differ from the window's"_s;
        }
        // The analysis keeps no state between runs: checked once for each file.
        if (!checkedTwice) {
            checkedTwice = true;
            const Analysis twice = AnalyseSet(set);
            if (twice.missing != run.missing || twice.sheet != run.sheet)
                problems << where + u": analysing twice differs"_s;
        }
        // A set that reads back as it was analyses as it was.
        if (*reread[form] != set)
            CheckSavedAndReadBack(run, AnalyseSet(*reread[form]), where, problems);
        if (run.sheet) {
            if (std::find(checkedSheets.begin(), checkedSheets.end(), *run.sheet) !=
                checkedSheets.end())
                continue;
            checkedSheets.push_back(*run.sheet);
        }
        CheckOutput(output, Printed{.analysis = &run, .set = &set}, where, problems);
        if (run.sheet) CheckResultFileOf(*run.sheet, where, output, problems);
    }
    return problems;
}

QStringList CheckLoadValues(const LoadValues& load) {
    QStringList problems;
    CheckAxleLoadResult(load.front, u"front axle"_s, problems);
    CheckAxleLoadResult(load.rear, u"rear axle"_s, problems);
    return problems;
}

QStringList CheckResultFile(QByteArrayView bytes, const OutputCheck& output) {
    QStringList problems;
    const ResultFileContent content = ParseResultFile(bytes);
    const ResultSheet viewed = WorkedOut(content);
    CheckWorkedOutTwice(content, viewed, QStringLiteral("viewer"), problems);
    CheckOutput(output, Printed{.viewed = &viewed}, QStringLiteral("viewer"), problems);

    const ResultFileBytes saved = ResultFileBytesOf(viewed);
    if (!saved.error.isEmpty()) {
        problems << u"the viewer's texts cannot be saved again: "_s + saved.error;
        return problems;
    }
    const ResultFileContent reread = ParseResultFile(saved.bytes);
    if (reread.valueCount != kResultFileValues || !reread.undecodableValues.isEmpty())
        problems << QStringLiteral("saved again, the file does not read back as 36 texts");
    // The writer turns a double quote into a full-width one so that the text reads back.
    ResultSheet expected = viewed;
    for (Field field : ResultFileFields()) expected[field].text.replace(u'"', u'＂');
    for (int i = 0; i < kResultFileValues; ++i) {
        const Field field = ResultFileFields()[static_cast<size_t>(i)];
        if (reread.texts[static_cast<size_t>(i)] != expected[field].text)
            problems << QStringLiteral("saved again, value %1 reads back as \"%2\", not \"%3\"")
                            .arg(i + 1)
                            .arg(reread.texts[static_cast<size_t>(i)], expected[field].text);
    }
    WorkOutStoredResults(expected);
    if (WorkedOut(reread) != expected)
        problems << QStringLiteral("saved again, the file is worked out differently");
    return problems;
}

}  // namespace tarvelo::fuzz
