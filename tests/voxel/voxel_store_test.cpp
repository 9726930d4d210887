/*
 * Tests the chunked voxel store and its mesher against results that can be worked out by hand or
 * by brute force. The long random test applies each edit to the store and to a plain array, then
 * compares all cells and the number of visible faces. The shorter tests pin down single rules for
 * chunk sharing, dirty leaves, selections, extruding, picking and meshing. They start from an
 * empty layer of 24 voxels a side, which some of them resize.
 */
#include "voxel/voxel_store.h"

#include "platform/math/random.h"
#include "support/scene_test.h"
#include "voxel/leaf_mesher.h"

namespace vorn {
namespace {

constexpr Vec3i kSteps[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};

/// What the store should hold, kept the obvious way.
struct PlainLayer {
  Bound box;
  Bytes cells = Bytes(box.Volume());

  // Cells outside the box read as empty, so faces on the border count as exposed and a flood stops
  // there.
  uint8_t At(Vec3i cell) const { return box.IsIncluded(cell) ? cells[box.IndexOf(cell)] : 0; }
  // Writes in place, cell by cell, so a colourOf that looks at other cells needs a copy made
  // beforehand.
  void Change(const Bound& region, auto colourOf) {
    region.Clipped(box).ForEach([&](Vec3i cell) { cells[box.IndexOf(cell)] = colourOf(cell, At(cell)); });
  }
  void Flood(Vec3i start, uint8_t colour) {
    const uint8_t old = At(start);
    // An empty start cell or one that already has the colour changes nothing. If old equalled
    // colour, painted cells would match again and the loop would never end.
    for (std::vector open = {start}; old && old != colour && !open.empty();) {
      const Vec3i cell = open.back();
      open.pop_back();
      if (At(cell) != old) continue;
      cells[box.IndexOf(cell)] = colour;
      for (const Vec3i& step : kSteps) open.push_back(cell + step);
    }
  }
  size_t ExposedFaces() const {
    size_t count = 0;
    box.ForEach([&](Vec3i cell) {
      if (At(cell)) count += std::ranges::count_if(kSteps, [&](Vec3i step) { return !At(cell + step); });
    });
    return count;
  }
};

class VoxelStoreTest : public SceneTest {
 protected:
  VoxelStoreTest() { layer.SetSize(24, 24, 24); }

  Bytes Read(const Bound& box) const {
    Bytes cells(box.Volume());
    layer.ReadColorBlock(cells, box);
    return cells;
  }
  size_t Quads(const KdNode& leaf, int clipHeight = LeafMesher::kNoClip) {
    // Six indices are the two triangles of one quad. Quads are not merged, so their number equals
    // that of the exposed faces.
    return mesher.Build(layer, leaf, clipHeight).indices.size() / 6;
  }
  Vec3i RandomCell(int min, int max) {
    return {random.Range(min, max), random.Range(min, max), random.Range(min, max)};
  }

