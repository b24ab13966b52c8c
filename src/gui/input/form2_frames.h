#pragma once

#include <QString>
#include <array>

#include "core/analysis/runanalysis.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvelo {

// One wheel frame of the input form: the six entries of one WheelTyreSpec.
struct WheelFrameLayout {
    const char* frame;  // "Frame1"
    const char* state;  // "変更前" or "変更後", as the tooltips say it
    const char* axle;   // "前輪" or "後輪"
    SpecControls controls;
    const char* sameAsFront;  // "Check1" on the rear frames, else nullptr
    const char* heading;      // the picture area on the frame's border
    const char* headingText;
};

struct WheelFrame {
    QGroupBox* frame = nullptr;
    QComboBox* rimDiameter = nullptr;
    QComboBox* rimWidth = nullptr;
    QComboBox* offsetDirection = nullptr;
    QLineEdit* offsetAmount = nullptr;
    QComboBox* tyreWidth = nullptr;
    QComboBox* aspectRatio = nullptr;
    QCheckBox* sameAsFront = nullptr;  // on the rear frames only
    QLabel* heading = nullptr;         // the picture area on the frame's border
};

WheelFrame BuildWheelFrame(const WheelFrameLayout& layout, QWidget* parent);

// A clearance frame: the left and right boxes of one axle side by side.
struct ClearanceFrameLayout {
    const char* frame;
    const char* caption;
    const char* axle;  // "前輪" or "後輪"
    const char* left;
    const char* right;
};
struct ClearanceFrame {
    QGroupBox* frame = nullptr;
    QLineEdit* left = nullptr;
    QLineEdit* right = nullptr;
};
ClearanceFrame BuildClearanceFrame(const ClearanceFrameLayout& layout, QWidget* parent);

// The wheel frames of the input form, in the order of the input set.
enum InputWheel : int { kBeforeFront, kBeforeRear, kAfterFront, kAfterRear };

// Every entry of the input form: the 24 of the four wheels and the four clearances.
struct InputEntries {
    std::array<WheelFrame, 4> wheels;        // by InputWheel
    std::array<QLineEdit*, 4> clearances{};  // by Corner
};

}  // namespace tarvelo
