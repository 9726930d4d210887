#include <gmock/gmock.h>

#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

/// A 20 x 20 floor whose top is at y = 0, split by a wall along z = -6..6 at x = 0, far from the origin as in a city.
class NavigationTest : public SceneTest {
 protected:
  static constexpr Vec3 kOrigin{300, 0, -200};
  static constexpr float kWallHalfLength = 6;

  NavigationTest() {
    Block({0, -0.5f, 0}, {20, 1, 20});
    wall = &Block({0, 1, 0}, {0.4f, 2, 2 * kWallHalfLength});
    surface.object.SetPosition(kOrigin);
    surface.size = {20, 10, 20};
  }

  static BoxCollider& Block(Vec3 center, Vec3 size) {
    return Object::Create("Block", nullptr).Add<BoxCollider>(size, kOrigin + center);
  }
  static NavMeshAgent& Walker(Vec3 at) {
    Object& dog = Object::Create("Dog");
    dog.SetPosition(kOrigin + at);
    return dog.Add<NavMeshAgent>();
  }
  static Vec3 Where(const NavMeshAgent& agent) { return agent.object.Position() - kOrigin; }
  static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

  /// Steps until every agent has halted, failing if one ever stands inside the wall or goes faster than it may. Notes
  /// how far from z = 0 each has been.
  void WalkUntilHalted(std::span<NavMeshAgent* const> agents, float seconds = 20) {
    farthest.assign(agents.size(), 0);
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      Step();
      bool moving = false;
      for (size_t i = 0; i < agents.size(); ++i) {
        const NavMeshAgent* agent = agents[i];
        const Vec3 at = Where(*agent);
        farthest[i] = std::max(farthest[i], std::abs(at.z));
        ASSERT_FALSE(std::abs(at.x) < 0.2f + agent->radius - 0.05f && std::abs(at.z) < kWallHalfLength)
            << at.x << " " << at.z;
        ASSERT_LE(glm::length(agent->Velocity()), agent->speed + 1e-3f);
        moving |= glm::length(agent->Velocity()) > 0;
      }
      if (!moving && frame > 0) return;
    }
    ADD_FAILURE() << "Still walking after " << seconds << " s";
  }

  BoxCollider* wall;
  std::vector<float> farthest;
  NavMeshSurface& surface = Object::Create("Surface").Add<NavMeshSurface>();
};

TEST_F(NavigationTest, AgentsWalkRoundTheWallAndHaltAtTheirGoals) {
  ASSERT_TRUE(surface.BuildNavMesh());
  std::vector<NavMeshAgent*> agents;
  for (const float z : {-3.0f, 0.0f, 3.0f}) {
    NavMeshAgent& agent = Walker({-4, 0, z});
    agent.stoppingDistance = z > 0 ? 1.5f : 0;
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(4, 2.5f, z)));  // Above the floor: the point under it is taken.
    EXPECT_NEAR(agent.Destination().y, kOrigin.y, 0.15f);
    EXPECT_GT(agent.RemainingDistance(), 10);  // Round the wall, not the 8 units through it.
    agents.push_back(&agent);
  }
  WalkUntilHalted(agents);
  for (int i = 0; i < 3; ++i) {
    const float z = -3.0f + 3.0f * static_cast<float>(i);
    const float expectedGap = agents[i]->stoppingDistance;
    EXPECT_NEAR(glm::distance(Flat(Where(*agents[i])), Vec3(4, 0, z)), expectedGap, 0.1f) << i;
    EXPECT_GE(farthest[i], kWallHalfLength) << i;
    EXPECT_TRUE(agents[i]->HasPath());
  }
  // Each faces the way it last walked, from the end of the wall to the goal.
  EXPECT_GT(agents[0]->object.Forward().x, 0.5f);
  EXPECT_GT(agents[0]->object.Forward().z, 0.3f);
}

