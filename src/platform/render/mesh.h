#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"

namespace vorn {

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
  /// Every renderer of this mesh shows the new data. An index out of range throws std::invalid_argument.
  void SetData(MeshData replacement);
  const Bounds& LocalBounds() const { return bounds; }
  /// Goes up with each SetData.
  uint32_t Version() const { return version; }

 private:
  MeshData data;
  Bounds bounds;
  uint32_t version = 0;
};

}  // namespace vorn
