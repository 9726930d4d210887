/*
 * Checks which remote calls from another player are carried out, with Ann calling on the scene's
 * own view. The constructor connects to the manager's signals and writes each one down as a line
 * in heard, so a refused call shows as a missing line. AnnCalls waits until a call has been
 * handled, which makes it possible to test that nothing happened. The building call is judged by
 * the standing buildings and the loader's records instead.
 */
#include "multiplayer/rpc_manager.h"
#include "city_room_test.h"
#include "multiplayer/standing_buildings.h"
#include "voxel/palette.h"
#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

using testing::ElementsAre;

/// In the zone's room with Ann, who calls on the scene's view.
class RPCManagerTest : public CityRoomTest {
 protected:
  static constexpr Vec3 kAt{5, 0, 5};  // In section (0, 0).

  RPCManagerTest() {
    Guest("ann");
    Enter();
    calls = RPCManager::Inst();
    calls->onChangePlayerSize.Connect(*this, [this](const std::string& name, float size) {
      heard.push_back(fmt::format("{} grows to {}", name, size));
    });
    calls->onRideBus.Connect(
        *this, [this](const std::string& name, bool isOn) { heard.push_back(fmt::format("{} rides {}", name, isOn)); });
    calls->onPlayParticleEfx.Connect(*this,
                                     [this](int index, Vec3) { heard.push_back(fmt::format("effect {}", index)); });
    calls->onPlayParticleEfxOnPlayer.Connect(*this, [this](int index, const std::string& name, Vec3) {
      heard.push_back(fmt::format("effect {} on {}", index, name));
    });
    calls->onStopParticleEfxOnPlayer.Connect(
        *this, [this](const std::string& name) { heard.push_back(fmt::format("no effect on {}", name)); });
  }

  /// Returns once Ann's call has been dealt with.
  void AnnCalls(const std::string& name, RoomValues arguments) {
    bool arrived = false;
    // No code is compared here: the empty event sent right after the call is the one waited for,
    // and it arrives behind the call.
    Rooms::onEvent.Connect(*this, [&] { arrived = true; });
    guests.front().Send(wire::Call{.view = calls->pv->Id(), .name = name, .arguments = std::move(arguments)});
    guests.front().Send(wire::Event{});
    ASSERT_TRUE(Await([&] { return arrived; }));
    Rooms::onEvent.Disconnect(*this);
  }
  static Bytes Mesh() {
    VoxelBuilder builder;
    // Eight cells of 12 fill a cube of 2 * 2 * 2.
    builder.Build(Bytes(8, 12), 2, 2, 2);
    return builder.ToData(StandardPalette()).Serialize();
  }

  Ref<RPCManager> calls;
  std::vector<std::string> heard;
};

TEST_F(RPCManagerTest, ACallThatNamesAPlayerCountsOnlyFromThatPlayer) {
  // Of the twelve calls four are heard. The others name mina though Ann sends them, ask for a size
  // of 50, give a negative effect index, or send 3.0 where a whole number is expected.
  AnnCalls("ChangePlayerSize", {"mina", 2.0f});
  AnnCalls("ChangePlayerSize", {"ann", 50.0f});
  AnnCalls("ChangePlayerSize", {"ann", 2.0f});
  AnnCalls("RideBus", {"mina", true});
  AnnCalls("RideBus", {"ann", true});
  AnnCalls("PlayParticleEfxOnPlayer", {1, "mina", Vec3()});
  AnnCalls("PlayParticleEfxOnPlayer", {-1, "ann", Vec3()});
  AnnCalls("PlayParticleEfxOnPlayer", {1, "ann", Vec3()});
  AnnCalls("StopParticleEfxOnPlayer", {"mina"});
  AnnCalls("PlayParticleEfx", {-3, Vec3()});
  AnnCalls("PlayParticleEfx", {3, Vec3()});
  AnnCalls("PlayParticleEfx", {3.0f, Vec3()});
  EXPECT_THAT(heard, ElementsAre("ann grows to 2", "ann rides true", "effect 1 on ann", "effect 3"));

  // Ours run here at once, and go to Ann as well.
  heard.clear();
  calls->ChangePlayerSizeRPC("mina", 0.5f);
  // There is no wait before this check, so the player's own call has to run inside
  // ChangePlayerSizeRPC and not on its way back from the service.
  EXPECT_THAT(heard, ElementsAre("mina grows to 0.5"));
  std::optional<wire::Call> sent;
  ASSERT_TRUE(Await([&] { return (sent = guests.front().Take<wire::Call>()).has_value(); }));
  EXPECT_EQ(sent->name, "ChangePlayerSize");
}

TEST_F(RPCManagerTest, AReplacedBuildingComesOnlyInItsOwnersNameAndAKnownOneOnlyTurns) {
  const Bytes mesh = Mesh();
  const Ref old = RaiseBuilding(VornVoxelObjectData::Approved("old", "ann", "Hut"), mesh, kAt);
  VornVoxelObjectData next = VornVoxelObjectData::Approved("new", "ann", "Hut");
  const std::string url = next.OptimizedDataUrl();
  // The call carries only the record of the new building; its mesh is fetched from the record's
  // URL, so an answer has to be ready there.
  listener.Answer(url.substr(listener.Address().size()), {.body = std::string(AsText(mesh))});
  const auto replace = [&](const VornVoxelObjectData& record, Vec3 scale, int section = 0) {
    // The arguments are the old building's id, its section, place, angles and scale, and the new
    // record as JSON. The section has to agree with the place: kAt lies in (0, 0).
    AnnCalls("ChangeVoxelRotation", {"old", section, 0, kAt, Vec3(0, 90, 0), scale, DumpJson(record)});
    Settle();
    Step();
  };

  // Three refusals, each for one reason: the record belongs to "u1" and not to Ann, the scale is
  // 100, and section 7 does not hold kAt. The old building must survive them all.
  replace(VornVoxelObjectData::Approved("new", "u1", "Hut"), Vec3(1));
  replace(next, Vec3(100));
  replace(next, Vec3(1), 7);
  EXPECT_TRUE(old);
  EXPECT_TRUE(StandingBuildings("new").empty());

  replace(next, Vec3(1));
  // The old reference is empty once its building is destroyed, so this shows that the new one took
  // its place and was not put beside it.
  EXPECT_FALSE(old);
  ASSERT_EQ(StandingBuildings("new").size(), 1u);
  const Ref built = StandingBuildings("new")[0];
  EXPECT_EQ(built->object.Position(), kAt);
  EXPECT_NEAR(built->object.EulerAngles().y, 90, 1e-3f);
  // The loader's records must hold the new building once, or it could be laid out twice.
  EXPECT_EQ(std::ranges::count(loader->allVoxelData.voxelDataList[0].voxelListData, "new", &VornVoxelObjectData::_id),
            1);

  // "new" stands already, so the call turns it to 180 and nothing more is built. The place one
  // unit to the right is ignored.
  AnnCalls("ChangeVoxelRotation", {"old", 0, 0, kAt + kRight, Vec3(0, 180, 0), Vec3(2), DumpJson(next)});
  EXPECT_EQ(built->object.Position(), kAt);
  EXPECT_NEAR(built->object.EulerAngles().y, 180, 1e-3f);
  EXPECT_EQ(StandingBuildings("new").size(), 1u);
}

}  // namespace
}  // namespace vorn
