/*
 * Builds the size finder window: a group of search limits, a table of candidate sizes for each
 * axle, a legend for the rim fit colours and a notice. The set is analysed once in the
 * constructor. Each change of a limit reruns Search, which reads the limits through Limits, calls
 * FindSizes on that stored analysis and refills both tables through ShowAxle, keeping a selected
 * size selected while it is still listed. The apply button is enabled only while a row is selected
 * in either table, and Result turns the selected rows into chosen sizes, each with its axle's rim
 * width limit.
 */
#include "gui/input/frmsizefinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/analysis/fitment.h"
#include "core/analysis/metererror.h"
#include "core/analysis/numbers.h"
#include "core/analysis/runanalysis.h"
#include "core/analysis/valuelists.h"
#include "gui/kit/controls.h"
#include "gui/kit/judgementcolours.h"

namespace tarvelo {

namespace {

// The meter error limits offered, in percent; 3 % is the recommended range.
constexpr double kMeterErrorChoices[] = {1, 2, 3, 5};
// An index into kMeterErrorChoices: 2 selects the 3 % entry, and the list items are built in the
// array's order, so the list index maps straight back to a choice.
constexpr int kDefaultMeterErrorChoice = 2;

// Seven captions against six widths: the last column gets no width of its own and is stretched by
// the header instead.
const QStringList kColumnCaptions{
    QStringLiteral("サイズ"),         QStringLiteral("外径"),
    QStringLiteral("メーター誤差"),   QStringLiteral("40km/h時の実速度"),
    QStringLiteral("オフセット範囲"), QStringLiteral("標準リム幅"),
    QStringLiteral("適用リム幅")};
constexpr int kColumnWidths[] = {92, 76, 86, 120, 118, 76};
// The two rim width columns are named so ShowAxle fills them by name rather than by a bare number.
constexpr int kStandardRimColumn = 5;
constexpr int kApprovedRimColumn = 6;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    // Vertical centring is added to whatever horizontal alignment is given.
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString SizeOf(const SizeCandidate& c) {
    return SizeText(c.tyreWidthMm, c.aspectRatioPct, c.rimDiameterInch);
}

// The row selected in a table, or -1 when none is.
int SelectedRow(const QTableWidget* table) {
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // With single selection and whole rows selected there is at most one range, and its top row is
    // the selected row.
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

}  // namespace

frmSizeFinder::frmSizeFinder(const InputSet& input, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmSizeFinder"), QStringLiteral("適合サイズ検索"),
                 QStringLiteral("sizefinder.html")),
      input_(input),
      analysis_(AnalyseSet(input)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(BuildLimits());
    // The headings start empty; ShowAxle writes the size before the change, its diameter and the
    // count of candidates into them on each search.
    frontHeading_ = CaptionLabel(QString(), this);
    frontHeading_->setObjectName(QStringLiteral("lblFront"));
    front_ = BuildTable("grdFront");
    rearHeading_ = CaptionLabel(QString(), this);
    rearHeading_->setObjectName(QStringLiteral("lblRear"));
    rear_ = BuildTable("grdRear");
    layout->addWidget(frontHeading_);
    layout->addWidget(front_);
    layout->addWidget(rearHeading_);
    layout->addWidget(rear_);
    layout->addWidget(BuildRimLegend());

    auto* notice = CaptionLabel(
        QStringLiteral(
            "※ 標準リム幅と適用リム幅はタイヤ幅と偏平率から求めた目安です。使えるリム幅は"
            "タイヤメーカーの適用リム幅表で決まります。この検索は、ロードインデックス"
            "（荷重指数）、サスペンションや車体とタイヤのすき間は考慮していません。"
            "装着の前に必ず実車と適合表でご確認下さい。"),
        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdApply"), QStringLiteral("入力欄へ反映"), 120},
        {QStringLiteral("cmdClose"), QStringLiteral("閉じる"), 100}, DefaultButton::Action);
    apply_ = buttons.action;
    layout->addWidget(buttons.row);

    connect(apply_, &QPushButton::clicked, this, [this] {
        // Accepts only with a row selected in either table; the button's enabled state is kept by
        // UpdateApplyButton.
        if (SelectedRow(front_) >= 0 || SelectedRow(rear_) >= 0) accept();
    });
    for (QTableWidget* table : {front_, rear_}) {
        connect(table, &QTableWidget::itemSelectionChanged, this,
                &frmSizeFinder::UpdateApplyButton);
    }

    // Search uses the limit controls, both tables and apply_, so it runs only after all of them
    // exist; it fills the tables and sets the apply button's state.
    Search();
    setFixedSize(720, 690);
}

// What the colours of the approved rim widths say, under the tables.
QWidget* frmSizeFinder::BuildRimLegend() {
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("fraRimLegend"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(
        CaptionLabel(QStringLiteral("適用リム幅の色（リム幅を指定したとき）："), legend));
    // Three fits are listed, each shown as a swatch in its RimFitColour followed by its words.
    const std::pair<RimFit, const char*> kinds[] = {
        {RimFit::Ok, "目安内"},
        {RimFit::NarrowCheck, "やや狭い・やや広い（要確認）"},
        {RimFit::TooNarrow, "狭すぎる・広すぎる（適用外のおそれ）"},
    };
    for (const auto& [fit, words] : kinds) {
        auto* swatch = new QLabel(legend);
        swatch->setFixedSize(16, 12);
        swatch->setFrameShape(QFrame::Box);
        // A plain label paints the Window colour of its palette only with autoFillBackground set,
        // which the swatch needs to show its colour.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, ToQColor(RimFitColour(fit)));
        swatch->setPalette(palette);
        row->addWidget(swatch);
        row->addWidget(CaptionLabel(QString::fromUtf8(words), legend));
        row->addSpacing(6);
    }
    row->addStretch(1);
    return legend;
}

QWidget* frmSizeFinder::BuildLimits() {
    auto* frame = new QGroupBox(QStringLiteral("検索条件"), this);
    frame->setObjectName(QStringLiteral("fraLimits"));

    // Item 0, 全て, sets no diameter limit; Limits reads the leading number of any other item.
    rimDiameter_ = MakeList(QStringLiteral("cboRimDiameter"),
                            QStringLiteral("検索するホイールリム径を選択して下さい"),
                            QStringList{QStringLiteral("全て")} + RimDiameterItems(), frame);
    rimDiameter_->setCurrentIndex(0);
    // The rear wheel after the change is the front wheel while its box is ticked.
    rimWidthFront_ = BuildRimWidthList("cboRimWidthFront", input_.afterFront.rimWidthInch, frame);
    rimWidthRear_ = BuildRimWidthList("cboRimWidthRear",
                                      input_.rearSameAsFrontAfter ? input_.afterFront.rimWidthInch
                                                                  : input_.afterRear.rimWidthInch,
                                      frame);
    QStringList errors;
    for (double choice : kMeterErrorChoices)
        errors << QStringLiteral("±%1%以内").arg(ShortNumberText(choice));
    meterError_ = MakeList(QStringLiteral("cboMeterError"),
                           QStringLiteral("メーター誤差の上限を選択して下さい"), errors, frame);
    meterError_->setCurrentIndex(kDefaultMeterErrorChoice);
    rule2007_ = new QCheckBox(
        QStringLiteral("2007年1月以降に製作された車の速度計の基準に適合するサイズのみ"), frame);
    rule2007_->setObjectName(QStringLiteral("chk2007Rule"));
    rule2007_->setToolTip(QStringLiteral(
        "メーター40km/h表示時の実速度が 30.9〜42.5km/h に入るサイズだけを表示します"));
    // Ticked from the start, so the first search is already limited to sizes meeting that speed
    // rule.
    rule2007_->setChecked(true);

    // The limits take half-width digits and a point, as the input form's number boxes.
    auto* numbers =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), frame);
    minClearance_ = MakeNumberBox(
        QStringLiteral("txtMinClearance"),
        QStringLiteral("変更後のフェンダークリアランスの下限を直接入力して下さい"), frame);
    minClearance_->setValidator(numbers);
    // The clearance limit starts at 10 mm, while the inward box starts empty, which means no
    // inward limit.
    minClearance_->setText(QStringLiteral("10"));
    maxInward_ = MakeNumberBox(
        QStringLiteral("txtMaxInward"),
        QStringLiteral("タイヤ内側の移動量の上限を直接入力して下さい（空欄は制限なし）"), frame);
    maxInward_->setValidator(numbers);

