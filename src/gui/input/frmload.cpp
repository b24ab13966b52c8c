/*
 * Builds the load window: for each of the two axles a group with a box for the specified pressure,
 * a load index box and a standard list for the tyre before and after the change, and the labels
 * where the results show. The constructor fills the controls from the set's load values and shows
 * the results once. After that every text or list change reruns ShowResults, which reads the
 * controls back through Result, runs AnalyseSet on a set carrying those values and paints each
 * axle's result. Leaving a box, or pressing O K, passes it through RefuseValueOutOfRange, and O K
 * accepts only when no box is refused.
 */
#include "gui/input/frmload.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/analysis/analysis.h"
#include "core/analysis/loadcapacity.h"
#include "core/analysis/sizefinder.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/judgementcolours.h"
#include "gui/kit/warning.h"

namespace tarvelo {

namespace {

// A caption label given an object name; with the default empty name the label's object name is set
// to an empty string.
QLabel* Caption(const QString& text, QWidget* parent, const QString& name = QString()) {
    QLabel* label = CaptionLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A number box for a whole number of at most three digits; whether it is in range is told
// where the value is committed (the box left, or "O K").
QLineEdit* WholeNumberBox(const QString& name, const QString& toolTip, QWidget* parent) {
    QLineEdit* box = MakeNumberBox(name, toolTip, parent);
    // The pattern also matches the empty text, so a box can always be cleared, and an empty box
    // reads as a value not given.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), box));
    return box;
}

// The three standards after an empty first item: not given.
QComboBox* StandardList(const QString& name, const QString& toolTip, QWidget* parent) {
    // Item 0 is the empty item, so item i+1 holds kTyreStandards[i]; StandardOf and SelectStandard
    // both rely on that offset of one.
    QStringList items{QString()};
    for (TyreStandard standard : kTyreStandards) items << StandardLabel(standard);
    QComboBox* list = MakeList(name, toolTip, items, parent);
    list->setCurrentIndex(0);
    return list;
}

// "205/55R16" from a spec of the form, or "未入力" while one of its three values is missing.
QString TyreSize(const WheelTyreSpec& entries, const SpecValues& spec) {
    // Width and ratio are checked as the entered texts, while the rim diameter is checked as the
    // parsed value, so a rim diameter of 0 or less also counts as missing.
    if (entries.tyreWidthMm.isEmpty() || entries.aspectRatioPct.isEmpty() ||
        spec.rimDiameterInch <= 0) {
        return QStringLiteral("未入力");
    }
    return SizeText(spec.tyreWidthMm, spec.aspectRatioPct, spec.rimDiameterInch);
}

QString SizesLine(const WheelTyreSpec& beforeEntries, const SpecValues& before,
                  const WheelTyreSpec& afterEntries, const SpecValues& after) {
    return QStringLiteral("変更前 %1　≫　変更後 %2")
        .arg(TyreSize(beforeEntries, before), TyreSize(afterEntries, after));
}

std::optional<TyreStandard> StandardOf(const QComboBox* list) {
    // Subtracting one skips the empty first item: row 0 gives -1 and no standard, row 2 gives
    // kTyreStandards[1].
    const int index = list->currentIndex() - 1;
    if (index < 0) return std::nullopt;
    return kTyreStandards[static_cast<size_t>(index)];
}

void SelectStandard(QComboBox* list, std::optional<TyreStandard> standard) {
    // The enum value plus one is taken as the list row, which agrees with StandardOf only while
    // kTyreStandards lists the standards in enum order; no standard selects the empty item.
    list->setCurrentIndex(standard ? static_cast<int>(*standard) + 1 : 0);
}

QString NumberText(int value) {
    // Zero or less shows as an empty box, and AxleValues reads an empty box back as 0, so a value
    // not given stays not given when the window is opened again.
    return value > 0 ? QString::number(value) : QString();
}

QString Kg(int kg) {
    return QStringLiteral("%1kg").arg(kg);
}

}  // namespace

frmLoad::frmLoad(const InputSet& set, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmLoad"), QStringLiteral("負荷能力・空気圧"),
                 QStringLiteral("load.html")) {
    // Here the analysis serves only the tyre specs shown in the size lines; the load results are
    // worked out later by ShowResults.
    const SetSpecs specs = AnalyseSet(set).specs;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    // axles_[0] is built as the front and axles_[1] as the rear; ShowResults pairs each with
    // analysis.load at the same index.
    layout->addWidget(
        BuildAxle(QStringLiteral("前輪"), QStringLiteral("Front"),
                  SizesLine(set.beforeFront, specs.beforeFront, set.afterFront, specs.afterFront),
                  axles_[0]));
    layout->addWidget(BuildAxle(
        QStringLiteral("後輪"), QStringLiteral("Rear"),
        SizesLine(set.beforeRear, specs.beforeRear, set.afterRear, specs.afterRear), axles_[1]));

    QLabel* notice = Caption(
        QStringLiteral(
            "※ 負荷能力と推奨空気圧は、タイヤメーカーの空気圧別負荷能力表（JATMA・ETRTO "
            "の規格）を近似した目安です。車検ではロードインデックスの負荷能力が軸重に足りるかが"
            "確認されます。実際の空気圧と負荷能力は、必ずそのタイヤのメーカーの負荷能力表で"
            "ご確認下さい。"),
        this, QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdOK"), QStringLiteral("O K"), 100},
        {QStringLiteral("cmdCancel"), QStringLiteral("キャンセル"), 100}, DefaultButton::Action);
    layout->addWidget(buttons.row);
    // Only the action button is connected here; cmdOK_Click decides whether to accept, so a
    // refused value keeps the window open.
    connect(buttons.action, &QPushButton::clicked, this, &frmLoad::cmdOK_Click);

    // The signals are already connected in BuildAxle, so a changed text or list here runs
    // ShowResults; the call after the two fills still paints both axles when every value was empty
    // and no signal fired.
    PutValues(axles_[0], set.load.front);
    PutValues(axles_[1], set.load.rear);
    ShowResults();
    // The width is at least 560 pixels and the height follows the content; the fixed size keeps
    // the window from being resized.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
}

QWidget* frmLoad::BuildAxle(const QString& axle, const QString& suffix, const QString& sizes,
                            AxleControls& c) {
    auto* frame = new QGroupBox(axle, this);
    // The suffix Front or Rear keeps the object names of the two axles apart, e.g.
    // txtIndexBeforeRear against txtIndexBeforeFront.
    frame->setObjectName(QStringLiteral("fra") + suffix);
    frame->setFont(UiFont(9, true));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // Rows of the grid: 0 the sizes line, 1 the pressure, 2 and 3 the tyres before and after, 4
    // the results, 5 the judgement and comment, over six columns with the last one stretched.
    grid->addWidget(Caption(sizes, frame, QStringLiteral("lblSizes") + suffix), 0, 0, 1, 6);

    const QString axleWords = axle;
    c.pressure = WholeNumberBox(
        QStringLiteral("txtPressure") + suffix,
        QStringLiteral("%1の指定空気圧（kPa）を入力して下さい").arg(axleWords), frame);
    grid->addWidget(Caption(QStringLiteral("指定空気圧"), frame), 1, 0);
    grid->addWidget(c.pressure, 1, 1);
    grid->addWidget(Caption(QStringLiteral("kPa"), frame), 1, 2);

    // The lambda builds one tyre row and hands its three controls back through the reference
    // parameters, so the same code fills both the before and the after members of c.
    const auto addTyre = [&](int row, const QString& state, const QString& key, QLineEdit*& index,
                             QLabel*& max, QComboBox*& standard) {
        grid->addWidget(Caption(state + QStringLiteral(" ロードインデックス"), frame), row, 0);
        index = WholeNumberBox(QStringLiteral("txtIndex") + key + suffix,
                               QStringLiteral("%1の%2タイヤのロードインデックスを入力して下さい")
                                   .arg(state, axleWords),
                               frame);
        grid->addWidget(index, row, 1);
        // The maximum load label starts empty; ShowResults fills it from MaxLoadText whenever the
        // values change.
        max = Caption(QString(), frame, QStringLiteral("lblMax") + key + suffix);
        max->setMinimumWidth(56);
        grid->addWidget(max, row, 2);
        grid->addWidget(Caption(QStringLiteral("規格"), frame), row, 3);
        standard = StandardList(
            QStringLiteral("cboStandard") + key + suffix,
            QStringLiteral("%1の%2タイヤの規格を選択して下さい").arg(state, axleWords), frame);
        grid->addWidget(standard, row, 4, 1, 2);
    };
    addTyre(2, QStringLiteral("変更前"), QStringLiteral("Before"), c.indexBefore, c.maxBefore,
            c.standardBefore);
    addTyre(3, QStringLiteral("変更後"), QStringLiteral("After"), c.indexAfter, c.maxAfter,
            c.standardAfter);

    auto* results = new QHBoxLayout();
    // Each result is a bold label after its caption, returned so the caller can store it in c.
    const auto addResult = [&](const QString& caption, const QString& name) {
        results->addWidget(Caption(caption, frame));
        QLabel* value = Caption(QString(), frame, name + suffix);
        value->setFont(UiFont(9, true));
        value->setMinimumWidth(52);
        results->addWidget(value);
        results->addSpacing(14);
        return value;
    };
    c.capacityBefore = addResult(QStringLiteral("変更前の負荷能力（指定空気圧）"),
                                 QStringLiteral("lblCapacityBefore"));
    c.recommendedPressure = addResult(QStringLiteral("推奨空気圧"), QStringLiteral("lblPressure"));
    c.capacityAfter =
        addResult(QStringLiteral("変更後の負荷能力"), QStringLiteral("lblCapacityAfter"));
    results->addStretch(1);
    grid->addLayout(results, 4, 0, 1, 6);

    c.judgement =
        MakeValueField(QStringLiteral("txtJudgement") + suffix, 48, Qt::AlignCenter, frame);
    c.judgement->setFocusPolicy(Qt::NoFocus);
    c.comment = Caption(QString(), frame, QStringLiteral("lblComment") + suffix);
    c.comment->setFrameShape(QFrame::Box);
    // The comment box is given at least the judgement field's height so the two line up on row 5.
    c.comment->setMinimumHeight(c.judgement->sizeHint().height());
    grid->addWidget(c.judgement, 5, 0, Qt::AlignLeft);
    grid->addWidget(c.comment, 5, 1, 1, 5);
    grid->setColumnStretch(5, 1);

    // Only the three text boxes get the event filter, so the range check on focus loss applies to
    // them alone; a list item is always a valid choice.
    for (QLineEdit* box : {c.pressure, c.indexBefore, c.indexAfter}) {
        connect(box, &QLineEdit::textChanged, this, &frmLoad::ShowResults);
        box->installEventFilter(this);
    }
    for (QComboBox* list : {c.standardBefore, c.standardAfter})
        connect(list, &QComboBox::currentIndexChanged, this, &frmLoad::ShowResults);
    return frame;
}

void frmLoad::PutValues(const AxleControls& c, const AxleLoadValues& values) {
    c.pressure->setText(NumberText(values.specifiedPressureKpa));
    c.indexBefore->setText(NumberText(values.before.loadIndex));
    SelectStandard(c.standardBefore, values.before.standard);
    c.indexAfter->setText(NumberText(values.after.loadIndex));
    SelectStandard(c.standardAfter, values.after.standard);
}

// Only accepted values reach the calculation; a box still being typed in counts as empty
// until its value is in range.
AxleLoadValues frmLoad::AxleValues(const AxleControls& c) const {
    AxleLoadValues values;
    // value_or(0) turns a text the parser does not accept into 0, the same value as not given, so
    // a half-typed value counts as empty until it is accepted.
    values.specifiedPressureKpa = PressureKpaFromText(c.pressure->text()).value_or(0);
    values.before = {LoadIndexFromText(c.indexBefore->text()).value_or(0),
                     StandardOf(c.standardBefore)};
    values.after = {LoadIndexFromText(c.indexAfter->text()).value_or(0),
                    StandardOf(c.standardAfter)};
    return values;
}

LoadValues frmLoad::Result() const {
    return LoadValues{AxleValues(axles_[0]), AxleValues(axles_[1])};
}

void frmLoad::ShowResults() {
    // The set with the values as they stand in the window, analysed as any set is.
    InputSet set = set_;
    // Only the load values are replaced; every other part of the analysed set is that of set_.
    set.load = Result();
    const Analysis analysis = AnalyseSet(set);
    for (size_t a = 0; a < axles_.size(); ++a) {
        const AxleControls& c = axles_[a];
        const AxleLoadValues& values = a == 0 ? set.load.front : set.load.rear;
        // The maximum loads follow each load index by itself, even while the axle has no result.
        c.maxBefore->setText(MaxLoadText(values.before.loadIndex));
        c.maxAfter->setText(MaxLoadText(values.after.loadIndex));
        const std::optional<AxleLoadResult>& result = analysis.load[a];
        // With no result for the axle, every result label shows a dash, the judgement is emptied
        // and painted white on black, and the comment prompts for the missing values.
        if (!result) {
            for (QLabel* label : {c.capacityBefore, c.recommendedPressure, c.capacityAfter})
                label->setText(QStringLiteral("―"));
            c.judgement->clear();
            c.comment->setText(
                QStringLiteral("指定空気圧と変更前後のロードインデックス・規格を"
                               "入力すると判定します。"));
            PaintField(c.judgement, colours::White, colours::Black);
            PaintText(c.comment, colours::Black);
            continue;
        }
        c.capacityBefore->setText(Kg(result->capacityBeforeKg));
        // An axle whose result has no recommended pressure shows なし instead of a number.
        c.recommendedPressure->setText(
            result->recommendedPressureKpa
                ? QStringLiteral("%1kPa").arg(*result->recommendedPressureKpa)
                : QStringLiteral("なし"));
        c.capacityAfter->setText(Kg(result->capacityAfterKg));
        const Judgement& j = result->judgement;
        // An alarm paints both the judgement text and the comment in alarm red; the judgement's
        // background always comes from the judgement itself.
        const Rgb text = j.alarm ? colours::AlarmRed : colours::Black;
        c.judgement->setText(j.text);
        PaintField(c.judgement, j.background, text);
        c.comment->setText(j.comment);
        PaintText(c.comment, text);
    }
}

bool frmLoad::RefuseValueOutOfRange(QLineEdit* box) {
    const QString text = box->text();
    // An empty box is a value not given and is never refused.
    if (text.isEmpty()) return false;
    // Only the two pressure boxes use the pressure parser; any other box passed in is checked as a
    // load index.
    const bool pressure = box == axles_[0].pressure || box == axles_[1].pressure;
    const bool accepted =
        pressure ? PressureKpaFromText(text).has_value() : LoadIndexFromText(text).has_value();
    if (accepted) return false;
    // The warning names the range of the box's own kind, pressure or load index.
    ShowWarning(this, (pressure ? PressureRangeWarning() : LoadIndexRangeWarning()) +
                          QStringLiteral("　　"));
    // Clearing the box emits textChanged, so ShowResults reruns with that value not given.
    box->clear();
    return true;
}

// A value is judged when the user leaves its box, however the focus goes.
bool frmLoad::eventFilter(QObject* watched, QEvent* event) {
    // Only focus loss on a line edit is checked, and the event is still passed on to the base
    // class, so the focus moves on even after a warning.
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) RefuseValueOutOfRange(box);
    }
    return ToolDialog::eventFilter(watched, event);
}

void frmLoad::cmdOK_Click() {
    // Boxes are checked front then rear, pressure then the before and after index; the first
    // refused one takes the focus and ends the click, so one press shows at most one warning.
    for (const AxleControls& c : axles_) {
        for (QLineEdit* box : {c.pressure, c.indexBefore, c.indexAfter}) {
            if (RefuseValueOutOfRange(box)) {
                box->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    accept();
}

}  // namespace tarvelo
