#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/templates.h"
#include "platform/storage/bytes.h"
#include "voxel/voxel_object.h"

namespace vorn {

/// The object and every active object below it, the object first, then depth first in child order.
std::vector<Object*> ActiveTree(Object& root);

/// Makes the GLB of a stored building again and sends it back. It signs in with its own account when it starts, then:
///
///     call OBJECT SetVoxelId ID   the building to load next
///     call OBJECT LoadVoxelData   loads it as the world does, and makes its GLB in memory
///     call OBJECT Export          uploads that GLB under the id that it was made from
///
/// The account is `adminId` and `password`, which the scene fills from the settings; the password is never logged.
/// The local server takes the upload from the building's owner or an administrator. Nothing is written to disk. It
/// outlives scenes, and reports through the log only.
class MTExportManager : public Manager<MTExportManager> {
 public:
  std::string adminId;
  std::string password;
  std::string testVoxelId;
  /// What each building is loaded into; it carries a VornVoxelObject.
  Template Origin;
  /// The copy of the last load whose mesh data arrived.
  Ref<VornVoxelObject> Current;

  void SetVoxelId(const std::string& id) { testVoxelId = id; }
  void LoadVoxelData();
  void Export();
  void LoginQuelMarin();

  /// Whether a GLB waits for Export, and its size.
  std::optional<size_t> PendingBytes() const;

 private:
  struct PendingGlb {
    Bytes bytes;
    std::string buildingId;
  };

  void OnCreate() override;
  void OnStart() override { LoginQuelMarin(); }
  void OnQuit() override;

  void OnRecord(const std::string& buildingId, const VornVoxelObjectData& record);
  void OnMesh(const std::string& buildingId, const VornVoxelObjectData& record, Ref<Object> copy, const Bytes& data);
  void OnUploaded(bool succeeded);
  void DestroyCurrent();

  std::optional<PendingGlb> loadeddata;
};

}  // namespace vorn
