/*
 * Ties the widgets to the phases of a frame. The first call of Get creates the one system and
 * connects input, layout and drawing to the runtime's signals. Input drops dead references from
 * the shared lists before it runs the pointers and the focus; Settle later lays out the canvases
 * and then refreshes the targets' looks.
 */
#include "platform/widgets/widget_system.h"

#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/world.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/paint/overlay.h"

namespace vorn {

WidgetSystem& WidgetSystem::Get() {
  static WidgetSystem& system = []() -> WidgetSystem& {
    Runtime::On(Phase::Widgets).Connect(Forever(), [] { Get().HandleInput(); });
    Runtime::On(Phase::Layout).Connect(Forever(), [] { Get().Settle(); });
    Runtime::OnShutdown().Connect(Forever(), [] {
      // Reset in place, not deleted, so references from Get stay valid.
      Get() = {};
      Widgets::inputSuspended = false;
    });
    Graphics::onWorldOverlay.Connect(Forever(), DrawWidgets);
    Graphics::onScreenOverlay.Connect(Forever(), DrawWidgets);
    return *new WidgetSystem;
  }();
  return system;
}

void WidgetSystem::HandleInput() {
  std::erase_if(canvases, std::logical_not());
  std::erase_if(targets, std::logical_not());
  pointers.Update(std::ranges::any_of(
      targets, [](const PointerTarget* target) { return target->IsLive() && !target->object.As<UiRect>(); }));
  focus.Update();
}

void WidgetSystem::Settle() {
  for (const Canvas::Space space : {Canvas::Space::Screen, Canvas::Space::World}) {
    for (Canvas* canvas : Canvas::Roots(space)) {
      canvas->FitToScreen();
      UpdateLayout(canvas->object);
    }
  }
  // An UpdateLook that adds targets could reallocate the vector, hence an index and a fresh size
  // each time.
  for (size_t i = 0; i < targets.size(); ++i) {
    if (PointerTarget* target = targets[i]; target && target->IsLive()) {
      World::Guard(target, [&] { target->UpdateLook(); });
    }
  }
}

}  // namespace vorn
