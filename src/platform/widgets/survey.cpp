/*
 * Lists what the player can see by walking the visible canvases. For a widget with a live target
 * or a readable label, ShownPart finds the visible rectangle and Reaches hit-tests its centre; a
 * widget without a visible area is left out.
 */
#include "platform/widgets/survey.h"

#include "platform/device/screen.h"
#include "platform/widgets/control.h"
#include "platform/widgets/widget_walk.h"

namespace vorn {
namespace {

constexpr float kFaintest = 0.01f;

const Label* ReadableLabel(const Object& object) {
  const Label* label = object.As<Label>();
  const bool readable =
      label && label->Enabled() && label->font != Font::Icons && !label->text.empty() && label->color.a > kFaintest;
  return readable ? label : nullptr;
}

Rect ShownPart(const Canvas& canvas, const UiRect& rect, const WidgetContext& context) {
  Rect shown = context.BoundsOf(rect);
  if (context.clip) shown = Intersection(shown, *context.clip);
  // The clip is in canvas units, so it is applied before the conversion. An empty part is not
  // converted, as sorting its corners could turn it into a real area.
  if (canvas.space == Canvas::Space::World && shown.width * shown.height > 0) {
    const Vec2 a = canvas.rect.LocalToScreen(shown.Min()), b = canvas.rect.LocalToScreen(shown.Max());
    shown = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  }
  return Intersection(shown, Rect::FromCorners({}, Screen::Size()));
}

/// Whether a tap there is heard by the same target as one on `object`.
bool Reaches(Vec2 pixel, const Object& object) {
  const PointerTarget* target = object.GetInParents<PointerTarget>();
  const Ref<Object> hit = Widgets::HitTest(pixel);
  if (!hit) return false;
  // Without a target to compare, the hit counts if it is a descendant or an ancestor of the
  // object.
  if (!target) return hit->IsUnder(object) || object.IsUnder(*hit);
  return hit->IsUnder(target->object);
}

}  // namespace

std::vector<VisibleWidget> SurveyWidgets() {
  std::vector<VisibleWidget> widgets;
  for (const Canvas* canvas : VisibleCanvases()) {
    WalkWidgets(*canvas, [&](UiRect& rect, const WidgetContext& context) {
      Object& object = rect.object;
      const PointerTarget* target = rect.GetControl() ? rect.GetControl().Get() : object.As<PointerTarget>();
      if (target && !target->IsLive()) target = nullptr;
      if (context.alpha <= kFaintest || !(target || ReadableLabel(object))) return;
      const Rect shown = ShownPart(*canvas, rect, context);
      if (shown.width * shown.height <= 0) return;

      const Control* control = object.GetInParents<Control>();
      // A label takes this from the control around it; one with neither a control nor a target is
      // not interactable.
      const bool interactable = control ? control->IsInteractable() : target != nullptr;
      const bool reachable = Reaches(shown.Center(), object);
      if (target) {
        const Object* titled = rect.GetControl() ? object.Search(ReadableLabel) : nullptr;
        widgets.push_back({object, std::string(target->Kind()), titled ? titled->As<Label>()->PlainText() : "", shown,
                           interactable, reachable});
      }
      // An object with both a target and a readable label is listed twice, the target first.
      if (const Label* label = ReadableLabel(object)) {
        widgets.push_back({object, "label", label->PlainText(), shown, interactable, reachable});
      }
    });
  }
  return widgets;
}

}  // namespace vorn
