#include "platform/render/posed_meshes.h"

#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace vorn {
namespace {

using PosedVertex = PosedMeshes::PosedVertex;

constexpr gpu::Attribute kPosedLayout[] = {
    {gpu::Attribute::Float, 3, offsetof(PosedVertex, vertex.position)},
    {gpu::Attribute::SignedUnitByte, 4, offsetof(PosedVertex, vertex.normal)},
    {gpu::Attribute::UnitByte, 4, offsetof(PosedVertex, vertex.color)},
    {gpu::Attribute::UnitByte, 4, offsetof(PosedVertex, vertex.glow)},
    {gpu::Attribute::Float, 2, offsetof(PosedVertex, vertex.uv)},
    {gpu::Attribute::UnsignedShort, 4, offsetof(PosedVertex, poses)},
    {gpu::Attribute::Float, 4, offsetof(PosedVertex, weights)},
};

/// A transform is three texels: the rows of its upper three.
constexpr uint32_t kTexelsPerPose = 3;
/// The shader finds a pose by its number alone, so none lies across two rows of the texture.
constexpr uint32_t kPosesPerRow = gpu::FloatTexture::kWidth / kTexelsPerPose;
/// Frames in which a renderer is drawn in no view before it gives its place up.
constexpr int64_t kIdleFrames = 90;
/// Below this, waste is not worth packing again.
constexpr size_t kLeastWaste = 20000;

size_t TexelOf(uint32_t pose) {
  return size_t{pose / kPosesPerRow} * gpu::FloatTexture::kWidth + pose % kPosesPerRow * 3;
}

}  // namespace

PosedMeshes& PosedMeshes::Get() {
  static auto& posed = *new PosedMeshes;
  return posed;
}

PosedMeshes::PosedMeshes() : geometry(kPosedLayout) {}

void PosedMeshes::Clear() {
  // The last view's list, as far as it went. What lies past it on the GPU is never drawn.
  runs.resize(runsKept);
  drawn.resize(drawnKept);
  runsKept = 0;
  drawnKept = 0;
  ++views;
  if (std::exchange(tidiedInFrame, Time::FrameCount()) != Time::FrameCount()) Tidy();
}

PosedMeshes::Slot& PosedMeshes::SlotOf(const Renderer& renderer) {
  const Mesh* mesh = renderer.DrawnMesh();
  if (renderer.posedAt >= 0) {
    Slot& slot = slots[renderer.posedAt];
    if (slot.mesh == mesh && slot.meshVersion == mesh->Version()) return slot;
    Remove(renderer);
  }
  renderer.posedAt = static_cast<int>(slots.size());
  Slot& slot = slots.emplace_back(Slot{.renderer = &renderer});
  Pack(slot);
  return slot;
}

void PosedMeshes::Pack(Slot& slot) {
  const Mesh& mesh = *slot.renderer->DrawnMesh();
  const MeshData& data = mesh.Data();
  const bool skinned = slot.renderer->HasSkin();
  slot.mesh = &mesh;
  slot.meshVersion = mesh.Version();
  slot.firstVertex = static_cast<uint32_t>(vertices.size());
  slot.vertexCount = static_cast<uint32_t>(data.positions.size());
  slot.firstIndex = static_cast<uint32_t>(indices.size());
  slot.firstPose = poseCount;
  slot.poseCount = skinned ? static_cast<uint32_t>(data.bindPoses.size()) : 1;
  slot.posedInView = 0;
  poseCount += slot.poseCount;

  MergedTriangles built;
  built.Add(data, {.vertexCount = slot.vertexCount}, {});
  for (size_t i = 0; i < built.vertices.size(); ++i) {
    PosedVertex& posed = vertices.emplace_back(PosedVertex{.vertex = built.vertices[i]});
    posed.poses.fill(static_cast<uint16_t>(slot.firstPose));
    if (!skinned) continue;
    // The weights that count come first, in their order, so that the shader stops at the first that does not.
    const BoneWeights& skin = data.boneWeights[i];
    posed.weights = {};
    for (size_t k = 0, used = 0; k < skin.bones.size(); ++k) {
      if (skin.weights[k] == 0) continue;
      posed.poses[used] = static_cast<uint16_t>(slot.firstPose + skin.bones[k]);
      posed.weights[used++] = skin.weights[k];
    }
  }
  for (const uint32_t index : data.indices) indices.push_back(slot.firstVertex + index);
  verticesChanged = true;
}

