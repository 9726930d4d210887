/*
 * Tests the rooms client against a real room service in the same process, with RoomGuest peers as
 * the other players. Each step of the game loop also polls the guests, so client, service and
 * guests advance together and a test waits for a condition rather than a fixed time. What the
 * client's handlers and callbacks see is appended to one list of lines, whose order and length the
 * tests check. Guests speak raw wire messages, which lets them send what a proper client would
 * not.
 */
#include "platform/rooms/rooms.h"

#include <gmock/gmock.h>

#include <list>

#include "platform/animation/animator.h"
#include "platform/rooms/view.h"
#include "server/rooms/room_server.h"
#include "support/room_guest.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// Global because the template factories and callbacks capture nothing. The fixture clears it for
// each test.
std::vector<std::string> heard;

// The networked object of these tests. OnCreate already uses the view and the animator, so the
// template has to fill in both references before it runs.
struct Puppet : Component {
  void OnCreate() override {
    view->Handle("Say", *this, [](const std::string& text, const RoomPlayer& caller) {
      heard.push_back(caller.nickname + " says " + text);
    });
    view->Handle("Hop", *this, [this] { animator->SetTrigger("Hop"); });
  }
  void OnStart() override { heard.push_back("start of " + view->Owner()->nickname); }

  Ref<RoomView> view;
  Ref<Animator> animator;
};

/// The real client and the real service, with guests for the other players.
class RoomsTest : public SceneTest {
 protected:
  RoomsTest() {
    heard.clear();
    // The order of the animator's parameters matters: Pose is at index 0 and the trigger Hop at
    // index 1, and wire messages refer to them by position.
    Templates::Register("Puppet", [](Object& root) {
      auto& puppet = root.Add<Puppet>();
      puppet.animator = root.Add<Animator>(std::make_shared<AnimatorController>(
          AnimatorController{.parameters = {{"Pose"}, {"Hop", AnimatorController::Parameter::Kind::Trigger}}}));
      puppet.view = root.Add<RoomView>();
      puppet.view->syncPose = true;
      puppet.view->SyncAnimator(puppet.animator);
    });
    // Registered but not allowed for rooms. Should a remote spawn ever build one, the word shows
    // up in the list.
    Templates::Register("Secret", [](Object&) { heard.push_back("secret"); });
    Rooms::AllowTemplate("Puppet");
    Rooms::onConnected.Connect(*this, [] { Rooms::JoinOrCreate("room", {}); });
    Rooms::onJoined.Connect(*this, [] { heard.push_back("joined"); });
    Rooms::onDisconnected.Connect(*this, [](DisconnectCause cause) { heard.emplace_back(NameOf(cause)); });
  }

  // The comma expression polls the guests first and then gives the condition, so a guest's news is
  // seen in the same step.
  bool Await(const std::function<bool()>& done) {
    return StepUntil([&] { return std::ranges::for_each(guests, &RoomGuest::Poll), done(); });
  }
  // If the message never comes, the expectation fails and value() then throws, which ends the test
  // instead of going on with an empty message.
  template <class Kind>
  Kind Await(RoomGuest& guest) {
    std::optional<Kind> message;
    EXPECT_TRUE(Await([&] { return (message = guest.Take<Kind>()).has_value(); }));
    return message.value();
  }
  bool AwaitHeard(size_t count) {
    return Await([&] { return heard.size() >= count; });
  }
  RoomGuest& Knock(RoomGuest::Ticket ticket) {
    ticket.port = service->Port();
    return guests.emplace_back(std::move(ticket));
  }
  // Waits until the guest has its actor number, so guests made one after another are numbered in
  // that order and the first one is actor 1.
  RoomGuest& Guest(const std::string& name) {
    RoomGuest& guest = Knock({.userId = name});
    EXPECT_TRUE(Await([&] { return guest.actor != 0; }));
    return guest;
  }
  void Connect(int port) { Rooms::Connect({"127.0.0.1", port, "0.11", "me", "my-id"}); }
  void Join() {
    Connect(service->Port());
    ASSERT_TRUE(Await(Rooms::InRoom));
  }