TEST_F(NavigationTest, AHaltedAgentWalksOnWhenItsStopShrinksItsGoalMovesOrItIsPushed) {
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent& agent = Walker({-4, 0, -8});
  agent.stoppingDistance = 2;
  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(4, 0, -8)));
  NavMeshAgent* const walking[] = {&agent};
  const auto gap = [&](Vec3 goal) { return glm::distance(Flat(Where(agent)), goal); };
  WalkUntilHalted(walking);
  EXPECT_NEAR(gap({4, 0, -8}), 2, 0.1f);
  Step(30);  // Halted, it stays.
  EXPECT_NEAR(gap({4, 0, -8}), 2, 0.1f);
  EXPECT_EQ(agent.Velocity(), Vec3(0));

  agent.stoppingDistance = 0.5f;
  WalkUntilHalted(walking);
  EXPECT_NEAR(gap({4, 0, -8}), 0.5f, 0.1f);

  agent.object.SetPosition(kOrigin + Vec3(-2, 0, -8));
  WalkUntilHalted(walking);
  EXPECT_NEAR(gap({4, 0, -8}), 0.5f, 0.1f);

  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(4, 0, -4)));
  WalkUntilHalted(walking);
  EXPECT_NEAR(gap({4, 0, -4}), 0.5f, 0.1f);
}

TEST_F(NavigationTest, AnAgentTurnsNoFasterThanItsAngularSpeed) {
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent& agent = Walker({-4, 0, -8});
  agent.object.SetRotation(LookRotation(-kRight));
  agent.angularSpeed = 90;
  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(-4 + 8, 0, -8)));
  Step();
  const float turned = glm::degrees(glm::angle(agent.object.Rotation() * glm::inverse(LookRotation(-kRight))));
  EXPECT_NEAR(turned, 90 * kFrame, 0.5f);
  Step(90);
  EXPECT_GT(agent.object.Forward().x, 0.95f);
}

TEST_F(NavigationTest, SamplePositionFindsTheNearestWalkablePointWithinTheDistance) {
  ASSERT_TRUE(surface.BuildNavMesh());
  // Heights come in steps of the cell height, and edges in cells.
  const struct {
    Vec3 point;
    float maxDistance;
    std::optional<Vec3> expected;
    float tolerance = 0.15f;
  } cases[] = {
      {{2, 1, 3}, 2, Vec3(2, 0, 3)},              // Straight down.
      {{0.1f, 0, 0}, 2, Vec3(0.5f, 0, 0), 0.2f},  // In the wall, whose sides are kept clear by the walkers' radius.
      {{2, 3, 3}, 2, std::nullopt},               // Too high.
      {{2, -0.9f, 3}, 0.5f, std::nullopt},        // Inside the floor, whose underside is never walked on.
      {{0, 0, 0}, 0.3f, std::nullopt},            // The wall is too wide.
      {{30, 0, 0}, 5, std::nullopt},              // Beyond every surface.
  };
  for (const auto& [point, maxDistance, expected, tolerance] : cases) {
    const std::optional<Vec3> found = NavMeshSurface::SamplePosition(kOrigin + point, maxDistance);
    ASSERT_EQ(found.has_value(), expected.has_value()) << point.x << " " << maxDistance;
    if (expected) EXPECT_LT(glm::distance(*found - kOrigin, *expected), tolerance) << point.x << " " << found->x;
  }
}

TEST_F(NavigationTest, UndersidesRoofWhatLiesBelowThem) {
  Block({-6, 0.75f, 6}, {4, 0.5f, 4});   // A bench whose underside, at 0.5, is too low to walk under.
  Block({-6, 1.35f, -6}, {4, 0.3f, 4});  // A canopy whose underside, at 1.2, is not.
  Block({6, -1.6f, 6}, {4, 0.2f, 4});    // A deck under the floor, roofed by the floor's underside at -1.
  ASSERT_TRUE(surface.BuildNavMesh());
  const struct {
    Vec3 point;
    bool walkable;
  } cases[] = {
      {{-6, 0, 6}, false},    {{-6, 1, 6}, true},     {{-6, 0, -6}, true},
      {{-6, 1.5f, -6}, true}, {{6, -1.5f, 6}, false}, {{6, 0, 6}, true},
  };
  for (const auto& [point, walkable] : cases) {
    const std::optional<Vec3> found = NavMeshSurface::SamplePosition(kOrigin + point + Vec3(0, 0.05f, 0), 0.25f);
    EXPECT_EQ(found.has_value(), walkable) << point.x << " " << point.y << " " << point.z;
  }
}

