#include "gui/kit/textboxshortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tarvelo {

namespace {

// Watches the application's shortcut overrides while the window lives: a text box inside
// the window that would take the shortcut is not asked, so the shortcut goes to the window.
class ShortcutPass final : public QObject {
  public:
    ShortcutPass(QWidget* window, const QKeySequence& shortcut)
        : QObject(window), window_(window), shortcut_(shortcut) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget == window_ || !window_->isAncestorOf(widget)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Filtered out unaccepted, the override leaves the shortcut to run.
        return QKeySequence(key->keyCombination()) == shortcut_;
    }

  private:
    QWidget* window_;
    QKeySequence shortcut_;
};

}  // namespace

void PassShortcutThroughTextBoxes(QWidget* window, const QKeySequence& shortcut) {
    new ShortcutPass(window, shortcut);
}

}  // namespace tarvelo
