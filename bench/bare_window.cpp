// The yardstick: the least that a full-screen Qt program with Arabic text can do.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QLabel label("مسابقة المعلومات العامة");
  label.setPalette(QPalette(Qt::blue));
  label.setAlignment(Qt::AlignCenter);
  label.showFullScreen();
  return QApplication::exec();
}