  /// Does the same to both, and tells whether the edit is one that marks its own leaves.
  bool RandomEdit(PlainLayer& plain) {
    // Aligned boxes start and end on chunk borders, multiples of 8. Either kind may reach past the
    // layer.
    const bool aligned = random.Chance(0.4f);
    const Bound box =
        aligned ? Bound(RandomCell(-1, 5) * 8, RandomCell(1, 4) * 8) : Bound(RandomCell(-9, 44), RandomCell(1, 20));
    const uint8_t colour = random.Range(1, 4);
    const Area block = Area::From(box, [&](Vec3i) { return aligned || random.Chance(0.5f) ? colour : 0; });
    const Vec3i size = plain.box.Size();
    switch (const int edit = random.Range(0, 8)) {
      case 0:
      case 1:
        // Edit 0 draws colour 0 and so erases. Edit 1 fills empty cells and leaves existing
        // colours alone.
        layer.DrawBox(box, edit * colour);
        plain.Change(box, [&](Vec3i, uint8_t old) { return edit == 0 ? 0 : old ? old : colour; });
        return true;
      case 2:
        layer.PaintColor(box, colour);
        plain.Change(box, [&](Vec3i, uint8_t old) { return old ? colour : 0; });
        return true;
      case 3:
        layer.PaintNeighbor(box.min, colour);
        plain.Flood(box.min, colour);
        return true;
      case 4:
        // Cells past the far end wrap round: x 45 in a layer 43 wide lands on 2.
        layer.DrawSample(box, *block.bytes);
        box.ForEach([&](Vec3i cell) {
          if (block.GetColor(cell)) plain.Change({cell % size, Vec3i(1)}, [&](Vec3i, uint8_t) { return colour; });
        });
        return true;
      case 5: {
        const Vec3i offset = RandomCell(-1, 2) * (aligned ? 8 : 3);
        // Copied before the area is cleared, since the moved box may overlap its old place. Empty
        // cells in the copy leave what they land on unchanged.
        const Area held = Area::From(box, [&](Vec3i cell) { return plain.At(cell); });
        layer.SelectArea(box);
        layer.EraseSelect();
        layer.TranslateSelect(offset);
        layer.DrawSelect();
        plain.Change(box, [](Vec3i, uint8_t) { return 0; });
        plain.Change(box.Moved(offset), [&](Vec3i cell, uint8_t old) {
          return held.GetColor(cell - offset) ? held.GetColor(cell - offset) : old;
        });
        return true;
      }
      case 6:
        layer.WriteColor(box, *block.bytes);
        plain.Change(box, [&](Vec3i cell, uint8_t old) { return block.GetColor(cell) ? colour : old; });
        return false;
      default: {
        const int axis = random.Range(0, 3);
        layer.ShiftAll(axis, box.min.x);
        plain.Change(plain.box, [&, before = plain](Vec3i cell, uint8_t) {
          // A shift of 3 on 43 cells makes cell 42 read (42 + 3 + 43) % 43 = 2. Adding the size
          // keeps the sum from going negative when the shift is.
          cell[axis] = (cell[axis] + box.min.x + size[axis]) % size[axis];
          return before.At(cell);
        });
        return false;
      }
    }
  }

