/*
 * Draws push buttons, toggle buttons and groups of options, and gives them keys beside the mouse
 * handling they inherit. Button leaves its pressed look, its use of Enter and its click to virtual
 * methods, through which CheckButton turns it into a toggle. Options keep no list of their group
 * but look it up among their container's children, so their order there is also the order for the
 * arrow keys.
 */
#include "platform/ui/buttons.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/screen.h"

namespace velkaro {
namespace {

constexpr Colour kDisabledText{0x707070};
constexpr Colour kOptionDot{0xC85A00};

bool IsSpace(const QKeyEvent& event) {
  // A key held down goes on sending presses; counting those would click again and again.
  return event.key() == Qt::Key_Space && !event.isAutoRepeat();
}

}  // namespace

bool IsEnter(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && !event.isAutoRepeat();
}

Button::Button(Control* container, const QString& name, Rect place, const QString& caption,
               const ButtonStyle& style, Handler handler)
    : Captioned(container, name, place, caption,
                {.font = style.font,
                 .colour = style.text,
                 .align = Align::kCentre,
                 .right_to_left = true,
                 .middle = true}),
      background_(style.background),
      face_(style.face) {
  on_click = std::move(handler);
}

bool Button::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
      type == QEvent::MouseButtonRelease) {
    // The look depends on whether the button is held down, which the base class changes below.
    // This only schedules the painting, so it sees the new state.
    update();
  }
  return Captioned::event(event);
}

void Button::keyPressEvent(QKeyEvent* event) {
  if (IsSpace(*event) || (TakesEnter() && IsEnter(*event))) {
    Click();
  } else {
    // Lets the key travel on to the container, such as Enter on a CheckButton.
    event->ignore();
  }
}

void Button::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintFace(painter);

  // A button on a disabled screen keeps its looks.
  const bool disabled = !isEnabledTo(&OwnScreen());
  if (disabled) painter.fillRect(rect(), QColor(200, 200, 200, 190));
  if (LooksPressed()) painter.fillRect(rect(), QColor(0, 0, 40, 50));

  const int margin = LineWidth(2);
  const QRect inside = rect().adjusted(margin, margin, -margin, -margin);
  if (hasFocus()) {
    painter.setPen(QPen(QColor(0, 0, 40, 110), LineWidth(1), Qt::DotLine));
    // With a thin pen drawRect reaches one pixel further right and down than the rectangle, hence
    // the -1.
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
  }
  const int sink = LooksPressed() ? LineWidth(1) : 0;
  DrawText(painter, inside.translated(sink, sink), disabled ? kDisabledText : TextColour());
}

// The raised edge is what three fills leave of each other: shade everywhere, light except along
// the right and bottom, background inside. Swapping light and shade makes the button look pressed.
void Button::PaintFace(QPainter& painter) const {
  const QColor background = ToQColor(background_);
  // Also shows through wherever the picture is transparent.
  painter.fillRect(rect(), background);
  if (face_ != nullptr) {
    painter.drawPixmap(0, 0, Picture(face_, size()));
    return;
  }
  const QColor light = background.lighter(135);
  const QColor shade = background.darker(150);
  const int edge = LineWidth(1);
  painter.fillRect(rect(), LooksPressed() ? light : shade);
  painter.fillRect(rect().adjusted(0, 0, -edge, -edge), LooksPressed() ? shade : light);
  painter.fillRect(rect().adjusted(edge, edge, -edge, -edge), background);
}

// The state changes first, so a handler that asks IsChecked gets the new answer. SetChecked alone
// runs no handler.
void CheckButton::Click() {
  SetChecked(!checked_);
  Button::Click();
}

Option::Option(Control* container, const QString& name, Rect place, const QString& caption,
               Colour text)
    : Captioned(container, name, place, caption,
                {.colour = text, .align = Align::kRight, .right_to_left = true, .middle = true}) {}

// Takes in direct children only, so options in another container form a group of their own.
std::vector<Option*> Option::Group() const {
  std::vector<Option*> group;
  for (QObject* sibling : parent()->children()) {
    if (auto* option = dynamic_cast<Option*>(sibling)) group.push_back(option);
  }
  return group;
}

// Clears the others in the same pass that marks this one, so at most one stays selected. It does
// not run on_click, and neither does a click, which only comes here.
void Option::Select() {
  for (Option* option : Group()) option->Change(option->selected_, option == this);
}

void Option::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Left leads onwards because the layout runs from right to left.
  const bool onwards = key == Qt::Key_Left || key == Qt::Key_Down;
  if (onwards || key == Qt::Key_Right || key == Qt::Key_Up) {
    std::vector<Option*> group = Group();
    if (!onwards) std::ranges::reverse(group);
    const auto after = std::ranges::find(group, this) + 1;
    // Wraps around at the ends. With three options, Down on the third leads to the first; Up on
    // the first searches the reversed group, finds it last and leads to the third.
    Option& next = after == group.end() ? *group.front() : **after;
    next.Focus();
    next.Select();
  } else if (IsSpace(*event)) {
    Select();
  } else {
    event->ignore();
  }
}

void Option::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = 5.5 * CurrentScale().Zoom();
  const QPointF centre(width() - radius - LineWidth(1), height() / 2.0);

  painter.setPen(QPen(ToQColor(hasFocus() ? kOptionDot : TextColour()), LineWidth(1)));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, radius, radius);
  if (selected_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(kOptionDot));
    painter.drawEllipse(centre, radius * 0.6, radius * 0.6);
  }
  // The mark takes about 12 design pixels, 1 of margin and 11 across, so 16 leaves a gap of about
  // 4 before the caption.
  DrawText(painter, rect().adjusted(0, 0, -LineWidth(16), 0), TextColour());
}

}  // namespace velkaro
