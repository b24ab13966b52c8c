/*
 * Builds the result panel as a grid of captions with one control per sheet field, and moves a
 * ResultSheet's texts and colours into those controls and back out. LookOf picks, from each
 * field's kind and name, whether Make creates an editable box, a read-only box or a bordered
 * comment label. Make then records the control in fields_ under the field's index. Fill and
 * Contents dereference the control of every field in AllFields without a null check, so the
 * constructor must make each one. The mm and arrow captions are numbered in the order they are
 * made, so reordering rows renames them.
 */
#include "gui/results/resultpanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/judgementcolours.h"
#include "gui/kit/picturearea.h"
#include "gui/results/meterreading.h"

namespace tarvelo {

namespace {

// The three kinds of control a field can become: CommentLine is a QLabel, and the other two are
// QLineEdit.
enum class Widget { Editable, ReadOnly, CommentLine };

struct FieldLook {
    Widget widget;
    Qt::Alignment alignment;
    double pointSize;
    bool bold;
    bool hidden;
};

// How each field looks on the sheet, from what its name says it is.
FieldLook LookOf(Field field) {
    // The name is taken without a window prefix, so the tests below see the same text in F4_ and
    // F7_ windows. A name holding "_New_" is an after-change value and is shown bold.
    const QString name = FieldName(field, u"");
    const bool after = name.contains(u"_New_");
    switch (KindOf(field)) {
        case FieldKind::Verdict:
            return {Widget::Editable, Qt::AlignCenter, 14.25, true, false};
        case FieldKind::Judgement:
            return {Widget::ReadOnly, Qt::AlignCenter, 9, true, false};
        case FieldKind::Comment:
            return {Widget::CommentLine, Qt::AlignLeft | Qt::AlignVCenter, 9, false, false};
        case FieldKind::Text:
            break;
    }
    // This is checked before the placeholder test, so a combination field is always editable.
    // WTF_Kumiawase_New_TXT gets 8.25 pt, centred and bold; its _Old_ partner looks the same but
    // is not bold.
    if (name.contains(u"Kumiawase")) return {Widget::Editable, Qt::AlignCenter, 8.25, after, false};
    if (IsPlaceholder(field)) return {Widget::ReadOnly, Qt::AlignRight, 8.25, false, true};
    return {Widget::ReadOnly, Qt::AlignRight | Qt::AlignVCenter, 9, after, false};
}

QLabel* MakeCaption(const QString& name, const QString& text, QWidget* parent, bool bold = false,
                    double pointSize = 9) {
    QLabel* label = CaptionLabel(text, parent, pointSize, bold);
    label->setObjectName(name);
    return label;
}

struct CornerCaptions {
    const char* clearanceName;
    const char* clearance;
    const char* movementName;
    const char* movement;
    const char* inwardName;  // "元位置から内側に"
    const char* movesName;   // "移動します。…"
};

// BuildCornerRows indexes this array by Corner, so entry i belongs to the corner whose value is i.
// Each entry gives the object names and texts of one corner's two row captions and of the two
// captions around its movement field.
constexpr CornerCaptions kCornerCaptions[] = {
    {"Label10", "ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 前輪（左）：引込", "Label4", "ﾀｲﾔ内側移動　 前輪（左）：内側",
     "Label19", "Label21"},
    {"Label2", "ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 前輪（右）：引込", "Label13", "ﾀｲﾔ内側移動　 前輪（右）：内側",
     "Label18", "Label17"},
    {"Label7", "ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 後輪（左）：引込", "Label14", "ﾀｲﾔ内側移動　 後輪（左）：内側",
     "Label5", "Label11"},
    {"Label15", "ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ 後輪（右）：引込", "Label20", "ﾀｲﾔ内側移動　 後輪（右）：内側",
     "Label12", "Label16"},
};

// Grid columns: caption, before, mm, arrow, after, mm, judgement, comment.
enum Column { kCaption, kBefore, kBeforeMm, kArrow, kAfter, kAfterMm, kJudgement, kComment };

}  // namespace

ResultPanel::ResultPanel(const QString& prefix, QWidget* parent)
    : QGroupBox(parent), prefix_(prefix) {
    setObjectName(QStringLiteral("Frame1"));
    heading_ = MakePictureArea(QStringLiteral("Image5"), QStringLiteral("比較結果"), this);
    heading_->setAutoFillBackground(true);
    heading_->adjustSize();
    // The heading stays outside the layout and sits on the top border; the grid's top margin of 14
    // keeps the first row clear of it.
    heading_->move(8, 0);
    logo_ = MakePictureArea(QStringLiteral("Image1"), QString(), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 14, 6, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);

    // The caption spans all eight columns: it starts at kCaption (0) with a span of kComment + 1 =
    // 8.
    grid->addWidget(
        MakeCaption(QStringLiteral("Label_WT_Kumiawase"),
                    QStringLiteral("◆ 変更前と変更後のホイールおよびタイヤの組み合わせ"), this),
        0, kCaption, 1, kComment + 1);
    // The small logo shares the first line with the caption, in the panel's top right corner.
    grid->addWidget(logo_, 0, kComment, Qt::AlignRight | Qt::AlignTop);
    BuildCombinationRow(1, "Label3", "前輪 ： 変更前", "Label6", Field::WTF_Kumiawase_Old_TXT,
                        Field::WTF_Kumiawase_New_TXT);
    BuildCombinationRow(2, "Label9", "後輪 ： 変更前", "Label8", Field::WTR_Kumiawase_Old_TXT,
                        Field::WTR_Kumiawase_New_TXT);

    grid->addWidget(MakeCaption(QStringLiteral("Label_Old"), QStringLiteral("【 変更前 】"), this),
                    3, kBefore, 1, 2, Qt::AlignCenter);
    grid->addWidget(
        MakeCaption(QStringLiteral("Label_New"), QStringLiteral("【 変更後 】"), this, true), 3,
        kAfter, 1, 2, Qt::AlignCenter);
    grid->addWidget(MakeCaption(QStringLiteral("Label_JG"), QStringLiteral("【 判 定 】"), this), 3,
                    kJudgement, Qt::AlignCenter);
    grid->addWidget(
        MakeCaption(QStringLiteral("Label_JGCOM"), QStringLiteral("【 コメント 】"), this), 3,
        kComment, Qt::AlignCenter);

    // Row 4 holds the front axle and row 5 the rear. Each corner after that takes three rows, so
    // the first corner fills rows 6 to 8 and the next fills 9 to 11.
    BuildValueRow(4, "タイヤ外径：前輪", QStringLiteral("Label0"), kFrontAxle.before,
                  kFrontAxle.after, kFrontAxle.judgement, kFrontAxle.comment);
    BuildValueRow(5, "後輪", QStringLiteral("Label1"), kRearAxle.before, kRearAxle.after,
                  kRearAxle.judgement, kRearAxle.comment);
    int row = 6;
    for (Corner corner : kCorners) {
        BuildCornerRows(row, corner);
        row += 3;
    }
    grid->setColumnStretch(kComment, 1);

    // The verdict field is made last and is not added to the grid; SheetWindow takes it through
    // VerdictField and puts it in its bottom row.
    Make(Field::RESULT_TXT);
}

QLineEdit* ResultPanel::VerdictField() const {
    // RESULT_TXT is a Verdict field, which LookOf makes Editable, so Make created a QLineEdit and
    // the cast holds.
    return static_cast<QLineEdit*>(FieldWidget(Field::RESULT_TXT));
}

QWidget* ResultPanel::Make(Field field) {
    const FieldLook look = LookOf(field);
    QWidget* widget = nullptr;
    if (look.widget == Widget::CommentLine) {
        auto* line = new QLabel(this);
        // A grey line whatever the colour of the comment's text.
        line->setStyleSheet(
            QStringLiteral("QLabel { border: 1px solid #808080; padding: 0 2px; }"));
        line->setAlignment(look.alignment);
        widget = line;
    } else {
        auto* box = new QLineEdit(this);
        box->setReadOnly(look.widget == Widget::ReadOnly);
        box->setAlignment(look.alignment);
        widget = box;
    }
    widget->setObjectName(FieldName(field, prefix_));
    widget->setFont(UiFont(look.pointSize, look.bold));
    widget->setVisible(!look.hidden);
    fields_[static_cast<size_t>(field)] = widget;
    return widget;
}

QLabel* ResultPanel::MakeMm() {
    // The counter gives each mm caption its own object name in order of creation: Label_mm_0 is
    // the front axle's before unit and Label_mm_1 is its after unit.
    return MakeCaption(QStringLiteral("Label_mm_%1").arg(mmCount_++), QStringLiteral("mm"), this);
}

QLabel* ResultPanel::MakeArrow() {
    // The numbering works as in MakeMm. The combination rows are built first, so Label_Arrow_0 and
    // Label_Arrow_1 are the front and rear combination arrows.
    return MakeCaption(QStringLiteral("Label_Arrow_%1").arg(arrowCount_++), QStringLiteral("≫"),
                       this, false, 11.25);
}

void ResultPanel::BuildCombinationRow(int row, const char* captionName, const char* caption,
                                      const char* afterLabel, Field before, Field after) {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(MakeCaption(QString::fromLatin1(captionName), QString::fromUtf8(caption), this),
                    row, kCaption);
    auto* line = new QHBoxLayout();
    line->setSpacing(3);
    line->addWidget(Make(before), 1);
    line->addWidget(MakeArrow());
    line->addWidget(
        MakeCaption(QString::fromLatin1(afterLabel), QStringLiteral("変更後"), this, true));
    line->addWidget(Make(after), 1);
    // The before box, arrow, caption and after box share one horizontal layout spanning columns 1
    // to 7, so they do not follow the grid's value columns.
    grid->addLayout(line, row, kBefore, 1, kComment);
}

void ResultPanel::BuildValueRow(int row, const char* caption, const QString& captionName,
                                Field before, Field after, Field judgement, Field comment) {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(MakeCaption(captionName, QString::fromUtf8(caption), this), row, kCaption,
                    Qt::AlignRight | Qt::AlignVCenter);
    QWidget* beforeBox = Make(before);
    QWidget* afterBox = Make(after);
    QWidget* judgementBox = Make(judgement);
    // Fixed widths keep the before, after and judgement boxes in line from row to row, and the
    // comment takes the stretching column.
    beforeBox->setFixedWidth(56);
    afterBox->setFixedWidth(56);
    judgementBox->setFixedWidth(42);
    grid->addWidget(beforeBox, row, kBefore);
    grid->addWidget(MakeMm(), row, kBeforeMm);
    grid->addWidget(MakeArrow(), row, kArrow);
    grid->addWidget(afterBox, row, kAfter);
    grid->addWidget(MakeMm(), row, kAfterMm);
    grid->addWidget(judgementBox, row, kJudgement);
    grid->addWidget(Make(comment), row, kComment);
}

void ResultPanel::BuildCornerRows(int row, Corner corner) {
    auto* grid = static_cast<QGridLayout*>(layout());
    const CornerFields& f = FieldsOf(corner);
    // The corner value indexes kCornerCaptions directly, so it must be below that array's four
    // entries.
    const CornerCaptions& c = kCornerCaptions[corner];

    // The placeholders stand hidden above the corner's judgement and comment.
    auto* placeholders = new QHBoxLayout();
    for (Field placeholder : f.placeholders) placeholders->addWidget(Make(placeholder));
    // The placeholders take the first of the corner's three rows, across the judgement and comment
    // columns. LookOf hides them, so that row shows nothing.
    grid->addLayout(placeholders, row, kJudgement, 1, 2);

    BuildValueRow(row + 1, c.clearance, QString::fromLatin1(c.clearanceName), f.before, f.after,
                  f.judgement, f.comment);

    grid->addWidget(
        MakeCaption(QString::fromLatin1(c.movementName), QString::fromUtf8(c.movement), this),
        row + 2, kCaption, Qt::AlignRight | Qt::AlignVCenter);
    auto* line = new QHBoxLayout();
    line->setSpacing(3);
    line->addWidget(
        MakeCaption(QString::fromLatin1(c.inwardName), QStringLiteral("元位置から内側に"), this));
    QWidget* movement = Make(f.movement);
    movement->setFixedWidth(56);
    line->addWidget(movement);
    line->addWidget(MakeMm());
    line->addWidget(MakeCaption(
        QString::fromLatin1(c.movesName),
        QStringLiteral("移動します。　（移動量大の場合は、実車でﾀｲﾔ内側ｸﾘｱﾗﾝｽをﾁｪｯｸして下さい）"),
        this));
    line->addStretch(1);
    grid->addLayout(line, row + 2, kBefore, 1, kComment);
}

void ResultPanel::Fill(const ResultSheet& sheet) {
    // Each field takes the text and colours of its sheet entry. Which palette roles are set
    // depends on whether the control is a box or a comment label.
    for (Field field : AllFields()) {
        const FieldValue& value = sheet[field];
        QWidget* widget = FieldWidget(field);
        QPalette palette = widget->palette();
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            box->setText(value.text);
            box->setCursorPosition(0);
            palette.setColor(QPalette::Base, ToQColor(value.background));
            palette.setColor(QPalette::Text, ToQColor(value.foreground));
        } else if (auto* line = qobject_cast<QLabel*>(widget)) {
            line->setText(value.text);
            // A comment label takes only the text colour, so the sheet's background for it is
            // never shown.
            palette.setColor(QPalette::WindowText, ToQColor(value.foreground));
        }
        widget->setPalette(palette);
    }
    // Each axle's judgement tooltip is worked out from the before and after diameter texts just
    // set. An empty tip from MeterReadingTip removes the tooltip.
    for (const AxleFields& axle : {kFrontAxle, kRearAxle}) {
        FieldWidget(axle.judgement)
            ->setToolTip(MeterReadingTip(sheet[axle.before].text, sheet[axle.after].text));
    }
}

ResultSheet ResultPanel::Contents() const {
    // The sheet starts blank, so anything not read back below, such as a comment label's
    // background, keeps the blank value.
    ResultSheet sheet = ResultSheet::Blank();
    for (Field field : AllFields()) {
        FieldValue& value = sheet[field];
        const QWidget* widget = FieldWidget(field);
        const QPalette& palette = widget->palette();
        if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            value.text = box->text();
            value.background = ToRgb(palette.color(QPalette::Base));
            value.foreground = ToRgb(palette.color(QPalette::Text));
        } else if (const auto* line = qobject_cast<const QLabel*>(widget)) {
            value.text = line->text();
            value.foreground = ToRgb(palette.color(QPalette::WindowText));
        }
    }
    return sheet;
}

}  // namespace tarvelo
