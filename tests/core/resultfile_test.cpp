/*
 * Checks the result-file format in both directions. ResultFileBytesOf and SaveResultFile turn a
 * ResultSheet into file bytes. ParseResultFile, IsResultFile and WorkOutStoredResults turn bytes
 * back into what the viewer shows. The writer tests compare bytes with a fixture and check that a
 * text code page 932 cannot hold gives an error naming the field, with no bytes and no change to
 * any existing file. The reader and viewer tests cover quoting, short, long and missing files,
 * telling result files from others, and the judgement texts, colours and overall verdict at each
 * band edge, either from texts put straight into a sheet or from an analysed sheet round-tripped
 * through the file.
 */
#include "core/files/resultfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/analysis/analysis.h"
#include "core/files/viewerjudgement.h"
#include "examplesets.h"
#include "fixturebytes.h"
#include "printers.h"

using namespace tarvelo;
using tarvelo::testing::AnalysedSet;
using tarvelo::testing::FixtureBytes;

namespace {

// What the viewer shows after opening a file of these bytes.
ResultSheet View(QByteArrayView bytes) {
    // Starts from a blank sheet so only what the file holds, and what is worked out from it,
    // appears. The judgements are worked out last because they are computed from the texts already
    // put into the sheet.
    ResultSheet sheet = ResultSheet::Blank();
    PutIntoSheet(ParseResultFile(bytes), sheet);
    WorkOutStoredResults(sheet);
    return sheet;
}

// A viewer sheet holding the given diameters and after-clearances.
ResultSheet Stored(const char* frontBefore, const char* frontAfter, const char* rearBefore,
                   const char* rearAfter, const char* clearance = "20.0") {
    ResultSheet sheet = ResultSheet::Blank();
    sheet[Field::TD_FA_Old_TXT].text = frontBefore;
    sheet[Field::TD_FA_New_TXT].text = frontAfter;
    sheet[Field::TD_RA_Old_TXT].text = rearBefore;
    sheet[Field::TD_RA_New_TXT].text = rearAfter;
    // Every corner gets the same after-clearance, so moving one clearance across a band moves all
    // four corner judgements together.
    for (Corner c : kCorners) sheet[FieldsOf(c).after].text = clearance;
    // Judgements come only from these stored texts, as in the viewer, not from analysing an input
    // set.
    WorkOutStoredResults(sheet);
    return sheet;
}

}  // namespace

TEST(ResultFileWriter, SheetAfterAnalysisByteForByte) {
    // Analyses the example set and writes its sheet; the bytes must equal the fixture exactly,
    // with no error reported.
    const ResultFileBytes file = ResultFileBytesOf(*AnalyseSet(AnalysedSet()).sheet);
    EXPECT_EQ(file.error, QString());
    EXPECT_EQ(file.bytes, FixtureBytes("analysed.rdw"));
    const QList<QByteArray> lines = file.bytes.split('\n');
    // Splitting on LF after the final CR LF leaves an empty last piece, so 37 pieces mean 36
    // values, one per line.
    ASSERT_EQ(lines.size(), 37);  // 36 lines, each ended by CR LF
    // These eight lines all hold the same quoted value; the CR stays at the end of each because
    // the split was on LF only.
    for (int line : {11, 14, 17, 20, 23, 26, 29, 32})
        EXPECT_EQ(lines[line - 1], QByteArray("\"\x96\xa2\x89\xf0\x90\xcd\"\r")) << line;
}

TEST(ResultFileWriter, QuoteInsideATextBecomesFullWidth) {
    ResultSheet sheet = ResultSheet::Fresh();
    // A straight double quote cannot sit inside a quoted value, so the writer replaces it; the
    // comma stays as it is because the value is quoted.
    sheet[Field::WTF_Kumiawase_Old_TXT].text = QStringLiteral("a\"b,c");
    const ResultFileBytes file = ResultFileBytesOf(sheet);
    // This field is the first value in the file, so the replaced text comes right after the
    // opening quote, followed by the closing quote and CR LF.
    EXPECT_TRUE(
        file.bytes.startsWith("\"a\xfa\x57"
                              "b,c\"\r\n"));
    // Reading the bytes back gives the full-width quote, so the replacement is not undone on load.
    EXPECT_EQ(ParseResultFile(file.bytes).texts[0], QStringLiteral("a＂b,c"));
}

