/*
 * Renders analysis results as Japanese plain-text reports. TableSheet builds the full result
 * sheet, TableIncomplete lists missing entries, and TableSizeSearch builds the size finder's
 * per-axle tables. Texts from the sheet and file names pass through Shown before printing, and the
 * size table pads its columns by terminal cells, counting wide characters as two. Each public
 * function builds one QString and returns it as UTF-8.
 */
#include "cli/tablereport.h"

#include <algorithm>
#include <array>

#include "cli/terminaltext.h"
#include "core/analysis/entrylabels.h"
#include "core/analysis/fitment.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"

namespace tarvelo::cli {

namespace {

QString Shown(const QString& text) {
    return ShownOnTerminal(text);
}

// "10.0 mm ≫ 8.0 mm  OK  comment"
QString Row(const ResultSheet& s, Field before, Field after, Field judgement, Field comment) {
    // " mm" follows the before and after texts whatever they hold, so an empty field still prints
    // as " mm".
    return Shown(s[before].text) + u" mm ≫ " + Shown(s[after].text) + u" mm  " +
           Shown(s[judgement].text) + u"  " + Shown(s[comment].text);
}

QString Heading(const QString& file) {
    return u"== " + Shown(file) + u" ==\n";
}

// "メーター40km/h表示時の実速度：39.6 km/h（2007年以降の基準：適合）", or nothing when the
// diameters give no speed.
QString SpeedLine(const AxleSummary& axle) {
    // Returns nothing when there is no speed text or when meets2007Rule has no value, so a
    // judgement is never printed without a known result; TableSheet then skips the line.
    if (axle.speedAt40Kmh.isEmpty() || !axle.meets2007Rule) return QString();
    return u"メーター40km/h表示時の実速度：" + axle.speedAt40Kmh + u" km/h（2007年以降の基準：" +
           (*axle.meets2007Rule ? u"適合" : u"不適合") + u"）";
}

// The fitment view's words for what it cannot draw.
const QString kNotReadable = QStringLiteral("組み合わせが読み取れないため表示できません");
const QString kNoClearance = QStringLiteral("クリアランスが読み取れないため表示できません");

QString Known(const QString& text, QStringView unit) {
    // An empty value prints "－" without its unit; otherwise the unit is appended, e.g. "213.6"
    // with " mm" gives "213.6 mm".
    return text.isEmpty() ? QStringLiteral("－") : text + unit;
}

// "変更前 適用リム幅の目安内（標準リム幅 6.5J、適用リム幅 5.5〜7.5J）"
QString RimFitPart(const char16_t* state, const QString& fit, const QString& standardRim,
                   const QString& approvedMin, const QString& approvedMax) {
    // An empty fit key prints the state followed by "－". A key that RimFitFromKey does not
    // recognise is shown as it stands. The standard and approved widths are reduced with
    // LeadingNumber before they are formatted.
    if (fit.isEmpty()) return QString::fromUtf16(state) + u" －";
    const std::optional<RimFit> known = RimFitFromKey(fit);
    const RimRange approved{LeadingNumber(approvedMin), LeadingNumber(approvedMax)};
    return QString::fromUtf16(state) + u' ' + (known ? RimFitText(*known) : fit) +
           u"（標準リム幅 " + RimWidthText(LeadingNumber(standardRim)) + u"、適用リム幅 " +
           RimRangeText(approved) + u"）";
}

// "リム幅の目安（推定）：変更前 … ≫ 変更後 …  リム装着時のタイヤ幅 213.6 mm ≫ 213.0 mm
// 車高 -3.3 mm"
QString FitmentAxleLine(const AxleSummary& axle) {
    // The whole line gives way to the unreadable message only when both sides are empty; with one
    // side known, the other side prints "－".
    if (axle.rimFitBefore.isEmpty() && axle.rimFitAfter.isEmpty())
        return u"リム幅の目安（推定）：" + kNotReadable;
    return u"リム幅の目安（推定）：" +
           RimFitPart(u"変更前", axle.rimFitBefore, axle.standardRimBeforeInch,
                      axle.approvedRimMinBeforeInch, axle.approvedRimMaxBeforeInch) +
           u" ≫ " +
           RimFitPart(u"変更後", axle.rimFitAfter, axle.standardRimAfterInch,
                      axle.approvedRimMinAfterInch, axle.approvedRimMaxAfterInch) +
           u"  リム装着時のタイヤ幅 " + Known(axle.widthOnRimBeforeMm, u" mm") + u" ≫ " +
           Known(axle.widthOnRimAfterMm, u" mm") + u"  車高 " +
           Known(axle.rideHeightChangeMm, u" mm");
}

// "推定クリアランス（リム幅考慮）：9.2 mm  ホイール端クリアランス：17.5 mm ≫ 14.1 mm"
QString FitmentCornerLine(const CornerSummary& corner, const AxleSummary& axle) {
    // Without an estimated clearance the message depends on the axle. When both rim fits are
    // known, only the clearance is missing; otherwise the wheel and tyre combination itself could
    // not be read.
    if (corner.estimatedClearanceAfterMm.isEmpty()) {
        const bool wheelsKnown = !axle.rimFitBefore.isEmpty() && !axle.rimFitAfter.isEmpty();
        return u"推定クリアランス：" + (wheelsKnown ? kNoClearance : kNotReadable);
    }
    QString line = u"推定クリアランス（リム幅考慮）：" + corner.estimatedClearanceAfterMm +
                   u" mm  ホイール端クリアランス：" + corner.wheelEdgeClearanceBeforeMm +
                   u" mm ≫ " + corner.wheelEdgeClearanceAfterMm + u" mm";
    // A wheel-edge clearance whose text starts with a minus sign gets the note that the wheel sits
    // outside the body.
    if (corner.wheelEdgeClearanceAfterMm.startsWith(u'-')) line += u"  ホイールが車体外側";
    return line;
}

// "負荷能力（目安）：前輪  指定空気圧 230 kPa　変更前 91 JATMA 600 kg → 変更後 91 XL 280 kPa
// 600 kg  OK  空気圧を280kPaにすれば…", or nothing when the axle has no check.
QString LoadLine(const char16_t* axle, const AxleLoadValues& values,
                 const std::optional<AxleLoadResult>& result) {
    // No result means the axle has no load check; the empty string makes TableSheet leave the line
    // out.
    if (!result) return QString();
    return u"負荷能力（目安）：" + QString::fromUtf16(axle) + u"  " +
           LoadCheckText(values, *result) + u"  " + result->judgement.text + u"  " +
           result->judgement.comment;
}

// "全項目の判定  N G" and a line for each finding that is not OK:
// "  NG  前輪（左）：ホイールが車体外側".
QString OverallLines(const Analysis& analysis) {
    QString out = u"全項目の判定  " + OverallText(analysis.overall) + u'\n';
    // Each finding from Problems() gets its own indented line under the overall verdict, showing
    // its level, its place and its text.
    for (const Finding& f : analysis.Problems())
        out += u"  " + LevelText(f.level) + u"  " + PlaceCaption(f.where) + u"：" + f.text + u'\n';
    return out;
}

// --- The size finder ---

// Columns of the table, in terminal cells; a wide character takes two.
constexpr int kColumns[] = {12, 10, 14, 18, 16, 12, 12};

int CellWidth(const QString& text) {
    // Counts UTF-16 units: code points below U+1100 and half-width katakana U+FF61 to U+FF9F take
    // one cell, and all others take two. For example, "195/65R15" is 9 cells and "外径" is 4.
    int width = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool halfWidth = u < 0x1100 || (u >= 0xFF61 && u <= 0xFF9F);
        width += halfWidth ? 1 : 2;
    }
    return width;
}

QString Padded(const QString& text, int columns) {
    // At least one space is always added, so a 14-cell text in a 12-cell column still stays apart
    // from the next cell.
    return text + QString(std::max(1, columns - CellWidth(text)), u' ');
}

QString SizesRow(const QStringList& cells) {
    QString line = QStringLiteral("  ");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // The last cell is not padded, so rows carry no trailing spaces.
        line += i + 1 < cells.size() ? Padded(cells[i], kColumns[i]) : cells[i];
    }
    return line + u'\n';
}

