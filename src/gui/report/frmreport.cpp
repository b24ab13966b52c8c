#include "gui/report/frmreport.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/files/datafile.h"
#include "core/files/shopsettings.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/platform.h"
#include "gui/kit/warning.h"
#include "gui/report/frmmounting.h"
#include "gui/report/frmshop.h"
#include "paint/reportpages.h"

namespace tarvelo {

namespace {

// Each page of the preview, A4 in proportion.
constexpr int kPreviewWidth = 300;
constexpr int kBoxWidth = 300;

const QString kWindowTitle = QStringLiteral("報告書");

// The folder the last report went to in this run: the next one is offered beside it.
QString lastPdfFolder;

// "報告書_20261213_品川300あ1234.pdf": the report's date and the car's registration, without
// the characters a file name cannot hold on any desktop; with "_2", "_3"... where a file
// of that name is already there, so that one report never replaces another unasked.
QString ReportPdfPath(const ReportContent& content, const QString& folder) {
    const QDate date = content.date.isValid() ? content.date : QDate::currentDate();
    QString registration;
    for (const QChar c : content.details.registration) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            continue;
        registration += c;
    }
    registration = registration.trimmed();
    while (registration.endsWith(u'.')) registration.chop(1);
    QString stem = QStringLiteral("報告書_") + date.toString(QStringLiteral("yyyyMMdd"));
    if (!registration.isEmpty()) stem += u'_' + registration;
    const bool inFolder = !folder.isEmpty() && QDir(folder).exists();
    const QDir dir = inFolder ? QDir(folder) : QDir::current();
    QString name = stem + QStringLiteral(".pdf");
    for (int n = 2; dir.exists(name); ++n) name = QStringLiteral("%1_%2.pdf").arg(stem).arg(n);
    return inFolder ? dir.filePath(name) : name;
}

}  // namespace

