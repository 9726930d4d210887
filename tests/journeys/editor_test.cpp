#include <gmock/gmock.h>

#include <sstream>

#include "game.h"

namespace vorn {
namespace {

class EditorJourney : public Journey {
 protected:
  /// Where a point of the selected layer shows, as "x y" in fractions of the window.
  static std::string ScreenOf(Game& game, Vec3 point) {
    const std::vector<std::string> lines =
        game.Do(fmt::format("call VoxelEditor ScreenOf {} {} {}", point.x, point.y, point.z));
    if (lines.empty()) throw std::runtime_error("the point does not show");
    return lines.front();
  }
  /// A drag with the left button between two points of the selected layer.
  static void Drag(Game& game, Vec3 from, Vec3 to) {
    game.Do(fmt::format("drag {} {} 0.4\nwait 0.3", ScreenOf(game, from), ScreenOf(game, to)));
  }
  /// The voxels within "x0 y0 z0 x1 y1 z1" (both corners included), as "x y z colour" lines.
  static std::vector<std::string> Cells(Game& game, std::string_view box) {
    return game.Do(fmt::format("call VoxelEditor Cells {}", box));
  }
};

TEST_F(EditorJourney, ABuilderSavesOpensSavesOverAndDeletesAnObject) {
  Game game = Launch("a", {"--fast"});
  game.Do("signin builder@example.com password123" + std::string(kToTheEditorSteps) + R"(
    expect builder 30
    tap Erase
    tap Draw)");
  game.Do(kFloorBoxStep);
  constexpr std::string_view kFloor = "0 0 0 102 5 99";
  const std::vector<std::string> box = Cells(game, kFloor);
  ASSERT_THAT(box, testing::Not(testing::IsEmpty()));
  game.Do("call VoxelEditor Undo");
  EXPECT_THAT(Cells(game, kFloor), testing::IsEmpty()) << "one undo does not take the box away";
  // Drawn again, filled with colour 20, and that colour picked up from it while another is chosen: both tap the top
  // of one of its voxels.
  game.Do(kFloorBoxStep);
  Vec3 cell;
  std::istringstream(box.at(box.size() / 2)) >> cell.x >> cell.y >> cell.z;
  const std::string onTop = ScreenOf(game, cell + Vec3(0.5f, 1, 0.5f));
  game.Do(fmt::format(R"(
    wait 0.5
    tap "Colour 20"
    tap Paint
    tap Fill
    drag {0} {0} 0.05)",
                      onTop));
  const std::vector<std::string> filled = Cells(game, kFloor);
  EXPECT_EQ(filled.size(), box.size());
  EXPECT_THAT(filled, testing::Each(testing::EndsWith(" 20")));
  game.Do(fmt::format(R"(
    tap "Colour 6"
    tap Pick
    drag {0} {0} 0.05)",
                      onTop));
  // Two voxels on the floor by the far face, selected by their tops, then moved by their near face five cells on:
  // they come back round at the near face.
  constexpr std::string_view kRows = "0 0 0 102 5 1";
  constexpr std::string_view kFar = "0 0 90 102 5 99";
  ASSERT_THAT(Cells(game, kRows), testing::IsEmpty());
  ASSERT_THAT(Cells(game, kFar), testing::IsEmpty());
  game.Do("tap Draw");
  Drag(game, {50.5f, 0, 95.5f}, {51.5f, 0, 95.5f});
  EXPECT_THAT(Cells(game, kFar), testing::SizeIs(2));
  game.Do("tap Select");
  Drag(game, {50.5f, 1, 95.5f}, {51.5f, 1, 95.5f});
  game.Do("tap Move");
  Drag(game, {50.5f, 0.5f, 95}, {50.5f, 0.5f, 100.5f});
  EXPECT_THAT(Cells(game, kFar), testing::IsEmpty());
  const std::vector<std::string> wrapped = Cells(game, kRows);
  ASSERT_THAT(wrapped, testing::SizeIs(2));
  EXPECT_EQ(wrapped[0], "50 0 0 20") << "they are not drawn in the picked colour";
  EXPECT_THAT(wrapped[1], testing::StartsWith("51 0 0 "));
  // Two more, nearer: pulling their near face out by three cells adds two rows in front of them.
  constexpr std::string_view kNear = "0 0 80 102 5 89";
  game.Do("tap Draw");
  Drag(game, {50.5f, 0, 85.5f}, {51.5f, 0, 85.5f});
  ASSERT_THAT(Cells(game, kNear), testing::SizeIs(2));
  game.Do("tap Extrude");
  Drag(game, {50.5f, 0.5f, 85}, {50.5f, 0.5f, 81.5f});
  EXPECT_THAT(Cells(game, kNear), testing::SizeIs(6));
  game.Do(R"(
    tap add
    wait 0.3
    tap Layer#2
    wait 0.3
    type Roof
    key Enter
    expect Roof
    tap Visible
    tap Width
    key End
    key Backspace
    key Backspace
    key Backspace
    type 103
    tap Resize
    wait 0.5)");
  // The box grows round its middle: one more column on the left.
  EXPECT_THAT(game.Do("call VoxelEditor Size"), testing::ElementsAre("103 200 100"));
  const std::vector<std::string> moved = Cells(game, kRows);
  ASSERT_THAT(moved, testing::SizeIs(2));
  EXPECT_THAT(moved[0], testing::StartsWith("51 0 0 "));
  EXPECT_THAT(moved[1], testing::StartsWith("52 0 0 "));
  EXPECT_THAT(Cells(game, kNear), testing::SizeIs(6));
  const std::vector<std::string> built = Cells(game, "0 0 0 102 5 99");
  game.Do(R"(
    tap "Save as"
    type Tower
    key Enter
    expect Saved 30
    tap OK
    tap Open
    expect Tower 30
    tap "Web view"
    wait 0.5)");
  const Image saved = game.Shot("editor-saved");
  EXPECT_EQ(saved.Size(), Vec2i(1280, 720));
  game.Do(R"(
    tap New
    tap Clear
    tap Open
    tap Tower
    wait 2
    expect Roof)");
  EXPECT_THAT(game.Do("call VoxelEditor Size"), testing::ElementsAre("103 200 100"));
  EXPECT_EQ(Cells(game, "0 0 0 102 5 99"), built);
  game.Do(R"(
    tap Save
    tap Tower
    expect Saved 30
    tap OK
    tap Open
    tap Delete
    tap Delete
    wait 2
    expect "New Voxel"
    tap "Save as")");
  game.Send(fmt::format("type {}\nkey Enter\n", std::string(300, 'a')));
  game.Do(R"(
    expect "Saving failed. Please try again." 30
    tap OK
    key Escape
    expect "Leave the editor?"
    tap Leave
    expect "Where to today?" 60)");
  EXPECT_THAT(game.LogText(), testing::HasSubstr("/webviewer/?vo"));
  EXPECT_TRUE(game.TakeErrors().empty());
}

}  // namespace
}  // namespace vorn
