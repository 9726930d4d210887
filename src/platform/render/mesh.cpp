/*
 * Builds triangle data in plain arrays and turns it into meshes that can be drawn. Quad, Cube and
 * Sphere make shapes, and Append bakes a transform into what it adds. Data enters a Mesh through
 * Take, which checks it, works out parts and bounds, and only then replaces the old state. SetData
 * also drops the GPU copy, so the next OnGpu call uploads the new arrays.
 */
#include "platform/render/mesh.h"

#include "platform/render/vertex.h"

namespace vorn {
namespace {

/// Joins two per-vertex arrays, of which either may be empty.
template <class T>
void Join(std::vector<T>& into, size_t intoCount, const std::vector<T>& from, size_t fromCount, T fallback) {
  // Both empty stays empty, which keeps meaning that the mesh has no such array. Otherwise the
  // side without values gets the fallback: 4 vertices without colours joined to 3 with them give 4
  // fallbacks, then the 3 colours.
  if (into.empty() && from.empty()) return;
  into.resize(intoCount, fallback);
  into.insert(into.end(), from.begin(), from.end());
  into.resize(intoCount + fromCount, fallback);
}

void Require(bool sound, const char* otherwise) {
  if (!sound) throw std::invalid_argument(otherwise);
}

std::vector<Mesh::Part> FindParts(const MeshData& data) {
  std::vector<MeshData::SubMesh> subMeshes = data.subMeshes;
  if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(data.indices.size())});
  std::vector<Mesh::Part> parts;
  for (const auto& [first, count] : subMeshes) {
    // Widened to size_t first, as the sum of two 32-bit numbers could wrap round and pass the
    // check.
    Require(size_t{first} + count <= data.indices.size(), "A sub-mesh lies outside the mesh's indices");
    // Indices past the last whole triangle are left out: a count of 8 becomes 6.
    Mesh::Part& part = parts.emplace_back(first, count - count % 3);
    // The minmax below needs at least one index.
    if (part.indexCount == 0) continue;
    const auto [lowest, highest] = std::ranges::minmax(std::span(data.indices).subspan(first, part.indexCount));
    part.firstVertex = lowest;
    // Both ends count: indices 4, 5, 6, 4, 6, 7 give a first vertex of 4 and a count of 4.
    part.vertexCount = highest - lowest + 1;
  }
  return parts;
}

std::vector<Bounds> FindBoneBounds(const MeshData& data) {
  std::vector<Bounds> bounds(data.bindPoses.size());
  // Without bind poses there is nothing to bound, so bone weights are then passed over unchecked.
  for (size_t i = 0; !bounds.empty() && i < data.boneWeights.size(); ++i) {
    const auto& [bones, weights] = data.boneWeights[i];
    for (size_t slot = 0; slot < bones.size(); ++slot) {
      if (weights[slot] == 0) continue;
      Require(bones[slot] < bounds.size(), "A vertex follows a bone that has no bind pose");
      bounds[bones[slot]].Include(TransformPoint(data.bindPoses[bones[slot]], data.positions[i]));
    }
  }
  return bounds;
}

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  // Appending to itself would grow the arrays while they are being read, so it works from a copy.
  if (&other == this) return Append(MeshData(other), transform);
  // Taken before the positions grow, since Join needs the old count to pad arrays that were
  // missing until now.
  const size_t before = positions.size();
  const size_t added = other.positions.size();
  for (const Vec3& position : other.positions) positions.push_back(TransformPoint(transform, position));
  Join(normals, before, other.normals, added, kUp);
  Join(colors, before, other.colors, added, Color32(kWhite));
  Join(glows, before, other.glows, added, Color32(kBlack));
  Join(uvs, before, other.uvs, added, {});
  Join(boneWeights, before, other.boneWeights, added, {});

  const glm::mat3 turn = NormalMatrix(transform);
  for (size_t i = 0; i < other.normals.size(); ++i) {
    const Vec3 turned = turn * other.normals[i];
    // Join has already copied the normals unturned. One that the transform flattens to nothing
    // keeps that value, as dividing by its length would fail.
    if (const float length = glm::length(turned); length > 0) normals[before + i] = turned / length;
  }
  // Mirroring reverses a triangle's winding, so corners 0, 1, 2 are added as 0, 2, 1 to keep the
  // same side in front.
  const bool mirrored = Mirrors(transform);
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      indices.push_back(static_cast<uint32_t>(before) + other.indices[i + corner]);
    }
  }
}

