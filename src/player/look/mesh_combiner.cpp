/*
 * Builds one skinned mesh from the worn parts and hides those parts, or destroys the merged mesh
 * and shows them again. DoCombineMeshs gathers and checks the parts, and Merge fills a Merger one
 * sub-mesh at a time and hangs the result on the body. `resultMergeObject` marks the merged state
 * and blocks a second merge until DoUndoCombineMeshs has run. A merge that throws goes through
 * that same undo.
 */
#include "player/look/mesh_combiner.h"

#include "platform/log/log.h"
#include "platform/render/mesh.h"

namespace vorn {
namespace {

/// The merged mesh while it grows.
struct Merger {
  bool keepBindPoses;
  MeshData data;
  std::vector<Ref<Object>> bones;

  /// Parts on one skeleton share their bones, so that each is worked out once a frame.
  uint8_t BoneNumber(const Ref<Object>& bone, const Mat4& bindPose) {
    // A number stands for a bone together with its bind pose: one bone with two bind poses takes
    // two numbers.
    for (size_t i = 0; i < bones.size(); ++i) {
      if (bones[i] == bone && data.bindPoses[i] == bindPose) return static_cast<uint8_t>(i);
    }
    // Numbers must fit a uint8_t. The 256th entry gets 255, and one more throws, which
    // DoCombineMeshs catches to undo the merge.
    if (bones.size() > std::numeric_limits<uint8_t>::max()) throw std::length_error("too many bones");
    bones.push_back(bone);
    data.bindPoses.push_back(bindPose);
    return static_cast<uint8_t>(bones.size() - 1);
  }

