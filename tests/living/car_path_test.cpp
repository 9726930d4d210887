#include <gmock/gmock.h>

#include "living/traffic/car_path.h"
#include "living/traffic/car_route.h"
#include "platform/math/random.h"
#include "platform/rooms/rooms.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

TEST(CarRoute, TheMeanNodeSpeedSetsTurningAndReach) {
  using car_route::Moment;
  const struct {
    float mean;
    Moment moment;
    std::optional<float> rotation, threshold;
  } cases[] = {
      {5, Moment::Build, 30, 0.35f},           {15, Moment::Build, {}, {}},
      {15, Moment::Recalculation, {}, {}},     {60, Moment::Build, 120, 1.35f},
      {60, Moment::Recalculation, 120, 1.55f}, {150, Moment::Recalculation, 150, 1.95f},
      {300, Moment::Build, 350, 2.5f},         {250, Moment::Build, 250, 2.75f},
  };
  for (const auto& [mean, moment, rotation, threshold] : cases) {
    const car_route::SpeedClass found = car_route::ClassOf(mean, moment);
    EXPECT_EQ(found.rotationSpeed, rotation) << mean;
    EXPECT_EQ(found.threshold, threshold) << mean;
  }
}

TEST(CarRoute, ACurveRunsFromItsStartToExactlyItsEnd) {
  std::vector<Vec3> points;
  const Vec3 start{0, 0, 0}, control{2, 0, 0}, end{2.3f, 0, 1.7f};
  car_route::AppendCurve(start, control, end, 100, points);
  ASSERT_EQ(points.size(), 100u);
  EXPECT_EQ(points.front(), start);
  EXPECT_EQ(points.back(), end);
  EXPECT_LT(glm::distance(points[50], 0.25f * start + 0.5f * control + 0.25f * end), 0.05f);
  car_route::AppendCurve(start, control, end, 1, points);  // Counts as two.
  EXPECT_EQ(points.size(), 102u);
  EXPECT_EQ(points.back(), end);

  EXPECT_EQ(car_route::CurveEnd({0, 0, 0}, {10, 0, 0}, 2), Vec3(2, 0, 0));
  EXPECT_EQ(car_route::CurveEnd({0, 0, 0}, {1, 0, 0}, 2), Vec3(1, 0, 0));  // The neighbour is nearer.
}

/// A car on a square of nodes ten units a side, counter-clockwise from the origin seen from above.
class CarPathTest : public SceneTest {
 protected:
  CarPath& Car(std::vector<Vec3> corners, float speed = 5) {
    Object& root = Object::Create("Car");
    root.SetPosition(corners.front());
    Object& parent = Object::Create("NodeParent");
    CarPath* created = nullptr;
    Assemble([&] {
      auto& path = root.Add<CarPath>();
      path.NodeParent = parent;
      for (const Vec3& corner : corners) {
        Object& node = Object::Create("Node", &parent);
        node.SetPosition(corner);
        auto& script = node.Add<NodeScript>();
        script.Speed = speed;
        script.Car = root;
        path.Nodes.emplace_back(node);
      }
      created = &path;
    });
    return *created;
  }
  static NodeScript& Node(CarPath& path, int index) { return *path.NodeAt(index); }

  std::vector<Vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
};

TEST_F(CarPathTest, OneNodeIsTooFewAndNothingMoves) {
  CarPath& path = Car({{3, 0, 3}});
  Object& wheel = path.object.AddChild("Wheel");
  path.wheels.emplace_back(wheel);
  Step(30);
  EXPECT_TRUE(Logged("Too few nodes to follow"));
  EXPECT_EQ(path.object.Position(), Vec3(3, 0, 3));
  EXPECT_EQ(wheel.LocalRotation(), Quat());
}

TEST_F(CarPathTest, AnOpenPathEndsAtItsLastPointAndALoopDrivesOnWithoutJumping) {
  for (const bool repeat : {false, true}) {
    CarPath& path = Car(square);
    path.Repeat = repeat;
    Object& wheel = path.object.AddChild("Wheel");
    path.wheels.emplace_back(wheel);
    Vec3 last = path.object.Position();
    float farthestStep = 0;
    for (int frame = 0; frame < 7 / kFrame; ++frame) {
      Step();
      farthestStep = std::max(farthestStep, glm::distance(path.object.Position(), last));
      last = path.object.Position();
    }
    EXPECT_LE(farthestStep, 5 * kFrame + 1e-3f) << repeat;
    EXPECT_NE(wheel.LocalRotation(), Quat());
    // Thirty units round three sides take six seconds; the loop drives on towards the first corner, the open path
    // stays.
    if (repeat) {
      // Each corner counts as reached from its threshold, so the car cuts it a little.
      EXPECT_NEAR(path.object.Position().z, 4.5f, 1);
      EXPECT_NEAR(path.object.Position().x, 0, path.NodeThreshold);
    } else {
      EXPECT_LT(glm::distance(path.object.Position(), square.back()), path.NodeThreshold + 1e-3f);
    }
    // It faces the way it drives: along the last side, -z, once it has turned.
    if (repeat) EXPECT_LT(path.object.Forward().z, -0.9f);
    path.object.DestroyNow();
  }
}

