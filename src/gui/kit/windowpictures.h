#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <initializer_list>

class QLabel;
class QWidget;
class QWindow;

namespace tarvelo {

// One step of a window's picture loading: the embedded picture with this number goes into
// the window's picture area, and into a second one where a heading is shared by two frames.
struct PictureLoad {
    int resourceId;
    QLabel* area;
    QLabel* secondArea = nullptr;
};

// The pictures of one window, owned by it. Loads them, in the order given, into the areas
// the window built, and draws them afresh in the drawing for the screen whenever the window
// is shown or moves to a screen of another scale. The areas whose picture the window
// changes while it is open (the guidance panel's figures) are followed as well.
//
// A step without its area, or whose picture does not load, is a fault of the program: it
// is written to the log as a warning and kept in faults(), and the window goes on without
// that picture.
class WindowPictures final : public QObject {
  public:
    WindowPictures(QWidget* window, std::initializer_list<PictureLoad> loads,
                   std::initializer_list<QLabel*> changing = {});

    // One line for each fault: "Form1: picture 160 has no area".
    const QStringList& faults() const { return faults_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Fault(const QString& text);
    void FollowScreen();
    void Redraw();

    QWidget* window_;
    QList<QPointer<QLabel>> areas_;
    QPointer<QWindow> followed_;
    QStringList faults_;
};

}  // namespace tarvelo
