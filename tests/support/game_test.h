#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "platform/ui/buttons.h"
#include "platform/ui/text_boxes.h"
#include "tests/support/fakes.h"
#include "tests/support/test_bank.h"

namespace velkaro {

using testing::ElementsAre;
using testing::IsEmpty;

// The whole game with its real screens, worked through its window with mouse and key events.
// Controls are named "Screen.Control", or just "Control" on the frontmost screen.
class GameTest : public testing::Test {
 protected:
  static QString Message(const QString& text) { return "Velkaro - الإصدار الثاني: " + text; }

  void Launch(QSize display = {800, 600});
  void LaunchPastSplash(QSize display = {800, 600});
  void Wait(milliseconds duration);

  QString Front() const { return desktop_.OpenScreens().back()->objectName(); }
  QStringList OpenScreens() const;

  template <typename T = Control>
  T& Get(const QString& name) {
    return dynamic_cast<T&>(Find(name));
  }
  QString Text(const QString& name);
  std::optional<Colour> Fill(const QString& name) { return Get<Shape>(name).Style().fill; }
  QPoint Middle(const QString& name);
  Colour Pixel(QPoint at);

  // The mouse goes to a place, and reaches whatever lies in front there.
  void Click(const QString& name) { ClickAt(Middle(name)); }
  void ClickAt(QPoint at);
  void DoubleClickAt(QPoint at);
  void MoveTo(QPoint at);
  void Hold(Qt::MouseButton button, QPoint at);
  void Release(Qt::MouseButton button, QPoint at);
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
  void TurnWheel(QPoint at, int notches);
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Type(const QString& text);
  void Paste(const QString& text);
  void Replace(const QString& box, const QString& text);

  // From the start screen to an open curtain, with the coin falling as given.
  void BeginMatch(Contestant starter = Contestant::kFirst);
  int OpenCell(int cell);  // Gives the number of the question.
  void Answer(bool right);
  void PlayCell(int cell, bool right);  // Also waits for the feedback to end.
  void WinInFive();                     // For whoever has the turn.

  TestBank bank_;
  FakeClock clock_;
  FakeRandom random_;
  FakeSounds sounds_;
  FakeDialogs dialogs_;
  Desktop desktop_{clock_};
  Game game_{{desktop_, dialogs_, random_, sounds_, bank_.Folder()}};

 private:
  QWidget& Find(const QString& name);
  int QuestionNumber() { return Text("Label4").section(' ', 1).toInt(); }
};

const BoardCell& CellOf(int screen_number);

}  // namespace velkaro
