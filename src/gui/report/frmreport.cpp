/*
 * The report window: a column of the customer's and car's details, the tightening torque with the
 * mounting button, and the notes; beside it a two-page preview above the work record; and a row of
 * buttons below. Every edit, tick or choice calls UpdatePreview, which gathers the boxes through
 * Content() and repaints both pages. Text boxes are judged as they are typed and fall back to
 * their last accepted text. Pressure and week boxes are judged when the focus leaves and again on
 * "O K". AllowMounting must supply the input set before the mounting and history buttons work, and
 * saving or printing may draw a report number and record the report in the history.
 */
#include "gui/report/frmreport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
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
#include <QShortcut>
#include <QVBoxLayout>

#include "core/analysis/loadcapacity.h"
#include "core/files/datafile.h"
#include "core/files/inputfile.h"
#include "core/files/reportnumber.h"
#include "core/files/shopsettings.h"
#include "gui/certificate/frmcertificate.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/platform.h"
#include "gui/kit/warning.h"
#include "gui/report/frmmounting.h"
#include "gui/report/frmshop.h"
#include "gui/report/historyrecording.h"
#include "paint/reportpages.h"

namespace tarvelo {

namespace {

// Each page of the preview, A4 in proportion.
constexpr int kPreviewWidth = 300;
// The least width of every box made by AddTextBox; the boxes that need less reset their minimum to
// 0 and take a fixed width.
constexpr int kBoxWidth = 300;

// Used both as the window's title and as the caption of each warning it shows.
const QString kWindowTitle = QStringLiteral("報告書");

// The folder the last report went to in this run: the next one is offered beside it.
QString lastPdfFolder;

// "報告書_20261213_品川300あ1234.pdf": the report's date and the car's registration, without
// the characters a file name cannot hold on any desktop; with "_2", "_3"... where a file
// of that name is already there, so that one report never replaces another unasked.
QString ReportPdfPath(const ReportContent& content, const QString& folder) {
    // A report without a valid date is named after today, the same rule DrawNumberIfEmpty follows
    // for the number.
    const QDate date = content.date.isValid() ? content.date : QDate::currentDate();
    QString registration;
    for (const QChar c : content.details.registration) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            continue;
        registration += c;
    }
    // Spaces at the ends and any trailing dots go, so the stem never ends in a dot just before
    // ".pdf".
    registration = registration.trimmed();
    while (registration.endsWith(u'.')) registration.chop(1);
    QString stem = QStringLiteral("報告書_") + date.toString(QStringLiteral("yyyyMMdd"));
    // With no registration left, the name is just "報告書_20261213.pdf", with no trailing underscore.
    if (!registration.isEmpty()) stem += u'_' + registration;
    // A folder that is not given or no longer exists falls back to the current directory, and only
    // the bare name is returned.
    const bool inFolder = !folder.isEmpty() && QDir(folder).exists();
    const QDir dir = inFolder ? QDir(folder) : QDir::current();
    QString name = stem + QStringLiteral(".pdf");
    // The check is made inside dir. If "報告書_20261213.pdf" and "報告書_20261213_2.pdf" are both there,
    // the loop stops at "_3".
    for (int n = 2; dir.exists(name); ++n) name = QStringLiteral("%1_%2.pdf").arg(stem).arg(n);
    return inFolder ? dir.filePath(name) : name;
}

// The controls of the work record by axle and by corner, in the program's idiom.
constexpr const char* kAxleSuffixes[] = {"Front", "Rear"};
// Indexed by the Corner values that kCorners yields, in the same order as kTorqueCaptions.
constexpr const char* kTorqueNames[] = {"chkTorqueFL", "chkTorqueFR", "chkTorqueRL", "chkTorqueRR"};
constexpr const char* kTorqueCaptions[] = {"左前", "右前", "左後", "右後"};
constexpr const char* kWorkNames[] = {"chkWorkRemount",  "chkWorkTyreChange", "chkWorkBalance",
                                      "chkWorkValves",   "chkWorkDisposal",   "chkWorkNuts",
                                      "chkWorkHubRings", "chkWorkTpms"};
// Ties the name list to the number of work items, so the loop in BuildWork cannot run past it.
static_assert(std::size(kWorkNames) == kWorkItems);
constexpr const char* kDamageNames[] = {"txtDamage1", "txtDamage2"};

// The origin list's items in TyreOrigin's order, "" first for not given.
QStringList OriginItems() {
    // The list index equals the TyreOrigin value cast to int: BuildWork sets the index from the
    // enum and Work casts it back.
    return {QString(), TyreOriginText(TyreOrigin::New), TyreOriginText(TyreOrigin::Used),
            TyreOriginText(TyreOrigin::BroughtIn)};
}

}  // namespace

