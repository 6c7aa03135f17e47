#pragma once

#include <QApplication>
#include <QTranslator>

namespace velkaro {

// The connection to the display. Where there is none, says so in one line and ends the program.
class Application {
 public:
  Application(int& argc, char** argv);

  static QString Folder() { return QApplication::applicationDirPath(); }
  static int Run() { return QApplication::exec(); }

 private:
  QtMessageHandler usual_handler_;
  QApplication application_;
  QTranslator arabic_;
};

}  // namespace velkaro
