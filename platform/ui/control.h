#pragma once

#include <QWidget>
#include <functional>

#include "platform/clock.h"
#include "platform/ui/geometry.h"

namespace velkaro {

class Desktop;
class Screen;

// Anything with a place on a screen. Among the controls of one container, the one made later lies
// in front. A control keeps the mouse events over it, whether or not it handles them.
class Control : public QWidget {
 public:
  // Is given the pointer's distance from the control's corner.
  using MouseHandler = std::function<void(Point)>;

  Handler on_click;
  MouseHandler on_mouse_down;  // Captures the mouse until the release.
  MouseHandler on_mouse_move;
  Handler on_mouse_up;

  Rect Place() const { return place_; }
  void SetPlace(Rect place);
  void SetVisible(bool visible) { setVisible(visible); }
  void SetEnabled(bool enabled);
  void Focus() { setFocus(Qt::TabFocusReason); }

  // Shown, enabled and not covered.
  bool IsWithinReach() const;
  Screen& OwnScreen() const { return screen_; }

  // Brings everything that is measured in pixels into line with the desktop's scale.
  virtual void FollowScale();

 protected:
  Control(Control* container, const QString& name, Rect place);

  // A control that lies on the desktop itself: a screen or its frame.
  Control(Desktop& desktop, Screen& screen, const QString& name, Rect place);

  Desktop& OwnDesktop() const { return desktop_; }
  const Scale& CurrentScale() const;
  QPixmap Picture(const QString& name, QSize size) const;

  // A line's width on the display, given its width in pixels of the design.
  int LineWidth(int designed) const { return CurrentScale().ToPixels(designed * kTwipsPerPixel); }

  bool IsHeldDown() const { return held_down_; }
  virtual void Click();

  // Changes something that shows, and repaints only if it is a change.
  template <typename T>
  bool Change(T& property, const T& value) {
    if (property == value) return false;
    property = value;
    update();
    return true;
  }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Control(QWidget* parent, Desktop& desktop, Screen& screen, const QString& name, Rect place);

  bool IsCovered() const;
  Point PointerAt(const QMouseEvent& event) const;

  Desktop& desktop_;
  Screen& screen_;
  Rect place_;
  bool held_down_ = false;
};

}  // namespace velkaro
