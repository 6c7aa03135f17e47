#pragma once

#include <QPoint>

#include "tests/outside/virtual_display.h"

namespace velkaro {

// The real program on a virtual display, known only by what it shows there. Points are in pixels of
// the 800 × 600 design.
class RunningGame {
 public:
  // A place, and the colour that it has when something is on the display.
  struct Sign {
    const char* what;
    QPoint at;
    QRgb colour;
  };

  static constexpr Sign kStartScreen{"the start screen", {472, 224}, 0x00C000};
  static constexpr Sign kBoard{"the board", {710, 460}, 0x00C000};

  // Returns when the splash is on the display.
  RunningGame(const VirtualDisplay& display, const QString& program, const QStringList& variables)
      : display_(display), process_(display.Launch(program, {}, variables)) {
    const QPoint centre(display.Size().width() / 2, display.Size().height() / 2);
    See({"the splash", centre + QPoint(-236, 0), 0x396DBB});
  }

  QProcess& Process() const { return *process_; }

  bool Shows(const Sign& sign) const { return display_.Pixel(Map(sign.at)) == sign.colour; }
  void See(const Sign& sign) const {
    Await(sign.what, [&] { return Shows(sign); });
  }
  void Click(QPoint at) const { display_.Click(Map(at)); }

  void DismissSplash() const {
    display_.Click({display_.Size().width() / 2 - 20, display_.Size().height() / 2 - 90});
    See(kStartScreen);
  }

  void SwitchDisplayMode() {
    Click({390, 504});
    zoom_ = display_.Size().height() / 600.0;
    margin_ = (display_.Size().width() - qRound(800 * zoom_)) / 2;
    See(kStartScreen);
  }

  void OpenBoard() const {
    Click({555, 402});
    See(kBoard);
  }

  // Returns when the curtain has left the outermost cells.
  void StartMatch() const {
    Click({465, 576});
    See({"the curtain to open", {228, 115}, 0xFFFFFF});
  }

  static QPoint Cell(int row, int column) { return {183 + 72 * column, 72 + 72 * row}; }

  // Returns when the question has covered the board.
  void OpenCell(QPoint cell) const {
    Click(cell);
    Await("the question", [this] { return !Shows(kBoard); });
  }

  // Returns when the verdict has replaced the question.
  void Choose(int choice) const {
    const Sign question{"the question", kBoard.at, display_.Pixel(Map(kBoard.at))};
    Click({600, 205 + 92 * choice});
    Await("the verdict", [&] { return !Shows(question); });
  }

 private:
  QPoint Map(QPoint at) const { return at * zoom_ + QPoint(margin_, 0); }

  const VirtualDisplay& display_;
  std::unique_ptr<Child> process_;
  double zoom_ = 1;
  int margin_ = 0;
};

}  // namespace velkaro
