#pragma once

#include <QString>

namespace tarvelo {

// The text with its half-width katakana (U+FF61 to U+FF9F) as full-width ones, a voiced or
// semi-voiced mark joined to the kana before it ("ﾌｪﾝﾀﾞｰ" → "フェンダー"); every other
// character as it is. The sheet on screen keeps its half-width texts; paper takes these.
QString FullWidthKatakana(const QString& text);

}  // namespace tarvelo
