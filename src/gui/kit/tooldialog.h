#pragma once

#include <QDialog>
#include <QString>

namespace tarvelo {

// A window the program adds beside its specified ones (the size finder, the load window):
// a fixed-size dialog with a title and a close box, modal over the whole program, in the
// program's font, destroyed when closed. F1 opens its own page of the help; Escape closes
// it, as its close button does.
class ToolDialog : public QDialog {
  public:
    // The page of the help that explains the window: the file of that name beside the
    // program's help contents.
    QString HelpFile() const;

    // Shows the window centred on the window it was opened from, but never beyond the
    // edges of that window's screen.
    void ShowOver(QWidget* owner);

  protected:
    ToolDialog(QWidget* owner, const QString& name, const QString& title, const QString& helpPage);
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString helpPage_;
};

}  // namespace tarvelo
