/*
 * Lays out the form on which the host edits the question bank, and ties its boxes to view_, which
 * holds the current record and the change not yet written. When the view moves, ShowRecord() fills
 * the boxes; when the host types, TakeEdit() passes the text back to the view. The buttons move
 * the view through TryStep(), which tells whether that worked. A panel laid over the form takes a
 * new password, and password_entry_ decides what its button does. Controls are built in order of
 * declaration and later ones lie on top, so that order is part of the layout.
 */
#pragma once

#include <array>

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

// Lets the host browse and change the questions, and change the password. There is no saving: a
// change is written when the view leaves its record, and the view stays where a write has failed.
class EditorScreen : public Screen {
 public:
  explicit EditorScreen(Context& context);

  // False, after a message, if the change could not be written.
  bool WritePendingChange();

 private:
  struct Binding {
    TextInput* box;
    Field field;
  };

  // After a failed write, erasing the new password withdraws it. Otherwise a bank that stays
  // unwritable would keep the host in the panel, which has no button but OK.
  enum class PasswordEntry { kUntouched, kChanged, kFailed, kWithdrawn };

  void OnLoad() override { SetUpEditor(); }

  // Calls the view directly, not through TryBank() as the buttons do, so whatever it throws goes
  // to the caller of OnLoad().
  void SetUpEditor() { view_.MoveFirst(); }
  // Where RightChoice() finds no number, right_choice_ keeps the stored text as it is.
  void ShowRecord();
  void TakeEdit(Field field, const QString& text);
  // Runs the given member function on view_ within TryBank() and passes on the result, from which
  // ShowPasswordPanel() learns whether the first record was reached.
  bool TryStep(void (QuestionBankView::*step)());
  // Text that is empty or holds anything but 0 to 9, such as "12a", is ignored without a message.
  void FindQuestionByNumber();
  void BackToFirstRecord() { TryStep(&QuestionBankView::MoveFirst); }
  void UnlockRightChoice() { right_choice_.SetEnabled(unlock_.IsChecked()); }
  void ShowPasswordPanel();
  // Once a write has failed, further typing stays kFailed until the box is empty, which gives
  // kWithdrawn; a letter typed after that gives kChanged. Before a failure, erasing counts as a
  // change like any other.
  void TakePasswordEdit(const QString& text);
  // A failed write keeps the panel open, and the next press tries again. A withdrawn password
  // closes it without writing.
  void SavePassword();
  // Needs view_ on the first record, where ShowPasswordPanel() has put it, as SetField() changes
  // the current one. Hashing comes first, so a failure there leaves no change pending.
  bool WritePassword();
  // Stays open if the pending change cannot be written, so the host's text is not lost.
  void CloseEditor();

  // The result of TryStep() can be dropped here: after a failed write the view stays on its
  // record.
  Handler StepHandler(void (QuestionBankView::*step)()) {
    return [this, step] { TryStep(step); };
  }

  static constexpr TextStyle Caption(Colour colour, Align align, Font font = {}) {
    return {.font = font, .colour = colour, .align = align, .right_to_left = true};
  }
  static constexpr Font Naskh(double points) {
    return {Face::kTraditionalArabic, points, Weight::kBold};
  }
  static constexpr TextBoxStyle Choice(Colour background) {
    return {
        .font = Naskh(20.25), .text = kDeepBlue, .background = background, .align = Align::kRight};
  }

  static constexpr Colour kSoftBlue{0xDD9553};
  static constexpr ShapeStyle kBluePanel{
      .fill = kDeepBlue, .border = kSoftBlue, .border_width = 2, .rounded = true};
  static constexpr ButtonStyle kPlainButton{.background = kPaleBlue};
  static constexpr ButtonStyle kOkButton{.face = "button_blue.svg",
                                         .font = {Face::kMsSansSerif, 13.5}};

  Context& context_;
  // Must be declared after context_, which its initialiser reads.
  QuestionBankView view_{QuestionBankPath(context_.folder)};
  PasswordEntry password_entry_ = PasswordEntry::kUntouched;