TEST(ResultFileWriter, TextOutsideCodePage932WritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.rdw");
    // A known file is saved first, so the failed save below can be shown to leave it byte for
    // byte.
    ASSERT_EQ(SaveResultFile(path, *AnalyseSet(AnalysedSet()).sheet), QString());

    ResultSheet sheet = ResultSheet::Fresh();
    // The half-width katakana and the space are in code page 932 but the euro sign is not, so only
    // that character is named in the error.
    sheet[Field::WTR_Kumiawase_New_TXT].text = QStringLiteral("ﾀｲﾔ €");
    const QString error = SaveResultFile(path, sheet);
    EXPECT_EQ(error,
              QStringLiteral(
                  "「後輪の変更後の組み合わせ」の欄の文字「€」は、ファイルに保存できません。"));
    // The file still matches the fixture, so an unencodable text stops the save before anything is
    // written.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), FixtureBytes("analysed.rdw"));
    // A folder that does not exist also gives an error, this time from the file system rather than
    // the encoding.
    EXPECT_NE(SaveResultFile(dir.filePath("no/such/folder.rdw"), sheet), QString());
}

// The field is named as the sheet shows it, with the first character the file cannot hold.
TEST(ResultFileWriter, UnwritableTextNamesTheFieldAsTheUserSeesIt) {
    // Covers the four combination texts, a clearance, a spare field and a tyre movement, each
    // paired with the caption the error must use.
    const std::pair<Field, const char*> cases[] = {
        {Field::WTF_Kumiawase_Old_TXT, "前輪の変更前の組み合わせ"},
        {Field::WTF_Kumiawase_New_TXT, "前輪の変更後の組み合わせ"},
        {Field::WTR_Kumiawase_Old_TXT, "後輪の変更前の組み合わせ"},
        {Field::WTR_Kumiawase_New_TXT, "後輪の変更後の組み合わせ"},
        {Field::FC_RR_Hikikomi_New_TXT, "後輪（右）の変更後のフェンダークリアランス"},
        {Field::UV16, "予備欄16"},
        {Field::FC_RR_ZOUKA_New_TXT, "後輪（右）のタイヤ内側移動量"},
    };
    for (const auto& [field, caption] : cases) {
        ResultSheet sheet = ResultSheet::Fresh();
        // Both the surrogate-pair character and the euro sign are outside code page 932. The error
        // names only the first one and shows the whole pair, so it is counted as one character.
        sheet[field].text = QStringLiteral("ﾀｲﾔ 𠮷€");
        const ResultFileBytes file = ResultFileBytesOf(sheet);
        EXPECT_EQ(file.error, QStringLiteral("「%1」の欄の文字「𠮷」は、ファイルに保存できません。")
                                  .arg(QString::fromUtf8(caption)))
            << caption;
        // An error comes with no bytes at all, so a caller has nothing partial to write.
        EXPECT_TRUE(file.bytes.isEmpty());
    }
}

TEST(ResultFileReader, OneLineWithCommasReadsLikeTheWrittenFile) {
    // The one-line fixture separates its values with commas instead of line ends. Values from
    // index 2 on must read the same as in the written file.
    const ResultFileContent oneLine = ParseResultFile(FixtureBytes("oneline.rdw"));
    const ResultFileContent written = ParseResultFile(FixtureBytes("analysed.rdw"));
    // valueCount is the number of values actually found, 36 here, the same as the writer produces.
    EXPECT_EQ(oneLine.valueCount, 36);
    EXPECT_EQ(oneLine.texts[1], "ﾎｲｰﾙ：7×17 +48  ﾀｲﾔ：215/45-17,x");  // a comma inside quotes
    for (int i = 2; i < 36; ++i) EXPECT_EQ(oneLine.texts[i], written.texts[i]) << i;
}

