#pragma once

#include <QColor>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <optional>

#include "core/analysis/inputset.h"
#include "gui/kit/frmabout.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarvelo {

class ResultPanel;

// A menu item that differs between the result sheet and the viewer.
struct SheetMenuItem {
    const char* name;
    QString caption;
    QKeySequence shortcut;
};

// What sets the result sheet and the viewer apart; everything else they share.
struct SheetWindowLook {
    const char* formName;  // "Form4", "Form7"
    QString prefix;        // of the fields: "F4_", "F7_"
    QString title;
    QString modeText;    // the status bar's first panel
    QString bannerText;  // the words of Image4 until its picture is loaded
    int bannerPicture;   // the picture of Image4
    const char* secondButtonName;
    QString secondButtonCaption;
    double secondButtonPoints;
    QColor background;  // of the window, both frames and both buttons; invalid: the style's
    const char* fileMenuName;
    SheetMenuItem firstItem;   // the file menu's first item, before the first rule
    SheetMenuItem secondItem;  // the item after that rule
    QString closeQuestion;     // asked by "トップメニューへ戻る(&C)"
    QString closeTitle;
    frmAbout::Edition edition;
};

// The window of the result sheet and of the viewer: the outer frame `Frame0` with the
// result panel, the legend, the bottom row with the banner, the second button, the verdict
// and "O K", the hidden notes panel, the status bar and the menus. "O K", "トップメニューへ
// 戻る(&C)", print, quit and help work alike in both; the window that builds on this one
// connects its second button and the two file-menu items of its own.
class SheetWindow : public QMainWindow {
  protected:
    explicit SheetWindow(const SheetWindowLook& look);

    ResultPanel* panel() const { return panel_; }
    QPushButton* secondButton() const { return secondButton_; }
    QAction* firstMenuItem() const { return firstItem_; }
    QAction* secondMenuItem() const { return secondItem_; }
    // The input set the sheet was made from: the report uses its exact values, load values
    // and details. A window without one (the viewer) reports the stored texts.
    void KeepInputSet(const InputSet& set) { inputSet_ = set; }
    // A window without a set keeps the report's details only for the file it shows.
    void ForgetReportDetails() { storedDetails_ = ReportDetails(); }

  private:
    void BuildMenus(const SheetWindowLook& look);
    void BuildBottomRow(const SheetWindowLook& look, QWidget* outer);
    void Paint(const QColor& background);
    void mnuReport_Click();

    QString closeQuestion_;
    QString closeTitle_;
    QGroupBox* outer_ = nullptr;  // Frame0
    QLabel* heading_ = nullptr;   // Image9, on Frame0's border
    QLabel* banner_ = nullptr;    // Image4
    ResultPanel* panel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* secondButton_ = nullptr;
    QAction* firstItem_ = nullptr;
    QAction* secondItem_ = nullptr;
    std::optional<InputSet> inputSet_;
    ReportDetails storedDetails_;
};

}  // namespace tarvelo
