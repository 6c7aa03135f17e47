/*
 * Asks an X11 window manager to add or remove a window's task-bar entry, and does nothing on other
 * platforms.
 */
#include "platform/ui/task_bar.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace velkaro {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  // The reply is allocated with malloc and is ours to free. It is null on failure, which becomes
  // no atom.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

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
  // The state says to skip the task bar, so showing the window there means removing it.
  message.data.data32[0] = shown ? 0 : 1;  // Remove or add the state.
  message.data.data32[1] = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");

  // The message goes to the root window, where the window manager listens for such requests.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  // xcb buffers its requests; without a flush the message could wait unsent.
  xcb_flush(connection);
}

}  // namespace velkaro
