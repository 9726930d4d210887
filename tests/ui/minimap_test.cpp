/*
 * Takes the minimap through a section change, a change of light, an arriving player and another
 * user's icon. The map's camera draws a still picture on demand and is off in between, while the
 * picture slides and the icons move over it from frame to frame.
 */
#include "ui/minimap/minimap.h"
#include "hud_test.h"
#include "map/lighting/sun_modifier.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

using Minimap = HudTest;

TEST_F(Minimap, ItDrawsOverTheSectionIntoOnePictureAndSlidesOnlyUnderAPlayer) {
  Play();
  NewMinimapController& map = *Object::FindOfType<NewMinimapController>();
  Camera& eye = *map.object.Get<Camera>();
  // Two changes come before a single step, and the later one decides where the camera goes.
  map.OnChangeSection({2, 3});
  map.OnChangeSection({3, 3});
  Step();
  EXPECT_EQ(map.sectionIndex, Vec2i(3, 3));
  EXPECT_EQ(map.object.Position(), Vec3(157.5f, 20, 157.5f));
  EXPECT_FALSE(eye.Enabled());
  const TexturePtr drawnInto = eye.target;
  ASSERT_TRUE(drawnInto);

  // Night falls: the same place is drawn again, into the same picture rather than a new one each time.
  SunModifier::Inst()->Bt_ChangeLight();
  Step();
  EXPECT_EQ(eye.target, drawnInto);
  EXPECT_EQ(map.minimap->sprite->texture, drawnInto);

  const Vec2 atRest = map.minimap->rect.AnchoredPosition();
  Step(20);
  EXPECT_EQ(map.minimap->rect.AnchoredPosition(), atRest);

  Object& walker = Object::Create("Walker");
  walker.SetPosition({150, 0, 160});
  walker.SetEulerAngles({0, 90, 0});
  LocalAvatar::Announce(walker);
  Object& friendly = Object::Create("Friend");
  friendly.SetPosition({160, 0, 150});
  map.AddUserIcon(friendly);
  Step(10);
  // The slide is the camera's place minus the walker's: 157.5 - 150 gives 7.5 and 157.5 - 160
  // gives -2.5. Icons are placed from the walker instead, so the friend is at 10, -10.
  EXPECT_EQ(map.minimap->rect.AnchoredPosition(), Vec2(7.5f, -2.5f) * map.factor);
  EXPECT_NEAR(map.iconPlayer->object.LocalEuler().z, 270, 1e-3f);  // A quarter turn back, as the avatar faces east.
  ASSERT_EQ(map.users.icons.size(), 1u);
  const Ref<UiRect> icon = map.users.icons.front().second;
  EXPECT_TRUE(icon->object.ActiveSelf());
  EXPECT_EQ(icon->AnchoredPosition(), Vec2(10, -10) * map.factor);

  map.RemoveUserIcon(friendly);
  Step();
  EXPECT_TRUE(map.users.icons.empty());
  // The reference turns empty because the icon itself is destroyed, not just taken off the list.
  EXPECT_FALSE(icon);
}

}  // namespace
}  // namespace vorn
