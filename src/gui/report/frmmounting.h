#pragma once

#include <QString>
#include <array>

#include "core/analysis/inputset.h"
#include "gui/kit/tooldialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace tarvelo {

// The mounting window "取付確認": the car's PCD, hub, fastening and thread, the wheel's PCD,
// bore, seat and pad, the nuts or bolts, each axle's spacer, a bolt-on spacer's own studs and
// the hub ring; and, as the values change, the mounting findings of each axle with their
// judgements. The report's old free texts of the mounting are shown in a note line. "O K"
// accepts the window with the values as its result; "キャンセル" and Escape reject it.
class frmMounting final : public ToolDialog {
  public:
    frmMounting(const InputSet& set, QWidget* owner);

    // The values as the window holds them: a value not given is 0 or none.
    MountingValues Result() const;

  private:
    struct PcdControls {
        QComboBox* holes = nullptr;
        QComboBox* circle = nullptr;
    };
    struct SpacerControls {
        QComboBox* kind = nullptr;
        QLineEdit* thickness = nullptr;
        QComboBox* count = nullptr;
    };

    QWidget* BuildCar();
    QWidget* BuildWheel();
    QWidget* BuildNuts();
    QWidget* BuildSpacers();
    QWidget* BuildRing();
    QWidget* BuildFindings();
    QLineEdit* LengthBox(const char* name, const QString& toolTip, double mm);
    PcdControls PcdLists(const char* holesName, const char* circleName, const QString& whose,
                         const Pcd& pcd, QWidget* parent);
    void PutValues(const MountingValues& m);
    // The findings of the values as they stand, and the caption of the nuts' length.
    void ShowFindings();

    PcdControls carPcd_;
    QLineEdit* hub_ = nullptr;
    QComboBox* fastening_ = nullptr;
    QComboBox* carThread_ = nullptr;
    QLineEdit* protrusion_ = nullptr;
    PcdControls wheelPcd_;
    QLineEdit* bore_ = nullptr;
    QComboBox* wheelSeat_ = nullptr;
    QLineEdit* pad_ = nullptr;
    QComboBox* nutThread_ = nullptr;
    QComboBox* nutSeat_ = nullptr;
    QComboBox* nutKind_ = nullptr;
    QLabel* nutDepthCaption_ = nullptr;
    QLineEdit* nutDepth_ = nullptr;
    std::array<SpacerControls, 2> spacers_;  // front, rear
    PcdControls spacerPcd_;
    QComboBox* spacerThread_ = nullptr;
    QLineEdit* spigot_ = nullptr;
    QLineEdit* ringOuter_ = nullptr;
    QLineEdit* ringInner_ = nullptr;
    QTableWidget* findings_ = nullptr;
    bool built_ = false;
};

}  // namespace tarvelo
