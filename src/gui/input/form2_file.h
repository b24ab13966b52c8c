#pragma once

#include <QObject>
#include <QString>

#include "core/files/inputfile.h"

class QAction;
class QWidget;

namespace tarvelo {

class Form2;

// The input data file commands of the input form: "現入力データ保存(&S)..." saves the
// form's set, "Input Data 読込み(&O)..." reads a file into the form through the program's
// one reader of input files, so that the form holds what the command line reads.
// "前回の入力を開く(&L)" reads the entries the form held when it last closed, which
// KeepLastInput keeps. A file opened or saved goes first in the recent files.
class InputFileCommands final : public QObject {
  public:
    // The form's "O K" button takes the focus after a file is read.
    InputFileCommands(Form2* form, QAction* save, QAction* open, QAction* last, QWidget* okButton);

    // Reads the file into the form as the open command does after its dialog: a file that
    // cannot be read is reported and leaves the form as it was.
    void Open(const QString& path);
    // The same for a file already read.
    void Take(const QString& path, const InputFileRead& read);
    // The same for what was read from a recorded fitting, which names no file.
    void TakeRecord(const InputFileRead& read) { Put(read); }

    // Keeps the form's entries in the state folder's last.ipw. A form without a single
    // entry leaves the file as it was, and a failure to write it changes nothing: the form
    // closes all the same.
    void KeepLastInput();

  private:
    void mnuFileSave_Click();
    void mnuFileOpen_Click();
    void mnuFileLast_Click();
    // Puts what was read into the form; a refused file is reported, leaves the form as it
    // was and gives false.
    bool Put(const InputFileRead& read);

    Form2* form_;
    QWidget* okButton_;
};

}  // namespace tarvelo
