/*
 * Checks and normalises the free texts of a report and reads its first-registration date.
 * DetailTextProblem tests each character for quotes, line breaks and controls, and for a round
 * trip through code page 932, before checking the block mark and the length. DetailsProblem walks
 * DetailTexts in order and adds the date-format check and the two number ranges, returning the
 * first problem with its label. ReadFirstRegistration turns western and era dates into the
 * "YYYY-MM" form that FirstRegistrationProblem accepts and FirstRegistrationText prints.
 */
#include "core/analysis/reportdetails.h"

#include <QRegularExpression>
#include <cmath>

#include "core/analysis/inputset.h"
#include "core/analysis/numbers.h"
#include "core/files/datafile.h"
#include "core/files/inputfile.h"

namespace tarvelo {

namespace {

// A control character of C0, DEL or C1.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

// How the message names a character: itself in brackets with its code, or its name where
// it cannot be seen.
QString CharacterName(char32_t c) {
    // The code is upper-case hex padded to four digits: 0x7 gives "U+0007".
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
    // Line breaks are tested before the general control test, so CR, LF and NEL are named as line
    // breaks.
    if (c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029 || c == 0x85)
        return QStringLiteral("改行 (%1)").arg(code);
    if (c == U'\t') return QStringLiteral("タブ (%1)").arg(code);
    if (IsControl(c)) return QStringLiteral("制御文字 (%1)").arg(code);
    return QStringLiteral("「%1」(%2)").arg(QString::fromUcs4(&c, 1), code);
}

bool IsLineOrControl(char32_t c) {
    return IsControl(c) || c == 0x2028 || c == 0x2029;
}

// Code page 932 writes the character and reads it back as the same character (no
// look-alike put in its place).
bool Cp932Keeps(char32_t c) {
    const QString one = QString::fromUcs4(&c, 1);
    const std::optional<QByteArray> bytes = EncodeCp932(one);
    if (!bytes) return false;
    const std::optional<QString> back = DecodeCp932(*bytes);
    return back && *back == one;
}

std::optional<int> WholeNumberUpTo(QStringView text, int highest) {
    if (!IsDecimalNumberText(text)) return std::nullopt;
    const double value = LeadingNumber(text);
    // A fraction, zero, a negative value or one above `highest` gives nothing: "12.0" gives 12,
    // while "0" gives nothing.
    if (value != std::floor(value) || value < 1 || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<int> OdometerKmFromText(QStringView text) {
    return WholeNumberUpTo(text, kHighestOdometerKm);
}

std::optional<int> TorqueNmFromText(QStringView text) {
    return WholeNumberUpTo(text, kHighestTorqueNm);
}

QString DetailTextAsKept(const QString& text) {
    // clang-format off
    static constexpr std::pair<char16_t, char16_t> kLookAlikes[] = {
        {u'\u301C', u'\uFF5E'}, {u'\u2016', u'\u2225'}, {u'\u2212', u'\uFF0D'},
        {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'},
    };
    // clang-format on
    QString kept = text;
    for (const auto& [typed, keptAs] : kLookAlikes) kept.replace(QChar(typed), QChar(keptAs));
    return kept;
}

QString DetailTextProblem(const QString& text) {
    // Counting is by code point, so a character outside the BMP counts once against the limit.
    const QList<uint> characters = text.toUcs4();
    for (const uint u : characters) {
        const auto c = static_cast<char32_t>(u);
        // The first refused character in text order is the one reported.
        if (c == U'"') return QStringLiteral("%1は使えません。").arg(CharacterName(c));
        if (IsLineOrControl(c)) return QStringLiteral("%1は使えません。").arg(CharacterName(c));
        if (!Cp932Keeps(c))
            return QStringLiteral("%1はファイルに保存できない文字です。").arg(CharacterName(c));
    }
    if (IsBlockMark(text))
        return QStringLiteral("「%1」は入力データの区切りに使う語のため使えません。").arg(text);
    if (characters.size() > kReportTextMaxChars)
        return QStringLiteral("%1文字あります。%2文字までにしてください。")
            .arg(characters.size())
            .arg(kReportTextMaxChars);
    return {};
}

QString FirstRegistrationProblem(const QString& text) {
    if (text.isEmpty()) return {};
    // Only four digits, a hyphen and two digits match, so "2016-3" is refused here.
    static const QRegularExpression kPattern(QStringLiteral("^([0-9]{4})-([0-9]{2})$"));
    const QRegularExpressionMatch match = kPattern.match(text);
    // A text that does not match leaves year 0, which the year test below refuses.
    const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (year < 1900 || month < 1 || month > 12)
        return QStringLiteral("「%1」は年月として読めません。2016-03 のように書いてください。")
            .arg(text);
    return {};
}

namespace {

struct Era {
    const char16_t* name;
    char16_t letter;
    int firstYear;  // the western year of its year 1
    int firstMonth;
    int lastYear;  // 0 for an era that has not ended
    int lastMonth;
};

constexpr Era kEras[] = {
    {u"令和", u'R', 2019, 5, 0, 0},
    {u"平成", u'H', 1989, 1, 2019, 4},
    {u"昭和", u'S', 1926, 12, 1989, 1},
};

QString YearMonthText(int year, int month) {
    return QStringLiteral("%1-%2").arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

QString UnreadableYearMonth(const QString& text) {
    return QStringLiteral(
               "「%1」は年月として読めません。2016-03、2016年3月、平成28年3月、H28.3 のように"
               "書いてください。")
        .arg(text);
}

}  // namespace

FirstRegistrationRead ReadFirstRegistration(const QString& text) {
    // Full-width digits, "／" and "．" become their half-width selves, and "㍻" becomes
    // "平成".
    const QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression kWestern(
        QStringLiteral("^([0-9]{4})\\s*(?:-|/|\\.|年)\\s*([0-9]{1,2})\\s*月?$"));
    static const QRegularExpression kJapanese(
        QStringLiteral("^(令和|平成|昭和|[RHSrhs])\\s*(元|[0-9]{1,2})\\s*(?:年|\\.|/|-)\\s*"
                       "([0-9]{1,2})\\s*月?$"));
    int year = 0;
    int month = 0;
    if (const QRegularExpressionMatch m = kWestern.match(t); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
    } else if (const QRegularExpressionMatch j = kJapanese.match(t); j.hasMatch()) {
        const QString name = j.captured(1);
        const Era* era = nullptr;
        for (const Era& e : kEras) {
            // An era is found by its full name or by its letter in either case.
            if (name == QStringView(e.name) || name.toUpper() == QChar(e.letter)) era = &e;
        }
        // "元" is year 1 of the era.
        const int eraYear = j.captured(2) == u"元" ? 1 : j.captured(2).toInt();
        month = j.captured(3).toInt();
        if (!era || eraYear < 1 || month < 1 || month > 12) return {{}, UnreadableYearMonth(text)};
        year = era->firstYear + eraYear - 1;
        // Counting months from year 0 lets one comparison cross year boundaries: 平成31年5月 is 2019 ×
        // 12 + 5, above 平成's last month 2019 × 12 + 4, so it is refused as after the era.
        const int at = year * 12 + month;
        const bool before = at < era->firstYear * 12 + era->firstMonth;
        // A lastYear of 0 leaves the era open at its end.
        const bool after = era->lastYear && at > era->lastYear * 12 + era->lastMonth;
        if (before || after) {
            const QString from =
                QStringLiteral("%1年%2月").arg(era->firstYear).arg(era->firstMonth);
            const QString span = era->lastYear ? QStringLiteral("%1から%2年%3月まで")
                                                     .arg(from)
                                                     .arg(era->lastYear)
                                                     .arg(era->lastMonth)
                                               : from + QStringLiteral("から");
            return {{},
                    QStringLiteral("「%1」は%2の年月にありません。%2は%3です。")
                        .arg(text, QString::fromUtf16(era->name), span)};
        }
    } else {
        return {{}, UnreadableYearMonth(text)};
    }
    const QString yearMonth = YearMonthText(year, month);
    // The kept-form check also refuses western dates that the pattern let through, such as
    // "1899-05" or "2016年13月".
    if (!FirstRegistrationProblem(yearMonth).isEmpty()) return {{}, UnreadableYearMonth(text)};
    return {yearMonth, {}};
}

QString FirstRegistrationText(const QString& text) {
    if (text.isEmpty() || !FirstRegistrationProblem(text).isEmpty()) return text;
    // Converting the month with toInt drops its leading zero: "2016-03" becomes "2016年3月". A text
    // that is not in the kept form is returned as it stands.
    return QStringLiteral("%1年%2月").arg(text.left(4)).arg(text.mid(5, 2).toInt());
}

// This order decides which problem DetailsProblem reports first; the five note lines share one
// label.
std::array<DetailText, 16> DetailTexts(const ReportDetails& d) {
    return {{
        {&d.customer, "お客様名"},
        {&d.carName, "車名"},
        {&d.modelCode, "型式"},
        {&d.registration, "登録番号"},
        {&d.chassisNumber, "車台番号"},
        {&d.firstRegistration, "初度登録年月"},
        {&d.staff, "担当者"},
        {&d.notes[0], "備考"},
        {&d.notes[1], "備考"},
        {&d.notes[2], "備考"},
        {&d.notes[3], "備考"},
        {&d.notes[4], "備考"},
        {&d.pcd, "PCD・穴数"},
        {&d.hub, "ハブ径・リング"},
        {&d.nuts, "ナット・ボルト"},
        {&d.spacer, "スペーサー"},
    }};
}

QString DetailsProblem(const ReportDetails& details) {
    for (const DetailText& t : DetailTexts(details)) {
        QString problem = DetailTextProblem(*t.text);
        // The date format is checked only once the text's characters have passed.
        if (problem.isEmpty() && t.text == &details.firstRegistration)
            problem = FirstRegistrationProblem(*t.text);
        if (!problem.isEmpty()) return QString::fromUtf8(t.label) + u"：" + problem;
    }
    // Here 0 is allowed because it means "not given", while the FromText readers need at least 1.
    if (details.odometerKm < 0 || details.odometerKm > kHighestOdometerKm)
        return QStringLiteral("走行距離：0～%1 km の整数です。").arg(kHighestOdometerKm);
    if (details.torqueNm < 0 || details.torqueNm > kHighestTorqueNm)
        return QStringLiteral("締付トルク：0～%1 N·m の整数です。").arg(kHighestTorqueNm);
    return {};
}

void ReportDetails::ApplyTo(InputSet& set) const {
    set.details = *this;
}

}  // namespace tarvelo
