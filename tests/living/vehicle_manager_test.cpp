#include <gmock/gmock.h>

#include "living/traffic/car_path.h"
#include "living/vehicles/vehicle_manager.h"
#include "map/map_loader.h"
#include "player/avatars/other_vorn_player.h"
#include "scenes/city/traffic.h"
#include "support/scene_test.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

/// Seoul's bus with two seats for others, and the avatars of three other players, whose bodies boarding has hidden.
class RiderCopiesTest : public SceneTest {
 protected:
  RiderCopiesTest() {
    RegisterTrafficTemplates();
    Assemble([this] {
      Object::Create("MapLoader").Add<MapLoader>().vornZone = VornZone{.data = {.name = "seoul"}};
      bus = Object::Create("Bus").Add<CarPath>();
      manager = Object::Create("VehicleManager").Add<VehicleManager>();
      manager->bus_seoul = bus;
      manager->busSitPos = {{-0.4f, 0.5f, 1}, {0.4f, 0.5f, 1}};
      for (const char* name : {"A", "B", "C"}) {
        Object& other = Object::Create(name);
        other.tag = OtherVornPlayer::kTag;
        Object& body = other.AddChild("Body");
        body.SetLocalScale(Vec3(2));
        body.AddChild("Head");
        body.SetActive(false);
      }
    });
  }
  std::vector<std::string> Riders() const {
    std::vector<std::string> names;
    for (const Ref<Object>& copy : manager->busDummyPlayerList) names.push_back(copy ? copy->name : "(gone)");
    return names;
  }
  Object& Copy(int index) const { return *manager->busDummyPlayerList.at(index); }

  Ref<CarPath> bus;
  Ref<VehicleManager> manager;
};

TEST_F(RiderCopiesTest, EachRiderGetsOneCopyOnTheNextSeatASecondLater) {
  OtherVornPlayer::onRideBus("A", true);
  Pass(0.5f);
  EXPECT_TRUE(Riders().empty());
  // A newcomer makes every rider announce itself again: still one copy each.
  OtherVornPlayer::onRideBus("A", true);
  OtherVornPlayer::onRideBus("B", true);
  Pass(1.1f);
  EXPECT_THAT(Riders(), testing::ElementsAre("A", "B"));
  EXPECT_EQ(Copy(0).Parent().Get(), &bus->object);
  EXPECT_EQ(Copy(0).LocalPosition(), manager->busSitPos[0]);
  EXPECT_EQ(Copy(1).LocalPosition(), manager->busSitPos[1]);
  EXPECT_TRUE(Copy(0).IsActive());  // Shown, though the rider's own body was hidden.
  EXPECT_NEAR(Copy(0).LocalScale().x, 2 * 0.33f, 1e-5f);
  EXPECT_EQ(Copy(0).GetInChildren<BillboardForNameLabel>()->GetUserName(), "A");

  // No seat is left for C, whose copy waits hidden at the bus's origin; one who is not there gets none.
  OtherVornPlayer::onRideBus("C", true);
  OtherVornPlayer::onRideBus("Z", true);
  Pass(1.1f);
  EXPECT_THAT(Riders(), testing::ElementsAre("A", "B", "C"));
  EXPECT_FALSE(Copy(2).IsActive());
  EXPECT_EQ(Copy(2).LocalPosition(), Vec3());

  // A gets off, then leaves the room too: its copy goes once, a second later.
  OtherVornPlayer::onRideBus("A", false);
  Pass(0.5f);
  EXPECT_EQ(Riders().size(), 3u);
  Pass(0.6f);
  EXPECT_THAT(Riders(), testing::ElementsAre("B", "C"));
  manager->DestroyDummyAvatar("A");
  Pass(1.1f);
  EXPECT_THAT(Riders(), testing::ElementsAre("B", "C"));
}

TEST_F(RiderCopiesTest, OnlyAZoneWithABusHasOneToShowAndRide) {
  std::vector<Object*> spawned;
  manager->onBusSpwan.Connect(*this, [&](Object& it) { spawned.push_back(&it); });
  manager->ActiveBus();
  EXPECT_THAT(spawned, testing::ElementsAre(&bus->object));
  manager->OnZoneLoaded(VornZone{.data = {.name = "seoul"}});
  EXPECT_EQ(manager->AllTraffics.size(), 1u);

  MapLoader::Inst()->vornZone->data.name = "myeongdong";
  EXPECT_EQ(manager->GetBus(), nullptr);
  manager->ActiveBus();
  OtherVornPlayer::onRideBus("A", true);
  Pass(1.1f);
  EXPECT_EQ(spawned.size(), 1u);
  EXPECT_TRUE(Riders().empty());
}

}  // namespace
}  // namespace vorn
