#pragma once

#include <optional>

#include "core/analysis/sizefinder.h"
#include "gui/kit/tooldialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {

class Form2;

// The size finder window: every tyre size that fits the car as the input form describes
// it before the change, front and rear, with the offsets each size can take and, for the
// rim width planned on each axle, only the sizes that rim suits. The chosen sizes (and
// that rim width) go into the form's entries for the state after the change.
class frmSizeFinder final : public ToolDialog {
  public:
    // Searches with the form's entries as they stand; the form must hold every entry the
    // search needs (MissingForSizes is empty).
    explicit frmSizeFinder(Form2* form);

  private:
    QWidget* BuildLimits();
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
    // "入力欄へ反映": the selected sizes into the form's entries after the change.
    void cmdApply_Click();

    Form2* form_;
    InputSet input_;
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

// "適合サイズ検索(&F)..." of the input form: the window, modal and centred on the form, or
// the form's warning when an entry the search needs is empty.
void OpenSizeFinder(Form2* form);

}  // namespace tarvelo
