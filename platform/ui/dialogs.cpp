#include "platform/ui/dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "platform/ui/desktop.h"
#include "platform/ui/task_bar.h"
#include "platform/ui/text.h"

namespace velkaro {
namespace {

constexpr int kMessageBoxWidth = 4800;
constexpr int kButtonWidth = 1275;

}  // namespace

void DesktopDialogs::Tell(const QString& title, const QString& text) {
  ShowMessageBox(title, text, false);
}

bool DesktopDialogs::Confirm(const QString& title, const QString& text) {
  return ShowMessageBox(title, text, true);
}

std::optional<Colour> DesktopDialogs::PickColour(Colour current) {
  QColorDialog dialog(ToQColor(current), &desktop_);
  if (Run(dialog) != QDialog::Accepted) return std::nullopt;
  return ToColour(dialog.selectedColor());
}

bool DesktopDialogs::ShowMessageBox(const QString& title, const QString& text, bool can_cancel) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, &desktop_);
  if (can_cancel) box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setFont(ToQFont({.points = 11.25}, desktop_.CurrentScale()));

  // A box only as wide as a short text would cut its own title short.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  grid->addItem(new QSpacerItem(desktop_.CurrentScale().ToPixels(kMessageBoxWidth), 0),
                grid->rowCount(), 0, 1, grid->columnCount());
  for (QAbstractButton* button : box.buttons()) {
    button->setMinimumWidth(desktop_.CurrentScale().ToPixels(kButtonWidth));
  }
  return Run(box) == QMessageBox::Ok;
}

int DesktopDialogs::Run(QDialog& dialog) {
  // Asks for no minimise button: without a task-bar entry the dialog is hard to find again.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);

  // Some desktops' themes would word these themselves, in the user's locale.
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  buttons->button(QDialogButtonBox::Ok)->setText("موافق");
  if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) cancel->setText("إلغاء");

  // Without a window manager the keyboard stays where it was unless we fetch it, both ways.
  dialog.setModal(true);
  dialog.show();
  ShowInTaskBar(dialog, false);
  dialog.activateWindow();

  // When the dialog goes, window managers pass the keyboard on only to a window that is on the task
  // bar. This signal comes just before it goes.
  QObject::connect(dialog.windowHandle(), &QWindow::visibleChanged, &dialog,
                   [this] { ShowInTaskBar(desktop_, true); });
  const int result = dialog.exec();
  desktop_.activateWindow();
  return result;
}

}  // namespace velkaro
