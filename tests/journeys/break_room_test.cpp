#include <gmock/gmock.h>

#include <random>
#include <regex>
#include <thread>

#include "break.h"
#include "platform/animation/controller.h"
#include "support/room_guest.h"

namespace vorn {
namespace {

constexpr const char* kLost = "CONNECTION ERROR!";
constexpr std::string_view kRoom = "zone-seoul104-0";

using Clock = std::chrono::steady_clock;

std::string ArriveSteps(std::string_view name) { return EnterSteps(name) + std::string(kSettleSteps); }

/// No number that has lost all reason is shown, nor does the player, once in the city, stand at one.
void ExpectNothingOutOfReason(Game& game) {
  // The word boundaries keep ordinary text from matching: NaN and -inf are caught, banana and
  // information are not.
  const std::regex outOfReason(R"(\b(nan|inf|infinity)\b)", std::regex::icase);
  const std::vector<std::string> shown = game.Do("dump");
  for (const std::string& line : shown) EXPECT_FALSE(std::regex_search(line, outOfReason)) << line;
  // The joystick is the sign that the player is in the city. Without it only the texts are
  // checked, and no position is asked for.
  if (std::ranges::none_of(shown, [](const std::string& line) { return line.starts_with("joystick"); })) return;
  const Vec3 at = game.Where();
  // The bound is far wider than the city but well below the 700,000 that the hostile poses use, so
  // a player dragged off to one of those fails here.
  EXPECT_TRUE(IsFinite(at) && glm::length(at) < 1e4f) << at.x << " " << at.y << " " << at.z;
}

// The same seed gives the same bytes on every run and platform, as the standard fixes what mt19937
// yields, so a failure can be repeated.
Bytes Noise(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

// Counts pieces, not bytes: a Hangul syllable takes three bytes in UTF-8, so 4000 of them make
// 12,000 bytes.
std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

/// A room view that every player's city scene has under that name.
int32_t SceneView(std::string_view name) { return static_cast<int32_t>(NameHash(name).value | INT32_MIN); }

// ---- A hostile player, through the real room service.

/// Another player in the room who says everything that the service passes on, as oddly as it can.
std::vector<std::function<void(RoomGuest&)>> HostileSayings() {
  // The view is worked out when a saying runs, not when the list is built, because the guest has
  // no actor number until it has joined.
  const auto own = [](const RoomGuest& guest, int number = 1) { return guest.actor * wire::kViewsPerActor + number; };
  const Quat upright{1, 0, 0, 0};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The order counts: the first saying makes the avatar that the next ones dress, move and call,
  // and the last one takes it away. Each lambda copies what it uses, since these locals are gone
  // by the time it runs.
  return {
      // An avatar, then a look and names of every wrong kind.
      [=](RoomGuest& guest) {
        guest.Send(wire::Spawn{.view = own(guest), .path = "Human", .position = {20, 0, 118}, .rotation = upright});
      },
      [=](RoomGuest& guest) {
        guest.Send(wire::Properties{
            .changes = {{"Avatar", CustomValue{'R', Noise(3, 1)}}, {"UserName", int32_t{7}}, {"UserId", nan}}});
        guest.Send(wire::Properties{.changes = {{"Avatar", CustomValue{'R', Bytes(44, 0x7f)}},
                                                {"UserName", std::string("\xff\xfe not text")},
                                                {"Unknown", Vec3(nan)}}});
        guest.Send(wire::Properties{.changes = {{"UserName", Repeated("긴", 4000)}}});
        // Ends on a proper name and id, after the wrong types, the broken UTF-8 and the overlong
        // name.
        guest.Send(wire::Properties{.changes = {{"UserName", std::string("mallory")}, {"UserId", "mallory"}}});
      },
      // Poses at the edge of what travels, out of order in time, with parameters and triggers that fit nothing.
      [=](RoomGuest& guest) {
        std::mt19937 random(5);
        // Time leaps ahead, falls back twice, and then comes twice with the same value, 5.
        for (const double time : {1e12, 0.0, -1e12, 5.0, 5.0}) {
          std::vector<int32_t> triggers(3000);
          // Passed by reference so that the generator moves on; a copy would give each of the five
          // packets the same triggers.
          std::ranges::generate(triggers, std::ref(random));
          guest.Send(wire::State{.view = own(guest),
                                 .time = time,
                                 .position = {700'000, -700'000, 0},
                                 .rotation = upright,
                                 .parameters = std::vector<float>(300, 1e6f),
                                 .triggers = triggers});
        }
        // Back beside the square at a time just after the last pose, so that the sayings that
        // follow concern an avatar within the city.
        guest.Send(wire::State{.view = own(guest), .time = 6, .position = {20, 0, 118}, .rotation = upright});
      },
      // Calls of unknown names, with arguments of the wrong types and numbers, to the avatar and to the scene.
      [=](RoomGuest& guest) {
        // SceneView sets the sign bit, so scene views are negative, while those of a player with a
        // positive actor number are positive.
        const int32_t avatar = own(guest), scene = SceneView("RPCManager");
        const std::pair<int32_t, std::string> calls[] = {{avatar, "PopUpChatMessage"},
                                                         {avatar, "SetAnimationTrigger"},
                                                         {avatar, "rideOn"},
                                                         {avatar, "NoSuchCall"},
                                                         {scene, "PlayParticleEfx"},
                                                         {scene, "PlayParticleEfxOnPlayer"},
                                                         {scene, "ChangePlayerSize"},
                                                         {scene, "RideBus"},
                                                         {scene, "ChangeVoxelRotation"},
                                                         {scene, "StopParticleEfxOnPlayer"}};
        // Some lists are nearly right, with a name and a number swapped, a float where a whole
        // number may be due, or broken JSON at the end, so they fail at different depths of
        // reading.
        const RoomValues oddArguments[] = {
            {},
            {int32_t{5}},
            {nan},
            {std::string("mallory"), int32_t{INT32_MAX}, Vec3(999'999)},
            {int32_t{INT32_MAX}, std::string("mallory"), Vec3(-999'999)},
            {std::string("mallory"), 3.9f},
            {std::string("mina"), 0.01f},
            {std::string("mallory"), true},
            {std::string("old"), int32_t{0}, int32_t{0}, Vec3(10), Vec3(0, 90, 0), Vec3(1), std::string("{not json")},
            {std::string("old"), int32_t{-7}, int32_t{INT32_MAX}, Vec3(10), Vec3(0, 90, 0), Vec3(1),
             std::string(R"({"_id": "evil", "ownerId": "mallory", "optimizedData": "http://127.0.0.1:1/x"})")},
            {Repeated("말", 5000)},
        };
        // Each of the 10 names goes out with each of the 11 argument lists, 110 calls in one
        // saying.
        for (const auto& [view, name] : calls) {
          for (const RoomValues& arguments : oddArguments) {
            guest.Send(wire::Call{.view = view, .name = name, .arguments = arguments});
          }
        }
        guest.Send(wire::Call{.view = avatar, .receiver = 99'999, .name = "PopUpChatMessage", .arguments = {"lost"}});
      },
      // Events of every code, with items that fit none of them, and a building made of noise.
      [=](RoomGuest& guest) {
        // Takes every third code, 0, 3, 6 and so on up to 255, which makes 86 events. The counter
        // is an int because a uint8_t would wrap round before it reached 256 and the loop would
        // not end.
        for (int code = 0; code < 256; code += 3) {
          guest.Send(wire::Event{.code = static_cast<uint8_t>(code), .items = {int32_t{code}, nan, Vec3(nan)}});
        }
        // The test looks for a run of 64 of these letters on the screen as proof that events came
        // through, so the letter must stay the same in both places.
        const std::string longText = Repeated("W", 512);
        guest.Send(wire::Event{.code = 1, .items = {longText}});
        guest.Send(wire::Event{.code = 3, .items = {longText}});
        guest.Send(wire::Event{.code = 6, .items = {int32_t{INT32_MAX}, 0.0f, 0.0f, 0.0f}});
        guest.Send(wire::Event{.code = 6, .items = {int32_t{-5}, 0.0f, 0.0f, 0.0f}});
        guest.Send(wire::Event{.code = 2, .items = {"nothing", 20.0f, 0.0f, 118.0f, "mallory", "Nothing"}});
        // The building's bytes run from none at all to 15 MiB, and the size serves as the seed
        // too.
        for (const size_t size : {size_t{0}, size_t{44}, size_t{100'000}, size_t{15 << 20}}) {
          guest.Send(wire::Event{.code = 0,
                                 .items = {"http://127.0.0.1:1/x", "evil", 22.0f, 0.0f, 118.0f, Noise(size, size),
                                           "mallory", "mallory", "Evil"}});
        }
      },
      // A despawned avatar is still spoken to, and made again under the same view; then many more.
      [=](RoomGuest& guest) {
        guest.Send(wire::Despawn{.view = own(guest)});
        guest.Send(wire::State{.view = own(guest), .time = 7, .position = {20, 0, 118}, .rotation = upright});
        guest.Send(wire::Call{.view = own(guest), .name = "PopUpChatMessage", .arguments = {"from the dead"}});
        // No object was made under this number, so this takes away something that never was.
        guest.Send(wire::Despawn{.view = own(guest, 999)});
        // Starts at 1 to use the despawned avatar's view again, and stops one short of the limit
        // for a player. Odd numbers ask for a known template, even ones for an unknown one.
        for (int number = 1; number < static_cast<int>(wire::kMaxObjectsPerPlayer); ++number) {
          guest.Send(wire::Spawn{.view = own(guest, number),
                                 .path = number % 2 ? "Human" : "NoSuchTemplate",
                                 .position = {700'000.0f - static_cast<float>(number), 0, -700'000},
                                 .rotation = upright});
        }
      },
  };
}

/// Runs the sayings one after the other on a thread of its own, polling in between so as not to be dropped.
class HostilePlayer {
 public:
  explicit HostilePlayer(int port) {
    thread = std::jthread([this, port](const std::stop_token& stop) { Run(port, stop); });
  }
  // Raised only after a saying has returned, so once it equals Count() the whole list has been
  // handed over.
  std::atomic<size_t> said = 0;
  std::atomic<bool> dropped = false;
  std::atomic<size_t> droppedAfter = 0;
  // Zero until the thread has built its list, so a caller must wait for more than zero before
  // comparing it with said.
  size_t Count() const { return count; }

 private:
  void Run(int port, const std::stop_token& stop) {
    // The guest belongs to this thread alone and goes when Run returns, so destroying the
    // HostilePlayer also ends its stay in the room.
    RoomGuest guest(
        {.port = port, .userId = "mallory", .join = {std::string(kRoom), {.maxPlayers = 20, .publishUserIds = true}}});
    const auto sayings = HostileSayings();
    count = sayings.size();
    auto next = Clock::now();
    while (!stop.stop_requested()) {
      guest.Poll();
      // Nothing reads what the others say, and without this it would pile up for as long as the
      // guest stays.
      guest.inbox.clear();
      // Stored before dropped is set, so that a reader who sees the drop also finds how far the
      // sayings had come. Only the change to dropped is recorded.
      if (guest.dropped && !dropped) droppedAfter = said.load();
      dropped = guest.dropped;
      // An actor number other than 0 means that the join went through. The first saying follows at
      // once, the others at least 300 ms apart, with polling going on in between.
      if (guest.actor != 0 && said < sayings.size() && Clock::now() >= next) {
        sayings[said](guest);
        ++said;
        next = Clock::now() + std::chrono::milliseconds(300);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::atomic<size_t> count = 0;
  // Declared last so that it is destroyed first: jthread asks Run to stop and joins it while the
  // counters are still alive.
  std::jthread thread;
};

/// The service is open to unproven user ids, so that the test's own player can join.
class HostilePlayerJourney : public Journey {
 protected:
  HostilePlayerJourney() : Journey({"--open-rooms"}) {}
};

TEST_F(HostilePlayerJourney, AnotherPlayerWhoSendsNonsenseLeavesTheCityStandingAndTheWayOut) {
  Game mina = Launch("mina");
  mina.Do(ArriveSteps("mina"));
  {
    HostilePlayer mallory(server.Settings().roomPort);
    mina.DoUntil(
        "wait 0.5", [&](const auto&) { return mallory.Count() > 0 && mallory.said == mallory.Count(); }, kWayOnSeconds);
    // The last saying has been sent by now but not necessarily taken in by the game, so it gets
    // time to arrive.
    mina.Do("wait 2");
    // Checked first, because a guest dropped half way would let the later checks pass on less than
    // the whole list.
    EXPECT_FALSE(mallory.dropped) << "The service dropped the hostile player after saying " << mallory.droppedAfter
                                  << ", so not all of it reached the game";
    ExpectNothingOutOfReason(mina);
    EXPECT_TRUE(mina.Shows(Repeated("W", 64))) << "The board was not told, so the events did not come through";
    EXPECT_THAT(mina.Do("call RelmoManager Players"), testing::Contains(testing::HasSubstr("mallory")));
  }
  // Gone with the connection, and all that was made in its name with it.
  mina.DoUntil("call RelmoManager Players", [](const auto& lines) { return lines.size() == 2; }, kWayOnSeconds);
  // Walks once more after the guest has gone, so that the next check is made on a fresh position.
  mina.Do("stick 0 1 2");
  ExpectNothingOutOfReason(mina);
  LeaveForTheTitle(mina);
  mina.TakeErrors();
}

// ---- A hostile room service.

/// Stands in for the room service: lets anyone in, and once a player asks to join, says what the scene says.
class HostileService {
 public:
  using Scene = std::function<void(HostileService&)>;

  // Asks for port 0 and lets the system choose a free one, which Port() then gives to the game. A
  // failed resolve or listen throws here rather than leaving a service that nobody can reach.
  explicit HostileService(Scene afterJoin)
      : host(NetHost::Listen(NetHost::Resolve("127.0.0.1").value(), 0, 4).value()), scene(std::move(afterJoin)) {
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  int Port() const { return port; }
  // Goes to the peer last heard from, which is a plain field, so it is to be called only on the
  // service's own thread, as Run and the scenes do.
  void Send(const wire::Message& message) { SendBytes(wire::Encode(message)); }
  // Takes raw bytes so that a scene can send what Encode would never produce.
  void SendBytes(ByteSpan packet) { host.Send(std::array{peer}, packet, true); }
  std::atomic<bool> played = false;

 private:
  void Run(const std::stop_token& stop) {
    using Kind = NetHost::Happening::Kind;
    while (!stop.stop_requested()) {
      for (const NetHost::Happening& happening : host.Poll(5)) {
        peer = happening.peer;
        // Plays the handshake without judging it: a challenge on connecting, then a welcome to any
        // Hello, whatever proof it carries.
        if (happening.kind == Kind::Connected) Send(wire::Challenge{Bytes(32, 1)});
        if (happening.kind != Kind::Received) continue;
        const auto message = wire::Decode(happening.packet);
        if (!message) continue;
        if (std::holds_alternative<wire::Hello>(*message)) Send(wire::Welcome{true});
        // The flag is set before the scene runs, so a second Join starts nothing, and even the
        // silent scene counts as played.
        if (std::holds_alternative<wire::Join>(*message) && !played.exchange(true)) scene(*this);
      }
      host.Flush();
    }
  }

  NetHost host;
  // Read from host, which must therefore be declared, and so initialized, before it.
  const int port = host.Port();
  NetHost::Peer peer = 0;
  Scene scene;
  std::jthread thread;
};

// The look is noise seeded by the actor number, so each stranger differs but stays the same from
// run to run. The user id is the same for all, and the name and id properties have the wrong
// types.
RoomPlayer Stranger(int32_t actor, std::string nickname) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return {.actor = actor,
          .nickname = std::move(nickname),
          .userId = "x",
          .properties = {{"Avatar", CustomValue{'R', Noise(44, actor)}}, {"UserName", nan}, {"UserId", Vec3(nan)}}};
}

struct ServiceScene {
  const char* name;
  HostileService::Scene play;
  /// Whether the game must end the connection over it; otherwise it may carry on.
  bool isFatal;
};

const ServiceScene kServiceScenes[] = {
    {"an absurd room",
     [](HostileService& service) {
       wire::Joined joined{std::string(kRoom), 1, {Stranger(1, Repeated("나", 30'000))}};
       // With the game's own player before and one more after, the room holds 300 players.
       for (int32_t actor = 2; actor < 300; ++actor) joined.players.push_back(Stranger(actor, Repeated("x", 1000)));
       // Near the top of the actor numbers whose view ids still fit an int32_t.
       joined.players.push_back(Stranger(INT32_MAX / wire::kViewsPerActor - 1, "last"));
       service.Send(joined);
       // The game's own number enters a second time, and a little later is said to have left.
       service.Send(wire::PlayerEntered{Stranger(1, "me again")});
       for (int i = 0; i < 3; ++i) service.Send(wire::PlayerEntered{Stranger(1000 + i, Repeated("이름", 100'000))});
       service.Send(wire::PlayerLeft{-4});
       service.Send(wire::PlayerLeft{1});
       service.Send(wire::Properties{.sender = 77'777, .changes = {{"UserName", std::string("nobody")}}});
       service.Send(wire::Properties{.sender = 2, .changes = {{"Avatar", CustomValue{'R', Noise(44, 9)}}}});
       service.Send(
           wire::Spawn{.sender = 2, .view = 2001, .path = "Human", .position = {20, 0, 118}, .rotation = {1, 0, 0, 0}});
       // The view is the neighbour of the one that sender 2 has just used, but it comes from
       // sender 3.
       service.Send(
           wire::Spawn{.sender = 3, .view = 2002, .path = "Human", .position = {20, 0, 118}, .rotation = {1, 0, 0, 0}});
       service.Send(wire::Event{.sender = 2, .code = 200, .items = {Noise(15 << 20, 3)}});
     },
     false},
    {"mere bytes", [](HostileService& service) { service.SendBytes(Noise(64, 4)); }, true},
    {"a cut-off packet",
     [](HostileService& service) {
       // The packet begins as a true Joined and ends half way, so decoding gets past the start
       // before it runs out of bytes.
       const Bytes joined = wire::Encode(wire::Joined{std::string(kRoom), 1, {Stranger(1, "me")}});
       service.SendBytes(ByteSpan(joined).first(joined.size() / 2));
     },
     true},
    {"out of order",
     [](HostileService& service) {
       // A pose and an arrival come before the room itself, and then the handshake starts again
       // after the join.
       service.Send(wire::State{.sender = 2, .view = 2001, .position = {1, 0, 1}, .rotation = {1, 0, 0, 0}});
       service.Send(wire::PlayerEntered{Stranger(2, "early")});
       service.Send(wire::Joined{std::string(kRoom), 1, {Stranger(1, "me")}});
       service.Send(wire::Challenge{Bytes(32, 2)});
       service.Send(wire::Welcome{true});
       service.Send(wire::Joined{std::string(kRoom), 1, {Stranger(1, "me")}});
     },
     true},
    {"silence after the welcome", [](HostileService&) {}, true},
    {"a refusal of no known kind",
     [](HostileService& service) { service.Send(wire::JoinFailed{-12'345, false, Repeated("거절", 500'000)}); }, true},
};

using HostileServiceJourney = Journey;

TEST_F(HostileServiceJourney, NonsenseFromTheRoomServiceEndsInTheCityOrInTheNoticeOfALostConnection) {
  for (const ServiceScene& scene : kServiceScenes) {
    SCOPED_TRACE(scene.name);
    // A new service and a new game for each scene, so nothing carries over. The service is made
    // first and outlives the game that connects to it.
    HostileService service(scene.play);
    Game mina = Launch("mina", {"--fast", "--roomPort", std::to_string(service.Port())});
    mina.Do(fmt::format("signin mina@example.com password123\nexpect \"{}\" 60\ntap Seoul", kTitle));
    const auto until = Clock::now() + std::chrono::duration<float>(kWayOnSeconds);
    while (!mina.Shows(kLost) && !mina.Shows("Let's go") && Clock::now() < until) mina.Do("wait 0.5");
    // Without this, a game that never asked to join would look like one that had withstood the
    // scene.
    EXPECT_TRUE(service.played);
    // The wait stops at whichever text comes first, so a fatal scene also fails if the city opens
    // instead of the notice.
    if (scene.isFatal) {
      EXPECT_TRUE(mina.Shows(kLost));
    } else {
      ASSERT_TRUE(mina.Shows("Let's go") || mina.Shows(kLost)) << "Neither the city nor a way back came";
    }
    ExpectNothingOutOfReason(mina);
    LeaveForTheTitle(mina);
    mina.TakeErrors();
  }
}

}  // namespace
}  // namespace vorn