  /// Skinned vertices are placed by their bind poses alone, so they are copied as they are.
  void Add(const SkinnedMeshRenderer& renderer, const Mesh::Part& part) {
    MeshData piece = renderer.GetMesh()->Data();
    const auto firstIndex = piece.indices.begin() + part.firstIndex;
    // Only the indices are cut down to the sub-mesh; the piece keeps all vertices of its mesh.
    piece.indices = std::vector(firstIndex, firstIndex + part.indexCount);
    // A mesh without skinning gets blank weights and one default bind pose, so the loops below can
    // treat it like the others.
    if (piece.boneWeights.empty() || piece.bindPoses.empty()) {
      piece.boneWeights.assign(piece.positions.size(), {});
      piece.bindPoses = {Mat4()};
    }
    std::vector<uint8_t> numbers;
    for (size_t i = 0; i < piece.bindPoses.size(); ++i) {
      const Ref<Object> bone = i < renderer.bones.size() ? renderer.bones[i] : nullptr;
      if (!bone) {
        numbers.push_back(BoneNumber(renderer.object, Mat4()));
        continue;
      }
      // Takes a point from the mesh's space to the bone's as both stand now: with the mesh at the
      // origin and the bone 1 above it, unturned and unscaled, height 1.5 becomes 0.5.
      const Mat4 present = glm::inverse(bone->WorldMatrix()) * renderer.object.WorldMatrix();
      numbers.push_back(BoneNumber(bone, keepBindPoses ? piece.bindPoses[i] : present));
    }
    for (BoneWeights& skin : piece.boneWeights) {
      // The weights name bones by their place in this mesh; with `numbers` {4, 7}, bone 1 becomes
      // 7. A place beyond the list falls back to the first merged bone.
      for (uint8_t& bone : skin.bones) bone = bone < numbers.size() ? numbers[bone] : 0;
    }
    data.Append(piece);
  }
};

}  // namespace

void MeshCombiner::DoCombineMeshs() {
  if (resultMergeObject) {
    return Log::Warning(
        "Currently, this character's meshes are already merged. Please, before making a new merge, undo the merge "
        "previously done.");
  }
  const std::vector<Ref<Object>> objects = GetAllItemsForCombine(false, false);
  const Meshes meshes = GetAllSkinnedMeshsValidatedToCombine(objects);
  if (meshes.empty()) {
    Log::Warning(
        "The merge has been canceled. There may not be enough meshes to be combined. At least 1 valid mesh is required "
        "for the merge process to be possible. Also, there is the possibility that all the meshes found, are invalid "
        "or have been ignored during the merge process.");
    return DoUndoCombineMeshs();
  }
  try {
    Merge(meshes);
  } catch (const std::exception& error) {
    return StopMergeByErrorWhileMerging(error);
  }
  // Recorded and hidden only after Merge has succeeded, so a failed merge leaves the parts
  // showing.
  resultMergePartObjects = objects;
  for (Object* part : objects) part->SetActive(false);
}

void MeshCombiner::Merge(const Meshes& meshes) {
  const auto forEachSubMesh = [&](const auto& visit) {
    for (const SkinnedMeshRenderer* renderer : meshes) {
      const auto& own = renderer->Materials();
      for (size_t i = 0; const Mesh::Part& part : renderer->GetMesh()->Parts()) {
        // Sub-meshes beyond the last material share it: three with two materials take 0, 1 and 1.
        visit(*renderer, part, own[std::min(i++, own.size() - 1)]);
      }
    }
  };
  std::vector<MaterialPtr> materials;
  forEachSubMesh([&](const auto&, const auto&, const MaterialPtr& material) {
    if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
  });

  Merger merger{compatibilityMode};
  // Going material by material puts the indices of each in one run, and the sub-meshes in the
  // order of `materials`, which SetMaterials relies on below.
  for (const MaterialPtr& wanted : materials) {
    const auto first = static_cast<uint32_t>(merger.data.indices.size());
    forEachSubMesh([&](const auto& renderer, const auto& part, const MaterialPtr& material) {
      if (material == wanted) merger.Add(renderer, part);
    });
    merger.data.subMeshes.push_back({first, static_cast<uint32_t>(merger.data.indices.size()) - first});
  }
  if (recalculateNormals) merger.data.ComputeNormals();

  resultMergeObject = object.AddChild(nameOfThisMerge);
  auto& merged = resultMergeObject->Add<SkinnedMeshRenderer>(Mesh::Make(std::move(merger.data)));
  merged.bones = std::move(merger.bones);
  merged.SetMaterials(std::move(materials));
  // A body that is out of sight stays so.
  const auto meshRoot = meshes.front()->object.Parent();
  resultMergeObject->SetActive(!meshRoot || meshRoot->ActiveSelf());
}

void MeshCombiner::DoUndoCombineMeshs() {
  // The list is emptied first, and a part destroyed since the merge is passed over.
  for (Object* part : std::exchange(resultMergePartObjects, {})) {
    if (part) part->SetActive(true);
  }
  if (resultMergeObject) resultMergeObject->DestroyNow();
}

void MeshCombiner::StopMergeByErrorWhileMerging(const std::exception& error) {
  Log::Error("The meshes of {} were not merged: {}", object.name, error.what());
  DoUndoCombineMeshs();
}

std::vector<Ref<Object>> MeshCombiner::GetAllItemsForCombine(bool includeIgnored, bool launchLogs) const {
  std::vector<Ref<Object>> items;
  for (const SkinnedMeshRenderer* renderer : GetCurSkinnedMesh()) {
    const Ref<Object> item = renderer->object;
    if (includeIgnored || std::ranges::find(objectsToIgnore, item) == objectsToIgnore.end()) {
      items.push_back(item);
    } else if (launchLogs) {
      Log::Info("{} is left out of the merge", item->name);
    }
  }
  return items;
}

MeshCombiner::Meshes MeshCombiner::GetAllSkinnedMeshsValidatedToCombine(std::span<const Ref<Object>> objects) {
  Meshes meshes;
  for (const Object* item : objects) {
    const auto renderer = item ? item->Get<SkinnedMeshRenderer>() : nullptr;
    if (renderer && renderer->GetMesh()) meshes.push_back(renderer);
  }
  return meshes;
}

int MeshCombiner::CountVerticesInAllMeshes(const Meshes& meshes) {
  size_t count = 0;
  for (const SkinnedMeshRenderer* renderer : meshes) count += renderer->GetMesh()->Data().positions.size();
  return static_cast<int>(count);
}

bool MeshCombiner::ExistsDifferentRootBones(const Meshes& meshes, bool launchLogs) {
  const auto rootOf = [](const SkinnedMeshRenderer* it) { return it->bones.empty() ? nullptr : it->bones[0].Get(); };
  // Each root is compared with the first mesh's; an empty list never reaches front() and gives
  // false.
  const bool differ = std::ranges::any_of(meshes, [&](const auto& it) { return rootOf(it) != rootOf(meshes.front()); });
  if (differ && launchLogs) Log::Warning("The meshes to merge have different root bones");
  return differ;
}

}  // namespace vorn
