#include "gui/kit/tooldialog.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "gui/kit/fonts.h"
#include "gui/kit/helpwindow.h"
#include "gui/kit/platform.h"

namespace tarvelo {

ToolDialog::ToolDialog(QWidget* owner, const QString& name, const QString& title,
                       const QString& helpPage)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      helpPage_(helpPage) {
    setObjectName(name);
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(UiFont(9));
}

QString ToolDialog::HelpFile() const {
    return QFileInfo(DefaultHelpFile()).dir().filePath(helpPage_);
}

void ToolDialog::ShowOver(QWidget* owner) {
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
    }
    move(frame.topLeft());
    show();
}

void ToolDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        CurrentPlatform().OpenHelp(this, HelpFile());
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tarvelo
