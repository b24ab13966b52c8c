/*
 * Shows a text safely on a terminal by writing each control character as a visible escape. A text
 * with none comes back unchanged, without being copied character by character.
 */
#include "cli/terminaltext.h"

namespace tarvelo::cli {

namespace {

bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

}  // namespace

QString ShownOnTerminal(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && !IsControl(text[i].unicode())) ++i;
    if (i == text.size()) return text.toString();
    QString shown = text.first(i).toString();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!IsControl(c)) {
            shown += QChar(c);
        } else if (c <= 0x7f) {
            shown += QString::asprintf("\\x%02x", static_cast<unsigned>(c));
        } else {
            shown += QString::asprintf("\\u%04x", static_cast<unsigned>(c));
        }
    }
    return shown;
}

}  // namespace tarvelo::cli
