#pragma once

#include "platform/ui/label.h"

namespace velkaro {

struct ButtonStyle {
  Colour background = kWhite;
  const char* face = nullptr;  // A picture; without one the button is drawn raised.
  Font font{};
  Colour text = kBlack;
};

// Pressed with the mouse, or with Space or Enter while it has the focus.
class Button : public Captioned {
 public:
  Button(Control* container, const QString& name, Rect place, const QString& caption,
         const ButtonStyle& style, Handler handler);

  using Captioned::Click;

 protected:
  virtual bool LooksPressed() const { return IsHeldDown(); }
  virtual bool TakesEnter() const { return true; }

 private:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void PaintFace(QPainter& painter) const;

  Colour background_;
  const char* face_;
};

// A check box drawn as a button that stays pressed while it is checked.
class CheckButton : public Button {
 public:
  using Button::Button;

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked) { Change(checked_, checked); }

 private:
  void Click() override;
  bool LooksPressed() const override { return checked_ || IsHeldDown(); }
  bool TakesEnter() const override { return false; }

  bool checked_ = false;
};

// One of the alternatives in its container, with its mark to the right of its caption.
class Option : public Captioned {
 public:
  Option(Control* container, const QString& name, Rect place, const QString& caption, Colour text);

  bool IsSelected() const { return selected_; }
  void Select();

 private:
  void Click() override { Select(); }
  std::vector<Option*> Group() const;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  bool selected_ = false;
};

// Enter, unless it is only being held down.
bool IsEnter(const QKeyEvent& event);

}  // namespace velkaro
