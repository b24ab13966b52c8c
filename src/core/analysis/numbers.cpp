/*
 * Converts between doubles and the decimal texts the program reads and writes. For output,
 * ToDecimal turns a value into a correctly rounded row of significant digits in a DecimalDigits.
 * ShortText then trims that row and lays it out in fixed or E notation, and OneDecimalText rounds
 * it with RoundToPlaces to one place. For input, LeadingNumber copies the leading sign, digits,
 * point and exponent into a narrow string and parses it with from_chars. DecimalNumber,
 * UnsignedNumber and SignedNumber put whole-text checks in front of it. All formatting builds into
 * stack FixedText buffers rather than heap strings.
 */
#include "core/analysis/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvelo {

namespace {

// A short text on the stack: the number helpers run for every field of every sheet, and
// heap strings would cost more than the arithmetic. 400 characters hold any double.
class FixedText {
  public:
    void Append(char c) { data_[size_++] = c; }
    void Append(int count, char c) {
        for (int i = 0; i < count; ++i) Append(c);
    }
    void Append(const char* text, int count) {
        for (int i = 0; i < count; ++i) Append(text[i]);
    }
    // Shifts every character one place right to put c first; RoundToPlaces uses it when a carry
    // runs past the first digit.
    void Insert(char c) {
        for (int i = size_; i > 0; --i) data_[i] = data_[i - 1];
        data_[0] = c;
        ++size_;
    }
    void Resize(int size) { size_ = size; }
    int Size() const { return size_; }
    const char* Data() const { return data_; }
    char& operator[](int i) { return data_[i]; }
    char operator[](int i) const { return data_[i]; }
    char Back() const { return data_[size_ - 1]; }
    QString ToQString() const { return QString::fromLatin1(data_, size_); }

  private:
    char data_[400];
    int size_ = 0;
};

// A value as a row of decimal digits: value = 0.d1d2d3... * 10^pointPos, so pointPos is
// the count of digits before the decimal point (zero or negative for values below 1).
struct DecimalDigits {
    bool negative = false;
    FixedText digits;
    int pointPos = 0;
};

// The value with `significant` digits, correctly rounded from its binary form.
void ToDecimal(double value, int significant, DecimalDigits& d) {
    // Scientific form with significant - 1 places after the point gives "d.ddd…e±XX", so the row
    // has exactly `significant` digits: 7.5 at 15 gives "7.50000000000000e+00".
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, significant - 1)
                          .ptr;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Collects the digits up to the 'e' and skips the '.'.
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.Append(*p);
    }
    int exponent = 0;
    // std::from_chars for int takes a '-' but not a '+', so the '+' is stepped over first.
    if (p != end) {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    // Scientific form puts one digit before the point, so an exponent of 0 means one integer
    // digit: pointPos 1.
    d.pointPos = exponent + 1;
}

// Rounds to `places` digits after the point, halves away from zero; afterwards the digit
// row holds exactly pointPos + places digits.
void RoundToPlaces(DecimalDigits& d, int places) {
    // keep is the number of digits left once `places` decimals remain: 2.25 is row "225" with
    // pointPos 1, so one place keeps 2; the dropped '5' rounds up to "23", which is 2.3.
    const int keep = d.pointPos + places;
    const int count = d.digits.Size();
    // There are too few digits, so they are padded with zeros and nothing is rounded.
    if (keep >= count) {
        d.digits.Append(keep - count, '0');
        return;
    }
    // The first digit lies at least two places below the last kept place, so the value rounds to
    // zero. The row becomes "0", and pointPos is set so that pointPos + places stays at one digit.
    if (keep < 0) {
        d.digits.Resize(0);
        d.digits.Append('0');
        d.pointPos = 1 - places;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.Resize(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char& c = d.digits[i];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        // Every digit was a 9 and became 0, so a leading 1 is added one place higher: "99" with
        // pointPos 1 rounding up gives "100" with pointPos 2, which is 10.0.
        if (i < 0) {
            d.digits.Insert('1');
            ++d.pointPos;
        }
    }
    // When keep is 0 and the dropped digit was below 5 (0.04 is "4" with pointPos -1), the row is
    // empty and becomes "0".
    if (d.digits.Size() == 0) {
        d.digits.Append('0');
        d.pointPos = 1 - places;
    }
}

QString NonFiniteText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString ShortText(double value, int significant) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Both zeros print as "0"; the digit path would print a zero exponent row instead.
    if (value == 0) return QStringLiteral("0");
    DecimalDigits d;
    ToDecimal(value, significant, d);
    while (d.digits.Size() > 1 && d.digits.Back() == '0') d.digits.Resize(d.digits.Size() - 1);
    // From here the row has no trailing zeros and keeps at least one digit.
    const int count = d.digits.Size();
    const int exponent = d.pointPos - 1;
    FixedText out;
    if (d.negative) out.Append('-');
    // Fixed notation is used when the exponent lies from -4 to significant - 1. For 0.5, the row
    // is "5" with pointPos 0, giving "0.5". For 17, the row is "17" with pointPos 2, giving "17".
    // 1e20 at 15 digits falls outside and gives "1E+20".
    if (exponent >= -4 && exponent < significant) {
        if (d.pointPos <= 0) {
            out.Append("0.", 2);
            out.Append(-d.pointPos, '0');
            out.Append(d.digits.Data(), count);
        } else if (d.pointPos >= count) {
            out.Append(d.digits.Data(), count);
            out.Append(d.pointPos - count, '0');
        } else {
            out.Append(d.digits.Data(), d.pointPos);
            out.Append('.');
            out.Append(d.digits.Data() + d.pointPos, count - d.pointPos);
        }
    } else {
        out.Append(d.digits[0]);
        if (count > 1) {
            out.Append('.');
            out.Append(d.digits.Data() + 1, count - 1);
        }
        char expText[16];
        // The exponent always has a sign and at least two digits: 0.00001 gives "1E-05".
        const int length = std::snprintf(expText, sizeof expText, "E%c%02d",
                                         exponent < 0 ? '-' : '+', std::abs(exponent));
        out.Append(expText, length);
    }
    return out.ToQString();
}

