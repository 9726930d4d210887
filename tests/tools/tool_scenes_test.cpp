#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "scenes/catalogue.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using ToolScenesTest = SceneTest;

TEST_F(ToolScenesTest, EachDeveloperSceneOpensAndRunsWithoutAnError) {
  RegisterCatalogue();
  for (const char* name :
       {"fly", "camera-path", "diagnostics", "instanced-grid", "terrain", "korean-field", "scaffold", "canvas-test"}) {
    ASSERT_TRUE(Scenes::LoadNow(name)) << name;
    Step(3);
    EXPECT_TRUE(TakeErrors().empty()) << name;
  }
  // G in the terrain scene builds its terrain and sets its object beside the player.
  ASSERT_TRUE(Scenes::LoadNow("terrain"));
  InputFeed::KeyPress(Key::G, true);
  Step(2);
  InputFeed::KeyPress(Key::G, false);
  EXPECT_TRUE(Logged("Loaded in "));
  const Ref<Object> terrain = Object::Find("Terrain");
  ASSERT_TRUE(terrain);
  EXPECT_EQ(terrain->Position(), Vec3(25, 50, 26));
}

}  // namespace
}  // namespace vorn
