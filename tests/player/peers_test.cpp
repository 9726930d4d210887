/*
 * Runs the player's networking against a real room server on the loopback address, with a second
 * guest in the room who reads and sends raw wire messages. The fixture joins the room, starts the
 * local avatar and has the guest spawn hers, so a test begins with two registered players. Traffic
 * is checked both ways: Heard picks out what the local client sent, while Deliver feeds it a
 * message whose effect is then read from `other`, the local copy of the guest's avatar. Frames
 * advance and the guest is polled only while something steps them, so waiting goes through Await.
 */
#include <gmock/gmock.h>

#include "multiplayer/avatar_packet.h"
#include "player/avatars/custom_property_key.h"
#include "player/avatars/other_vorn_player.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player_test.h"
#include "scenes/sound/sound.h"
#include "server/rooms/room_server.h"
#include "support/room_guest.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

using testing::ElementsAre;

/// Mina is in a real room with Ann, who speaks its protocol directly.
class PeersTest : public PlayerTest {
 protected:
  static constexpr int kAnnsView = 1001;

  // The order matters: Ann has her actor number before Mina connects, the join is hooked to
  // onConnected before Connect is called, and Ann spawns before the wait for two players. `other`
  // can be looked up only after that wait.
  PeersTest() : PlayerTest("rswScene") {
    CustomPropertyKey::Init();
    AvatarPacketCodec::Register();
    Await([&] { return ann.actor != 0; });
    Rooms::onConnected.Connect(*this, [] { Rooms::JoinOrCreate("room", {}); });
    Rooms::Connect({"127.0.0.1", service.Port(), "0.11", "Mina", "Mina"});
    registry->Start(PedestrianSpawner::MakePedestrian({5, {{0, 1}}}, {}));
    ann.Send(wire::Spawn{.view = kAnnsView, .path = "Human"});
    Await([&] { return registry->playerList.size() == 2; });
    other = Object::FindOfType<OtherVornPlayer>();
    Step(3);
  }

  void Await(const std::function<bool()>& done) {
    // The comma operator polls Ann on each check and then yields the result of `done`. A wait that
    // runs out is recorded as a failure but doesn't stop the test.
    EXPECT_TRUE(StepUntil([&] { return ann.Poll(), done(); }));
  }
  template <class Kind>
  Kind Heard() {
    std::optional<Kind> message;
    // The assignment inside the condition keeps the very message that ended the wait. If none
    // came, value() throws instead of handing back an empty message.
    Await([&] { return (message = ann.Take<Kind>()).has_value(); });
    return message.value();
  }
  /// Returns when it has been dealt with, like all that Ann sent before.
  void Deliver(const wire::Message& message) {
    // The empty event sent after the message is a marker: messages arrive in order, so once it is
    // raised the message before it has been handled. The handler refers to a local flag and must
    // be disconnected before returning.
    bool arrived = false;
    Rooms::onEvent.Connect(*this, [&] { arrived = true; });
    ann.Send(message);
    ann.Send(wire::Event{});
    Await([&] { return arrived; });
    Rooms::onEvent.Disconnect(*this);
  }
  static RoomValue Look(int type) { return RoomType<UserAvatarPacket>::Pack({type}); }

  // Declared before `ann`, whose initializer reads the port. Port 0 lets the system choose a free
  // one, so runs don't collide.
  RoomServer service{*NetHost::Listen(*NetHost::Resolve("127.0.0.1"), 0, 16), RoomServer::AdmitAnyone};
  RoomGuest ann{{.port = service.Port(), .userId = "Ann"}};
  Ref<OtherVornPlayer> other;
};

TEST_F(PeersTest, ANewcomerIsToldOfADanceThatIsUnderWay) {
  Player().SetAnimation("danceRobot");
  // Bob must join in the middle of the dance, after its trigger has already gone out. What he
  // learns can then come only from the state sent to him.
  Await([&] { return Player().animator->NormalizedTime() > 0.2f && Player().animator->StateName() == "danceRobot"; });
  RoomGuest bob{{.port = service.Port(), .userId = "Bob"}};
  Await([&] {
    bob.Poll();
    const auto state = bob.Take<wire::State>();
    return state && state->triggers == std::vector{NameHash("danceRobot").value};
  });
}

TEST_F(PeersTest, ANewcomerIsToldThatWeRideTheBusSoThatItSeatsUsThere) {
  Player().isOnBus = true;
  RoomGuest bob{{.port = service.Port(), .userId = "Bob"}};
  Await([&] {
    bob.Poll();
    const auto call = bob.Take<wire::Call>();
    // The call must carry exactly two arguments, and the second is the flag for being on the bus.
    return call && call->name == "RideBus" && call->arguments.size() == 2 && call->arguments[1] == RoomValue(true);
  });
}