// content_ keeps everything the boxes do not show, and car_ starts as the analysed car until
// AllowMounting or the certificate replaces it.
frmReport::frmReport(const ReportContent& content, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmReport"), kWindowTitle, QStringLiteral("report.html")),
      content_(content),
      car_(content.analysis.car) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->addWidget(BuildDetails());
    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    right->addWidget(BuildPreview());
    right->addWidget(BuildWork());
    right->addStretch(1);
    row->addLayout(right);
    layout->addLayout(row);
    layout->addWidget(BuildButtons());
    // built_ is set only after every box exists. Until then UpdatePreview and eventFilter do
    // nothing, because signals fired while filling the boxes would reach members that are still
    // null.
    built_ = true;
    // One paint with the full content, since every paint during building was skipped.
    UpdatePreview();
    // Fixed once all parts exist, so the window cannot be resized.
    setFixedSize(sizeHint());
}

// Registers the box with its label and checker in texts_, and seeds accepted_ with the starting
// text so that the first refused edit has something to restore. textEdited fires only on the
// user's typing, so a text put back by code is never checked again. textChanged fires on both and
// keeps the preview current.
QLineEdit* frmReport::AddTextBox(const char* name, const QString& label, const QString& text,
                                 QString (*problem)(const QString&), int maxLength) {
    QLineEdit* box = MakeTextBox(QString::fromLatin1(name), text, maxLength, this);
    box->setMinimumWidth(kBoxWidth);
    box->setToolTip(QStringLiteral("%1（%2文字まで）").arg(label).arg(maxLength));
    texts_.push_back({box, label, problem});
    accepted_[box] = text;
    connect(box, &QLineEdit::textEdited, this, [this, box] { CheckTyped(box); });
    connect(box, &QLineEdit::textChanged, this, &frmReport::UpdatePreview);
    return box;
}

// Digit boxes get no check while typing and no accepted_ entry; the pressure boxes are judged
// later through the event filter.
QLineEdit* frmReport::AddNumberBox(const char* name, int digits, int value) {
    QLineEdit* box = MakeDigitsBox(QString::fromLatin1(name), digits, value, this);
    box->setFixedWidth(90);
    connect(box, &QLineEdit::textChanged, this, &frmReport::UpdatePreview);
    return box;
}