TEST(ResultFileReader, ShortExtraAndMissingFiles) {
    // Only seven values are present, yet texts still has entries up to index 35, empty past the
    // last value read.
    const ResultFileContent shortFile = ParseResultFile(FixtureBytes("short.rdw"));
    EXPECT_EQ(shortFile.valueCount, 7);
    EXPECT_EQ(shortFile.texts[6], "631.9");
    EXPECT_EQ(shortFile.texts[7], "");
    EXPECT_EQ(shortFile.texts[35], "");

    // The extra fixture reports 36 values and keeps the 36th.
    const ResultFileContent extra = ParseResultFile(FixtureBytes("extra.rdw"));
    EXPECT_EQ(extra.valueCount, 36);
    EXPECT_EQ(extra.texts[35], "+8.0");

    // A path that cannot be opened gives an error instead of empty content.
    const ResultFileRead missing = ReadResultFile(QStringLiteral("/nonexistent/a.rdw"));
    EXPECT_NE(missing.error, QString());
}

TEST(ResultFileReader, ValueRules) {
    // Four values: a quoted value followed by stray text, an unquoted value with blanks around it,
    // a quoted byte that is not valid code page 932, and an empty quoted pair after the CR LF.
    const ResultFileContent c = ParseResultFile("  \"abc\"def ,plain  ,\"\x81\"\r\n\"\"");
    // The CR LF ends the third value, so the empty pair after it counts as a fourth.
    EXPECT_EQ(c.valueCount, 4);
    EXPECT_EQ(c.texts[0], "abc");    // what follows the closing quote is dropped
    EXPECT_EQ(c.texts[1], "plain");  // without its trailing blanks
    EXPECT_EQ(c.texts[2], "");       // not code page 932
    // The undecodable value sits at index 2 but is listed as 3, so this list numbers values from
    // one.
    EXPECT_EQ(c.undecodableValues, QList<int>{3});
    EXPECT_EQ(c.texts[3], "");
}

// What a result file is: the first value quoted and at least one of the twelve stored
// diameters and clearances a number.
TEST(ResultFileReader, TellsAResultFileFromOtherFiles) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool resultFile;
    };
    QByteArray onlyLine28;
    for (int line = 1; line <= 36; ++line) onlyLine28 += line == 28 ? "\"-0.5\"\r\n" : "\"x\"\r\n";
    // The false cases are an input file, an empty file, unquoted CSV, binary bytes (given an
    // explicit length of 16 because they contain NULs), quoted texts with no number, and numbers
    // only in the first four values, which lie outside the twelve positions checked.
    const Case cases[] = {
        {"the program's file", FixtureBytes("analysed.rdw"), true},
        {"all on one line", FixtureBytes("oneline.rdw"), true},
        {"a short file with a diameter", FixtureBytes("short.rdw"), true},
        {"a number on line 28 only", onlyLine28, true},
        {"an input file", FixtureBytes("complete.ipw"), false},
        {"an empty file", QByteArray(), false},
        {"a CSV file", "name,size\r\n631.9,625.3\r\n", false},
        {"random bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {"quoted texts without a number", QByteArray("\"a\"\r\n").repeated(36), false},
        {"numbers only outside the twelve", QByteArray("\"1.0\"\r\n").repeated(4), false},
    };
    // IsResultFile works on parsed content, so each case goes through ParseResultFile first.
    for (const Case& c : cases)
        EXPECT_EQ(IsResultFile(ParseResultFile(c.bytes)), c.resultFile) << c.what;
}

TEST(Viewer, FileFromTheSheetShowsTheSameJudgements) {
    // The analysed sheet is written and read back. Each verdict judgement must show the same text
    // and background that the analysis gave it.
    const ResultSheet analysed = *AnalyseSet(AnalysedSet()).sheet;
    const ResultSheet viewed = View(ResultFileBytesOf(analysed).bytes);
    for (Field f : kVerdictJudgements) {
        // FieldName with this prefix is used only to name the field in a failure message.
        EXPECT_EQ(viewed[f].text, analysed[f].text) << FieldName(f, u"F7_").toStdString();
        EXPECT_EQ(viewed[f].background, analysed[f].background);
    }
    // The overall verdict is spelled with a space between its letters, unlike the per-field OK.
    EXPECT_EQ(viewed[Field::RESULT_TXT].text, "O K");
    EXPECT_EQ(viewed[Field::RESULT_TXT].background, colours::Blue);
    EXPECT_EQ(viewed[Field::TD_FA_JGCOM_LBL].text, "推奨値の±3%以内です。（誤差：-1.0%）");
    EXPECT_EQ(viewed[Field::UV1].text, "未解析");
}