  // Optional so that a test can destroy the service while the client is connected. Port 0 lets the
  // system choose a free one.
  std::optional<RoomServer> service{std::in_place, *NetHost::Listen(*NetHost::Resolve("127.0.0.1"), 0, 16),
                                    RoomServer::AdmitAnyone};
  // A list, because references to guests are handed out and must stay valid while more are added.
  std::list<RoomGuest> guests;
};

TEST_F(RoomsTest, ALateJoinerGetsPlayersThenObjectsThenTrafficAndNoReplay) {
  RoomGuest& ann = Guest("ann");
  ann.Send(wire::Spawn{.view = 1001, .path = "Puppet"});
  ann.Send(wire::Despawn{.view = 1001});
  ann.Send(wire::Spawn{.view = 1002, .path = "Puppet", .position = {1, 2, 3}});
  ann.Send(wire::Spawn{.view = 1003, .path = "Secret"});
  ann.Send(wire::Call{.view = 1002, .name = "Say", .arguments = {"too early"}});
  ann.Send(wire::Properties{.changes = {{"Hat", 7}}});
  // Properties were sent last, so once they come back the service has dealt with everything before
  // them, and the client joins late for certain.
  Await<wire::Properties>(ann);

  Rooms::onJoined.Connect(*this,
                          [] { EXPECT_EQ(*FindProperty(Rooms::FindPlayer(1)->properties, "Hat"), RoomValue(7)); });
  // Joining and room traffic must work while game time stands still.
  Time::scale = 0;
  Join();
  // Say takes a string, so the call with a number must be dropped without harm to the one that
  // follows.
  ann.Send(wire::Call{.view = 1002, .name = "Say", .arguments = {5}});
  ann.Send(wire::Call{.view = 1002, .name = "Say", .arguments = {"hello"}});
  ASSERT_TRUE(AwaitHeard(3));
  // Nothing of the past is replayed: neither the early call nor the puppet that was removed again,
  // and the forbidden template left no trace.
  EXPECT_THAT(heard, ElementsAre("joined", "start of ann", "ann says hello"));
  EXPECT_EQ(Object::Find("Puppet(Clone)")->Position(), Vec3(1, 2, 3));
}

TEST_F(RoomsTest, ALeaverTakesItsObjectsAndTheMasterPassesOnFirst) {
  auto& board = Object::Create("Board").Add<RoomView>("Board");
  Guest("ann").Send(wire::Spawn{.view = 1001, .path = "Puppet"});
  Join();
  ASSERT_TRUE(AwaitHeard(2));
  // Ann came first and is the master, and a view placed in the scene belongs to the master.
  EXPECT_FALSE(board.IsMine());
  Rooms::onPlayerLeft.Connect(*this, [&](const RoomPlayer& player) {
    // When the callback runs, the leaver's puppet is already gone and the mastership has moved to
    // us, so a handler can rely on the new state.
    EXPECT_TRUE(Rooms::IsMaster() && board.IsMine() && !Object::FindOfType<Puppet>());
    heard.push_back(player.nickname + " left");
  });
  // Destroying the guest closes its connection, which is how she leaves.
  guests.clear();
  ASSERT_TRUE(AwaitHeard(3));
  EXPECT_EQ(heard.back(), "ann left");
}

TEST_F(RoomsTest, OnlyAnOwnerMovesCallsOrDestroysAndTheSenderIsStamped) {
  auto& board = Object::Create("Board").Add<RoomView>("Board");
  // The board is inactive, yet its handler must still be reached.
  board.object.SetActive(false);
  board.Handle("Pin", *this, [](const RoomPlayer& caller) { heard.push_back(caller.nickname + " pins"); });
  Guest("ann").Send(wire::Spawn{.view = 1001, .path = "Puppet"});
  RoomGuest& eve = Guest("eve");
  Join();
  ASSERT_TRUE(AwaitHeard(2));
  // Eve is actor 2 but claims to be actor 1, the owner of the puppet. The service has to replace
  // the sender with the real one.
  eve.Send(wire::State{.sender = 1, .view = 1001, .position = {9, 9, 9}, .triggers = {1}});
  eve.Send(wire::Call{.sender = 1, .view = 1001, .name = "Say", .arguments = {"forged"}});
  eve.Send(wire::Despawn{.sender = 1, .view = 1001});
  // Sent last, so when this call has been heard, the forged messages before it have been dealt
  // with too.
  eve.Send(wire::Call{.sender = 1, .view = board.Id(), .name = "Pin"});
  ASSERT_TRUE(AwaitHeard(3));
  // Others' objects glide to a new position, so some time has to pass before an unmoved puppet
  // proves anything.
  Pass(1);
  EXPECT_EQ(heard.back(), "eve pins");
  EXPECT_EQ(Object::Find("Puppet(Clone)")->Position(), Vec3());
}

