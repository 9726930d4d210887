#pragma once

#include "platform/render/renderer.h"

namespace vorn {

/// Merges the skinned meshes that a body wears into one, with a sub-mesh for each material, and takes them apart again.
/// The merged mesh does not follow later changes of the parts: undo the merge first.
class MeshCombiner : public Component {
 public:
  using Meshes = std::vector<Ref<SkinnedMeshRenderer>>;

  /// Parts that stay as they are.
  std::vector<Ref<Object>> objectsToIgnore;
  /// Keeps the parts' own bind poses. Without it, the pose of the moment becomes the bind pose.
  bool compatibilityMode = true;
  bool recalculateNormals = false;
  std::string nameOfThisMerge = "Combined Meshes";
  /// There exactly while the body is merged.
  Ref<Object> resultMergeObject;

  void DoCombineMeshs();
  void DoUndoCombineMeshs();
  void StopMergeByErrorWhileMerging(const std::exception& error);

  /// Those of the worn parts, in slot order.
  virtual Meshes GetCurSkinnedMesh() const = 0;
  std::vector<Ref<Object>> GetAllItemsForCombine(bool includeIgnored, bool launchLogs) const;
  static Meshes GetAllSkinnedMeshsValidatedToCombine(std::span<const Ref<Object>> objects);
  static int CountVerticesInAllMeshes(const Meshes& meshes);
  /// A mesh's first bone is its root.
  static bool ExistsDifferentRootBones(const Meshes& meshes, bool launchLogs);

 private:
  void Merge(const Meshes& meshes);

  std::vector<Ref<Object>> resultMergePartObjects;
};

}  // namespace vorn
