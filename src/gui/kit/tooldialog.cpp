/*
 * Sets up the common frame of the program's extra dialogs: window flags, modality, font, deletion
 * on close and an F1 help shortcut. It then gives subclasses a builder for the button row and a
 * way to show the dialog over its owner.
 */
#include "gui/kit/tooldialog.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "gui/kit/controls.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/fonts.h"
#include "gui/kit/helpwindow.h"
#include "gui/kit/platform.h"

namespace tarvelo {

ToolDialog::ToolDialog(QWidget* owner, const QString& name, const QString& title,
                       const QString& helpPage)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      helpFile_(HelpPage(helpPage)) {
    setObjectName(name);
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    // The dialog deletes itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(UiFont(9));
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // The help page is resolved once in the constructor; F1 opens that page with the dialog as
    // owner.
    connect(help, &QShortcut::activated, this,
            [this] { CurrentPlatform().OpenHelp(this, helpFile_); });
}

QString ToolDialog::HelpFile() const {
    return helpFile_;
}

ToolDialog::ButtonRow ToolDialog::BuildButtonRow(const RowButton& action, const RowButton& close,
                                                 DefaultButton defaultButton,
                                                 std::initializer_list<RowButton> leading) {
    ButtonRow buttons;
    buttons.row = new QWidget(this);
    buttons.row->setObjectName(QStringLiteral("fraButtons"));
    // Only the chosen action or close button is default. The others have auto-default turned off
    // so that a focused button does not take Enter from it.
    const auto make = [&buttons](const RowButton& b, bool isDefault) {
        QPushButton* button = MakeButton(b.name, b.caption, UiFont(9), 28, buttons.row);
        button->setMinimumWidth(b.minimumWidth);
        if (isDefault) {
            button->setDefault(true);
        } else {
            button->setAutoDefault(false);
        }
        return button;
    };
    for (const RowButton& b : leading) buttons.leading << make(b, false);
    buttons.action = make(action, defaultButton == DefaultButton::Action);
    buttons.close = make(close, defaultButton == DefaultButton::Close);
    auto* layout = new QHBoxLayout(buttons.row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : buttons.leading) layout->addWidget(button);
    // The stretch pushes the action and close buttons to the right edge and keeps the leading
    // buttons on the left.
    layout->addStretch(1);
    layout->addWidget(buttons.action);
    layout->addWidget(buttons.close);
    // Close rejects the dialog, the same path Escape takes in a QDialog.
    connect(buttons.close, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void ToolDialog::ShowOver(QWidget* owner) {
    CentreOnOwner(this, owner);
    show();
}

}  // namespace tarvelo
