/*
 * Runs a screen's life on the desktop: its first place, centring, raising, keyboard focus,
 * painting and closing. Arrange settles the screen's own place first and then has the controls
 * inside it and its frame follow the scale. Keys that reach keyPressEvent try the default button
 * before OnCharacter. Close runs OnClose, stops the components and hands the screen to the desktop
 * for removal.
 */
#include "platform/ui/screen.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/buttons.h"
#include "platform/ui/component.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window_frame.h"

namespace velkaro {
namespace {

constexpr Size kPointerSize{32 * kTwipsPerPixel, 32 * kTwipsPerPixel};

// A maximised screen starts with an empty rectangle; Arrange gives it its size.
Rect FirstPlace(const Placement& placement) {
  const auto* framed = std::get_if<Framed>(&placement);
  const Centred* size = framed != nullptr ? &framed->inside : std::get_if<Centred>(&placement);
  return size != nullptr ? Rect{0, 0, size->width, size->height} : Rect{};
}

Qt::CursorShape ToCursorShape(Pointer pointer) {
  switch (pointer) {
    case Pointer::kCrossHair:
      return Qt::CrossCursor;
    case Pointer::kNoDrop:
      return Qt::ForbiddenCursor;
    case Pointer::kMove:
      return Qt::SizeAllCursor;
    case Pointer::kArrow:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

Screen::Screen(Desktop& desktop, const QString& name, const Placement& placement)
    : Control(desktop, *this, name, FirstPlace(placement)),
      maximised_(std::holds_alternative<Maximised>(placement)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (const auto* framed = std::get_if<Framed>(&placement)) {
    frame_ = new WindowFrame(desktop, *this, framed->title);
  }
}

Screen::~Screen() { delete frame_.data(); }

void Screen::Close() {
  // Set before OnClose runs, so a Close called from inside OnClose returns at once.
  if (std::exchange(closed_, true)) return;
  OnClose();
  // Comes after OnClose, so that a component which OnClose starts is stopped too.
  for (QObject* child : children()) {
    if (auto* component = dynamic_cast<Component*>(child)) component->Stop();
  }
  OwnDesktop().Remove(*this);
}

void Screen::FollowScale() {
  Control::FollowScale();
  if (frame_) frame_->SetPlace(frame_->Around(Place()));
}

void Screen::SetBackground(Colour colour, const QString& picture) {
  background_ = colour;
  picture_ = picture;
}

void Screen::SetPointer(Pointer pointer) { setCursor(ToCursorShape(pointer)); }

void Screen::SetPointer(const QString& picture) {
  const int tip = LineWidth(1);
  setCursor(QCursor(Picture(picture, CurrentScale().ToPixels(kPointerSize)), tip, tip));
}

void Screen::SetTabOrder(std::vector<Control*> controls) {
  tab_order_ = std::move(controls);
  for (Control* control : tab_order_) control->setFocusPolicy(Qt::StrongFocus);
}

void Screen::Arrange(Size desktop) {
  if (maximised_) {
    SetPlace({0, 0, desktop.width, desktop.height});
  } else {
    // Centres the frame's outer edge, not the screen itself. With a desktop 12000 wide and an
    // outside at left -100 with width 5000, the screen moves by 3500 + 100 = 3600, which puts the
    // outside at 3500.
    const Rect outside = frame_ ? frame_->Around(Place()) : Place();
    SetPlace(Place().Moved((desktop.width - outside.width) / 2 - outside.left,
                           (desktop.height - outside.height) / 2 - outside.top));
  }

  QList<QWidget*> parts = findChildren<QWidget*>();
  if (frame_) parts += frame_->findChildren<QWidget*>();
  for (QWidget* part : parts) {
    if (auto* control = dynamic_cast<Control*>(part)) control->FollowScale();
  }
}

void Screen::Raise() {
  // The frame goes up first, so that the screen ends above it.
  if (frame_) {
    frame_->raise();
    frame_->show();
  }
  raise();
  show();
}

void Screen::Withdraw() {
  if (frame_) frame_->hide();
  hide();
}

void Screen::RestoreFocus() {
  if (QWidget* last = focusWidget()) {
    last->setFocus();
  } else if (tab_order_.empty()) {
    setFocus();
  } else {
    tab_order_.front()->setFocus();
  }
}

bool Screen::focusNextPrevChild(bool next) {
  std::vector<Control*> order = tab_order_;
  if (!next) std::ranges::reverse(order);
  // The focus sits on a control's proxy where it has one, so that is what must be compared.
  const auto current = std::ranges::find(order, focusWidget(), [](Control* control) {
    return control->focusProxy() != nullptr ? control->focusProxy() : control;
  });
  // Puts the focused control last. With A, B, C and the focus on B, the search runs C, A, B, or A,
  // C, B when going backwards.
  if (current != order.end()) std::rotate(order.begin(), current + 1, order.end());

  const auto target = std::ranges::find_if(order, &Control::IsWithinReach);
  if (target == order.end()) return false;
  (*target)->Focus();
  return true;
}

void Screen::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(*event) && default_button_ != nullptr && default_button_->IsWithinReach()) {
    default_button_->Click();
  } else if (!event->text().isEmpty() && event->key() != Qt::Key_Delete) {
    OnCharacter();
  }
}

void Screen::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The screen is marked opaque, so whatever the picture does not cover has to be filled with the
  // colour.
  QRegion bare = rect();
  if (!picture_.isEmpty()) {
    const QSize size = CurrentScale().ToPixels(Desktop::kDesignedSize);
    const QPixmap picture = Picture(picture_, size);
    if (picture.hasAlphaChannel()) {
      painter.fillRect(QRect({}, size), ToQColor(background_));
    }
    painter.drawPixmap(0, 0, picture);
    bare -= QRect({}, size);
  }
  for (const QRect& part : bare) painter.fillRect(part, ToQColor(background_));
}

}  // namespace velkaro