QString OneDecimalText(double value, int significant) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    DecimalDigits d;
    // Zero skips ToDecimal and keeps negative false, so negative zero also prints "0.0".
    if (value == 0) {
        d.digits.Append('0');
        d.pointPos = 1;
    } else {
        // Taking only the precision's significant digits first means a float such as 2.25f rounds
        // from "2250000", not from its longer binary expansion.
        ToDecimal(value, significant, d);
    }
    RoundToPlaces(d, 1);
    FixedText out;
    if (d.negative) out.Append('-');
    // After rounding the row holds pointPos + 1 digits: the integer part, then one.
    if (d.pointPos <= 0) {
        out.Append('0');
    } else {
        out.Append(d.digits.Data(), d.pointPos);
    }
    out.Append('.');
    out.Append(d.digits.Back());
    return out.ToQString();
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    // Left at its small size, the text stays off the heap for every usual number: the
    // readers and the analysis read some eighty numbers for each file of a batch.
    std::string number;
    // A '+' is dropped because from_chars refuses a leading plus.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n && IsDigit(text[i]); ++i) {
        number += static_cast<char>(text[i].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        for (++i; i < n && IsDigit(text[i]); ++i) {
            number += static_cast<char>(text[i].unicode());
            anyDigit = true;
        }
    }
    // Texts with no digit before or after the point, such as "", "." or "-", read as 0.
    if (!anyDigit) return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        // The exponent is kept only when a digit follows the 'e' and its sign, so "5e" and "5e+"
        // read as 5.
        if (j < n && IsDigit(text[j])) {
            for (; j < n && IsDigit(text[j]); ++j) exponent += static_cast<char>(text[j].unicode());
            number += exponent;
        }
    }
    double value = 0;
    // from_chars ignores the locale, so a '.' is always the decimal point.
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: read it the way strtod does (inf or 0).
        return std::strtod(number.c_str(), nullptr);
    }
    return value;
}

QString ShortNumberText(float value) {
    return ShortText(static_cast<double>(value), 7);
}
QString ShortNumberText(double value) {
    return ShortText(value, 15);
}
QString FormatOneDecimal(float value) {
    return OneDecimalText(static_cast<double>(value), 7);
}
QString FormatOneDecimal(double value) {
    return OneDecimalText(value, 15);
}

bool IsNumberText(QStringView text) {
    // Multiple points pass ("1.2.3"), and the empty text passes too.
    for (QChar c : text) {
        if (!IsDigit(c) && c != u'.') return false;
    }
    return true;
}

bool IsDecimalNumberText(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    // The accepted shape is an optional sign, digits, then an optional point with digits, and
    // nothing after. "7." and ".5" pass; ".", "1e3" and "1,5" do not.
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool anyDigit = false;
    for (; i < n && IsDigit(t[i]); ++i) anyDigit = true;
    if (i < n && t[i] == u'.') {
        for (++i; i < n && IsDigit(t[i]); ++i) anyDigit = true;
    }
    return anyDigit && i == n;
}

std::optional<double> DecimalNumber(QStringView text) {
    if (!IsDecimalNumberText(text)) return std::nullopt;
    const double value = LeadingNumber(text);
    // A long enough row of digits reads as infinity and is refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> UnsignedNumber(QStringView text) {
    // The first character must be a digit or '.', so a sign or a leading blank is refused. A
    // trailing blank still passes, because IsDecimalNumberText trims the text.
    if (text.isEmpty() || !(text.front().isDigit() || text.front() == u'.')) return std::nullopt;
    return DecimalNumber(text);
}

QString SignedNumberText(double value, QStringView numberText) {
    if (value > 0) return u'+' + numberText.toString();
    // Zero, including negative zero, takes "±".
    if (value == 0) return u'±' + numberText.toString();
    return numberText.toString();
}

std::optional<double> SignedNumber(QStringView text) {
    if (text.startsWith(u'+')) return UnsignedNumber(text.mid(1));
    if (text.startsWith(u'±')) {
        const std::optional<double> zero = UnsignedNumber(text.mid(1));
        // "±0" and "±0.0" read as 0, while "±3" is refused.
        if (!zero || *zero != 0) return std::nullopt;
        return 0.0;
    }
    if (text.startsWith(u'-')) {
        // The rest must itself be unsigned, so "--5" and "-+5" are refused.
        const std::optional<double> amount = UnsignedNumber(text.mid(1));
        if (!amount) return std::nullopt;
        return -*amount;
    }
    return std::nullopt;
}

}  // namespace tarvelo
