/*
 * Holds the components that areas switch on and off, and a few helpers. Scenery is switched as a
 * whole through its parent object, while a mover switches its own renderers, or its figure if it
 * is an avatar. A mover remembers its visibility, so repeated calls from its area cost nothing.
 */
#include "map/partitioning/partitioned_objects.h"

#include "core/user_define_function.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace vorn {

void StationaryObjectPartitionAreaRoot::Immigrate(Object& obj) {
  // Collected before the object is attached, and appended, so scenery from earlier calls stays in
  // the list.
  std::ranges::copy(obj.GetAllInChildren<Renderer>(), std::back_inserter(renderers));
  obj.SetParent(&object);
}

void StationaryObjectPartitionAreaRoot::Show(bool shown) {
  if (object.ChildCount() > 0) object.SetActive(shown);
}

void DynamicPartitioning::OnCreate() {
  if (const Ref<Object> holder = Object::Find(UserDefineFunction::kMapLoader)) mapper = holder->Get<MapLoader>();
  if (!mapper) Log::Info("mapper is null");
  Clean();
  // Called directly because SetVisible would return at once: the flag already says hidden, though
  // the renderers may still be on.
  EnableRenderers(false);
}

void DynamicPartitioning::Clean() {
  // Clears the flag as it reads it, so the child search runs once each time the list is marked
  // dirty.
  if (std::exchange(dirty, false)) renderers = object.GetAllInChildren<Renderer>();
}

void DynamicPartitioning::SetVisible(bool visible) {
  if (std::exchange(isVisibleByPlayer, visible) == visible) return;
  // Must come before Show, or renderers added since the last search would keep their old state.
  Clean();
  Show(visible);
}

void DynamicPartitioning::EnableRenderers(bool value) {
  for (const Ref<Renderer>& renderer : renderers) {
    // A renderer may have been destroyed since the list was gathered.
    if (renderer) renderer->SetEnabled(value);
  }
}

void DynamicPartitioningForCustomizingPlayer::OnStart() {
  UserAvatarData look;
  // eCnt is the exclusive bound, so it is never drawn itself.
  look.charType = Random().Range(0, static_cast<int>(CharacterTypes::eCnt));
  Figure().SetAvatarDesc(look);
  // Its area may have shown it before it started.
  Show(isVisibleByPlayer);
}

void DynamicPartitioningForCustomizingPlayer::Show(bool shown) { shown ? Figure().OnRender() : Figure().OffRender(); }

DressableFigure& DynamicPartitioningForCustomizingPlayer::Figure() const {
  auto* figure = object.As<DressableFigure>();
  // The figure is required: an object without one throws at start or when first shown or hidden.
  if (!figure) throw EmptyRefError();
  return *figure;
}

void DisableFrustrumCulling::OnStart() {
  cam = object.Get<Camera>();
  OnLateFrame();
}

void DisableFrustrumCulling::OnLateFrame() {
  constexpr float kReach = 99999, kNear = 0.001f;
  // Contains the camera's current view matrix, so it has to be rebuilt every frame as the camera
  // moves.
  cam->cullingMatrix = Orthographic(-kReach, kReach, -kReach, kReach, kNear, kReach) *
                       Compose(kForward * kReach * 0.5f, {}) * cam->WorldToView();
}

void DisableFrustrumCulling::OnDisable() {
  // Drops the override, which would otherwise stay frozen at the last pose.
  if (cam) cam->cullingMatrix.reset();
}

}  // namespace vorn
