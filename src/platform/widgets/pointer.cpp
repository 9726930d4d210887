/*
 * Finds which widget lies under a screen position and raises a target's signals. HitTest walks the
 * visible canvases and IsUncovered builds on it. Targets register with WidgetSystem as they are
 * constructed; the other Widgets calls forward to the system's router and focus.
 */
#include "platform/widgets/pointer.h"

#include "platform/widgets/graphic.h"
#include "platform/widgets/widget_system.h"
#include "platform/widgets/widget_walk.h"

namespace vorn {
namespace {

bool CatchesPointer(const Object& object) {
  const auto catches = [](const Graphic* graphic) { return graphic && graphic->Enabled() && graphic->blocksRays; };
  return catches(object.As<Picture>()) || catches(object.As<Label>());
}

}  // namespace

PointerTarget::PointerTarget() { WidgetSystem::Get().targets.emplace_back(this); }

// Down is also taken for a handler of the up or the click, since the router settles at the press
// which objects will hear those.
bool PointerTarget::Takes(PointerAction action, const PointerEvent&) const {
  switch (action) {
    case PointerAction::Down: return onDown.HasHandlers() || onUp.HasHandlers() || onClick.HasHandlers();
    case PointerAction::Click: return onClick.HasHandlers();
    case PointerAction::BeginDrag: return onBeginDrag.HasHandlers() || onDrag.HasHandlers() || onEndDrag.HasHandlers();
    default: return false;
  }
}

void PointerTarget::OnPointer(PointerAction action, const PointerEvent& event) {
  const std::array signals = {&onEnter, &onExit, &onDown, &onUp, &onClick, &onBeginDrag, &onDrag, &onEndDrag};
  // The array follows the order of PointerAction, so the action is its index. Scroll has no signal
  // and would index past the end.
  if (action != PointerAction::Scroll) (*signals[static_cast<size_t>(action)])(event);
}

bool Widgets::IsPointerOverUi() { return WidgetSystem::Get().pointers.IsOverUi(std::nullopt); }

bool Widgets::IsPointerOverUi(int fingerId) { return WidgetSystem::Get().pointers.IsOverUi(fingerId); }

bool Widgets::IsUncovered(const UiRect& rect) {
  const Ref<Object> hit = HitTest(rect.LocalToScreen(rect.LocalRect().Center()));
  return hit && hit->IsUnder(rect.object);
}

Ref<Object> Widgets::HitTest(Vec2 pixel) {
  const std::vector<Canvas*> canvases = VisibleCanvases();
  Ref<Object> topmost;
  // The canvas drawn last is asked first, and a hit there ends the search. Within a canvas a later
  // hit replaces an earlier one.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !topmost; ++canvas) {
    const Vec2 point = (*canvas)->space == Canvas::Space::World ? (*canvas)->rect.ScreenToLocal(pixel) : pixel;
    WalkWidgets(**canvas, [&](UiRect& rect, const WidgetContext& context) {
      if (!context.blocksRays || (context.clip && !context.clip->Contains(point))) return;
      // The bounds are a box in canvas space; the second test, in the widget's own space, rejects
      // the box's corners around a rotated widget.
      if (CatchesPointer(rect.object) && context.BoundsOf(rect).Contains(point) &&
          rect.LocalRect().Contains(rect.ScreenToLocal(pixel))) {
        topmost = rect.object;
      }
    });
  }
  return topmost;
}

Ref<Object> Widgets::Selected() { return WidgetSystem::Get().focus.Selected(); }

void Widgets::Select(Object* object) { WidgetSystem::Get().focus.Select(object); }

void Widgets::MoveFocusTo(Control& control) { WidgetSystem::Get().focus.MoveTo(control); }

}  // namespace vorn
