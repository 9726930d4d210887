#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"

namespace vorn {

namespace gpu {
class Geometry;
}

/// Up to four bones that move a vertex. The weights add up to 1.
struct BoneWeights {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles as plain arrays. Every per-vertex array but `positions` may be empty.
struct MeshData {
  struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color32> colors;
  /// Light that a vertex gives off, times Environment's `glow`: windows and lamps at night, with no material of their
  /// own.
  std::vector<Color32> glows;
  std::vector<Vec2> uvs;
  std::vector<BoneWeights> boneWeights;
  std::vector<uint32_t> indices;
  /// One for each material of the renderer; empty means one of all indices.
  std::vector<SubMesh> subMeshes;
  /// For each bone, from the mesh's space into the bone's.
  std::vector<Mat4> bindPoses;

  /// Adds another's triangles, transformed. Bone numbers stay as they are; sub-meshes are not carried over.
  void Append(const MeshData& other, const Mat4& transform = {});
  /// Averages the faces round each vertex.
  void ComputeNormals();
  Bounds ComputeBounds() const;

  /// One unit wide and centred. The quad lies in the xy plane and is seen from -z, with uv (0, 0) at its bottom left.
  static MeshData Quad();
  static MeshData Cube();
  static MeshData Sphere();
};

/// MeshData that can be drawn and collided with. It reaches the GPU when it is first drawn.
class Mesh {
 public:
  static MeshPtr Make(MeshData data = {});
  explicit Mesh(MeshData initial);
  ~Mesh();

  const MeshData& Data() const { return data; }
  /// Every renderer of this mesh shows the new data. An index, bone or sub-mesh out of range, or an array of the wrong
  /// length, throws std::invalid_argument.
  void SetData(MeshData replacement);
  const Bounds& LocalBounds() const { return bounds; }
  /// Goes up with each SetData.
  uint32_t Version() const { return version; }

  // For the platform's own drawing.
  /// A sub-mesh and the vertices that it uses.
  struct Part {
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstVertex = 0, vertexCount = 0;
  };
  /// At least one.
  std::span<const Part> Parts() const { return parts; }
  /// For each bind pose, round the vertices that its bone moves, in the bone's space.
  std::span<const Bounds> BoneBounds() const { return boneBounds; }
  /// Goes up when any mesh changes, so that nobody need watch each one.
  static uint64_t Edits() { return edits; }
  /// The mesh alone on the GPU. Needs the context.
  gpu::Geometry& OnGpu();

 private:
  void Take(MeshData replacement);

  static inline uint64_t edits = 0;
  MeshData data;
  std::vector<Part> parts;
  std::vector<Bounds> boneBounds;
  std::unique_ptr<gpu::Geometry> geometry;
  Bounds bounds;
  uint32_t version = 0;
};

}  // namespace vorn
