/*
 * Compares meshes built from voxel grids with what the grids themselves say must be visible.
 * Random grids go through a check of area, plane, colour and facing, while small ones pin exact
 * counts and the order of vertices. The remaining tests cover reuse of a builder, whose next
 * `Build` must leave nothing of the last grid behind, and the files written for modelling tools.
 */
#include "voxel/voxel_builder.h"

#include <gtest/gtest.h>

#include "platform/math/random.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

VoxelBuilder Built(const Bytes& cells, Vec3i size) {
  VoxelBuilder builder;
  builder.Build(cells, size.x, size.y, size.z);
  return builder;
}

/// Checks the area by colour, direction and plane, and that each triangle faces outward from a voxel of its colour.
void ExpectExactSurface(const Bytes& cells, Vec3i size, VoxelBuilder& mesh) {
  using Key = std::tuple<int, int, int, int>;
  // Both maps hold twice the area for each colour, axis, facing and plane, which keeps the sums
  // whole: a visible cell face adds 2, and a triangle adds the length of its cross product.
  std::map<Key, int> exposed, covered;
  Bound(Vec3i(0), size).ForEach([&](Vec3i cell) {
    const uint8_t colour = VoxelBuilder::GetColor(cell, cells, size);
    for (int side = 0; colour && side < 6; ++side) {
      const int axis = side / 2, far = side % 2;
      Vec3i beyond = cell;
      beyond[axis] += far ? 1 : -1;
      // At the border `beyond` lies outside the grid and has to read as empty, or the outer faces
      // would be missing from the expected sum. The plane is the cell's own coordinate on the near
      // side and one more on the far side.
      if (!VoxelBuilder::GetColor(beyond, cells, size)) exposed[{colour, axis, far, cell[axis] + far}] += 2;
    }
  });

  mesh.Build(cells, size.x, size.y, size.z);
  for (size_t i = 0; i < mesh.m_Triangles.size(); i += 3) {
    const uint32_t first = mesh.m_Triangles[i];
    const Vec3 a = mesh.m_Vertex[first], b = mesh.m_Vertex[mesh.m_Triangles[i + 1]],
               c = mesh.m_Vertex[mesh.m_Triangles[i + 2]], normal = mesh.m_Normal[first];
    // Positive only if the corners wind the way the normal points, so a flipped or flat triangle
    // fails here.
    const float doubleArea = glm::dot(glm::cross(b - a, c - a), normal);
    ASSERT_GT(doubleArea, 0);
    // The centre of the triangle, moved half a unit against the normal, falls inside the voxel
    // beneath it, whose colour the vertex must carry.
    const Vec3i under = glm::floor((a + b + c) / 3.0f - normal * 0.5f);
    ASSERT_EQ(VoxelBuilder::GetColor(under, cells, size), mesh.m_Colors[first]);
    const int axis = normal.x ? 0 : normal.y ? 1 : 2;
    covered[{mesh.m_Colors[first], axis, normal[axis] > 0, a[axis]}] += doubleArea;
  }
  ASSERT_EQ(covered, exposed);
}

void ExpectExactSurface(const Bytes& cells, Vec3i size) {
  VoxelBuilder mesh;
  ExpectExactSurface(cells, size, mesh);
}

std::vector<Vec3> FirstVertices(const VoxelBuilder& mesh, int count) {
  return {mesh.m_Vertex.begin(), mesh.m_Vertex.begin() + count};
}

TEST(VoxelBuilder, CoversExactlyTheExposedFacesOfRandomGrids) {
  RandomSource random(1);
  // One builder for all, since it keeps its memory from one grid to the next.
  VoxelBuilder builder;
  for (int round = 0; round < 400; ++round) {
    // Some rows are longer than one word of bits, and thin plates have the most holes and touching corners.
    const Vec3i size(random.Range(1, round % 8 ? 20 : 140), random.Range(1, 20), random.Range(1, round % 2 ? 3 : 9));
    const float density = random.Range(0.3f, 1.0f), speckle = random.Range(0.0f, 0.6f);
    Bytes cells(size.x * size.y * size.z);
    for (uint8_t& cell : cells) cell = !random.Chance(density) ? 0 : random.Chance(speckle) ? random.Range(1, 3) : 128;
    // A fatal failure in a helper only leaves the helper; the wrapper is what stops this loop at
    // the first bad grid.
    ASSERT_NO_FATAL_FAILURE(ExpectExactSurface(cells, size, builder)) << "round " << round;
  }
}

TEST(VoxelBuilder, GivesAHoleToTheOutlineOfItsOwnColour) {
  // The 2 at cell (2, 2) lies within colour 1 and meets the other 2s only at the corner (2, 3), so
  // the hole and the outline share a point.
  ExpectExactSurface({1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 2, 2, 1, 1}, {4, 4, 1});

  Bytes target;
  // Square rings around the centre, alternating between colours 1 and 2. Each ring's hole lies
  // inside several outlines, some of its own colour, and belongs to the nearest of these.
  Bound(-6, -6, 0, 13, 13, 1).ForEach([&](Vec3i at) { target.push_back(std::max(abs(at.x), abs(at.y)) % 2 + 1); });
  ExpectExactSurface(target, {13, 13, 1});
}

