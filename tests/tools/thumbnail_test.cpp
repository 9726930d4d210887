/*
 * Checks two tools through their labelled commands, as a developer would click them: one lays a
 * list's objects out in a grid and builds a numbered text of names, the other takes one picture
 * per object. The grid has to be laid out first, because the camera's moves are measured against
 * the objects' new places. Pictures land in the test's data folder, where they are found by name
 * and decoded.
 */
#include <gmock/gmock.h>

#include "platform/render/picture_fixture.h"
#include "tools/thumbnails/thumbnail_shots.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ThumbnailTest : public PictureFixture {
 protected:
  /// Objects A, B, C... as children of the list's object, in `obj` too.
  TempVoxelList& MakeList(int count) {
    auto& list = Make<TempVoxelList>();
    for (int i = 0; i < count; ++i) {
      Object& child = list.object.AddChild(std::string(1, static_cast<char>('A' + i)));
      list.obj.emplace_back(child);
    }
    return list;
  }
  // Compares labels exactly, and a label that matches no command runs nothing and reports nothing,
  // so a misspelt one shows up only in later checks.
  static void Run(Component& tool, std::string_view label, const std::vector<std::string>& words = {}) {
    for (const Command& command : tool.Commands()) {
      if (command.label == label) command.run(words);
    }
  }
};

TEST_F(ThumbnailTest, TheGridRunsAlongXInRowsTowardMinusZ) {
  struct Case {
    int count, rawCount, distance;
    std::string names;
    Vec3 last;
  };
  // With rawCount 2 and distance 5, A is at x 0, B at x 5, and C starts the next row at z -5. Each
  // full row ends in a line break, even when nothing follows it. A rawCount of 0 or -1 gives one
  // unbroken row, so C is at x 8 when the distance is 4.
  const Case cases[] = {
      {3, 2, 5, "1.A 2.B \n3.C ", {0, 0, -5}},
      {2, 2, 5, "1.A 2.B \n", {5, 0, 0}},
      {3, 0, 4, "1.A 2.B 3.C ", {8, 0, 0}},
      {3, -1, 4, "1.A 2.B 3.C ", {8, 0, 0}},
      {0, 10, 5, "", {}},
  };
  for (const Case& c : cases) {
    TempVoxelList& list = MakeList(c.count);
    Run(list, "rawCount", {std::to_string(c.rawCount)});
    Run(list, "distance", {std::to_string(c.distance)});
    Run(list, "Test");
    EXPECT_EQ(list.voxelName, c.names) << c.count << " by " << c.rawCount;
    // The empty case has to skip these two checks, since back() and front() need at least one
    // element.
    if (c.count > 0) EXPECT_EQ(list.obj.back()->Position(), c.last) << c.names;
    if (c.count > 0) EXPECT_EQ(list.obj.front()->Position(), Vec3(0));
  }
}

TEST_F(ThumbnailTest, ShotsAreNumberedFromOneAndWalkTheCameraThroughTheSet) {
  TempVoxelList& list = MakeList(3);
  Run(list, "distance", {"10"});
  Run(list, "Test");
  auto& shots = Make<ScreenShotInEditor>([&](ScreenShotInEditor& tool) {
    tool.voxelList = list;
    tool.cam = camera;
    tool.path = "Shots/";
    tool.resWidth = 64;
    tool.resHeight = 32;
    // Runs opposite to list.obj, yet the first file is 1_A, so names follow the list and not this
    // order. B is in the middle either way.
    tool.target = {list.obj[2], list.obj[1], list.obj[0]};
  });
  AddCube({0, 0, 0}, Unlit(kGreen), Vec3(6));
  const Vec3 start = camera.object.Position();

  Run(shots, "ClickScreenShot");
  EXPECT_EQ(camera.object.Position(), Vec3(10, 3.5f, -3.5f));
  Run(shots, "ClickScreenShot2");
  EXPECT_EQ(camera.object.Position(), Vec3(10, 3.5f, -3.5f)) << "the second kind leaves the camera";
  Run(shots, "ClickScreenShot");
  EXPECT_EQ(camera.object.Position(), Vec3(10, 3.5f, -3.5f)) << "no child after the last";
  const auto picture = ReadFile(dataFolder / "Shots/1_A.png");
  ASSERT_TRUE(picture);
  const std::optional<Image> first = Image::Decode(*picture);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Size(), Vec2i(64, 32));
  EXPECT_EQ(first->Format(), PixelFormat::Rgb);
  // The centre pixel of a 64 by 32 picture. The shot is taken before the camera moves on to B.
  EXPECT_EQ(first->At(32, 16), Color32(0, 255, 0)) << "the camera's own first view";
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "Shots/2_B.png"));
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "Shots/3_C.png"));
  EXPECT_NE(start, camera.object.Position());

  Run(shots, "ClickScreenShot");  // past the end of the list: nothing, and the count stays
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing to name shot 3")));
  EXPECT_EQ(shots.index, 3);

  Run(shots, "index", {"0"});
  Run(shots, "path", {"Shots"});  // joined as it stands: the file lands beside the folder
  Run(shots, "ClickScreenShot");
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "Shots1_A.png"));

  shots.cam = {};
  Run(shots, "ClickScreenShot");  // a shot that fails skips its number
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no camera")));
  // The count was 1 after the shot before, so the failure moved it to 2. Running out of names,
  // above, left it where it was.
  EXPECT_EQ(shots.index, 2);
  EXPECT_FALSE(std::filesystem::exists(dataFolder / "Shots2_B.png"));
}

}  // namespace
}  // namespace vorn
