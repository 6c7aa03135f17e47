/*
 * Declares the form for a match: names and colours for two contestants, an answer time, and
 * buttons for the board, the question setup, the about screen and the exit. The settings live in
 * the shared context, and this screen edits them through a reference. It also caches the bank's
 * password on behalf of Game, which looks this screen up for password requests and close requests,
 * so it has to be open whenever either can arrive.
 */
#pragma once

#include <array>
#include <optional>

#include "common/colours.h"
#include "common/context.h"
#include "common/question_bank.h"
#include "platform/ui/buttons.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "platform/ui/text_boxes.h"

namespace velkaro {

// The home screen, which stays beneath all others for the whole run. It takes the match settings.
class StartScreen : public Screen {
 public:
  explicit StartScreen(Context& context);

  // Public because Game also calls it when the desktop is asked to close; the exit button takes
  // the same path.
  void ConfirmExit();

  // Tries the bank again if it could not be read before, and throws a BankError if it still cannot.
  QString StoredPassword();
  // Forgets the cached password and reads the bank anew.
  void RefreshStoredPassword();

 private:
  void OnLoad() override { SetUpStartScreen(); }

  void SetUpStartScreen();
  // A black choice is replaced by the contestant's default colour.
  void PickPlayerColour(Contestant who);
  // Opens nothing if a setting is refused; the host gets a message and stays on this form.
  void ConfirmSettings();
  void ShowAbout() { context_.screens.Show(ScreenId::kAbout); }
  void OpenQuestionSetup() { context_.screens.Show(ScreenId::kPasswordPrompt); }
  void SwitchDisplayMode() { context_.desktop.SwitchToDesignedSize(); }

  // Ties an option button to the time it selects, so that loading and confirming the form can walk
  // the same table. Another time needs a row and a larger array, and a place in the constructor's
  // tab order.
  struct TimeOption {
    Option option;
    AnswerTime time;
  };

  static constexpr ShapeStyle kContestantBox{
      .fill = kOffWhite, .border = kWhite, .border_width = 2, .rounded = true};
  static constexpr ShapeStyle kButtonFrame{.border = kWhite, .border_width = 5};
  static constexpr TextStyle kHeading{.colour = kSilver, .align = Align::kCentre};
  static constexpr TextStyle kFootnote{.colour = kGrey, .align = Align::kCentre, .middle = true};
  static constexpr TextBoxStyle kName{
      .font = {Face::kTahoma, 11.25}, .text = kSkyBlue, .background = kWhite};
  static constexpr ButtonStyle kButton{.background = kPaleBlue,
                                       .face = "button_pale.svg",
                                       .font = {Face::kTraditionalArabic, 14.25, Weight::kBold}};

  Context& context_;
  // A reference, so changes made here are seen by whoever reads the context. It is initialised
  // from context_, which must therefore be declared before it.
  MatchSettings& settings_ = context_.settings;
  // Empty until the bank has been read, and again after a refresh that fails.
  std::optional<QString> stored_password_;

  // clang-format off
  Shape panel_{this, "Shape2", {2160, 2880, 7335, 3855},
               {.fill = kWhite, .border = kDeepBlue, .rounded = true}};
  // In these pairs the first contestant comes first and sits on the right, as the Arabic text
  // reads.
  PerContestant<Shape> boxes_{
      {this, "Shape3", {6840, 3120, 2295, 975}, kContestantBox},
      {this, "Shape1", {2520, 3120, 2175, 975}, kContestantBox},
  };
  PerContestant<Label> headings_{
      {this, "Label1", {7440, 3240, 1095, 375}, "المتسابق الأول", kHeading},
      {this, "Label2", {2880, 3240, 1455, 375}, "المتسابق الثاني", kHeading},
  };
  // The widget names count the other way: Picture2 belongs to the first contestant. The opening
  // colours come from settings_, so it has to be declared earlier.
  PerContestant<Panel> swatches_{
      {this, "Picture2", {6960, 3240, 255, 255}, settings_.colours.first},
      {this, "Picture1", {2640, 3240, 255, 255}, settings_.colours.second},
  };
  PerContestant<TextBox> names_{
      {this, "Text2", {6960, 3600, 2055, 375}, kName},
      {this, "Text1", {2640, 3600, 1935, 375}, kName},
  };
  Image emblem_{this, "Image1", {5280, 3120, 1110, 1005}, "start_emblem.svg"};

  Shape time_box_{this, "Shape4", {2520, 4440, 6615, 855},
                  {.fill = kOffWhite, .border = kWhite, .rounded = true}};
  Panel time_panel_{this, "Frame1", {2640, 4440, 6375, 615}, kOffWhite};
  Label time_heading_{&time_panel_, "Label3", {5040, 0, 1815, 255}, "زمن الإجابة", kHeading};
  // Places are relative to time_panel_. The times grow from right to left, and SetUpStartScreen()
  // selects the one that matches the settings.
  std::array<TimeOption, 4> times_{{
      {{&time_panel_, "Option1", {5400, 360, 735, 255}, "قصير", kGrey}, AnswerTime::kShort},
      {{&time_panel_, "Option2", {3720, 360, 855, 255}, "متوسط", kGrey}, AnswerTime::kMedium},
      {{&time_panel_, "Option3", {2160, 360, 735, 255}, "طويل", kGrey}, AnswerTime::kLong},
      {{&time_panel_, "Option4", {240, 360, 1095, 255}, "طويل جداً", kGrey}, AnswerTime::kVeryLong},
  }};

  // Three frames stand behind a row of four buttons and begin 240 higher, so a frame does not
  // belong to a particular button.
  std::array<Shape, 3> button_frames_{{
      {this, "Shape7", {7320, 5520, 1575, 495}, kButtonFrame},
      {this, "Shape6", {5160, 5520, 1575, 495}, kButtonFrame},
      {this, "Shape5", {3000, 5520, 1575, 495}, kButtonFrame},
  }};
  Button ok_{this, "Command1", {7560, 5760, 1575, 555},
             "موافق", kButton, [this] { ConfirmSettings(); }};
  Button set_up_{this, "Command4", {5880, 5760, 1575, 555},
                 "إعداد الأسئلة", kButton, [this] { OpenQuestionSetup(); }};
  Button about_{this, "Command3", {4200, 5760, 1575, 555},
                "حول البرنامج", kButton, [this] { ShowAbout(); }};
  Button exit_{this, "Command2", {2520, 5760, 1575, 555},
               "خروج", kButton, [this] { ConfirmExit(); }};

  Shape credit_strip_{this, "CreditStrip", {3000, 7080, 5895, 255},
                      {.fill = kPaleBlue, .border = kWhite, .rounded = true}};
  Label greeting_{this, "Greeting", {5955, 7080, 2820, 255},
                  "أهلاً بكم، وحظاً موفقاً للمتسابقين", kFootnote};
  Label credit_{this, "Credit", {3120, 7080, 2820, 255}, "Velkaro · C++ · Qt", kFootnote};
  // Its style starts it in kGrey, the same colour that the screen's mouse handler restores.
  Label display_link_{this, "Label7", {3360, 7440, 4935, 255},
                      "أفضل عرض 800 × 600        أنقر هنا لتغيير دقة الشاشة ", kFootnote};
  // clang-format on
};

}  // namespace velkaro
