/*
 * Builds the mounting check dialog: frames for the car, the wheel, the nuts or bolts, the hub ring
 * and wide-tread spacer, and each axle's spacers, with a table of findings judged as values
 * change. Each value list is paired with a fixed array whose order gives the list's items after a
 * blank first item that means "not given". The constructor builds every control empty, fills them
 * from the input with PutValues, and only then sets built_, so the change signals fired while
 * filling are ignored and the findings are drawn once at the end. After that, each change calls
 * ShowFindings, which reads all controls back through Result and fills the table from
 * MountingFindings.
 */
#include "gui/report/frmmounting.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/analysis/analysis.h"
#include "core/analysis/mounting.h"
#include "core/analysis/numbers.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/judgementcolours.h"

namespace tarvelo {

namespace {

// The order of each array is the order of its list's items after the blank one; ValueList, ValueOf
// and PutValues all map through the same arrays, so they stay in step.
constexpr std::array<Thread, 4> kThreads{Thread::M12x125, Thread::M12x15, Thread::M14x125,
                                         Thread::M14x15};
constexpr std::array<Seat, 5> kSeats{Seat::Taper60, Seat::Ball12, Seat::Ball13, Seat::Ball14,
                                     Seat::Flat};
constexpr std::array<Fastening, 2> kFastenings{Fastening::Nut, Fastening::Bolt};
constexpr std::array<NutKind, 2> kNutKinds{NutKind::Closed, NutKind::Open};
constexpr std::array<SpacerKind, 2> kSpacerKinds{SpacerKind::SlipOn, SpacerKind::BoltOn};

// A list of a value's words after an empty first item, which is "not given".
template <typename Enum, size_t N>
QComboBox* ValueList(const char* name, const QString& toolTip, const std::array<Enum, N>& values,
                     QString (*label)(Enum), const std::optional<Enum>& current, QWidget* parent) {
    // Item i + 1 is values[i]; item 0 is the blank. A current value that matches no entry leaves
    // the blank chosen. Every caller passes no value, so lists start blank and PutValues chooses
    // later.
    QStringList items{QString()};
    for (Enum value : values) items << label(value);
    QComboBox* list = MakeList(QString::fromLatin1(name), toolTip, items, parent);
    for (size_t i = 0; i < N; ++i) {
        if (current == values[i]) list->setCurrentIndex(static_cast<int>(i) + 1);
    }
    return list;
}

template <typename Enum, size_t N>
std::optional<Enum> ValueOf(const QComboBox* list, const std::array<Enum, N>& values) {
    // Both the blank (index 0) and no choice at all (index -1) give no value. Index 3 in a thread
    // list gives kThreads[2], Thread::M14x125.
    const int index = list->currentIndex() - 1;
    if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
    return values[static_cast<size_t>(index)];
}

// A whole number list: "", then the numbers from `lowest` to `highest`.
QComboBox* NumberList(const char* name, const QString& toolTip, int lowest, int highest,
                      int current, QWidget* parent) {
    // For holes 3 to 6 the items are "", "3", "4", "5", "6"; current 5 chooses index 5 - 3 + 1 =
    // 3. A current outside the range, 0 included, leaves the blank.
    QStringList items{QString()};
    for (int n = lowest; n <= highest; ++n) items << QString::number(n);
    QComboBox* list = MakeList(QString::fromLatin1(name), toolTip, items, parent);
    if (current >= lowest && current <= highest) list->setCurrentIndex(current - lowest + 1);
    return list;
}

int NumberOf(const QComboBox* list) {
    // The blank or no choice gives 0, which Result stores as "not given".
    return list->currentIndex() > 0 ? list->currentText().toInt() : 0;
}

double LengthOf(const QString& text) {
    // Text that gives no length, empty included, reads as 0, and LengthText shows 0 or less as an
    // empty box, so an unset length goes out and comes back empty.
    return MountingLengthFromText(text).value_or(0);
}

QString LengthText(double mm) {
    return mm > 0 ? ShortNumberText(mm) : QString();
}

QGridLayout* FrameGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    return grid;
}

// A caption, a control and its unit on a row of a frame's grid.
void AddRow(QGridLayout* grid, QWidget* frame, const QString& caption, QWidget* control,
            const QString& unit = {}) {
    // Each call puts its caption and control on a new row below the rows already in the grid.
    const int row = grid->rowCount();
    grid->addWidget(CaptionLabel(caption, frame), row, 0);
    auto* line = new QHBoxLayout();
    line->setSpacing(4);
    line->addWidget(control);
    if (!unit.isEmpty()) line->addWidget(CaptionLabel(unit, frame));
    line->addStretch(1);
    grid->addLayout(line, row, 1);
}

// The report's four free texts of the mounting, from before the window had its values.
QString OldTextsLine(const ReportDetails& d, bool valuesGiven) {
    // Only the free texts that are not empty are listed, each as its label with the text in
    // quotes; with none, the line is empty and the label showing it is hidden.
    const std::pair<QString, QString> texts[] = {{QStringLiteral("PCD・穴数"), d.pcd},
                                                 {QStringLiteral("ハブ径・リング"), d.hub},
                                                 {QStringLiteral("ナット・ボルト"), d.nuts},
                                                 {QStringLiteral("スペーサー"), d.spacer}};
    QStringList parts;
    for (const auto& [label, text] : texts) {
        if (!text.isEmpty()) parts << QStringLiteral("%1「%2」").arg(label, text);
    }
    if (parts.isEmpty()) return {};
    // The closing note depends on valuesGiven: with any mounting value given it says the old texts
    // no longer print on the report, otherwise that they print until values are entered.
    return QStringLiteral("報告書の記入：") + parts.join(QStringLiteral("　")) +
           (valuesGiven ? QStringLiteral("（値を入力したため報告書には印刷されません）")
                        : QStringLiteral("（値を入力するまで報告書に印刷されます）"));
}

}  // namespace

