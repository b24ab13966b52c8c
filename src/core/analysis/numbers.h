#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace tarvelo {

// The number that the leading numeric part of a text spells ("12.5" -> 12.5, "7." -> 7,
// "." -> 0, "" -> 0). Blanks before the number and one sign are accepted, and so is an
// exponent ("1E3"), so that numbers read from files keep their value.
double LeadingNumber(QStringView text);

// The shortest decimal text of a value with the significant digits its precision
// carries (7 for float, 15 for double): 17 -> "17", 7.5 -> "7.5", 0.5 -> "0.5".
// Values below 0.0001 or of more digits than the precision are written like "1E+20".
QString ShortNumberText(float value);
QString ShortNumberText(double value);

// The pattern "0.0": the value is first taken with the significant digits of its
// precision, then rounded to one place, halves away from zero: 2.25 -> "2.3".
// Every negative value keeps its "-", also one that rounds to zero: -0.04 -> "-0.0", so a
// tyre just outside the body never reads "0.0" beside its "NG". Zero itself, negative
// zero included, is "0.0".
QString FormatOneDecimal(float value);
QString FormatOneDecimal(double value);

// True when every character is "0" to "9" or "." (the empty text included).
bool IsNumberText(QStringView text);

// True when the whole text, without surrounding blanks, is a plain decimal number
// ("631.9", "-20.0", "15"); the stored texts of a result file are judged only then.
bool IsDecimalNumberText(QStringView text);

// The value of a text that is wholly a plain decimal number of a finite value, or nothing:
// a text of 400 digits reads as infinite and is no more a number than "abc" is.
std::optional<double> DecimalNumber(QStringView text);

// A number written with no sign of its own ("7", "6.5", ".5"), as ShortNumberText writes a
// size, or nothing.
std::optional<double> UnsignedNumber(QStringView text);

// A number with the sign the program writes before an offset or a movement: "+" above
// zero, "±" for zero, and below zero the number's own "-" ("+48", "±0", "-10", "+8.0").
// `numberText` is the value as it is to be written.
QString SignedNumberText(double value, QStringView numberText);
// The value such a text stands for ("+48", "±0", "-10"), or nothing: for a text without
// one of the three signs, with "±" before anything but zero, or with more than a plain
// number after its sign.
std::optional<double> SignedNumber(QStringView text);

}  // namespace tarvelo
