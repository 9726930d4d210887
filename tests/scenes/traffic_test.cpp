/*
 * Checks the street traffic and the summoned vehicles. The first test builds every zone's cars
 * hidden, loads Seoul, and sees that they hold still until loading is complete and then drive at
 * their lanes' speeds. The second compares the vehicle names with the registered templates and
 * with the catalogue, where a vehicle is found by looking for its name in a picture's name.
 */
#include <gmock/gmock.h>

#include "content/zones/traffic_lanes.h"
#include "living/traffic/car_path.h"
#include "living/vehicles/vehicle_manager.h"
#include "map/map_records.h"
#include "platform/json/json.h"
#include "platform/render/renderer.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "platform/storage/utf8.h"
#include "scenes/city/traffic.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using TrafficTest = SceneTest;

TEST_F(TrafficTest, SeoulsCarsAndBusDriveTheirLanesOnceTheCityHasLoaded) {
  VehicleManager* manager = nullptr;
  Assemble([&] {
    manager = &Object::Create("VehicleManager").Add<VehicleManager>();
    BuildTraffic(*manager);
  });
  // Every zone's set is there from the start, hidden; loading a zone shows its own.
  EXPECT_THAT(Object::FindAllOfType<CarPath>(), testing::IsEmpty());
  // The first search skips hidden objects, this one counts them, so the two together show that the
  // sets exist but are not shown.
  const size_t everywhere = Object::FindAllOfType<CarPath>(Hidden::Include).size();
  ASSERT_TRUE(manager->bus_seoul && manager->bus_busan);
  EXPECT_NE(manager->bus_seoul->object.As<MeshRenderer>()->DrawnMesh(),
            manager->bus_busan->object.As<MeshRenderer>()->DrawnMesh());
  manager->OnZoneLoaded(*VornZone::From(ZoneLayout::Find("seoul")->zone));
  const std::vector<Ref<CarPath>> cars = Object::FindAllOfType<CarPath>();
  ASSERT_GE(cars.size(), 10u);
  // The surplus is the cars of the other zones, which must stay hidden after Seoul has loaded.
  EXPECT_GT(everywhere, cars.size() + 10);
  EXPECT_TRUE(manager->bus_seoul->object.IsActive());
  EXPECT_FALSE(manager->bus_busan->object.IsActive());
  EXPECT_THAT(manager->AllTraffics, testing::ElementsAre(Ref<Object>(manager->bus_seoul->object)));
  std::vector<Vec3> starts;
  for (const Ref<CarPath>& car : cars) {
    starts.push_back(car->object.Position());
    EXPECT_NE(car->object.As<MeshRenderer>(), nullptr);
    EXPECT_NE(car->object.As<RoomView>(), nullptr);
  }
  // The zone is loaded, but OnLoadingComplete has not been called yet, so thirty frames must move
  // nothing.
  Step(30);
  for (size_t i = 0; i < cars.size(); ++i) EXPECT_EQ(cars[i]->object.Position(), starts[i]) << "Moved before loading";

  for (const Ref<CarPath>& car : cars) car->OnLoadingComplete();
  std::vector<float> driven(cars.size());
  // Three seconds, with the way added up frame by frame: on a closed lane the distance from start
  // to end would come out too short.
  for (int frame = 0; frame < 3 / kFrame; ++frame) {
    std::vector<Vec3> before;
    for (const Ref<CarPath>& car : cars) before.push_back(car->object.Position());
    Step();
    for (size_t i = 0; i < cars.size(); ++i) driven[i] += glm::distance(cars[i]->object.Position(), before[i]);
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    // The bus waits at its first stop; the cars go round the turns at four units a second, the straights at six or
    // nine.
    if (cars[i]->object.name.starts_with("Bus/")) {
      EXPECT_EQ(driven[i], 0);
      const Vec3 waiting = cars[i]->object.Position();
      // Three seconds of the wait are already over, so another full kStopSeconds leaves the bus
      // time to drive off. The other cars move on meanwhile, but their distances have been taken.
      Pass(TrafficLane::kStopSeconds);
      EXPECT_GT(glm::distance(cars[i]->object.Position(), waiting), 5);
      continue;
    }
    // At four to nine units a second, three seconds make 12 to 27 units; the upper bound of 36
    // leaves some room.
    EXPECT_GT(driven[i], 4 * 3) << cars[i]->object.name;
    EXPECT_LT(driven[i], 12 * 3) << cars[i]->object.name;
    EXPECT_NEAR(cars[i]->object.Position().y, 0, 1e-3f);
  }
}

TEST_F(TrafficTest, EveryVehicleOfTheCatalogueSummonsItsOwnTemplate) {
  RegisterTrafficTemplates();
  const std::vector<std::string> names = OwnVehicleNames();
  for (const std::string& name : names) {
    EXPECT_TRUE(Templates::Find("Vehicles/" + name)) << name;
    // No name may be part of another: the lookup takes the first name contained in the picture's,
    // so the order of the list would then decide which vehicle comes.
    for (const std::string& other : names) {
      EXPECT_TRUE(name == other || name.find(other) == std::string::npos) << name << " holds " << other;
    }
  }
  int vehicles = 0;
  const std::string catalogue = ReadAsset("StreamingAssets/productInfoAndroid.json");
  for (const std::string_view line : Split(catalogue, '\n')) {
    if (!line.starts_with('{')) continue;
    const Json product = Json::Parse(line);
    if (product["type"].AsText() != "vehicle") continue;
    ++vehicles;
    // The item asks for its picture's file name; the first name that it contains must be the one meant for it.
    const std::string picture = product["value"]["Value"].AsText();
    const auto chosen =
        std::ranges::find_if(names, [&](const std::string& name) { return picture.find(name) != std::string::npos; });
    ASSERT_NE(chosen, names.end()) << picture;
    // The names must be equal but for one pair, where the picture's name has a prefix and is still
    // found because it contains the shorter one.
    EXPECT_TRUE(picture == *chosen || (picture == "VornBoardSpecial" && *chosen == "BoardSpecial")) << picture;
  }
  // Also makes sure that the loop has met vehicles at all.
  EXPECT_EQ(vehicles, 4);
}

}  // namespace
}  // namespace vorn