// The columns of a size; the rim fit only where the axle has a rim width.
QStringList SizeCells(const SizeCandidate& c) {
    // The cell order must match the captions built in TableAxle.
    QStringList cells{SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch),
                      FormatOneDecimal(c.diameterMm) + QStringLiteral("mm"),
                      MeterErrorText(c.meterErrorPct),
                      SpeedText(c.speedAt40Kmh),
                      OffsetWindowText(c),
                      RimWidthText(c.standardRimInch),
                      RimRangeText(c.approvedRim)};
    if (c.rimFit) cells << RimFitText(*c.rimFit);
    return cells;
}

QString TableAxle(const QString& caption, const AxleSizes& axle, int limit,
                  const std::optional<double>& rimWidth) {
    // The line showing the size before the change is always printed; an axle with no candidates
    // gets a sentence instead of a header row.
    QString out = caption + QStringLiteral(" ： 変更前 ") + TyreText(axle.before) +
                  QStringLiteral("  外径 ") + FormatOneDecimal(axle.diameterBeforeMm) +
                  QStringLiteral("mm\n");
    if (axle.candidates.empty()) return out + QStringLiteral("  条件に合うサイズはありません。\n");
    QStringList captions{QStringLiteral("サイズ"),         QStringLiteral("外径"),
                         QStringLiteral("メーター誤差"),   QStringLiteral("40km/h時の実速度"),
                         QStringLiteral("オフセット範囲"), QStringLiteral("標準リム幅"),
                         QStringLiteral("適用リム幅")};
    // The eighth header column appears only when a rim width was given for this axle.
    if (rimWidth) captions << QStringLiteral("リム幅の目安（%1）").arg(RimWidthText(*rimWidth));
    out += SizesRow(captions);
    // With a limit of 0 every candidate is listed. Otherwise at most limit rows are printed: 35
    // candidates with limit 20 print 20 rows and a note that 15 more exist.
    const size_t shown = limit == 0 ? axle.candidates.size()
                                    : std::min(axle.candidates.size(), static_cast<size_t>(limit));
    for (size_t i = 0; i < shown; ++i) out += SizesRow(SizeCells(axle.candidates[i]));
    if (shown < axle.candidates.size()) {
        out += QStringLiteral("  （ほか %1 サイズ。--limit で表示数を変えられます）\n")
                   .arg(axle.candidates.size() - shown);
    }
    return out;
}