  VoxelStore layer;
  LeafMesher mesher;
  RandomSource random{3};
};

TEST_F(VoxelStoreTest, AgreesWithAPlainArrayThroughEditsAndSnapshots) {
  layer.SetSize(43, 40, 36);
  PlainLayer plain{layer.Box()};
  std::vector<std::pair<Snapshot, PlainLayer>> history;
  std::map<const KdNode*, size_t> quads;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    bool marksLeaves = false;
    // Round 0 stores a snapshot, so history has an entry by now. A later write that leaked into a
    // shared chunk would show up as a mismatch after the restore.
    if (round % 20 == 19) {
      const auto& [snapshot, then] = history[random.Range(0, static_cast<int>(history.size()))];
      layer.ApplySnapshot(snapshot);
      plain = then;
    } else {
      marksLeaves = RandomEdit(plain);
    }
    if (round % 7 == 0) history.emplace_back(layer.CreateSnapshot(), plain);
    ASSERT_TRUE(Read(layer.Box()) == plain.cells);

    // Remeshing only the dirty leaves keeps the picture whole.
    for (const KdNode* leaf : marksLeaves ? layer.m_DirtyNode : layer.m_RenderNode) quads[leaf] = Quads(*leaf);
    layer.Ready(false);
    size_t total = 0;
    for (const auto& [leaf, count] : quads) total += count;
    ASSERT_EQ(total, plain.ExposedFaces());
  }
}

TEST_F(VoxelStoreTest, SharesChunksUntilOneIsWritten) {
  layer.DrawBox({0, 0, 0, 9, 8, 8}, 5);
  EXPECT_TRUE(layer.ChunkAt({0, 0, 0}).IsFilledChunk());
  // Nine voxels along x fill chunk 0 and put one slice of 8 by 8 = 64 into this one.
  const Chunk* partial = &layer.ChunkAt({1, 0, 0});
  Snapshot snapshot = layer.CreateSnapshot();
  EXPECT_EQ(partial->refcount, 2);

  // The snapshot shares the chunk, so the write goes to a copy and the shared one stays at 64
  // voxels.
  layer.DrawBox({10, 0, 0, 1, 1, 1}, 6);
  EXPECT_EQ(partial->fillcount, 64);
  EXPECT_EQ(layer.ChunkAt({1, 0, 0}).fillcount, 65);

  layer.SetSize(24, 50, 24);
  layer.ApplySnapshot(snapshot);
  EXPECT_EQ(layer.m_Height, 24);
  // Snapshot and layer both hold the partial chunk again, and both must let go before Create can
  // hand it out anew.
  VoxelStore::ReleaseSnapshot(snapshot);
  layer.Clear();
  EXPECT_EQ(&*Chunk::Create(), partial);
}

TEST_F(VoxelStoreTest, GroupsChunksIntoLeavesAndRemembersDirtyOnes) {
  layer.SetSize(100, 200, 100);
  ASSERT_EQ(layer.m_RenderNode.size(), 65u);
  // Leaf bounds count chunks, so this leaf starts at voxel 3 * 8 = 24.
  EXPECT_EQ(layer.m_RenderNode[1]->bound, Bound(3, 0, 0, 3, 3, 6));
  EXPECT_EQ(layer.m_RenderNode[2]->bound, Bound(0, 3, 0, 3, 3, 6));

  // Voxel 23 is the last of leaf 0 along x and touches leaf 1, so both are marked. Repainting it
  // later changes no face of the neighbour and marks leaf 0 alone.
  layer.DrawBox({23, 0, 0, 1, 1, 1}, 1);
  layer.StoreDirtyNode(0);
  layer.SwapDirtyNode();
  layer.Ready(false);
  layer.PaintColor(layer.Box(), 1);
  EXPECT_TRUE(layer.m_DirtyNode.empty());
  layer.PaintColor(layer.Box(), 2);
  EXPECT_EQ(layer.m_DirtyNode, std::vector{layer.m_RenderNode[0]});
  layer.RestoreDirtyNode(1);
  EXPECT_EQ(layer.m_DirtyNode, (std::vector{layer.m_RenderNode[0], layer.m_RenderNode[1]}));

  layer.SetSize(8, 8, 8);
  // The resize has dropped the stored leaves, so nothing from the former layout comes back.
  layer.RestoreDirtyNode(1);
  EXPECT_TRUE(layer.m_DirtyNode.empty());
}

TEST_F(VoxelStoreTest, ClipsShrinksMirrorsAndTurnsTheSelection) {
  layer.SelectArea({-2, 0, 0, 5, 1, 1});
  EXPECT_EQ(layer.m_Select->bound, Bound(0, 0, 0, 3, 1, 1));
  // Shrinks the bound to the filled cells; with none inside, a single cell at the minimum corner
  // remains.
  layer.UpdateSelectionBound();
  EXPECT_EQ(layer.m_Select->bound, Bound(0, 0, 0, 1, 1, 1));
  layer.SelectArea({30, 0, 0, 2, 2, 2});
  EXPECT_FALSE(layer.IsSelected());

  layer.WriteColor({10, 0, 10, 3, 1, 2}, Bytes{1, 2, 3, 4, 5, 0});
  layer.SelectArea(layer.Box());
  layer.UpdateSelectionBound();
  EXPECT_FALSE(layer.IsSelected({12, 0, 11}));
  layer.MirrorSelected(0);
  // In the bytes x runs fastest, so mirroring x reverses each row of three: 1 2 3 and 4 5 0 become
  // 3 2 1 and 0 5 4.
  EXPECT_EQ(*layer.m_Select->bytes, (Bytes{3, 2, 1, 0, 5, 4}));
  layer.MirrorSelected(2);
  EXPECT_TRUE(Logged("srcoff : 3 , destoff : 0"));
  layer.MirrorSelected(2);
  EXPECT_EQ(*layer.m_Select->bytes, (Bytes{3, 2, 1, 0, 5, 4}));
  layer.RotateSelected(1);
  EXPECT_EQ(*layer.m_Select->bytes, (Bytes{1, 4, 2, 5, 3, 0}));
  layer.RotateSelected(-1);
  EXPECT_EQ(*layer.m_Select->bytes, (Bytes{3, 2, 1, 0, 5, 4}));

  layer.SelectArea({10, 0, 10, 3, 1, 5});
  layer.RotateSelected(1);
  // The turn swaps the sides 3 and 5 around the same centre, x 11.5 and z 12.5.
  EXPECT_EQ(layer.m_Select->bound, Bound(9, 0, 11, 5, 1, 3));
  // Moved by 10, the bound ends flush with the layer's edge at 24; one step more crosses it, and
  // then the call returns true.
  EXPECT_FALSE(layer.TranslateSelect({10, 0, 0}));
  EXPECT_TRUE(layer.TranslateSelect({1, 0, 0}));

  EXPECT_EQ(VoxelStore::SetPositive(-3), 3);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"SetPositive!"});
}

