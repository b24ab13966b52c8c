#pragma once

#include <QString>
#include <array>

namespace tarvelo {

// A colour as red, green and blue, 0 to 255 each. The core has no QColor (Qt Gui).
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
    // Lowercase "#rrggbb", the one way a colour is written as text. As characters too, so
    // that the JSON of a batch writes it without making a QString for every field.
    constexpr std::array<char16_t, 7> HexChars() const {
        constexpr char16_t kDigits[] = u"0123456789abcdef";
        return {u'#',
                kDigits[(r >> 4) & 0xf],
                kDigits[r & 0xf],
                kDigits[(g >> 4) & 0xf],
                kDigits[g & 0xf],
                kDigits[(b >> 4) & 0xf],
                kDigits[b & 0xf]};
    }
    QString Hex() const {
        const std::array<char16_t, 7> chars = HexChars();
        return QString::fromUtf16(chars.data(), static_cast<qsizetype>(chars.size()));
    }
};

namespace colours {
// The judgement colours, shown in the legend with the words of JudgementMeaning below.
inline constexpr Rgb Blue{145, 175, 250};
inline constexpr Rgb Green{155, 255, 155};
inline constexpr Rgb Yellow{250, 250, 145};
inline constexpr Rgb Pink{250, 145, 175};
// Text of a judgement in the alarm band.
inline constexpr Rgb AlarmRed{250, 0, 0};
// The viewer writes the rear axle's "NG" comments in this slightly different red.
inline constexpr Rgb ViewerRearRed{255, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
}  // namespace colours

// The legend's words for a judgement colour ("全く問題なし" for blue); empty for any other
// colour.
inline QString JudgementMeaning(Rgb colour) {
    if (colour == colours::Blue) return QStringLiteral("全く問題なし");
    if (colour == colours::Green) return QStringLiteral("問題なし(変更点留意)");
    if (colour == colours::Yellow) return QStringLiteral("チェックが必要");
    if (colour == colours::Pink) return QStringLiteral("再検討が必要");
    return {};
}

}  // namespace tarvelo
