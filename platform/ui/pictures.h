#pragma once

#include <QPixmap>
#include <QString>
#include <future>
#include <map>
#include <tuple>

namespace velkaro {

// The pictures compiled into the program, each drawn once for every size at which it is shown.
class Pictures {
 public:
  // Returns at once: each picture is drawn on a thread of its own.
  std::shared_future<QPixmap> Get(const QString& name, QSize size, double pixel_ratio);
  void Clear() { drawn_.clear(); }

 private:
  std::map<std::tuple<QString, int, int>, std::shared_future<QPixmap>> drawn_;
};

}  // namespace velkaro
