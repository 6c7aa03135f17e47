#pragma once

#include <limits>
#include <optional>

#include "platform/ui/colour.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

class QLineEdit;
class QTextEdit;

namespace velkaro {

struct TextBoxStyle {
  Font font{};
  Colour text = kBlack;
  Colour background = kWindowBackground;
  Align align = Align::kCentre;
  int max_length = std::numeric_limits<int>::max();
  bool password = false;
  bool locked = false;
};

// A borderless box for plain text that reads from right to left.
class TextInput : public Control {
 public:
  // Runs when the user changes the text, never when the program does.
  std::function<void(const QString&)> on_edit;

  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;

  void FollowScale() override;

 protected:
  TextInput(Control* container, const QString& name, Rect place, const TextBoxStyle& style);

  // Makes a Qt editor, a child of this control, fill it and take its focus.
  void Embed(QWidget& editor);

 private:
  TextBoxStyle style_;
};

// One line. Line breaks at the ends of a text are dropped, and those inside become a blank.
class TextBox : public TextInput {
 public:
  TextBox(Control* container, const QString& name, Rect place, const TextBoxStyle& style);

  // Gives the text that an edit should leave in the box, or nothing to refuse the edit.
  std::function<std::optional<QString>(const QString&)> filter;

  QString Text() const override;
  void SetText(const QString& text) override;

 private:
  void Edited(const QString& typed);
  void ReplaceLastEdit(const QString& text);

  QLineEdit* editor_;
  QString last_allowed_;  // What a refused edit goes back to.
};

// Several lines, with a vertical scroll bar.
class TextArea : public TextInput {
 public:
  TextArea(Control* container, const QString& name, Rect place, const TextBoxStyle& style);

  QString Text() const override;
  void SetText(const QString& text) override;

  void FollowScale() override;

 private:
  QTextEdit* editor_;
};

}  // namespace velkaro
