#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "gui/kit/tooldialog.h"
#include "history/history.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

namespace tarvelo {

class HistorySearch;
struct HistorySearchAnswer;

// The history window "履歴": the shop's recorded fittings, newest first, found by one search
// box and a date range as the user types. "入力に読込み" gives the selected record's input
// file to the window it was opened from, "報告書" opens its report with its own number and
// date, "CSV 出力" writes the records listed, "削除" deletes the selected record for good
// after asking. The searches run on a thread of their own.
class frmHistory final : public ToolDialog {
  public:
    // Takes a recorded fitting's input file bytes into the window the history was opened
    // from; called after the history window has closed.
    using LoadInput = std::function<void(const QByteArray& inputFile)>;

    frmHistory(std::unique_ptr<History> history, const HistorySettings& settings, LoadInput load,
               QWidget* owner);
    ~frmHistory() override;

    // The records listed, newest first.
    const QList<HistoryRecord>& records() const { return records_; }
    // The question the window asks now: the search text, the date range and the shop.
    HistoryQuery Query() const;

  protected:
    // The down arrow in the search box goes on into the table, to its first row.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildSearchRow(bool byShop);
    QWidget* BuildTable();
    QWidget* BuildButtons();
    // Asks the search thread; the table changes when its answer comes.
    void Search();
    void Show(const HistorySearchAnswer& answer);
    // The record of the selected row, read again with its bytes; nothing, after saying
    // why, when it is gone or cannot be read.
    std::optional<HistoryRecord> SelectedRecord();
    void EnableButtons();

    void cmdLoad_Click();
    void cmdReport_Click();
    void cmdExport_Click();
    void cmdDelete_Click();

    std::unique_ptr<History> history_;
    LoadInput load_;
    QString ownShop_;
    QList<HistoryRecord> records_;
    HistorySearch* search_ = nullptr;
    QTimer* typing_ = nullptr;
    QLineEdit* text_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* shop_ = nullptr;
    QLabel* unsent_ = nullptr;
    QLabel* count_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* delete_ = nullptr;
};

// "履歴(&H)..." (Ctrl+H) in a "ツール(&T)" menu.
QAction* AddHistoryMenuItem(QMenu* tools);

// The history window over a window, for the shop's history as the settings name it. A history
// that cannot be opened is told in a warning with the reason, and no window opens.
frmHistory* OpenHistoryWindow(QWidget* owner, frmHistory::LoadInput load);

// The most records the window lists at once, newest first.
inline constexpr int kHistoryWindowRows = 500;

}  // namespace tarvelo