// Three group boxes stacked in one column: customer and car, mounting, notes. The add helper
// appends a row at the grid's current row count, with the caption in column 0 and the field plus
// an optional unit in column 1.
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
    auto* certificate = MakeButton(QStringLiteral("cmdCertificate"),
                                   QStringLiteral("車検証読込(&K)..."), UiFont(9), 0, car);
    // Not an auto-default button, so Enter in a text box does not open the certificate window.
    certificate->setAutoDefault(false);
    certificate->setToolTip(QStringLiteral(
        "車検証の二次元コードや車検証閲覧アプリのファイルから、登録番号・車台番号・型式・車名・"
        "初度登録年月を読み込みます（Ctrl+K）"));
    connect(certificate, &QPushButton::clicked, this, &frmReport::cmdCertificate_Click);
    // The shortcut belongs to the window, so Ctrl+K works from any box and not only when the
    // button has focus.
    auto* certificateKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    connect(certificateKey, &QShortcut::activated, this, &frmReport::cmdCertificate_Click);
    add(car, carGrid, QStringLiteral("車検証"), certificate);
    // Checked as typed by ReportNumberProblem; an empty box stays allowed, because
    // DrawNumberIfEmpty fills it at save or print time.
    number_ = AddTextBox("txtReportNumber", QStringLiteral("報告書番号"), content_.number,
                         ReportNumberProblem, kReportNumberMaxChars);
    number_->setMinimumWidth(0);
    number_->setFixedWidth(150);
    number_->setPlaceholderText(QStringLiteral("空欄で自動採番"));
    number_->setToolTip(
        QStringLiteral("報告書番号（%1文字まで）。空欄のまま PDF に保存・印刷すると、"
                       "日付と連番（20261213-001）で付けます。")
            .arg(kReportNumberMaxChars));
    add(car, carGrid, QStringLiteral("報告書番号"), number_);
    customer_ = AddTextBox("txtCustomer", QStringLiteral("お客様名"), d.customer);
    add(car, carGrid, QStringLiteral("お客様名"), customer_, QStringLiteral("様"));
    carName_ = text(car, carGrid, "txtCarName", QStringLiteral("車名"), d.carName);
    modelCode_ = text(car, carGrid, "txtModelCode", QStringLiteral("型式"), d.modelCode);
    registration_ =
        text(car, carGrid, "txtRegistration", QStringLiteral("登録番号"), d.registration);
    chassisNumber_ =
        text(car, carGrid, "txtChassisNumber", QStringLiteral("車台番号"), d.chassisNumber);
    // Free text while typing; TakeFirstRegistration normalises it to year-month before saving,
    // printing, recording or "O K".
    firstRegistration_ =
        AddTextBox("txtFirstRegistration", QStringLiteral("初度登録年月"), d.firstRegistration);
    firstRegistration_->setMinimumWidth(0);
    firstRegistration_->setFixedWidth(90);
    firstRegistration_->setPlaceholderText(QStringLiteral("2016-03"));
    add(car, carGrid, QStringLiteral("初度登録年月"), firstRegistration_);
    // At most 7 digits; Details reads it with toInt, so an empty box gives 0 km.
    odometer_ = AddNumberBox("txtOdometer", 7, d.odometerKm);
    add(car, carGrid, QStringLiteral("走行距離"), odometer_, QStringLiteral("km"));
    staff_ = text(car, carGrid, "txtStaff", QStringLiteral("担当者"), d.staff);

    // PCD, hub, nuts and spacer are typed once, in the mounting window.
    auto [mount, mountGrid] = frame("fraMounting", QStringLiteral("取付確認"));
    torque_ = AddNumberBox("txtTorque", 3, d.torqueNm);
    add(mount, mountGrid, QStringLiteral("締付トルク"), torque_, QStringLiteral("N·m"));
    mounting_ = MakeButton(QStringLiteral("cmdMounting"), QStringLiteral("取付確認(&M)..."),
                           UiFont(9), 0, mount);
    // Enabled only by AllowMounting, because the mounting window edits set_, which is empty until
    // then.
    mounting_->setEnabled(false);
    mounting_->setToolTip(
        QStringLiteral("PCD、ハブ径、ねじ、座面、スペーサーなどを入力して判定します"));
    connect(mounting_, &QPushButton::clicked, this, &frmReport::cmdMounting_Click);
    add(mount, mountGrid, QStringLiteral("PCD・ハブ・ナット"), mounting_);

    QGridLayout* notesGrid = frame("fraNotes", QStringLiteral("備考")).second;
    static constexpr const char* kNoteNames[] = {"txtNote1", "txtNote2", "txtNote3", "txtNote4",
                                                 "txtNote5"};
    // Each note line takes its name from kNoteNames by index and its text from the matching notes
    // entry; the lines sit in a single column, one row each.
    for (int i = 0; i < kReportNoteLines; ++i) {
        QLineEdit* note =
            AddTextBox(kNoteNames[i], QStringLiteral("備考"), d.notes[static_cast<size_t>(i)]);
        notes_.push_back(note);
        notesGrid->addWidget(note, i, 0);
    }
    layout->addStretch(1);
    return column;
}