frmReport::frmReport(const ReportContent& content, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmReport"), kWindowTitle, QStringLiteral("report.html")),
      content_(content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->addWidget(BuildDetails());
    row->addWidget(BuildPreview());
    layout->addLayout(row);
    layout->addWidget(BuildButtons());
    UpdatePreview();
    setFixedSize(sizeHint());
}

QLineEdit* frmReport::AddTextBox(const char* name, const QString& label, const QString& text) {
    QLineEdit* box = MakeTextBox(QString::fromLatin1(name), text, kReportTextMaxChars, this);
    box->setMinimumWidth(kBoxWidth);
    box->setToolTip(QStringLiteral("%1（%2文字まで）").arg(label).arg(kReportTextMaxChars));
    texts_.push_back({box, label});
    accepted_[box] = text;
    connect(box, &QLineEdit::textEdited, this, [this, box] { CheckTyped(box); });
    connect(box, &QLineEdit::textChanged, this, &frmReport::UpdatePreview);
    return box;
}

QLineEdit* frmReport::AddNumberBox(const char* name, int digits, int value) {
    QLineEdit* box = MakeDigitsBox(QString::fromLatin1(name), digits, value, this);
    box->setFixedWidth(90);
    connect(box, &QLineEdit::textChanged, this, &frmReport::UpdatePreview);
    return box;
}

QWidget* frmReport::BuildDetails() {
    const ReportDetails& d = content_.details;
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const auto frame = [&](const char* name, const QString& title) {
        auto* box = new QGroupBox(title, column);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(UiFont(9, true));
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(8, 4, 8, 6);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        layout->addWidget(box);
        return std::pair{box, grid};
    };
    const auto add = [](QGroupBox* box, QGridLayout* grid, const QString& caption, QWidget* field,
                        const QString& unit = {}) {
        const int row = grid->rowCount();
        grid->addWidget(CaptionLabel(caption, box), row, 0);
        auto* line = new QHBoxLayout();
        line->addWidget(field);
        if (!unit.isEmpty()) line->addWidget(CaptionLabel(unit, box));
        line->addStretch(1);
        grid->addLayout(line, row, 1);
    };
    // A text box with its caption on a row of its own.
    const auto text = [this, &add](QGroupBox* box, QGridLayout* grid, const char* name,
                                   const QString& caption, const QString& value) {
        QLineEdit* field = AddTextBox(name, caption, value);
        add(box, grid, caption, field);
        return field;
    };

    auto [car, carGrid] = frame("fraCustomer", QStringLiteral("お客様・車両"));
    customer_ = AddTextBox("txtCustomer", QStringLiteral("お客様名"), d.customer);
    add(car, carGrid, QStringLiteral("お客様名"), customer_, QStringLiteral("様"));
    carName_ = text(car, carGrid, "txtCarName", QStringLiteral("車名"), d.carName);
    modelCode_ = text(car, carGrid, "txtModelCode", QStringLiteral("型式"), d.modelCode);
    registration_ =
        text(car, carGrid, "txtRegistration", QStringLiteral("登録番号"), d.registration);
    chassisNumber_ =
        text(car, carGrid, "txtChassisNumber", QStringLiteral("車台番号"), d.chassisNumber);
    firstRegistration_ =
        AddTextBox("txtFirstRegistration", QStringLiteral("初度登録年月"), d.firstRegistration);
    firstRegistration_->setMinimumWidth(0);
    firstRegistration_->setFixedWidth(90);
    firstRegistration_->setPlaceholderText(QStringLiteral("2016-03"));
    add(car, carGrid, QStringLiteral("初度登録年月"), firstRegistration_);
    odometer_ = AddNumberBox("txtOdometer", 7, d.odometerKm);
    add(car, carGrid, QStringLiteral("走行距離"), odometer_, QStringLiteral("km"));
    staff_ = text(car, carGrid, "txtStaff", QStringLiteral("担当者"), d.staff);

    // PCD, hub, nuts and spacer are typed once, in the mounting window.
    auto [mount, mountGrid] = frame("fraMounting", QStringLiteral("取付確認"));
    torque_ = AddNumberBox("txtTorque", 3, d.torqueNm);
    add(mount, mountGrid, QStringLiteral("締付トルク"), torque_, QStringLiteral("N·m"));
    mounting_ = MakeButton(QStringLiteral("cmdMounting"), QStringLiteral("取付確認(&M)..."),
                           UiFont(9), 0, mount);
    mounting_->setEnabled(false);
    mounting_->setToolTip(
        QStringLiteral("PCD、ハブ径、ねじ、座面、スペーサーなどを入力して判定します"));
    connect(mounting_, &QPushButton::clicked, this, &frmReport::cmdMounting_Click);
    add(mount, mountGrid, QStringLiteral("PCD・ハブ・ナット"), mounting_);

    QGridLayout* notesGrid = frame("fraNotes", QStringLiteral("備考")).second;
    static constexpr const char* kNoteNames[] = {"txtNote1", "txtNote2", "txtNote3", "txtNote4",
                                                 "txtNote5"};
    for (int i = 0; i < kReportNoteLines; ++i) {
        QLineEdit* note =
            AddTextBox(kNoteNames[i], QStringLiteral("備考"), d.notes[static_cast<size_t>(i)]);
        notes_.push_back(note);
        notesGrid->addWidget(note, i, 0);
    }
    layout->addStretch(1);
    return column;
}

QWidget* frmReport::BuildPreview() {
    auto* frame = new QGroupBox(QStringLiteral("プレビュー"), this);
    frame->setObjectName(QStringLiteral("fraPreview"));
    frame->setFont(UiFont(9, true));
    auto* pages = new QHBoxLayout(frame);
    pages->setContentsMargins(8, 4, 8, 8);
    pages->setSpacing(8);
    const int height = kPreviewWidth * 297 / 210;
    for (const char* name : {"picPage1", "picPage2"}) {
        auto* page = new QLabel(frame);
        page->setObjectName(QString::fromLatin1(name));
        page->setFixedSize(kPreviewWidth + 2, height + 2);
        page->setFrameShape(QFrame::Box);
        page->setAlignment(Qt::AlignCenter);
        pages->addWidget(page);
        pages_.push_back(page);
    }
    return frame;
}

QWidget* frmReport::BuildButtons() {
    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdOK"), QStringLiteral("O K")},
        {QStringLiteral("cmdCancel"), QStringLiteral("キャンセル")}, DefaultButton::Action,
        {{QStringLiteral("cmdShop"), QStringLiteral("店舗情報(&H)...")},
         {QStringLiteral("cmdSavePdf"), QStringLiteral("PDF に保存(&S)...")},
         {QStringLiteral("cmdPrint"), QStringLiteral("印刷(&P)...")}});
    connect(buttons.leading[0], &QPushButton::clicked, this, &frmReport::cmdShop_Click);
    connect(buttons.leading[1], &QPushButton::clicked, this, &frmReport::cmdSavePdf_Click);
    connect(buttons.leading[2], &QPushButton::clicked, this, &frmReport::cmdPrint_Click);
    connect(buttons.action, &QPushButton::clicked, this, &frmReport::cmdOK_Click);
    return buttons.row;
}

void frmReport::CheckTyped(QLineEdit* box) {
    // A look-alike the file would write as another character is shown as the one kept.
    const QString kept = DetailTextAsKept(box->text());
    if (kept != box->text()) {
        const int cursor = box->cursorPosition();
        box->setText(kept);
        box->setCursorPosition(cursor);
    }
    const QString problem = DetailTextProblem(box->text());
    if (problem.isEmpty()) {
        accepted_[box] = box->text();
        return;
    }
    QString label;
    for (const TextBox& t : texts_) {
        if (t.box == box) label = t.label;
    }
    ShowWarning(this, label + QChar(u'：') + problem, kWindowTitle);
    box->setText(accepted_[box]);
}

