/*
 * Tests a terrain built from a cube of cells: noise against a threshold decides which cells are
 * solid, and their blocks are merged into meshes of at most 65,536 vertices. The G key or
 * Regenerate starts a build, which replaces the terrain before it, and the meshes hang under an
 * object named "Meshys". The terrain also places itself next to a MainPlayerLegacy, so most tests
 * make one first.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "player/main_player_legacy.h"
#include "support/scene_test.h"
#include "tools/terrain/generate_terrain.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TerrainTest : public SceneTest {
 protected:
  static Template Block(MeshData data) {
    // The lambda holds its own copy of the mesh data, so the template can be used after Block has
    // returned.
    return {"Block", [data](Object& block) { block.Add<MeshRenderer>(Mesh::Make(data)); }};
  }
  /// A block of sixteen vertices: two cubes' worth of corners.
  static MeshData Sixteen() {
    MeshData data = MeshData::Cube();
    data.positions.resize(16);
    data.normals.resize(16);
    data.uvs.resize(16);
    data.colors.resize(std::min<size_t>(data.colors.size(), 16));
    // Indices of the removed vertices would point past the end of the arrays. Dropping them one by
    // one could leave part of a triangle, so the next line cuts the list to a multiple of three.
    std::erase_if(data.indices, [](uint32_t index) { return index >= 16; });
    data.indices.resize(data.indices.size() / 3 * 3);
    return data;
  }
  static size_t Vertices(const GenerateTerrain& terrain) {
    size_t total = 0;
    for (const MeshPtr& mesh : terrain.Meshes()) total += mesh->Data().positions.size();
    return total;
  }
  static int MeshyCount() {
    const Ref<Object> root = Object::Find("Meshys");
    // -1 means that there is no root at all, as distinct from a root with no children.
    return root ? root->ChildCount() : -1;
  }

  GenerateTerrain& terrain = Make<GenerateTerrain>([](GenerateTerrain& made) {
    made.blockPrefab = Block(MeshData::Cube());
    made.material = Material::Default();
  });
};

TEST_F(TerrainTest, GPutsAllSolidCellsIntoMeshesOfWholeBlocksAndTheSameSettingsGiveTheSameTerrain) {
  Object& player = Object::Create("Player");
  player.SetPosition({7, 0, 9});
  Make<MainPlayerLegacy>();
  // The noise lies between 0 and 1, so a threshold of 0 makes all cells solid and the totals below
  // can be worked out.
  terrain.threshold = 0;
  InputFeed::KeyPress(Key::G, true);
  Step();
  InputFeed::KeyPress(Key::G, false);
  Step();
  ASSERT_EQ(MeshyCount(), 46);
  EXPECT_EQ(Vertices(terrain), 3'000'000);
  // A block is never split: 65,536 / 24 allows 2,730 whole cubes. The 3,000,000 vertices are
  // 125,000 cubes, which makes 45 full meshes and a last one with 2,150.
  EXPECT_EQ(terrain.Meshes().front()->Data().positions.size(), 2730 * 24);
  EXPECT_EQ(terrain.Meshes().back()->Data().positions.size(), 2150 * 24);
  EXPECT_TRUE(Logged("Loaded in ") && Logged(" Seconds."));
  EXPECT_EQ(terrain.object.Position(), Vec3(0, 0, 1) + Object::FindOfType<MainPlayerLegacy>()->object.Position());

  // A copy of the positions, because the rebuild replaces the meshes.
  const std::vector<Vec3> first = terrain.Meshes()[20]->Data().positions;
  terrain.Regenerate();
  Step();
  EXPECT_EQ(std::ssize(Object::FindAllOfType<MeshRenderer>()), 46) << "one terrain is left";
  EXPECT_EQ(MeshyCount(), 46);
  EXPECT_TRUE(terrain.Meshes()[20]->Data().positions == first);
}

TEST_F(TerrainTest, GroupsHoldAtMost65536VerticesAndEmptySweepsStillMakeOneMesh) {
  struct Case {
    int chunkSize;
    float threshold;
    bool sphere;
    bool sixteen;
    std::vector<size_t> groups;  ///< Vertices of each mesh.
  };
  const Case cases[] = {
      {0, 0.5f, false, false, {0}},          // no cells
      {-4, 0.5f, false, false, {0}},         // none either
      {5, 2, false, false, {0}},             // a threshold above every noise value
      {17, 0, false, true, {65536, 13072}},  // 4,913 blocks of 16: a total of exactly 65,536 stays in its group
      {1, 0, true, false, {24}},             // the centre cell of a ball of radius 0
      {3, 0, true, false, {7 * 24}},         // the centre and its six neighbours, at distance 1
  };
  Make<MainPlayerLegacy>();
  for (const Case& c : cases) {
    terrain.chunkSize = c.chunkSize;
    terrain.threshold = c.threshold;
    terrain.sphere = c.sphere;
    terrain.blockPrefab = Block(c.sixteen ? Sixteen() : MeshData::Cube());
    terrain.Regenerate();
    std::vector<size_t> groups;
    // The meshes are read without a step, so Regenerate has to finish its work within the call.
    for (const MeshPtr& mesh : terrain.Meshes()) groups.push_back(mesh->Data().positions.size());
    EXPECT_EQ(groups, c.groups) << c.chunkSize;
    EXPECT_EQ(MeshyCount(), std::ssize(c.groups));
  }
}

TEST_F(TerrainTest, WhatIsMissingIsLoggedAndBuildsNothing) {
  MeshData huge;
  // One vertex more than a single mesh may hold, so not even one such block fits.
  huge.positions.resize(65537);
  const Template missing[] = {Template{}, Template{"Bare", [](Object&) {}}, Block(huge)};
  for (const Template& block : missing) {
    terrain.blockPrefab = block;
    terrain.Regenerate();
    EXPECT_EQ(MeshyCount(), -1);
  }
  terrain.blockPrefab = Block(MeshData::Cube());
  terrain.material = {};
  terrain.Regenerate();
  EXPECT_EQ(MeshyCount(), -1);
  // Each of the four attempts logs two errors, first the reason nothing was built and then the
  // missing player, so the placing is tried even after a failed build.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no block template"), HasSubstr("no MainPlayerLegacy"),
                                        HasSubstr("root has no mesh"), HasSubstr("no MainPlayerLegacy"),
                                        HasSubstr("fits no mesh"), HasSubstr("no MainPlayerLegacy"),
                                        HasSubstr("no material"), HasSubstr("no MainPlayerLegacy")));
}

TEST(PerlinTerrain, TheNoiseIsTheMeanOfSixSamplesInZeroToOne) {
  // Gradient noise is zero at whole-number points, which lies in the middle of the 0 to 1 range,
  // so all six samples are 0.5.
  EXPECT_FLOAT_EQ(GenerateTerrain::Perlin3D(1, 2, 3), 0.5f) << "whole-number points";
  const float noise = GenerateTerrain::Perlin3D(0.3f, 1.7f, 2.2f);
  // The six samples are the ordered pairs of the three coordinates: xy, yz, xz and their reverses.
  const float mean = (PerlinNoise(0.3f, 1.7f) + PerlinNoise(1.7f, 2.2f) + PerlinNoise(0.3f, 2.2f) +
                      PerlinNoise(1.7f, 0.3f) + PerlinNoise(2.2f, 1.7f) + PerlinNoise(2.2f, 0.3f)) /
                     6;
  EXPECT_FLOAT_EQ(noise, mean);
  // Rules out a point where all samples are 0.5, since the mean would then match whatever pairs
  // were used.
  EXPECT_NE(noise, 0.5f);
}

}  // namespace
}  // namespace vorn
