/*
 * Checks the streets built from each zone's layout: what a frame costs from many viewpoints, and
 * that a postcard's partial build keeps to its area. Both tests go through all the layouts with
 * one camera, and the first destroys each city before the next, so that its frames count one zone
 * at a time.
 */
#include "scenes/city/zone_scenery.h"

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "scenes/sunlight.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class ZoneScenery : public SceneTest {
 protected:
  ~ZoneScenery() override { Screen::Close(); }

  Camera& camera = Make<Camera>();
};

TEST_F(ZoneScenery, EveryStreetLeavesRoomInTheFrameForAvatarsAndWidgets) {
  constexpr int kMaxTriangles = 105'000, kMaxDrawCalls = 115;
  Screen::Open(true);
  BuildSunlight().shadows = Shadows::Soft;
  for (const ZoneLayout& layout : ZoneLayout::All()) {
    Object& city = Object::Create("City");
    BuildZoneScenery(layout, city);
    // Six places in x, six in z and eight headings make 288 views. View 100, for example, stands
    // at x = 10 + 4 * 30 = 130 and z = 25 + 4 * 30 = 145, and looks along 2 * 45 = 90 degrees.
    for (int view = 0; view < 6 * 6 * 8; ++view) {
      camera.object.SetLocalPose(Vec3(10 + view % 6 * 30, 1, 25 + view / 6 % 6 * 30), Euler(15, view / 36 * 45, 0),
                                 Vec3(1));
      Step();
      EXPECT_LE(Graphics::LastFrame().triangles, kMaxTriangles) << layout.zone.name << " " << view;
      EXPECT_LE(Graphics::LastFrame().drawCalls, kMaxDrawCalls) << layout.zone.name << " " << view;
    }
    city.DestroyNow();
  }
}

TEST_F(ZoneScenery, APostcardBuildsOnlyWhatLiesBeforeItsCamera) {
  for (const ZoneLayout& layout : ZoneLayout::All()) {
    Object& city = Object::Create("City");
    const Rect area = TakeView(layout, camera.object);
    BuildZoneScenery(layout, city, area);
    // An empty city would pass the loop below unchecked.
    EXPECT_GT(city.ChildCount(), 200);
    for (const Object* thing : city.Children()) EXPECT_TRUE(area.Contains({thing->Position().x, thing->Position().z}));
  }
}

}  // namespace
}  // namespace vorn
