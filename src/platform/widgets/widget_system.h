#pragma once

#include <vector>

#include "platform/widgets/canvas.h"
#include "platform/widgets/focus.h"
#include "platform/widgets/pointer_router.h"

// Inside of the widgets; game code uses the components and Widgets.
namespace vorn {

/// Joins the widgets to the frame: input early, layout and look just before drawing.
class WidgetSystem {
 public:
  static WidgetSystem& Get();

  /// Brings sizes, positions and looks up to date.
  void Settle();

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<PointerTarget>> targets;
  PointerRouter pointers;
  Focus focus;

 private:
  void HandleInput();
};

}  // namespace vorn
