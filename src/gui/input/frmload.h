#pragma once

#include <array>

#include "core/analysis/inputset.h"
#include "gui/kit/tooldialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvelo {

// The load window "負荷能力・空気圧": for each axle the vehicle's specified pressure and the
// load index and standard of the tyre before and after the change, and, as the values
// change, whether the tyre after the change carries what the tyre before it carried and at
// what pressure. An estimate beside the analysis: the tyre maker's table decides. "O K"
// accepts the window once every value given is in range; "キャンセル" and Escape reject it.
class frmLoad final : public ToolDialog {
  public:
    // Shows the set's sizes and load values; the window opens over `owner`.
    explicit frmLoad(const InputSet& set, QWidget* owner = nullptr);

    // The values as the window holds them: a value not given, or refused, is 0 or none.
    LoadValues Result() const;

  private:
    // The controls of one axle.
    struct AxleControls {
        QLineEdit* pressure = nullptr;
        QLineEdit* indexBefore = nullptr;
        QLabel* maxBefore = nullptr;
        QComboBox* standardBefore = nullptr;
        QLineEdit* indexAfter = nullptr;
        QLabel* maxAfter = nullptr;
        QComboBox* standardAfter = nullptr;
        QLabel* capacityBefore = nullptr;
        QLabel* recommendedPressure = nullptr;
        QLabel* capacityAfter = nullptr;
        QLineEdit* judgement = nullptr;
        QLabel* comment = nullptr;
    };

    QWidget* BuildAxle(const QString& axle, const QString& suffix, const QString& sizes,
                       AxleControls& c);
    void PutValues(const AxleControls& c, const AxleLoadValues& values);
    AxleLoadValues AxleValues(const AxleControls& c) const;
    // The maximum loads and the result of each axle, from the values as they stand.
    void ShowResults();
    // A box whose text is not an accepted value is refused with the warning that names the
    // range, and emptied; false when one was.
    bool RefuseValueOutOfRange(QLineEdit* box);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void cmdOK_Click();

    std::array<AxleControls, 2> axles_;  // front, rear
    // The set the window was opened with; its load values are the window's while it is open.
    InputSet set_;
};

}  // namespace tarvelo
