#pragma once

#include <QMainWindow>
#include <vector>

#include "core/analysis/inputset.h"
#include "core/files/inputfile.h"
#include "gui/input/form2_frames.h"
#include "gui/input/form2_guidance.h"

class QAction;
class QGridLayout;
class QLabel;
class QPushButton;

namespace tarvelo {

class FieldGuidance;
class InputFileCommands;
struct GuidanceGeometry;

// Input mode: the wheels and tyres before and after the change and the measured fender
// clearances. The controls are the only copy of the entries; the set's load values, which
// no control of the form shows, are kept beside them.
class Form2 final : public QMainWindow {
  public:
    Form2();

    // The entries as they stand in the controls.
    InputSet CurrentInput() const;
    // Puts a set into the controls as the user would make the entries, so that every
    // reaction runs: the same-as-front boxes first (a ticked box empties and greys its
    // wheel), then each wheel from top to bottom, a direction list before its amount box,
    // then the clearances. A value that is not an item of its list leaves the list empty; a
    // box text the change check refuses is reported and leaves the box empty. The inverse of
    // CurrentInput. The set's load values and report details, which no control shows, are
    // kept beside them.
    void SetInput(const InputSet& set);
    // The same, putting the controls again only when the entries they show change.
    void TakeSet(const InputSet& set);
    // Applies a tool window's result (the sizes chosen, the load values, the report's
    // details) as its core function ApplyTo puts it into a set. Entries the result leaves as
    // they are stay untouched in their controls.
    template <typename Result>
    void Apply(const Result& result) {
        InputSet set = CurrentInput();
        result.ApplyTo(set);
        TakeSet(set);
    }

    // Reads an input data file into the form as "Input Data 読込み(&O)..." does after its
    // dialog: a file that cannot be read is reported and leaves the form as it was.
    void OpenInputFile(const QString& path);
    // The same for a file already read (the file named at start-up).
    void OpenInputFile(const QString& path, const InputFileRead& read);
    // The same for a recorded fitting's input file: its bytes, which name no file, so
    // nothing goes into the recent files.
    void OpenInputRecord(const QByteArray& inputFile);

    // Gives the focus to the first entry the analysis still needs, or to "O K" when the
    // form is complete.
    void FocusFirstMissingEntry();

    // Where the guidance panel's text lines and figures stand now.
    const GuidanceGeometry& ShownGuidance() const;

  protected:
    // However the form closes, its entries are kept for "前回の入力を開く(&L)".
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Menus {
        QAction* fileOpen;
        QAction* fileSave;
        QAction* fileLast;
        QAction* dataClear;
        QAction* fileClose;
        QAction* filePrint;
        QAction* fileExit;
        QAction* beforeSameFront;
        QAction* afterSameFront;
        QAction* sizeFinder;
        QAction* fitment;
        QAction* load;
        QAction* mounting;
        QAction* certificate;
        QAction* report;
        QAction* history;
    };
    Menus BuildMenus();
    // A block of two wheel frames side by side, front and rear, under a picture heading;
    // the grid leaves its second row to the caller.
    // A block of two wheel frames; its heading's picture area goes to `headingArea`.
    QGridLayout* BuildBlock(const char* name, const char* heading, const char* headingText,
                            InputWheel front, QLabel*& headingArea, QWidget* parent);
    QWidget* BuildBeforeBlock(QWidget* parent);
    QWidget* BuildAfterBlock(QWidget* parent);
    // The form's controls in its tab order: the 28 entries with the two same-as-front
    // boxes, then the three buttons.
    std::vector<QWidget*> TabOrder() const;

    // The reaction of an offset direction list to a change of its selection.
    void OffsetDirection_Change(InputWheel wheel);

    void Command1_Click();
    // "報告書(&R)...": the report of the entries, analysed as "O K" would; "O K" of the report
    // window keeps its details in the set, so that they are saved with the file.
    void mnuReport_Click();
    void mnuFileClose_Click();

    InputEntries entries_;
    // The values of the set that no control of the form shows (the load values, the report's
    // details, the work record and the mounting values), kept so that a file's values survive
    // opening and saving it again; data clear empties them, and leaving input mode discards them.
    UnshownValues unshown_;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    // the picture areas of the two blocks' headings and the banner by the buttons
    QLabel* beforeHeading_ = nullptr;
    QLabel* afterHeading_ = nullptr;
    QLabel* banner_ = nullptr;
    FieldGuidance* guidance_ = nullptr;
    InputFileCommands* fileCommands_ = nullptr;
};

}  // namespace tarvelo
