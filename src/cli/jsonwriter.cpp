/*
 * Writes strings, numbers and integers, the values with escaping or checking work behind them.
 * Each value first calls BeforeValue for its comma, then writes into the block space that Room
 * reserves, and finally moves used_ to the end of what it wrote. Strings go from UTF-16 to escaped
 * UTF-8 through EncodeString, sized for the worst case. A string too long for the block is written
 * straight into the output string after a spill. Numbers are checked by IsJsonDecimal and become
 * null when the check fails.
 */
#include "cli/jsonwriter.h"

#include <charconv>

namespace tarvelo::cli {

namespace {

constexpr char kHex[] = "0123456789abcdef";

bool IsHighSurrogate(char16_t c) {
    return c >= 0xd800 && c <= 0xdbff;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xdc00 && c <= 0xdfff;
}

// Encodes into p, which has room for 6 bytes per UTF-16 unit and the two quotes.
char* EncodeString(char* p, QStringView text) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    *p++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        // Printable ASCII is copied as it is; a quote, a backslash, a control character or U+007F
        // needs an escape.
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\' && c != 0x7f) {
                *p++ = static_cast<char>(c);
                continue;
            }
            *p++ = '\\';
            switch (c) {
                case u'"':
                    *p++ = '"';
                    break;
                case u'\\':
                    *p++ = '\\';
                    break;
                case u'\n':
                    *p++ = 'n';
                    break;
                case u'\r':
                    *p++ = 'r';
                    break;
                case u'\t':
                    *p++ = 't';
                    break;
                case u'\b':
                    *p++ = 'b';
                    break;
                case u'\f':
                    *p++ = 'f';
                    break;
                default:
                    *p++ = 'u';
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = kHex[c >> 4];
                    *p++ = kHex[c & 0xf];
            }
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xc0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3f));
        } else if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(s[i + 1])) {
            // A high and low pair makes one code point in four bytes: D83D DE00 gives 0x10000 +
            // (0x3d << 10) + 0x200 = 0x1F600. The ++i uses up the low unit.
            const char32_t u = 0x10000 + ((static_cast<char32_t>(c) - 0xd800) << 10) +
                               (static_cast<char32_t>(s[++i]) - 0xdc00);
            *p++ = static_cast<char>(0xf0 | (u >> 18));
            *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3f));
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            *p++ = static_cast<char>(0x80 | (u & 0x3f));
        } else {
            // A surrogate without its partner is no character; U+FFFD stands in for it.
            const char16_t u = IsHighSurrogate(c) || IsLowSurrogate(c) ? char16_t{0xfffd} : c;
            *p++ = static_cast<char>(0xe0 | (u >> 12));
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            *p++ = static_cast<char>(0x80 | (u & 0x3f));
        }
    }
    *p++ = '"';
    // Points just past the closing quote, so the caller can work out the length from it.
    return p;
}

// "0", "-0.0", "631.9": what JSON accepts as a number, without an exponent.
bool IsJsonDecimal(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'-') ++i;
    const qsizetype digits = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') ++i;
    // Refuses the text when there are no digits, which covers an empty text and "-" alone. Also
    // refuses a leading zero followed by more digits, such as "012".
    if (i == digits || (text[digits] == u'0' && i - digits > 1)) return false;
    // A point must be followed by at least one digit, so "1." is refused.
    if (i < n && text[i] == u'.') {
        const qsizetype fraction = ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') ++i;
        if (i == fraction) return false;
    }
    // Anything left over, such as "E+20" or a trailing space, refuses the whole text.
    return i == n;
}

}  // namespace

void JsonWriter::String(QStringView text) {
    BeforeValue();
    const size_t room = 2 + 6 * static_cast<size_t>(text.size());
    // With the 16384-byte block, texts of up to 2730 units are encoded in the block.
    if (room <= sizeof block_) {
        char* end = EncodeString(Room(room), text);
        used_ = static_cast<size_t>(end - block_);
        return;
    }
    // A text longer than the block is encoded straight into the text.
    Spill();
    const size_t start = out_.size();
    out_.resize(start + room);
    const char* end = EncodeString(out_.data() + start, text);
    // Shrinks the text from the worst-case size to the bytes actually written.
    out_.resize(static_cast<size_t>(end - out_.data()));
}

void JsonWriter::Number(QStringView decimalText) {
    // Checked before BeforeValue, because Null runs BeforeValue itself and would otherwise add a
    // second comma.
    if (!IsJsonDecimal(decimalText)) {
        Null();
        return;
    }
    BeforeValue();
    // A valid number is short: digits, a sign and a point.
    const size_t size = static_cast<size_t>(decimalText.size());
    if (size > sizeof block_) {
        Null();
        return;
    }
    char* p = Room(size);
    // The check above lets through only ASCII digits, '-' and '.', so narrowing each unit to char
    // keeps it whole.
    for (QChar c : decimalText) *p++ = static_cast<char>(c.unicode());
    used_ += size;
}

// 16 bytes hold any 32-bit int, which needs at most 11 characters with its sign.
void JsonWriter::Integer(int value) {
    BeforeValue();
    char* p = Room(16);
    used_ = static_cast<size_t>(std::to_chars(p, p + 16, value).ptr - block_);
}

}  // namespace tarvelo::cli
