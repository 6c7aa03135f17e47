/*
 * Collects the settings of a match, checks them and opens the board with them. Edits of names and
 * colours go straight into the shared settings, while the answer time is taken from the options on
 * confirmation. The bank's password is read on demand and then kept.
 */
#include "app/start_screen.h"

#include "common/board_state.h"
#include "common/messages.h"

namespace velkaro {
namespace {

constexpr Colour kLinkOrange{0x0080FF};

// White is the colour of a cell that nobody has claimed.
std::optional<QString> FirstObjection(const MatchSettings& settings) {
  // Binds by position, so it depends on the member order of MatchSettings. The first failed check
  // wins, colours before names, and the host hears of one mistake at a time.
  const auto& [names, colours, answer_time] = settings;
  if (colours.first == kWhite) return "يجب اختيار لون آخر غير اللون الأبيض";
  if (colours.second == colours.first) return "اختر لوناً مختلف عن المتسابق الآخر";
  if (colours.second == kWhite) return "يجب اختيار لون غير الأبيض";
  if (names.first.isEmpty()) return "أدخل اسم المتسابق الأول";
  if (names.second.isEmpty()) return "أدخل اسم المتسابق الثاني";
  return std::nullopt;
}

}  // namespace

StartScreen::StartScreen(Context& context)
    : Screen(context.desktop, "Form1", Maximised{}), context_(context) {
  SetBackground(kPaleBlue, "start_background.svg");
  SetTabOrder({&names_.first, &names_.second, &times_[0].option, &times_[1].option,
               &times_[2].option, &times_[3].option, &ok_, &set_up_, &about_, &exit_});
  for (const Contestant who : kContestants) {
    swatches_[who].on_click = [this, who] { PickPlayerColour(who); };
    names_[who].on_edit = [this, who](const QString& name) { settings_.names[who] = name; };
  }
  display_link_.on_click = [this] { SwitchDisplayMode(); };
  display_link_.on_mouse_move = [this](Point) { display_link_.SetTextColour(kLinkOrange); };
  // The link turns orange under the mouse, and movement over the screen around it turns it grey
  // again.
  on_mouse_move = [this](Point) { display_link_.SetTextColour(kGrey); };
}

void StartScreen::SetUpStartScreen() {
  for (const Contestant who : kContestants) names_[who].SetText(settings_.names[who]);
  for (auto& [option, time] : times_) {
    if (time == settings_.answer_time) option.Select();
  }
}

QString StartScreen::StoredPassword() {
  if (!stored_password_) {
    const QuestionBankView view(QuestionBankPath(context_.folder));
    // Assigned only after the reading succeeds, so an exception leaves the cache empty and the
    // next call reads again.
    stored_password_ = view.Current()[Field::kPassword];
  }
  return *stored_password_;
}

void StartScreen::RefreshStoredPassword() {
  stored_password_.reset();  // An outdated password must not outlive a failed reading.
  // The result is dropped; the call is made to fill the cache.
  TryBank(context_, [this] { StoredPassword(); });
}

void StartScreen::PickPlayerColour(Contestant who) {
  Colour& colour = settings_.colours[who];
  // If the dialog returns no colour, the present one stays.
  colour = context_.dialogs.PickColour(colour).value_or(colour);
  if (colour == kBlack) colour = kDefaultColours[who];  // It would not show on the board.
  swatches_[who].SetColour(colour);
}

void StartScreen::ConfirmSettings() {
  if (const auto objection = FirstObjection(settings_)) {
    ShowMessage(context_, *objection);
    return;
  }
  // The board screen must be shown first, since Board() fetches its state from that screen. The
  // board is enabled last, once the names and the answer time are in place.
  context_.screens.Show(ScreenId::kBoard);
  BoardState& board = context_.screens.Board();
  board.SetNames(settings_.names);
  for (const auto& [option, time] : times_) {
    if (option.IsSelected()) settings_.answer_time = time;
  }
  board.EnableBoard();
}

void StartScreen::ConfirmExit() {
  if (context_.dialogs.Confirm("EXIT", "هل تريد الخروج من المسابقة")) context_.desktop.End();
}

}  // namespace velkaro
