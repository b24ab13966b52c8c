/*
 * Builds the history window as a search row, a table of records and a button row, and keeps the
 * table in step with what the user asks. A change to the text, either date or the shop list
 * restarts a single-shot timer. When the timer fires, Search hands the current Query to a
 * HistorySearch, whose answer comes back through Show; Show refills records_ and the table, then
 * sets which buttons may be pressed. The load and report buttons read the selected record again
 * from history_ by its id. A record that has gone by then is reported, and the list is asked
 * again. OpenHistoryWindow opens the history before it builds the window, and builds none when the
 * history cannot be opened.
 */
#include "gui/report/frmhistory.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/analysis/analysis.h"
#include "core/files/datafile.h"
#include "core/files/inputfile.h"
#include "core/files/shopsettings.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/judgementcolours.h"
#include "gui/kit/menuitems.h"
#include "gui/kit/platform.h"
#include "gui/kit/warning.h"
#include "gui/report/frmhistory_search.h"
#include "gui/report/frmreport.h"
#include "gui/report/historyrecording.h"
#include "paint/reportcontent.h"

namespace tarvelo {

namespace {

// The title of the window, and of every warning the window shows.
const QString kWindowTitle = QStringLiteral("履歴");

// A keystroke waits this long for the next before the history is asked: a name typed fast
// asks once.
constexpr int kTypingPauseMs = 150;

// The table's columns in the order shown; kColumns is their count and sizes the table and its
// width array, so the header labels in BuildTable must follow this order.
enum Column { kDate, kNumber, kRegistration, kCustomer, kCar, kSizes, kJudgement, kColumns };

// The table's rows: one line, or two for a fitting whose rear sizes differ from the front.
constexpr int kRowHeight = 22;
// Used only for rows whose sizes cell holds a line break; every other row keeps the default
// kRowHeight.
constexpr int kTwoLineRowHeight = 36;

// "205/55R16 6.5J+45 → 215/45R17 7J+48"; each axle named on a line of its own when the rear
// differs.
QString SizesText(const HistoryRecord& r) {
    // An axle with neither size gives an empty text and is left out; one side alone still gets its
    // arrow, e.g. empty before and "215/45R17" after gives " → 215/45R17".
    const auto change = [](const QString& before, const QString& after) {
        if (before.isEmpty() && after.isEmpty()) return QString();
        return before + QStringLiteral(" → ") + after;
    };
    const QString front = change(r.frontBefore, r.frontAfter);
    const QString rear = change(r.rearBefore, r.rearAfter);
    // With no rear sizes, or a rear equal to the front (both "205/55R16 → 215/45R17"), one line
    // without axle names is shown.
    if (rear.isEmpty() || rear == front) return front;
    return QStringLiteral("前 %1\n後 %2").arg(front, rear);
}

// Only these three stored words have a level; any other text, empty included, gives none, and the
// judgement cell stays blank and uncoloured.
std::optional<Level> OverallLevel(const QString& overall) {
    if (overall == u"OK") return Level::Ok;
    if (overall == u"CHECK") return Level::Check;
    if (overall == u"NG") return Level::Ng;
    return std::nullopt;
}

// Each cell carries its own text as tooltip, so a text cut by the fixed column widths can still be
// read whole; vertical centring is added to whatever alignment is given.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setToolTip(text);
    return item;
}

// The line shown in the delete question: date and time, then whichever of number, registration and
// customer are not empty, joined by an ideographic space.
QString RecordLine(const HistoryRecord& r) {
    QStringList parts{r.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
    for (const QString& text : {r.number, r.registration, r.customer}) {
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral("　"));
}

}  // namespace

frmHistory::frmHistory(std::unique_ptr<History> history, const HistorySettings& settings,
                       LoadInput load, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmHistory"), kWindowTitle, QStringLiteral("history.html")),
      history_(std::move(history)),
      load_(std::move(load)),
      ownShop_(ReadShopDetails().name) {
    // The search row, table and buttons are built first because the connections below and the
    // first Search use text_, the dates, shop_, unsent_ and table_.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    // The shop filter is built only for a PostgreSQL history; with other drivers shop_ stays null
    // and the code that uses it checks for that.
    layout->addWidget(BuildSearchRow(settings.driver == HistorySettings::Driver::kPostgresql));
    layout->addWidget(BuildTable());
    count_ = CaptionLabel(QString(), this);
    count_->setObjectName(QStringLiteral("lblCount"));
    // A long reason never widens the window: it is cut, and whole in the tooltip.
    count_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(count_);
    layout->addWidget(BuildButtons());

    typing_ = new QTimer(this);
    typing_->setSingleShot(true);
    typing_->setInterval(kTypingPauseMs);
    // Every keystroke restarts the 150 ms timer, so Search runs only once typing pauses for that
    // long.
    connect(typing_, &QTimer::timeout, this, &frmHistory::Search);
    // The search object gets its own copy of the settings and opens a history of its own on its
    // thread; history_ stays with this window for reads and deletes.
    search_ = new HistorySearch(settings, this,
                                [this](const HistorySearchAnswer& answer) { Show(answer); });
    // qOverload picks the no-argument start(), so the text or date the signal carries is dropped.
    connect(text_, &QLineEdit::textChanged, typing_, qOverload<>(&QTimer::start));
    for (QDateEdit* date : {from_, to_})
        connect(date, &QDateEdit::dateChanged, typing_, qOverload<>(&QTimer::start));
    if (shop_ != nullptr)
        connect(shop_, &QComboBox::currentIndexChanged, typing_, qOverload<>(&QTimer::start));

    // The unsent count is read here so the label is right before the first answer arrives; each
    // answer in Show sets it again.
    const int unsent = history_->Unsent();
    unsent_->setText(QStringLiteral("未送信 %1 件").arg(unsent));
    unsent_->setVisible(unsent > 0);
    // Sized once all parts are in, and fixed: the window cannot be resized.
    setFixedSize(sizeHint());
    text_->setFocus();
    // The first search runs at once rather than after the typing pause, so the list fills as the
    // window opens.
    Search();
}

frmHistory::~frmHistory() = default;

QWidget* frmHistory::BuildSearchRow(bool byShop) {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("fraSearch"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    text_ = MakeTextBox(QStringLiteral("txtSearch"), QString(), 100, row);
    text_->setMinimumWidth(280);
    text_->setClearButtonEnabled(true);
    // Lets eventFilter take the down arrow from the search box.
    text_->installEventFilter(this);
    text_->setPlaceholderText(
        QStringLiteral("登録番号・お客様名・車台番号・型式・車名・番号・サイズ"));
    text_->setToolTip(
        QStringLiteral("入力した文字を含む記録を探します。空白とハイフンは区別しません。"));
    line->addWidget(CaptionLabel(QStringLiteral("検索"), row));
    line->addWidget(text_, 1);
    line->addSpacing(8);

    // The range starts one year back and ends today.
    const QDate today = QDate::currentDate();
    const auto dateBox = [row](const char* name, const QDate& date, const QString& toolTip) {
        auto* box = new QDateEdit(date, row);
        box->setObjectName(QString::fromLatin1(name));
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        box->setCalendarPopup(true);
        box->setFont(UiFont(9));
        box->setToolTip(toolTip);
        return box;
    };
    from_ = dateBox("dtpFrom", today.addYears(-1), QStringLiteral("この日から"));
    to_ = dateBox("dtpTo", today, QStringLiteral("この日まで"));
    line->addWidget(CaptionLabel(QStringLiteral("期間"), row));
    line->addWidget(from_);
    line->addWidget(CaptionLabel(QStringLiteral("～"), row));
    line->addWidget(to_);

    // Item 0 means every shop, and Query sends no shop for it; the own shop follows when it has a
    // name, and Show adds each other shop as its records appear.
    if (byShop) {
        QStringList shops{QStringLiteral("全店舗")};
        if (!ownShop_.isEmpty()) shops << ownShop_;
        shop_ =
            MakeList(QStringLiteral("cboShop"), QStringLiteral("店舗で絞り込みます"), shops, row);
        shop_->setCurrentIndex(0);
        shop_->setMinimumWidth(200);
        line->addSpacing(8);
        line->addWidget(CaptionLabel(QStringLiteral("店舗"), row));
        line->addWidget(shop_);
    }
    // Stays hidden until an unsent count above zero is set.
    unsent_ = CaptionLabel(QString(), row, 9, true);
    unsent_->setObjectName(QStringLiteral("lblUnsent"));
    unsent_->setStyleSheet(QStringLiteral("color: #c00000;"));
    unsent_->setToolTip(
        QStringLiteral("サーバーに接続できなかった記録です。次に接続したときに送信します。"));
    line->addSpacing(8);
    line->addWidget(unsent_);
    return row;
}

QWidget* frmHistory::BuildTable() {
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("grdHistory"));
    table_->setFont(UiFont(9));
    table_->setHorizontalHeaderLabels({QStringLiteral("日付"), QStringLiteral("番号"),
                                       QStringLiteral("登録番号"), QStringLiteral("お客様名"),
                                       QStringLiteral("車名"), QStringLiteral("変更前 → 変更後"),
                                       QStringLiteral("判定")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    // Widths in Column order. Their sum plus the frame and 20 px fixes the table's width: 910 + 20
    // = 930 px plus two frame widths.
    constexpr int kWidths[kColumns] = {120, 100, 130, 100, 100, 300, 60};
    for (int column = 0; column < kColumns; ++column)
        table_->setColumnWidth(column, kWidths[column]);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    int width = 2 * table_->frameWidth() + 20;
    for (int w : kWidths) width += w;
    // The height fits the header and sixteen one-line rows; more rows scroll.
    table_->setFixedSize(width, table_->horizontalHeader()->sizeHint().height() + 16 * kRowHeight +
                                    2 * table_->frameWidth());
    connect(table_, &QTableWidget::itemSelectionChanged, this, &frmHistory::EnableButtons);
    // A double-click on a row does what the load button does.
    connect(table_, &QTableWidget::cellDoubleClicked, this, &frmHistory::cmdLoad_Click);
    return table_;
}

QWidget* frmHistory::BuildButtons() {
    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdLoad"), QStringLiteral("入力に読込み")},
        {QStringLiteral("cmdClose"), QStringLiteral("閉じる")}, DefaultButton::Action,
        {{QStringLiteral("cmdReport"), QStringLiteral("報告書")},
         {QStringLiteral("cmdExport"), QStringLiteral("CSV 出力")},
         {QStringLiteral("cmdDelete"), QStringLiteral("削除")}});
    loadButton_ = buttons.action;
    report_ = buttons.leading[0];
    export_ = buttons.leading[1];
    delete_ = buttons.leading[2];
    loadButton_->setToolTip(QStringLiteral("選択した記録の入力データを入力画面に読み込みます"));
    report_->setToolTip(QStringLiteral("選択した記録の報告書を、記録した番号と日付で開きます"));
    export_->setToolTip(QStringLiteral("一覧の記録を CSV ファイルに書き出します"));
    delete_->setToolTip(QStringLiteral("選択した記録を履歴から削除します"));
    connect(loadButton_, &QPushButton::clicked, this, &frmHistory::cmdLoad_Click);
    connect(report_, &QPushButton::clicked, this, &frmHistory::cmdReport_Click);
    connect(export_, &QPushButton::clicked, this, &frmHistory::cmdExport_Click);
    connect(delete_, &QPushButton::clicked, this, &frmHistory::cmdDelete_Click);
    EnableButtons();
    return buttons.row;
}

// Only the down arrow in the search box, and only with at least one row, is taken. Returning true
// keeps the line edit from seeing the key; with an empty table the key is handled as usual.
bool frmHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && table_->rowCount() > 0) {
        table_->setFocus(Qt::OtherFocusReason);
        table_->selectRow(0);
        return true;
    }
    return ToolDialog::eventFilter(watched, event);
}

HistoryQuery frmHistory::Query() const {
    HistoryQuery query;
    query.text = text_->text();
    query.from = from_->date();
    query.to = to_->date();
    // A shop goes into the query only when a real shop is chosen; index 0, every shop, leaves it
    // unset.
    if (shop_ != nullptr && shop_->currentIndex() > 0) query.shop = shop_->currentText();
    query.limit = kHistoryWindowRows;
    return query;
}

void frmHistory::Search() {
    // Stopping the timer keeps a search started directly (at opening or after a delete) from being
    // followed by a second one from a keystroke still waiting.
    typing_->stop();
    search_->Ask(Query());
}

void frmHistory::Show(const HistorySearchAnswer& answer) {
    unsent_->setText(QStringLiteral("未送信 %1 件").arg(answer.unsent));
    unsent_->setVisible(answer.unsent > 0);
    // Rows of an earlier answer would pass for what the history holds now.
    records_ = answer.records.value_or(QList<HistoryRecord>());
    table_->clearSelection();
    // Emptying the table first drops the old items and any two-line row heights, so the rows made
    // next all start at the default height.
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(records_.size()));
    QFont bold = table_->font();
    bold.setBold(true);
    for (int row = 0; row < records_.size(); ++row) {
        const HistoryRecord& r = records_[row];
        table_->setItem(row, kDate,
                        Cell(r.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        table_->setItem(row, kNumber, Cell(r.number));
        table_->setItem(row, kRegistration, Cell(r.registration));
        table_->setItem(row, kCustomer, Cell(r.customer));
        table_->setItem(row, kCar, Cell(r.carName));
        const QString sizes = SizesText(r);
        table_->setItem(row, kSizes, Cell(sizes));
        // Only rows with both axles named are made taller.
        if (sizes.contains(u'\n')) table_->setRowHeight(row, kTwoLineRowHeight);
        const std::optional<Level> level = OverallLevel(r.overall);
        QTableWidgetItem* judgement = Cell(level ? LevelText(*level) : QString(), Qt::AlignCenter);
        if (level) {
            judgement->setBackground(ToQColor(LevelColour(*level)));
            judgement->setFont(bold);
        }
        // The findings, one per line, replace the tooltip Cell set on the judgement cell.
        if (!r.findings.isEmpty()) judgement->setToolTip(r.findings.join(u'\n'));
        table_->setItem(row, kJudgement, judgement);
        // The shops met so far can be chosen in the filter.
        if (shop_ != nullptr && !r.shop.isEmpty() && shop_->findText(r.shop) < 0)
            shop_->addItem(r.shop);
    }
    // A failed search shows its reason, which also goes into the tooltip because a long one is
    // cut. An answer that reaches the query's limit of kHistoryWindowRows asks the user to narrow
    // the search. Any other answer shows just the count.
    if (!answer.records) {
        count_->setText(QStringLiteral("履歴を読み込めませんでした：") + answer.problem);
        count_->setToolTip(count_->text());
    } else if (records_.size() >= kHistoryWindowRows) {
        count_->setText(QStringLiteral("新しい順に %1 件を表示しています。検索する文字か期間で"
                                       "絞り込んでください。")
                            .arg(records_.size()));
    } else {
        count_->setText(QStringLiteral("%1 件").arg(records_.size()));
    }
    EnableButtons();
}

void frmHistory::EnableButtons() {
    // Load, report and delete need a selected row; export only needs a non-empty list.
    const bool selected = !table_->selectedItems().isEmpty();
    for (QPushButton* button : {loadButton_, report_, delete_}) button->setEnabled(selected);
    export_->setEnabled(!records_.isEmpty());
}

// With single selection, the first range's top row is the selected row.
std::optional<HistoryRecord> frmHistory::SelectedRecord() {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty()) return std::nullopt;
    const int row = ranges.front().topRow();
    // A selection that points past records_ gives nothing and shows no warning.
    if (row < 0 || row >= records_.size()) return std::nullopt;
    // The row's id is read again from this window's own history. A failed read with an empty
    // problem is taken to mean the record is gone; either way the user is told, and the list is
    // asked again.
    std::optional<HistoryRecord> record = history_->Get(records_[row].id);
    if (record) return record;
    const QString problem = history_->problem();
    WarnFileFailed(this, kWindowTitle, QStringLiteral("記録を読み込めませんでした。"),
                   problem.isEmpty() ? QStringLiteral("この記録は削除されています。") : problem);
    Search();
    return std::nullopt;
}

// The window closes before the set goes in: the window it was opened from may itself give
// way to the input form.
void frmHistory::cmdLoad_Click() {
    const std::optional<HistoryRecord> record = SelectedRecord();
    if (!record) return;
    // The function is copied to a local first, so calling it does not rely on this window's
    // members after close().
    const LoadInput load = load_;
    close();
    load(record->input);
}

void frmHistory::cmdReport_Click() {
    const std::optional<HistoryRecord> record = SelectedRecord();
    if (!record) return;
    // The recorded input is applied over an empty set, so nothing of the input now open leaks into
    // the report.
    const InputSet set = ApplyInputFile(ParseInputFile(record->input), InputSet{});
    const std::optional<Analysis> analysis = CompleteAnalysisOrWarning(this, set);
    // Without a complete analysis no report opens.
    if (!analysis) return;
    ReportContent content = ReportContentOf(set, *analysis);
    // The report keeps the recorded number and the date it was recorded, not today's.
    content.number = record->number;
    content.date = record->recordedAt.date();
    frmReport* window = OpenReport(this, content);
    window->AllowMounting(set);
    window->FixNumber();
}

void frmHistory::cmdExport_Click() {
    Platform::FileDialog dialog;
    dialog.title = QStringLiteral("CSV 出力");
    dialog.presetName = QStringLiteral("履歴_%1.csv")
                            .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    dialog.filter = QStringLiteral("CSV(*.csv)");
    dialog.confirmOverwrite = true;
    const std::optional<QString> path = CurrentPlatform().ChooseSaveFile(this, dialog);
    // A cancelled dialog or an empty path writes nothing.
    if (!path || path->isEmpty()) return;
    // Only the listed rows are written, so the file holds at most kHistoryWindowRows records, and
    // the ones matching the current search.
    const QString error = SaveDataFile(*path, HistoryCsv(records_));
    if (!error.isEmpty())
        WarnFileFailed(this, kWindowTitle, QStringLiteral("CSV ファイルを保存できませんでした。"),
                       error);
}

// A customer may ask for their data to be erased: the record goes for good, bytes and all.
void frmHistory::cmdDelete_Click() {
    // Deleting needs only the id, so the record is not read again as SelectedRecord does.
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty()) return;
    const HistoryRecord& record = records_[ranges.front().topRow()];
    // The question defaults to No, so Enter alone does not delete.
    const Platform::Message question{
        Platform::Icon::Exclamation, Platform::Buttons::YesNo, Platform::Answer::No, kWindowTitle,
        QStringLiteral("次の記録を履歴から削除します。削除した記録は元に戻せません。"
                       "よろしいですか？　　\n\n") +
            RecordLine(record)};
    if (CurrentPlatform().ShowMessage(this, question) != Platform::Answer::Yes) return;
    // A failed delete with no problem text is taken to mean the record was already gone.
    if (!history_->Delete(record.id)) {
        const QString problem = history_->problem();
        WarnFileFailed(
            this, kWindowTitle, QStringLiteral("記録を削除できませんでした。"),
            problem.isEmpty() ? QStringLiteral("この記録は削除されています。") : problem);
    }
    // The list is asked again whether the delete worked or not, so it shows what the history now
    // holds.
    Search();
}

QAction* AddHistoryMenuItem(QMenu* tools) {
    return AddMenuItem(tools, "mnuHistory", QStringLiteral("履歴(&H)..."),
                       QKeySequence(Qt::CTRL | Qt::Key_H));
}

frmHistory* OpenHistoryWindow(QWidget* owner, frmHistory::LoadInput load) {
    // The settings are read on each opening, and the history is opened here on the window's thread
    // before anything is built.
    const HistorySettings settings = ShopHistorySettings();
    QString problem;
    std::unique_ptr<History> history = History::Open(settings, &problem);
    if (!history) {
        WarnFileFailed(owner, kProgramTitle, QStringLiteral("履歴を開けませんでした。"), problem);
        return nullptr;
    }
    auto* window = new frmHistory(std::move(history), settings, std::move(load), owner);
    window->ShowOver(owner);
    return window;
}

}  // namespace tarvelo