TEST_F(PeersTest, TheOthersLearnOurBodyLookNameAndId) {
  const auto spawn = Heard<wire::Spawn>();
  EXPECT_EQ(spawn.path, "Human");
  EXPECT_LT(Angle(spawn.rotation, Euler(0, 90, 0)), 0.1f);
  const RoomProperties properties = Heard<wire::Properties>().changes;
  // The pedestrian was made with {0, 1} alone. The packet sent is expected to hold keys 0 to 4,
  // with 0 for the four that weren't given.
  const UserAvatarPacket look{5, {{{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}};
  EXPECT_EQ(
      properties,
      (RoomProperties{{"Avatar", RoomType<UserAvatarPacket>::Pack(look)}, {"UserName", "Mina"}, {"UserId", "Mina"}}));
  EXPECT_EQ(other->customizer->curMeshIdx, 0) << "our look is not hers";
}

TEST_F(PeersTest, APeerChangesItsLookButCannotPoseAsSomebodyElse) {
  EXPECT_EQ(other->nameLabel->GetUserName(), "Ann");
  // One update mixes a key of no meaning here, a stolen name and id, and a real look. The look
  // must still be applied although the entries before it change nothing.
  Deliver(wire::Properties{.changes = {{"Hat", 1}, {"UserName", "Mina"}, {"UserId", "Mina"}, {"Avatar", Look(3)}}});
  EXPECT_EQ(other->customizer->curMeshIdx, 3);
  EXPECT_THAT((std::array{other->object.name, other->nameLabel->GetUserName(), other->userId}), testing::Each("Ann"));

  std::string line;
  VornPlayer::onChatLine.Connect(*this, [&](const std::string& who, const std::string& what) { line = who + what; });
  // The chat line is put together from the name held for Ann's avatar, so it also shows that the
  // stolen name was not taken up.
  Deliver(wire::Call{.view = kAnnsView, .name = "PopUpChatMessage", .arguments = {": hi"}});
  EXPECT_EQ(line, "Ann: hi");

  // The id is a number where text is expected, and it stands ahead of the look. Had the look been
  // applied, the index would now be 4.
  Deliver(wire::Properties{.changes = {{"UserId", 7}, {"Avatar", Look(4)}}});
  EXPECT_EQ(other->customizer->curMeshIdx, 3) << "what follows a refused value is not applied";
}

TEST_F(PeersTest, AJumpSendsRideOnButSeatsNobodyOnTheOtherSide) {
  PressJump();
  EXPECT_GT(Position().y, 0.05f);
  EXPECT_EQ(Heard<wire::Call>().name, "rideOn");

  // One zero per animator parameter, so that the state has the length this animator uses and
  // describes an avatar at rest.
  const std::vector<float> standing(other->animator->ParameterValues().size());
  ann.Send(wire::State{.view = kAnnsView, .time = 1, .position = {1, 0, 0}, .parameters = standing});
  Await([&] { return other->object.Position().x == 1; });
  Pass(1);
  Deliver(wire::Call{.view = kAnnsView, .name = "rideOn"});
  EXPECT_TRUE(other->RideState);
  // The ride flag is set by the remote call, but the sitting pose is not.
  EXPECT_FALSE(other->animator->GetBool("Sitdown"));
}

TEST_F(PeersTest, APeerThatSitsOrDancesLeavesOurTunePlaying) {
  Assemble([] { BuildSoundManager(); });
  const Ref sound = SoundManager::Inst();
  sound->PlayDanceBGM(0);
  ASSERT_TRUE(sound->isBGMPlaying);
  Deliver(wire::Call{.view = kAnnsView, .name = "rideOn"});
  // The same gesture removal comes first as Ann's remote call and then, below, from the local
  // player. The local one alone may stop the music.
  Deliver(wire::Call{.view = kAnnsView, .name = "RemoveGestureObjectRPC"});
  EXPECT_TRUE(other->RideState);
  EXPECT_TRUE(sound->isBGMPlaying);
  Player().RemoveGestureObjectCall();
  Await([&] { return !sound->isBGMPlaying; });
}

TEST_F(PeersTest, APeerGrowsRidesTheBusAndLeaves) {
  // These calls go to the manager's own view rather than Ann's, so their first argument has to say
  // whose avatar is meant.
  const int calls = RPCManager::Inst()->pv->Id();
  Deliver(wire::Call{.view = calls, .name = "ChangePlayerSize", .arguments = {"Ann", 1.0f}});
  EXPECT_EQ(other->object.LocalScale(), Vec3(1));
  for (const bool isOn : {true, false}) {
    Deliver(wire::Call{.view = calls, .name = "RideBus", .arguments = {"Ann", isOn}});
    // Unequal means opposite here: on the bus the avatar and its name label are hidden, and off it
    // both are back.
    EXPECT_NE(other->customizer->IsRendered(), isOn);
    EXPECT_NE(other->nameLabelObject->ActiveSelf(), isOn);
  }
  Deliver(wire::Despawn{.view = kAnnsView});
  Step();
  EXPECT_THAT(registry->playerList, ElementsAre(registry->GetMainPlayer()));
}

}  // namespace
}  // namespace vorn
