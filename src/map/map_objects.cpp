/*
 * Ties the collision of map objects to their pool life, and brings the records of tiles and props
 * up to date with the scene. Colliders are gathered once, on creation, then switched on when the
 * object leaves its pool and off when it returns. Poses are written back only inside
 * GetVornBlockData and GetStaticData, so a record read by another way may be out of date.
 */
#include "map/map_objects.h"

#include "core/yielder.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace vorn {

void SolidMapObject::OnCreate() {
  MeshRendererObject::OnCreate();
  meshColliders = object.GetAllInChildren<Collider>();
}

void SolidMapObject::OnPoolOut() {
  MeshRendererObject::OnPoolOut();
  EnableColliders(true);
}

void SolidMapObject::OnPoolIn() {
  MeshRendererObject::OnPoolIn();
  EnableColliders(false);
}

void SolidMapObject::EnableColliders(bool value) {
  for (const Ref<Collider>& collider : meshColliders) {
    if (collider) collider->SetEnabled(value);
  }
}

VornBlockData& VornTile::GetVornBlockData() {
  vornBlockData->rotation = object.Rotation();
  return *vornBlockData;
}

std::string VornStaticObject::GetResourcePath(std::string_view key) {
  return "DeruziRudu/Orvane Spire/Prefabs/" + std::string(key);
}

const VornStaticData& VornStaticObject::GetStaticData(Vec3 sectionCenter) {
  vornStaticData.position = object.LocalPosition() - sectionCenter;
  vornStaticData.rotation = object.Rotation();
  vornStaticData.scale = object.LocalScale();
  return vornStaticData;
}

Routine VornStaticObject::FrustumCheck() {
  constexpr int kLooks = 3;
  const Ref<Camera> camera = Camera::Main();
  if (meshColliders.empty() || !camera) co_return;
  const Ref<Collider> first = meshColliders.front();
  const Ref<Renderer> shape = renderers.empty() ? nullptr : renderers.front();
  for (int look = 0; look < kLooks; ++look) {
    // An enabled collider ends the check, so this matters only after the collider was switched
    // off.
    if (!first || first->Enabled()) co_return;
    // Without a renderer there is nothing to test, and all three looks are waited out.
    if (camera && shape && camera->ViewFrustum().Intersects(shape->WorldBounds())) break;
    co_await Yielder::Get(1);
  }
  if (first) first->SetEnabled(true);
}

}  // namespace vorn
