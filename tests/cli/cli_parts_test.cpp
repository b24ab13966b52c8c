// The command line's JSON writer and terminal text, byte for byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>

#include "cli/jsonwriter.h"
#include "cli/terminaltext.h"
#include "printers.h"

using tarvelo::cli::JsonWriter;
using tarvelo::cli::ShownOnTerminal;

namespace {

// The inner scope ends the writer before out is read, so the bytes compared are those left by a
// finished writer.
QByteArray JsonOfString(const QString& text) {
    std::string out;
    {
        JsonWriter json(out);
        json.String(text);
    }
    return QByteArray::fromStdString(out);
}

// Same as JsonOfString, for a number given as text.
QByteArray JsonOfNumber(const QString& text) {
    std::string out;
    {
        JsonWriter json(out);
        json.Number(text);
    }
    return QByteArray::fromStdString(out);
}

}  // namespace

TEST(JsonWriter, StringsForEveryCharacter) {
    const std::pair<QString, QByteArray> cases[] = {
        {QString(), "\"\""},
        {QStringLiteral("631.9"), "\"631.9\""},
        {QStringLiteral("quote\" back\\"), "\"quote\\\" back\\\\\""},
        {QStringLiteral("\n\r\t\b\f"), "\"\\n\\r\\t\\b\\f\""},
        {QString(QChar(0)) + QChar(0x1b) + QChar(0x1f) + QChar(0x7f),
         "\"\\u0000\\u001b\\u001f\\u007f\""},
        {QStringLiteral("é×"), "\"\xC3\xA9\xC3\x97\""},
        {QStringLiteral("未解析"), "\"\xE6\x9C\xAA\xE8\xA7\xA3\xE6\x9E\x90\""},
        // 𠮷 is the surrogate pair D842 DFB7: one character of four bytes.
        {QStringLiteral("𠮷"), "\"\xF0\xA0\xAE\xB7\""},
        // A surrogate without its partner is no character: U+FFFD stands in.
        {QString(QChar(0xD842)) + u'a',
         "\"\xEF\xBF\xBD"
         "a\""},
        {QString(QChar(0xDFB7)), "\"\xEF\xBF\xBD\""},
        {QStringLiteral("\u2028"), "\"\xE2\x80\xA8\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonOfString(text), json) << text.toStdString();
}

// A text longer than the writer's own block goes straight into the output.
TEST(JsonWriter, LongString) {
    const QString text = QString(20000, QChar(u'あ')) + QStringLiteral("𠮷");
    const QByteArray json = JsonOfString(text);
    // 2 quotes, 20000 × 3 UTF-8 bytes for あ and 4 bytes for 𠮷 make 60006 bytes.
    EXPECT_EQ(json.size(), 2 + 20000 * 3 + 4);
    // The surrogate pair after the long run still comes out as one four-byte character.
    EXPECT_TRUE(json.endsWith("\xE3\x81\x82\xF0\xA0\xAE\xB7\""));
}

TEST(JsonWriter, NumbersAsWrittenOrNull) {
    // The text is copied as it stands only when it is a plain decimal: an optional minus, no plus,
    // no leading zero before a digit, digits on both sides of any point and no exponent. Anything
    // else, including the empty text, writes null.
    const std::pair<QString, QByteArray> cases[] = {
        {"631.9", "631.9"},    {"-1.0", "-1.0"},  {"-0.0", "-0.0"}, {"0", "0"},
        {"15", "15"},          {"", "null"},      {"NaN", "null"},  {"Infinity", "null"},
        {"-Infinity", "null"}, {"1E+20", "null"}, {"+8.0", "null"}, {"08.0", "null"},
        {".5", "null"},        {"5.", "null"},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonOfNumber(text), json) << text.toStdString();
}

TEST(JsonWriter, ObjectsArraysAndLines) {
    // The writer itself puts commas between members and between elements. Key writes the name and
    // colon, and EndLine ends the value with "\n", one JSON value per line.
    std::string out;
    {
        JsonWriter json(out);
        json.BeginObject();
        json.Key("schema");
        json.Integer(1);
        json.Key("list");
        json.BeginArray();
        json.String(u"a");
        json.Bool(true);
        json.Null();
        json.BeginObject();
        json.EndObject();
        json.EndArray();
        json.Key("empty");
        json.BeginArray();
        json.EndArray();
        json.Key("ok");
        json.Bool(false);
        json.EndObject();
        json.EndLine();
    }
    EXPECT_EQ(out, "{\"schema\":1,\"list\":[\"a\",true,null,{}],\"empty\":[],\"ok\":false}\n");
}

TEST(TerminalText, ControlCharactersAsEscapes) {
    // Printable text passes unchanged, half-width kana and full-width signs included.
    EXPECT_EQ(ShownOnTerminal(u"ﾎｲｰﾙ：7×17"), "ﾎｲｰﾙ：7×17");
    // The escape character, newline, tab and DEL become \x with two lower-case hex digits; the
    // printable characters between them stay.
    EXPECT_EQ(ShownOnTerminal(QStringLiteral("a\x1b[2Jb\n\t\x7f")), "a\\x1b[2Jb\\x0a\\x09\\x7f");
    EXPECT_EQ(ShownOnTerminal(QString(QChar(0x9b)) + QStringLiteral("31m")), "\\u009b31m");
    // NUL is escaped too, not dropped.
    EXPECT_EQ(ShownOnTerminal(QString(QChar(0))), "\\x00");
}
