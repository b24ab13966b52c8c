#include "gui/kit/tooldialog.h"

#include <QKeySequence>
#include <QShortcut>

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
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(UiFont(9));
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { CurrentPlatform().OpenHelp(this, helpFile_); });
}

QString ToolDialog::HelpFile() const {
    return helpFile_;
}

void ToolDialog::ShowOver(QWidget* owner) {
    CentreOnOwner(this, owner);
    show();
}

}  // namespace tarvelo