TEST_F(RoomsTest, OurObjectSendsItsStateAndItsOwnTriggersOnly) {
  RoomGuest& ann = Guest("ann");
  Join();
  // Created and destroyed at once, and ann must still get both messages, for the same view.
  Rooms::Instantiate("Puppet", {})->DestroyNow();
  const Ref puppet = Rooms::Instantiate("Puppet", {4, 0, 0})->Get<Puppet>();
  // A call to everyone also runs here immediately, which sets the trigger. The step after it uses
  // that trigger up, so the one set next is the puppet's own.
  puppet->view->Call("Hop", RoomView::Target::All);
  EXPECT_TRUE(puppet->animator->GetBool("Hop"));
  Step();
  puppet->animator->SetTrigger("Hop");
  puppet->animator->SetInteger("Pose", 3);
  EXPECT_EQ(Await<wire::Spawn>(ann).view, Await<wire::Despawn>(ann).view);
  EXPECT_EQ(Await<wire::Call>(ann).view, Await<wire::Spawn>(ann).view);
  wire::State state;
  while (state.triggers.empty()) state = Await<wire::State>(ann);
  // Hop by call has already reached the others as a call. Were it sent with the state as well,
  // they would hop twice, so only the trigger set directly may be in it.
  EXPECT_EQ(state.triggers.size(), 1u);
  EXPECT_EQ(state.parameters[0], 3);
  EXPECT_EQ(state.position.x, 4);
}

TEST_F(RoomsTest, OthersGlideEvenlyThroughALostUpdate) {
  RoomGuest& ann = Guest("ann");
  ann.Send(wire::Spawn{.view = 1001, .path = "Puppet"});
  Join();
  ASSERT_TRUE(AwaitHeard(2));
  const Ref puppet = Object::FindOfType<Puppet>();
  for (int update = 0; update < 30; ++update) {
    // Ten updates to a second at a speed of 2, so each one moves the puppet on by 0.2. Update 20
    // is left out on purpose.
    const float time = static_cast<float>(update) / 10;
    if (update != 20)
      ann.Send(wire::State{.view = 1001, .time = time, .position = kRight * time * 2.0f, .parameters = {5, 1}});
    // Frames of no length carry the update over, however long that takes.
    ann.Send(wire::Call{.view = 1001, .name = "Say", .arguments = {"tick"}});
    for (heard.clear(); heard.empty(); ann.Poll()) Runtime::Step(0);
    // Three frames share the 0.2 of one update. The first updates are not measured, as the glide
    // needs time to settle, but the frames around the lost one are.
    for (int frame = 0; frame < 3; ++frame) {
      const float before = puppet->object.Position().x;
      Step();
      if (update > 10) EXPECT_NEAR(puppet->object.Position().x - before, 2 * kFrame, 0.025f) << update;
    }
  }
  EXPECT_EQ(puppet->animator->GetInteger("Pose"), 5);
  // The 1 at the trigger's index must not fire it: triggers travel in a list of their own.
  EXPECT_FALSE(puppet->animator->GetBool("Hop"));
}

TEST_F(RoomsTest, MovementGoesOnWhileAHugeEventTravels) {
  RoomGuest& ann = Guest("ann");
  Join();
  Rooms::Instantiate("Puppet", {});
  // Random bytes, 4 MiB of them, cannot be made smaller by compression.
  const Bytes mesh = SecureRandomBytes(4 << 20);
  ASSERT_TRUE(Rooms::RaiseEvent(0, {mesh}));
  int statesMeanwhile = 0;
  std::optional<wire::Event> event;
  ASSERT_TRUE(Await([&] {
    // Counts states until the event is complete. If the event blocked the connection, hardly any
    // would come in between.
    statesMeanwhile += ann.Take<wire::State>().has_value();
    return (event = ann.Take<wire::Event>()).has_value();
  }));
  EXPECT_TRUE(event->items == RoomValues{mesh});
  EXPECT_GT(statesMeanwhile, 5);
}

