/*
 * Builds and runs the input window. A before block and an after block each hold a front and a rear
 * wheel frame made from kWheelFrames; the before block adds the four clearance boxes and the after
 * block the three buttons, with the guidance panel beside them. The controls live in entries_:
 * CurrentInput reads them, together with the carried unshown values, into an InputSet, and
 * SetInput writes one back. Menu items and buttons turn that set into tool windows, a report or
 * the result sheet, while helper objects attached in the constructor add same-as-front, data
 * clear, file commands, guidance and pictures.
 */
#include "gui/input/form2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/analysis/analysis.h"
#include "core/analysis/offsetlimit.h"
#include "gui/certificate/frmcertificate.h"
#include "gui/fitment/fitmentcommands.h"
#include "gui/input/form2_dataclear.h"
#include "gui/input/form2_file.h"
#include "gui/input/form2_guidance.h"
#include "gui/input/form2_samefront.h"
#include "gui/input/form2_tools.h"
#include "gui/input/form2_validation.h"
#include "gui/kit/controls.h"
#include "gui/kit/enterkey.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/fonts.h"
#include "gui/kit/helpmenu.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/modestatusbar.h"
#include "gui/kit/navigation.h"
#include "gui/kit/picturearea.h"
#include "gui/kit/recentfiles.h"
#include "gui/kit/screenprint.h"
#include "gui/kit/twips.h"
#include "gui/kit/warning.h"
#include "gui/kit/windowpictures.h"
#include "gui/report/frmhistory.h"
#include "gui/report/frmreport.h"

namespace tarvelo {

namespace {

// Indexed by InputWheel, so the rows must stay in the order kBeforeFront, kBeforeRear,
// kAfterFront, kAfterRear; BuildBlock also takes each rear row as front + 1. Only rear rows name a
// check box, so a front frame's sameAsFront is null, and OffsetDirection_Change relies on that.
constexpr WheelFrameLayout kWheelFrames[] = {
    {"Frame1", "変更前", "前輪", kBeforeFrontControls, nullptr, "Image6", "前輪タイヤ"},
    {"Frame2", "変更前", "後輪", kBeforeRearControls, "Check1", "Image7", "後輪タイヤ"},
    {"Frame3", "変更後", "前輪", kAfterFrontControls, nullptr, "Image5", "前輪タイヤ"},
    {"Frame4", "変更後", "後輪", kAfterRearControls, "Check2", "Image8", "後輪タイヤ"},
};

// Row 0 is the front axle and row 1 the rear; BuildBeforeBlock reads them by those indices.
constexpr ClearanceFrameLayout kClearanceFrames[] = {
    {"Frame7", "前輪フェンダークリアランス（mm）", "前輪", "F2_FC_FL_Hikikomi_Old_TXT",
     "F2_FC_FR_Hikikomi_Old_TXT"},
    {"Frame6", "後輪フェンダークリアランス（mm）", "後輪", "F2_FC_RL_Hikikomi_Old_TXT",
     "F2_FC_RR_Hikikomi_Old_TXT"},
};

// Matches the name against each wheel's offset box name in the table; a name that matches none
// falls back to kBeforeFront.
InputWheel WheelOfOffsetBox(const QString& box) {
    for (InputWheel wheel : {kBeforeFront, kBeforeRear, kAfterFront, kAfterRear}) {
        if (box == QLatin1StringView(kWheelFrames[wheel].controls.offsetAmount)) return wheel;
    }
    return kBeforeFront;
}

// A wheel's six entries, top to bottom as the frame shows them: the order of the tab keys.
std::array<QWidget*, 6> WheelEntries(const WheelFrame& w) {
    return {w.rimDiameter,  w.rimWidth,  w.offsetDirection,
            w.offsetAmount, w.tyreWidth, w.aspectRatio};
}

// Copies the texts as they are shown, without parsing them; a direction list with no selection
// gives index -1.
WheelTyreSpec ReadFrame(const WheelFrame& w) {
    WheelTyreSpec wheel;
    wheel.rimDiameterInch = w.rimDiameter->currentText();
    wheel.rimWidthInch = w.rimWidth->currentText();
    wheel.offsetDirection = w.offsetDirection->currentIndex();
    wheel.offsetMm = w.offsetAmount->text();
    wheel.tyreWidthMm = w.tyreWidth->currentText();
    wheel.aspectRatioPct = w.aspectRatio->currentText();
    return wheel;
}

// Selects the item of that text; an empty text, or one the list does not hold, leaves the
// list with no selection.
void SelectItem(QComboBox* list, const QString& text) {
    list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
}

// A direction list before its amount box: the list's reaction may put "0" into the box,
// which the amount then replaces.
void PutFrame(const WheelFrame& w, const WheelTyreSpec& wheel) {
    SelectItem(w.rimDiameter, wheel.rimDiameterInch);
    SelectItem(w.rimWidth, wheel.rimWidthInch);
    w.offsetDirection->setCurrentIndex(wheel.offsetDirection);
    SetNumberBoxText(w.offsetAmount, wheel.offsetMm);
    SelectItem(w.tyreWidth, wheel.tyreWidthMm);
    SelectItem(w.aspectRatio, wheel.aspectRatioPct);
}

}  // namespace

// Menus are built first, because the helpers created below take their actions. The blocks create
// entries_, which the connections, the tab order and every helper after them need.
Form2::Form2() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Tarvelo 2005"));
    setFont(UiFont(9));
    const Menus menus = BuildMenus();

