#include "platform/ui/application.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QProxyStyle>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/text.h"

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

}  // namespace velkaro
