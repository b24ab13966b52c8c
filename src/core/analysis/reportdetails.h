#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tarvelo {

struct InputSet;

// A report's notes (備考) have this many lines.
inline constexpr int kReportNoteLines = 5;
// Each text of the details holds at most this many characters.
inline constexpr int kReportTextMaxChars = 60;
// The largest odometer reading and tightening torque taken; 0 is "not given".
inline constexpr int kHighestOdometerKm = 9999999;
inline constexpr int kHighestTorqueNm = 999;

// What the report says about the car, the customer and the mounting. Like the load
// values, they play no part in the analysis; a set without them saves exactly as before.
struct ReportDetails {
    QString customer;                             // お客様名
    QString carName;                              // 車名
    QString modelCode;                            // 型式
    QString registration;                         // 登録番号
    QString chassisNumber;                        // 車台番号
    QString firstRegistration;                    // 初度登録年月, "YYYY-MM" or empty
    int odometerKm = 0;                           // 走行距離, 0 when not given
    QString staff;                                // 担当者
    std::array<QString, kReportNoteLines> notes;  // 備考
    QString pcd;                                  // PCD and bolts, "5-114.3"
    QString hub;                                  // hub bore and ring
    QString nuts;                                 // nuts or bolts
    int torqueNm = 0;                             // 締付トルク, 0 when not given
    QString spacer;
    bool IsEmpty() const { return *this == ReportDetails{}; }
    // Makes these the set's details: the report window's result.
    void ApplyTo(InputSet& set) const;
    friend bool operator==(const ReportDetails&, const ReportDetails&) = default;
};

// The text as the file keeps it: each character that the two mappings of code page 932 read
// differently is put as the one code page 932 keeps (WAVE DASH "〜" as the full-width tilde
// "～", "‖" as "∥", MINUS SIGN "−" as "－", "¢" "£" "¬" as "￠" "￡" "￢"); an input method may
// type either. Every other character stays.
QString DetailTextAsKept(const QString& text);

// Why a text cannot be one of the details, naming the character that is refused; empty
// when it can. A text is refused when it is longer than 60 characters or holds a double
// quote, a line break or another control character, or a character code page 932 cannot
// write, or is a block's mark of the input file ("SAME1"): the input file could not keep it.
QString DetailTextProblem(const QString& text);
// Why a first registration cannot be kept as it stands ("YYYY-MM", month 01 to 12, or
// empty); empty when it can. This is the form the file keeps; ReadFirstRegistration takes
// what a shop types.
QString FirstRegistrationProblem(const QString& text);

// A first registration as a shop writes it, read into the form the file keeps.
struct FirstRegistrationRead {
    QString yearMonth;  // "YYYY-MM", or empty for an empty text or one refused
    QString problem;    // why the text was refused, or empty
};
// Takes every form a shop meets: "2016-03", "2016-3", "2016/3", "2016.3", "2016年3月", the
// 車検証's "平成28年3月" and "令和元年5月", and "H28.3", "H28/3", "R1.5" (S for 昭和);
// full-width digits and signs too. An era's month must lie within the era: 令和 from
// 2019-05, 平成 from 1989-01 to 2019-04, 昭和 from 1926-12 to 1989-01.
FirstRegistrationRead ReadFirstRegistration(const QString& text);

// A reading or a torque as a file or a box gives it: a whole number from 1 to the highest
// taken, or nothing.
std::optional<int> OdometerKmFromText(QStringView text);
std::optional<int> TorqueNmFromText(QStringView text);

// The first registration as the report prints it: "2016年3月"; empty for none.
QString FirstRegistrationText(const QString& text);

// Every text of a set of details with where it goes, for the checks and the file.
struct DetailText {
    const QString* text;
    const char* label;  // the label the window and the report give it ("お客様名")
};
std::array<DetailText, 16> DetailTexts(const ReportDetails& details);
// The first problem of any text of the details, with its label in front; empty when every
// value can be kept.
QString DetailsProblem(const ReportDetails& details);

}  // namespace tarvelo
