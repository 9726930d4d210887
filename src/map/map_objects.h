#pragma once

#include "core/pooling_object.h"
#include "map/map_records.h"

namespace vorn {

class Collider;

/// A pooled object that is drawn, and is in the way, only while it is out of its pool.
class SolidMapObject : public MeshRendererObject {
 public:
  void OnPoolOut() override;
  void OnPoolIn() override;

  /// The colliders, of any shape, of the object and of its shown children at the time it was made.
  std::vector<Ref<Collider>> meshColliders;

 protected:
  void OnCreate() override;

 private:
  void EnableColliders(bool value);
};

/// The ground of one block. Its two records are the loaded section's own, so a change made here shows there.
class VornTile : public SolidMapObject {
 public:
  /// Both records must stay where they are for as long as the tile is used.
  void SetVornBlockData(VornBlockData& record) { vornBlockData = &record; }
  void SetVornBlockInfo(VornBlockInfo& info) { vornBlockInfo = &info; }
  /// First copies the tile's rotation into the record.
  VornBlockData& GetVornBlockData();
  VornBlockInfo& GetVornBlockInfo() const { return *vornBlockInfo; }
  uint8_t GetTileResourceKind() const { return vornBlockData->resourceKind; }
  void SetTileResourceKind(uint8_t kind) { vornBlockData->resourceKind = kind; }

 private:
  // What a tile holds until it is placed.
  VornBlockData blankData;
  VornBlockInfo blankInfo;
  VornBlockData* vornBlockData = &blankData;
  VornBlockInfo* vornBlockInfo = &blankInfo;
};

/// A fixed prop.
class VornStaticObject : public SolidMapObject {
 public:
  /// The template of a prop's key.
  static std::string GetResourcePath(std::string_view key);

  void SetStaticData(VornStaticData record) { vornStaticData = std::move(record); }
  /// First writes the prop's pose into the record.
  const VornStaticData& GetStaticData(Vec3 sectionCenter);
  const std::string& GetStaticDataResourcePath() const { return vornStaticData.resourcePath; }

  /// Enables the first collider as soon as the play camera sees the prop, and after three seconds in any case.
  Routine FrustumCheck();

  VornStaticData vornStaticData;
};

/// A tile's flat twin for the minimap.
class MinimapTile : public MeshRendererObject {
 public:
  void SetResourceKind(uint8_t kind) { resourceKind = kind; }
  uint8_t GetResourceKind() const { return resourceKind; }

  uint8_t resourceKind = 0;
};

}  // namespace vorn
