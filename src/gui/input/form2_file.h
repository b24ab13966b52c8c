#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace tarvelo {

class Form2;

// The input data file commands of the input form: "現入力データ保存(&S)..." saves the
// form's set, "Input Data 読込み(&O)..." reads a file into the form through the program's
// one reader of input files, so that the form holds what the command line reads.
class InputFileCommands final : public QObject {
  public:
    // The form's "O K" button takes the focus after a file is read.
    InputFileCommands(Form2* form, QAction* save, QAction* open, QWidget* okButton);

    // Reads the file into the form as the open command does after its dialog: a file that
    // cannot be read is reported and leaves the form as it was.
    void Open(const QString& path);

  private:
    void mnuFileSave_Click();
    void mnuFileOpen_Click();

    Form2* form_;
    QWidget* okButton_;
};

}  // namespace tarvelo
