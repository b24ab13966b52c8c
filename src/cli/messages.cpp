/*
 * Holds the command line's message texts in Japanese and English and picks one language from the
 * locale variables, read once per process. Say picks a text from the table by its Message value.
 * BoxName and BoxNames turn control names into box names: through EntryLabel in Japanese, or in
 * English through a table built on first use. Reason takes the Japanese reason texts from the file
 * layer and looks them up in an English table. When there is no entry, it gives a generic system
 * error number if the text ends in one, and otherwise the Japanese text unchanged.
 */
#include "cli/messages.h"

#include <QHash>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/analysis/entrylabels.h"
#include "core/analysis/runanalysis.h"
#include "core/files/datafile.h"
#include "core/files/fileerror.h"
#include "core/files/inputfile.h"
#include "core/files/resultfile.h"
#include "paint/logo.h"

namespace tarvelo::cli {

namespace {

// clang-format off
constexpr std::array<MessageText, kMessageCount> kMessages{{
    {Message::CannotReadFile, "CannotReadFile",
     u"%1: ファイルを読み込めません: %2",
     u"%1: cannot read the file: %2"},
    {Message::ResultFileGivenAsInput, "ResultFileGivenAsInput",
     u"%1: 解析結果データ（*.rdw）です。入力データではありません。`tarvelo-cli view` で表示できます",
     u"%1: this is a result data file (*.rdw), not an input data file; `tarvelo-cli view` shows it"},
    {Message::InputFileGivenAsResult, "InputFileGivenAsResult",
     u"%1: 入力データ（*.ipw）です。解析結果データではありません。`tarvelo-cli analyse` で解析できます",
     u"%1: this is an input data file (*.ipw), not a result data file; `tarvelo-cli analyse` analyses it"},
    {Message::NotResultFile, "NotResultFile",
     u"%1: 解析結果データではありません",
     u"%1: not a result file"},
    {Message::LineNotCodePage932, "LineNotCodePage932",
     u"%1: %2 行目はコードページ932の文字ではないため、値なしとして読みました",
     u"%1: line %2 is not code page 932 text; read as empty"},
    {Message::ValueNotCodePage932, "ValueNotCodePage932",
     u"%1: %2 番目の値はコードページ932の文字ではないため、値なしとして読みました",
     u"%1: value %2 is not code page 932 text; read as empty"},
    {Message::LoadValueNotTaken, "LoadValueNotTaken",
     u"%1: %2 行目の負荷能力・空気圧の値は受け付けられないため、値なしとして読みました（%3）",
     u"%1: line %2 holds a load value that is not taken (%3); read as empty"},
    {Message::LoadValuesAccepted, "LoadValuesAccepted",
     u"ロードインデックスは%1～%2、空気圧は%3～%4 kPa、規格は JATMA、ETRTO、XL のいずれか",
     u"load index %1 to %2, pressure %3 to %4 kPa, standard JATMA, ETRTO or XL"},
    {Message::DetailNotTaken, "DetailNotTaken",
     u"%1: %2 行目の報告書の値は受け付けられないため、値なしとして読みました（文字は%3文字まで"
     u"でダブルクォーテーションと改行は不可、初度登録年月は 2016-03 のような年月、走行距離は"
     u"%4 km まで、締付トルクは%5 N·m までの整数）",
     u"%1: line %2 holds a report detail that is not taken (texts of at most %3 characters "
     u"without double quotes or line breaks, first registration as YYYY-MM, odometer up to %4 "
     u"km, torque up to %5 N·m); read as empty"},
    {Message::TickNotTaken, "TickNotTaken",
     u"%1: %2 行目の「前輪ホイールと同じ」の値が 1 でも 0 でもないため、チェックなしとして読みました",
     u"%1: line %2 holds a \"same as the front wheel\" tick other than 1 or 0; read as not ticked"},
    {Message::LinesNotNumbers, "LinesNotNumbers",
     u"%1: %2 の値は数値ではない（半角の数字、「.」または「-」で始まらない）ため、空欄にしました",
     u"%1: %2: the line is not a number (it must start with a half-width digit, \".\" or \"-\"); "
     u"the box is left empty"},
    {Message::BoxTextRefused, "BoxTextRefused",
     u"%1: %2 に半角数字と小数点以外の文字があるため、空欄にしました",
     u"%1: %2 holds characters other than half-width digits and points; the box is left empty"},
    {Message::OffsetBeyondWheel, "OffsetBeyondWheel",
     u"%1: %2 のオフセット %3 mm はホイールの範囲を超えるため、空欄にしました（%5J のホイールでは"
     u" %4 mm まで）",
     u"%1: %2 holds an offset of %3 mm, beyond the wheel: at most %4 mm on a %5 J wheel; the box "
     u"is left empty"},
    {Message::IncompleteNoReport, "IncompleteNoReport",
     u"%1: 未入力の項目があるため、報告書を作りません: %2",
     u"%1: the input set is incomplete, no report: %2"},
    {Message::ResultFileNotSaved, "ResultFileNotSaved",
     u"%1: 解析結果データを保存できませんでした: %2",
     u"%1: the result file was not saved: %2"},
    {Message::ReportNotSaved, "ReportNotSaved",
     u"%1: 報告書を保存できませんでした: %2",
     u"%1: the report was not saved: %2"},
    {Message::LogoLeftOut, "LogoLeftOut",
     u"店舗のロゴ %1 は報告書に入れません: %2",
     u"the shop's logo %1 is left out of the reports: %2"},
    {Message::CannotWriteOutput, "CannotWriteOutput",
     u"標準出力に書き込めません: %1",
     u"cannot write to standard output: %1"},
    {Message::NoSuchFolder, "NoSuchFolder",
     u"--output-dir: フォルダがありません: %1",
     u"--output-dir: no such folder: %1"},
    {Message::NotAFolder, "NotAFolder",
     u"--output-dir: フォルダではありません: %1",
     u"--output-dir: not a folder: %1"},
    {Message::HistoryNotOpened, "HistoryNotOpened",
     u"履歴を開けません: %1",
     u"cannot open the history: %1"},
    {Message::HistoryNotRead, "HistoryNotRead",
     u"履歴を読めません: %1",
     u"cannot read the history: %1"},
    {Message::HistoryNotRecorded, "HistoryNotRecorded",
     u"%1: 履歴に記録できませんでした: %2",
     u"%1: not recorded in the history: %2"},
    {Message::HistoryQueued, "HistoryQueued",
     u"%1: 履歴のサーバーに接続できないため、未送信の記録として保存しました。次に接続したときに送ります",
     u"%1: the history's server cannot be reached; the record waits in the outbox and is sent "
     u"when the server is next reached"},
    {Message::NoSuchRecord, "NoSuchRecord",
     u"履歴に ID %1 の記録はありません",
     u"no record with the ID %1 in the history"},
    {Message::FileNotSaved, "FileNotSaved",
     u"%1: ファイルを保存できませんでした: %2",
     u"%1: the file was not saved: %2"},
    {Message::ListSeparator, "ListSeparator",
     u"、",
     u", "},
}};
// clang-format on

bool StartsJapanese(const char* value) {
    // An unset variable counts as not Japanese; any value starting with "ja", such as
    // "ja_JP.UTF-8", counts as Japanese.
    return value && std::strncmp(value, "ja", 2) == 0;
}

// One set of six wheel and tyre controls, with the words for its axle and for before or after the
// change.
struct EnglishSpec {
    const SpecControls& controls;
    const char* where;  // "front wheel ... before the change"
    const char* state;
};

// Maps each control name to an English label, for example the rim-width control of
// kBeforeFrontControls to "front rim width before the change". Each set adds six entries; if two
// controls share a name, the later insert wins.
QHash<QString, QString> EnglishLabels() {
    const std::array<EnglishSpec, 4> specs{{
        {kBeforeFrontControls, "front", "before the change"},
        {kBeforeRearControls, "rear", "before the change"},
        {kAfterFrontControls, "front", "after the change"},
        {kAfterRearControls, "rear", "after the change"},
    }};
    QHash<QString, QString> labels;
    for (const EnglishSpec& s : specs) {
        const auto label = [&s](const char* what) {
            return QStringLiteral("%1 %2 %3")
                .arg(QLatin1StringView(s.where), QLatin1StringView(what),
                     QLatin1StringView(s.state));
        };
        labels.insert(QLatin1StringView(s.controls.rimDiameter), label("rim diameter"));
        labels.insert(QLatin1StringView(s.controls.rimWidth), label("rim width"));
        labels.insert(QLatin1StringView(s.controls.offsetDirection), label("offset direction"));
        labels.insert(QLatin1StringView(s.controls.offsetAmount), label("wheel offset"));
        labels.insert(QLatin1StringView(s.controls.tyreWidth), label("tyre section width"));
        labels.insert(QLatin1StringView(s.controls.aspectRatio), label("tyre aspect ratio"));
    }
    // The word is picked with the Corner value as an index, so this order has to follow the order
    // of those values.
    const std::array<const char*, 4> corners{"front left", "front right", "rear left",
                                             "rear right"};
    for (Corner corner : kCorners) {
        labels.insert(QLatin1StringView(kClearanceControls[corner]),
                      QStringLiteral("%1 fender clearance before the change")
                          .arg(QLatin1StringView(corners[corner])));
    }
    return labels;
}

struct ErrnoText {
    int error;
    const char* english;
};

// Each errno is paired with English words; FileErrorReason turns the number into the Japanese text
// used as the key.
constexpr ErrnoText kFileErrors[] = {
    {ENOENT, "no such file or folder"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EACCES, "permission denied"},
    {EROFS, "a read-only place"},
    {ENOSPC, "no space left on the disk"},
    {EFBIG, "the file is too large"},
    {EISDIR, "a folder"},
    {ENAMETOOLONG, "the name is too long"},
    {ELOOP, "too many symbolic links"},
    {EIO, "an error while reading or writing the disk"},
    {EBUSY, "in use by another program"},
    {EMFILE, "too many open files"},
    {EXDEV, "cannot replace across disks"},
};

// Keys are the exact Japanese reason texts that Reason receives, since a lookup needs an exact
// match.
QHash<QString, QString> EnglishReasons() {
    QHash<QString, QString> reasons;
    for (const ErrnoText& e : kFileErrors)
        reasons.insert(FileErrorReason(e.error), QLatin1StringView(e.english));
    reasons.insert(kNotRegularFileReason,
                   QStringLiteral("not a regular file (a folder, a device, a FIFO or a socket)"));
    reasons.insert(kNoReadableValueReason,
                   QStringLiteral("no value in it can be read as input data"));
    reasons.insert(kResultFileAsInputReason,
                   QStringLiteral("this is a result data file (*.rdw); open it in the viewer"));
    reasons.insert(kNotResultFileReason, QStringLiteral("not a result data file"));
    // Only a logo is ever refused for its size.
    reasons.insert(
        FileTooLargeReason(kMaxLogoBytes),
        QStringLiteral("the file is too large (at most %1 MB)").arg(kMaxLogoBytes / (1024 * 1024)));
    // This key has to stay identical to the Japanese text given for an unreadable picture;
    // otherwise the lookup misses and the Japanese text is returned in English mode.
    reasons.insert(QStringLiteral("画像として読み取れません。"),
                   QStringLiteral("it cannot be read as a picture"));
    return reasons;
}

}  // namespace

const std::array<MessageText, kMessageCount>& MessageTable() {
    return kMessages;
}

// The first variable that is set and non-empty decides. For example, with LC_ALL empty,
// LC_MESSAGES="C" and LANG="ja_JP", messages are English because LC_MESSAGES decides.
bool JapaneseMessages(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) return StartsJapanese(value);
    }
    return false;
}

