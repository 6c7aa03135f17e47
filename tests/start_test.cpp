/*
 * Plays through the splash, the start screen and the about box by clicking, typing and waiting,
 * and checks the open screens, texts and pixels. Controls go by name, with the screen in front of
 * a dot where it matters. The tests put the answers to dialogs into dialogs_ before the step that
 * asks, and read from it and from sounds_ what was shown or played.
 */
#include "tests/support/game_test.h"

namespace velkaro {
namespace {

// The lowest byte is red: 255 is pure red, and 49152 is 0x00C000, a green.
constexpr Colour kGreen{49152};
constexpr Colour kRed{255};
constexpr Colour kPurple{0x802070};

using Splash = GameTest;

TEST_F(Splash, ShowsTheVersionOverTheStartScreenForItsTime) {
  Launch();
  EXPECT_EQ(Text("lblVersion"), "الإصدار 2.0.0");
  for (const char* harmless : {"imgLogo", "Image1", "lblVersion", "Maker", "Line1"})
    Click(harmless);
  for (const Qt::Key harmless : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_F1}) Press(harmless);
  // The splash lasts 4400 milliseconds: it is still open after 4399 and gone one later. The clicks
  // and keys before must neither close it nor prolong it.
  Wait(4399ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "frmSplash"));
  Wait(1ms);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
}

TEST_F(Splash, ACharacterClosesItAndGoesNoFurther) {
  Launch();
  Type("ب");
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
  // The typed letter is used up by the splash; passed on, it would have changed this name.
  EXPECT_EQ(Text("Text2"), "المتسابق الأول");
}

TEST_F(Splash, AClickOnAShapeOfItsPanelClosesIt) {
  Launch();
  ClickAt(Middle("imgLogo") + QPoint(80, 0));
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
}

class StartScreen : public GameTest {
 protected:
  // The colour is what the dialog will answer, so it is set before the click that opens it;
  // nullopt stands for cancelling.
  void Pick(const char* swatch, std::optional<Colour> colour) {
    dialogs_.colour = colour;
    Click(swatch);
  }
};

TEST_F(StartScreen, ObjectsToOneThingAtATime) {
  LaunchPastSplash();
  const auto expect_objection = [this](const char* text) {
    Click("Command1");
    EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Message(text)));
    EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
  };
  // Everything is wrong at first, and each correction uncovers the next objection. This pins the
  // order of the checks: both colours, their difference, then the two names. A name of two spaces
  // is accepted.
  Replace("Text2", "");
  Replace("Text1", "");
  Pick("Picture2", kWhite);
  Pick("Picture1", kWhite);
  expect_objection("يجب اختيار لون آخر غير اللون الأبيض");
  Pick("Picture2", kPurple);
  expect_objection("يجب اختيار لون غير الأبيض");
  Pick("Picture1", kPurple);
  expect_objection("اختر لوناً مختلف عن المتسابق الآخر");
  Pick("Picture1", kGreen);
  expect_objection("أدخل اسم المتسابق الأول");
  Replace("Text2", "<b>ليلى</b> & co");
  expect_objection("أدخل اسم المتسابق الثاني");
  Replace("Text1", "  ");

  Click("Command1");
  EXPECT_EQ(Text("Form2.Label2"), "<b>ليلى</b> & co");
  EXPECT_EQ(Text("Form2.Label1"), "  ");
  EXPECT_EQ(Pixel(Middle("Form2.Shape4")), kPurple);
  EXPECT_EQ(Pixel(Middle("Form2.Shape3")), kGreen);
}

TEST_F(StartScreen, CancelKeepsAColourAndBlackBringsBackTheDefault) {
  LaunchPastSplash();
  for (const auto& [swatch, standard] : {std::pair{"Picture2", kGreen}, {"Picture1", kRed}}) {
    Pick(swatch, kPurple);
    Pick(swatch, std::nullopt);
    EXPECT_EQ(Pixel(Middle(swatch)), kPurple);
    Pick(swatch, kBlack);
    EXPECT_EQ(Pixel(Middle(swatch)), standard);
  }
}

TEST_F(StartScreen, EachAnswerTimeReachesTheCountdown) {
  LaunchPastSplash();
  // Plays one wrong answer and returns to the start screen, so that another time can be picked.
  // The label is read before answering, while it still shows the full time.
  const auto countdown = [this] {
    BeginMatch();
    OpenCell(1);
    QString start = Text("Label6");
    Answer(false);
    Wait(3500ms);
    Click("Form2.Command1");
    return start;
  };
  EXPECT_EQ(countdown(), "45");
  Click("Option1");
  EXPECT_EQ(countdown(), "30");
  Click("Option4");
  EXPECT_EQ(countdown(), "90");
  Click("Option2");
  // The arrow key moves the choice on from Option2, so a time picked by keyboard must count as
  // well.
  Press(Qt::Key_Left);
  EXPECT_EQ(countdown(), "60");
}