    auto* rows = new QVBoxLayout(frame);
    rows->setSpacing(4);
    auto* lists = new QHBoxLayout();
    lists->addWidget(CaptionLabel(QStringLiteral("ホイールリム径（inch）"), frame));
    lists->addWidget(rimDiameter_);
    lists->addSpacing(24);
    lists->addWidget(CaptionLabel(QStringLiteral("メーター誤差"), frame));
    lists->addWidget(meterError_);
    lists->addStretch(1);
    auto* rimWidths = new QHBoxLayout();
    rimWidths->addWidget(CaptionLabel(QStringLiteral("ホイールリム幅（inch）　前輪"), frame));
    rimWidths->addWidget(rimWidthFront_);
    rimWidths->addSpacing(12);
    rimWidths->addWidget(CaptionLabel(QStringLiteral("後輪"), frame));
    rimWidths->addWidget(rimWidthRear_);
    rimWidths->addWidget(
        CaptionLabel(QStringLiteral("（適用リム幅の目安から外れすぎるサイズを除きます）"), frame));
    rimWidths->addStretch(1);
    auto* boxes = new QHBoxLayout();
    boxes->addWidget(CaptionLabel(QStringLiteral("変更後のクリアランス"), frame));
    boxes->addWidget(minClearance_);
    boxes->addWidget(CaptionLabel(QStringLiteral("mm以上"), frame));
    boxes->addSpacing(24);
    boxes->addWidget(CaptionLabel(QStringLiteral("タイヤ内側への移動"), frame));
    boxes->addWidget(maxInward_);
    boxes->addWidget(CaptionLabel(QStringLiteral("mm以下（空欄は制限なし）"), frame));
    boxes->addStretch(1);
    rows->addLayout(lists);
    rows->addLayout(rimWidths);
    rows->addWidget(rule2007_);
    rows->addLayout(boxes);