QString LimitsLine(const SizeLimits& limits) {
    QStringList rims;
    // "全て" replaces the list only when it equals AllRimDiameters exactly; any narrower list is
    // printed rim by rim in its stored order.
    if (limits.rimDiametersInch == SizeLimits::AllRimDiameters()) {
        rims << QStringLiteral("全て");
    } else {
        for (float rim : limits.rimDiametersInch) rims << ShortNumberText(rim);
    }
    QString line = QStringLiteral("条件： リム径 ") + rims.join(u'・') +
                   QStringLiteral("  メーター誤差 ±") + ShortNumberText(limits.maxMeterErrorPct) +
                   QStringLiteral("%以内");
    if (limits.require2007Rule) line += QStringLiteral("  2007年1月以降の車の基準");
    line += QStringLiteral("  クリアランス ") + ShortNumberText(limits.minClearanceMm) +
            QStringLiteral("mm以上");
    if (limits.maxInwardMm) {
        line += QStringLiteral("  内側への移動 ") + ShortNumberText(*limits.maxInwardMm) +
                QStringLiteral("mm以下");
    }
    const auto rim = [](const std::optional<double>& width) {
        return width ? RimWidthText(*width) : QStringLiteral("全て");
    };
    // When the front and rear widths are equal, one rim-width part is printed, or none when both
    // are unset. When they differ, both axles are printed, with "全て" for an unset side.
    if (limits.rimWidthFrontInch == limits.rimWidthRearInch) {
        if (limits.rimWidthFrontInch)
            line += QStringLiteral("  リム幅 ") + rim(limits.rimWidthFrontInch);
    } else {
        line += QStringLiteral("  リム幅 前輪 ") + rim(limits.rimWidthFrontInch) +
                QStringLiteral("・後輪 ") + rim(limits.rimWidthRearInch);
    }
    return line + u'\n';
}

}  // namespace

