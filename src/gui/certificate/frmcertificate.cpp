/*
 * Builds and runs the certificate-reading dialog. The source column (file button, code text box,
 * serial scanner controls, status and hint) feeds readers from certificatefile.h. Every source
 * ends in ShowRead, which keeps the read certificate, builds comparison rows against the held set
 * and redraws the table through ShowRows. The table's row order is the order of rows_, and Result
 * relies on that to map ticked boxes back to fields. Scanner bytes arrive through ScannerPort, are
 * cut into lines by ScannerText, and are joined in scanned_ until a whole certificate has been
 * read.
 */
#include "gui/certificate/frmcertificate.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/analysis/colours.h"
#include "core/files/scannersettings.h"
#include "core/files/scannertext.h"
#include "gui/certificate/scannerport.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/judgementcolours.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/platform.h"
#include "scan/certificatefile.h"

namespace tarvelo {

namespace {

const QString kWindowTitle = QStringLiteral("車検証読込");

// The columns of the values read.
enum FieldColumn : int { kLabel, kRead, kHeld, kMark, kReplace, kColumns };
// The table is sized to show kShownRows rows of this height, and the warning list is four rows of
// the same height.
constexpr int kRowHeight = 22;
constexpr int kShownRows = 17;

// What the comparison column says of a value.
const QString kNew = QStringLiteral("新規");
const QString kSame = QStringLiteral("同じ");
const QString kDiffers = QStringLiteral("≠");
const QString kRefused = QStringLiteral("×");

// Shown by ReadCodesText only, when a registration from the code text lacks kanji or is missing
// while a chassis number was read.
const QString kKeyboardHint = QStringLiteral(
    "登録番号の漢字が読み取れていません。キーボード入力のスキャナは漢字を送れません。"
    "スキャナをシリアル（USB-COM）モードにして「スキャナ」で読み取って下さい。");

}  // namespace

frmCertificate::frmCertificate(const InputSet& set, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmCertificate"), kWindowTitle,
                 QStringLiteral("certificate.html")),
      set_(set) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addWidget(BuildSource());
    // The fields frame takes any extra width; the source column keeps its own.
    row->addWidget(BuildFields(), 1);
    layout->addLayout(row);

    ButtonRow buttons = BuildButtonRow({QStringLiteral("cmdApply"), QStringLiteral("反映"), 100},
                                       {QStringLiteral("cmdClose"), QStringLiteral("閉じる"), 100},
                                       DefaultButton::Action);
    // A scanner in keyboard mode ends each code with Enter: wherever the focus is, Enter must
    // not apply the values or close the window.
    buttons.action->setDefault(false);
    // With neither default nor auto-default, Enter inside any control triggers no button.
    buttons.action->setAutoDefault(false);
    buttons.close->setAutoDefault(false);
    apply_ = buttons.action;
    // Disabled until a certificate has been read; ShowRows enables it whenever one is held.
    apply_->setEnabled(false);
    // Accepting only closes the dialog. The caller then asks Result for the choice.
    connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons.row);

    ShowStatus(QStringLiteral("ファイルを開くか、二次元コードを読み取って下さい。"), false);
    // Fixed at the size of the freshly built layout. The note labels reserve their height in
    // advance, so longer messages later do not resize the window.
    setFixedSize(sizeHint());
    // Focus starts in the code box, where a keyboard-mode scanner types.
    codes_->setFocus(Qt::OtherFocusReason);
}

frmCertificate::~frmCertificate() = default;

