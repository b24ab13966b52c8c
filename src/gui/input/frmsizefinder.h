#pragma once

#include <optional>

#include "core/analysis/analysis.h"
#include "core/analysis/sizechoice.h"
#include "core/analysis/sizefinder.h"
#include "gui/kit/tooldialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {

// The size finder window: every tyre size that fits the car as a set describes it before
// the change, front and rear, with the offsets each size can take and, for the rim width
// planned on each axle, only the sizes that rim suits. "入力欄へ反映" accepts the window
// with the sizes chosen (and that rim width), for the entries after the change.
class frmSizeFinder final : public ToolDialog {
  public:
    // Searches with the set's entries; the set must hold every entry the search needs
    // (MissingForSizes is empty). The window opens over `owner`.
    explicit frmSizeFinder(const InputSet& input, QWidget* owner = nullptr);

    // What "入力欄へ反映" gives back: the sizes selected in the tables, each with the rim
    // width of its axle's limit.
    ChosenSizes Result() const;

  private:
    QWidget* BuildLimits();
    QWidget* BuildRimLegend();
    QTableWidget* BuildTable(const char* name);
    QComboBox* BuildRimWidthList(const char* name, const QString& preset, QWidget* frame);
    SizeLimits Limits() const;
    // Searches again with the limits as they stand and refills both tables.
    void Search();
    void ShowAxle(QLabel* heading, QTableWidget* table, const QString& axle,
                  const AxleSizes& sizes);
    // The rim width chosen in a limit list, or nothing for "全て".
    static std::optional<double> RimWidthOf(const QComboBox* list);
    void UpdateApplyButton();

    InputSet input_;
    // The analysis of the form's entries the sizes start from.
    Analysis analysis_;
    SizeSearch search_;
    QComboBox* rimDiameter_ = nullptr;
    QComboBox* rimWidthFront_ = nullptr;
    QComboBox* rimWidthRear_ = nullptr;
    QComboBox* meterError_ = nullptr;
    QCheckBox* rule2007_ = nullptr;
    QLineEdit* minClearance_ = nullptr;
    QLineEdit* maxInward_ = nullptr;
    QLabel* frontHeading_ = nullptr;
    QLabel* rearHeading_ = nullptr;
    QTableWidget* front_ = nullptr;
    QTableWidget* rear_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace tarvelo
