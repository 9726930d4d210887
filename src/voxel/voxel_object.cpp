/*
 * Builds a building's mesh, link panels and props from one parsed file, and keeps its record in
 * step with its pose. Parsing comes first, so the old content is dropped only once the new bytes
 * have proved readable. Panels, props and collider are switched together when the building enters
 * or leaves its pool, and a load that ends in the pool applies the same switch.
 */
#include "voxel/voxel_object.h"

#include "core/yielder.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "voxel/palette_material.h"
#include "voxel/prop_object.h"

namespace vorn {
namespace {

constexpr float kFrustumCheckSeconds = 0.5f;

}  // namespace

bool VornVoxelObject::Load(ByteSpan data, bool glbExport) {
  const auto file = OptimizedVoxelData::Parse(data);
  if (!file) {
    Log::Warning("Unreadable voxel data: name {}, id {}, owner {}", voxelObjectData->name, voxelObjectData->_id,
                 voxelObjectData->ownerId);
    return false;
  }
  LoadMesh(*file);
  LoadPanels(*file, glbExport ? VornLinkObject::kGlbTemplate : VornLinkObject::kTemplate);
  LoadProps(*file);
  // The download may end after the building went back to its pool.
  if (IsInPool()) ShowAttachments(false);
  return true;
}

void VornVoxelObject::LoadMesh(const OptimizedVoxelData& file) {
  const MeshPtr mesh = Mesh::Make(ToBuildingMesh(file, kVoxelSize));
  meshrenderer->SetMesh(mesh);
  if (meshcollider) meshcollider->SetMesh(mesh);
}

void VornVoxelObject::LoadPanels(const OptimizedVoxelData& file, const char* panelTemplate) {
  // The member is emptied before the old panels are destroyed, so the list holds none of them
  // meanwhile. Entries whose panel is already gone are skipped.
  for (const Ref<VornLinkObject>& old : std::exchange(vornLinkObjects, {})) {
    if (old) old->object.DestroyNow();
  }
  for (size_t i = 0; i < file.links.size(); ++i) {
    const Ref<VornLinkObject> panel = Instantiate(panelTemplate, {.parent = &object})->Get<VornLinkObject>();
    panel->SetLinkData(file.links[i]);
    panel->SetLinkDataVer2(file.links[i]);
    // One index reads both lists, so the file must hold a picture for each link.
    panel->SetOptimizedLinkImageData(file.pictures[i]);
    panel->SetMaterialTexture();
    vornLinkObjects.push_back(panel);
  }
}

void VornVoxelObject::LoadProps(const OptimizedVoxelData& file) {
  // This comes before the version test so that a file too old to have props still removes those of
  // the previous load.
  if (propRoot) propRoot->DestroyNow();
  if (file.version < OptimizedVoxelData::kPropVersion) return;
  // One parent holds all props, so a single call can scale, hide or destroy them.
  propRoot = object.AddChild("Prop");
  propRoot->SetLocalScale(Vec3(VornLinkObject::kWorldScale));
  for (const VornPropData& prop : file.props) {
    const Template* recipe = Templates::Find(VornPropObject::kTemplateFolder + std::to_string(prop.propID));
    // The template's path ends in the number, so propID 7 looks for "7" in the folder. A prop
    // without a template is left out and the rest still appear.
    if (recipe) Instantiate(*recipe, {.parent = propRoot})->Get<VornPropObject>()->SetPropData(prop);
  }
}

void VornVoxelObject::SetVoxelObjectData(std::shared_ptr<VornVoxelObjectData> record) {
  // Thrown before anything changes, so the old name and record stay and the pointer is not null.
  if (!record) throw std::invalid_argument("A building needs a record");
  object.name = record->name;
  voxelObjectData = std::move(record);
}

void VornVoxelObject::SetVoxelObjectData(const VornVoxelObjectData& record) {
  SetVoxelObjectData(std::make_shared<VornVoxelObjectData>(record));
}

VornVoxelObjectData& VornVoxelObject::GetVoxelObjectData() {
  UpdateGeometryData();
  // Must follow the update, which has just written the local position into the same field.
  voxelObjectData->position = object.Position();
  return *voxelObjectData;
}

void VornVoxelObject::UpdateGeometryData() {
  voxelObjectData->position = object.LocalPosition();
  voxelObjectData->rotation = object.Rotation();
  voxelObjectData->scale = object.LocalScale();
}

void VornVoxelObject::OnPoolOut() {
  MeshRendererObject::OnPoolOut();
  ShowAttachments(true);
}

void VornVoxelObject::OnPoolIn() {
  MeshRendererObject::OnPoolIn();
  ShowAttachments(false);
}

void VornVoxelObject::ShowAttachments(bool shown) {
  for (const Ref<VornLinkObject>& panel : vornLinkObjects) {
    if (panel) shown ? panel->OpenCanvas() : panel->CloseCanvas();
  }
  if (propRoot) propRoot->SetActive(shown);
  if (meshcollider) meshcollider->SetEnabled(shown);
}

Routine VornVoxelObject::FrustumCheck() {
  const Ref<Camera> camera = Camera::Main();
  // The first look comes without a wait. The loop also ends when the camera or collider is gone,
  // or when other code has switched the collider on.
  while (camera && meshcollider && !meshcollider->Enabled()) {
    if (camera->ViewFrustum().Intersects(meshrenderer->WorldBounds())) meshcollider->SetEnabled(true);
    co_await Yielder::Get(kFrustumCheckSeconds);
  }
}

}  // namespace vorn
