#pragma once

#include <QColor>
#include <QProcess>
#include <QSize>
#include <chrono>
#include <functional>
#include <memory>

namespace velkaro {

// Polls until the condition holds. Throws, naming what was awaited, if that takes half a minute.
void Await(const char* what, const std::function<bool()>& condition);

// A child process that does not outlive this object.
class Child : public QProcess {
 public:
  Child(const QString& program, const QStringList& arguments, const QStringList& variables = {});
  ~Child() override;
};

// An X server with a window manager, to watch and work programs on as a person would.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(QSize size);
  ~VirtualDisplay();

  // Variables are given as NAME=value.
  std::unique_ptr<Child> Launch(const QString& program, const QStringList& arguments = {},
                                const QStringList& variables = {}) const;

  QSize Size() const { return size_; }
  QRgb Pixel(QPoint at) const;
  void Click(QPoint at) const;
  QString Xdotool(const QStringList& arguments) const;

  // How often anything was drawn on the display during the steps.
  int CountDrawing(const std::function<void()>& steps) const;

 private:
  struct Connection;

  QSize size_;
  Child server_;
  QString name_;
  std::unique_ptr<Child> window_manager_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace velkaro