void MeshData::ComputeNormals() {
  normals.assign(positions.size(), {});
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 first = positions.at(indices[i]);
    // The cross product is as long as twice the triangle's area, so large faces weigh more in the
    // sum. A bad index throws from `at` here, before `normals` is indexed with it.
    const Vec3 face = glm::cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
    for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += face;
  }
  // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalize and
  // points up.
  for (Vec3& normal : normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
}

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vec3& position : positions) bounds.Include(position);
  return bounds;
}

MeshData MeshData::Quad() {
  return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
          .normals = std::vector(4, -kForward),
          .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
          .indices = {0, 1, 2, 0, 2, 3}};
}

MeshData MeshData::Cube() {
  MeshData cube;
  const MeshData face = Quad();
  for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // `up` must be at right angles to `out`, or the cross product below would be zero; the top and
    // bottom faces therefore take another axis.
    const Vec3 up = out.y == 0 ? kUp : kForward;
    // The columns are right, up, back and place. Sending z to -out makes the quad's visible -z
    // side face outwards, half a unit from the centre.
    cube.Append(face, Mat4(Vec4(glm::cross(out, up), 0), Vec4(up, 0), Vec4(-out, 0), Vec4(out * 0.5f, 1)));
  }
  return cube;
}

MeshData MeshData::Sphere() {
  constexpr uint32_t kRings = 12, kSlices = 24;
  MeshData sphere;
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    for (uint32_t slice = 0; slice <= kSlices; ++slice) {
      const Vec2 uv = Vec2(slice, ring) / Vec2(kSlices, kRings);
      const float radius = std::sin(uv.y * kPi);
      const Vec3 normal{radius * std::cos(uv.x * 2 * kPi), -std::cos(uv.y * kPi), radius * std::sin(uv.x * 2 * kPi)};
      sphere.positions.push_back(normal * 0.5f);
      sphere.normals.push_back(normal);
      sphere.uvs.push_back(uv);
      // The last ring and slice add vertices but start no triangles. The last slice repeats the
      // first one's positions so that u can reach 1 at the seam.
      if (ring == kRings || slice == kSlices) continue;
      const uint32_t here = ring * (kSlices + 1) + slice;
      const uint32_t above = here + kSlices + 1;
      // At either pole a ring shrinks to a point, so one of the two triangles in each cell would
      // have no area and is left out.
      if (ring + 1 < kRings) sphere.indices.insert(sphere.indices.end(), {here, above, above + 1});
      if (ring > 0) sphere.indices.insert(sphere.indices.end(), {here, above + 1, here + 1});
    }
  }
  return sphere;
}

MeshPtr Mesh::Make(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

Mesh::Mesh(MeshData initial) { Take(std::move(initial)); }

Mesh::~Mesh() = default;

void Mesh::SetData(MeshData replacement) {
  Take(std::move(replacement));
  // Reached only if Take did not throw, so rejected data leaves the mesh, its version and its GPU
  // copy as they were.
  geometry.reset();
  ++version;
  ++edits;
}

void Mesh::Take(MeshData replacement) {
  const size_t count = replacement.positions.size();
  for (const size_t length : {replacement.normals.size(), replacement.colors.size(), replacement.glows.size(),
                              replacement.uvs.size(), replacement.boneWeights.size()}) {
    // Must come before FindBoneBounds, which uses one index for both bone weights and positions.
    Require(length == 0 || length == count, "A mesh's arrays differ in length");
  }
  Require(replacement.indices.empty() || std::ranges::max(replacement.indices) < count,
          "A mesh's index lies outside its vertices");
  // Both Find calls can throw, so the new parts wait in a local until both have succeeded.
  std::vector<Part> newParts = FindParts(replacement);
  boneBounds = FindBoneBounds(replacement);
  parts = std::move(newParts);
  data = std::move(replacement);
  bounds = data.ComputeBounds();
}

gpu::Geometry& Mesh::OnGpu() {
  if (!geometry) geometry = std::make_unique<gpu::Geometry>(kVertexLayout);
  if (!geometry->IsUploaded()) {
    MergedTriangles packed;
    // Packed as one part from vertex 0, so that the mesh's own indices fit the packed vertices
    // unchanged.
    packed.Add(data, {.vertexCount = static_cast<uint32_t>(data.positions.size())}, {});
    geometry->Upload(packed.vertices, data.indices);
  }
  return *geometry;
}

}  // namespace vorn
