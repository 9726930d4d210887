#include "editor/cube_grid.h"

#include "platform/render/renderer.h"

namespace vorn {
namespace {

constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}, {3, 2, 1, 0}};
constexpr float kDefaultScale = 0.1f;
/// The second texture set at a face's four corners, carried in the vertex colours for the grid look.
constexpr Color32 kSecond[4] = {{255, 255, 0, 0}, {255, 0, 255, 0}, {0, 0, 255, 255}, {255, 0, 0, 255}};

}  // namespace

MeshData CubeGrid::Build(int w, int h, int d, float uvscale) {
  const float x = static_cast<float>(w), y = static_cast<float>(h), z = static_cast<float>(d);
  const Vec3 corners[8] = {{0, 0, 0}, {x, 0, 0}, {x, 0, z}, {0, 0, z}, {0, y, 0}, {x, y, 0}, {x, y, z}, {0, y, z}};
  MeshData mesh;
  for (const auto& face : kFaces) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    // u runs along the face's first edge and v along its second, each one texture repeat per 1 / uvscale voxels.
    const float a = glm::length(corners[face[0]] - corners[face[1]]) * uvscale;
    const float b = glm::length(corners[face[2]] - corners[face[1]]) * uvscale;
    const Vec2 uvs[4] = {{0, 0}, {a, 0}, {a, b}, {0, b}};
    for (int corner = 0; corner < 4; ++corner) {
      mesh.positions.push_back(corners[face[corner]]);
      mesh.uvs.push_back(uvs[corner]);
      mesh.colors.push_back(kSecond[corner]);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh.ComputeNormals();
  return mesh;
}

void CubeGrid::Create(int w, int h, int d, float uvscale) {
  built = true;
  auto& renderer = object.GetOrAdd<MeshRenderer>();
  renderer.SetMesh(Mesh::Make(Build(w, h, d, uvscale)));
}

void CubeGrid::OnStart() {
  if (!built) Create(100, 200, 100, kDefaultScale);
}

}  // namespace vorn
