#include "editor/editor_screen.h"

#include <algorithm>

#include "common/messages.h"
#include "editor/editor_password.h"

namespace velkaro {
namespace {

// 1, 2 or 3 in the digits of any keyboard, or nothing at all.
std::optional<QString> FilterRightChoice(const QString& typed) {
  if (typed.isEmpty()) return typed;
  const int digit = typed.front().digitValue();
  if (digit < 1 || digit > 3) return std::nullopt;
  return QString::number(digit);
}

bool IsDigits(const QString& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

EditorScreen::EditorScreen(Context& context)
    : Screen(context.desktop, "Form32", Maximised{}), context_(context) {
  SetBackground(kDeepBlue, "editor_background.svg");
  SetTabOrder({&question_, &choice1_, &choice2_, &choice3_, &right_choice_, &number_, &ok_,
               &search_, &search_text_, &back_to_first_, &unlock_, &protect_, &password_,
               &save_password_});
  SetDefaultButton(save_password_);
  panel_.SetVisible(false);
  right_choice_.SetEnabled(false);
  right_choice_.filter = FilterRightChoice;

  view_.on_move = [this] { ShowRecord(); };
  for (const Binding& binding : bindings_) {
    binding.box->on_edit = [this, &binding](const QString& text) { TakeEdit(binding.field, text); };
  }
  password_.on_edit = [this](const QString& text) { TakePasswordEdit(text); };
  heading_strip_.on_click = [this] { right_choice_.SetEnabled(true); };
}

void EditorScreen::ShowRecord() {
  const QuestionRecord& record = view_.Current();
  for (const auto& [box, field] : bindings_) box->SetText(record[field]);

  // The box holds one character, and would show a stored "02" as "0".
  if (const auto choice = record.RightChoice()) right_choice_.SetText(QString::number(*choice));
}

void EditorScreen::TakeEdit(Field field, const QString& text) {
  if (field == Field::kRightChoice && text.isEmpty()) {
    view_.DropChange(field);  // A question without a right choice could not be played.
  } else {
    view_.SetField(field, text);
  }
}

bool EditorScreen::WritePendingChange() {
  return TryBank(context_, [this] { view_.WriteBack(); });
}

bool EditorScreen::TryStep(void (QuestionBankView::*step)()) {
  return TryBank(context_, [this, step] { (view_.*step)(); });
}

void EditorScreen::FindQuestionByNumber() {
  const QString number = search_text_.Text();
  if (IsDigits(number)) TryBank(context_, [&] { view_.FindNext(number); });
}

void EditorScreen::ShowPasswordPanel() {
  // The password lives in the first record, so the panel must not show over any other.
  if (protect_.IsChecked() && !TryStep(&QuestionBankView::MoveFirst)) protect_.SetChecked(false);

  panel_.SetVisible(protect_.IsChecked());
  if (!protect_.IsChecked()) return;
  password_.SetText({});
  password_entry_ = PasswordEntry::kUntouched;
  password_.Focus();
}

void EditorScreen::TakePasswordEdit(const QString& text) {
  if (password_entry_ != PasswordEntry::kFailed) {
    password_entry_ = PasswordEntry::kChanged;
  } else if (text.isEmpty()) {
    password_entry_ = PasswordEntry::kWithdrawn;
  }
}

void EditorScreen::SavePassword() {
  using enum PasswordEntry;
  if ((password_entry_ == kChanged || password_entry_ == kFailed) && !WritePassword()) {
    password_entry_ = kFailed;
    return;
  }
  if (password_entry_ != kWithdrawn) {
    ShowMessage(context_, "تم تحديث كلمة المرور");
    TryStep(&QuestionBankView::Refresh);
  }
  protect_.Focus();  // Qt would pick any control at all, even one on a covered screen.
  panel_.SetVisible(false);
}

bool EditorScreen::WritePassword() {
  const std::optional<QString> stored_form = HashEditorPassword(password_.Text());
  if (!stored_form) {
    ShowMessage(context_, "تعذر تشفير كلمة المرور، فلم تتغير.");
    return false;
  }
  view_.SetField(Field::kPassword, *stored_form);
  const bool written = WritePendingChange();
  view_.DropChange(Field::kPassword);  // After a failure it must not slip in with a later write.
  return written;
}

void EditorScreen::CloseEditor() {
  if (!WritePendingChange()) return;
  Close();
  context_.screens.Show(ScreenId::kStart);
  context_.screens.RefreshStoredPassword();
}

}  // namespace velkaro
