#pragma once

#include <QPointer>
#include <variant>
#include <vector>

#include "platform/ui/colour.h"
#include "platform/ui/control.h"

namespace velkaro {

class Button;
class WindowFrame;

// How a screen lies on the desktop.
struct Maximised {};
struct Centred {
  int width;
  int height;
};
struct Framed {
  Centred inside;
  const char* title = "";  // Without one the frame has no title bar.
};
using Placement = std::variant<Maximised, Centred, Framed>;

enum class Pointer { kArrow, kCrossHair, kNoDrop, kMove };

// A window of the desktop. It exists from its loading to its closing, so every opening starts from
// the design. Its mouse handlers are those of its bare surface.
class Screen : public Control {
 public:
  ~Screen() override;

  // Runs OnClose and stops the screen's timers and sounds at once. The object outlives the running
  // handler, which may go on using it.
  void Close();

  void FollowScale() override;

 protected:
  Screen(Desktop& desktop, const QString& name, const Placement& placement);

  // The picture covers the designed desktop from the top-left corner; the colour fills the rest.
  void SetBackground(Colour colour, const QString& picture = {});
  void SetPointer(Pointer pointer);
  void SetPointer(const QString& picture);

  // The controls that take the focus. The first has it when the screen opens.
  void SetTabOrder(std::vector<Control*> controls);

  // The button that Enter presses.
  void SetDefaultButton(Button& button) { default_button_ = &button; }

  // Runs before the screen is first shown.
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnClose() {}

  // A key that produces a character, and that no control wanted.
  virtual void OnCharacter() {}

 private:
  friend class Component;
  friend class Desktop;

  void Arrange(Size desktop);
  void Raise();
  void Withdraw();
  void RestoreFocus();

  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  bool maximised_;
  QPointer<WindowFrame> frame_;
  Colour background_ = kBlack;
  QString picture_;
  std::vector<Control*> tab_order_;
  Button* default_button_ = nullptr;
  bool closed_ = false;
};

}  // namespace velkaro
