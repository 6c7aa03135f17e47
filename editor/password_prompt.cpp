/*
 * Compares the typed password with the stored one and opens the editor if they match; a wrong one
 * empties the box for another try.
 */
#include "editor/password_prompt.h"

#include "common/messages.h"
#include "editor/editor_password.h"

namespace velkaro {

PasswordPrompt::PasswordPrompt(Context& context)
    : Screen(context.desktop, "Form33", Centred{3000, 2280}), context_(context) {
  SetBackground(kWhite);
  SetTabOrder({&password_, &ok_, &cancel_});
  SetDefaultButton(ok_);
}

void PasswordPrompt::CheckEditorPassword() {
  TryBank(context_, [this] {
    if (VerifyEditorPassword(password_.Text(), context_.screens.StoredPassword())) {
      // If this throws, Close() is not reached and the prompt stays open.
      context_.screens.Show(ScreenId::kEditor);
      Close();
    } else {
      ShowMessage(context_, "كلمة المرور غير صحيحة");
      password_.SetText({});
      password_.Focus();
    }
  });
}

void PasswordPrompt::CancelPasswordPrompt() {
  Close();
  context_.screens.Show(ScreenId::kStart);
}

}  // namespace velkaro