// Grid rows: 0 pressures, 1 torque checks and wrench, 2 column headings, 3 and 4 front and rear
// tyres, 5 work items, and 6 onward the damage lines.
QWidget* frmReport::BuildWork() {
    const WorkRecord& w = content_.work;
    auto* frame = new QGroupBox(QStringLiteral("作業記録"), this);
    frame->setObjectName(QStringLiteral("fraWork"));
    frame->setFont(UiFont(9, true));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const auto line = [&](int row, const QString& caption) {
        grid->addWidget(CaptionLabel(caption, frame), row, 0);
        auto* fields = new QHBoxLayout();
        fields->setSpacing(6);
        grid->addLayout(fields, row, 1, 1, 4);
        return fields;
    };
    const auto check = [&](const char* name, const QString& caption, bool ticked) {
        auto* box = new QCheckBox(caption, frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(UiFont(9));
        box->setChecked(ticked);
        connect(box, &QCheckBox::toggled, this, &frmReport::UpdatePreview);
        return box;
    };

    QHBoxLayout* pressures = line(0, QStringLiteral("空気圧（調整後）"));
    for (int axle = 0; axle < 2; ++axle) {
        const auto a = static_cast<size_t>(axle);
        // Gives "txtPressureFront" and "txtPressureRear".
        QLineEdit* box = AddNumberBox(QStringLiteral("txtPressure%1")
                                          .arg(QLatin1StringView(kAxleSuffixes[a]))
                                          .toLatin1()
                                          .constData(),
                                      3, w.pressureKpa[a]);
        box->setFixedWidth(60);
        box->setToolTip(QStringLiteral("%1の空気圧（%2～%3kPa）")
                            .arg(QString::fromUtf8(AxleCaption(axle)))
                            .arg(kLowestPressureKpa)
                            .arg(kHighestPressureKpa));
        // The window filters the box's events so that eventFilter can judge the value when the
        // focus leaves.
        box->installEventFilter(this);
        pressures_[a] = box;
        pressures->addWidget(CaptionLabel(QString::fromUtf8(AxleCaption(axle)), frame));
        pressures->addWidget(box);
        pressures->addWidget(CaptionLabel(QStringLiteral("kPa"), frame));
        pressures->addSpacing(12);
    }
    pressures->addStretch(1);

    QHBoxLayout* torque = line(1, QStringLiteral("トルク確認"));
    for (Corner c : kCorners) {
        torqueChecked_[c] =
            check(kTorqueNames[c], QString::fromUtf8(kTorqueCaptions[c]), w.torqueChecked[c]);
        torque->addWidget(torqueChecked_[c]);
    }
    torque->addSpacing(12);
    torque->addWidget(CaptionLabel(QStringLiteral("レンチ"), frame));
    wrench_ = AddTextBox("txtWrench", QStringLiteral("レンチ"), w.wrench);
    wrench_->setMinimumWidth(0);
    torque->addWidget(wrench_, 1);

    grid->addWidget(CaptionLabel(QStringLiteral("銘柄・パターン"), frame), 2, 1);
    grid->addWidget(CaptionLabel(QStringLiteral("製造週"), frame), 2, 2);
    grid->addWidget(CaptionLabel(QStringLiteral("区分"), frame), 2, 3);
    for (int axle = 0; axle < 2; ++axle) {
        const auto a = static_cast<size_t>(axle);
        const QString axleName = QString::fromUtf8(AxleCaption(axle));
        const QByteArray suffix(kAxleSuffixes[a]);
        const int row = 3 + axle;
        grid->addWidget(CaptionLabel(axleName + QStringLiteral("タイヤ"), frame), row, 0);
        tyreBrands_[a] = AddTextBox(("txtTyreBrand" + suffix).constData(),
                                    axleName + QStringLiteral("のタイヤ銘柄"), w.tyres[a].brand);
        grid->addWidget(tyreBrands_[a], row, 1);

        // Built with 0 and then given the stored week text, so an empty stored week leaves the box
        // empty. Its accepted_ entry is seeded from that text.
        QLineEdit* week = MakeDigitsBox(QString::fromLatin1("txtTyreWeek" + suffix), 4, 0, frame);
        week->setText(w.tyres[a].week);
        week->setAlignment(Qt::AlignCenter);
        week->setFixedWidth(60);
        week->setPlaceholderText(QStringLiteral("WWYY"));
        week->setToolTip(ProductionWeekWarning());
        week->installEventFilter(this);
        accepted_[week] = week->text();
        // Typing only gets the prefix check of CheckTypedWeek; the whole week is judged on leaving
        // the box and on "O K".
        connect(week, &QLineEdit::textEdited, this, [this, week] { CheckTypedWeek(week); });
        connect(week, &QLineEdit::textChanged, this, &frmReport::UpdatePreview);
        tyreWeeks_[a] = week;
        grid->addWidget(week, row, 2);

        QComboBox* origin = MakeList(QString::fromLatin1("cboTyreOrigin" + suffix),
                                     axleName + QStringLiteral("タイヤの区分を選択して下さい"),
                                     OriginItems(), frame);
        origin->setCurrentIndex(static_cast<int>(w.tyres[a].origin));
        connect(origin, &QComboBox::currentIndexChanged, this, &frmReport::UpdatePreview);
        tyreOrigins_[a] = origin;
        grid->addWidget(origin, row, 3);
    }

    grid->addWidget(CaptionLabel(QStringLiteral("作業内容"), frame), 5, 0, Qt::AlignTop);
    auto* items = new QGridLayout();
    items->setHorizontalSpacing(10);
    items->setVerticalSpacing(2);
    for (int item = 0; item < kWorkItems; ++item) {
        const auto i = static_cast<size_t>(item);
        done_[i] = check(kWorkNames[i], WorkItemText(static_cast<WorkItem>(item)), w.done[i]);
        // Four items per row: with 8 items, item 5 goes to row 1, column 1.
        items->addWidget(done_[i], item / 4, item % 4);
    }
    grid->addLayout(items, 5, 1, 1, 4);

    for (int i = 0; i < kDamageLines; ++i) {
        const auto d = static_cast<size_t>(i);
        damage_[d] = AddTextBox(kDamageNames[d], QStringLiteral("作業前の損傷"), w.damage[d]);
        // Only the first damage line carries the caption; the later lines sit under it, from row 7
        // on.
        if (i == 0) grid->addWidget(CaptionLabel(QStringLiteral("作業前の損傷"), frame), 6, 0);
        grid->addWidget(damage_[d], 6 + i, 1, 1, 4);
    }
    // Column 1 takes the spare width, so the brand boxes and the damage lines grow with the
    // window.
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* frmReport::BuildPreview() {
    auto* frame = new QGroupBox(QStringLiteral("プレビュー"), this);
    frame->setObjectName(QStringLiteral("fraPreview"));
    frame->setFont(UiFont(9, true));
    auto* pages = new QHBoxLayout(frame);
    pages->setContentsMargins(8, 4, 8, 8);
    pages->setSpacing(8);
    // A4 is 210 by 297 mm, so 300 × 297 / 210 = 424 px in integer division; the label adds 2 px
    // for its box frame.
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

// The leading buttons come back in the order listed, so indexes 0 to 3 are shop, PDF, print and
// history.
QWidget* frmReport::BuildButtons() {
    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdOK"), QStringLiteral("O K")},
        {QStringLiteral("cmdCancel"), QStringLiteral("キャンセル")}, DefaultButton::Action,
        {{QStringLiteral("cmdShop"), QStringLiteral("店舗情報(&I)...")},
         {QStringLiteral("cmdSavePdf"), QStringLiteral("PDF に保存(&S)...")},
         {QStringLiteral("cmdPrint"), QStringLiteral("印刷(&P)...")},
         {QStringLiteral("cmdRecord"), QStringLiteral("履歴に記録(&H)")}});
    connect(buttons.leading[0], &QPushButton::clicked, this, &frmReport::cmdShop_Click);
    connect(buttons.leading[1], &QPushButton::clicked, this, &frmReport::cmdSavePdf_Click);
    connect(buttons.leading[2], &QPushButton::clicked, this, &frmReport::cmdPrint_Click);
    record_ = buttons.leading[3];
    // Disabled until AllowMounting, because Record copies set_.
    record_->setEnabled(false);
    record_->setToolTip(
        QStringLiteral("この報告書の入力データを、報告書番号と日付とともに"
                       "履歴に記録します"));
    connect(record_, &QPushButton::clicked, this, &frmReport::cmdRecord_Click);
    connect(buttons.action, &QPushButton::clicked, this, &frmReport::cmdOK_Click);
    return buttons.row;
}

// Every box that reaches here was made by AddTextBox, which is the only code that connects this
// check, so find_if always finds its entry.
void frmReport::CheckTyped(QLineEdit* box) {
    // A look-alike the file would write as another character is shown as the one kept.
    const QString kept = DetailTextAsKept(box->text());
    if (kept != box->text()) {
        // The cursor is put back after setText, which would otherwise move it to the end in the
        // middle of typing.
        const int cursor = box->cursorPosition();
        box->setText(kept);
        box->setCursorPosition(cursor);
    }
    const auto t = std::find_if(texts_.begin(), texts_.end(),
                                [box](const TextBox& text) { return text.box == box; });
    // An empty problem text means the value is allowed, and it becomes the text to restore next
    // time.
    const QString problem = t->problem(box->text());
    if (problem.isEmpty()) {
        accepted_[box] = box->text();
        return;
    }
    ShowWarning(this, t->label + QChar(u'：') + problem, kWindowTitle);
    // The text put back fires textChanged, which repaints, but not textEdited, so the check does
    // not run again.
    box->setText(accepted_[box]);
}

void frmReport::CheckTypedWeek(QLineEdit* box) {
    const QString text = box->text();
    // "07" may still become "0724"; "54" or "00" never becomes a week.
    const QString padded = text.size() >= 2 ? text.left(2) + QStringLiteral("00") : QString();
    if (padded.isEmpty() || IsProductionWeek(padded)) {
        accepted_[box] = text;
        return;
    }
    ShowWarning(this, ProductionWeekWarning(), kWindowTitle);
    box->setText(accepted_[box]);
}

// Returns true only when the value was refused and cleared. An empty box passes; a box other than
// the two pressure boxes is judged as a production week.
bool frmReport::RefuseValue(QLineEdit* box) {
    const QString text = box->text();
    if (text.isEmpty()) return false;
    const bool pressure = box == pressures_[0] || box == pressures_[1];
    const bool accepted = pressure ? PressureKpaFromText(text).has_value() : IsProductionWeek(text);
    if (accepted) return false;
    ShowWarning(this, pressure ? PressureRangeWarning() : ProductionWeekWarning(), kWindowTitle);
    box->clear();
    // Clearing accepted_ too keeps a later refused keystroke from putting the bad value back.
    accepted_[box].clear();
    return true;
}

// A value is judged when the user leaves its box, however the focus goes.
bool frmReport::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box during building is ignored; the event is always passed on, so the focus still
    // moves.
    if (event->type() == QEvent::FocusOut && built_) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) RefuseValue(box);
    }
    return ToolDialog::eventFilter(watched, event);
}

