/*
 * Words the findings of an Analysis for paper. ProblemLines groups the findings by level, Ng
 * before Check, and within a level by check and text in the order first met. Each group becomes
 * one line made of its places from PlacesText, its words, and the figures FindingFigure draws from
 * the fitment figures, the sheet or the axle summary. VerdictLines keeps only the lines' texts.
 */
#include "core/analysis/verdictlines.h"

#include "core/analysis/fitment.h"
#include "core/analysis/inputset.h"
#include "core/analysis/numbers.h"
#include "core/analysis/resultsheet.h"

namespace tarvelo {

// A figure on paper: one decimal, a true minus sign.
QString PaperMm(double mm) {
    QString text = FormatOneDecimal(mm);
    // Only a leading minus is swapped for U+2212, so "-7.2" prints as "−7.2 mm".
    if (text.startsWith(u'-')) text[0] = QChar(u'−');
    // The figure keeps its unit on its line.
    return text + QStringLiteral("\u00a0mm");
}

// --- What the findings say on paper.

std::optional<Finding> FindingAt(const Analysis& a, const char* check, Place where) {
    for (const Finding& f : a.findings) {
        // Returns a copy of the first finding that matches both the check and the place.
        if (f.check == QLatin1StringView(check) && f.where == where) return f;
    }
    return std::nullopt;
}

int AxleOfPlace(Place place) {
    return place == Place::Front || place == Place::FL || place == Place::FR ? 0 : 1;
}

Corner CornerOfPlace(Place place) {
    switch (place) {
        case Place::FR:
            return kFR;
        case Place::RL:
            return kRL;
        case Place::RR:
            return kRR;
        // FL, and also the axle places Front and Rear, land here as kFL; FindingFigure asks only
        // for corner places.
        default:
            return kFL;
    }
}

bool IsCorner(Place place) {
    return place != Place::Front && place != Place::Rear;
}

// The figure a finding stands on, as the verdict's list prints it beside its words.
QString FindingFigure(const Analysis& a, const Finding& f) {
    const QString& check = f.check;
    if (IsCorner(f.where)) {
        const Corner corner = CornerOfPlace(f.where);
        const std::optional<CornerFitment>& c = a.figures.corners[corner];
        // A figure is given only when its source exists; otherwise the text is empty, and
        // ProblemLines leaves it out.
        if (check == u"wheelEdge" && c) return PaperMm(c->wheelEdgeClearanceAfterMm);
        if (check == u"estimatedClearance" && c) return PaperMm(c->estimatedClearanceAfterMm);
        if (check == u"clearance" && a.sheet) {
            // The sheet's text is used as written, with only its minus changed, rather than
            // reformatted through PaperMm.
            QString text = (*a.sheet)[FieldsOf(corner).after].text;
            if (text.startsWith(u'-')) text[0] = QChar(u'−');
            return text + QStringLiteral("\u00a0mm");
        }
        return {};
    }
    const size_t axle = static_cast<size_t>(AxleOfPlace(f.where));
    const AxleSummary& summary = a.summary.axles[axle];
    if (check == u"meter") return QStringLiteral("誤差 %1 %").arg(summary.meterErrorPct);
    if (check == u"meter2007")
        return QStringLiteral("40km/h 表示時 %1 km/h").arg(summary.speedAt40Kmh);
    if (check == u"rimFit") {
        // The rim width and approved range of the wheel after the change on the finding's axle.
        const std::optional<WheelFitment>& wheel = a.figures.axles[axle].after;
        if (!wheel) return {};
        return RimWidthText(wheel->values.rimWidthInch) + QStringLiteral("、適用 ") +
               RimRangeText(wheel->approvedRim);
    }
    return {};
}

// The places of a line: "前輪・後輪", "前輪 左・右", "前輪 左・後輪 右".
QString PlacesText(const QList<Place>& places) {
    QStringList parts;
    // The first place decides the kind of line, and front() needs at least one place, which every
    // group from ProblemLines has.
    if (!IsCorner(places.front())) {
        for (Place p : places) parts << PlaceCaption(p);
        return parts.join(u'・');
    }
    // Corners are grouped front axle first, then rear, with sides in finding order: FL, FR, RR
    // gives "前輪 左・右・後輪 右".
    for (int axle = 0; axle < 2; ++axle) {
        QStringList sides;
        for (Place p : places) {
            if (AxleOfPlace(p) != axle) continue;
            sides << (p == Place::FL || p == Place::RL ? QStringLiteral("左")
                                                       : QStringLiteral("右"));
        }
        if (!sides.isEmpty())
            parts << QString::fromUtf8(AxleCaption(axle)) + u' ' + sides.join(u'・');
    }
    return parts.join(u'・');
}

// One line for each check that is not OK, its places and figures joined, the worst first:
// "前輪 左・右：ホイールが車体外側（−7.2 mm／−4.7 mm）".
QList<ProblemLine> ProblemLines(const Analysis& a) {
    QList<ProblemLine> lines;
    for (Level level : {Level::Ng, Level::Check}) {
        QStringList checks;
        for (const Finding& f : a.findings) {
            // The key joins the check and its words with a newline, so the same check worded
            // differently gets its own line. section later recovers the words after the first
            // newline, so a check name must hold no newline.
            if (f.level == level && !checks.contains(f.check + u'\n' + f.text))
                checks << f.check + u'\n' + f.text;
        }
        for (const QString& key : checks) {
            QList<Place> places;
            QStringList figures;
            for (const Finding& f : a.findings) {
                if (f.level != level || f.check + u'\n' + f.text != key) continue;
                places << f.where;
                const QString figure = FindingFigure(a, f);
                if (!figure.isEmpty()) figures << figure;
            }
            const QString words = key.section(u'\n', 1);
            lines.push_back(
                {level, PlacesText(places) + u'：' + words +
                            (figures.isEmpty() ? QString() : u'（' + figures.join(u'／') + u'）')});
        }
    }
    return lines;
}

QStringList VerdictLines(const Analysis& analysis) {
    QStringList lines;
    for (const ProblemLine& line : ProblemLines(analysis)) lines << line.text;
    return lines;
}

}  // namespace tarvelo
