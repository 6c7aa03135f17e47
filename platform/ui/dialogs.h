#pragma once

#include <QString>
#include <optional>

#include "platform/ui/colour.h"

class QDialog;

namespace velkaro {

class Desktop;

// Each call waits for the user's answer. Timers keep ticking meanwhile.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void Tell(const QString& title, const QString& text) = 0;

  // True for OK, false for Cancel.
  virtual bool Confirm(const QString& title, const QString& text) = 0;

  // Nothing if the user cancels.
  virtual std::optional<Colour> PickColour(Colour current) = 0;
};

class DesktopDialogs : public Dialogs {
 public:
  explicit DesktopDialogs(Desktop& desktop) : desktop_(desktop) {}

  void Tell(const QString& title, const QString& text) override;
  bool Confirm(const QString& title, const QString& text) override;
  std::optional<Colour> PickColour(Colour current) override;

 private:
  bool ShowMessageBox(const QString& title, const QString& text, bool can_cancel);
  int Run(QDialog& dialog);

  Desktop& desktop_;
};

}  // namespace velkaro
