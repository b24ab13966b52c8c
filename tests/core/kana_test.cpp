/*
 * Checks FullWidthKatakana on sample notes: half-width katakana and their punctuation become
 * full-width, a voicing mark joins a kana that takes it and stands alone otherwise, and all other
 * characters stay.
 */
#include "core/analysis/kana.h"

#include <gtest/gtest.h>

#include "printers.h"

namespace tarvelo {
namespace {

// Paper takes full-width katakana; every other character stays as it is.
TEST(FullWidthKatakana, HalfWidthKanaBecomeFullWidthWithTheirMarks) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。",
         "車体内側（フェンダー内）にタイヤ側面部が収まります。"},
        {"注意！ほぼﾂﾗｲﾁ状態ですが、ﾀｲﾔが車体外側の可能性も有。",
         "注意！ほぼツライチ状態ですが、タイヤが車体外側の可能性も有。"},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞ ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ ﾊﾞﾋﾟﾌﾞﾍﾟﾎﾞ ｳﾞ", "ガギグゲゴ ダヂヅデド バピブペボ ヴ"},
        {"ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17", "ホイール：7×17 +48  タイヤ：215/45-17"},
        {"ｱﾞ ﾟ ｡｢｣､･", "ア゛ ゜ 。「」、・"},
        {"±0 ％ OK", "±0 ％ OK"},
    };
    // The input is streamed on failure so that the failing sample is named.
    for (const auto& c : cases)
        EXPECT_EQ(FullWidthKatakana(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
}  // namespace tarvelo