// Values that do not hold up are dropped rather than refused here. An unreadable pressure becomes
// 0, an incomplete or invalid week becomes empty, and a list with no selection (index -1) becomes
// the first origin.
WorkRecord frmReport::Work() const {
    WorkRecord w;
    for (size_t a = 0; a < 2; ++a) {
        w.pressureKpa[a] = PressureKpaFromText(pressures_[a]->text()).value_or(0);
        const QString week = tyreWeeks_[a]->text();
        w.tyres[a] = {tyreBrands_[a]->text(), IsProductionWeek(week) ? week : QString(),
                      static_cast<TyreOrigin>(std::max(0, tyreOrigins_[a]->currentIndex()))};
    }
    for (Corner c : kCorners) w.torqueChecked[c] = torqueChecked_[c]->isChecked();
    w.wrench = wrench_->text();
    for (size_t i = 0; i < w.done.size(); ++i) w.done[i] = done_[i]->isChecked();
    for (size_t i = 0; i < w.damage.size(); ++i) w.damage[i] = damage_[i]->text();
    return w;
}

// The car goes back as car_, including any change the certificate made.
ReportEntries frmReport::Result() const {
    return {Details(), Work(), car_};
}

// Starting from the stored details keeps every field without a box, such as the mounting's old
// free texts.
ReportDetails frmReport::Details() const {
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
    // An empty torque box gives 0.
    d.torqueNm = torque_->text().toInt();
    return d;
}