frmMounting::frmMounting(const InputSet& set, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmMounting"), QStringLiteral("取付確認"),
                 QStringLiteral("mounting.html")) {
    const MountingValues& m = set.mounting;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    top->addWidget(BuildCar(), 1);
    top->addWidget(BuildWheel(), 1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout();
    middle->setSpacing(8);
    middle->addWidget(BuildNuts(), 1);
    middle->addWidget(BuildRing(), 1);
    layout->addLayout(middle);
    layout->addWidget(BuildSpacers());
    layout->addWidget(BuildFindings());

    // Any mounting value given counts, so one filled box is enough to change the note.
    auto* oldTexts = CaptionLabel(OldTextsLine(set.details, !m.IsEmpty()), this);
    oldTexts->setObjectName(QStringLiteral("lblOldTexts"));
    oldTexts->setWordWrap(true);
    oldTexts->setVisible(!oldTexts->text().isEmpty());
    layout->addWidget(oldTexts);

    QLabel* notice = CaptionLabel(
        QStringLiteral("※ 判定は、ホイール・ナット・スペーサーのメーカーと SAE 規格の示すきまりに"
                       "よります。ねじ・座面・ハブ径などの値を決めるのは、その車の取扱説明書"
                       "（整備書）と部品メーカーの資料です。"),
        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdOK"), QStringLiteral("O K"), 100},
        {QStringLiteral("cmdCancel"), QStringLiteral("キャンセル"), 100}, DefaultButton::Action);
    layout->addWidget(buttons.row);
    // Only the action button is connected here; accept() closes the dialog with the values still
    // readable through Result.
    connect(buttons.action, &QPushButton::clicked, this, &QDialog::accept);

    // Filling the controls fires their change signals; ShowFindings ignores them until built_ is
    // set, then runs once here with all values in place.
    PutValues(m);
    built_ = true;
    ShowFindings();
    // The dialog is fixed at its natural size, but never narrower than 760 px.
    setFixedSize(sizeHint().expandedTo(QSize(760, 0)));
}

QLineEdit* frmMounting::LengthBox(const char* name, const QString& toolTip, double mm) {
    QLineEdit* box = MakeDigitsBox(QString::fromLatin1(name), 6, 0, this);
    // The validator must match the whole text: up to three digits and up to two decimals, e.g.
    // "114.3" or "67.10"; "1234" and "1.234" cannot be typed, and an empty box is allowed.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?")), box));
    box->setToolTip(toolTip + QStringLiteral("（mm、小数点以下2桁まで）"));
    box->setFixedWidth(64);
    box->setText(LengthText(mm));
    // Every length box re-judges on each change, typed or set by PutValues.
    connect(box, &QLineEdit::textChanged, this, &frmMounting::ShowFindings);
    return box;
}

frmMounting::PcdControls frmMounting::PcdLists(const char* holesName, const char* circleName,
                                               const QString& whose, const Pcd& pcd,
                                               QWidget* parent) {
    PcdControls c;
    // Holes are chosen from 3 to 6; the circle list holds PcdCircleItems after a blank.
    c.holes = NumberList(holesName, whose + QStringLiteral("の穴数を選択して下さい"), 3, 6,
                         pcd.holes, parent);
    c.circle = MakeList(QString::fromLatin1(circleName),
                        whose + QStringLiteral("の PCD（mm）を選択または入力して下さい"),
                        QStringList{QString()} + PcdCircleItems(), parent);
    // Circles the list does not hold are typed.
    c.circle->setEditable(true);
    // A typed circle is read as text and not added to the list, so the list's items never change.
    c.circle->setInsertPolicy(QComboBox::NoInsert);
    c.circle->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?")), c.circle));
    c.circle->setEditText(LengthText(pcd.circleMm));
    c.circle->setFixedWidth(84);
    connect(c.holes, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    // The circle re-judges on its text rather than its index, so typed circles count too.
    connect(c.circle, &QComboBox::currentTextChanged, this, &frmMounting::ShowFindings);
    return c;
}

QWidget* frmMounting::BuildCar() {
    QGroupBox* frame = MakeFrame(QStringLiteral("fraCar"), QStringLiteral("車両"), this);
    QGridLayout* grid = FrameGrid(frame);
    const MountingValues none;
    // The starting PCD is overwritten by PutValues before built_ is set, like every other starting
    // value here.
    carPcd_ = PcdLists("cboCarHoles", "cboCarPcd", QStringLiteral("車両"), none.carPcd, frame);
    auto* pcd = new QWidget(frame);
    auto* pcdLine = new QHBoxLayout(pcd);
    pcdLine->setContentsMargins(0, 0, 0, 0);
    pcdLine->addWidget(carPcd_.holes);
    pcdLine->addWidget(CaptionLabel(QStringLiteral("穴 ×"), frame));
    pcdLine->addWidget(carPcd_.circle);
    AddRow(grid, frame, QStringLiteral("PCD"), pcd, QStringLiteral("mm"));
    hub_ = LengthBox("txtHub", QStringLiteral("車両のハブ径"), 0);
    AddRow(grid, frame, QStringLiteral("ハブ径"), hub_, QStringLiteral("mm"));
    fastening_ = ValueList("cboFastening", QStringLiteral("締結方式を選択して下さい"), kFastenings,
                           FasteningLabel, {}, frame);
    AddRow(grid, frame, QStringLiteral("締結方式"), fastening_);
    carThread_ = ValueList("cboCarThread", QStringLiteral("ハブボルト（ホイールボルト）のねじ"),
                           kThreads, ThreadLabel, {}, frame);
    AddRow(grid, frame, QStringLiteral("ねじ"), carThread_);
    protrusion_ =
        LengthBox("txtProtrusion", QStringLiteral("ハブボルトのハブ面からの突き出し量"), 0);
    AddRow(grid, frame, QStringLiteral("ボルト突き出し量"), protrusion_, QStringLiteral("mm"));
    // Only the lists are connected here; the PCD lists and the length boxes connect themselves
    // where they are made.
    connect(fastening_, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    connect(carThread_, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    return frame;
}

QWidget* frmMounting::BuildWheel() {
    QGroupBox* frame =
        MakeFrame(QStringLiteral("fraWheel"), QStringLiteral("ホイール（変更後）"), this);
    QGridLayout* grid = FrameGrid(frame);
    wheelPcd_ = PcdLists("cboWheelHoles", "cboWheelPcd", QStringLiteral("ホイール"), {}, frame);
    auto* pcd = new QWidget(frame);
    auto* pcdLine = new QHBoxLayout(pcd);
    pcdLine->setContentsMargins(0, 0, 0, 0);
    pcdLine->addWidget(wheelPcd_.holes);
    pcdLine->addWidget(CaptionLabel(QStringLiteral("穴 ×"), frame));
    pcdLine->addWidget(wheelPcd_.circle);
    AddRow(grid, frame, QStringLiteral("PCD"), pcd, QStringLiteral("mm"));
    bore_ = LengthBox("txtBore", QStringLiteral("ホイールのセンターボア"), 0);
    AddRow(grid, frame, QStringLiteral("センターボア"), bore_, QStringLiteral("mm"));
    wheelSeat_ = ValueList("cboWheelSeat", QStringLiteral("ホイールの座面を選択して下さい"), kSeats,
                           SeatLabel, {}, frame);
    AddRow(grid, frame, QStringLiteral("座面"), wheelSeat_);
    pad_ = LengthBox("txtPad", QStringLiteral("ホイールの取付座の厚さ"), 0);
    AddRow(grid, frame, QStringLiteral("取付座の厚さ"), pad_, QStringLiteral("mm"));
    connect(wheelSeat_, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    return frame;
}

// The depth row is built by hand rather than with AddRow so its caption is kept in
// nutDepthCaption_, which ShowFindings renames when bolts are chosen.
QWidget* frmMounting::BuildNuts() {
    QGroupBox* frame =
        MakeFrame(QStringLiteral("fraNuts"), QStringLiteral("ナット・ボルト（変更後）"), this);
    QGridLayout* grid = FrameGrid(frame);
    nutThread_ = ValueList("cboNutThread", QStringLiteral("ナット（ボルト）のねじ"), kThreads,
                           ThreadLabel, {}, frame);
    AddRow(grid, frame, QStringLiteral("ねじ"), nutThread_);
    nutSeat_ = ValueList("cboNutSeat", QStringLiteral("ナット（ボルト）の座面"), kSeats, SeatLabel,
                         {}, frame);
    AddRow(grid, frame, QStringLiteral("座面"), nutSeat_);
    nutKind_ = ValueList("cboNutKind", QStringLiteral("袋ナットか貫通ナットか"), kNutKinds,
                         NutKindLabel, {}, frame);
    AddRow(grid, frame, QStringLiteral("ナットの種類"), nutKind_);
    nutDepth_ = LengthBox(
        "txtNutDepth", QStringLiteral("袋ナットのねじ部の深さ、ホイールボルトのねじ部の長さ"), 0);
    const int row = grid->rowCount();
    nutDepthCaption_ = CaptionLabel(QStringLiteral("袋ナットの深さ"), frame);
    nutDepthCaption_->setObjectName(QStringLiteral("lblNutDepth"));
    grid->addWidget(nutDepthCaption_, row, 0);
    auto* line = new QHBoxLayout();
    line->addWidget(nutDepth_);
    line->addWidget(CaptionLabel(QStringLiteral("mm"), frame));
    line->addStretch(1);
    grid->addLayout(line, row, 1);
    // Changes in all three lists re-judge; the depth box connects itself in LengthBox.
    for (QComboBox* list : {nutThread_, nutSeat_, nutKind_})
        connect(list, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    return frame;
}

QWidget* frmMounting::BuildRing() {
    QGroupBox* frame = MakeFrame(QStringLiteral("fraRing"),
                                 QStringLiteral("ハブリング・ワイドトレッドスペーサー"), this);
    QGridLayout* grid = FrameGrid(frame);
    ringOuter_ = LengthBox("txtRingOuter", QStringLiteral("ハブリングの外径"), 0);
    ringInner_ = LengthBox("txtRingInner", QStringLiteral("ハブリングの内径"), 0);
    auto* ring = new QWidget(frame);
    auto* ringLine = new QHBoxLayout(ring);
    ringLine->setContentsMargins(0, 0, 0, 0);
    ringLine->addWidget(ringOuter_);
    ringLine->addWidget(CaptionLabel(QStringLiteral("×"), frame));
    ringLine->addWidget(ringInner_);
    AddRow(grid, frame, QStringLiteral("ハブリング 外径×内径"), ring, QStringLiteral("mm"));

    spacerPcd_ = PcdLists("cboSpacerHoles", "cboSpacerPcd",
                          QStringLiteral("ワイドトレッドスペーサーの外側"), {}, frame);
    auto* pcd = new QWidget(frame);
    auto* pcdLine = new QHBoxLayout(pcd);
    pcdLine->setContentsMargins(0, 0, 0, 0);
    pcdLine->addWidget(spacerPcd_.holes);
    pcdLine->addWidget(CaptionLabel(QStringLiteral("穴 ×"), frame));
    pcdLine->addWidget(spacerPcd_.circle);
    AddRow(grid, frame, QStringLiteral("ワイトレ外側 PCD"), pcd, QStringLiteral("mm"));
    spacerThread_ =
        ValueList("cboSpacerThread", QStringLiteral("ワイドトレッドスペーサーのハブボルトのねじ"),
                  kThreads, ThreadLabel, {}, frame);
    AddRow(grid, frame, QStringLiteral("ワイトレのねじ"), spacerThread_);
    spigot_ = LengthBox("txtSpigot", QStringLiteral("ワイドトレッドスペーサーのスピゴット径"), 0);
    AddRow(grid, frame, QStringLiteral("スピゴット径"), spigot_, QStringLiteral("mm"));
    connect(spacerThread_, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    return frame;
}

QWidget* frmMounting::BuildSpacers() {
    QGroupBox* frame = MakeFrame(QStringLiteral("fraSpacers"), QStringLiteral("スペーサー"), this);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 4, 8, 6);
    row->setSpacing(6);
    // Row 0 of names is for axle 0 and row 1 for axle 1, and that axle index also picks spacers_
    // here and m.spacers in PutValues and Result.
    static constexpr std::array<std::array<const char*, 3>, 2> kNames{
        {{"cboSpacerFront", "txtSpacerFront", "cboSpacerCountFront"},
         {"cboSpacerRear", "txtSpacerRear", "cboSpacerCountRear"}}};
    for (size_t axle = 0; axle < 2; ++axle) {
        const QString where = QString::fromUtf8(AxleCaption(static_cast<int>(axle)));
        SpacerControls& c = spacers_[axle];
        c.kind = ValueList(kNames[axle][0], where + QStringLiteral("のスペーサーの種類"),
                           kSpacerKinds, SpacerKindLabel, {}, frame);
        c.thickness = LengthBox(kNames[axle][1], where + QStringLiteral("のスペーサーの厚さ"), 0);
        // The count list is "", "1", "2", so a count's index equals the count itself, which
        // PutValues relies on.
        c.count =
            NumberList(kNames[axle][2], where + QStringLiteral("のスリップオンスペーサーの枚数"), 1,
                       2, 0, frame);
        row->addWidget(CaptionLabel(where, frame));
        row->addWidget(c.kind);
        row->addWidget(CaptionLabel(QStringLiteral("厚さ"), frame));
        row->addWidget(c.thickness);
        row->addWidget(CaptionLabel(QStringLiteral("mm"), frame));
        row->addWidget(c.count);
        row->addWidget(CaptionLabel(QStringLiteral("枚"), frame));
        row->addSpacing(16);
        // The thickness box connects itself in LengthBox.
        connect(c.kind, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
        connect(c.count, &QComboBox::currentIndexChanged, this, &frmMounting::ShowFindings);
    }
    row->addStretch(1);
    return frame;
}

QWidget* frmMounting::BuildFindings() {
    findings_ = new QTableWidget(0, 4, this);
    findings_->setObjectName(QStringLiteral("grdFindings"));
    findings_->setFont(UiFont(9));
    findings_->setHorizontalHeaderLabels({QStringLiteral("場所"), QStringLiteral("確認"),
                                          QStringLiteral("判定"), QStringLiteral("内容")});
    findings_->verticalHeader()->hide();
    findings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    findings_->setSelectionMode(QAbstractItemView::NoSelection);
    findings_->setFocusPolicy(Qt::NoFocus);
    findings_->setColumnWidth(0, 50);
    findings_->setColumnWidth(1, 100);
    findings_->setColumnWidth(2, 60);
    findings_->horizontalHeader()->setStretchLastSection(true);
    // Eight rows show at once: every check of one axle, or a few of both.
    constexpr int kRowHeight = 22;
    findings_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    findings_->setFixedHeight(findings_->horizontalHeader()->sizeHint().height() + 8 * kRowHeight +
                              2 * findings_->frameWidth());
    return findings_;
}

void frmMounting::PutValues(const MountingValues& m) {
    // Every control is set, to blank where no value is given, so the same call can also clear the
    // dialog.
    const auto select = [](QComboBox* list, int index) { list->setCurrentIndex(index); };
    const auto putPcd = [](const PcdControls& c, const Pcd& pcd) {
        // Holes 3 to 6 map to index holes - 2, since index 1 holds "3": 5 holes gives index 3. Any
        // other count chooses nothing, which NumberOf reads as 0.
        c.holes->setCurrentIndex(pcd.holes >= 3 && pcd.holes <= 6 ? pcd.holes - 2 : -1);
        c.circle->setEditText(LengthText(pcd.circleMm));
    };
    const auto putValue = [&select](QComboBox* list, const auto& values, const auto& value) {
        // Nothing is chosen first; a value matching entry i then chooses i + 1, and a missing
        // value matches none and leaves nothing chosen, read back like the blank.
        select(list, -1);
        for (size_t i = 0; i < values.size(); ++i) {
            if (value == values[i]) select(list, static_cast<int>(i) + 1);
        }
    };
    putPcd(carPcd_, m.carPcd);
    hub_->setText(LengthText(m.hubMm));
    putValue(fastening_, kFastenings, m.fastening);
    putValue(carThread_, kThreads, m.carThread);
    protrusion_->setText(LengthText(m.studProtrusionMm));
    putPcd(wheelPcd_, m.wheelPcd);
    bore_->setText(LengthText(m.boreMm));
    putValue(wheelSeat_, kSeats, m.wheelSeat);
    pad_->setText(LengthText(m.padMm));
    putValue(nutThread_, kThreads, m.nutThread);
    putValue(nutSeat_, kSeats, m.nutSeat);
    putValue(nutKind_, kNutKinds, m.nutKind);
    nutDepth_->setText(LengthText(m.nutDepthMm));
    for (size_t axle = 0; axle < 2; ++axle) {
        const AxleSpacer& spacer = m.spacers[axle];
        putValue(spacers_[axle].kind, kSpacerKinds, spacer.kind);
        spacers_[axle].thickness->setText(LengthText(spacer.thicknessMm));
        // Only counts 1 and 2 are chosen, at the index equal to the count; any other count chooses
        // nothing, which Result reads as 0.
        spacers_[axle].count->setCurrentIndex(spacer.count == 1 || spacer.count == 2 ? spacer.count
                                                                                     : -1);
    }
    putPcd(spacerPcd_, m.spacerPcd);
    putValue(spacerThread_, kThreads, m.spacerThread);
    spigot_->setText(LengthText(m.spigotMm));
    ringOuter_->setText(LengthText(m.ringOuterMm));
    ringInner_->setText(LengthText(m.ringInnerMm));
}

// Reads each control back: blanks, unchosen lists and text that gives no length become 0 or no
// value.
MountingValues frmMounting::Result() const {
    const auto pcdOf = [](const PcdControls& c) {
        // The circle is read from the combo's current text, so a typed circle counts as much as a
        // chosen one.
        return Pcd{NumberOf(c.holes), LengthOf(c.circle->currentText())};
    };
    MountingValues m;
    m.carPcd = pcdOf(carPcd_);
    m.hubMm = LengthOf(hub_->text());
    m.fastening = ValueOf(fastening_, kFastenings);
    m.carThread = ValueOf(carThread_, kThreads);
    m.studProtrusionMm = LengthOf(protrusion_->text());
    m.wheelPcd = pcdOf(wheelPcd_);
    m.boreMm = LengthOf(bore_->text());
    m.wheelSeat = ValueOf(wheelSeat_, kSeats);
    m.padMm = LengthOf(pad_->text());
    m.nutThread = ValueOf(nutThread_, kThreads);
    m.nutSeat = ValueOf(nutSeat_, kSeats);
    m.nutKind = ValueOf(nutKind_, kNutKinds);
    m.nutDepthMm = LengthOf(nutDepth_->text());
    for (size_t axle = 0; axle < 2; ++axle) {
        m.spacers[axle] = {ValueOf(spacers_[axle].kind, kSpacerKinds),
                           LengthOf(spacers_[axle].thickness->text()),
                           NumberOf(spacers_[axle].count)};
    }
    m.spacerPcd = pcdOf(spacerPcd_);
    m.spacerThread = ValueOf(spacerThread_, kThreads);
    m.spigotMm = LengthOf(spigot_->text());
    m.ringOuterMm = LengthOf(ringOuter_->text());
    m.ringInnerMm = LengthOf(ringInner_->text());
    return m;
}

void frmMounting::ShowFindings() {
    // Skips the change signals fired while the constructor builds and fills the controls.
    if (!built_) return;
    const MountingValues m = Result();
    // Only with bolts chosen does the depth row read as thread length; with nuts or nothing chosen
    // it reads as nut depth.
    nutDepthCaption_->setText(m.fastening == Fastening::Bolt ? QStringLiteral("ボルトのねじ長さ")
                                                             : QStringLiteral("袋ナットの深さ"));
    const QList<Finding> findings = MountingFindings(m);
    // Spans are cleared before the rows go, so the placeholder's span over four columns does not
    // stay over the first finding.
    findings_->clearSpans();
    findings_->setRowCount(0);
    // With no findings, one row spanning all four columns asks for the values the checks need.
    if (findings.isEmpty()) {
        findings_->setRowCount(1);
        findings_->setSpan(0, 0, 1, 4);
        findings_->setItem(
            0, 0,
            new QTableWidgetItem(QStringLiteral(
                "判定に必要な値を入力すると、ここに前輪・後輪の判定が表示されます。")));
        return;
    }
    findings_->setRowCount(static_cast<int>(findings.size()));
    for (int row = 0; row < findings.size(); ++row) {
        const Finding& f = findings[row];
        const QString cells[] = {PlaceCaption(f.where), MountingCheckCaption(f.check),
                                 LevelText(f.level), f.text};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Only the judgement column is centred, coloured by its level and bold.
            if (column == 2) {
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(ToQColor(LevelColour(f.level)));
                QFont bold = findings_->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            findings_->setItem(row, column, item);
        }
    }
}

}  // namespace tarvelo
