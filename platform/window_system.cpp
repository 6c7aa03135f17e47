#include "platform/window_system.h"

#include <xcb/xcb.h>

#include <QLibraryInfo>
#include <QProcess>
#include <QProxyStyle>
#include <QSettings>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/text.h"

namespace velkaro {
namespace {

// Qt's own answer to a missing display is a page of warnings and a core dump.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  std::fputs("velkaro: there is no display to show the game on.\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

// The same looks on every desktop, whatever its theme.
class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_UnderlineShortcut) return 0;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }
};

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

Application::Application(int& argc, char** argv)
    : usual_handler_(qInstallMessageHandler(ExitWithoutDisplay)), application_(argc, argv) {
  qInstallMessageHandler(usual_handler_);
  QApplication::setApplicationName("Velkaro");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication::setStyle(new Style);
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): Qt has taken the style over.
  QApplication::setPalette(QPalette(QColor(0xE9, 0xEF, 0xF6)));
  QApplication::setFont(ToQFont({.points = 10.5}, Scale()));

  // The colour dialog would keep its custom colours in the user's configuration folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QProcess::nullDevice());

  if (arabic_.load("qtbase_ar", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&arabic_);
  }
  // This mirrors Qt's dialogs and menus, but not the screens, whose controls have fixed places.
  QApplication::setLayoutDirection(Qt::RightToLeft);
}

// Qt has no such hint for an ordinary window, so on X11 we ask the window manager ourselves.
void ShowInTaskBar(QWidget& window, bool shown) {
  if (QGuiApplication::platformName() != "xcb") return;
  xcb_connection_t* connection =
      qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = Atom(connection, "_NET_WM_STATE");
  message.data.data32[0] = shown ? 0 : 1;  // Remove or add the state.
  message.data.data32[1] = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

}  // namespace velkaro
