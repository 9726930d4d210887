#pragma once

#include <span>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/mesh.h"

namespace vorn {

/// The one layout that the scene's shaders read.
struct Vertex {
  Vec3 position;
  std::array<int8_t, 4> normal{0, 127, 0, 0};
  Color32 color = kWhite;
  Color32 glow = kBlack;
  Vec2 uv;
};

inline constexpr gpu::Attribute kVertexLayout[] = {
    {gpu::Attribute::Float, 3, offsetof(Vertex, position)},
    {gpu::Attribute::SignedUnitByte, 4, offsetof(Vertex, normal)},
    {gpu::Attribute::UnitByte, 4, offsetof(Vertex, color)},
    {gpu::Attribute::UnitByte, 4, offsetof(Vertex, glow)},
    {gpu::Attribute::Float, 2, offsetof(Vertex, uv)},
};

/// A run of indices in a buffer.
struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;

  uint32_t End() const { return first + count; }
};

/// Triangles of many meshes, moved into one space so that one call can draw them.
struct MergedTriangles {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// Keeps the memory.
  void Clear();
  uint32_t IndexCount() const { return static_cast<uint32_t>(indices.size()); }
  void Add(const MeshData& mesh, const Mesh::Part& part, const Mat4& transform);
  /// Showing the whole of a texture; `right` and `up` are half its sides.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color32 color);

 private:
  /// Everything but the positions and normals.
  Vertex* AddSurface(const MeshData& mesh, const Mesh::Part& part);
  void AddIndices(const MeshData& mesh, const Mesh::Part& part, bool mirrored);
};

/// Turns normals as `transform` turns surfaces, but for their length.
glm::mat3 NormalMatrix(const Mat4& transform);
/// Whether the transform turns clockwise into anticlockwise.
inline bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

}  // namespace vorn
