/*
 * Drives a building's outline and turns a press on it into a click signal. Entering and leaving
 * set the highlight flag, while the trigger's own enabling switches the effect, and the outline
 * needs both. A press counts only with the shop closed and no widget under it.
 */
#include "voxel/voxel_object_trigger.h"

#include "core/game_events.h"
#include "platform/input/input.h"
#include "platform/widgets/pointer.h"

namespace vorn {

void HighlightEffect::SetHighlighted(bool value) {
  highlighted = value;
  Apply();
}

void HighlightEffect::Apply() {
  if (outline) outline->SetEnabled(highlighted && Enabled());
}

void VornVoxelObjectTrigger::OnCreate() {
  auto& pointer = object.GetOrAdd<PointerTarget>();
  pointer.onDown.Connect(*this, &VornVoxelObjectTrigger::OnPointerDown);
  // The effect is dereferenced here, so it must be assigned before the trigger is created.
  pointer.onEnter.Connect(*highlightEfx, &HighlightEffect::SetHighlighted, true);
  pointer.onExit.Connect(*highlightEfx, &HighlightEffect::SetHighlighted, false);
}

void VornVoxelObjectTrigger::OnStart() {
  GameEvents::OnShopEnter.Connect(*this, [this](bool open) { allowRayCast = !open; });
}

void VornVoxelObjectTrigger::OnDisable() {
  if (highlightEfx) highlightEfx->SetEnabled(false);
}

void VornVoxelObjectTrigger::OnPointerDown() {
  if (!allowRayCast || Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) return;
  if (Widgets::IsPointerOverUi(touch.fingerId) || Widgets::IsPointerOverUi()) return;
  if (highlightEfx->Enabled()) clickEvent();
}

}  // namespace vorn
