/*
 * Declares a small window with one password box, whose two buttons lead to the check or back to
 * the start screen.
 */
#pragma once

#include "common/colours.h"
#include "common/context.h"
#include "platform/ui/buttons.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_boxes.h"

namespace velkaro {

// The way into the editor.
class PasswordPrompt : public Screen {
 public:
  explicit PasswordPrompt(Context& context);

 private:
  void CheckEditorPassword();
  void CancelPasswordPrompt();

  static constexpr ButtonStyle kButton{.face = "button_blue.svg"};

  Context& context_;

  // clang-format off
  Label request_{this, "Label1", {1200, 240, 1935, 495},
                 "فضلاً أدخل كلمة المرور", {.colour = kSteelBlue}};
  // The box and the buttons are built after this picture and so lie above it.
  Image card_{this, "Image1", {0, 0, 3000, 2250}, "password_card.svg"};
  // Sets no max_length, unlike the editor's box, so a longer password put into the bank by other
  // means can be typed.
  TextBox password_{this, "Text1", {240, 720, 2415, 675},
      {.font = {Face::kMsSansSerif, 24}, .text = kSteelBlue,
       .background = kOffWhite, .password = true}};
  Button ok_{this, "Command1", {1560, 1440, 975, 375},
             "موافق", kButton, [this] { CheckEditorPassword(); }};
  Button cancel_{this, "Command2", {360, 1440, 975, 375},
                 "إلغاء", kButton, [this] { CancelPasswordPrompt(); }};
  // clang-format on
};

}  // namespace velkaro
