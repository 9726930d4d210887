/*
 * Checks how a grid of areas is shown or hidden by a search from the viewer's area, and how moving
 * objects take on the visibility of the area they belong to. The fixture puts one object in each
 * of the 25 areas and hides them all, so whatever a test finds shown was switched on by its own
 * calls.
 */
#include "map/partitioning/partitioned_objects.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class PartitioningTest : public SceneTest {
 protected:
  static constexpr int kSide = 5;

  PartitioningTest() {
    for (auto& area : graph.root) area.stationaryObjectsPartitionRoot->Immigrate(Object::Create("Tree"));
    graph.AllAreaOff();
  }

  auto& Area(int x, int z) { return graph.root[z * kSide + x]; }
  void SearchFrom(int x, int z, int depth, Vec3 view) {
    // The eye is placed one unit above the area's root.
    graph.LimitedBreathFirshSearch(Area(x, z), depth, Euler(view), Area(x, z).GetRootTransform().Position() + kUp);
  }
  /// The southern row first.
  std::string Shown() {
    std::string rows;
    for (int i = 0; i < kSide * kSide; ++i) {
      if (i > 0 && i % kSide == 0) rows += ' ';
      rows += graph.root[i].GetRootTransform().IsActive() ? '#' : '.';
    }
    return rows;
  }

  EnviromentPartitioningGraph graph{kSide, kSide, 30};
};

TEST_F(PartitioningTest, ShowsTheNeighboursAndWhatLiesAheadAndHidesTheRest) {
  SearchFrom(2, 0, 1, {});
  // Depth 1 covers the starting area alone.
  EXPECT_EQ(Shown(), "..#.. ..... ..... ..... .....");
  SearchFrom(2, 0, 9, {80, 0, 0});
  EXPECT_EQ(Shown(), ".###. .###. ##### .###. .....");
  SearchFrom(2, 1, 3, {0, 90, 0});
  // Turned 90 degrees, the view opens to the east. Column 1 is behind the viewer and shows as a
  // neighbour, while column 0 stays hidden.
  EXPECT_EQ(Shown(), ".#### .#### .#### ....# .....");
  // No frame passes before the check, so this is the state at the coroutine's first pause:
  // everything is shown.
  Make<Component>().Start(graph.MakeVisibleAreaInvisible(&Area(0, 0)));
  EXPECT_EQ(Shown(), "##### ##### ##### ##### #####");
}

struct Doll final : Component, DressableFigure {
  void SetAvatarDesc(const UserAvatarData& description) override { body = description.charType; }
  void OnRender() override { shown = true; }
  void OffRender() override { shown = false; }

  // Both start values differ from what the test expects, so dressing and hiding must really have
  // happened.
  int body = -1;
  bool shown = true;
};

TEST_F(PartitioningTest, MoversFollowTheirArea) {
  auto& renderer = Make<MeshRenderer>();
  auto& car = renderer.object.Add<DynamicPartitioning>();
  auto& doll = Make<Doll>();
  auto& passerBy = doll.object.Add<DynamicPartitioningForCustomizingPlayer>();
  car.RequestEmigration(Area(0, 0));
  passerBy.RequestEmigration(Area(0, 0));
  Step();
  // Joining a hidden area hides the newcomer as well.
  EXPECT_FALSE(renderer.Enabled() || doll.shown);
  EXPECT_TRUE(doll.body >= 0 && doll.body <= 6);

  SearchFrom(0, 0, 1, {});
  EXPECT_TRUE(renderer.Enabled() && doll.shown);
  // The car leaves the area and keeps its renderer on when that area goes dark; the doll still
  // belongs to it and is hidden.
  Area(0, 0).RequestEmigration(car);
  SearchFrom(4, 4, 1, {});
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_FALSE(doll.shown);
}

TEST_F(PartitioningTest, ACameraWithoutCullingKeepsWhatLiesBehindIt) {
  auto& camera = Make<Camera>();
  auto& switcher = camera.object.Add<DisableFrustrumCulling>();
  Step();
  EXPECT_TRUE(
      Frustum::FromMatrix(camera.cullingMatrix.value()).Intersects(Bounds::FromCenter({900, 0, -900}, Vec3(1))));
  switcher.SetEnabled(false);
  // Switching the component off removes the override, so the camera culls by its own view again.
  EXPECT_FALSE(camera.cullingMatrix);
}

}  // namespace
}  // namespace vorn