TEST_F(NavigationTest, WarpPutsTheAgentOnTheSurfaceAndDropsItsPath) {
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent& agent = Walker({-4, 0, 0});
  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(4, 0, 0)));
  Step(10);
  ASSERT_GT(glm::length(agent.Velocity()), 0);

  EXPECT_TRUE(agent.Warp(kOrigin + Vec3(5, 1, -5)));
  EXPECT_LT(glm::distance(Where(agent), Vec3(5, 0, -5)), 0.15f);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.Velocity(), Vec3());
  EXPECT_EQ(agent.Destination(), agent.object.Position());
  const Vec3 warped = agent.object.Position();
  Step(5);
  EXPECT_EQ(agent.object.Position(), warped);

  EXPECT_FALSE(agent.Warp(kOrigin + Vec3(40, 0, 0)));
  EXPECT_EQ(agent.object.Position(), warped);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.Warp(kOrigin + Vec3(-5, 0, -5)));
  EXPECT_FALSE(agent.SetDestination(kOrigin));
}

TEST_F(NavigationTest, ADestinationOffEverySurfaceFailsAndKeepsTheOldPath) {
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent& agent = Walker({-4, 0, 0});
  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(-4, 0, 8)));
  EXPECT_FALSE(agent.SetDestination(kOrigin + Vec3(40, 0, 0)));
  EXPECT_FALSE(agent.SetDestination(Vec3(std::nanf(""), 0, 0)));
  EXPECT_LT(glm::distance(agent.Destination() - kOrigin, Vec3(-4, 0, 8)), 0.15f);

  NavMeshAgent& stray = Walker({40, 0, 0});
  EXPECT_FALSE(stray.IsOnNavMesh());
  EXPECT_FALSE(stray.SetDestination(kOrigin));
  Step();
  EXPECT_EQ(stray.object.Position(), kOrigin + Vec3(40, 0, 0));
}

TEST_F(NavigationTest, ARebuildUnderWalkingAgentsLeavesNoneOnTheOldMeshAndEachPlansAgain) {
  ASSERT_TRUE(surface.BuildNavMesh());
  std::vector<NavMeshAgent*> agents;
  for (const float z : {-8.0f, -4.0f, 4.0f}) {
    NavMeshAgent& agent = Walker({-6, 0, z});
    ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(6, 0, z)));
    agents.push_back(&agent);
  }
  NavMeshAgent& idle = Walker({-6, 0, 8});
  Step(15);

  // The wall grows across the whole floor but for a gap at z = 6..10, and the mesh is built again under them.
  wall->SetSize({0.4f, 2, 16});
  wall->SetCenter(kOrigin + Vec3(0, 1, -2));
  const uint32_t before = surface.Version();
  ASSERT_TRUE(surface.BuildNavMesh());
  EXPECT_EQ(surface.Version(), before + 1);
  for (const NavMeshAgent* agent : agents) {
    EXPECT_TRUE(agent->IsPathStale());
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->HasPath());
  }
  EXPECT_FALSE(idle.IsPathStale());
  EXPECT_FALSE(idle.IsOnNavMesh());

  Step();
  for (const NavMeshAgent* agent : agents) {
    EXPECT_FALSE(agent->IsPathStale());
    EXPECT_TRUE(agent->IsOnNavMesh());
  }
  EXPECT_TRUE(idle.IsOnNavMesh());
  EXPECT_FALSE(idle.HasPath());
  // The first two were headed straight through where the wall now stands: their new ways lead through the gap.
  EXPECT_GT(agents[0]->RemainingDistance(), 25);
  WalkUntilHalted(agents, 30);
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(glm::distance(Flat(Where(*agents[i])), Vec3(6, 0, i == 0 ? -8 : i == 1 ? -4 : 4)), 0.1f) << i;
    EXPECT_GT(farthest[i], 6) << i;
  }
}

TEST_F(NavigationTest, ADestinationThatTheRebuildCutsOffIsApproachedAsNearAsItGoes) {
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent& agent = Walker({-6, 0, 0});
  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(6, 0, 0)));
  Step(5);
  wall->SetSize({0.4f, 2, 20});
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent* const walking[] = {&agent};
  WalkUntilHalted(walking);
  EXPECT_TRUE(agent.HasPath());
  EXPECT_NEAR(Where(agent).x, -0.5f, 0.2f);
  EXPECT_NEAR(Where(agent).z, 0, 0.2f);
}

