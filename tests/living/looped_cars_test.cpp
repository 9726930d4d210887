#include <gmock/gmock.h>

#include "living/traffic/looped_cars.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using LoopedCarsTest = SceneTest;

TEST_F(LoopedCarsTest, ADecorativeCarDrivesAndTurnsThroughItsLegsInALoop) {
  CarObject& car =
      Make<CarObject>([](CarObject& it) { it.carPathList = {{2, 0, 0, 0}, {2, 10, 0, 90}, {2, 10, 10, 180}}; });
  const auto yaw = [&] {
    const Vec3 forward = car.object.LocalRotation() * kForward;
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0f, 360.0f);
  };
  // Halfway along each leg: leg 0 takes no time, the next two five seconds each, the last 7.07, turning evenly.
  Pass(2.5f);
  EXPECT_LT(glm::distance(car.object.LocalPosition(), Vec3(5, 0, 0)), 0.1f);
  EXPECT_NEAR(yaw(), 45, 1);
  Pass(5);
  EXPECT_LT(glm::distance(car.object.LocalPosition(), Vec3(10, 0, 5)), 0.15f);
  EXPECT_NEAR(yaw(), 135, 1.5f);
  Pass(6.1f);
  EXPECT_LT(glm::distance(car.object.LocalPosition(), Vec3(5, 0, 5)), 0.2f);
  EXPECT_NEAR(yaw(), 90, 2);  // From 180 back towards 0, the short way round.
  Pass(6.1f);                 // Round again.
  EXPECT_LT(glm::distance(car.object.LocalPosition(), Vec3(5, 0, 0)), 0.3f);
}

TEST_F(LoopedCarsTest, AnObjectStandsOnThePointOfTheMinute) {
  TrafficPath& path = Make<TrafficPath>();
  for (const int minute : {0, 15, 30, 45}) {
    PathPoint point(Vec3(static_cast<float>(minute), 0, 0));
    point.Time = minute;
    path.Path.push_back(point);
  }
  Calendar::Simulate(std::chrono::sys_days(std::chrono::year_month_day(std::chrono::year(2026), std::chrono::month(3),
                                                                       std::chrono::day(1))) +
                     std::chrono::hours(12) + std::chrono::minutes(15));
  path.SetStartPoint();
  EXPECT_EQ(path.object.Position(), Vec3(15, 0, 0));
  path.object.SetPosition({1, 2, 3});
  Calendar::Simulate(Calendar::Now() + std::chrono::minutes(1));
  path.SetStartPoint();
  EXPECT_EQ(path.object.Position(), Vec3(1, 2, 3));
  Calendar::UseSystemClock();
}

TEST_F(LoopedCarsTest, ABusLoopsItsSegmentsAndWaitsAtItsStops) {
  // Eight nodes on a square of 20, every 10 units; stops at nodes 2 and 6.
  BusPath& bus = Make<BusPath>();
  bus.nodeParent = Object::Create("Nodes");
  const Vec3 corners[] = {{0, 0, 0},   {10, 0, 0},  {20, 0, 0}, {20, 0, 10},
                          {20, 0, 20}, {10, 0, 20}, {0, 0, 20}, {0, 0, 10}};
  for (int i = 0; i < 8; ++i) {
    bus.AddNode();
    bus.nodes.back()->SetPosition(corners[i]);
    bus.nodes.back()->As<BusNode>()->stopPoint = i == 2 || i == 6;
  }
  bus.ReevaluatePath();
  bus.PlayContinue(5);
  EXPECT_EQ(bus.object.Position(), corners[5]);
  Pass(5.1f);  // To node 6, where it waits.
  EXPECT_LT(glm::distance(bus.object.Position(), corners[6]), 0.2f);
  EXPECT_EQ(bus.index, 6);
  Pass(3.5f);
  EXPECT_LT(glm::distance(bus.object.Position(), corners[6]), 0.2f);
  Pass(0.5f + 4.9f);  // The wait ends, and it drives on to node 7.
  EXPECT_LT(glm::distance(bus.object.Position(), corners[7]), 0.4f);

  bus.PlayContinue(12);
  EXPECT_TRUE(Logged("no segment from node 12"));
  const Vec3 idle = bus.object.Position();
  Pass(1);
  EXPECT_EQ(bus.object.Position(), idle);
  bus.Play();  // Only the room's master starts the bus, and outside a room there is none.
  Pass(1);
  EXPECT_EQ(bus.object.Position(), idle);
}

}  // namespace
}  // namespace vorn
