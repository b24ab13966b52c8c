#pragma once

#include <QString>
#include <QStringView>

namespace tarvelo::cli {

// A text as it may be shown on a terminal: control characters (U+0000 to U+001F, U+007F
// and U+0080 to U+009F), which could move the cursor, clear the screen or fake other text,
// are shown as visible escapes ("\x1b", "\u009b"). Names and texts from files pass here
// before they reach a table or a message.
QString ShownOnTerminal(QStringView text);

}  // namespace tarvelo::cli
