#include "core/analysis/analysis.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/analysis/colours.h"
#include "core/analysis/numbers.h"
#include "core/files/viewersummary.h"

namespace tarvelo {

namespace {

// --- The checks. Each is one row: its key, whether it is made per axle or per corner, and
// what it finds at one place (nothing where it does not apply).

using Judge = std::optional<Outcome> (*)(const Analysis&, int index);

struct Check {
    const char* key;
    bool perCorner;
    Judge judge;
};

constexpr std::array<Field, 2> kMeterJudgements{Field::TD_FA_JG_TXT, Field::TD_RA_JG_TXT};

std::optional<Outcome> JudgeMeter(const Analysis& a, int axle) {
    const FieldValue& judgement = (*a.sheet)[kMeterJudgements[static_cast<size_t>(axle)]];
    if (judgement.text.isEmpty()) return std::nullopt;
    if (judgement.text == kNgText)
        return Outcome{Level::Ng, QStringLiteral("メーター誤差が大きい")};
    return Outcome{Level::Ok, QStringLiteral("メーター誤差は許容範囲内")};
}

// The rule follows the date of manufacture, which nothing here gives; the first registration
// stands in for it, and a car first registered in 2007 may have been made in 2006.
std::optional<Outcome> JudgeMeter2007(const Analysis& a, int axle) {
    const std::optional<bool>& meets = a.summary.axles[static_cast<size_t>(axle)].meets2007Rule;
    if (!meets || *meets) return std::nullopt;
    const QString& first = a.firstRegistration;
    if (!first.isEmpty() && first >= kRule2007CertainFrom)
        return Outcome{Level::Ng, QStringLiteral("速度計が2007年以降の車の基準に不適合")};
    if (!first.isEmpty() && first < kRule2007NeverBefore) return std::nullopt;
    return Outcome{Level::Check,
                   QStringLiteral("2007年以降に製作された車なら速度計が基準に不適合")};
}

std::optional<Outcome> JudgeClearance(const Analysis& a, int corner) {
    const FieldValue& judgement = (*a.sheet)[FieldsOf(static_cast<Corner>(corner)).judgement];
    if (judgement.text.isEmpty()) return std::nullopt;
    if (judgement.text == kNgText) return Outcome{Level::Ng, QStringLiteral("タイヤが車体外側")};
    if (judgement.background == colours::Yellow)
        return Outcome{Level::Check, QStringLiteral("フェンダーとの余裕がほとんどない")};
    return Outcome{Level::Ok, QStringLiteral("タイヤは車体内側")};
}

// A figure in tenths of a millimetre as the pages print it (halves away from zero), with the
// arithmetic's noise below a micrometre taken off, and whether it is below zero: "-0.0" is.
struct Tenths {
    long long tenths;
    bool negative;
};
Tenths TenthsOf(double mm) {
    const double clean = std::round(mm * 1000.0) / 1000.0;
    return {std::llround(clean * 10.0), clean < 0};
}

// A tyre may stand out of the body by less than 10 mm (its lettering and rim guard, on a
// passenger car); the estimate is judged as it is printed, with one decimal. A cargo car
// (用途 貨物 on its certificate) has no such allowance: a tyre may not stand out at all.
std::optional<Outcome> JudgeEstimatedClearance(const Analysis& a, int corner) {
    const std::optional<CornerFitment>& c = a.figures.corners[static_cast<size_t>(corner)];
    if (!c) return std::nullopt;
    const Tenths t = TenthsOf(c->estimatedClearanceAfterMm);
    if (t.negative && a.car.use == CarValues::Use::kCargo)
        return Outcome{
            Level::Ng,
            QStringLiteral("リム装着時、タイヤがはみ出す（貨物車ははみ出しを認めない）")};
    if (t.tenths < -100)
        return Outcome{Level::Ng, QStringLiteral("リム装着時、タイヤが10mm以上はみ出す")};
    if (t.negative)
        return Outcome{Level::Check, QStringLiteral("リム装着時、タイヤがはみ出す（10mm未満）")};
    return Outcome{Level::Ok, QStringLiteral("リム装着時もタイヤは車体内側")};
}

// A wheel may never stand outside the body.
std::optional<Outcome> JudgeWheelEdge(const Analysis& a, int corner) {
    const std::optional<CornerFitment>& c = a.figures.corners[static_cast<size_t>(corner)];
    if (!c) return std::nullopt;
    if (TenthsOf(c->wheelEdgeClearanceAfterMm).negative)
        return Outcome{Level::Ng, QStringLiteral("ホイールが車体外側")};
    return Outcome{Level::Ok, QStringLiteral("ホイールは車体内側")};
}

std::optional<Outcome> JudgeRimFit(const Analysis& a, int axle) {
    const std::optional<WheelFitment>& after = a.figures.axles[static_cast<size_t>(axle)].after;
    if (!after) return std::nullopt;
    switch (after->rimFit) {
        case RimFit::Ok:
            return Outcome{Level::Ok, QStringLiteral("リム幅は適用の目安内")};
        case RimFit::NarrowCheck:
            return Outcome{Level::Check, QStringLiteral("リム幅がやや狭い")};
        case RimFit::WideCheck:
            return Outcome{Level::Check, QStringLiteral("リム幅がやや広い")};
        case RimFit::TooNarrow:
            return Outcome{Level::Ng, QStringLiteral("リム幅が狭すぎる")};
        case RimFit::TooWide:
            return Outcome{Level::Ng, QStringLiteral("リム幅が広すぎる")};
    }
    return std::nullopt;
}

std::optional<Outcome> JudgeLoad(const Analysis& a, int axle) {
    const std::optional<AxleLoadResult>& result = a.load[static_cast<size_t>(axle)];
    if (!result) return std::nullopt;
    switch (result->judgement.band) {
        case 1:
            return Outcome{Level::Ok, QStringLiteral("指定空気圧で負荷能力が足りる")};
        case 2:
            return Outcome{Level::Check, QStringLiteral("空気圧を %1kPa に調整")
                                             .arg(result->recommendedPressureKpa.value_or(0))};
        default:
            return Outcome{Level::Ng, QStringLiteral("負荷能力が不足")};
    }
}

template <std::optional<Outcome> (*judge)(const MountingValues&, int)>
std::optional<Outcome> OnMounting(const Analysis& a, int axle) {
    return judge(a.mounting, axle);
}

// The checks in the order the findings are listed. A new check is a new row; the mounting
// checks are the last rows.
constexpr size_t kFirstMountingCheck = 7;
constexpr std::array<Check, 15> kChecks{{
    {"meter", false, JudgeMeter},
    {"meter2007", false, JudgeMeter2007},
    {"clearance", true, JudgeClearance},
    {"estimatedClearance", true, JudgeEstimatedClearance},
    {"wheelEdge", true, JudgeWheelEdge},
    {"rimFit", false, JudgeRimFit},
    {"load", false, JudgeLoad},
    {"pcd", false, OnMounting<JudgePcd>},
    {"bore", false, OnMounting<JudgeBore>},
    {"thread", false, OnMounting<JudgeThread>},
    {"seat", false, OnMounting<JudgeSeat>},
    {"engagement", false, OnMounting<JudgeEngagement>},
    {"closedNut", false, OnMounting<JudgeClosedNut>},
    {"boltOnStuds", false, OnMounting<JudgeBoltOnStuds>},
    {"stackedSpacers", false, OnMounting<JudgeStackedSpacers>},
}};
static_assert(std::string_view(kChecks[kFirstMountingCheck].key) == "pcd");

QList<Finding> FindingsOf(const Analysis& a, size_t firstCheck) {
    QList<Finding> findings;
    for (size_t row = firstCheck; row < kChecks.size(); ++row) {
        const Check& check = kChecks[row];
        const int places = check.perCorner ? 4 : 2;
        for (int i = 0; i < places; ++i) {
            const std::optional<Outcome> outcome = check.judge(a, i);
            if (!outcome) continue;
            const Place where =
                check.perCorner ? CornerPlace(static_cast<Corner>(i)) : AxlePlace(i);
            findings.push_back(
                {QString::fromLatin1(check.key), where, outcome->level, outcome->text});
        }
    }
    return findings;
}

void FindEverything(Analysis& a) {
    a.findings = FindingsOf(a, 0);
    a.overall = Level::Ok;
    for (const Finding& f : a.findings) a.overall = std::max(a.overall, f.level);
}

// The offset boxes beyond their wheels join the missing entries in the form's tab order.
QStringList MissingWithOffsets(const InputSet& set, const QList<OffsetBeyondWheel>& beyond) {
    // An offset beyond its wheel counts as not typed at all: the entries are checked with
    // those boxes empty, so they come in the form's tab order like every other one.
    InputSet withoutBeyond = set;
    const std::array<std::pair<WheelTyreSpec*, const SpecControls*>, 4> specs{{
        {&withoutBeyond.beforeFront, &kBeforeFrontControls},
        {&withoutBeyond.beforeRear, &kBeforeRearControls},
        {&withoutBeyond.afterFront, &kAfterFrontControls},
        {&withoutBeyond.afterRear, &kAfterRearControls},
    }};
    for (const OffsetBeyondWheel& offset : beyond) {
        for (const auto& [spec, names] : specs) {
            if (offset.control == QLatin1StringView(names->offsetAmount)) spec->offsetMm.clear();
        }
    }
    return MissingEntries(withoutBeyond);
}

}  // namespace

QString LevelKey(Level level) {
    switch (level) {
        case Level::Ok:
            return QStringLiteral("OK");
        case Level::Check:
            return QStringLiteral("CHECK");
        case Level::Ng:
            break;
    }
    return QStringLiteral("NG");
}

QString OverallText(Level level) {
    switch (level) {
        case Level::Ok:
            return QStringLiteral("O K");
        case Level::Check:
            return QStringLiteral("要確認");
        case Level::Ng:
            break;
    }
    return QStringLiteral("N G");
}

Rgb LevelColour(Level level) {
    switch (level) {
        case Level::Ok:
            return colours::Blue;
        case Level::Check:
            return colours::Yellow;
        case Level::Ng:
            break;
    }
    return colours::Pink;
}

QString LevelText(Level level) {
    return level == Level::Check ? QStringLiteral("要確認") : LevelKey(level);
}

Place AxlePlace(int axle) {
    return axle == 0 ? Place::Front : Place::Rear;
}

Place CornerPlace(Corner corner) {
    constexpr std::array<Place, 4> kPlaces{Place::FL, Place::FR, Place::RL, Place::RR};
    return kPlaces[corner];
}

QString PlaceKey(Place place) {
    switch (place) {
        case Place::Front:
            return QStringLiteral("front");
        case Place::Rear:
            return QStringLiteral("rear");
        case Place::FL:
            return QStringLiteral("FL");
        case Place::FR:
            return QStringLiteral("FR");
        case Place::RL:
            return QStringLiteral("RL");
        case Place::RR:
            break;
    }
    return QStringLiteral("RR");
}

QString PlaceCaption(Place place) {
    switch (place) {
        case Place::Front:
            return QString::fromUtf8(AxleCaption(0));
        case Place::Rear:
            return QString::fromUtf8(AxleCaption(1));
        case Place::FL:
            return QString::fromUtf8(CornerCaption(kFL));
        case Place::FR:
            return QString::fromUtf8(CornerCaption(kFR));
        case Place::RL:
            return QString::fromUtf8(CornerCaption(kRL));
        case Place::RR:
            break;
    }
    return QString::fromUtf8(CornerCaption(kRR));
}

QList<Finding> Analysis::Problems() const {
    QList<Finding> problems;
    for (const Finding& f : findings) {
        if (f.level != Level::Ok) problems << f;
    }
    return problems;
}

Analysis AnalyseSet(const InputSet& set) {
    Analysis a;
    a.offsetsBeyondWheels = OffsetsBeyondWheels(set);
    a.missing = MissingWithOffsets(set, a.offsetsBeyondWheels);
    a.specs = ReadSpecs(set);
    for (Corner c : kCorners) a.clearanceMm[c] = LeadingNumber(set.clearanceMm[c]);
    a.loadValues = set.load;
    a.load = {CheckAxleLoad(set.load.front), CheckAxleLoad(set.load.rear)};
    a.firstRegistration = set.details.firstRegistration;
    a.mounting = set.mounting;
    a.car = set.car;
    if (!a.missing.isEmpty()) return a;

    // A spacer moves its wheel outward, exactly as a wheel of that much less offset stands.
    SpecValues* const after[] = {&a.specs.afterFront, &a.specs.afterRear};
    for (int axle = 0; axle < 2; ++axle) {
        const double shift = SpacerShiftMm(set.mounting.spacers[static_cast<size_t>(axle)]);
        if (shift <= 0) continue;
        a.spacerMm[static_cast<size_t>(axle)] = shift;
        after[axle]->offsetMm =
            static_cast<float>(static_cast<double>(after[axle]->offsetMm) - shift);
    }

    a.sheet = MakeResultSheet(a.specs, a.clearanceMm);
    a.fitmentInput = FitmentInputOf(a.specs, a.clearanceMm);
    a.figures = FitmentOf(a.fitmentInput);
    a.summary = SummariseAnalysis(a.specs, a.clearanceMm, *a.sheet, a.figures);
    FindEverything(a);
    return a;
}

QList<Finding> MountingFindings(const MountingValues& mounting) {
    Analysis a;
    a.mounting = mounting;
    return FindingsOf(a, kFirstMountingCheck);
}

Analysis StoredAnalysis(const ResultSheet& sheet) {
    Analysis a;
    a.sheet = sheet;
    a.fitmentInput = StoredFitmentInput(sheet);
    a.figures = FitmentOf(a.fitmentInput);
    a.summary = SummariseStoredResults(sheet, a.figures);
    FindEverything(a);
    return a;
}

}  // namespace tarvelo
