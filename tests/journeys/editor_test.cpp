#include <gmock/gmock.h>

#include "game.h"

namespace vorn {
namespace {

using EditorJourney = Journey;

TEST_F(EditorJourney, ABuilderSavesOpensSavesOverAndDeletesAnObject) {
  Game game = Launch("a", {"--fast"});
  game.Do(R"(
    signin builder@example.com password123
    expect "Where to today?" 60
    drag 0.5 0.3 0.5 0.8 0.3
    wait 1
    tap "Voxel editor"
    expect "New Voxel" 30
    expect builder 30
    tap Erase
    tap Draw
    drag 0.45 0.36 0.55 0.38 0.5
    wait 0.5
    call VoxelEditor Undo
    drag 0.45 0.36 0.55 0.38 0.5
    wait 0.5
    tap Paint
    tap Fill
    drag 0.5 0.37 0.5 0.37 0.05
    tap Pick
    drag 0.5 0.37 0.5 0.37 0.05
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
    wait 0.5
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
    expect Roof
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
