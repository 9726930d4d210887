/*
 * Fills a grid of cells with blocks by a noise field and bakes them into a few large meshes.
 * Regenerate removes the old terrain, calls Generate and moves this object. Generate borrows a
 * mesh and matrix from a short-lived template copy, gathers one matrix per filled cell, then
 * merges them in groups under a new root.
 */
#include "tools/terrain/generate_terrain.h"

#include <chrono>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "player/main_player_legacy.h"

namespace vorn {
namespace {

/// The most vertices that one merged mesh holds.
constexpr size_t kGroupVertices = 65536;

}  // namespace

// Averages 2D noise over the six ordered pairs of axes, so the result keeps PerlinNoise's range.
// Swapping coordinates only reorders the sum: cells (1, 2, 3) and (3, 2, 1) match, up to rounding.
float GenerateTerrain::Perlin3D(float x, float y, float z) {
  const float sum = PerlinNoise(x, y) + PerlinNoise(y, z) + PerlinNoise(x, z) + PerlinNoise(y, x) + PerlinNoise(z, y) +
                    PerlinNoise(z, x);
  return sum / 6;
}

void GenerateTerrain::OnCreate() {
  AddSetting("chunkSize", chunkSize);
  AddSetting("noiseScale", noiseScale);
  AddSetting("threshold", threshold);
  AddSetting("sphere", sphere);
  AddCommand("Generate", &GenerateTerrain::Regenerate);
}

void GenerateTerrain::OnFrame() {
  if (Input::Pressed(Key::G)) Regenerate();
}

void GenerateTerrain::Regenerate() {
  // The old root goes before Generate makes another of the same name. If Generate then stops at an
  // error, that terrain is already gone.
  if (const Ref<Object> old = Object::Find("Meshys")) old->DestroyNow();
  meshes.clear();
  Generate();
  if (const Ref<MainPlayerLegacy> player = MainPlayerLegacy::Inst()) {
    object.SetPosition(player->object.Position() + Vec3(0, 0, 1));
  }
}

void GenerateTerrain::Generate() {
  const auto start = std::chrono::steady_clock::now();
  if (!blockPrefab) return Log::Error("GenerateTerrain: there is no block template");
  if (!material) return Log::Error("GenerateTerrain: there is no material");
  const Ref<Object> copy = Instantiate(blockPrefab, {.position = Vec3(), .rotation = Quat()});
  const Ref<MeshRenderer> holder = copy ? copy->Get<MeshRenderer>() : Ref<MeshRenderer>();
  const MeshPtr block = holder ? holder->GetMesh() : nullptr;
  // The copy stands at the origin without a parent, so a cell's matrix is its own with the cell's translation.
  const Mat4 placed = copy ? copy->WorldMatrix() : Mat4(1);
  if (copy) copy->DestroyNow();
  if (!block) return Log::Error("GenerateTerrain: the block template's root has no mesh");
  const size_t blockVertices = block->Data().positions.size();
  if (blockVertices > kGroupVertices) {
    return Log::Error("GenerateTerrain: a block of {} vertices fits no mesh of {}", blockVertices, kGroupVertices);
  }

  std::vector<Mat4> blocks;
  // Whole-number halving: a side of 50 or 51 gives 25, both the ball's centre on each axis and its
  // radius. Cell (0, 25, 25) lies at exactly 25 and is kept.
  const float half = static_cast<float>(chunkSize / 2);
  for (int x = 0; x < chunkSize; ++x) {
    for (int y = 0; y < chunkSize; ++y) {
      for (int z = 0; z < chunkSize; ++z) {
        const Vec3 cell(x, y, z);
        if (Perlin3D(cell.x * noiseScale, cell.y * noiseScale, cell.z * noiseScale) < threshold) continue;
        if (sphere && glm::distance(cell, Vec3(half)) > half) continue;
        Mat4& matrix = blocks.emplace_back(placed);
        matrix[3] = Vec4(cell, 1);
      }
    }
  }

  // Groups of as many whole blocks as fit; only the last holds fewer.
  const size_t perGroup = blockVertices == 0 ? std::max<size_t>(blocks.size(), 1) : kGroupVertices / blockVertices;
  Object& root = Object::Create("Meshys");
  // With 24 vertices a block, 2,730 blocks fit a group, so 10,000 blocks make three full meshes
  // and one of 1,810. Without blocks the loop still runs once and makes one empty mesh.
  for (size_t first = 0; first == 0 || first < blocks.size(); first += perGroup) {
    MeshData merged;
    const size_t end = std::min(blocks.size(), first + perGroup);
    merged.positions.reserve((end - first) * blockVertices);
    for (size_t i = first; i < end; ++i) merged.Append(block->Data(), blocks[i]);
    const MeshPtr& mesh = meshes.emplace_back(Mesh::Make(std::move(merged)));
    Object::Create("Meshy", &root).Add<MeshRenderer>(mesh, material);
  }
  const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
  Log::Info("Loaded in {:.7g} Seconds.", taken.count());
}

}  // namespace vorn
