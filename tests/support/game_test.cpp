/*
 * Plays the game through its window with Qt mouse and key events, then reads back what the
 * controls hold. Find turns names into widgets, points are in desktop coordinates, and the game's
 * timers move only with the fake clock. Input helpers other than a bare move end in Settle, so the
 * next step sees the results. The match helpers build on these and rely on the sample bank's
 * pattern of right choices.
 */
#include "tests/support/game_test.h"

#include <QClipboard>
#include <QTest>

namespace velkaro {
namespace {

// What the event loop would do between two inputs: paint, and free the closed screens.
void Settle() {
  QCoreApplication::processEvents();
  // Outside a running event loop, processEvents leaves deferred deletes waiting, so they are sent
  // by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

const BoardCell& CellOf(int screen_number) {
  // The number must belong to an entry of kCells.
  return *std::ranges::find(kCells, screen_number, &BoardCell::ScreenNumber);
}

void GameTest::Launch(QSize display) {
  game_.Start();
  desktop_.showNormal();
  desktop_.setGeometry({{}, display});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&desktop_));
  Settle();
}

void GameTest::LaunchPastSplash(QSize display) {
  Launch(display);
  Wait(4400ms);
}

void GameTest::Wait(milliseconds duration) {
  clock_.Advance(duration);
  Settle();
}

QStringList GameTest::OpenScreens() const {
  QStringList names;
  for (const Screen* screen : desktop_.OpenScreens()) names += screen->objectName();
  return names;
}

QWidget& GameTest::Find(const QString& name) {
  // "Form1.Command1" looks under Form1, "Command1" under the front screen, and "Form2." gives the
  // screen itself, as its control part is empty.
  auto* found =
      desktop_.findChild<QWidget*>(name.contains('.') ? name.section('.', 0, 0) : Front());
  const QString control = name.section('.', -1);
  if (found != nullptr && !control.isEmpty()) found = found->findChild<QWidget*>(control);
  if (found == nullptr)
    throw std::runtime_error((name + " not found under " + Front()).toStdString());
  return *found;
}

QString GameTest::Text(const QString& name) {
  // Inputs are tried first, because Get throws std::bad_cast for a control that is not Captioned.
  const auto* input = dynamic_cast<TextInput*>(&Find(name));
  return input != nullptr ? input->Text() : Get<Captioned>(name).Text();
}

QPoint GameTest::Middle(const QString& name) {
  const QWidget& control = Find(name);
  return control.mapTo(&desktop_, control.rect().center());
}

Colour GameTest::Pixel(QPoint at) {
  return ToColour(desktop_.grab({at, QSize(1, 1)}).toImage().pixelColor(0, 0));
}

void GameTest::ClickAt(QPoint at) {
  QTest::mouseClick(desktop_.windowHandle(), Qt::LeftButton, {}, at);
  Settle();
}

void GameTest::DoubleClickAt(QPoint at) {
  QTest::mouseDClick(desktop_.windowHandle(), Qt::LeftButton, {}, at);
  Settle();
}

void GameTest::MoveTo(QPoint at) { QTest::mouseMove(desktop_.windowHandle(), at); }

void GameTest::Hold(Qt::MouseButton button, QPoint at) {
  QTest::mousePress(desktop_.windowHandle(), button, {}, at);
  Settle();
}

void GameTest::Release(Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(desktop_.windowHandle(), button, {}, at);
  Settle();
}

void GameTest::Drag(QPoint from, QPoint to, Qt::MouseButton button) {
  Hold(button, from);
  // The stop half way gives the control two moves with the button down: from (10, 10) to (30, 50)
  // it passes (20, 30).
  MoveTo((from + to) / 2);
  MoveTo(to);
  Release(button, to);
}

void GameTest::TurnWheel(QPoint at, int notches) {
  QWheelEvent turn(at, desktop_.mapToGlobal(at), {},
                   {0, notches * QWheelEvent::DefaultDeltasPerStep},
                   QGuiApplication::mouseButtons(), {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(desktop_.windowHandle(), &turn);
  Settle();
}

void GameTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Key codes up to the tilde match ASCII, and keyToAscii turns Key_A into "a". With a modifier no
  // text is sent, so Ctrl+V cannot type a letter.
  const bool has_text = key <= Qt::Key_AsciiTilde || key == Qt::Key_Escape || key == Qt::Key_Return;
  const QString text = has_text && !modifiers ? QString(QChar(QTest::keyToAscii(key))) : QString();
  QTest::sendKeyEvent(QTest::Click, desktop_.windowHandle(), key, text, modifiers);
  Settle();
}

void GameTest::Type(const QString& text) {
  for (const QChar character : text) {
    // The character travels as the event's text, so Arabic letters need no key code of their own.
    const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, desktop_.windowHandle(), key, character, {});
  }
  Settle();
}

void GameTest::Paste(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Press(Qt::Key_V, Qt::ControlModifier);
}

void GameTest::Replace(const QString& box, const QString& text) {
  Click(box);
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_Backspace);
  Type(text);
}

void GameTest::BeginMatch(Contestant starter) {
  Click("Form1.Command1");
  // Set between the clicks, so that no draw made by the first can use it up. Assigning also drops
  // values left from before.
  random_.lined_up = {starter == Contestant::kFirst ? 0.0 : 0.2};
  Click("Form2.Command2");
  Wait(320ms);
}

int GameTest::OpenCell(int cell) {
  Click(QString("Form2.") + CellOf(cell).label);
  return QuestionNumber();
}

void GameTest::Answer(bool right) {
  // For question 7 the right choice is 1 + 7 % 3 = 2, and the wrong one taken is 1 + 8 % 3 = 3.
  Click("Label" + QString::number(1 + (QuestionNumber() + (right ? 0 : 1)) % 3));
}

void GameTest::PlayCell(int cell, bool right) {
  OpenCell(cell);
  Answer(right);
  Wait(5000ms);
}

void GameTest::WinInFive() {
  for (int cell = 1; cell <= kWinningScore; ++cell) {
    // The other side misses each cell before the winner takes it: 1 right, 2 wrong, 2 right, 3
    // wrong, 3 right, and so on.
    if (cell > 1) PlayCell(cell, false);
    PlayCell(cell, true);
  }
}

}  // namespace velkaro
