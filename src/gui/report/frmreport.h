#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/analysis/reportentries.h"
#include "gui/kit/tooldialog.h"
#include "history/history.h"
#include "paint/reportcontent.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tarvelo {

// The report window "報告書": the details of the car and the customer, the report's number and
// the work record (作業記録), and beside them a preview of the report's pages that follows
// each keystroke. "PDF に保存" and "印刷" write the pages as they stand, drawing the next
// number from the counter when the number box is empty; "O K" accepts the window with the
// details and the work record as its result (the input form keeps them in its set),
// "キャンセル" and Escape leave them as they were. "取付確認" opens the mounting window over it
// for the set the report is of; "車検証読込" (Ctrl+K) the certificate window, whose values go
// into the detail boxes and the car's values that "O K" gives back. "履歴に記録(&H)" records
// the set with the report's number and date in the shop's history, and so does each print
// and PDF unless the settings turn it off.
class frmReport final : public ToolDialog {
  public:
    frmReport(const ReportContent& content, QWidget* owner);

    // The details, the work record and the car's values as the window holds them: what "O K"
    // gives back. The report's old free texts of the mounting are kept as they came.
    ReportEntries Result() const;
    // Lets the mounting window be opened and the history be written for the set the report
    // is of, and takes the set's car values; without a set (a result file's report) both
    // buttons stay disabled.
    void AllowMounting(const InputSet& set);
    // The report of a recorded fitting: its number stays as it was recorded (the box cannot
    // be changed and no number is drawn), as does its date.
    void FixNumber();
    // The mounting values as the mounting window last gave them back, or as the set had them:
    // what "O K" gives back beside the details.
    MountingValues Mounting() const;
    // The report as it would be saved now: the entries, the number and the shop as they
    // stand.
    ReportContent Content() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One box of a text, with its label for the messages and the rule it follows.
    struct TextBox {
        QLineEdit* box;
        QString label;
        QString (*problem)(const QString&);
    };

    QWidget* BuildDetails();
    QWidget* BuildWork();
    QWidget* BuildPreview();
    QWidget* BuildButtons();
    QLineEdit* AddTextBox(const char* name, const QString& label, const QString& text,
                          QString (*problem)(const QString&) = DetailTextProblem,
                          int maxLength = kReportTextMaxChars);
    QLineEdit* AddNumberBox(const char* name, int digits, int value);
    // Refuses a text the file could not keep as it is typed, naming the character, and puts
    // back what the box held before.
    void CheckTyped(QLineEdit* box);
    // Refuses a production week as soon as its first two digits are no week.
    void CheckTypedWeek(QLineEdit* box);
    // Refuses a pressure out of range, or a production week that is not one, when the user
    // leaves its box or presses "O K": warns and empties the box. True when it refused.
    bool RefuseValue(QLineEdit* box);
    ReportDetails Details() const;
    // The work record as the window holds it: only values that are accepted.
    WorkRecord Work() const;
    // Puts the next number of the counter into an empty number box, before the report is
    // written; the box left empty when the counter cannot be used.
    void DrawNumberIfEmpty();
    void UpdatePreview();
    // Reads the first registration in any form the window takes and shows it as it is kept
    // ("2016-03"); false, after saying why, for a text that is no month.
    bool TakeFirstRegistration();

    void cmdShop_Click();
    void cmdSavePdf_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdMounting_Click();
    void cmdRecord_Click();
    // The set as the window holds it, as the input file writer saves it, in the history with
    // the report's number (drawn first when the box is empty) and date.
    HistoryAdded Record();
    // After a print or a PDF: records unless the settings turn it off; a failure is told in
    // a warning and changes nothing of what was written.
    void RecordAfterWriting();
    void cmdCertificate_Click();

    ReportContent content_;
    bool built_ = false;
    std::optional<InputSet> set_;
    // The car's values from the certificate, kept in the set beside the details.
    CarValues car_;
    QPushButton* mounting_ = nullptr;
    QPushButton* record_ = nullptr;
    bool numberFixed_ = false;
    std::vector<TextBox> texts_;
    std::map<QLineEdit*, QString> accepted_;
    QLineEdit* number_ = nullptr;
    QLineEdit* customer_ = nullptr;
    QLineEdit* carName_ = nullptr;
    QLineEdit* modelCode_ = nullptr;
    QLineEdit* registration_ = nullptr;
    QLineEdit* chassisNumber_ = nullptr;
    QLineEdit* firstRegistration_ = nullptr;
    QLineEdit* odometer_ = nullptr;
    QLineEdit* staff_ = nullptr;
    std::vector<QLineEdit*> notes_;
    QLineEdit* torque_ = nullptr;
    // The work record, front before rear where it goes by axle, by Corner for the torque.
    std::array<QLineEdit*, 2> pressures_{};
    std::array<QCheckBox*, 4> torqueChecked_{};
    QLineEdit* wrench_ = nullptr;
    std::array<QLineEdit*, 2> tyreBrands_{};
    std::array<QLineEdit*, 2> tyreWeeks_{};
    std::array<QComboBox*, 2> tyreOrigins_{};
    std::array<QCheckBox*, kWorkItems> done_{};
    std::array<QLineEdit*, kDamageLines> damage_{};
    std::vector<QLabel*> pages_;
};

// "報告書(&R)..." (Ctrl+R) at the end of a "ツール(&T)" menu.
QAction* AddReportMenuItem(QMenu* tools);

// The report window over a window, for a report's content with the shop's settings; the
// caller may take its result when it is accepted.
frmReport* OpenReport(QWidget* owner, const ReportContent& content);

}  // namespace tarvelo