void PosedMeshes::Pose(Slot& slot) {
  slot.posedInView = views;
  transforms.resize(slot.poseCount);
  slot.renderer->Pose(transforms);
  slot.mirrored = Mirrors(transforms.front());
  poses.texels.resize(std::max(poses.texels.size(), TexelOf(poseCount - 1) + kTexelsPerPose));
  for (uint32_t i = 0; i < slot.poseCount; ++i) {
    const Mat4 rows = glm::transpose(transforms[i]);
    std::copy_n(&rows[0], kTexelsPerPose, &poses.texels[TexelOf(slot.firstPose + i)]);
  }
  poses.MarkChanged();
}

IndexRange PosedMeshes::Add(const Renderer& renderer, size_t subMesh) {
  Slot& slot = SlotOf(renderer);
  slot.lastFrame = Time::FrameCount();
  if (slot.posedInView != views) Pose(slot);
  const Mesh::Part& part = slot.mesh->Parts()[subMesh];
  const uint32_t first = drawnKept;
  drawnKept += part.indexCount;
  // A slot's indices stay as they are until the slots are packed again, which forgets the list.
  const Run run{.slot = static_cast<size_t>(renderer.posedAt), .subMesh = subMesh, .mirrored = slot.mirrored};
  if (runsKept < runs.size() && runs[runsKept] == run) {
    ++runsKept;
    return {first, part.indexCount};
  }
  runs.resize(runsKept);
  runs.push_back(run);
  ++runsKept;
  drawn.resize(first);
  drawnChanged = true;
  const auto source = std::span(indices).subspan(slot.firstIndex + part.firstIndex, part.indexCount);
  drawn.insert(drawn.end(), source.begin(), source.end());
  // A mirrored transform turns clockwise into anticlockwise, so each triangle turns back.
  for (size_t i = first; slot.mirrored && i < drawn.size(); i += 3) std::swap(drawn[i], drawn[i + 1]);
  return {first, part.indexCount};
}

void PosedMeshes::Upload() {
  const auto list = std::span(drawn).first(drawnKept);
  if (list.empty()) return;
  if (std::exchange(verticesChanged, false) || !geometry.IsUploaded()) {
    geometry.Upload(vertices, list);
  } else if (drawnChanged) {
    geometry.UploadIndices(list);
  }
  drawnChanged = false;
}

void PosedMeshes::Remove(const Renderer& renderer) {
  if (renderer.posedAt < 0) return;
  Slot& slot = slots[std::exchange(renderer.posedAt, -1)];
  slot.renderer = nullptr;
  wasted += slot.vertexCount;
}

void PosedMeshes::Tidy() {
  for (const Slot& slot : slots) {
    if (!slot.renderer) continue;
    const Mesh* mesh = slot.renderer->DrawnMesh();
    const bool same = mesh == slot.mesh && mesh->Version() == slot.meshVersion;
    if (!same || slot.lastFrame + kIdleFrames < Time::FrameCount()) Remove(*slot.renderer);
  }
  if (wasted < std::max(kLeastWaste, vertices.size() - wasted)) return;
  std::vector<Slot> kept;
  for (const Slot& slot : slots) {
    if (slot.renderer) kept.push_back(slot);
  }
  slots.clear();
  vertices.clear();
  indices.clear();
  runs.clear();
  drawn.clear();
  poseCount = 0;
  wasted = 0;
  for (Slot& slot : kept) {
    slot.renderer->posedAt = static_cast<int>(slots.size());
    Pack(slots.emplace_back(slot));
  }
}

}  // namespace vorn