TEST(Viewer, RoundingAcrossABandEdge) {
    InputSet set = AnalysedSet();
    set.clearanceMm[kFL] = "14.96";  // unchanged width and offset: 14.96 mm after the change
    set.afterFront = set.beforeFront;
    const ResultSheet analysed = *AnalyseSet(set).sheet;
    // The analysis judges the unrounded 14.96, which is below 15 and so green, but the sheet shows
    // it rounded to one decimal as 15.0.
    EXPECT_EQ(analysed[Field::FC_FL_Hikikomi_New_TXT].text, "15.0");
    EXPECT_EQ(analysed[Field::FC_FL_Hikikomi_JG_TXT].background, colours::Green);
    const ResultSheet viewed = View(ResultFileBytesOf(analysed).bytes);
    // The viewer has only the stored 15.0, which is in the 15-and-over band, so it shows blue. A
    // value that rounds across a band edge can change its judgement once saved.
    EXPECT_EQ(viewed[Field::FC_FL_Hikikomi_JG_TXT].background, colours::Blue);
    EXPECT_EQ(viewed[Field::FC_FL_Hikikomi_JGCOM_LBL].text,
              "車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。（余裕大）");
}

TEST(Viewer, MeterErrorBandsAndComments) {
    // Error is (after − before) / before in percent, so with before 100.0, 103.0 gives 3.0%. The
    // cases show ±3% blue, ±5% green, +15% and −10% yellow NG, and 115.1 and 89.9 pink NG.
    const struct {
        const char* after;
        const char* judgement;
        Rgb background;
        Rgb text;
        const char* frontComment;
    } cases[] = {
        {"100.0", "OK", colours::Blue, colours::Black, "変更前と同サイズです。（誤差：0.0%）"},
        {"103.0", "OK", colours::Blue, colours::Black, "推奨値の±3%以内です。（誤差：3.0%）"},
        {"97.0", "OK", colours::Blue, colours::Black, "推奨値の±3%以内です。（誤差：-3.0%）"},
        {"105.0", "OK", colours::Green, colours::Black, "可能ならば±3%以内を推奨。（誤差：5.0%）"},
        {"95.0", "OK", colours::Green, colours::Black, "可能ならば±3%以内を推奨。（誤差：-5.0%）"},
        {"115.0", "NG", colours::Yellow, colours::AlarmRed,
         "車検範囲内も推奨できません。（誤差：15.0%）"},
        {"90.0", "NG", colours::Yellow, colours::AlarmRed,
         "車検範囲内も推奨できません。（誤差：-10.0%）"},
        {"115.1", "NG", colours::Pink, colours::AlarmRed,
         "誤差大につき、要再検討。（誤差：15.1%）"},
        {"89.9", "NG", colours::Pink, colours::AlarmRed,
         "誤差大につき、要再検討。（誤差：-10.1%）"},
    };
    for (const auto& c : cases) {
        // The same after value goes on both axles, so front and rear get the same judgement and
        // differ only in how their comments look.
        const ResultSheet s = Stored("100.0", c.after, "100.0", c.after);
        for (const AxleFields& axle : {kFrontAxle, kRearAxle}) {
            // The rear axle is recognised by its judgement field, since both axles go through the
            // same loop.
            const bool rear = axle.judgement == Field::TD_RA_JG_TXT;
            EXPECT_EQ(s[axle.judgement].text, c.judgement) << c.after;
            EXPECT_EQ(s[axle.judgement].background, c.background) << c.after;
            EXPECT_EQ(s[axle.judgement].foreground, c.text) << c.after;
            QString comment = QString::fromUtf8(c.frontComment);
            // In the pink band the rear comment has a space before the percent sign; the front
            // comment does not.
            if (rear && c.background == colours::Pink) comment.replace("%）", " %）");
            EXPECT_EQ(s[axle.comment].text, comment) << c.after << rear;
            // Red comment text depends on the axle: ViewerRearRed on the rear and AlarmRed on the
            // front. Black stays black on both.
            const Rgb commentColour = c.text == colours::Black
                                          ? colours::Black
                                          : (rear ? colours::ViewerRearRed : colours::AlarmRed);
            EXPECT_EQ(s[axle.comment].foreground, commentColour) << c.after << rear;
        }
    }
    // (630.1 − 612.3) / 612.3 = 2.907%, shown to one decimal as 2.9%, which is within ±3%.
    EXPECT_EQ(Stored("612.3", "630.1", "1", "1")[Field::TD_FA_JGCOM_LBL].text,
              "推奨値の±3%以内です。（誤差：2.9%）");
}

