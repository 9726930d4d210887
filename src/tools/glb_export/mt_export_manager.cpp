/*
 * Turns a stored building into GLB bytes and uploads them, in steps chained by server callbacks.
 * LoadVoxelData asks for the record, OnRecord makes a copy of Origin and asks for the mesh data,
 * and OnMesh fills the copy and leaves the GLB in `loadeddata`. Export sends that, and OnUploaded
 * clears both the copy and the bytes.
 */
#include "tools/glb_export/mt_export_manager.h"

#include "backend/server_manager.h"
#include "platform/log/log.h"
#include "platform/render/glb_export.h"

namespace vorn {
namespace {

// An inactive child cuts off everything below it, even objects that are active themselves. The
// first object is added without a check.
void AddActive(Object& object, std::vector<Object*>& list) {
  list.push_back(&object);
  for (Object* child : object.Children()) {
    if (child->ActiveSelf()) AddActive(*child, list);
  }
}

}  // namespace

std::vector<Object*> ActiveTree(Object& root) {
  std::vector<Object*> list;
  AddActive(root, list);
  return list;
}

void MTExportManager::OnCreate() {
  object.KeepAcrossScenes();
  AddCommand("SetVoxelId", &MTExportManager::SetVoxelId);
  AddCommand("LoadVoxelData", &MTExportManager::LoadVoxelData);
  AddCommand("Export", &MTExportManager::Export);
}

void MTExportManager::OnQuit() {
  Manager::OnQuit();
  Remove();
}

std::optional<size_t> MTExportManager::PendingBytes() const {
  return loadeddata ? std::optional(loadeddata->bytes.size()) : std::nullopt;
}

void MTExportManager::LoginQuelMarin() {
  const Ref<ServerManager> server = ServerManager::Inst();
  if (!server) return;
  server->LoginQuelMarin(adminId, password, {*this, [](bool succeeded) {
                                               if (succeeded) Log::Info("Login Succeed");
                                             }});
}

void MTExportManager::DestroyCurrent() {
  if (Current) Current->object.DestroyNow();
  Current = {};
}

void MTExportManager::LoadVoxelData() {
  Log::Info("Load Voxel data");
  // Only the old copy goes here. Its GLB stays pending until the new mesh data arrives, so an
  // Export in between still sends the former building, under its own id.
  DestroyCurrent();
  const Ref<ServerManager> server = ServerManager::Inst();
  if (!server) return;
  // The callbacks carry this copy of the id, so a SetVoxelId during the download does not relabel
  // the building.
  const std::string buildingId = testVoxelId;
  server->DownloadVoxelObjectData(
      buildingId, {*this, [this, buildingId](const VornVoxelObjectData& record) { OnRecord(buildingId, record); }});
}

void MTExportManager::OnRecord(const std::string& buildingId, const VornVoxelObjectData& record) {
  const Ref<Object> copy = Instantiate(Origin, {.position = Vec3(0), .rotation = Quat()});
  if (!copy) throw std::logic_error("the export tool has no Origin");
  const Ref<ServerManager> server = ServerManager::Inst();
  if (!server) return;
  server->DownloadOptimizedVoxelData(
      record.OptimizedDataUrl(),
      {*this, [this, buildingId, record, copy](const Bytes& data) { OnMesh(buildingId, record, copy, data); }});
}

void MTExportManager::OnMesh(const std::string& buildingId, const VornVoxelObjectData& record, Ref<Object> copy,
                             const Bytes& data) {
  Log::Info("{}", data.size());
  // The copy can be destroyed while the download runs; then there is nothing to fill, and a GLB
  // from before stays pending.
  if (!copy) return;
  // Dropped before the steps that can fail, so that a failed load leaves nothing to export instead
  // of the previous building.
  loadeddata.reset();
  const Ref<VornVoxelObject> building = copy->Get<VornVoxelObject>();
  // Without one the load ends with no building current, and the copy stays in the scene.
  Current = building;
  if (!building) throw std::logic_error("Origin carries no VornVoxelObject");
  building->SetVoxelObjectData(record);
  if (!building->Load(data, false)) return;
  // Gathered after Load, so that the list reflects the copy as it was filled.
  const std::vector<Object*> roots = ActiveTree(*copy);
  for (const Object* each : roots) Log::Info("{}", each->name);
  Bytes glb = ExportGlb(roots, buildingId);
  if (glb.empty()) return;
  loadeddata = PendingGlb{std::move(glb), buildingId};
}

void MTExportManager::Export() {
  if (!loadeddata) return;
  Log::Info("{}", loadeddata->bytes.size());
  const Ref<ServerManager> server = ServerManager::Inst();
  if (!server) return;
  server->UploadGlbVoxelData(loadeddata->bytes, loadeddata->buildingId, {*this, &MTExportManager::OnUploaded});
}

// A failed upload drops the copy and the bytes too, without a log line; another try starts with
// LoadVoxelData.
void MTExportManager::OnUploaded(bool succeeded) {
  if (succeeded) Log::Info("Succeed");
  DestroyCurrent();
  loadeddata.reset();
}

}  // namespace vorn