// Used by the preview, PDF and print, so each shows the report number exactly as the box holds it.
ReportContent frmReport::Content() const {
    ReportContent content = content_;
    content.details = Details();
    content.work = Work();
    content.number = number_->text();
    return content;
}

void frmReport::DrawNumberIfEmpty() {
    // A fixed number or one already typed is never replaced.
    if (numberFixed_ || !number_->text().isEmpty()) return;
    const QDate date = content_.date.isValid() ? content_.date : QDate::currentDate();
    // A counter that cannot be used leaves the number for handwriting: the report is still
    // made.
    if (const std::optional<QString> number = NextReportNumber(date)) {
        number_->setText(*number);
        accepted_[number_] = *number;
    }
}

// Rebuilds the whole content on every change, and repaints both pages from it.
void frmReport::UpdatePreview() {
    if (!built_) return;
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
    // The callback reads the shop details again, so the preview shows them as stored.
    EditShopDetails(this, [this] {
        SetShop(content_, ReadShopDetails());
        UpdatePreview();
    });
}

// On a problem the focus goes to the box and the caller stops. Otherwise the box shows the
// normalised year-month, and that becomes its accepted text.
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
    // The name is built before any number is drawn, since it uses only the date and registration.
    dialog.presetName = ReportPdfPath(Content(), lastPdfFolder);
    dialog.filter = QStringLiteral("PDF(*.pdf)");
    dialog.confirmOverwrite = true;
    const std::optional<QString> path = CurrentPlatform().ChooseSaveFile(this, dialog);
    if (!path) return;
    // Drawn only after a path is chosen, so cancelling the dialog never uses up a number.
    DrawNumberIfEmpty();
    const QString error = SaveDataFile(*path, ReportPdf(Content()));
    if (!error.isEmpty()) {
        WarnFileFailed(this, kWindowTitle, QStringLiteral("報告書を保存できませんでした。"), error);
        return;
    }
    // Remembered only after a successful save, and likewise only then is the history recorded.
    lastPdfFolder = QFileInfo(*path).absolutePath();
    RecordAfterWriting();
}

