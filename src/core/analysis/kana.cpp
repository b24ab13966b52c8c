/*
 * Turns half-width katakana into full-width with one table lookup per character, indexing
 * kFullWidth by its distance from U+FF61. A voiced or semi-voiced mark instead rewrites the last
 * character already written when that character can take it. Characters outside the range are
 * copied as they are.
 */
#include "core/analysis/kana.h"

#include <string_view>

namespace tarvelo {

namespace {

// U+FF61 to U+FF9F in order.
constexpr std::u16string_view kFullWidth =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

constexpr char16_t kFirst = 0xFF61;
constexpr char16_t kLast = 0xFF9F;
constexpr char16_t kVoiced = 0xFF9E;
constexpr char16_t kSemiVoiced = 0xFF9F;

}  // namespace

QString FullWidthKatakana(const QString& text) {
    // The table must hold exactly one character per code point of the range, or the index below
    // could run past its end.
    static_assert(kFullWidth.size() == kLast - kFirst + 1);
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < kFirst || u > kLast) {
            out += c;
            continue;
        }
        // A mark after a kana that takes it makes the voiced kana: カ (U+30AB) → ガ (U+30AC),
        // ハ → パ; ウ → ヴ.
        if ((u == kVoiced || u == kSemiVoiced) && !out.isEmpty()) {
            // The previous character has already been converted, so for ｶﾞ the mark finds カ, not
            // ｶ.
            const char16_t before = out.back().unicode();
            static const QString kVoiceable =
                QStringLiteral("カキクケコサシスセソタチツテトハヒフヘホ");
            static const QString kSemiVoiceable = QStringLiteral("ハヒフヘホ");
            const bool voiceable = kVoiceable.contains(QChar(before));
            if (u == kVoiced && voiceable) {
                // Each voiceable kana is followed by its voiced form at the next code point, so
                // adding one gives it.
                out.back() = QChar(char16_t(before + 1));
                continue;
            }
            if (u == kVoiced && before == u'ウ') {
                out.back() = QChar(u'ヴ');
                continue;
            }
            if (u == kSemiVoiced && kSemiVoiceable.contains(QChar(before))) {
                // The semi-voiced form sits two code points on, past the voiced one: ハ U+30CF, バ
                // U+30D0, パ U+30D1.
                out.back() = QChar(char16_t(before + 2));
                continue;
            }
        }
        // A mark with no kana before it that can take it falls through to here and becomes a
        // full-width mark on its own.
        out += QChar(kFullWidth[u - kFirst]);
    }
    return out;
}

}  // namespace tarvelo