  // clang-format off
  // The record.
  Shape record_panel_{this, "Shape3", {3120, 1680, 8535, 5535}, kBluePanel};
  // They stand to the right of the boxes, which end at 3360 + 7095 = 10455.
  std::array<Label, 6> captions_{{
      {this, "Label1", {10560, 3480, 975, 495}, "الاختيار الأول", Caption(kWhite, Align::kLeft)},
      {this, "Label2", {10560, 4440, 975, 495}, "الاختيار الثاني", Caption(kWhite, Align::kLeft)},
      {this, "Label3", {10560, 5280, 975, 495}, "الاختيار الثالث", Caption(kWhite, Align::kLeft)},
      {this, "Label4", {10560, 2160, 855, 375}, "السؤال", Caption(kWhite, Align::kLeft)},
      {this, "Label5", {8280, 6000, 1815, 375},
       "رقم الإجابة الصحيحة", Caption(kWhite, Align::kLeft)},
      {this, "Label6", {960, 1560, 1815, 375}, "رقم السؤال", Caption(kDarkGrey, Align::kCentre)},
  }};
  Image books_{this, "Image2", {360, 6360, 3000, 2055}, "books.svg"};
  Shape number_panel_{this, "Shape5", {600, 1920, 2415, 1215}, kBluePanel};
  Shape right_choice_outline_{this, "Shape7", {3360, 5760, 7095, 735}, {.border = kWhite}};
  TextArea question_{this, "Text1", {3360, 1920, 7095, 1215},
                     {.font = Naskh(15.75), .align = Align::kRight}};
  TextBox choice1_{this, "Text2", {3360, 3360, 7095, 630}, Choice(kWindowBackground)};
  TextBox choice2_{this, "Text3", {3360, 4200, 7095, 630}, Choice(kWindowBackground)};
  TextBox choice3_{this, "Text4", {3360, 5040, 7095, 630}, Choice(kWhite)};
  // FilterRightChoice() turns "٢" into "2" and gives nothing for "4".
  TextBox right_choice_{this, "Text5", {5880, 5880, 2055, 495},
                        {.font = Naskh(18), .background = kSoftBlue, .max_length = 1}};
  TextBox number_{this, "Text6", {720, 2040, 2175, 975},
      {.font = {Face::kTimesNewRoman, 39.75, Weight::kBold}, .background = kWhite, .locked = true}};
  CheckButton unlock_{this, "Check1", {3480, 5880, 2055, 495},
                      "تعديل رقم الإجابة", {.background = kSoftBlue, .text = kDarkGrey},
                      [this] { UnlockRightChoice(); }};
  // The constructor's on_edit handlers hold references to these elements, so the array must live
  // as long as the boxes. A box added here is filled by ShowRecord() and has its edits passed on
  // without further code.
  std::array<Binding, 6> bindings_{{
      {&question_, Field::kQuestion},
      {&choice1_, Field::kChoice1},
      {&choice2_, Field::kChoice2},
      {&choice3_, Field::kChoice3},
      {&right_choice_, Field::kRightChoice},
      {&number_, Field::kNumber},
  }};

  // The navigation bar, which runs from right to left like the pages of a book.
  Shape bar_panel_{this, "Shape4", {3600, 6600, 6855, 495},
                   {.fill = kBrightBlue, .border = kSoftBlue, .rounded = true}};
  Panel bar_{this, "Data1", {3720, 6600, 6615, 435}, kWindowBackground};
  Label bar_caption_{&bar_, "Caption", {870, 0, 4875, 435},
      "التنقل بين الأسئلة",
      Caption(kBlack, Align::kCentre, {Face::kTimesNewRoman, 15.75, Weight::kBold})};
  // Places count from the left edge of bar_, which must be built before its buttons. "First" ends
  // at 6180 + 435 = 6615, the bar's full width, so it is the rightmost.
  std::array<Button, 4> bar_buttons_{{
      {&bar_, "First", {6180, 0, 435, 435},
       {}, {.face = "go_first.svg"}, StepHandler(&QuestionBankView::MoveFirst)},
      {&bar_, "Previous", {5745, 0, 435, 435},
       {}, {.face = "go_previous.svg"}, StepHandler(&QuestionBankView::MovePrevious)},
      {&bar_, "Next", {435, 0, 435, 435},
       {}, {.face = "go_next.svg"}, StepHandler(&QuestionBankView::MoveNext)},
      {&bar_, "Last", {0, 0, 435, 435},
       {}, {.face = "go_last.svg"}, StepHandler(&QuestionBankView::MoveLast)},
  }};