ReportDetails frmReport::Result() const {
    // The old free texts of the mounting have no box any more, and go back as they came.
    ReportDetails d = content_.details;
    d.customer = customer_->text();
    d.carName = carName_->text();
    d.modelCode = modelCode_->text();
    d.registration = registration_->text();
    d.chassisNumber = chassisNumber_->text();
    d.firstRegistration = firstRegistration_->text();
    d.odometerKm = odometer_->text().toInt();
    d.staff = staff_->text();
    for (size_t i = 0; i < notes_.size(); ++i) d.notes[i] = notes_[i]->text();
    d.torqueNm = torque_->text().toInt();
    return d;
}

ReportContent frmReport::Content() const {
    ReportContent content = content_;
    content.details = Result();
    return content;
}

void frmReport::UpdatePreview() {
    if (pages_.empty() || !torque_ || notes_.size() < kReportNoteLines) return;
    const ReportContent content = Content();
    // Painted at twice the size and scaled down, so that the small text stays legible.
    const int width = kPreviewWidth * devicePixelRatio();
    for (size_t i = 0; i < pages_.size(); ++i) {
        const QImage page = ReportPageImage(content, static_cast<int>(i), 2 * width);
        pages_[i]->setPixmap(
            QPixmap::fromImage(page.scaledToWidth(width, Qt::SmoothTransformation)));
    }
}

void frmReport::cmdShop_Click() {
    EditShopDetails(this, [this] {
        SetShop(content_, ReadShopDetails());
        UpdatePreview();
    });
}

bool frmReport::TakeFirstRegistration() {
    const FirstRegistrationRead read = ReadFirstRegistration(firstRegistration_->text());
    if (!read.problem.isEmpty()) {
        ShowWarning(this, QStringLiteral("初度登録年月：") + read.problem, kWindowTitle);
        firstRegistration_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (firstRegistration_->text() != read.yearMonth) firstRegistration_->setText(read.yearMonth);
    accepted_[firstRegistration_] = read.yearMonth;
    return true;
}

void frmReport::cmdSavePdf_Click() {
    if (!TakeFirstRegistration()) return;
    Platform::FileDialog dialog;
    dialog.title = QStringLiteral("PDF に保存");
    dialog.presetName = ReportPdfPath(Content(), lastPdfFolder);
    dialog.filter = QStringLiteral("PDF(*.pdf)");
    dialog.confirmOverwrite = true;
    const std::optional<QString> path = CurrentPlatform().ChooseSaveFile(this, dialog);
    if (!path) return;
    const QString error = SaveDataFile(*path, ReportPdf(Content()));
    if (!error.isEmpty()) {
        WarnFileFailed(this, kWindowTitle, QStringLiteral("報告書を保存できませんでした。"), error);
        return;
    }
    lastPdfFolder = QFileInfo(*path).absolutePath();
}

void frmReport::cmdPrint_Click() {
    if (!TakeFirstRegistration()) return;
    const std::optional<Platform::PrintJob> job =
        CurrentPlatform().ChoosePrintJob(this, {1, QPageLayout::Portrait});
    if (!job) return;
    const ReportContent content = Content();
    const bool printed = CurrentPlatform().PrintPages(
        [&content](QPagedPaintDevice& device) { return PaintReport(device, content).pages > 0; },
        *job);
    if (!printed) ShowWarning(this, QStringLiteral("報告書を印刷できませんでした。"), kWindowTitle);
}

void frmReport::cmdOK_Click() {
    if (TakeFirstRegistration()) accept();
}

void frmReport::AllowMounting(const InputSet& set) {
    set_ = set;
    mounting_->setEnabled(true);
}

MountingValues frmReport::Mounting() const {
    return set_ ? set_->mounting : content_.analysis.mounting;
}

void frmReport::cmdMounting_Click() {
    if (!set_) return;
    InputSet set = *set_;
    set.details = Result();
    auto* window = new frmMounting(set, this);
    connect(window, &QDialog::accepted, this, [this, window] {
        window->Result().ApplyTo(*set_);
        // The report follows the new values: their findings, and a spacer in every figure.
        InputSet analysed = *set_;
        analysed.details = Result();
        content_.analysis = AnalyseSet(analysed);
        UpdatePreview();
    });
    window->ShowOver(this);
}

QAction* AddReportMenuItem(QMenu* tools) {
    return AddMenuItem(tools, "mnuReport", QStringLiteral("報告書(&R)..."),
                       QKeySequence(Qt::CTRL | Qt::Key_R));
}

frmReport* OpenReport(QWidget* owner, const ReportContent& content) {
    ReportContent withShop = content;
    SetShop(withShop, ReadShopDetails());
    auto* window = new frmReport(withShop, owner);
    window->ShowOver(owner);
    return window;
}

}  // namespace tarvelo