    // Every limit control reruns the whole search on each change, including each keystroke in the
    // two number boxes.
    connect(rimDiameter_, &QComboBox::currentIndexChanged, this, &frmSizeFinder::Search);
    connect(rimWidthFront_, &QComboBox::currentIndexChanged, this, &frmSizeFinder::Search);
    connect(rimWidthRear_, &QComboBox::currentIndexChanged, this, &frmSizeFinder::Search);
    connect(meterError_, &QComboBox::currentIndexChanged, this, &frmSizeFinder::Search);
    connect(rule2007_, &QCheckBox::toggled, this, &frmSizeFinder::Search);
    connect(minClearance_, &QLineEdit::textChanged, this, &frmSizeFinder::Search);
    connect(maxInward_, &QLineEdit::textChanged, this, &frmSizeFinder::Search);
    return frame;
}

// "全て" and the input form's rim widths, preset to the form's rim width of the axle after
// the change when one is chosen there.
QComboBox* frmSizeFinder::BuildRimWidthList(const char* name, const QString& preset,
                                            QWidget* frame) {
    QComboBox* list = MakeList(
        QString::fromLatin1(name),
        QStringLiteral(
            "装着するホイールのリム幅を選択して下さい（そのリムに適さないサイズを除きます）"),
        QStringList{QStringLiteral("全て")} + RimWidthItems(), frame);
    // findText gives -1 when the preset is not an item, for example an empty rim width, and
    // std::max turns that into item 0, 全て.
    list->setCurrentIndex(std::max(0, list->findText(preset)));
    return list;
}

std::optional<double> frmSizeFinder::RimWidthOf(const QComboBox* list) {
    // Item 0, 全て, and no current item (-1) both mean no rim width limit.
    if (list->currentIndex() <= 0) return std::nullopt;
    return LeadingNumber(list->currentText());
}

QTableWidget* frmSizeFinder::BuildTable(const char* name) {
    // The table starts with no rows; ShowAxle sets the row count on each search.
    auto* table = new QTableWidget(0, static_cast<int>(kColumnCaptions.size()), this);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(kColumnCaptions);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    // Only the first six columns get a fixed width; the seventh is stretched by
    // setStretchLastSection.
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column) {
        table->setColumnWidth(column, kColumnWidths[column]);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    // Header sections ignore clicks, so clicking a caption selects nothing.
    table->horizontalHeader()->setSectionsClickable(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited; a row is only picked.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(false);
    return table;
}

SizeLimits frmSizeFinder::Limits() const {
    SizeLimits limits;
    // With 全て no diameter is put into rimDiametersInch, which keeps whatever SizeLimits starts
    // with.
    if (rimDiameter_->currentIndex() > 0) {
        limits.rimDiametersInch = {static_cast<float>(LeadingNumber(rimDiameter_->currentText()))};
    }
    // The list's index is used directly on kMeterErrorChoices, which holds the items in the same
    // order.
    limits.maxMeterErrorPct = kMeterErrorChoices[meterError_->currentIndex()];
    limits.require2007Rule = rule2007_->isChecked();
    limits.minClearanceMm = LeadingNumber(minClearance_->text());
    // An empty inward box leaves maxInwardMm unset, while the clearance box is always read through
    // LeadingNumber, even when empty.
    if (!maxInward_->text().isEmpty()) limits.maxInwardMm = LeadingNumber(maxInward_->text());
    limits.rimWidthFrontInch = RimWidthOf(rimWidthFront_);
    limits.rimWidthRearInch = RimWidthOf(rimWidthRear_);
    return limits;
}

void frmSizeFinder::Search() {
    // search_ keeps the result so Result can map a selected row back to its candidate; ShowAxle
    // fills the rows in the candidates' order.
    search_ = FindSizes(analysis_, Limits());
    ShowAxle(frontHeading_, front_, QStringLiteral("前輪"), search_.front);
    ShowAxle(rearHeading_, rear_, QStringLiteral("後輪"), search_.rear);
    UpdateApplyButton();
}

void frmSizeFinder::ShowAxle(QLabel* heading, QTableWidget* table, const QString& axle,
                             const AxleSizes& sizes) {
    heading->setText(axle + QStringLiteral(" ： 変更前 ") +
                     SizeText(sizes.before.tyreWidthMm, sizes.before.aspectRatioPct,
                              sizes.before.rimDiameterInch) +
                     QStringLiteral("（外径 ") + FormatOneDecimal(sizes.diameterBeforeMm) +
                     QStringLiteral("mm）　該当 %1 サイズ").arg(sizes.candidates.size()));

    // A size that stays in the list stays selected when a limit changes.
    const int selected = SelectedRow(table);
    // The selected size is remembered by its text in column 0 because row numbers shift with the
    // new candidate list; clearing the selection first means a size no longer listed leaves no row
    // selected.
    const QString kept = selected >= 0 ? table->item(selected, 0)->text() : QString();
    table->clearSelection();
    // setRowCount drops surplus rows and adds empty ones, and every cell of each row is then
    // replaced.
    table->setRowCount(static_cast<int>(sizes.candidates.size()));
    int row = 0;
    int keptRow = -1;
    for (const SizeCandidate& c : sizes.candidates) {
        QTableWidgetItem* error = Cell(MeterErrorText(c.meterErrorPct), Qt::AlignRight);
        // The meter error cell takes the background colour of the candidate's band.
        error->setBackground(ToQColor(MeterBandBackground(c.band)));
        table->setItem(row, 0, Cell(SizeOf(c), Qt::AlignLeft));
        table->setItem(row, 1,
                       Cell(FormatOneDecimal(c.diameterMm) + QStringLiteral("mm"), Qt::AlignRight));
        table->setItem(row, 2, error);
        table->setItem(row, 3, Cell(SpeedText(c.speedAt40Kmh), Qt::AlignRight));
        table->setItem(row, 4, Cell(OffsetWindowText(c), Qt::AlignLeft));
        table->setItem(row, kStandardRimColumn,
                       Cell(RimWidthText(c.standardRimInch), Qt::AlignRight));
        // The rim fit, where the axle has a rim width, as the colour of the approved range.
        QTableWidgetItem* approvedRim = Cell(RimRangeText(c.approvedRim), Qt::AlignRight);
        // rimFit is empty when no rim width applies to the axle; the cell then keeps its plain
        // background and gets no tooltip.
        if (c.rimFit) {
            approvedRim->setBackground(ToQColor(RimFitColour(*c.rimFit)));
            approvedRim->setToolTip(RimFitText(*c.rimFit));
        }
        table->setItem(row, kApprovedRimColumn, approvedRim);
        // When two candidates share a size text, the later row is the one selected again.
        if (SizeOf(c) == kept) keptRow = row;
        ++row;
    }
    // selectRow emits itemSelectionChanged, and Search calls UpdateApplyButton after both tables
    // in any case.
    if (keptRow >= 0) table->selectRow(keptRow);
}

void frmSizeFinder::UpdateApplyButton() {
    // Enabled while either table has a selected row, so a size for one axle alone can be applied.
    apply_->setEnabled(SelectedRow(front_) >= 0 || SelectedRow(rear_) >= 0);
}

ChosenSizes frmSizeFinder::Result() const {
    ChosenSizes chosen;
    // Row r of a table is candidate r of the same axle in search_, since ShowAxle filled them in
    // that order; the rim width is that axle's list choice, or none for 全て.
    const auto choice = [](const AxleSizes& sizes, int row, const QComboBox* limit) {
        return SizeChoice{sizes.candidates[static_cast<size_t>(row)], RimWidthOf(limit)};
    };
    // An axle with no selected row leaves its member of chosen untouched.
    if (const int row = SelectedRow(front_); row >= 0) {
        chosen.front = choice(search_.front, row, rimWidthFront_);
    }
    if (const int row = SelectedRow(rear_); row >= 0) {
        chosen.rear = choice(search_.rear, row, rimWidthRear_);
    }
    return chosen;
}

}  // namespace tarvelo
