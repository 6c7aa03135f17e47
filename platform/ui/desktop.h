#pragma once

#include <QWidget>
#include <vector>

#include "platform/clock.h"
#include "platform/ui/echo_filter.h"
#include "platform/ui/geometry.h"
#include "platform/ui/pictures.h"
#include "platform/ui/screen.h"

namespace velkaro {

// The program's one real window. It stacks the screens and decides which of them is active, so
// that the game behaves the same under every window manager, and under none.
class Desktop : public QWidget {
 public:
  static constexpr Size kDesignedSize{12000, 9000};

  explicit Desktop(Clock& clock);
  ~Desktop() override;

  // Runs in place of closing anything when the user's own desktop asks the window to close.
  Handler on_close_request;

  void FillDisplay();

  // From now on the desktop has its designed size, magnified as far as the display allows.
  void SwitchToDesignedSize();

  // Ends the program. No screen's OnClose runs.
  void End();

  // The open screen of that type, if there is one.
  template <typename S>
  S* Find() const {
    for (Screen* screen : screens_) {
      if (auto* found = dynamic_cast<S*>(screen)) return found;
    }
    return nullptr;
  }

  // For a screen that is known to be open.
  template <typename S>
  S& Get() const {
    S* screen = Find<S>();
    if (screen == nullptr) qFatal("A closed screen was asked for.");
    return *screen;
  }

  // Brings the screen of that type to the front and activates it, first loading it from these
  // arguments if it is closed.
  template <typename S, typename... Arguments>
  S& Show(Arguments&&... arguments) {
    S* screen = Find<S>();
    if (screen == nullptr) {
      screen = new S(std::forward<Arguments>(arguments)...);
      Load(*screen);
    }
    BringToFront(*screen);
    return *screen;
  }

  // From back to front.
  const std::vector<Screen*>& OpenScreens() const { return screens_; }

  QWidget& Stage() { return stage_; }
  Clock& OwnClock() const { return clock_; }
  const Scale& CurrentScale() const { return scale_; }
  std::shared_future<QPixmap> Picture(const QString& name, QSize size);

 private:
  friend class Screen;

  void Load(Screen& screen);
  void Remove(Screen& screen);
  void BringToFront(Screen& screen);
  void Activate(Screen& screen);
  void Arrange();
  Size StageSize() const;
  bool AdmitKey(const QKeyEvent& key, Screen* screen);
  bool AdmitPress(const QMouseEvent& press, const QObject* window);

  bool eventFilter(QObject* target, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  Clock& clock_;
  Pictures pictures_;
  Scale scale_;
  bool at_designed_size_ = false;
  std::vector<Screen*> screens_;
  Screen* active_ = nullptr;
  EchoFilter echoes_;
  QPointer<QWidget> pressed_;  // By the first of the buttons that are down.
  QWidget stage_{this};        // The part of the window that the screens share. It owns them.
};

}  // namespace velkaro