TEST_F(VoxelStoreTest, ExtrudesTheOpenPartOfASurface) {
  layer.WriteColor({6, 0, 0, 5, 1, 2}, Bytes{7, 7, 7, 2, 7, 7, 7, 7, 0, 7});
  layer.DrawBox({7, 1, 0, 1, 1, 1}, 3);
  EXPECT_FALSE(layer.PickSurface({6, 0, 0}, 2, 1, false));
  ASSERT_TRUE(layer.PickSurface({6, 0, 0}, 7, 1, false));
  layer.Extrude(1, 1, false);
  // The voxel of colour 3 covers one cell, which is left out, and the cells at x 10 are cut off by
  // the 2 and the gap, so nothing grows there.
  EXPECT_EQ(Read({6, 1, 0, 5, 1, 2}), (Bytes{7, 3, 7, 0, 0, 7, 7, 7, 0, 0}));

  layer.PaintColor({8, 0, 0, 1, 1, 1}, 4);
  layer.Extrude(1, 0, true);
  // Erasing spares the cell repainted to 4 since the pick, as well as the covered cell that was
  // not part of it.
  EXPECT_EQ(Read({6, 0, 0, 5, 1, 2}), (Bytes{0, 7, 4, 2, 7, 0, 0, 0, 0, 7}));
}

TEST_F(VoxelStoreTest, PicksTheFloorOrAFarWall) {
  EXPECT_EQ(layer.RaycastLocalBounds({3, 50, 4}, -kUp)->position, Vec3(3, 0, 4));
  EXPECT_EQ(layer.RaycastLocalBounds({3, 5, 4}, kUp)->normal, -kUp);
  // The ray meets the wall at x 24 after 4 steps, at y 10 - 4 = 6, before it could reach the
  // floor.
  EXPECT_EQ(layer.RaycastLocalBounds({20, 10, 4}, {1, -1, 0})->position, Vec3(24, 6, 4));
}

TEST_F(VoxelStoreTest, MeshesFacesOutwardWithTheSelectionTintedAndTheClipCapped) {
  const KdNode& leaf = *layer.m_RenderNode[0];
  layer.WriteColor({7, 0, 0, 2, 1, 1}, Bytes{200, 1});
  layer.SelectArea({7, 0, 0, 1, 1, 1});
  const MeshData& mesh = mesher.Build(layer, leaf);
  ASSERT_EQ(mesh.positions.size(), 40u);
  // The middle of texel 200 in a row of 256: 200.5 / 256.
  EXPECT_EQ(mesh.uvs[0].x, 0.783203125f);
  EXPECT_EQ(std::ranges::count(mesh.colors, Color32(kWhite)), 20);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[i]]);
  }

  layer.DrawBox(layer.Box(), 1);
  // Top and bottom have 24 * 24 faces each and the four sides 24 * height, so a cut at 10 gives
  // 1152 + 960 = 2112. The cut surface must be closed even inside a chunk.
  for (const int height : {10, 16, 24}) EXPECT_EQ(Quads(leaf, height), 2u * 24 * 24 + 4 * 24 * height);
}

}  // namespace
}  // namespace vorn
