#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <initializer_list>

class QPushButton;

namespace tarvelo {

// A window the program adds beside its specified ones (the size finder, the fitment view,
// the load window): a fixed-size dialog with a title and a close box, modal over the whole
// program, in the program's font, destroyed when closed. F1 anywhere in it opens its own
// page of the help; Escape closes it, as its close button does.
class ToolDialog : public QDialog {
  public:
    // The page of the help that explains the window.
    QString HelpFile() const;

    // Shows the window centred on the window it is opened from, but never beyond the edges
    // of that window's screen.
    void ShowOver(QWidget* owner);

  protected:
    // `helpPage` is a page beside the help's contents: "sizefinder.html".
    ToolDialog(QWidget* owner, const QString& name, const QString& title, const QString& helpPage);

    // One button of the window's button row: its name, its caption and its least width.
    struct RowButton {
        QString name;
        QString caption;
        int minimumWidth = 100;
    };
    // Which button of the row Enter presses.
    enum class DefaultButton { Action, Close };
    struct ButtonRow {
        QWidget* row = nullptr;
        QPushButton* action = nullptr;
        QPushButton* close = nullptr;
        QList<QPushButton*> leading;
    };
    // The row of buttons at the foot of the window, against its right edge: the button that
    // does the window's work, then the one that closes it, as Escape does. Enter presses
    // the default button; the other leaves Enter alone. Buttons for the window's further
    // steps, if any, stand against its left edge, in the order given, and leave Enter
    // alone too. The window connects the action and the leading buttons.
    ButtonRow BuildButtonRow(const RowButton& action, const RowButton& close,
                             DefaultButton defaultButton,
                             std::initializer_list<RowButton> leading = {});

  private:
    QString helpFile_;
};

}  // namespace tarvelo
