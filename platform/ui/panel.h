#pragma once

#include "platform/ui/colour.h"
#include "platform/ui/control.h"

namespace velkaro {

// An opaque surface, which may hold other controls and clips them.
class Panel : public Control {
 public:
  enum class Edge { kFlat, kSunken };

  Panel(Control* container, const QString& name, Rect place, Colour colour,
        Edge edge = Edge::kFlat);

  void SetColour(Colour colour) { Change(colour_, colour); }

 private:
  void paintEvent(QPaintEvent* event) override;

  Colour colour_;
  Edge edge_;
};

}  // namespace velkaro
