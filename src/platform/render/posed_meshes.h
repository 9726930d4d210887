#pragma once

#include "platform/render/vertex.h"

namespace vorn {

class Renderer;

/// Meshes that move or bend, kept on the GPU as they were built and moved there by transforms that change each frame:
/// one for a renderer that moves, one for each bind pose of a skin. A frame costs the CPU the transforms, and the
/// indices of what a view shows only where they differ from the last view's, so that a crowd costs no more than its
/// bones.
class PosedMeshes {
 public:
  /// A vertex as built, with up to four transforms of the palette that take it into the world.
  struct PosedVertex {
    Vertex vertex;
    std::array<uint16_t, 4> poses{};
    std::array<float, 4> weights{1, 0, 0, 0};
  };

  static PosedMeshes& Get();
  PosedMeshes();

  /// Starts a view's list. A renderer left out of every view for a few seconds gives its place up.
  void Clear();
  /// Adds a sub-mesh of a live renderer, posed as it is now, and gives its place in the view's indices.
  IndexRange Add(const Renderer& renderer, size_t subMesh);
  /// Sends the view's list, and whatever vertices are new, to the GPU.
  void Upload();
  gpu::Geometry& Geometry() { return geometry; }
  /// For the shaders' `uPoses`. Needs the context.
  void BindPoses(int slot) { poses.Bind(slot); }
  /// Forgets a renderer that is no longer drawn.
  void Remove(const Renderer& renderer);

 private:
  struct Slot {
    const Renderer* renderer = nullptr;  ///< Null once it has gone.
    const Mesh* mesh = nullptr;
    uint32_t meshVersion = 0;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, firstPose = 0, poseCount = 0;
    int64_t lastFrame = 0;
    uint64_t posedInView = 0;
    bool mirrored = false;
  };

  Slot& SlotOf(const Renderer& renderer);
  void Pack(Slot& slot);
  void Pose(Slot& slot);
  /// Drops what is no longer drawn, and packs the rest again once as much is wasted as is used.
  void Tidy();

  /// A sub-mesh's indices in the view's list, as they were copied there.
  struct Run {
    size_t slot = 0;
    size_t subMesh = 0;
    bool mirrored = false;
    bool operator==(const Run&) const = default;
  };

  std::vector<Slot> slots;
  std::vector<PosedVertex> vertices;
  std::vector<uint32_t> indices;
  /// The view's list, into `geometry`. The next view keeps the part of it that it adds again in the same order.
  std::vector<uint32_t> drawn;
  std::vector<Run> runs;
  /// How much of `runs` and of `drawn` the view has added so far.
  size_t runsKept = 0;
  uint32_t drawnKept = 0;
  /// Whether the GPU's copy of the list may differ from it.
  bool drawnChanged = false;
  uint32_t poseCount = 0;
  size_t wasted = 0;
  uint64_t views = 0;
  int64_t tidiedInFrame = -1;
  bool verticesChanged = false;
  std::vector<Mat4> transforms;
  gpu::FloatTexture poses;
  gpu::Geometry geometry;
};

}  // namespace vorn
