/*
 * Tests a grid of instanced cells by the matrix file it writes to the desktop folder and by the
 * draw calls and triangles of the last frame. Grid makes the component over a hidden cube used as
 * its prefab, and the first step starts it and writes the file. Written expects exactly one file,
 * so the folder is cleared between grids where that matters.
 */
#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "platform/render/instanced.h"
#include "platform/render/picture_fixture.h"
#include "tools/grids/draw_instance_mesh.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class InstancedGridTest : public PictureFixture {
 protected:
  InstancedGridTest() {
    camera.orthographicSize = 500;
    Screen::Open(true);
  }

  DrawInstanceMesh& Grid(int width, int depth, float spacing = 1) {
    Object& cell = Object::Create("Cell");
    cell.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
    // The cell is hidden so that its own renderer adds nothing to the draw calls counted for the
    // grid.
    cell.SetActive(false);
    return Make<DrawInstanceMesh>([&](DrawInstanceMesh& grid) {
      grid.prefab = cell;
      grid.meshMaterial = Unlit(kRed);
      grid.width = width;
      grid.depth = depth;
      grid.spacing = spacing;
    });
  }
  /// The one matrix file of the desktop folder.
  static std::string Written() {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Device::DesktopFolder())) files.push_back(entry);
    EXPECT_EQ(files.size(), 1);
    if (files.empty()) return "";
    EXPECT_THAT(files[0].filename().string(), MatchesRegex("20[0-9]{6}T[0-9]{6}\\.txt"));
    const auto bytes = ReadFile(files[0]);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
  }
};

TEST_F(InstancedGridTest, TheFileHoldsEveryCellsMatrixRowByRow) {
  Grid(2, 3, 1.5f);
  Step();
  std::string wanted;
  // Depth runs fastest: the three z values at x = 0 come before those at x = 1.5. The offsets
  // stand in the last column, x in the first row of a matrix and z in the third.
  for (const auto [x, z] : {std::pair{"0.00000", "0.00000"},
                            {"0.00000", "1.50000"},
                            {"0.00000", "3.00000"},
                            {"1.50000", "0.00000"},
                            {"1.50000", "1.50000"},
                            {"1.50000", "3.00000"}}) {
    wanted += fmt::format(
        "1.00000\t0.00000\t0.00000\t{}\n0.00000\t1.00000\t0.00000\t0.00000\n0.00000\t0.00000\t1.00000\t{}\n"
        "0.00000\t0.00000\t0.00000\t1.00000\n\n",
        x, z);
  }
  EXPECT_EQ(Written(), wanted);
  EXPECT_TRUE(Logged(" has been saved."));
}

TEST_F(InstancedGridTest, CellsGoInBatchesOfAtMost1023AndEachIsDrawnOnce) {
  struct Case {
    int width, depth;
    std::vector<int> batches;
  };
  // 50 x 50 is 2,500 cells, split into 1,023 + 1,023 + 454. 1 x 1,023 fills one batch exactly, and
  // 32 x 32 is 1,024, which leaves one cell for a second batch. A width of zero or less gives no
  // cells and so no draw call.
  const Case cases[] = {{50, 50, {1023, 1023, 454}}, {1, 1023, {1023}}, {32, 32, {1023, 1}}, {0, 7, {}}, {-3, 7, {}}};
  for (const Case& c : cases) {
    DrawInstanceMesh& grid = Grid(c.width, c.depth);
    Step();  // starts it
    Step();
    int cells = 0;
    for (const int batch : c.batches) cells += batch;
    EXPECT_EQ(Graphics::LastFrame().drawCalls, c.batches.size()) << c.width << " x " << c.depth;
    EXPECT_EQ(Graphics::LastFrame().triangles, cells * 12);
    if (!c.batches.empty()) {
      // The last batch must end on the last matrix: for 2,500 cells it starts at 1023 * 2 = 2046
      // and its 454 entries reach 2499.
      EXPECT_EQ(grid.GetBatchedMatrices(1023 * (std::ssize(c.batches) - 1), c.batches.back()).back(),
                grid.Matrices().back());
    }
    grid.object.Destroy();
    Step(2);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 0) << "drawing stops with the grid";
    std::filesystem::remove_all(Device::DesktopFolder());
  }
}

TEST_F(InstancedGridTest, AnEmptyGridWritesAnEmptyFileAndAMissingPieceIsToldOnce) {
  DrawInstanceMesh& grid = Grid(0, 5);
  Step();
  EXPECT_EQ(Written(), "");
  EXPECT_TRUE(Logged(" has been saved."));
  grid.object.Destroy();

  DrawInstanceMesh& bare = Grid(2, 2);
  // Cleared after the grid is made but before its first step. Three steps then give a single
  // error, so the message does not repeat with each frame.
  bare.meshMaterial = {};
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the material is missing")));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 0);

  std::filesystem::remove_all(Device::DesktopFolder());
  // A plain file at the folder's path keeps the folder from being made, which makes the write
  // fail.
  ASSERT_TRUE(WriteFile(dataFolder / "Desktop", AsBytes("a file where the folder would be")));
  Grid(2, 2);
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1) << "the grid is drawn all the same";
}

}  // namespace
}  // namespace vorn
