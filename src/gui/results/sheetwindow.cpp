/*
 * Builds the window shared by the result sheet and the viewer from a SheetWindowLook, and connects
 * the menu items and buttons that behave alike in both. The panel must exist before the bottom row
 * takes its verdict field. "O K" and the second button exist only after the bottom row, so focus,
 * connections and painting come after it. Print, PDF and the fitment tool read the panel's
 * contents when triggered. The report uses the kept input set, or, when there is none, those
 * contents and the details stored here.
 */
#include "gui/results/sheetwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/inputfile.h"
#include "core/files/statefiles.h"
#include "gui/fitment/fitmentcommands.h"
#include "gui/kit/controls.h"
#include "gui/kit/enterkey.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/fonts.h"
#include "gui/kit/helpmenu.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/modestatusbar.h"
#include "gui/kit/navigation.h"
#include "gui/kit/picturearea.h"
#include "gui/kit/platform.h"
#include "gui/kit/screenpdf.h"
#include "gui/kit/screenprint.h"
#include "gui/kit/twips.h"
#include "gui/kit/windowpictures.h"
#include "gui/report/frmhistory.h"
#include "gui/report/frmreport.h"
#include "gui/results/resultpanel.h"
#include "gui/results/sheetparts.h"

namespace tarvelo {

namespace {

// Changes one palette role on a copy of the widget's palette and sets the copy back, leaving the
// other roles as they were.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

SheetWindow::SheetWindow(const SheetWindowLook& look)
    : closeQuestion_(look.closeQuestion), closeTitle_(look.closeTitle) {
    setObjectName(QString::fromLatin1(look.formName));
    setFont(UiFont(9));
    BuildMenus(look);

    const HeadedFrame headed = MakeHeadedFrame(QStringLiteral("Frame0"), QStringLiteral("Image9"),
                                               QStringLiteral("解析完了"), this);
    outer_ = headed.frame;
    heading_ = headed.heading;
    QGroupBox* outer = outer_;
    auto* column = new QVBoxLayout(outer);
    column->setContentsMargins(6, 14, 6, 4);
    column->setSpacing(3);

    panel_ = new ResultPanel(look.prefix, outer);
    // The panel takes the stretch, while the legend and the bottom row keep their natural height.
    column->addWidget(panel_, 1);
    column->addWidget(BuildVerdictLegend(outer));
    BuildBottomRow(look, outer);

    // The notes frame is not kept: it is a child of Frame0 that lies outside the layout.
    BuildNotesPanel(outer);
    setCentralWidget(outer);
    setStatusBar(new ModeStatusBar(look.modeText, this));
    // An invalid colour leaves the style's colours untouched.
    if (look.background.isValid()) Paint(look.background);
    new WindowPictures(this, {{look.bannerPicture, banner_},
                              {102, panel_->logo()},
                              {125, heading_},
                              {126, panel_->heading()}});

    connect(ok_, &QPushButton::clicked, this, [this] { GoToTopMenu(this); });
    new EnterPressesButton(this, ok_);

    MakeFixedMainWindow(this, TwipsSize(11820, 7755));
    setWindowTitle(look.title);
    ok_->setFocus();
}

void SheetWindow::BuildBottomRow(const SheetWindowLook& look, QWidget* outer) {
    auto* bottom = new QHBoxLayout();
    banner_ = MakePictureArea(QStringLiteral("Image4"), look.bannerText, outer);
    banner_->setFont(UiFont(14, true));
    secondButton_ = MakeButton(QString::fromLatin1(look.secondButtonName), look.secondButtonCaption,
                               UiFont(look.secondButtonPoints), 30, outer);
    auto* verdictCaption = new QLabel(QStringLiteral("総合判定"), outer);
    verdictCaption->setObjectName(QStringLiteral("Label54"));
    verdictCaption->setFont(UiFont(12.75, true));
    // The verdict field comes from the panel, which makes it without placing it, and it stands in
    // this row beside its caption.
    QLineEdit* verdict = panel_->VerdictField();
    verdict->setFixedWidth(90);
    verdict->setMinimumHeight(30);
    ok_ = MakeButton(look.prefix + QStringLiteral("Command1"), QStringLiteral("O K"),
                     UiFont(11.25, true), 30, outer);
    ok_->setMinimumWidth(110);
    bottom->addWidget(banner_);
    bottom->addStretch(1);
    bottom->addWidget(secondButton_);
    bottom->addSpacing(12);
    bottom->addWidget(verdictCaption);
    bottom->addWidget(verdict);
    bottom->addSpacing(12);
    bottom->addWidget(ok_);
    // The row is appended after the panel and the legend, so it is the last line of Frame0's
    // column. The cast holds because the constructor gave outer a QVBoxLayout.
    static_cast<QVBoxLayout*>(outer->layout())->addLayout(bottom);
}

void SheetWindow::BuildMenus(const SheetWindowLook& look) {
    QMenuBar* bar = menuBar();
    QMenu* file = AddMenu(bar, look.fileMenuName, QStringLiteral("ﾌｧｲﾙ(&F)"));
    firstItem_ =
        AddMenuItem(file, look.firstItem.name, look.firstItem.caption, look.firstItem.shortcut);
    AddMenuRule(file, "mnuFileBar0");
    secondItem_ =
        AddMenuItem(file, look.secondItem.name, look.secondItem.caption, look.secondItem.shortcut);
    QAction* close = AddMenuItem(file, "mnuFileClose", QStringLiteral("トップメニューへ戻る(&C)"));
    AddMenuRule(file, "mnuFileBar1");
    QAction* print = AddMenuItem(file, "mnuFilePrint", QStringLiteral("印刷(&P)..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* pdf = AddMenuItem(file, "mnuFilePdf", kSavePdfCaption);
    AddMenuRule(file, "mnuFileBar2");
    QAction* exit = AddMenuItem(file, "mnuFileExit", QStringLiteral("終了(&X)"));
    QMenu* tools = AddMenu(bar, "mnuTool", QStringLiteral("ツール(&T)"));
    QAction* fitment = AddFitmentMenuItem(tools);
    QAction* report = AddReportMenuItem(tools);
    QAction* history = AddHistoryMenuItem(tools);
    AddHelpMenu(bar, this, look.edition);

    connect(print, &QAction::triggered, this, [this] { PrintScreen(this, closeTitle_, true); });
    // The panel's contents are read when the item is triggered, so edited fields go into the PDF
    // and into the fitment window.
    connect(pdf, &QAction::triggered, this,
            [this] { SaveSheetPdf(this, closeTitle_, panel_->Contents()); });
    connect(fitment, &QAction::triggered, this, [this] { OpenFitment(this, panel_->Contents()); });
    connect(report, &QAction::triggered, this, &SheetWindow::mnuReport_Click);
    // A recorded fitting is loaded into a new input form, which takes this window's place.
    connect(history, &QAction::triggered, this, [this] {
        // The callback receives the input bytes of the chosen record. It closes the help windows,
        // shows input mode with those bytes, and then closes this window.
        OpenHistoryWindow(this, [this](const QByteArray& input) {
            CurrentPlatform().CloseAllHelp();
            CurrentNavigation().ShowInputModeWith(input);
            this->close();
        });
    });
    connect(close, &QAction::triggered, this,
            [this] { ConfirmAndGoToTopMenu(this, closeQuestion_, closeTitle_); });
    connect(exit, &QAction::triggered, this, [this] { ConfirmAndQuit(this); });
}

// The details typed in the report window are kept by "O K": in the sheet's set, and in the
// last entries, so that "前回の入力を開く" brings them back after the sheet is gone; in the
// viewer, until another file is opened.
void SheetWindow::mnuReport_Click() {
    ReportContent content;
    if (inputSet_) {
        // With a set, the report is worked out again from the set's own values.
        content = ReportContentOf(*inputSet_, AnalyseSet(*inputSet_));
    } else {
        // Without a set, the analysis is rebuilt from the texts on the panel, and the details kept
        // from an earlier accept are added.
        content = StoredReportContent(StoredAnalysis(panel_->Contents()));
        content.details = storedDetails_;
    }
    frmReport* window = OpenReport(this, content);
    // Mounting can be changed only when there is a set to apply it to.
    if (inputSet_) window->AllowMounting(*inputSet_);
    connect(window, &QDialog::accepted, this, [this, window] {
        const ReportEntries entries = window->Result();
        // A window without a set keeps only the details, and the rest of the entries are dropped.
        if (!inputSet_) {
            storedDetails_ = entries.details;
            return;
        }
        entries.ApplyTo(*inputSet_);
        window->Mounting().ApplyTo(*inputSet_);
        // Both the report entries and the mounting go into the set before it is written to the
        // last-input file.
        SaveStateFile(LastInputPath(), InputFileBytes(*inputSet_));
    });
}

// The colour reaches the window, its frames and buttons; the fields keep their white, and
// the comment lines, which would show the colour through, are given white as well. The menu
// bar and the status bar stay in the desktop's colours.
void SheetWindow::Paint(const QColor& background) {
    SetColour(this, QPalette::Window, background);
    setAutoFillBackground(true);
    // The panel is cast to QGroupBox only so that it can share the loop with Frame0.
    for (QGroupBox* frame : {outer_, static_cast<QGroupBox*>(panel_)}) {
        SetColour(frame, QPalette::Window, background);
        frame->setAutoFillBackground(true);
    }
    for (QPushButton* button : {ok_, secondButton_}) {
        SetColour(button, QPalette::Button, background);
    }
    for (Field field : AllFields()) {
        if (KindOf(field) != FieldKind::Comment) continue;
        QWidget* line = panel_->FieldWidget(field);
        SetColour(line, QPalette::Window, Qt::white);
        line->setAutoFillBackground(true);
    }
    // Setting the window's palette passes to its children, so the menu bar and the status bar are
    // given back the application palette for their class.
    menuBar()->setPalette(QApplication::palette(menuBar()));
    statusBar()->setPalette(QApplication::palette(statusBar()));
}

}  // namespace tarvelo
