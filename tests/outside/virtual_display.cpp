/*
 * Runs a private X server with a window manager, starts programs on it and works them through
 * Xlib: it reads pixels, fakes clicks and counts drawing. Await is the polling loop beneath the
 * waiting, and it turns a hang into an exception. Launch passes the server's name to each program,
 * so the server has to be up and named before anything else starts.
 */
#include "tests/outside/virtual_display.h"

#include <QDeadlineTimer>
#include <QPoint>
#include <stdexcept>
#include <thread>

// Last: its macros clash with Qt's names.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace velkaro {
namespace {

QString AwaitLine(const char* what, QProcess& process) {
  // A ready read may bring only part of a line, so canReadLine is asked again after it. The short
  // wait also lets QProcess take in output without an event loop.
  Await(what, [&] {
    return process.canReadLine() || (process.waitForReadyRead(10) && process.canReadLine());
  });
  return process.readLine().trimmed();
}

}  // namespace

void Await(const char* what, const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(std::chrono::seconds(30));
  while (!condition()) {
    if (deadline.hasExpired()) throw std::runtime_error(std::string("waited in vain for ") + what);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

Child::Child(const QString& program, const QStringList& arguments, const QStringList& variables) {
  QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
    all.remove(name);  // Nothing may stray onto the developer's own display.
  }
  all.insert("LC_ALL", "C.UTF-8");
  // Splits at the first equals sign only: "A=b=c" sets A to "b=c". This comes after the removals,
  // so a DISPLAY given here stays.
  for (const QString& variable : variables)
    all.insert(variable.section('=', 0, 0), variable.section('=', 1));
  setProcessEnvironment(all);
  setWorkingDirectory("/");
  start(program, arguments);
  if (!waitForStarted()) throw std::runtime_error("cannot start " + program.toStdString());
}

Child::~Child() {
  terminate();
  waitForFinished();
}

struct VirtualDisplay::Connection {
  explicit Connection(const QString& name) : display(XOpenDisplay(qPrintable(name))) {
    if (display == nullptr) throw std::runtime_error("cannot open the display");
  }
  ~Connection() { XCloseDisplay(display); }

  Display* display;
};

// The members are initialised in the order of their declaration, and each step needs the one
// before. Xvfb picks a free display and prints its number, so "99" becomes ":99". Destruction runs
// backwards, which closes the connection and ends the window manager before the server.
VirtualDisplay::VirtualDisplay(QSize size)
    : size_(size),
      server_("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                       QString("%1x%2x24").arg(size.width()).arg(size.height())}),
      name_(":" + AwaitLine("the X server", server_)),
      window_manager_(Launch("openbox", {"--sm-disable", "--startup", "echo ready"})),
      connection_(std::make_unique<Connection>(name_)) {
  AwaitLine("the window manager", *window_manager_);
}

VirtualDisplay::~VirtualDisplay() = default;

std::unique_ptr<Child> VirtualDisplay::Launch(const QString& program, const QStringList& arguments,
                                              const QStringList& variables) const {
  return std::make_unique<Child>(program, arguments, variables + QStringList{"DISPLAY=" + name_});
}

QRgb VirtualDisplay::Pixel(QPoint at) const {
  Display* display = connection_->display;
  // An image of the root window includes the windows that lie over it. The mask then clears the
  // top byte, so colours compare equal to plain values such as 0x00C000.
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
  const auto pixel = static_cast<QRgb>(XGetPixel(image, 0, 0) & RGB_MASK);
  XDestroyImage(image);
  return pixel;
}

void VirtualDisplay::Click(QPoint at) const {
  Display* display = connection_->display;
  XTestFakeMotionEvent(display, 0, at.x(), at.y(), CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  // Waits until the server has handled the events, not until a program has reacted to them.
  XSync(display, False);
}

QString VirtualDisplay::Xdotool(const QStringList& arguments) const {
  const auto xdotool = Launch("xdotool", arguments);
  xdotool->waitForFinished();
  return xdotool->readAllStandardOutput().trimmed();
}

int VirtualDisplay::CountDrawing(const std::function<void()>& steps) const {
  Display* display = connection_->display;
  int first_event = 0;
  int first_error = 0;
  XDamageQueryExtension(display, &first_event, &first_error);
  const Damage damage =
      XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XSync(display, True);  // Drops the report of the whole display with which watching begins.
  steps();
  // Stops the reports, then syncs so that those already sent are in the local queue, where the
  // loop takes them out one by one.
  XDamageDestroy(display, damage);
  XSync(display, False);

  int count = 0;
  for (XEvent event; XCheckTypedEvent(display, first_event + XDamageNotify, &event) != 0;) ++count;
  return count;
}

}  // namespace velkaro