QWidget* frmCertificate::BuildSource() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    QGroupBox* file = MakeFrame(QStringLiteral("fraFile"), QStringLiteral("ファイル"), column);
    auto* fileLayout = new QVBoxLayout(file);
    fileLayout->setContentsMargins(8, 4, 8, 6);
    openFile_ = MakeButton(QStringLiteral("cmdOpenFile"), QStringLiteral("ファイルを開く"),
                           UiFont(9), 28, file);
    openFile_->setAutoDefault(false);
    openFile_->setToolTip(
        QStringLiteral("車検証閲覧アプリで出力した JSON ファイル、または自動車検査証記録事項を"
                       "撮影・スキャンした画像（PNG、JPEG）や PDF を読み込みます"));
    connect(openFile_, &QPushButton::clicked, this, &frmCertificate::cmdOpenFile_Click);
    auto* fileRow = new QHBoxLayout();
    fileRow->addWidget(openFile_);
    fileRow->addWidget(
        CaptionLabel(QStringLiteral("車検証閲覧アプリの JSON、記録事項の画像・PDF"), file), 1);
    fileLayout->addLayout(fileRow);
    layout->addWidget(file);

    QGroupBox* codes =
        MakeFrame(QStringLiteral("fraCodes"), QStringLiteral("二次元コード"), column);
    auto* codesLayout = new QVBoxLayout(codes);
    codesLayout->setContentsMargins(8, 4, 8, 6);
    codesLayout->setSpacing(4);
    codesLayout->addWidget(CaptionLabel(
        QStringLiteral("キーボード入力のスキャナで読み取るか、貼り付けて下さい。"), codes));
    codes_ = new QPlainTextEdit(codes);
    codes_->setObjectName(QStringLiteral("txtCodes"));
    codes_->setFont(UiFont(9));
    codes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    codes_->setTabChangesFocus(true);
    codes_->setToolTip(
        QStringLiteral("自動車検査証記録事項の二次元コードの文字。コードごと、または1行に1コード"));
    codes_->setFixedWidth(360);
    // At least seven text lines high, plus a small frame allowance.
    codes_->setMinimumHeight(7 * codes_->fontMetrics().lineSpacing() + 12);
    // Every edit re-reads the whole box. A keyboard-mode scanner therefore triggers a read for
    // each character it types.
    connect(codes_, &QPlainTextEdit::textChanged, this, &frmCertificate::ReadCodesText);
    codesLayout->addWidget(codes_, 1);

    auto* scannerRow = new QHBoxLayout();
    scannerRow->setSpacing(6);
    scannerRow->addWidget(CaptionLabel(QStringLiteral("ポート"), codes));
    port_ = new QComboBox(codes);
    port_->setObjectName(QStringLiteral("cboScannerPort"));
    port_->setFont(UiFont(9, true));
    // The combo box is editable so a port not in the list can be typed. NoInsert keeps typed text
    // from being added to the list.
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert);
    port_->setToolTip(QStringLiteral("シリアル（USB-COM）モードのスキャナのポート"));
    port_->lineEdit()->setObjectName(QStringLiteral("txtScannerPort"));
    port_->addItems(ScannerPorts());
    const QString lastPort = ReadScannerPort();
    // The saved port is restored as text even when it is no longer listed; nothing is restored
    // when none was saved.
    if (!lastPort.isEmpty()) port_->setCurrentText(lastPort);
    port_->setMinimumWidth(150);
    scannerRow->addWidget(port_, 1);
    scanner_ =
        MakeButton(QStringLiteral("cmdScanner"), QStringLiteral("スキャナ"), UiFont(9), 28, codes);
    // The checked state means "scanning". cmdScanner_Click reads it after each click, and
    // StartScanner and StopScanner set it.
    scanner_->setCheckable(true);
    scanner_->setAutoDefault(false);
    scanner_->setToolTip(
        QStringLiteral("シリアルモードのスキャナから読み取ります。もう一度押すと止めます"));
    connect(scanner_, &QPushButton::clicked, this, &frmCertificate::cmdScanner_Click);
    scannerRow->addWidget(scanner_);
    clear_ = MakeButton(QStringLiteral("cmdClear"), QStringLiteral("クリア"), UiFont(9), 28, codes);
    clear_->setAutoDefault(false);
    clear_->setToolTip(QStringLiteral("二次元コードの文字を消します"));
    connect(clear_, &QPushButton::clicked, this, &frmCertificate::cmdClear_Click);
    scannerRow->addWidget(clear_);
    codesLayout->addLayout(scannerRow);
    scannerState_ = CaptionLabel(QStringLiteral("スキャナ：止まっています"), codes);
    scannerState_->setObjectName(QStringLiteral("lblScanner"));
    codesLayout->addWidget(scannerState_);
    layout->addWidget(codes, 1);

    // Two lines of room each, so that the window keeps its size whatever they say.
    const auto note = [column](const char* name) {
        QLabel* label = CaptionLabel(QString(), column);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFixedWidth(376);
        label->setMinimumHeight(3 * label->fontMetrics().lineSpacing());
        return label;
    };
    status_ = note("lblStatus");
    layout->addWidget(status_);
    hint_ = note("lblHint");
    hint_->setFont(UiFont(9, true));
    layout->addWidget(hint_);
    return column;
}