QByteArray TableSheet(const QString& file, const Analysis& analysis, bool withLoad) {
    const ResultSheet& s = *analysis.sheet;
    const ResultSummary& summary = analysis.summary;
    const LoadValues& load = analysis.loadValues;
    struct AxleCaption {
        const AxleFields& fields;
        const char16_t* caption;
        const char16_t* axle;
    };
    const std::array<AxleCaption, 2> axles{{{kFrontAxle, u"タイヤ外径：前輪  ", u"前輪"},
                                            {kRearAxle, u"タイヤ外径：後輪  ", u"後輪"}}};
    struct CornerCaption {
        Corner corner;
        const char16_t* clearance;
        const char16_t* movement;
    };
    // Corners are printed in the order FL, FR, RL and RR. AxleOf picks the summary of the axle
    // each corner belongs to, for that corner's fitment line.
    static constexpr std::array<CornerCaption, 4> kCaptions{{
        {kFL, u"ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 前輪（左）：引込", u"ﾀｲﾔ内側移動　 前輪（左）：内側"},
        {kFR, u"ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 前輪（右）：引込", u"ﾀｲﾔ内側移動　 前輪（右）：内側"},
        {kRL, u"ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 後輪（左）：引込", u"ﾀｲﾔ内側移動　 後輪（左）：内側"},
        {kRR, u"ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 後輪（右）：引込", u"ﾀｲﾔ内側移動　 後輪（右）：内側"},
    }};
    QString out = Heading(file);
    out += u"◆ 変更前と変更後のホイールおよびタイヤの組み合わせ\n";
    out += u"前輪 ： 変更前 " + Shown(s[Field::WTF_Kumiawase_Old_TXT].text) + u" ≫ 変更後 " +
           Shown(s[Field::WTF_Kumiawase_New_TXT].text) + u"\n";
    out += u"後輪 ： 変更前 " + Shown(s[Field::WTR_Kumiawase_Old_TXT].text) + u" ≫ 変更後 " +
           Shown(s[Field::WTR_Kumiawase_New_TXT].text) + u"\n";
    for (size_t i = 0; i < axles.size(); ++i) {
        const AxleFields& f = axles[i].fields;
        out += QString::fromUtf16(axles[i].caption) +
               Row(s, f.before, f.after, f.judgement, f.comment) + u'\n';
        const QString speed = SpeedLine(summary.axles[i]);
        if (!speed.isEmpty()) out += speed + u'\n';
        out += FitmentAxleLine(summary.axles[i]) + u'\n';
        // Load lines appear only when the caller asks for them with withLoad, and even then only
        // for axles that have a load result.
        if (withLoad) {
            const QString loadLine =
                LoadLine(axles[i].axle, i == 0 ? load.front : load.rear, analysis.load[i]);
            if (!loadLine.isEmpty()) out += loadLine + u'\n';
        }
    }
    for (const CornerCaption& c : kCaptions) {
        const CornerFields& f = FieldsOf(c.corner);
        out += QString::fromUtf16(c.clearance) + u"  " +
               Row(s, f.before, f.after, f.judgement, f.comment) + u'\n';
        out += QString::fromUtf16(c.movement) + u"  元位置から内側に " + Shown(s[f.movement].text) +
               u" mm 移動します。\n";
        out += FitmentCornerLine(summary.corners[c.corner],
                                 summary.axles[static_cast<size_t>(AxleOf(c.corner))]) +
               u'\n';
    }
    // The sheet's own overall result comes first, followed by the verdict and the problem lines
    // that OverallLines builds from the findings.
    out += u"総合判定  " + Shown(s[Field::RESULT_TXT].text) + u"\n";
    out += OverallLines(analysis);
    return out.toUtf8();
}

QByteArray TableIncomplete(const QString& file, const QStringList& missingLabels) {
    // The missing labels are joined with "、" on one line under the incomplete-input warning.
    return (Heading(file) + kIncompleteWarning + u"\n未入力: " + missingLabels.join(u"、") + u"\n")
        .toUtf8();
}

QByteArray TableSizeSearch(const QString& file, const SizeSearch& search, const SizeLimits& limits,
                           int limit) {
    // When any entry is missing, no table is printed and only the labels of the missing entries
    // are listed. Otherwise each axle is given its own rim-width limit.
    if (!search.missing.isEmpty()) return TableIncomplete(file, EntryLabels(search.missing));
    return (Heading(file) + LimitsLine(limits) +
            TableAxle(QStringLiteral("前輪"), search.front, limit, limits.rimWidthFrontInch) +
            TableAxle(QStringLiteral("後輪"), search.rear, limit, limits.rimWidthRearInch))
        .toUtf8();
}

}  // namespace tarvelo::cli