TEST(Viewer, ClearanceBandEdges) {
    // The cases show 15.0 blue, 14.9 and 10.0 green, and 5.0 and 0.0 yellow. Any negative value is
    // pink NG, including negative zero written as -0.0 or as -0 with a leading blank.
    const struct {
        const char* clearance;
        const char* judgement;
        Rgb background;
        Rgb text;
    } cases[] = {{"15.0", "OK", colours::Blue, colours::Black},
                 {"14.9", "OK", colours::Green, colours::Black},
                 {"10.0", "OK", colours::Green, colours::Black},
                 {"5.0", "OK", colours::Yellow, colours::Black},
                 {"0.0", "OK", colours::Yellow, colours::Black},
                 {"-0.0", "NG", colours::Pink, colours::AlarmRed},
                 {" -0", "NG", colours::Pink, colours::AlarmRed},
                 {"-0.1", "NG", colours::Pink, colours::AlarmRed}};
    for (const auto& c : cases) {
        // Equal diameters give a 0% error, so only the clearance changes between cases.
        const ResultSheet s = Stored("1", "1", "1", "1", c.clearance);
        for (Corner corner : kCorners) {
            const CornerFields& f = FieldsOf(corner);
            EXPECT_EQ(s[f.judgement].text, c.judgement) << c.clearance;
            EXPECT_EQ(s[f.judgement].background, c.background) << c.clearance;
            EXPECT_EQ(s[f.judgement].foreground, c.text) << c.clearance;
            // The comment text takes the judgement's colour, red for NG.
            EXPECT_EQ(s[f.comment].foreground, c.text) << c.clearance;
        }
    }
}

TEST(Viewer, NotANumberLeavesTheJudgementEmptyAndVerdictNG) {
    // A zero front diameter before, an empty rear one and non-numeric clearances leave every
    // verdict judgement as an empty FieldValue, with no text or colour, while the overall verdict
    // still becomes N G on pink.
    const ResultSheet s = Stored("0.0", "631.9", "", "631.9", "未解析");
    for (Field f : kVerdictJudgements) {
        EXPECT_EQ(s[f], FieldValue{}) << FieldName(f, u"F7_").toStdString();
    }
    EXPECT_EQ(s[Field::TD_FA_JGCOM_LBL].text, "");
    EXPECT_EQ(s[Field::RESULT_TXT].text, "N G");
    EXPECT_EQ(s[Field::RESULT_TXT].background, colours::Pink);
}