TEST_F(CarPathTest, ALapOfPointsThatAreAllReachedAtOnceTakesAFrameAndDoesNotHang) {
  // The first point equals the last, and every point lies within the threshold.
  CarPath& path = Car({{0, 0, 0}, {0.1f, 0, 0}, {0, 0, 0}});
  path.NodeThreshold = 0.5f;
  Step(10);
  EXPECT_EQ(path.object.Position(), Vec3());
}

TEST_F(CarPathTest, AStopNodeAtTheEndOfALoopWaitsBeforeTheNextLap) {
  CarPath& path = Car({{0, 0, 0}, {5, 0, 0}});
  Node(path, 1).StopPoint = true;
  Node(path, 1).StopTime = 2;
  Pass(1.1f);  // Five units at five a second: it is there, waiting.
  EXPECT_NEAR(path.object.Position().x, 5, path.NodeThreshold);
  const float there = path.object.Position().x;
  Pass(1.5f);
  EXPECT_EQ(path.object.Position().x, there);
  Pass(1);
  EXPECT_LT(path.object.Position().x, there - 1);
}

TEST_F(CarPathTest, ASmoothStopEasesInAndTheNextLegRestartsFromTwo) {
  CarPath& path = Car({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}, 8);
  path.Repeat = false;
  NodeScript& stop = Node(path, 3);
  stop.StopPoint = stop.SmoothStopping = true;
  stop.StopTime = 1;
  const auto speedNear = [&](float x) {
    while (path.object.Position().x < x) Step();
    const float before = path.object.Position().x;
    Step();
    return (path.object.Position().x - before) / kFrame;
  };
  EXPECT_NEAR(speedNear(21), 8 * 0.9f, 0.5f);
  EXPECT_LT(speedNear(29.2f), 1.5f);
  Pass(1.2f);  // The wait.
  EXPECT_NEAR(speedNear(30.1f), 2, 0.3f);
  EXPECT_NEAR(speedNear(35), 5, 0.4f);
  Pass(5);
  EXPECT_EQ(stop.Speed, 8);  // Both speeds are back for the next lap.
  EXPECT_EQ(Node(path, 4).Speed, 8);
}

TEST_F(CarPathTest, ReversedPathsAndCurveNodesMakeTheirRoutePoints) {
  CarPath& path = Car(square);
  NodeScript& corner = Node(path, 1);
  corner.CurvePoint = true;
  corner.BefNode = path.Nodes[0];
  corner.AftNode = path.Nodes[2];
  ASSERT_TRUE(corner.PlaceCurve());
  path.NumberOfTurnPoints = 100;
  path.ReverseDirections = true;
  path.BuildRoute(false);
  ASSERT_EQ(path.points.size(), 103u);
  EXPECT_EQ(path.points.front(), square[3]);
  EXPECT_EQ(path.points[1], square[2]);
  EXPECT_EQ(path.points[2], Vec3(10, 0, 2));  // The curve's end, 2 towards the next node, comes first reversed.
  EXPECT_EQ(path.points[101], Vec3(8, 0, 0));
  EXPECT_EQ(path.points.back(), square[0]);

  corner.AftNode = nullptr;
  EXPECT_FALSE(corner.PlaceCurve());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("another node after the curve node")));
}

TEST_F(CarPathTest, OnlyTheOwnersResumePointsInsideThePathAreKept) {
  CarPath& path = Car(square);
  path.object.Add<RoomView>("Car0");
  Step();
  path.OnLoadingComplete();
  RoomPlayer stranger;
  stranger.actor = Rooms::LocalPlayer().actor + 7;
  path.SendNodeNumber(1, 1, 1, stranger);
  EXPECT_EQ(path.zpxIndexNumber, 0);
  // Random triples: any that is kept lies inside the path, and the driver goes on from it.
  for (int i = 0; i < 200; ++i) {
    const int node = Random().Range(-3, 8), point = Random().Range(-3, 8), index = Random().Range(-3, 8);
    path.SendNodeNumber(node, point, index, Rooms::LocalPlayer());
    const bool inside = node >= 0 && node < 4 && point >= 0 && point < 4 && index >= 0 && index < 4;
    if (inside) {
      EXPECT_EQ(path.zpxIndexNumber, index);
      EXPECT_EQ(path.zpxNodeNumber, node);
    }
    EXPECT_GE(path.zpxIndexNumber, 0);
    EXPECT_LT(path.zpxIndexNumber, 4);
  }
}