TEST_F(NavigationTest, UpdateFinishesInALaterFrameFromWhatStoodAtTheCall) {
  ASSERT_TRUE(surface.BuildNavMesh());
  int updates = 0;
  surface.onUpdated.Connect(*this, [&] { ++updates; });
  const uint32_t before = surface.Version();

  // A crate on the floor, collected at the call; a second one put down after it is not.
  Block({5, 0.5f, 5}, {3, 1, 3});
  surface.UpdateNavMesh();
  Block({-5, 0.5f, 5}, {3, 1, 3});
  surface.UpdateNavMesh();  // Replaces the first call, and sees both crates.
  Block({5, 0.5f, -5}, {3, 1, 3});
  EXPECT_EQ(surface.Version(), before);
  EXPECT_EQ(updates, 0);
  const auto top = [](Vec3 at) { return NavMeshSurface::SamplePosition(kOrigin + at + Vec3(0, 1.1f, 0), 0.3f); };
  EXPECT_FALSE(top({5, 0, 5}));

  Step();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(surface.Version(), before + 1);
  EXPECT_TRUE(top({5, 0, 5}));
  EXPECT_TRUE(top({-5, 0, 5}));
  EXPECT_FALSE(top({5, 0, -5}));
  Step(3);
  EXPECT_EQ(updates, 1);

  // A build in flight is dropped when the surface is switched off, and BuildNavMesh overtakes one.
  surface.UpdateNavMesh();
  surface.SetEnabled(false);
  surface.SetEnabled(true);
  surface.UpdateNavMesh();
  surface.BuildNavMesh();
  Step(3);
  EXPECT_EQ(updates, 1);
}

TEST_F(NavigationTest, ADisabledSurfaceIsWalkedByNobody) {
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshAgent& agent = Walker({-4, 0, 0});
  ASSERT_TRUE(agent.SetDestination(kOrigin + Vec3(4, 0, 0)));
  surface.SetEnabled(false);
  EXPECT_FALSE(NavMeshSurface::SamplePosition(kOrigin, 2));
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination(kOrigin + Vec3(4, 0, 0)));
  const Vec3 held = agent.object.Position();
  Step(10);
  EXPECT_EQ(agent.object.Position(), held);
  EXPECT_EQ(agent.Velocity(), Vec3());

  surface.SetEnabled(true);
  Step();
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_TRUE(agent.SetDestination(kOrigin + Vec3(4, 0, 0)));
  surface.object.Destroy();
  Step();
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(NavMeshSurface::SamplePosition(kOrigin, 2));
}

TEST_F(NavigationTest, OnlyLiveSolidCollidersOfTheChosenLayersInTheBoxCount) {
  // A trigger, a crate on a layer left out and a switched-off crate are walked through; a fourth crate is not.
  Block({4, 0.5f, 4}, {2, 1, 2}).SetTrigger(true);
  Block({-4, 0.5f, 4}, {2, 1, 2}).object.SetLayer(Layers::Number("Water"));
  Block({4, 0.5f, -4}, {2, 1, 2}).SetEnabled(false);
  Block({-4, 0.5f, -4}, {2, 1, 2});
  surface.layers = ~Layers::Mask("Water");
  ASSERT_TRUE(surface.BuildNavMesh());
  const auto floorAt = [](Vec3 at) {
    return NavMeshSurface::SamplePosition(kOrigin + at + Vec3(0, 0.05f, 0), 0.2f).has_value();
  };
  EXPECT_TRUE(floorAt({4, 0, 4}));
  EXPECT_TRUE(floorAt({-4, 0, 4}));
  EXPECT_TRUE(floorAt({4, 0, -4}));
  EXPECT_FALSE(floorAt({-4, 0, -4}));

  // Nothing walkable in the box: the old data goes.
  surface.object.SetPosition(kOrigin + Vec3(100, 0, 0));
  EXPECT_FALSE(surface.BuildNavMesh());
  EXPECT_FALSE(surface.HasData());
  EXPECT_FALSE(floorAt({4, 0, 4}));
}

}  // namespace
}  // namespace vorn
