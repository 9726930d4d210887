#pragma once

#include <list>

#include "multiplayer/relmo_manager.h"
#include "scenes/city/city_scene.h"
#include "server/rooms/room_server.h"
#include "support/room_guest.h"
#include "ui/hud_test.h"

namespace vorn {

/// The test city with its HUD and its room manager, which meets guests in a room service of the test's own. "mina"
/// ("u1") is signed in; there is no avatar.
class CityRoomTest : public HudTest {
 protected:
  CityRoomTest() : keptSettings(buildSettings) {
    buildSettings.roomHost = "127.0.0.1";
    buildSettings.roomPort = service.Port();
    Scenes::Register(Scenes::Names().front(), [] {});
    AddRoom();
  }
  ~CityRoomTest() override { buildSettings = keptSettings; }

  /// A new visit: the city as it stands before its map loads.
  void AddRoom() {
    Assemble(BuildCityRoom);
    Step();
    relmo = RelmoManager::Inst;
  }
  /// Loads the map, which joins the zone's room.
  void Enter() {
    Load();
    ASSERT_TRUE(Await(Rooms::InRoom));
  }
  bool Await(const std::function<bool()>& done) {
    return StepUntil([&] { return std::ranges::for_each(guests, &RoomGuest::Poll), done(); });
  }
  /// Another player, in the zone's first room unless `join` says otherwise.
  RoomGuest& Guest(const std::string& id, wire::Join join = {"z104-0", RelmoManager::defaultRoomOpt}) {
    RoomGuest& guest = guests.emplace_back(RoomGuest::Ticket{.port = service.Port(), .userId = id, .join = join});
    EXPECT_TRUE(Await([&] { return guest.actor != 0; }));
    return guest;
  }
  static bool IsAtTheTitle() { return Scenes::CurrentName() == Scenes::Names().front(); }

  BuildSettings keptSettings;
  RoomServer service{*NetHost::Listen(*NetHost::Resolve("127.0.0.1"), 0, 32), RoomServer::AdmitAnyone};
  std::list<RoomGuest> guests;
  Ref<RelmoManager> relmo;
};

}  // namespace vorn