TEST_F(CarPathTest, ANetworkedCarWaitsForTheCityAndDrivesOnFromItsResumePoint) {
  CarPath& path = Car(square);
  path.object.Add<RoomView>("Car0");
  Step(10);
  EXPECT_EQ(path.object.Position(), square[0]);  // Not loaded yet.

  path.OnLoadingComplete();
  path.SendNodeNumber(2, 2, 2, Rooms::LocalPlayer());
  Step();
  // Heading for the third corner straight from where it stands, not jumping to the second.
  const Vec3 at = path.object.Position();
  EXPECT_LT(glm::length(at), 5 * kFrame + 1e-3f);
  EXPECT_GT(glm::dot(glm::normalize(at), glm::normalize(square[2])), 0.99f);
  EXPECT_EQ(path.zpxIndexNumber, 2);
  EXPECT_TRUE(path.rpcCallCharged);
}

TEST_F(CarPathTest, NodesAreLaidOutFromTheCarAndADeilverDrivesWhatItsParentHolds) {
  Object& root = Object::Create("Car");
  root.SetPosition({5, 0, 5});
  CarPath& path = root.Add<CarPath>();
  path.RemoveNode();
  EXPECT_TRUE(Logged("No nodes to remove"));
  path.AddNode();  // The first stands on the car, under a parent made for it.
  EXPECT_TRUE(Logged("No Node Parent set, creating one automatically"));
  ASSERT_TRUE(path.NodeParent);
  EXPECT_EQ(path.Nodes[0]->Position(), Vec3(5, 0, 5));
  path.AddNode();  // The next starts where the last stands, linked in a ring.
  ASSERT_EQ(path.Nodes.size(), 2u);
  EXPECT_EQ(path.Nodes[1]->Position(), Vec3(5, 0, 5));
  EXPECT_EQ(Node(path, 1).BefNode.Get(), path.Nodes[0].Get());
  EXPECT_EQ(Node(path, 0).AftNode.Get(), path.Nodes[1].Get());
  EXPECT_EQ(Node(path, 0).BefNode.Get(), path.Nodes[1].Get());
  path.Nodes[1]->SetPosition({15, 0, 5});
  path.AddNode();
  path.Nodes[2]->SetPosition({15, 0, 15});
  Node(path, 2).SetFlags(true, true);  // A curve node is no stop node.
  EXPECT_FALSE(Node(path, 2).StopPoint);
  Node(path, 1).BefNode = Node(path, 1).AftNode = nullptr;
  Node(path, 1).SetFlags(false, false);  // A plain node of a loop is linked round to the ends.
  EXPECT_EQ(Node(path, 1).BefNode.Get(), path.Nodes[2].Get());
  EXPECT_EQ(Node(path, 1).AftNode.Get(), path.Nodes[0].Get());

  // Removing the last leaves no curve at an end.
  path.RemoveNode();
  Node(path, 1).CurvePoint = true;
  path.RemoveNode();
  EXPECT_FALSE(Node(path, 0).CurvePoint);
  path.AddNode();
  path.Nodes.back()->SetPosition({15, 0, 15});
  Step();

  // The car is driven back to the first node with the rotation sampled, and a Deilver takes the nodes from the parent.
  root.SetRotation(Euler(0, 90, 0));
  path.SampleRotation();
  root.SetPosition({0, 0, 0});
  path.MTSP();
  EXPECT_EQ(root.Position(), Vec3(5, 0, 5));
  Object& extra = Object::Create("Node", path.NodeParent);
  extra.SetPosition({20, 0, 20});
  extra.Add<NodeScript>().Car = root;
  path.Nodes.clear();
  root.Add<Deilver>();
  EXPECT_EQ(path.Nodes.size(), 3u);
  EXPECT_EQ(path.points.size(), 3u);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("RecalculatePath"));
  Pass(1);
  EXPECT_GT(glm::distance(root.Position(), Vec3(5, 0, 5)), 1);
}

}  // namespace
}  // namespace vorn