TEST_F(RoomsTest, RoomsRefuseByCodeAreApartByVersionAndVanishWhenEmpty) {
  // Room for one player, so each further join has to be refused or end up in another room.
  const wire::Join small{"small", {.maxPlayers = 1}};
  EXPECT_EQ(Await<wire::Joined>(Knock({.userId = "ann", .join = small})).actor, 1);
  // Ann is already inside a full room and gets a different code from Bob, who is simply one too
  // many: the check for the same user comes first.
  EXPECT_EQ(Await<wire::JoinFailed>(Knock({.userId = "ann", .join = small})).code, 32746);
  EXPECT_EQ(Await<wire::JoinFailed>(Knock({.userId = "bob", .join = small})).code, 32765);
  // The name is the same but the game version is not, so Bob is the first actor of a separate
  // room.
  EXPECT_EQ(Await<wire::Joined>(Knock({.userId = "bob", .join = small, .gameVersion = "2"})).actor, 1);
  EXPECT_TRUE(Await<wire::JoinFailed>(Knock({.userId = "bob", .join = {""}})).whileCreating);
  guests.clear();
  // Actor 1 again in a room for one: the old room went with its last player, and this is a new
  // one.
  EXPECT_EQ(Await<wire::Joined>(Knock({.userId = "bob", .join = small})).actor, 1);
}

TEST_F(RoomsTest, ABadPacketDropsOnlyItsPeer) {
  RoomGuest& ann = Guest("ann");
  // Each packet breaks the protocol in its own way, among them a second Hello, a message that only
  // the service may send, a view of ann's, a position that is not a number, and a call whose
  // argument alone fills the size limit.
  const Bytes cases[] = {{0xFF},
                         {0},
                         wire::Encode(wire::Hello{}),
                         wire::Encode(wire::PlayerLeft{1}),
                         wire::Encode(wire::Spawn{.view = 1001, .path = "Puppet"}),
                         wire::Encode(wire::State{.position = Vec3(NAN)}),
                         wire::Encode(wire::Call{.arguments = {Bytes(wire::kMaxSmallPacket)}})};
  for (const Bytes& packet : cases) {
    // A new eve for each packet, as the one before was dropped. Ann has to hear of each departure
    // and stay connected herself.
    RoomGuest& eve = Guest("eve");
    eve.SendBytes(packet);
    EXPECT_EQ(Await<wire::PlayerLeft>(ann).actor, eve.actor);
    EXPECT_TRUE(Await([&] { return eve.dropped; }));
  }
  EXPECT_FALSE(ann.dropped);
}

TEST_F(RoomsTest, ASilentPlayerIsDroppedWithinTenSeconds) {
  Guest("ann");
  Join();
  const auto start = std::chrono::steady_clock::now();
  // StepUntil rather than Await, so that ann is not polled and falls silent without closing her
  // connection.
  ASSERT_TRUE(StepUntil([] { return Rooms::Players().size() < 2; }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(Rooms::IsMaster());
}

TEST_F(RoomsTest, EachEndOfAConnectionHasItsCauseAndComesLater) {
  Rooms::Disconnect();
  // The cause is reported in a later step and not from inside Disconnect, so a caller is not
  // interrupted by its own handler.
  EXPECT_TRUE(heard.empty());
  Step();
  Join();
  const Ref own = Rooms::Instantiate("Puppet", {});
  const int port = service->Port();
  service.reset();
  ASSERT_TRUE(AwaitHeard(4));
  // Losing the connection does not take away our own object or its ownership.
  EXPECT_TRUE(own->Get<RoomView>()->IsMine());
  // Nobody listens on this port any more, which gives a different cause from a service that went
  // away.
  Connect(port);
  ASSERT_TRUE(AwaitHeard(5));
  EXPECT_THAT(heard, ElementsAre("Requested", "joined", "start of me", "ClosedByServer", "CannotConnect"));
}

}  // namespace
}  // namespace vorn