    auto* client = new QWidget(this);
    auto* columns = new QHBoxLayout(client);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->setSpacing(4);
    auto* blocks = new QVBoxLayout();
    blocks->setSpacing(2);
    blocks->addWidget(BuildBeforeBlock(client));
    blocks->addWidget(BuildAfterBlock(client));
    columns->addLayout(blocks);
    const GuidancePanel guidancePanel = BuildGuidancePanel(client);
    columns->addWidget(guidancePanel.frame, 1);
    setCentralWidget(client);
    setStatusBar(new ModeStatusBar(QStringLiteral("Mode : Tarvelo 2005 Input Mode"), this));

    // A change of each direction list runs OffsetDirection_Change for its own wheel.
    for (InputWheel wheel : {kBeforeFront, kBeforeRear, kAfterFront, kAfterRear}) {
        connect(entries_.wheels[wheel].offsetDirection, &QComboBox::currentIndexChanged, this,
                [this, wheel] { OffsetDirection_Change(wheel); });
        GuardNumberBox(entries_.wheels[wheel].offsetAmount);
    }
    for (QLineEdit* clearance : entries_.clearances) GuardNumberBox(clearance);

    const std::vector<QWidget*> tabOrder = TabOrder();
    // Chains each control to the next one, so Tab follows TabOrder.
    for (size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    new EnterPressesButton(this, command1_);
    // Every control in the tab order but the three buttons explains itself.
    guidance_ = new FieldGuidance(this, guidancePanel, {tabOrder.begin(), tabOrder.end() - 3});
    entries_.wheels[kBeforeFront].rimDiameter->setFocus();

    // Only the rear frames have the same-as-front check box, each tied to its setting menu item.
    new SameAsFront(entries_.wheels[kBeforeRear], menus.beforeSameFront, this);
    new SameAsFront(entries_.wheels[kAfterRear], menus.afterSameFront, this);
    // DataClear gets unshown_ by address, so it can reset the carried values along with the
    // entries.
    new DataClear(entries_, &unshown_, command2_, menus.dataClear, this);
    fileCommands_ =
        new InputFileCommands(this, menus.fileSave, menus.fileOpen, menus.fileLast, command1_);

    const auto& wheels = entries_.wheels;
    new WindowPictures(this,
                       {{157, banner_},
                        {101, guidancePanel.logo},
                        {120, wheels[kAfterFront].heading, wheels[kBeforeFront].heading},
                        {121, wheels[kAfterRear].heading, wheels[kBeforeRear].heading},
                        {122, beforeHeading_},
                        {123, afterHeading_},
                        {124, guidancePanel.heading}},
                       {guidancePanel.wheelSize, guidancePanel.large, guidancePanel.tyreSize});
    MakeFixedMainWindow(this, TwipsSize(11820, 7785));
    setWindowTitle(QStringLiteral("Tarvelo 2005 Standard Edition - 入力モード"));
}

// Collects the actions that the constructor passes on to its helpers; the rest are connected here.
Form2::Menus Form2::BuildMenus() {
    QMenuBar* bar = menuBar();
    Menus m{};
    QMenu* file = AddMenu(bar, "mnuFile", QStringLiteral("ﾌｧｲﾙ(&F)"));
    m.fileOpen = AddMenuItem(file, "mnuFileOpen", QStringLiteral("Input Data 読込み(&O)..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    m.fileSave = AddMenuItem(file, "mnuFileSave", QStringLiteral("現入力データ保存(&S)..."),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    m.fileLast = AddMenuItem(file, "mnuFileLast", QStringLiteral("前回の入力を開く(&L)"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // The lambda reads fileCommands_ only when a recent file is chosen, which is after the
    // constructor has created it.
    AddRecentFilesMenu(file, RecentKind::Input,
                       [this](const QString& path) { fileCommands_->Open(path); });
    AddMenuRule(file, "mnuFileBar0");
    m.dataClear = AddMenuItem(file, "mnuDataClear", QStringLiteral("データクリア(&D)"));
    m.fileClose = AddMenuItem(file, "mnuFileClose", QStringLiteral("トップメニューへ戻る(&C)"));
    AddMenuRule(file, "mnuFileBar1");
    m.filePrint = AddMenuItem(file, "mnuFilePrint", QStringLiteral("印刷(&P)..."),
                              QKeySequence(Qt::CTRL | Qt::Key_P));
    AddMenuRule(file, "mnuFileBar2");
    m.fileExit = AddMenuItem(file, "mnuFileExit", QStringLiteral("終了(&X)"));

    QMenu* setting = AddMenu(bar, "mnuSetting", QStringLiteral("設定(&S)"));
    m.beforeSameFront = AddMenuItem(setting, "mnuBeforeSameFront",
                                    QStringLiteral("【変更前】 前輪ﾎｲｰﾙと同じ項目の有効/無効(&E)"));
    m.afterSameFront = AddMenuItem(setting, "mnuAfterSameFront",
                                   QStringLiteral("【変更後】 前輪ﾎｲｰﾙと同じ項目の有効/無効(&F)"));
    QMenu* tools = AddMenu(bar, "mnuTool", QStringLiteral("ツール(&T)"));
    m.sizeFinder = AddMenuItem(tools, "mnuSizeFinder", QStringLiteral("適合サイズ検索(&F)..."),
                               QKeySequence(Qt::CTRL | Qt::Key_F));
    m.fitment = AddFitmentMenuItem(tools);
    m.load = AddMenuItem(tools, "mnuLoad", QStringLiteral("負荷能力・空気圧(&L)..."),
                         QKeySequence(Qt::CTRL | Qt::Key_L));
    m.mounting = AddMenuItem(tools, "mnuMounting", QStringLiteral("取付確認(&M)..."),
                             QKeySequence(Qt::CTRL | Qt::Key_M));
    m.certificate = AddCertificateMenuItem(tools);
    m.report = AddReportMenuItem(tools);
    m.history = AddHistoryMenuItem(tools);
    AddHelpMenu(bar, this, frmAbout::Edition::Standard);

    connect(m.fileClose, &QAction::triggered, this, &Form2::mnuFileClose_Click);
    connect(m.filePrint, &QAction::triggered, this, [this] { PrintScreen(this); });
    connect(m.fileExit, &QAction::triggered, this, [this] { ConfirmAndQuit(this); });
    connect(m.sizeFinder, &QAction::triggered, this, [this] { OpenSizeFinder(this); });
    // The input is read when the item is triggered, so the view shows the entries as they stand at
    // that moment.
    connect(m.fitment, &QAction::triggered, this, [this] { OpenFitment(this, CurrentInput()); });
    connect(m.load, &QAction::triggered, this, [this] { OpenLoadWindow(this); });
    connect(m.mounting, &QAction::triggered, this, [this] { OpenMountingWindow(this); });
    connect(m.certificate, &QAction::triggered, this, [this] { OpenCertificateWindow(this); });
    connect(m.report, &QAction::triggered, this, &Form2::mnuReport_Click);
    // A recorded fitting goes into this form as a file opened here would.
    connect(m.history, &QAction::triggered, this, [this] {
        OpenHistoryWindow(this, [this](const QByteArray& input) { OpenInputRecord(input); });
    });
    return m;
}

// Builds the front wheel frame in column 0 and the rear one (front + 1) in column 1 of row 0, and
// hands the heading back through headingArea. The grid's parent widget is the block, which callers
// fetch to add more rows.
QGridLayout* Form2::BuildBlock(const char* name, const char* heading, const char* headingText,
                               InputWheel front, QLabel*& headingArea, QWidget* parent) {
    const HeadedFrame headed =
        MakeHeadedFrame(QString::fromLatin1(name), QString::fromLatin1(heading),
                        QString::fromUtf8(headingText), parent);
    QGroupBox* block = headed.frame;
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(4, 16, 4, 4);
    grid->setSpacing(4);
    const InputWheel rear = static_cast<InputWheel>(front + 1);
    entries_.wheels[front] = BuildWheelFrame(kWheelFrames[front], block);
    entries_.wheels[rear] = BuildWheelFrame(kWheelFrames[rear], block);
    grid->addWidget(entries_.wheels[front].frame, 0, 0);
    grid->addWidget(entries_.wheels[rear].frame, 0, 1);
    headingArea = headed.heading;
    return grid;
}

QWidget* Form2::BuildBeforeBlock(QWidget* parent) {
    QGridLayout* grid = BuildBlock("Frame1_Main", "Image9", "変更前データ入力", kBeforeFront,
                                   beforeHeading_, parent);
    QWidget* block = grid->parentWidget();
    const ClearanceFrame front = BuildClearanceFrame(kClearanceFrames[0], block);
    const ClearanceFrame rear = BuildClearanceFrame(kClearanceFrames[1], block);
    grid->addWidget(front.frame, 1, 0);
    grid->addWidget(rear.frame, 1, 1);
    // Listed front left, front right, rear left, rear right; the rest of the form indexes this
    // array by Corner.
    entries_.clearances = {front.left, front.right, rear.left, rear.right};
    return block;
}

QWidget* Form2::BuildAfterBlock(QWidget* parent) {
    QGridLayout* grid = BuildBlock("Frame2_Main", "Image10", "変更後データ入力", kAfterFront,
                                   afterHeading_, parent);
    QWidget* block = grid->parentWidget();

    auto* buttons = new QHBoxLayout();
    command2_ = MakeButton(QStringLiteral("Command2"), QStringLiteral("データクリア"), UiFont(9),
                           28, block);
    command3_ = MakeButton(QStringLiteral("Command3"), QStringLiteral("トップメニュー"), UiFont(9),
                           28, block);
    command1_ = MakeButton(QStringLiteral("Command1"), QStringLiteral("O K"), UiFont(11.25, true),
                           28, block);
    command1_->setMinimumWidth(100);
    // The guidance panel leaves no room for the banner beside it: it sits by the buttons.
    banner_ =
        MakePictureArea(QStringLiteral("Image4"), QStringLiteral("Tarvelo 2005 Standard"), block);
    banner_->setFont(UiFont(14, true));
    banner_->setAlignment(Qt::AlignCenter);
    buttons->addWidget(command2_);
    buttons->addWidget(command3_);
    buttons->addStretch(1);
    buttons->addWidget(banner_);
    buttons->addStretch(1);
    buttons->addWidget(command1_);
    // The button row spans both columns of row 1, with the banner centred between stretches.
    grid->addLayout(buttons, 1, 0, 1, 2);

    // Eight values that the input file carries along; nothing shows or changes them.
    for (int i = 1; i <= 8; ++i) {
        // These boxes are not stored in any member of this form.
        auto* hidden = new QLineEdit(QStringLiteral("0"), block);
        hidden->setObjectName(QStringLiteral("F2_UV%1").arg(i));
        hidden->setReadOnly(true);
        hidden->setFocusPolicy(Qt::NoFocus);
        hidden->hide();
    }

    connect(command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(command3_, &QPushButton::clicked, this, [this] { GoToTopMenu(this); });
    return block;
}

// The order: the front wheel's six entries, its two clearances, the rear check box and the rear
// wheel's six entries and two clearances, then the same without clearances for the after block,
// and finally the three buttons, 33 controls in all.
std::vector<QWidget*> Form2::TabOrder() const {
    const InputEntries& e = entries_;
    std::vector<QWidget*> order;
    const auto addWheel = [&order](const WheelFrame& w) {
        for (QWidget* entry : WheelEntries(w)) order.push_back(entry);
    };
    addWheel(e.wheels[kBeforeFront]);
    order.insert(order.end(), {e.clearances[kFL], e.clearances[kFR]});
    order.push_back(e.wheels[kBeforeRear].sameAsFront);
    addWheel(e.wheels[kBeforeRear]);
    order.insert(order.end(), {e.clearances[kRL], e.clearances[kRR]});
    addWheel(e.wheels[kAfterFront]);
    order.push_back(e.wheels[kAfterRear].sameAsFront);
    addWheel(e.wheels[kAfterRear]);
    order.insert(order.end(), {command1_, command2_, command3_});
    return order;
}

// unshown_ adds the values the form carries but never shows, so a set read here and saved keeps
// them.
InputSet Form2::CurrentInput() const {
    InputSet set;
    set.beforeFront = ReadFrame(entries_.wheels[kBeforeFront]);
    set.beforeRear = ReadFrame(entries_.wheels[kBeforeRear]);
    set.afterFront = ReadFrame(entries_.wheels[kAfterFront]);
    set.afterRear = ReadFrame(entries_.wheels[kAfterRear]);
    set.rearSameAsFrontBefore = entries_.wheels[kBeforeRear].sameAsFront->isChecked();
    set.rearSameAsFrontAfter = entries_.wheels[kAfterRear].sameAsFront->isChecked();
    for (Corner c : kCorners) set.clearanceMm[c] = entries_.clearances[c]->text();
    unshown_.PutInto(set);
    return set;
}

// The check boxes are set first, then the frames and clearances in screen order; unshown_ is
// replaced last from the set.
void Form2::SetInput(const InputSet& set) {
    entries_.wheels[kBeforeRear].sameAsFront->setChecked(set.rearSameAsFrontBefore);
    entries_.wheels[kAfterRear].sameAsFront->setChecked(set.rearSameAsFrontAfter);
    PutFrame(entries_.wheels[kBeforeFront], set.beforeFront);
    SetNumberBoxText(entries_.clearances[kFL], set.clearanceMm[kFL]);
    SetNumberBoxText(entries_.clearances[kFR], set.clearanceMm[kFR]);
    PutFrame(entries_.wheels[kBeforeRear], set.beforeRear);
    SetNumberBoxText(entries_.clearances[kRL], set.clearanceMm[kRL]);
    SetNumberBoxText(entries_.clearances[kRR], set.clearanceMm[kRR]);
    PutFrame(entries_.wheels[kAfterFront], set.afterFront);
    PutFrame(entries_.wheels[kAfterRear], set.afterRear);
    unshown_ = UnshownValues::Of(set);
}

// An incomplete set shows the warning and opens nothing. Once the report is accepted, its result
// and then its mounting are applied to this form, in that order.
void Form2::mnuReport_Click() {
    const InputSet set = CurrentInput();
    const std::optional<Analysis> analysis = CompleteAnalysisOrWarning(this, set);
    if (!analysis) return;
    frmReport* window = OpenReport(this, ReportContentOf(set, *analysis));
    window->AllowMounting(set);
    connect(window, &QDialog::accepted, this, [this, window] {
        Apply(window->Result());
        Apply(window->Mounting());
    });
}

// Compares the set with the current entries, with this form's unshown values put into both, so
// only a difference in shown entries rewrites the controls. For example, a set that differs only
// in an unshown value leaves every control, and every reaction to one, untouched, and just
// replaces unshown_.
void Form2::TakeSet(const InputSet& set) {
    InputSet shown = set;
    unshown_.PutInto(shown);
    if (shown != CurrentInput()) {
        SetInput(set);
        return;
    }
    unshown_ = UnshownValues::Of(set);
}

void Form2::OpenInputFile(const QString& path) {
    fileCommands_->Open(path);
}

void Form2::OpenInputFile(const QString& path, const InputFileRead& read) {
    fileCommands_->Take(path, read);
}

// A record has bytes but no path, so it is wrapped with an empty one.
void Form2::OpenInputRecord(const QByteArray& inputFile) {
    fileCommands_->TakeRecord(InputFileReadOf(FileBytes{inputFile, QString()}));
}

// The input is kept before the window closes, for the next "open last input".
void Form2::closeEvent(QCloseEvent* event) {
    fileCommands_->KeepLastInput();
    QMainWindow::closeEvent(event);
}

void Form2::FocusFirstMissingEntry() {
    const QStringList missing = MissingEntries(CurrentInput());
    for (QWidget* control : TabOrder()) {
        // The first missing entry's object name, or "Command1" when nothing is missing; a name
        // that no control in the tab order carries leaves the focus where it is.
        const QString wanted = missing.isEmpty() ? QStringLiteral("Command1") : missing.front();
        if (control->objectName() != wanted) continue;
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
}

const GuidanceGeometry& Form2::ShownGuidance() const {
    return guidance_->shown();
}

void Form2::OffsetDirection_Change(InputWheel wheel) {
    const WheelFrame& w = entries_.wheels[wheel];
    QLineEdit* box = w.offsetAmount;
    const int index = w.offsetDirection->currentIndex();
    // A rear list of a wheel that is the front wheel leaves its box alone, and so does a
    // rear list losing its selection; a front list losing it unlocks the box.
    const bool rear = w.sameAsFront != nullptr;
    // A zero offset puts "0" in the box, locks it and keeps the focus on the list. Any other
    // direction unlocks the box, selects its text and moves the focus there.
    if (rear && w.sameAsFront->isChecked()) return;
    if (index == kOffsetZero) {
        SetNumberBoxText(box, QStringLiteral("0"));
        SetLocked(box, true);
        w.offsetDirection->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (rear && index == kNoDirection) return;
    SetLocked(box, false);
    SelectText(box);
    box->setFocus(Qt::OtherFocusReason);
}

void Form2::Command1_Click() {
    // An offset beyond its wheel is a typing error: the sheet would call it "O K".
    const Analysis analysis = AnalyseSet(CurrentInput());
    if (RefuseOffsetsBeyondWheels(this, analysis)) {
        const InputWheel wheel = WheelOfOffsetBox(analysis.offsetsBeyondWheels.front().control);
        entries_.wheels[wheel].offsetAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!analysis.IsComplete()) {
        ShowIncompleteWarning(this);
        return;
    }
    // The sheet is created before this form closes, so the program never runs out of windows.
    CurrentNavigation().ShowResultSheet(*analysis.sheet, CurrentInput());
    close();
}

void Form2::mnuFileClose_Click() {
    ConfirmAndGoToTopMenu(
        this, QStringLiteral("入力モードを閉じてトップメニューへ戻ります。 よろしいですか？　　"),
        kProgramTitle);
}

}  // namespace tarvelo