  // The search.
  Shape search_outline_{this, "Shape1", {600, 3240, 2295, 2655},
                        {.border = kWhite, .border_width = 2}};
  Label search_caption_{this, "Label7", {840, 3360, 1695, 495},
                        "بحث برقم السؤال :", Caption(kDarkGrey, Align::kCentre, Naskh(15.75))};
  // Has no entry in bindings_, so typing here changes no record.
  TextBox search_text_{this, "Text7", {1080, 3960, 1335, 495},
      {.font = {Face::kMsSansSerif, 13.5}, .text = Colour{0xD1AB7C}, .align = Align::kRight}};
  Button search_{this, "Command2", {1200, 4560, 1095, 495},
                 "بحث", kPlainButton, [this] { FindQuestionByNumber(); }};
  Button back_to_first_{this, "Command3", {1200, 5160, 1095, 495},
                        "إيقاف", kPlainButton, [this] { BackToFirstRecord(); }};

  Button ok_{this, "Command1", {6120, 8160, 1575, 495},
             "موافق", kOkButton, [this] { CloseEditor(); }};
  CheckButton protect_{this, "Check2", {4200, 8160, 1695, 495},
      "حماية بكلمة مرور",
      {.background = kPaleBlue, .face = "button_blue.svg", .font = {Face::kMsSansSerif, 12}},
      [this] { ShowPasswordPanel(); }};

  // The password panel, which covers all of the above.
  Panel panel_{this, "Frame1", {240, 240, 11535, 8535}, kOffWhite};
  Shape card_{&panel_, "Shape2", {4560, 3000, 2775, 2295},
              {.fill = kWhite, .border = kSkyBlue, .border_width = 3}};
  // The two heading labels are built later and cover it from 3240 down, so a click reaches it in
  // its top 120 units, from 3120 to 3240.
  Label heading_strip_{&panel_, "Label8", {4680, 3120, 2535, 495}, kDeepBlue};
  Label lower_band_{&panel_, "Label11", {0, 720, 11535, 375}, kBrightBlue};
  // Overlaps the lower band from 720 to 735 and, being built later, shows there.
  Label upper_band_{&panel_, "Label12", {0, 360, 11535, 375}, kSteelBlue};
  Label title_{&panel_, "Label9", {120, 360, 11535, 855},
      "حماية نموذج الأسئلة بكلمة مرور",
      {.font = Naskh(24), .colour = kWhite, .align = Align::kCentre, .right_to_left = true}};
  Label heading_band_{&panel_, "Label13", {4680, 3360, 2535, 255}, kBrightBlue};
  Label heading_{&panel_, "Label14", {4680, 3240, 2535, 255},
                 "تعديل كلمة المرور", Caption(kWhite, Align::kCentre)};
  Shape panel_outline_{&panel_, "Shape6", {0, 0, 11535, 8535},
                       {.border = kBrightBlue, .border_width = 2}};
  // The limit of 8 holds for the typed password; the stored form that WritePassword() makes from
  // it is far longer.
  TextBox password_{&panel_, "Text8", {4920, 3840, 2055, 495},
      {.font = {Face::kMsSansSerif, 18, Weight::kBold}, .text = Colour{0xC57E30},
       .background = kOffWhite, .max_length = 8, .password = true}};
  Button save_password_{&panel_, "Command4", {5520, 4560, 975, 495},
                        "موافق", kOkButton, [this] { SavePassword(); }};
  // clang-format on
};

}  // namespace velkaro
