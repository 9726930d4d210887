#include <gmock/gmock.h>

#include <sstream>

#include "game.h"
#include "platform/image/image.h"
#include "platform/storage/files.h"
#include "voxel/run_length.h"
#include "voxel/voxel_presets.h"

namespace vorn {
namespace {

using EditorPicturesJourney = Journey;

/// Where the gizmo was at the end of the last drag, as the game logs it to two decimals.
Vec3 LastGizmo(const Game& game);

std::vector<std::string> Lines(const std::string& log, std::string_view containing) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(containing) != std::string::npos) found.push_back(line);
  }
  return found;
}

Vec3 LastGizmo(const Game& game) {
  const std::vector<std::string> lines = Lines(game.LogText(), "Gizmo at (");
  Vec3 at{-99};
  if (lines.empty()) return at;
  const std::string& line = lines.back();
  std::sscanf(line.c_str() + line.find("Gizmo at (") + 10, "%f, %f, %f", &at.x, &at.y, &at.z);
  return at;
}

/// Where a point of the gizmo, in its own frame, shows: two fractions of the window from the bottom left.
std::string GizmoOnScreen(Game& game, Vec3 point) {
  const std::vector<std::string> lines =
      game.Do(fmt::format("call AxisCursor ScreenOf {} {} {}", point.x, point.y, point.z));
  if (lines.empty()) throw std::runtime_error("the gizmo does not show");
  return lines.front();
}

Vec2 GizmoAt(Game& game, Vec3 point) {
  Vec2 at{-1};
  std::sscanf(GizmoOnScreen(game, point).c_str(), "%f %f", &at.x, &at.y);
  return at;
}

/// Backspaces after the end of a field's text.
std::string Erase(int count) {
  std::string keys = "\n    key End";
  for (int i = 0; i < count; ++i) keys += "\n    key Backspace";
  return keys;
}

/// Into the editor, signed in as a builder.
void OpenEditor(Game& game, const char* email) {
  game.Do(fmt::format("signin {} password123{}\nwait 1", email, kToTheEditorSteps));
}

TEST_F(EditorPicturesJourney, APictureFileBecomesAPanelThatTheGizmoPlacesAndASaveKeeps) {
  Image picture(300, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) picture.At(x, y) = Color32{static_cast<uint8_t>(x * 255 / 300), 90, 200, 255};
  }
  const Path file = dataFolder / "poster.png";
  ASSERT_TRUE(WriteFile(file, picture.EncodePng()));
  const std::string pick = fmt::format("call Device NextPicture \"{}\"\ntap File\nwait 0.5\n", file.string());

  Game game = Launch("a", {"--fast"});
  OpenEditor(game, "painter@example.com");
  game.Do("tap Pictures\nexpect \"Picture panels\"\n" + pick + "expect 128px 10\nexpect 85px\nexpect poster.png");
  game.Shot("editor-picture-panel");
  // The new panel stands on the floor in the middle of the box. Its y arrow goes up, then down past the floor, where
  // it stops; its x arrow, dragged far past the box's side, stops there once the pointer rests. The gizmo moves with
  // the pointer's travel, so each drag goes from where its handle shows.
  const Vec2 onPanel = GizmoAt(game, {0, 0.28f, 0});
  const std::string tapPanel = fmt::format("drag {0} {1} {0} {1} 0.05", onPanel.x, onPanel.y);
  Vec2 handle = GizmoAt(game, {0, 1.5f, 0});
  game.Do(fmt::format("drag {0} {1} {0} {2} 1\nwait 0.3", handle.x, handle.y, handle.y + 0.15f));
  const Vec3 raised = LastGizmo(game);
  EXPECT_GT(raised.y, 2);
  EXPECT_FLOAT_EQ(raised.x, 0);
  handle = GizmoAt(game, {0, 1.5f, 0});
  game.Do(fmt::format("drag {0} {1} {0} 0.01 1 0.2\nwait 0.3", handle.x, handle.y));
  EXPECT_EQ(LastGizmo(game), Vec3(0, 0.66f, 0));
  handle = GizmoAt(game, {1.2f, 0, 0});
  game.Do(fmt::format("drag {0} {1} {2} {1} 1 0.2\nwait 0.3", handle.x, handle.y, handle.x + 0.445f));
  EXPECT_EQ(LastGizmo(game), Vec3(3, 0.66f, 0));
  // Scaled up as far as it goes and down again by the cube in the middle, then turned a quarter.
  handle = GizmoAt(game, {0, 0, 0});
  game.Do(fmt::format("drag {0} {1} {0} 0.99 3\nwait 0.3", handle.x, handle.y));
  EXPECT_THAT(Lines(game.LogText(), "Gizmo at").back(), testing::HasSubstr("picture scale (2.00, 2.00)"));
  game.Shot("editor-picture-scaled");
  // The bigger panel has been put back inside the box; the cube is where the gizmo went.
  const Vec2 middle = GizmoAt(game, {0, 0, 0});
  game.Do(fmt::format("drag {0} {1} {0} 0.02 3\nwait 0.3", middle.x, middle.y));
  EXPECT_THAT(Lines(game.LogText(), "Gizmo at").back(), testing::HasSubstr("picture scale (0.20, 0.20)"));
  game.Do(R"(
    tap "Turn Z +90"
    wait 0.3
    tap Link
    type https://example.com/poster
    key Enter
    wait 0.3
    tap "Open link"
    wait 0.3)");
  EXPECT_THAT(game.LogText(), testing::HasSubstr("Headless: not opening https://example.com/poster"));
  game.Shot("editor-picture-turned");
  const Vec2 first = GizmoAt(game, {0, 0, 0});
  // Four more from files make five; a sixth is refused.
  for (int i = 0; i < 4; ++i) game.Do(pick);
  game.Do(pick + R"(
    expect "Can't make any more picture"
    tap OK
    tap "Delete panel"
    wait 0.3
    )" + tapPanel +
          R"(
    wait 0.3
    expect 128px
    tap Width)" +
          Erase(8) + R"(
    type 64
    tap Height)" +
          Erase(8) + R"(
    type 64
    tap "Resize picture"
    expect 64px
    tap "Save as"
    type Gallery
    key Enter
    expect Saved 30
    tap OK
    tap New
    tap Clear
    wait 0.5
    tap Open
    tap Gallery
    wait 2
    tap Pictures)");
  // The first panel is back where the gizmo left it, with its link.
  game.Do(fmt::format("drag {0} {1} {0} {1} 0.05\nwait 0.3\nexpect Server\nexpect https://example.com/poster", first.x,
                      first.y));
  game.Shot("editor-picture-reopened");
  game.Do(tapPanel + R"(
    wait 0.3
    expect Server
    expect 64px)");
  // Turning the view by the compass lets the panel go; a tap takes it again, and the gizmo shows its depth.
  game.Do(R"(
    drag 0.9227 0.104 0.938 0.104 0.3
    wait 0.3
    gone 64px
    )" + tapPanel +
          R"(
    wait 0.3
    expect 64px)");
  game.Shot("editor-picture-turned-view");
  // Turned the other way and further, the z arrow runs off to the right, clear of the pictures and the turn buttons:
  // its head is dragged far along it, and the gizmo stops at the box's back wall.
  game.Do(R"(
    drag 0.9227 0.104 0.8831 0.104 0.3
    wait 0.3
    )" + tapPanel +
          R"(
    wait 0.3
    expect 64px)");
  const std::string head = GizmoOnScreen(game, {0, 0, 2.4f});
  Vec2 far{};
  std::sscanf(GizmoOnScreen(game, {0, 0, 12}).c_str(), "%f %f", &far.x, &far.y);
  far = glm::clamp(far, Vec2(0.02f), Vec2(0.98f));
  game.Do(fmt::format("drag {} {} {} 1 0.3\nwait 0.3", head, far.x, far.y));
  const Vec3 back = LastGizmo(game);
  EXPECT_FLOAT_EQ(back.z, 4);
  EXPECT_FLOAT_EQ(back.x, 0);
  game.Shot("editor-picture-back-wall");
  EXPECT_TRUE(game.TakeErrors().empty());
}