// Read once per process; a later change to the environment does not change the language.
bool JapaneseMessages() {
    static const bool japanese =
        JapaneseMessages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return japanese;
}

QString Say(Message message) {
    // The Message value is used as the index, so the table's entries have to stay in the order of
    // Message's values.
    const MessageText& text = kMessages[static_cast<size_t>(message)];
    return QString::fromUtf16(JapaneseMessages() ? text.japanese : text.english);
}

// In Japanese, an empty EntryLabel falls back to the control name; in English, the name is kept
// when the table has no label for it.
QString BoxName(QStringView control) {
    if (JapaneseMessages()) {
        const QString label = EntryLabel(control);
        return label.isEmpty() ? control.toString() : label;
    }
    static const QHash<QString, QString> labels = EnglishLabels();
    return labels.value(control.toString(), control.toString());
}

// Joins the box names with "、" in Japanese or ", " in English.
QString BoxNames(const QStringList& controls) {
    QStringList names;
    for (const QString& control : controls) names << BoxName(control);
    return names.join(Say(Message::ListSeparator));
}

QString Reason(const QString& japanese) {
    if (JapaneseMessages()) return japanese;
    static const QHash<QString, QString> reasons = EnglishReasons();
    const auto known = reasons.constFind(japanese);
    if (known != reasons.constEnd()) return *known;
    // The system's own words for a cause without a text of its own, in the C locale's
    // English.
    static const QRegularExpression kNumbered(QStringLiteral("（エラー番号 (\\d+)）$"));
    // Matches only when the text ends in the full-width parenthesised error number, for example
    // "…（エラー番号 28）" gives "system error 28". The Japanese words before the number are dropped.
    const QRegularExpressionMatch match = kNumbered.match(japanese);
    if (match.hasMatch()) {
        const int error = match.captured(1).toInt();
        return QStringLiteral("system error %1").arg(error);
    }
    // A reason with neither a known text nor an error number stays Japanese, even in English mode.
    return japanese;
}

}  // namespace tarvelo::cli
