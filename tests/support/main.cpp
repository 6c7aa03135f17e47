#include <gtest/gtest.h>

#include "platform/ui/application.h"

namespace {

// A picture that is missing or malformed is only a warning to Qt.
void FailOnBadPictures(QtMsgType /*type*/, const QMessageLogContext& context, const QString& text) {
  if (qstrcmp(context.category, "qt.svg") == 0) ADD_FAILURE() << text.toStdString();
  if (!text.startsWith("This plugin does not support")) std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const velkaro::Application application(argc, argv);
  qInstallMessageHandler(FailOnBadPictures);
  return RUN_ALL_TESTS();
}