QWidget* frmCertificate::BuildFields() {
    QGroupBox* frame = MakeFrame(QStringLiteral("fraFields"), QStringLiteral("読み取った値"), this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    fields_ = new QTableWidget(0, kColumns, frame);
    fields_->setObjectName(QStringLiteral("grdFields"));
    fields_->setFont(UiFont(9));
    fields_->setHorizontalHeaderLabels({QStringLiteral("項目"), QStringLiteral("読み取った値"),
                                        QStringLiteral("現在の値"), QStringLiteral("比較"),
                                        QStringLiteral("置換")});
    fields_->verticalHeader()->hide();
    // Cells are read-only with no selection. Only the replace boxes, made user-checkable in
    // ShowRows, respond to clicks.
    fields_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fields_->setSelectionMode(QAbstractItemView::NoSelection);
    fields_->setColumnWidth(kLabel, 130);
    fields_->setColumnWidth(kRead, 170);
    fields_->setColumnWidth(kHeld, 170);
    fields_->setColumnWidth(kMark, 44);
    fields_->setColumnWidth(kReplace, 44);
    fields_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The width is the sum of the five column widths plus the frames, and the height is the header
    // plus kShownRows rows. Columns never exceed it, so the horizontal scroll bar is switched off.
    fields_->setFixedSize(130 + 170 + 170 + 44 + 44 + 2 * fields_->frameWidth() + 2,
                          fields_->horizontalHeader()->sizeHint().height() +
                              kShownRows * kRowHeight + 2 * fields_->frameWidth());
    fields_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(fields_);

    QLabel* legend = CaptionLabel(
        QStringLiteral("≠：現在の値と異なります。「置換」にチェックを入れた項目だけ置き換えます。"
                       "「新規」の項目はそのまま入ります。"),
        frame);
    legend->setObjectName(QStringLiteral("lblLegend"));
    legend->setWordWrap(true);
    legend->setMaximumWidth(fields_->width());
    layout->addWidget(legend);

    layout->addWidget(CaptionLabel(QStringLiteral("読み取れなかった項目"), frame));
    warnings_ = new QListWidget(frame);
    warnings_->setObjectName(QStringLiteral("lstWarnings"));
    warnings_->setFont(UiFont(9));
    warnings_->setSelectionMode(QAbstractItemView::NoSelection);
    warnings_->setFocusPolicy(Qt::NoFocus);
    // The same width as the table, and four rows high.
    warnings_->setFixedSize(fields_->width(), 4 * kRowHeight);
    layout->addWidget(warnings_);
    return frame;
}

void frmCertificate::ShowStatus(const QString& text, bool problem) {
    status_->setText(text);
    PaintText(status_, problem ? colours::AlarmRed : colours::Black);
}

// The warnings are cleared on both paths, so a failed read shows only its status. On failure the
// certificate and rows are dropped, which disables "反映" and empties Result.
void frmCertificate::ShowRead(const CertificateRead& read, const QString& source) {
    warnings_->clear();
    if (!read.certificate) {
        certificate_.reset();
        rows_.clear();
        ShowRows();
        ShowStatus(QStringLiteral("%1を読み取れません：%2").arg(source, read.problem), true);
        return;
    }
    certificate_ = read.certificate;
    // Each row compares a value read with what set_ holds, and that comparison decides its mark
    // and whether it gets a box.
    rows_ = CertificateFieldRows(*certificate_, set_);
    ShowRows();
    // The certificate's own warnings come first, followed by each row's problem in row order.
    for (const QString& warning : certificate_->warnings) warnings_->addItem(warning);
    for (const CertificateFieldRow& row : rows_) {
        if (!row.problem.isEmpty()) warnings_->addItem(row.problem);
    }
    const auto differing = std::count_if(rows_.begin(), rows_.end(),
                                         [](const CertificateFieldRow& r) { return r.differs; });
    // For example: "「a.json」から 12 項目を読み取りました。", with a count of differing items added only when
    // there are any.
    QString text = QStringLiteral("%1から %2 項目を読み取りました。").arg(source).arg(rows_.size());
    if (differing > 0)
        text += QStringLiteral("現在の値と異なる項目が %1 あります（≠）。").arg(differing);
    ShowStatus(text, false);
}

void frmCertificate::ShowRows() {
    // Dropping to zero rows first deletes every old item, so no mark or tick survives from the
    // previous read.
    fields_->setRowCount(0);
    fields_->setRowCount(static_cast<int>(rows_.size()));
    QFont bold = fields_->font();
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const CertificateFieldRow& row = rows_[static_cast<size_t>(r)];
        // Checked in order: a problem gives "×" even if the value differs, an empty held value
        // gives "新規", then "≠", otherwise "同じ".
        const QString mark = !row.problem.isEmpty() ? kRefused
                             : row.held.isEmpty()   ? kNew
                             : row.differs          ? kDiffers
                                                    : kSame;
        // Only the first four columns are text; the replace column is built separately below.
        const QStringList cells{row.label, row.read, row.held, mark};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == kMark) item->setTextAlignment(Qt::AlignCenter);
            if (row.differs || !row.problem.isEmpty()) {
                // Bold with a sign of its own, so that a black-and-white copy keeps it too.
                item->setFont(bold);
                item->setBackground(ToQColor(colours::Yellow));
            }
            if (column == kMark && (row.differs || !row.problem.isEmpty()))
                item->setForeground(ToQColor(colours::AlarmRed));
            fields_->setItem(r, column, item);
        }
        auto* replace = new QTableWidgetItem();
        // Only a differing row without a problem gets a box, starting unticked. Every other row's
        // cell is disabled with no check state, so Result never counts it.
        if (row.differs && row.problem.isEmpty()) {
            replace->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            replace->setCheckState(Qt::Unchecked);
            replace->setToolTip(QStringLiteral("チェックを入れると、%1を読み取った値に置き換えます")
                                    .arg(row.label));
            replace->setBackground(ToQColor(colours::Yellow));
        } else {
            replace->setFlags(Qt::NoItemFlags);
        }
        fields_->setItem(r, kReplace, replace);
        // The read and held values get tooltips because the 170-pixel columns may cut them off.
        fields_->item(r, kRead)->setToolTip(row.read);
        fields_->item(r, kHeld)->setToolTip(row.held);
    }
    // Enabled whenever a certificate is held, even with no rows, since the certificate itself is
    // returned.
    apply_->setEnabled(certificate_.has_value());
}

