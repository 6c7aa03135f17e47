#pragma once

#include <QWidget>

namespace velkaro {

// For a window that is on the display.
void ShowInTaskBar(QWidget& window, bool shown);

}  // namespace velkaro