TEST(VoxelBuilder, MergesFlatRegions) {
  const struct {
    Bytes cells;
    Vec3i size;
    size_t vertices, triangles;
  } cases[] = {
      {{0}, {1, 1, 1}, 0, 0},
      {Bytes(27000, 9), {30, 30, 30}, 24, 12},
      {{1, 2}, {2, 1, 1}, 40, 20},
      {{1, 0, 0, 1}, {2, 2, 1}, 48, 24},
      {{1, 1, 1, 1, 0, 1, 1, 1, 1}, {3, 3, 1}, 48, 32},
      // The long side keeps a point where two other colours meet it.
      {{1, 1, 2, 3}, {2, 2, 1}, 54, 28},
  };
  // Vertices are shared within a flat region but not between sides. Two cubes of different colours
  // hide the faces between them and keep 10 rectangles: 40 vertices and 20 triangles. The ring has
  // 8 vertices and 8 triangles above and below, and 8 rectangles around its walls: 16 + 32 = 48
  // vertices, 16 + 16 = 32 triangles.
  for (const auto& [cells, size, vertices, triangles] : cases) {
    const VoxelBuilder mesh = Built(cells, size);
    EXPECT_EQ(mesh.m_Vertex.size(), vertices);
    EXPECT_EQ(mesh.m_Triangles.size(), triangles * 3);
  }
}

TEST(VoxelBuilder, ListsVerticesInTracingOrder) {
  // Four vertices a side, in the order z, y, x with the near side before the far one. The two
  // checks below rely on this: their first vertices are those of the side at z = 0.
  const std::vector<Vec3> cube = {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {0, 0, 1},
                                  {1, 0, 1}, {1, 1, 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1},
                                  {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 0},
                                  {0, 0, 1}, {0, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}};
  EXPECT_EQ(Built({5}, {1, 1, 1}).m_Vertex, cube);

  // The empty middle touches the notch at (2, 2), which is passed twice and listed once.
  const std::vector<Vec3> notched = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0},
                                     {1, 1, 0}, {1, 2, 0}, {2, 3, 0}, {0, 3, 0}};
  EXPECT_EQ(FirstVertices(Built({1, 1, 1, 1, 0, 1, 1, 1, 0}, {3, 3, 1}), 9), notched);

  // A hole that touches the outline's first point is spliced in before it.
  const std::vector<Vec3> spliced = {{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}, {1, 0, 0}};
  EXPECT_EQ(FirstVertices(Built({0, 1, 1, 1, 0, 1, 1, 1, 1}, {3, 3, 1}), 5), spliced);
}

TEST(VoxelBuilder, CanBeUsedAgain) {
  VoxelBuilder builder = Built({0, 0, 7}, {1, 3, 1});
  // The bounds enclose the filled voxels, not the grid, so the one at y = 2 has its centre at 2.5.
  // An empty grid falls back to zero.
  EXPECT_EQ(builder.GetVoxelBounds().Center(), Vec3(0.5f, 2.5f, 0.5f));
  builder.Build(Bytes(8), 2, 2, 2);
  EXPECT_EQ(builder.GetVoxelBounds().Center(), Vec3());
  // With no mesh, 1537 bytes of header and colours remain, plus two 4-byte counts of zero.
  EXPECT_EQ(builder.ExportBin(StandardPalette()).size(), 1545u);
  EXPECT_THROW(builder.Build(Bytes(7), 2, 2, 2), std::length_error);
}

TEST(VoxelBuilder, ExportsForModellingTools) {
  const TempFolder folder;
  ASSERT_TRUE(Built({200}, {1, 1, 1}).ExportObj(folder / "cube.obj", {1, 0, 0}, 2));
  const std::string text(AsText(*ReadFile(folder / "cube.obj")));
  // The origin is subtracted before scaling: the first vertex (0, 1, 0) becomes (0 - 1, 1, 0) * 2
  // = (-2, 2, 0). The texture coordinate is the middle of the colour's column, 200.5 / 256 =
  // 0.7832031.
  EXPECT_TRUE(text.starts_with("g Calvoret\nv -2 2 0\n"));
  EXPECT_NE(text.find("vt 0.7832031 0\n\nusemtl material\nusemap mateirla\nf 1/1/1 2/2/2 3/3/3\n"), text.npos);

  const VoxelPalette& palette = StandardPalette();
  // Entry 0 is left out of the span, yet column numbers still match colour numbers in the picture:
  // plain colours are in row 1, glowing ones in row 0.
  ASSERT_TRUE(VoxelBuilder::ExportPalettePNG(folder / "palette.png", std::span(palette).subspan<1>()));
  const Image picture = Image::Decode(*ReadFile(folder / "palette.png")).value();
  EXPECT_EQ(picture.At(255, 1), palette[255]);
  EXPECT_EQ(picture.At(81, 0), palette[256 + 81]);
}

}  // namespace
}  // namespace vorn