CertificateChoice frmCertificate::Result() const {
    CertificateChoice choice;
    if (certificate_) choice.certificate = *certificate_;
    // Row r of the table is rows_[r], because ShowRows builds both in the same order.
    for (int r = 0; r < fields_->rowCount(); ++r) {
        const QTableWidgetItem* replace = fields_->item(r, kReplace);
        if (replace && replace->checkState() == Qt::Checked)
            choice.replaced << rows_[static_cast<size_t>(r)].field;
    }
    return choice;
}

void frmCertificate::OpenFile(const QString& path) {
    hint_->clear();
    // The status names only the file's name, not its folder.
    ShowRead(ReadCertificateFile(path), QStringLiteral("「%1」").arg(QFileInfo(path).fileName()));
}

void frmCertificate::cmdOpenFile_Click() {
    Platform::FileDialog dialog;
    dialog.title = QStringLiteral("ファイルを開く");
    dialog.filter = QStringLiteral("車検証(*.json *.png *.jpg *.jpeg *.pdf *.txt)");
    dialog.confirmOverwrite = false;
    const std::optional<QString> path = CurrentPlatform().ChooseOpenFile(this, dialog);
    // A cancelled dialog gives no path, and nothing changes.
    if (path) OpenFile(*path);
}

void frmCertificate::ReadCodesText() {
    const QString text = codes_->toPlainText();
    hint_->clear();
    // Blank or whitespace-only text resets everything and leaves the status empty, for example
    // after "クリア".
    if (text.trimmed().isEmpty()) {
        certificate_.reset();
        rows_.clear();
        warnings_->clear();
        ShowRows();
        ShowStatus(QString(), false);
        return;
    }
    // The whole box is parsed again each time, so pasted or typed codes in any order are read
    // together.
    const CertificateRead read = ReadCertificateCodes(text);
    ShowRead(read, QStringLiteral("二次元コード"));
    // Codes that lost all their kanji are refused, and the reader's reason says what to do;
    // codes read with a registration that lacks the office's name say it here.
    if (read.certificate &&
        (RegistrationLacksKanji(read.certificate->registration) ||
         (read.certificate->registration.isEmpty() && !read.certificate->chassisNumber.isEmpty())))
        hint_->setText(kKeyboardHint);
    // The hint is painted even when it was just cleared, so red is set before any later text
    // arrives.
    PaintText(hint_, colours::AlarmRed);
}

void frmCertificate::cmdClear_Click() {
    // Scanner bytes go too, so the next scanned code starts a new certificate.
    scanned_.clear();
    scannedCodes_ = 0;
    // Clearing the box goes through ReadCodesText, which drops the certificate and empties the
    // table.
    codes_->clear();
    codes_->setFocus(Qt::OtherFocusReason);
}

