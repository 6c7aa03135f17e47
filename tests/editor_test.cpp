/*
 * Plays the question editor through mouse and keyboard, then compares the screens, the messages
 * and what the bank holds. Form1 is the start screen, Form33 the password prompt and Form32 the
 * editor. Open() relies on a test bank whose password is empty, so tests that set another one go
 * through the prompt themselves. Edits to a record stay in the boxes until a button leaves it,
 * which is why checks of bank_.Stored() follow a click such as First.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "tests/support/game_test.h"

namespace velkaro {
namespace {

class Editor : public GameTest {
 protected:
  void Enter(const QString& password) {
    Click("Form1.Command4");
    Type(password + '\n');
  }
  void Open() {
    LaunchPastSplash();
    Enter("");
    ASSERT_THAT(OpenScreens(), ElementsAre("Form1", "Form32"));
  }
  void Search(const QString& text) {
    Replace("Text7", text);
    Click("Command2");
  }
  QString Number() { return Text("Text6"); }

  QStringList TabStops(int count) {
    QStringList stops;
    for (int i = 0; i < count; ++i) {
      Press(Qt::Key_Tab);
      const QWidget* focus = QApplication::focusWidget();
      // The focus is on a nameless Qt editor inside a text box, so its parent supplies the name.
      stops += (focus->objectName().isEmpty() ? focus->parentWidget() : focus)->objectName();
    }
    return stops;
  }
};

TEST_F(Editor, ThePromptRefusesWrongPasswordsAndIsReadyForTheNext) {
  bank_.Sql("UPDATE %1 SET c = 'longer than eight' WHERE num = '1'");
  LaunchPastSplash();
  Enter("");
  Type("wrong");
  Click("Command1");
  const QString refusal = Message("كلمة المرور غير صحيحة");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(refusal, refusal));
  Press(Qt::Key_Escape);
  Type("longer than eight\n");
  ASSERT_THAT(OpenScreens(), ElementsAre("Form1", "Form32"));

  Click("Command1");
  Click("Command4");
  EXPECT_THAT(TabStops(2), ElementsAre("Command1", "Command2"));
  // Return works the button in focus, here Command2, which cancels. Handing in the empty password
  // instead would have brought up a refusal.
  Press(Qt::Key_Return);
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1"));
  EXPECT_THAT(dialogs_.TakeShown(), IsEmpty());
}

TEST_F(Editor, AnImpatientEnterInThePromptDoesNotTypeIntoTheFirstQuestion) {
  LaunchPastSplash();
  Click("Command4");
  // One press and two auto-repeats, with no release between. The first opens the editor, whose
  // question box would take the others as line breaks.
  for (const bool held : {false, true, true}) {
    QTest::simulateEvent(desktop_.windowHandle(), true, Qt::Key_Return, {}, "\r", held);
  }
  EXPECT_EQ(Text("Form32.Text1"), "سؤال 1");
}

TEST_F(Editor, ADoubleClickThatSlipsOffThePromptLeavesItTheKeyboard) {
  LaunchPastSplash();
  Click("Command4");
  ClickAt({497, 250});
  // QTest spaces its clicks beyond the double-click interval. Going back by half of it makes the
  // next click the second of a double click.
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval / 2;
  ClickAt({507, 250});  // A name box of the start screen.
  Type("\n");
  EXPECT_EQ(Front(), "Form32");
}

TEST_F(Editor, AnUnreadableBankDoesNotHaveTheEmptyPassword) {
  bank_.Sql("UPDATE %1 SET c = 'secret'");
  const QByteArray good = bank_.Bytes();
  QFile::remove(bank_.Path());
  LaunchPastSplash();
  const auto complaint = testing::AllOf(Mentions(Message("")), Mentions("orvalisk.mdb"));
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(complaint));
  Enter("");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(complaint));

  // The prompt reads the file again: now the empty password is merely wrong, not answered with a
  // complaint about the file.
  WriteFile(bank_.Path(), good);
  Type("\n");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("غير صحيحة")));
  bank_.Sql("DELETE FROM %1");
  Type("secret\n");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("أي سؤال")));
  EXPECT_THAT(OpenScreens(), ElementsAre("Form1", "Form33"));
}

TEST_F(Editor, BrowsingAndSearchingChangeNoByte) {
  // The boxes show some of these values in another form, such as 02 as 2 and the last choice
  // without its line break. Nothing of that may be written back.
  bank_.Sql("UPDATE %1 SET السؤال = ?, ج1 = NULL, ج3 = ?, b = '02'", {"two\r\nlines", "line\n"});
  const QByteArray before = bank_.Bytes();
  Open();
  EXPECT_EQ(Text("Text5"), "2");
  for (const auto& [button, number] : {std::pair{"Previous", "1"},
                                       {"Last", "250"},
                                       {"Next", "250"},
                                       {"Previous", "249"},
                                       {"First", "1"},
                                       {"Next", "2"}}) {
    Click(button);
    EXPECT_EQ(Number(), number) << button;
  }
  DoubleClickAt(Middle("Next"));
  EXPECT_EQ(Number(), "4");

  Search("7");
  EXPECT_EQ(Text("Text3"), "ب7");
  // From record 7 even 3 is not found, as it lies further back, and neither 09 nor ٩ counts as 9.
  for (const char* fruitless : {"3", "", " 9", "09", "٩", "9' OR '1'='1", "999"}) {
    Search(fruitless);
    EXPECT_EQ(Number(), "7") << fruitless;
  }
  Replace("Text6", "8");
  EXPECT_EQ(Number(), "7");
  Click("Command3");
  EXPECT_EQ(Number(), "1");
  Click("Command1");
  EXPECT_TRUE(bank_.Bytes() == before);
  EXPECT_THAT(dialogs_.TakeShown(), IsEmpty());
}

TEST_F(Editor, WhatIsTypedOrPastedIsStoredExactlyAndAskedNext) {
  const QString question = "ما \"هذا\"\u00A0<i>'x'</i>\nوذاك؟ ";
  const QString pasted(40'000, u'ص');
  Open();
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(question);
  Click("Next");
  Replace("Text4", "");
  Paste(pasted);
  Click("Command1");
  EXPECT_EQ(bank_.Stored(1, Field::kQuestion), question);
  EXPECT_TRUE(bank_.Stored(2, Field::kChoice3) == pasted);

  BeginMatch();
  // 1.5 of 251 lies in the middle of step 1, clear of rounding at its edges, and draws the first
  // record.
  random_.lined_up = {1.5 / 251};
  OpenCell(1);
  EXPECT_EQ(Text("Label4"), question);
}

TEST_F(Editor, AOneLineBoxTakesNoLineBreakAndThePasteCanBeUndone) {
  Open();
  for (const auto& [pasted, line] :
       {std::pair{"القاهرة\n", "القاهرة"}, {"\r\n أ\r\n\r\nب\rج\u2028د \u2029", " أ ب ج د "}}) {
    const QString before = Text("Text2");
    Click("Text2");
    Press(Qt::Key_A, Qt::ControlModifier);
    Paste(pasted);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("Text2"), before);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Click("First");
    EXPECT_EQ(bank_.Stored(1, Field::kChoice1), line);
  }

  Replace("Text2", "د");
  Press(Qt::Key_Home);
  // The box briefly holds أ, ب and د on three lines. The last break now lies inside the text and
  // becomes a blank, and ج goes behind it, one character from the end.
  Paste("أ\r\nب\r\n");
  Type("ج");
  EXPECT_EQ(Text("Text2"), "أ ب جد");
}

TEST_F(Editor, APasteWithoutTextLeavesTheSelectedWordsAlone) {
  Open();
  for (const char* box : {"Text1", "Text2"}) {
    SCOPED_TRACE(box);
    const QString words = Text(box);
    Click(box);
    Press(Qt::Key_A, Qt::ControlModifier);
    for (const QString format : {"", "image/png", "text/plain"}) {
      // The clipboard takes ownership of the data, so each round needs a new object.
      auto* copied = new QMimeData;
      if (!format.isEmpty()) copied->setData(format, {});
      QGuiApplication::clipboard()->setMimeData(copied);
      Press(Qt::Key_V, Qt::ControlModifier);
      Press(Qt::Key_Insert, Qt::ShiftModifier);
      EXPECT_EQ(Text(box), words) << qPrintable(format);
    }
    Paste("نص");  // The words are still selected.
    EXPECT_EQ(Text(box), "نص");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(box), words);
  }
}

TEST_F(Editor, AnUndonePasswordIsNotUsed) {
  bank_.Sql("UPDATE %1 SET c = 'secret'");
  LaunchPastSplash();
  Click("Command4");
  Type("secret");
  Press(Qt::Key_Z, Qt::ControlModifier);
  Type("\n");
  ASSERT_EQ(Front(), "Form33");

  Type("secret\n");
  Click("Check2");
  Press(Qt::Key_Z, Qt::ControlModifier);  // With nothing to undo, this is no change.
  Type("\n");
  EXPECT_EQ(bank_.Stored(1, Field::kPassword), "secret");

  Click("Check2");
  Click("Check2");
  // Typed and undone, the box is empty again but has been changed, so the empty password replaces
  // the old one, unlike above.
  Type("abc");
  Press(Qt::Key_Z, Qt::ControlModifier);
  Type("\n");
  Click("Command1");
  Enter("");
  EXPECT_EQ(Front(), "Form32");
}

TEST_F(Editor, AButtonHeldSinceBeforeThePasswordPanelCannotMoveOffTheFirstRecord) {
  Open();
  // Shift+Tab reaches Check2 from Text1, so that Space can open the panel while the mouse still
  // holds Next.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Hold(Qt::LeftButton, Middle("Next"));
  Press(Qt::Key_Space);
  Release(Qt::LeftButton, Middle("Next"));
  ASSERT_TRUE(Get("Frame1").isVisible());
  EXPECT_EQ(Number(), "1");
}

TEST_F(Editor, TheRightChoiceIsLockedAndTakesOnlyOneToThree) {
  Open();
  Click("Text5");
  EXPECT_FALSE(Get("Text5").hasFocus());
  Click("Check1");
  // Characters other than 1 to 3 are dropped, Arabic digits become Latin ones, and an emptied box
  // falls back on the last choice. Of 12 the 1 stays.
  for (const auto& [typed, stored] :
       {std::pair{"4x0", "2"}, {"٣", "3"}, {"", "3"}, {"12", "1"}, {"x٢", "2"}}) {
    Replace("Text5", typed);
    Click("First");
    EXPECT_EQ(bank_.Stored(1, Field::kRightChoice), stored) << typed;
    EXPECT_EQ(Text("Text5"), stored);
  }
  Click("Check1");
  EXPECT_FALSE(Get("Text5").isEnabled());

  Click("Check2");
  ClickAt(Middle("Label8") - QPoint(0, 12));
  EXPECT_TRUE(Get("Text5").isEnabled());
}

TEST_F(Editor, TabFollowsItsOrderAndStaysInsideThePasswordPanel) {
  Open();
  // Text5 is missing because it is locked until Check1 is ticked.
  EXPECT_THAT(TabStops(11), ElementsAre("Text2", "Text3", "Text4", "Text6", "Command1", "Command2",
                                        "Text7", "Command3", "Check1", "Check2", "Text1"));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Press(Qt::Key_Space);
  EXPECT_THAT(TabStops(3), ElementsAre("Command4", "Text8", "Command4"));
}

TEST_F(Editor, ANewPasswordGoesIntoTheFirstRecordAndHoldsAtOnce) {
  Open();
  Click("Check2");
  Type("\n");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Message("تم تحديث كلمة المرور")));
  EXPECT_EQ(bank_.Stored(1, Field::kPassword), "");

  Search("9");
  // This edit is still pending when the panel opens, and has to reach record 9 before the password
  // goes into record 1.
  Replace("Text2", "جديد");
  Click("Check2");  // It had stayed checked.
  EXPECT_FALSE(Get("Frame1").isVisible());
  Click("Check2");
  EXPECT_EQ(bank_.Stored(9, Field::kChoice1), "جديد");
  // Runs while the message is open: the password must be in the file before it is announced.
  dialogs_.while_open = [this] {
    EXPECT_THAT(bank_.Stored(1, Field::kPassword), Mentions("$pbkdf2"));
  };
  Type("سر123456789\n");
  Click("Command1");

  Enter("");
  EXPECT_EQ(Front(), "Form33");
  // The panel's box kept 8 of the 11 characters typed above, سر and 123456.
  Type("سر123456\n");
  EXPECT_EQ(Front(), "Form32");
}

TEST_F(Editor, AFailedWriteIsReportedAndLosesNothing) {
  Open();
  Search("5");
  // Gives Command2 a record to go to, so that only the failed write can hold it at 5.
  Replace("Text7", "9");
  Replace("Text1", "لا تضيعني");
  bank_.SetReadOnly(true);
  for (const char* way_out :
       {"First", "Previous", "Next", "Last", "Command2", "Command3", "Check2", "Command1"}) {
    SCOPED_TRACE(way_out);
    Click(way_out);
    EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("للقراءة فقط")));
    EXPECT_EQ(Number(), "5");
    EXPECT_EQ(Text("Text1"), "لا تضيعني");
  }
  desktop_.close();
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("للقراءة فقط"), Mentions("EXIT")));

  bank_.SetReadOnly(false);
  // The pending edit has to be in the file by the time the EXIT message appears.
  dialogs_.while_open = [this] { EXPECT_EQ(bank_.Stored(5, Field::kQuestion), "لا تضيعني"); };
  desktop_.close();
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("EXIT")));
}

TEST_F(Editor, APasswordThatCouldNotBeWrittenIsNeitherAnnouncedNorWrittenLater) {
  Open();
  Click("Check2");
  bank_.SetReadOnly(true);
  Type("new\n");
  EXPECT_THAT(dialogs_.TakeShown(), ElementsAre(Mentions("تعذر حفظ")));

  Replace("Text8", "\n");  // The way out of the panel.
  // No message, though the bank is still read-only, so no write was tried.
  EXPECT_THAT(dialogs_.TakeShown(), IsEmpty());
  Click("Check2");
  Click("Check2");
  Type("new\n");

  bank_.SetReadOnly(false);
  // Closing writes pending edits, but a password that failed has to be handed in again, as
  // Command4 does below.
  desktop_.close();
  EXPECT_EQ(bank_.Stored(1, Field::kPassword), "");
  Click("Command4");
  EXPECT_THAT(bank_.Stored(1, Field::kPassword), Mentions("$pbkdf2"));
}

}  // namespace
}  // namespace velkaro