// A diameter or clearance that reads as infinite is not a number, and neither is an error
// that overflows; none of them is "same size" or "OK".
TEST(Viewer, InfiniteValuesAreNotNumbers) {
    // 1 followed by 400 zeros is beyond the double range and reads as infinity. tiny is 1e-321,
    // still a nonzero double, so dividing by it makes the error overflow to infinity.
    const QByteArray huge = "1" + QByteArray(400, '0');
    const QByteArray tiny = "0." + QByteArray(320, '0') + "1";
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {{"infinite after", "631.9", huge},
                 {"infinite before and after", huge, huge},
                 {"infinite error", tiny, "631.9"}};
    for (const auto& c : cases) {
        // Only the front changes; the rear stays 631.9 on both sides and is judged OK, so the
        // front alone turns the verdict to N G.
        const ResultSheet s = Stored(c.before.constData(), c.after.constData(), "631.9", "631.9");
        EXPECT_EQ(s[Field::TD_FA_JG_TXT], FieldValue{}) << c.what;
        EXPECT_EQ(s[Field::TD_FA_JGCOM_LBL].text, "") << c.what;
        EXPECT_EQ(s[Field::TD_RA_JG_TXT].text, "OK") << c.what;
        EXPECT_EQ(s[Field::RESULT_TXT].text, "N G") << c.what;
    }
    // An infinite clearance on every corner leaves the clearance judgement empty too.
    const ResultSheet s = Stored("1", "1", "1", "1", huge.constData());
    EXPECT_EQ(s[Field::FC_FL_Hikikomi_JG_TXT], FieldValue{});
    EXPECT_EQ(s[Field::RESULT_TXT].text, "N G");
}

// A tyre 0.04 mm outside the body: the sheet writes "-0.0" beside its "NG", and the viewer
// judges the saved file "NG" too.
TEST(Viewer, TyreJustOutsideTheBodyStaysNG) {
    InputSet set = AnalysedSet();
    // A 0.04 mm offset before and 0 after move the tyre 0.04 mm outward. With a clearance of 0,
    // that leaves −0.04 mm, which prints as -0.0.
    set.beforeFront.offsetMm = ".04";
    set.afterFront = set.beforeFront;
    set.afterFront.offsetMm = "0";
    set.clearanceMm[kFL] = "0";
    const ResultSheet analysed = *AnalyseSet(set).sheet;
    EXPECT_EQ(analysed[Field::FC_FL_Hikikomi_New_TXT].text, "-0.0");
    EXPECT_EQ(analysed[Field::FC_FL_Hikikomi_JG_TXT].text, "NG");
    EXPECT_EQ(analysed[Field::FC_FL_ZOUKA_New_TXT].text, "-0.0");
    EXPECT_EQ(analysed[Field::RESULT_TXT].text, "N G");
    const ResultSheet viewed = View(ResultFileBytesOf(analysed).bytes);
    // The file holds only -0.0. The viewer reads its minus sign as negative, so the judgement
    // stays NG instead of becoming the yellow OK that 0.0 gets.
    EXPECT_EQ(viewed[Field::FC_FL_Hikikomi_JG_TXT].text, "NG");
    EXPECT_EQ(viewed[Field::FC_FL_Hikikomi_JG_TXT].background, colours::Pink);
    EXPECT_EQ(viewed[Field::FC_FL_Hikikomi_JGCOM_LBL].text,
              "タイヤが車体外側となっており、道交法違反の対象になります。");
    EXPECT_EQ(viewed[Field::RESULT_TXT].text, "N G");
}

TEST(Viewer, NextFileTurnsTextsBackToBlack) {
    // A 20% meter error and a −5 clearance first make every text red. WorkOutStoredResults then
    // runs again on the same sheet, so it must reset each foreground itself.
    ResultSheet s = Stored("100.0", "120.0", "100.0", "120.0", "-5.0");
    ASSERT_EQ(s[Field::TD_RA_JGCOM_LBL].foreground, colours::ViewerRearRed);
    // Only the stored after-texts change, as when the next file is loaded into the same sheet.
    s[Field::TD_FA_New_TXT].text = "101.0";
    s[Field::TD_RA_New_TXT].text = "101.0";
    for (Corner c : kCorners) s[FieldsOf(c).after].text = "20.0";
    WorkOutStoredResults(s);
    for (Field f : kVerdictJudgements) EXPECT_EQ(s[f].foreground, colours::Black);
    EXPECT_EQ(s[Field::TD_RA_JGCOM_LBL].foreground, colours::Black);
    EXPECT_EQ(s[Field::FC_RR_Hikikomi_JGCOM_LBL].foreground, colours::Black);
    EXPECT_EQ(s[Field::RESULT_TXT].text, "O K");
}
