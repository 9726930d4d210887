#include "editor/voxel_editor_tooltip.h"

#include "platform/widgets/pointer.h"
#include "platform/widgets/ui_rect.h"

namespace vorn::VoxelEditorData {

void VoxelEditorTooltipManager::SetTooltip(TipType type, const UiRect& rect) {
  const int kind = std::clamp(static_cast<int>(type), 0, kKinds - 1);
  if (!toolTip) return;
  toolTip->object.SetActive(false);
  toolTip->object.SetActive(true);
  // The offsets count from the button's edge rather than its middle, so that the box never covers the button: a
  // tool's tip stands to its right, level with it, and a document button's below it.
  const std::array<Vec3, 4> corners = rect.WorldCorners();
  const Vec3 low = corners[0], high = corners[2];
  const float perUnit = rect.Size().x > 0 ? (high.x - low.x) / rect.Size().x : 1;
  const Vec2 size = tipSizes[kind] * scale;
  const bool tool = kind < static_cast<int>(TipType::Overwrite);
  const Vec2 offset = tipPoses[tool ? 0 : 1] * scale * perUnit;
  const float left = tool ? high.x + offset.x : low.x + offset.x;
  const float top = tool ? (low.y + high.y + size.y * perUnit) / 2 : low.y + offset.y + size.y * perUnit;
  toolTip->object.SetPosition({left, top, rect.object.Position().z});
  toolTip->SetSizeDelta(size);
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