bool frmCertificate::StartScanner(const QString& port) {
    // A fresh ScannerText on each start discards any half-received line from an earlier run.
    scannerText_ = std::make_unique<ScannerText>();
    scanned_.clear();
    scannedCodes_ = 0;
    // The timer is made once and reused on later starts.
    if (!scannerQuiet_) {
        scannerQuiet_ = new QTimer(this);
        scannerQuiet_->setSingleShot(true);
        scannerQuiet_->setInterval(300);
        // When nothing has arrived for 300 ms, the pending partial lines are taken as finished
        // codes. Each gets a '\n' so TakeScannerLines counts it.
        connect(scannerQuiet_, &QTimer::timeout, this, [this] {
            QByteArray lines;
            for (const ScannerText::Line& line : scannerText_->TakePending())
                lines += line.bytes + '\n';
            if (!lines.isEmpty()) TakeScannerLines(lines);
        });
    }
    if (!scannerPort_) {
        // Made once and owned by the dialog. Its callbacks call back into this dialog.
        scannerPort_ = std::make_unique<ScannerPort>(
            [this](const QByteArray& bytes) { TakeScannerBytes(bytes); },
            [this](const QString& reason) { StopScanner(reason); });
    }
    // Open closes any port opened before, so restarting on another port leaves only one open.
    const QString problem = scannerPort_->Open(port);
    if (!problem.isEmpty()) {
        // The reason is shown in red and the button is unchecked, so its state matches a scanner
        // that is not running.
        StopScanner(problem);
        return false;
    }
    // The port is saved in the settings only once it has opened.
    WriteScannerPort(port);
    scanner_->setChecked(true);
    scannerState_->setText(QStringLiteral("スキャナ：%1 から読み取っています").arg(port));
    return true;
}

void frmCertificate::StopScanner(const QString& reason) {
    // Each part is guarded, since this runs even before the scanner was ever started, for example
    // when no port is given.
    if (scannerPort_) scannerPort_->Close();
    if (scannerQuiet_) scannerQuiet_->stop();
    scanner_->setChecked(false);
    scannerState_->setText(QStringLiteral("スキャナ：止まっています"));
    // An empty reason, as from a user stop, leaves the current status alone.
    if (!reason.isEmpty()) ShowStatus(reason, true);
}

void frmCertificate::cmdScanner_Click() {
    // The click has already toggled the button, so unchecked means the user asked to stop.
    if (!scanner_->isChecked()) {
        StopScanner(QString());
        return;
    }
    const QString port = port_->currentText().trimmed();
    if (port.isEmpty()) {
        StopScanner(QStringLiteral(
            "スキャナのポートがありません。スキャナをつないで、ポートを選んで下さい。"));
        return;
    }
    // A false return has already been reported by StartScanner and needs nothing more here.
    StartScanner(port);
}

void frmCertificate::TakeScannerBytes(const QByteArray& bytes) {
    QByteArray lines;
    // Feed returns only completed lines, and the rest stays pending inside ScannerText.
    for (const ScannerText::Line& line : scannerText_->Feed(bytes)) lines += line.bytes + '\n';
    // The timer restarts with each piece that leaves a pending part, so the flush happens 300 ms
    // after the last byte.
    if (!scannerText_->pending().isEmpty()) scannerQuiet_->start();
    if (!lines.isEmpty()) TakeScannerLines(lines);
}

void frmCertificate::TakeScannerLines(const QByteArray& lines) {
    // A certificate read whole is done with: the next code begins the next one.
    if (certificate_ && !scanned_.isEmpty() && !certificate_->chassisNumber.isEmpty() &&
        !certificate_->modelCode.isEmpty()) {
        scanned_.clear();
        scannedCodes_ = 0;
    }
    scanned_ += lines;
    // Each line is one code, so the count is the number of '\n' characters added.
    scannedCodes_ += static_cast<int>(lines.count('\n'));
    scannerState_->setText(QStringLiteral("スキャナ：%1 から読み取っています（%2 件受信）")
                               .arg(scannerPort_->Path())
                               .arg(scannedCodes_));
    hint_->clear();
    // All bytes gathered so far are read again together, because one character may be split
    // between two codes.
    ShowRead(ReadCertificateCodeBytes(scanned_), QStringLiteral("スキャナ"));
}

QAction* AddCertificateMenuItem(QMenu* tools) {
    return AddMenuItem(tools, "mnuCertificate", QStringLiteral("車検証読込(&K)..."),
                       QKeySequence(Qt::CTRL | Qt::Key_K));
}

frmCertificate* OpenCertificate(QWidget* owner, const InputSet& set) {
    // The window is created with the owner as its Qt parent and is returned while still open.
    auto* window = new frmCertificate(set, owner);
    window->ShowOver(owner);
    return window;
}

}  // namespace tarvelo