TEST_F(StartScreen, TheLinkStaysOrangeUntilTheMouseIsOverTheBareSurface) {
  LaunchPastSplash();
  // Leaving the link for another control isn't enough to turn it grey; the mouse must reach the
  // surface itself.
  for (const char* over : {"Label7", "Command1", "Text1", "Frame1"}) {
    MoveTo(Middle(over));
    EXPECT_EQ(Get<Label>("Label7").TextColour(), Colour{0x0080FF}) << over;
  }
  MoveTo({160, 370});  // Only a shape lies here.
  EXPECT_EQ(Get<Label>("Label7").TextColour(), Colour{0x808080});
}

TEST_F(StartScreen, TheLinkMagnifiesEveryScreenToFitTheDisplay) {
  Launch({1920, 1080});
  EXPECT_EQ(Get("Form1.").size(), QSize(1920, 1080));
  EXPECT_EQ(Pixel({472, 224}), kGreen);

  Click("Form1.Label7");
  // The zoom is 1080 / 600 = 1.8, which makes the 800 wide design 1440 wide and leaves (1920 -
  // 1440) / 2 = 240 black on either side. The green point at (472, 224) moves to (850, 403) within
  // it.
  EXPECT_EQ(Get("Form1.").size(), QSize(1440, 1080));
  EXPECT_EQ(Pixel({240 + 850, 403}), kGreen);
  EXPECT_EQ(Pixel({239, 500}), kBlack);
  EXPECT_EQ(Pixel({1680, 500}), kBlack);
  EXPECT_EQ(Get("frmSplash.").width(), 864);
  EXPECT_LE((Middle("frmSplash.") - QPoint(960, 540)).manhattanLength(), 2);

  ClickAt({240 + 1000, 725});
  EXPECT_EQ(Front(), "Form2");
}

TEST_F(StartScreen, ExitAndCloseRequestsAskFirstWhicheverScreenIsInFront) {
  LaunchPastSplash();
  Click("Command2");
  BeginMatch();
  OpenCell(1);
  Answer(true);
  desktop_.close();
  const QString question = "EXIT: هل تريد الخروج من المسابقة";
  // One question comes from the exit button and one from closing the window; as neither is
  // confirmed, the match goes on.
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(question, question));
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form2", "Form29"));
  EXPECT_TRUE(desktop_.isVisible());

  dialogs_.confirm = true;
  desktop_.close();
  EXPECT_FALSE(desktop_.isVisible());
}

class AboutBox : public GameTest {
 protected:
  void SetUp() override {
    LaunchPastSplash();
    Click("Command3");
  }

  // From the box's top-left corner, in pixels.
  void ClickInside(int x, int y) { ClickAt(Get("Form27.").pos() + QPoint(x, y)); }
};

TEST_F(AboutBox, UncoversItselfOnceWithOneSound) {
  Wait(1200ms);
  EXPECT_EQ(Get("Shape7").Place().left, -120);
  ClickInside(250, 20);  // The close area is still under the cover.
  ClickAt({20, 20});
  EXPECT_EQ(Front(), "Form1");
  // Brings the box back to the front without starting it afresh: the uncovering goes on from where
  // it was, and no second sound is started.
  Click("Command3");

  // The cover shrinks by 50 every 60 milliseconds, so 108 steps take it from 5415 to 15. The 1200
  // already waited count towards them, and the next step hides both pictures.
  Wait(108 * 60ms - 1200ms);
  EXPECT_EQ(Get("Picture1").Place().height, 15);
  EXPECT_EQ(Get("Picture2").Place().top, 120);
  EXPECT_TRUE(Get("Picture1").isVisible());
  Wait(60ms);
  EXPECT_FALSE(Get("Picture1").isVisible() || Get("Picture2").isVisible());
  Wait(60'000ms);
  EXPECT_EQ(Get("Shape7").Place().left, -3320);
  EXPECT_THAT(sounds_.started, ElementsAre("ab.wav"));

  for (const char* harmless : {"Image1", "Label12", "imgLogo"}) Click(harmless);
  ASSERT_EQ(Front(), "Form27");
  ClickInside(250, 20);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
  EXPECT_THAT(sounds_.playing, IsEmpty());

  Click("Command3");
  // Once closed, the box starts over with its full cover and plays its sound again.
  EXPECT_EQ(Get("Picture1").Place().height, 5415);
  Wait(60ms);
  ClickInside(3, 100);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
  EXPECT_THAT(sounds_.started, ElementsAre("ab.wav", "ab.wav"));
}

TEST_F(AboutBox, IsMovedAndClosedByItsTitleBar) {
  const Rect before = Get("Form27.").Place();
  const QPoint grip = Middle("Form27Frame.TitleBar");
  Drag(grip, grip + QPoint(-40, 90));
  // Places are in units of 15 to a pixel: -40 and 90 pixels become -600 and 1350.
  EXPECT_EQ(Get("Form27.").Place(), before.Moved(-600, 1350));
  Click("Form27Frame.CloseButton");
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
}

}  // namespace
}  // namespace velkaro
