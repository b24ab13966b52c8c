#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "gui/kit/tooldialog.h"
#include "paint/reportcontent.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace tarvelo {

// The report window "報告書": the details of the car, the customer and the mounting, and
// beside them a preview of the report's pages that follows each keystroke. "PDF に保存" and
// "印刷" write the pages as they stand; "O K" accepts the window with the details as its
// result (the input form keeps them in its set), "キャンセル" and Escape leave them as they
// were.
class frmReport final : public ToolDialog {
  public:
    frmReport(const ReportContent& content, QWidget* owner);

    // The details as the window holds them: what "O K" gives back.
    ReportDetails Result() const;
    // The report as it would be saved now: the details and the shop as they stand.
    ReportContent Content() const;

  private:
    // One box of a text of the details, with its label for the messages.
    struct TextBox {
        QLineEdit* box;
        QString label;
    };

    QWidget* BuildDetails();
    QWidget* BuildPreview();
    QWidget* BuildButtons();
    QLineEdit* AddTextBox(const char* name, const QString& label, const QString& text);
    QLineEdit* AddNumberBox(const char* name, int digits, int value);
    // Refuses a text the file could not keep as it is typed, naming the character, and puts
    // back what the box held before.
    void CheckTyped(QLineEdit* box);
    void UpdatePreview();
    // Reads the first registration in any form the window takes and shows it as it is kept
    // ("2016-03"); false, after saying why, for a text that is no month.
    bool TakeFirstRegistration();

    void cmdShop_Click();
    void cmdSavePdf_Click();
    void cmdPrint_Click();
    void cmdOK_Click();

    ReportContent content_;
    std::vector<TextBox> texts_;
    std::map<QLineEdit*, QString> accepted_;
    QLineEdit* customer_ = nullptr;
    QLineEdit* carName_ = nullptr;
    QLineEdit* modelCode_ = nullptr;
    QLineEdit* registration_ = nullptr;
    QLineEdit* chassisNumber_ = nullptr;
    QLineEdit* firstRegistration_ = nullptr;
    QLineEdit* odometer_ = nullptr;
    QLineEdit* staff_ = nullptr;
    std::vector<QLineEdit*> notes_;
    QLineEdit* pcd_ = nullptr;
    QLineEdit* hub_ = nullptr;
    QLineEdit* nuts_ = nullptr;
    QLineEdit* torque_ = nullptr;
    QLineEdit* spacer_ = nullptr;
    std::vector<QLabel*> pages_;
};

// "報告書(&R)..." (Ctrl+R) at the end of a "ツール(&T)" menu.
QAction* AddReportMenuItem(QMenu* tools);

// The report window over a window, for a report's content with the shop's settings; the
// caller may take its result when it is accepted.
frmReport* OpenReport(QWidget* owner, const ReportContent& content);

}  // namespace tarvelo
