#include "platform/ui/desktop.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/ui/task_bar.h"

namespace velkaro {
namespace {

// Nothing for the widgets of a dialog or a menu.
Screen* ScreenOf(QObject* target) {
  auto* widget = qobject_cast<QWidget*>(target);
  for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
    if (auto* control = dynamic_cast<Control*>(widget)) return &control->OwnScreen();
  }
  return nullptr;
}

}  // namespace

Desktop::Desktop(Clock& clock) : QWidget(nullptr, Qt::FramelessWindowHint), clock_(clock) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  QCoreApplication::instance()->installEventFilter(this);

  // Window managers leave out of Alt+Tab whatever is off the task bar, so a host who has turned to
  // another program could never come back.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          [this](const QWindow* focus) { ShowInTaskBar(*this, focus == nullptr); });
}

Desktop::~Desktop() { QCoreApplication::instance()->removeEventFilter(this); }

void Desktop::FillDisplay() {
  setGeometry(screen()->geometry());  // Without a window manager nobody else would.
  showFullScreen();
  activateWindow();
}

void Desktop::SwitchToDesignedSize() {
  if (!std::exchange(at_designed_size_, true)) Arrange();
}

void Desktop::End() {
  hide();
  QCoreApplication::exit(0);
}

std::shared_future<QPixmap> Desktop::Picture(const QString& name, QSize size) {
  return pictures_.Get(name, size, devicePixelRatio());
}

void Desktop::Load(Screen& screen) {
  screens_.insert(screens_.begin(), &screen);
  screen.Arrange(StageSize());
  screen.OnLoad();
}

void Desktop::Remove(Screen& screen) {
  std::erase(screens_, &screen);
  screen.Withdraw();
  screen.deleteLater();
  if (active_ != &screen) return;

  active_ = nullptr;
  const auto next = std::find_if(screens_.rbegin(), screens_.rend(),
                                 [](const Screen* open) { return open->isEnabled(); });
  if (next != screens_.rend()) Activate(**next);
}

void Desktop::BringToFront(Screen& screen) {
  if (screens_.back() != &screen || screen.isHidden()) {
    std::erase(screens_, &screen);
    screens_.push_back(&screen);
    screen.Raise();
  }
  if (screen.isEnabled()) Activate(screen);
}

void Desktop::Activate(Screen& screen) {
  if (std::exchange(active_, &screen) == &screen) return;
  screen.RestoreFocus();
  screen.OnActivate();
}

void Desktop::Arrange() {
  QRect area = rect();
  if (at_designed_size_) {
    const QSizeF designed = Scale().ToPixels(kDesignedSize);
    scale_ = Scale(std::min(width() / designed.width(), height() / designed.height()));
    const QSize size = scale_.ToPixels(kDesignedSize);
    area = {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
    pictures_.Clear();
  }
  stage_.setGeometry(area);
  for (Screen* screen : screens_) screen->Arrange(StageSize());
}

Size Desktop::StageSize() const {
  return {scale_.ToTwips(stage_.width()), scale_.ToTwips(stage_.height())};
}

bool Desktop::eventFilter(QObject* target, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return target->isWidgetType() && !AdmitKey(*static_cast<QKeyEvent*>(event), ScreenOf(target));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // At the window: by the time a press reaches a widget, it has moved the focus there.
      return target->isWindowType() && !AdmitPress(*static_cast<QMouseEvent*>(event), target);
    default:
      return false;
  }
}

bool Desktop::AdmitKey(const QKeyEvent& key, Screen* screen) {
  if (echoes_.IsEcho(key, screen, scale_)) return false;
  return screen == nullptr || (screen == active_ && screen->isEnabled());
}

bool Desktop::AdmitPress(const QMouseEvent& press, const QObject* window) {
  const bool ours = window == windowHandle();
  QWidget* widget = ours ? childAt(press.position().toPoint()) : nullptr;

  // Until all buttons are up, Qt gives every press to the widget that took the first, wherever the
  // pointer has gone and whatever has covered that widget since.
  if (press.buttons() == press.button()) {
    pressed_ = nullptr;
  } else if (ours && widget != pressed_) {
    return false;
  }

  Screen* screen = ScreenOf(widget);
  if (echoes_.IsEcho(press, screen, scale_)) return false;
  if (screen == nullptr) return true;
  if (!screen->isEnabled()) return false;
  pressed_ = widget;
  BringToFront(*screen);
  return true;
}

void Desktop::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (on_close_request) on_close_request();
}

void Desktop::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), Qt::black); }

void Desktop::resizeEvent(QResizeEvent* /*event*/) { Arrange(); }

}  // namespace velkaro