TEST_F(EditorPicturesJourney, APressAddsAReadyMadePartAndAToolExplainsItself) {
  Game game = Launch("a", {"--fast"});
  OpenEditor(game, "parts@example.com");
  game.Do(fmt::format("tap Erase\ntap Draw\n{}", kFloorBoxStep));
  game.Do(R"(
    wait 0.5
    tap Parts
    expect "A press adds the part as a new layer."
    expect 1
    expect 6
    wait 0.5)");
  game.Shot("editor-parts");
  game.Do(R"(
    tap 2
    wait 0.5
    expect VoxelEditor
    call VoxelEditor Undo
    wait 0.3
    gone VoxelEditor
    call VoxelEditor SavePart
    wait 0.3)");
  const std::optional<Bytes> stored = ReadFile(game.profileFolder / "VoxelEditorCustomObjectData.json");
  ASSERT_TRUE(stored);
  const auto parts = VoxelEditorData::PresetData::Parse(AsText(*stored));
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->Count(), 7u);
  EXPECT_EQ(parts->name.back(), "default");
  const Bytes block = DecodeRLE(parts->preset.back(), 0, 0, parts->preset.back().size());
  EXPECT_EQ(block.size(), 100u * 200 * 100);
  EXPECT_GT(std::ranges::count_if(block, [](uint8_t c) { return c != 0; }), 0);

  game.Do(R"(
    tap Parts
    hover Erase
    wait 2.2
    expect "remove voxel tool")");
  game.Shot("editor-tip");
  game.Do(R"(
    hover 0.5 0.5
    wait 0.3
    gone "remove voxel tool"
    hover Erase
    wait 1
    hover 0.5 0.5
    wait 1.5
    gone "remove voxel tool")");
  EXPECT_TRUE(game.TakeErrors().empty());
}

TEST_F(EditorPicturesJourney, ThePanelsAndPartsSpeakKorean) {
  const Path file = dataFolder / "포스터.png";
  ASSERT_TRUE(WriteFile(file, Image(300, 200, {40, 160, 90, 255}).EncodePng()));
  Game game = Launch("a", {"--fast", "--language", "ko"});
  game.Do(R"(
    signin hangul@example.com password123
    expect "오늘은 어디로 갈까요?" 60
    drag 0.5 0.3 0.5 0.6 0.3
    wait 1
    tap "복셀 에디터"
    expect "New Voxel" 30
    wait 1
    tap 사진
    expect "사진 패널")");
  game.Shot("editor-picture-panel-ko");
  game.Do(fmt::format("call Device NextPicture \"{}\"\ntap File\nexpect 128px 10\nexpect 85px\nexpect 포스터.png",
                      file.string()));
  game.Shot("editor-picture-loaded-ko");
  // The tips speak English in either language.
  game.Do(R"(
    tap 사진
    hover Erase
    wait 2.2
    expect "remove voxel tool")");
  game.Shot("editor-tip-ko");
  game.Do("hover 0.5 0.5\nwait 0.3\ngone \"remove voxel tool\"");
  game.Do(R"(
    tap 부품
    expect "누르면 새 레이어로 더해집니다."
    wait 0.5)");
  game.Shot("editor-parts-ko");
  EXPECT_TRUE(game.TakeErrors().empty());
}

}  // namespace
}  // namespace vorn