void frmReport::cmdPrint_Click() {
    if (!TakeFirstRegistration()) return;
    // Numbered, like the PDF, only once a print job has been chosen.
    const std::optional<Platform::PrintJob> job =
        CurrentPlatform().ChoosePrintJob(this, {1, QPageLayout::Portrait});
    if (!job) return;
    DrawNumberIfEmpty();
    const ReportContent content = Content();
    const bool printed = CurrentPlatform().PrintPages(
        [&content](QPagedPaintDevice& device) { return PaintReport(device, content).pages > 0; },
        *job);
    if (!printed) {
        ShowWarning(this, QStringLiteral("報告書を印刷できませんでした。"), kWindowTitle);
        return;
    }
    RecordAfterWriting();
}

void frmReport::cmdOK_Click() {
    if (!TakeFirstRegistration()) return;
    // Checked in this order: the first refused box takes the focus and the window stays open.
    for (QLineEdit* box : {pressures_[0], pressures_[1], tyreWeeks_[0], tyreWeeks_[1]}) {
        if (RefuseValue(box)) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    accept();
}

void frmReport::AllowMounting(const InputSet& set) {
    // Keeps its own copy of the set; the mounting and certificate windows change this copy, and
    // the car shown becomes the set's car.
    set_ = set;
    car_ = set.car;
    mounting_->setEnabled(true);
    record_->setEnabled(true);
}

void frmReport::FixNumber() {
    // From here on DrawNumberIfEmpty does nothing, and the box can no longer be edited.
    numberFixed_ = true;
    number_->setReadOnly(true);
    number_->setPlaceholderText(QString());
    number_->setToolTip(QStringLiteral("履歴に記録した報告書の番号です"));
}

// Needs set_, which both callers check. The number is drawn first so that the history entry
// carries it, and the report's entries are applied to a copy, leaving set_ unchanged.
HistoryAdded frmReport::Record() {
    DrawNumberIfEmpty();
    InputSet set = *set_;
    const ReportEntries entries = Result();
    entries.ApplyTo(set);
    return RecordInShopHistory(InputFileBytes(set), number_->text(),
                               ReportRecordTime(content_.date), content_.shop.name);
}

void frmReport::cmdRecord_Click() {
    if (!set_ || !TakeFirstRegistration()) return;
    const HistoryOutcomeMessage message = HistoryOutcomeText(Record());
    // A warning stops here; any other outcome is shown as information.
    if (message.warning) {
        ShowWarning(this, message.text, kWindowTitle);
        return;
    }
    CurrentPlatform().ShowMessage(this, {Platform::Icon::Information, Platform::Buttons::Ok,
                                         Platform::Answer::Ok, kWindowTitle, message.text});
}

void frmReport::RecordAfterWriting() {
    // Records only when the shop's settings ask for it after a print or save. A failure is
    // reported; a success stays silent.
    if (!set_ || !ShopHistorySettings().recordOnPrint) return;
    const HistoryAdded added = Record();
    if (added.outcome == HistoryAdded::Outcome::kFailed)
        ShowWarning(this, HistoryOutcomeText(added).text, kWindowTitle);
}

MountingValues frmReport::Mounting() const {
    // The set's values once AllowMounting has run, and before that the values the report was
    // opened with.
    return set_ ? set_->mounting : content_.analysis.mounting;
}

void frmReport::cmdMounting_Click() {
    if (!set_) return;
    // The window gets the details as the boxes hold them now, not as they were stored.
    InputSet set = *set_;
    set.details = Details();
    auto* window = new frmMounting(set, this);
    connect(window, &QDialog::accepted, this, [this, window] {
        // Only an accepted window changes set_. The whole analysis is then redone with the current
        // details and replaces the report's, so its findings and figures follow.
        window->Result().ApplyTo(*set_);
        // The report follows the new values: their findings, and a spacer in every figure.
        InputSet analysed = *set_;
        analysed.details = Details();
        content_.analysis = AnalyseSet(analysed);
        UpdatePreview();
    });
    window->ShowOver(this);
}

// The certificate is compared with the details as the boxes hold them now; what it gives
// goes into the boxes, as if typed, and into the car's values.
void frmReport::cmdCertificate_Click() {
    // Works without AllowMounting on an empty set, so the details and car can still be read into
    // the report.
    InputSet set = set_ ? *set_ : InputSet{};
    set.details = Details();
    set.car = car_;
    frmCertificate* window = OpenCertificate(this, set);
    // set is captured as it was when the window opened, so what the certificate read is applied on
    // top of those details.
    connect(window, &QDialog::accepted, this, [this, window, set] {
        InputSet read = set;
        window->Result().ApplyTo(read);
        const ReportDetails& d = read.details;
        for (const auto& [box, text] :
             {std::pair{carName_, d.carName}, std::pair{modelCode_, d.modelCode},
              std::pair{registration_, d.registration}, std::pair{chassisNumber_, d.chassisNumber},
              std::pair{firstRegistration_, d.firstRegistration}}) {
            // Only boxes whose text differs are touched, each also taking the new text as
            // accepted, so unchanged boxes fire no signals.
            if (box->text() == text) continue;
            box->setText(text);
            accepted_[box] = text;
        }
        car_ = read.car;
        // With a set, the findings are redone from it. Without one, only the car in the analysis
        // is replaced.
        if (set_) {
            set_->car = car_;
            // The first registration decides the speedometer rule, the use the estimated
            // clearance's: the report's findings follow them.
            InputSet analysed = *set_;
            analysed.details = Details();
            content_.analysis = AnalyseSet(analysed);
        } else {
            content_.analysis.car = car_;
        }
        UpdatePreview();
    });
}

QAction* AddReportMenuItem(QMenu* tools) {
    return AddMenuItem(tools, "mnuReport", QStringLiteral("報告書(&R)..."),
                       QKeySequence(Qt::CTRL | Qt::Key_R));
}

frmReport* OpenReport(QWidget* owner, const ReportContent& content) {
    // The shop is read at opening time, so each report starts with the current shop details;
    // cmdShop_Click refreshes them later.
    ReportContent withShop = content;
    SetShop(withShop, ReadShopDetails());
    auto* window = new frmReport(withShop, owner);
    window->ShowOver(owner);
    return window;
}

}  // namespace tarvelo
