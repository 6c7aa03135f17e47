#pragma once

#include <optional>

#include "platform/ui/buttons.h"
#include "platform/ui/label.h"

namespace velkaro {

// The border around a framed screen. With a title it also has a narrow bar, by which the screen
// can be moved and closed.
class WindowFrame : public Control {
 public:
  WindowFrame(Desktop& desktop, Screen& screen, const QString& title);

  // What the frame takes up together with a screen at this place.
  Rect Around(Rect screen) const;

 private:
  struct TitleBar {
    TitleBar(WindowFrame& frame, const QString& title, int width);

    Label caption;
    Button close;
    std::optional<Point> grip;
  };

  void paintEvent(QPaintEvent* event) override;

  std::optional<TitleBar> title_bar_;
};

}  // namespace velkaro
