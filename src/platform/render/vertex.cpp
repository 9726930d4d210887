/*
 * Merges parts of meshes into one list of vertices and indices, applying each transform on the
 * CPU. Add first grows the vertex list and copies colours, glows and uvs, then fills in positions
 * and normals, and appends the indices last, because AddIndices works out its shift from the grown
 * list.
 */
#include "platform/render/vertex.h"

#include <utility>

namespace vorn {
namespace {

/// Four floats in one register: the merging loops are the hottest of the frame.
using Lanes = float __attribute__((vector_size(16)));

/// A transform laid out for those loops.
struct Mover {
  explicit Mover(const Mat4& transform) : normals(NormalMatrix(transform)) {
    for (int i = 0; i < 4; ++i) columns[i] = Lanes{transform[i].x, transform[i].y, transform[i].z, 0};
  }
  Vec3 Point(Vec3 point) const {
    // The transform is taken as affine: its bottom row is ignored and nothing is divided by w.
    const Lanes moved = columns[0] * point.x + columns[1] * point.y + columns[2] * point.z + columns[3];
    return {moved[0], moved[1], moved[2]};
  }

  Lanes columns[4];
  glm::mat3 normals;
};

std::array<int8_t, 4> PackNormal(Vec3 normal) {
  const float length = glm::length(normal);
  // A normal of zero or infinite length becomes straight up, since scaling it would give values
  // that do not fit the casts below.
  const Vec3 scaled = length > 0 && std::isfinite(length) ? normal * (127 / length) : kUp * 127.0f;
  return {static_cast<int8_t>(scaled.x), static_cast<int8_t>(scaled.y), static_cast<int8_t>(scaled.z), 0};
}

}  // namespace

glm::mat3 NormalMatrix(const Mat4& transform) {
  const Vec3 x = transform[0], y = transform[1], z = transform[2];
  // The cross products form the cofactor matrix, which keeps normals upright under uneven scale
  // without a division. Scaling x by 2 turns (1, 1, 0) into (1, 2, 0). Lengths change, so the
  // result needs normalising, and the sign undoes the flip that mirroring brings.
  return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (Mirrors(transform) ? -1.0f : 1.0f);
}

void MergedTriangles::Clear() {
  vertices.clear();
  indices.clear();
}

Vertex* MergedTriangles::AddSurface(const MeshData& mesh, const Mesh::Part& part) {
  // Growing may move the list, so the returned pointer holds only until the next growth. Fields
  // that the mesh lacks keep the defaults of Vertex.
  vertices.resize(vertices.size() + part.vertexCount);
  Vertex* added = vertices.data() + (vertices.size() - part.vertexCount);
  const auto copy = [&](const auto& source, auto field) {
    if (source.empty()) return;
    const auto* values = source.data() + part.firstVertex;
    for (uint32_t i = 0, count = part.vertexCount; i < count; ++i) added[i].*field = values[i];
  };
  copy(mesh.colors, &Vertex::color);
  copy(mesh.glows, &Vertex::glow);
  copy(mesh.uvs, &Vertex::uv);
  return added;
}

void MergedTriangles::AddIndices(const MeshData& mesh, const Mesh::Part& part, bool mirrored) {
  // This may wrap below zero, and the addition wraps it back: with 20 vertices before, a part of
  // 50 that starts at 100 gets a shift of -80, and index 100 becomes 20.
  const uint32_t shift = static_cast<uint32_t>(vertices.size()) - part.vertexCount - part.firstVertex;
  const auto source = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
  indices.insert(indices.end(), source.begin(), source.end());
  const auto added = std::span(indices).last(part.indexCount);
  for (uint32_t& index : added) index += shift;
  // Mirroring reverses the winding, and swapping two corners of each triangle restores it for
  // back-face culling.
  for (size_t i = 0; mirrored && i < added.size(); i += 3) std::swap(added[i], added[i + 1]);
}

void MergedTriangles::Add(const MeshData& mesh, const Mesh::Part& part, const Mat4& transform) {
  Vertex* added = AddSurface(mesh, part);
  const Mover mover(transform);
  const Vec3* positions = mesh.positions.data() + part.firstVertex;
  for (uint32_t i = 0; i < part.vertexCount; ++i) added[i].position = mover.Point(positions[i]);
  if (!mesh.normals.empty()) {
    const Vec3* normals = mesh.normals.data() + part.firstVertex;
    for (uint32_t i = 0; i < part.vertexCount; ++i) {
      // The corners of a flat face come in a row and share their normal.
      const bool same = i > 0 && normals[i] == normals[i - 1];
      added[i].normal = same ? added[i - 1].normal : PackNormal(mover.normals * normals[i]);
    }
  }
  AddIndices(mesh, part, Mirrors(transform));
}

void MergedTriangles::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color32 color) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // `right` and `up` are half extents: uv (0, 0) lands at center - right - up.
    vertices.push_back({.position = center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), .color = color, .uv = uv});
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace vorn
