#include "platform/ui/control.h"

#include <QMouseEvent>
#include <algorithm>

#include "platform/ui/desktop.h"
#include "platform/ui/screen.h"

namespace velkaro {

Control::Control(Control* container, const QString& name, Rect place)
    : Control(container, container->desktop_, container->screen_, name, place) {}

Control::Control(Desktop& desktop, Screen& screen, const QString& name, Rect place)
    : Control(&desktop.Stage(), desktop, screen, name, place) {}

Control::Control(QWidget* parent, Desktop& desktop, Screen& screen, const QString& name, Rect place)
    : QWidget(parent), desktop_(desktop), screen_(screen), place_(place) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_NoMousePropagation);
}

void Control::SetPlace(Rect place) {
  place_ = place;
  FollowScale();
}

void Control::SetEnabled(bool enabled) {
  // Left to itself the focus would move on to the next button, for a stray key to press.
  if (!enabled && hasFocus()) screen_.setFocus();
  setEnabled(enabled);
}

bool Control::IsWithinReach() const { return isVisible() && isEnabled() && !IsCovered(); }

bool Control::IsCovered() const {
  const QObjectList& siblings = parent()->children();
  return std::any_of(std::ranges::find(siblings, this) + 1, siblings.end(), [this](QObject* later) {
    const auto* cover = qobject_cast<QWidget*>(later);
    return cover != nullptr && cover->isVisible() && cover->geometry().contains(geometry());
  });
}

void Control::FollowScale() { setGeometry(CurrentScale().ToPixels(place_)); }

const Scale& Control::CurrentScale() const { return desktop_.CurrentScale(); }

QPixmap Control::Picture(const QString& name, QSize size) const {
  return desktop_.Picture(name, size).get();
}

void Control::Click() {
  if (on_click) on_click();
}

void Control::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) held_down_ = true;
  if (on_mouse_down) on_mouse_down(PointerAt(*event));
}

void Control::mouseMoveEvent(QMouseEvent* event) {
  if (on_mouse_move) on_mouse_move(PointerAt(*event));
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
  const bool was_held = event->button() == Qt::LeftButton && std::exchange(held_down_, false);
  if (on_mouse_up) on_mouse_up();
  // Since the press, a key or a timer may have covered this control or closed its screen.
  if (was_held && desktop_.childAt(event->scenePosition().toPoint()) == this) Click();
}

// The pointer stops at the desktop's edge, so that nothing can be dragged into the black margins
// and lost there.
Point Control::PointerAt(const QMouseEvent& event) const {
  const QWidget& stage = desktop_.Stage();
  const QRect bounds(mapFrom(&stage, QPoint()), stage.size());
  const QPoint at = event.position().toPoint();
  return {CurrentScale().ToTwips(std::clamp(at.x(), bounds.left(), bounds.right())),
          CurrentScale().ToTwips(std::clamp(at.y(), bounds.top(), bounds.bottom()))};
}

}  // namespace velkaro
