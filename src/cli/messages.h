#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace tarvelo::cli {

// Every message tarvelo-cli writes on standard error other than a usage error, which stays
// English with --help. Each has a Japanese and an English text, one language per message;
// the locale decides which.
enum class Message {
    CannotReadFile,
    ResultFileGivenAsInput,
    InputFileGivenAsResult,
    NotResultFile,
    LineNotCodePage932,
    ValueNotCodePage932,
    LoadValueNotTaken,
    LoadValuesAccepted,
    DetailNotTaken,
    TickNotTaken,
    LinesNotNumbers,
    BoxTextRefused,
    OffsetBeyondWheel,
    IncompleteNoReport,
    ResultFileNotSaved,
    ReportNotSaved,
    LogoLeftOut,
    CannotWriteOutput,
    NoSuchFolder,
    NotAFolder,
    HistoryNotOpened,
    HistoryNotRead,
    HistoryNotRecorded,
    HistoryQueued,
    NoSuchRecord,
    FileNotSaved,
    ListSeparator,
};
inline constexpr int kMessageCount = static_cast<int>(Message::ListSeparator) + 1;

struct MessageText {
    Message id;
    const char* name;  // for the tests
    const char16_t* japanese;
    const char16_t* english;
};
// The table of every message, in the order of the enumeration.
const std::array<MessageText, kMessageCount>& MessageTable();

// Whether messages are Japanese: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty starts with "ja".
bool JapaneseMessages(const char* lcAll, const char* lcMessages, const char* lang);
// The same for this process's environment, read once.
bool JapaneseMessages();

// A message's text in the language of the locale, with its %1, %2... to fill in.
QString Say(Message message);

// An entry of the input form as a message names it: its label ("変更後 前輪
// ホイールオフセット量", in English "front wheel offset after the change"), never its
// control's name. A name that is no entry stays as it is.
QString BoxName(QStringView control);
// Several entries, in the language's list.
QString BoxNames(const QStringList& controls);

// A reason the engine gives in Japanese (a file that cannot be read, a logo that is no
// picture), in the language of the locale.
QString Reason(const QString& japanese);

}  // namespace tarvelo::cli
