#include "editor/voxel_editor_tooltip.h"

#include "platform/widgets/pointer.h"
#include "platform/widgets/ui_rect.h"

namespace vorn::VoxelEditorData {

void VoxelEditorTooltipManager::SetTooltip(TipType type, const UiRect& rect) {
  const int kind = std::clamp(static_cast<int>(type), 0, kKinds - 1);
  if (!toolTip) return;
  toolTip->object.SetActive(false);
  toolTip->object.SetActive(true);
  const Vec3 place = rect.object.Position();
  const Vec2 offset = tipPoses[kind < static_cast<int>(TipType::Overwrite) ? 0 : 1];
  toolTip->object.SetPosition({place.x + offset.x, place.y + offset.y, place.z});
  toolTip->SetSizeDelta(tipSizes[kind]);
  if (text) text->text = tipMessage[kind];
  shownFor = rect.object;
}

void VoxelEditorTooltipManager::HideTooltip() {
  if (toolTip) toolTip->object.SetActive(false);
  shownFor = nullptr;
}

void VoxelEditorTooltip::OnCreate() {
  if (!tooltip) tooltip = Object::FindOfType<VoxelEditorTooltipManager>(Hidden::Include);
  auto& pointer = object.GetOrAdd<PointerTarget>();
  pointer.onEnter.Connect(*this, [this](const PointerEvent&) { timer = Restart(timer, TimerCheck()); });
  pointer.onExit.Connect(*this, [this](const PointerEvent&) { Leave(); });
}

Routine VoxelEditorTooltip::TimerCheck() {
  if (!tooltip) co_return;
  co_await tooltip->ws;
  const Ref<UiRect> rect = object.Get<UiRect>();
  if (tooltip && rect) tooltip->SetTooltip(type, *rect);
}

void VoxelEditorTooltip::Leave() {
  timer.Stop();
  // The box serves every button; it goes only when the pointer leaves the button that it stands by.
  if (tooltip && tooltip->shownFor == &object) tooltip->HideTooltip();
}

}  // namespace vorn::VoxelEditorData
