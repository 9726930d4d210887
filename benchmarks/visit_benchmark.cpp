// A player's visit, timed on the real programs: the title, a city's loading, a crowd in view, a window drawn by
// whatever OpenGL the machine has, and memory over many trips between the title, the city, the editor and the
// personal world. Run the Window cases in a display (xvfb-run); the others are headless.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

#include "content/avatars/motions.h"
#include "multiplayer/avatar_packet.h"
#include "platform/json/json.h"
#include "platform/rooms/value.h"
#include "platform/storage/utf8.h"
#include "support/local_server.h"
#include "support/room_guest.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kPatience = 300;
constexpr std::string_view kEndMark = "end-of-steps";
constexpr int kTrips = 20;
/// A room holds 20 players, so 19 others and the player's own avatar make the crowd.
constexpr int kOthers = 19;
constexpr float kCrowdSeconds = 30;
constexpr const char* kSeoulRoom = "zone-seoul104-0";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

/// The game program, driven a step a line through its standard input.
class Session {
 public:
  Session(const Path& dataFolder, std::vector<std::string> arguments, const std::vector<std::string>& environment)
      : folder(dataFolder), errors(dataFolder / "game.stderr") {
    arguments.insert(arguments.end(), {"--data-dir", dataFolder, "--language", "en", "--script", "-"});
    process = Process::Start(ProgramFolder() / "lumbrovanter", arguments,
                             {.pipeInput = true, .pipeOutput = true, .errorFile = errors, .environment = environment});
    if (!process) throw std::runtime_error("Cannot start the game");
  }
  ~Session() {
    process->CloseInput();
    process->Wait(kPatience);
  }

  /// Plays the steps and gives what they printed. Throws with the game's words if a step fails.
  std::vector<std::string> Do(std::string_view steps) {
    process->Write(fmt::format("{}\necho {}\n", steps, kEndMark));
    std::vector<std::string> printed;
    while (auto line = process->ReadLine(kPatience)) {
      if (*line == kEndMark) return printed;
      const bool logged = line->size() > 9 && (*line)[2] == ':' && (*line)[5] == ':' && (*line)[8] == '.';
      if (logged) continue;
      printed.push_back(std::move(*line));
    }
    const auto told = ReadFile(errors).value_or(Bytes());
    throw std::runtime_error(fmt::format("{}\n{}", fmt::join(printed, "\n"), AsText(told)));
  }
  double TimeOf(std::string_view steps) {
    const auto start = Clock::now();
    Do(steps);
    return MillisecondsSince(start);
  }
  /// Closes the guide, which a city opens on arrival, and the day's news, which follows it on the first visit.
  void CloseWelcome() {
    Do("expect \"Let's go\" 60\ntap \"Let's go\"\nwait 1");
    if (std::ranges::any_of(Do("dump"),
                            [](const std::string& line) { return line.find("Not again today") != line.npos; }))
      Do("tap \"Not again today\"");
  }
  Json Stats() { return Json::Parse(Do("stats").at(0)); }
  Vec3 Where() {
    Vec3 position;
    std::istringstream(Do("where").at(0)) >> position.x >> position.y >> position.z;
    return position;
  }
  /// The lines of the game's log, each written with the time of day to the millisecond.
  std::vector<std::string> LogLines() const {
    std::istringstream log(std::string(AsText(ReadFile(LogFile()).value_or(Bytes()))));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(std::move(line));
    return lines;
  }
  /// The OpenGL renderer that a window was drawn with, from the log.
  std::string Renderer() const {
    const std::string log(AsText(ReadFile(LogFile()).value_or(Bytes())));
    constexpr std::string_view kMark = "Drawing with ";
    const size_t at = log.find(kMark);
    return at == log.npos ? "none" : log.substr(at + kMark.size(), log.find('\n', at) - at - kMark.size());
  }
  /// What the process holds in memory now, in megabytes.
  double ResidentMegabytes() const {
    std::ifstream fields(fmt::format("/proc/{}/statm", process->Id()));
    long pages = 0, resident = 0;
    fields >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  }

 private:
  Path LogFile() const { return folder / "profiles" / "default" / "game.log"; }

  Path folder;
  Path errors;
  std::optional<Process> process;
};

std::vector<std::string> Environment() {
  std::vector<std::string> environment{"LANGUAGE=en"};
  if (const char* display = std::getenv("DISPLAY")) environment.push_back(fmt::format("DISPLAY={}", display));
  return environment;
}

void Report(benchmark::State& state, const char* name, std::vector<double> values) {
  std::ranges::sort(values);
  state.counters[fmt::format("{}_p50", name)] = values[values.size() / 2];
  state.counters[fmt::format("{}_max", name)] = values.back();
}

/// From starting the program, with no server running, to a title whose buttons answer a tap.
void TitleStart(benchmark::State& state) {
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const TempFolder folder;
    const auto start = Clock::now();
    Session game(folder.path, {"--headless"}, Environment());
    game.Do("tap \"Log in\"\nexpect \"Welcome back\"");
    milliseconds.push_back(MillisecondsSince(start));
  }
  Report(state, "title_ms", std::move(milliseconds));
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(TitleStart)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Twenty trips from the title through the city, the voxel editor and the own personal world, back to the title
/// between each: the city's card and its Leave button, the editor's card and its leaving, the personal world and its
/// Home button. The resident size is taken in each place on every trip, and at the title after each trip.
void Trips(benchmark::State& state) {
  LocalServer server;
  const TempFolder folder;
  Session game(folder.path, {"--headless", "--config", server.ClientFile()}, Environment());
  game.Do("signin mina@example.com password123\nupload House teacup");
  constexpr const char* kTitle = "expect \"Where to today?\" 60\nwait 1";
  std::vector<double> milliseconds, atTitle, inCity, inEditor, inWorld;
  for (auto _ : state) {
    for (int trip = 0; trip < kTrips; ++trip) {
      game.Do(kTitle);
      atTitle.push_back(game.ResidentMegabytes());
      milliseconds.push_back(game.TimeOf("tap Seoul\nloaded"));
      game.CloseWelcome();
      inCity.push_back(game.ResidentMegabytes());
      game.Do("tap Leave\ntap Yes");
      game.Do(kTitle);
      game.Do("drag 0.5 0.3 0.5 0.6 0.3\nwait 1\ntap \"Voxel editor\"\nexpect \"New Voxel\" 30\nwait 1");
      inEditor.push_back(game.ResidentMegabytes());
      game.Do("key Escape\nexpect \"Leave the editor?\"\ntap Leave");
      game.Do(kTitle);
      game.Do("world\nexpect \"Let's go\" 30\ntap \"Let's go\"\nwait 1");
      inWorld.push_back(game.ResidentMegabytes());
      game.Do("tap Home");
    }
  }
  game.Do(kTitle);
  atTitle.push_back(game.ResidentMegabytes());
  // atTitle[n] is the size at the title after trip n.
  for (size_t trip = 1; trip < atTitle.size(); ++trip) {
    state.counters[fmt::format("title_rss_mb_after_{}", trip)] = atTitle[trip];
  }
  for (const auto& [name, sizes] :
       {std::pair("city", &inCity), std::pair("editor", &inEditor), std::pair("world", &inWorld)}) {
    state.counters[fmt::format("{}_rss_mb_1", name)] = sizes->front();
    state.counters[fmt::format("{}_rss_mb_2", name)] = (*sizes)[1];
    state.counters[fmt::format("{}_rss_mb_20", name)] = sizes->back();
  }
  state.counters["peak_memory_mb"] = game.Stats()["peak_memory_mb"].AsNumber();
  Report(state, "zone_ms", std::move(milliseconds));
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(Trips)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Opening the own personal world until its loading screen has closed and the guide shows, ten times. In a window
/// the loading screen's pictures are taken too, on the first visit.
void PersonalWorld(benchmark::State& state, bool window) {
  LocalServer server;
  const TempFolder folder;
  std::vector<std::string> arguments{"--config", server.ClientFile()};
  if (!window) arguments.emplace_back("--headless");
  Session game(folder.path, arguments, Environment());
  game.Do("signin mina@example.com password123\nupload House teacup\nupload Tower clock-tower");
  if (window) game.Do("call Device Resize 1280 720");
  std::vector<double> milliseconds;
  for (auto _ : state) {
    for (int visit = 0; visit < 10; ++visit) {
      milliseconds.push_back(game.TimeOf("world\nexpect \"Let's go\" 30"));
    }
  }
  state.counters["first_ms"] = milliseconds.front();
  Report(state, "loaded_ms", std::move(milliseconds));
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK_CAPTURE(PersonalWorld, Headless, false)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PersonalWorld, Window, true)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The world browser's newest tab scrolled from its top to its end, three pages of the seeded worlds and the player's
/// own, while every card's thumbnail arrives and is decoded; the frames are timed from the first wheel to a second
/// after the last card came.
void WorldBrowserScroll(benchmark::State& state) {
  LocalServer server;
  const TempFolder folder;
  Session game(folder.path, {"--headless", "--config", server.ClientFile()}, Environment());
  game.Do("signin mina@example.com password123\nexpect \"Where to today?\" 30");
  for (auto _ : state) {
    game.Do("tap Worlds\nwait 0.1");
    game.Stats();
    size_t cards = 0;
    for (int wheel = 0; wheel < 400 && cards < 21; ++wheel) {
      cards = game.Do("wheel -2\nwait 0.05\ncall \"More worlds\" Cards 0").size();
    }
    const Json stats = Json::Parse(game.Do("wheel -2\nwait 1\nstats").back());
    for (const char* name : {"frames", "cpu_ms_p50", "cpu_ms_p99", "cpu_ms_max"}) {
      state.counters[name] = stats[name].AsNumber();
    }
    state.counters["cards"] = static_cast<double>(cards);
  }
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(WorldBrowserScroll)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Others in the player's room, each walking a circle of its own round `centre`, ten poses a second.
class Crowd {
 public:
  Crowd(int port, Vec3 centre) {
    thread = std::jthread([this, port, centre](const std::stop_token& stop) { Run(port, centre, stop); });
  }
  std::atomic<int> walking = 0;

 private:
  void Run(int port, Vec3 centre, const std::stop_token& stop) {
    constexpr double kInterval = 0.1;
    AvatarPacketCodec::Register();
    const size_t parameterCount = AvatarController()->parameters.size();
    std::deque<RoomGuest> guests;
    for (int i = 0; i < kOthers; ++i) {
      const std::string name = fmt::format("walker{}", i + 1);
      guests.emplace_back(RoomGuest::Ticket{.port = port, .userId = name, .join = {kSeoulRoom, {.maxPlayers = 20}}});
    }
    std::vector<bool> spawned(guests.size());
    const auto start = Clock::now();
    for (int tick = 0; !stop.stop_requested(); ++tick) {
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      for (size_t i = 0; i < guests.size(); ++i) {
        RoomGuest& guest = guests[i];
        guest.Poll();
        guest.inbox.clear();
        if (guest.actor == 0) continue;
        const int32_t view = guest.actor * wire::kViewsPerActor + 1;
        const float radius = 1.5f + static_cast<float>(i % 4);
        const float angle = static_cast<float>(seconds * 0.5 + static_cast<double>(i) * 0.9);
        const Vec3 position = centre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
        const Quat facing = Euler(0, glm::degrees(-angle), 0);
        if (!spawned[i]) {
          spawned[i] = true;
          guest.Send(wire::Spawn{.view = view, .path = "Human", .position = position, .rotation = facing});
          const UserAvatarPacket look{static_cast<int>(i % 6), {{{0, static_cast<int>(i % 3)}}}};
          const std::string name = fmt::format("walker{}", i + 1);
          guest.Send(wire::Properties{
              .changes = {{"Avatar", RoomType<UserAvatarPacket>::Pack(look)}, {"UserName", name}, {"UserId", name}}});
          ++walking;
        }
        std::vector<float> parameters(parameterCount);
        parameters[0] = 1;  // The first is "MoveSpeed": a walk.
        guest.Send(wire::State{
            .view = view, .time = seconds, .position = position, .rotation = facing, .parameters = parameters});
      }
      std::this_thread::sleep_until(start + std::chrono::duration<double>(kInterval * (tick + 1)));
    }
  }

  std::jthread thread;
};

/// Seoul's walking people east of the spawn point, who stand in view of the crowd's camera.
constexpr std::array<const char*, 6> kSeoulFolk = {"Yuna", "Minji", "Sumin", "Hoon", "Dara", "Dancer"};

/// All of Seoul streamed in, the others walking in front of the camera, and the frames timed meanwhile. In a window
/// every frame is drawn; the frame rate is the frames counted over the wall's seconds. Without `traffic`, the cars and
/// the bus are parked out of the city first. Without `townsfolk`, so are the city's own people, vendors and animals;
/// with them, the player first walks past the people east of the spawn point, so that they are all made and in view
/// with the pigeons' square behind them.
void CityFrames(benchmark::State& state, bool window, bool traffic = true, bool townsfolk = false) {
  LocalServer server({"--open-rooms"});
  const TempFolder folder;
  std::vector<std::string> arguments{"--config", server.ClientFile()};
  if (!window) arguments.emplace_back("--headless");
  Session game(folder.path, arguments, Environment());
  game.Do("signin mina@example.com password123");
  if (window) game.Do("call Device Resize 1280 720");
  game.Do("enter zone-seoul\ncall CityViewer LoadAll\nloaded all\ncall LightController SetShadowMode false");
  if (!traffic) game.Do("call Traffic Park");
  const Vec3 feet = game.Where();
  double makingMax = 0;
  if (townsfolk) {
    // The player's own dog, bought, named and following.
    game.CloseWelcome();
    game.Do(
        "tap Shop\nwait 3\ntap Pets\nwait 1\ntap chevron_right\nwait 1\ntap \"Buy AI puppy\"\n"
        "expect \"Would you like to buy AI puppy\"\ntap Yes\nexpect \"You have purchased an item.\" 10\nwait 2.5\n"
        "tap CloseShop\nwait 1\ntap Inventory\nwait 1\ntap Pets\nwait 1");
    // The inventory may name the item in either language: the name it shows is tapped.
    const std::vector<std::string> slots = game.Do("dump");
    const bool english =
        std::ranges::any_of(slots, [](const std::string& line) { return line.find("\"AI puppy\"") != line.npos; });
    game.Do(
        fmt::format("tap \"{}\"\ntap UseItem\nwait 0.5\n"
                    "expect \"Name your pet\" 10\ntap \"Type a name\"\ntype Choco\ntap Next\nwait 1\ntap Yes\n"
                    "expect \"Add on your pet's name.\" 10\ntap CloseInventory\nwait 2",
                    english ? "AI puppy" : "AI 강아지"));
    game.Stats();
    game.Do(
        fmt::format("call Player Place 22 0 115\nwait 2\ncall Player Place {} {} {}\nwait 1", feet.x, feet.y, feet.z));
    makingMax = game.Stats()["cpu_ms_max"].AsNumber();  // The frames in which the people were made.
  } else {
    game.Do("call NPCManager Park");
  }
  const Vec3 centre = feet + Vec3(7, 0, 0);
  const Vec3 eye = feet + Vec3(-4, 3, 0);  // The player stands between the camera and the crowd.
  Crowd crowd(server.Settings().roomPort, centre);
  game.Do(fmt::format("call CityViewer Look {} {} {} {} {} {}\nexpect walker{} 60\nwait 3", eye.x, eye.y, eye.z,
                      centre.x, centre.y + 1, centre.z, kOthers));
  for (auto _ : state) {
    game.Stats();
    const auto start = Clock::now();
    const Json stats = Json::Parse(game.Do(fmt::format("wait {}\nstats", kCrowdSeconds)).back());
    const double seconds = MillisecondsSince(start) / 1000;
    for (const char* name : {"frames", "cpu_ms_p50", "cpu_ms_p99", "cpu_ms_max", "draw_calls", "triangles",
                             "peak_memory_mb", "shader_programs"}) {
      state.counters[name] = stats[name].AsNumber();
    }
    state.counters["fps"] = stats["frames"].AsNumber() / seconds;
  }
  state.counters["avatars_walking"] = crowd.walking.load();
  const std::vector<std::string> shown = game.Do("dump");
  std::vector<std::string> seen;
  for (const char* name : kSeoulFolk) {
    const std::string tag = fmt::format("\"{}\"", name);
    if (std::ranges::any_of(shown, [&](const std::string& line) { return line.find(tag) != line.npos; })) {
      seen.emplace_back(name);
    }
  }
  state.counters["townsfolk_in_view"] = static_cast<double>(seen.size());
  if (townsfolk) {
    state.counters["making_cpu_ms_max"] = makingMax;
    const std::vector<std::string> pets = game.Do("call PetManager List");
    const Vec3 player = game.Where();
    double distance = -1;  // No dog at all.
    for (const std::string& line : pets) {
      Vec3 at{0};
      if (std::sscanf(line.c_str(), "personal %*s %f %f %f mine=1", &at.x, &at.y, &at.z) == 3) {
        distance = glm::distance(at, player);
      }
    }
    state.counters["pet_distance"] = distance;  // The dog keeps near its owner, so it stands in view too.
  }
  state.SetLabel(window ? game.Renderer() : fmt::format("{}", fmt::join(seen, " ")));
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK_CAPTURE(CityFrames, Headless, false)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(CityFrames, HeadlessNoTraffic, false, false)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(CityFrames, HeadlessTownsfolk, false, true, true)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(CityFrames, Window, true)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(CityFrames, WindowTownsfolk, true, true, true)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// Seoul at night, ten seconds looking over the river, first without the fireworks show and then with it.
void Fireworks(benchmark::State& state) {
  constexpr float kShowSeconds = 10;
  LocalServer server;
  const TempFolder folder;
  Session game(folder.path, {"--headless", "--config", server.ClientFile()}, Environment());
  game.Do("signin mina@example.com password123\nenter zone-seoul");
  game.CloseWelcome();
  game.Do("call LightController SetShadowMode false\ncall Player Place 30 1 126\nwait 1\ncall Player Face 0");
  for (auto _ : state) {
    game.Do("call SunModifier MakeMoon\nwait 2");
    game.Stats();
    const Json dark = Json::Parse(game.Do(fmt::format("wait {}\nstats", kShowSeconds)).back());
    game.Do("tap EventButton\nwait 2");
    game.Stats();
    const Json show = Json::Parse(game.Do(fmt::format("wait {}\nstats", kShowSeconds)).back());
    for (const char* name : {"frames", "cpu_ms_p99", "draw_calls"}) {
      state.counters[fmt::format("night_{}", name)] = dark[name].AsNumber();
      state.counters[fmt::format("show_{}", name)] = show[name].AsNumber();
    }
  }
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(Fireworks)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The time of day, in milliseconds, at which a line of the game's log was written ("YYYY-MM-DD HH:MM:SS.mmm ...").
std::optional<double> LoggedAt(std::string_view line) {
  constexpr size_t kDate = 11;
  int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  if (line.size() < kDate + 12 || std::sscanf(std::string(line.substr(kDate, 12)).c_str(), "%2d:%2d:%2d.%3d", &hours,
                                              &minutes, &seconds, &milliseconds) != 4)
    return std::nullopt;
  return ((hours * 60.0 + minutes) * 60.0 + seconds) * 1000.0 + milliseconds;
}

/// From the log: how long after its card was set up a condition reported. The last report that contains `progress`
/// counts, and the last set-up of the same card before it.
double ReportedAfterSetUp(const std::vector<std::string>& log, std::string_view progress) {
  constexpr std::string_view kReported = "Quest condition reported: ";
  constexpr std::string_view kSetUp = "Quest card set up: ";
  for (auto report = log.rbegin(); report != log.rend(); ++report) {
    const size_t at = report->find(kReported);
    if (at == report->npos || report->find(progress) == report->npos) continue;
    const std::string rest = report->substr(at + kReported.size());
    const std::string card = rest.substr(0, rest.find(": "));
    for (auto setUp = std::next(report); setUp != log.rend(); ++setUp) {
      const size_t from = setUp->find(kSetUp);
      if (from == setUp->npos || setUp->substr(from + kSetUp.size()) != card) continue;
      const auto start = LoggedAt(*setUp);
      const auto end = LoggedAt(*report);
      if (!start || !end) break;
      constexpr double kDay = 24 * 3600 * 1000.0;
      return *end >= *start ? *end - *start : *end + kDay - *start;
    }
    break;
  }
  throw std::runtime_error(fmt::format("The log holds no set-up and report of \"{}\"", progress));
}

/// A player with 100 buildings unfolds the quest board: from the set-up of the card to the progress of "likes
/// received" on it, which asks the real server for the ids and then for each building's likes. The time from the tap,
/// which includes reading the quest file and filling the board, is kept beside it.
void LikesReceived(benchmark::State& state) {
  constexpr int kBuildings = 100;
  LocalServer server;
  const TempFolder folder;
  Session game(folder.path, {"--headless", "--config", server.ClientFile()}, Environment());
  game.Do("signin builder@example.com password123");
  for (int building = 0; building < kBuildings; ++building) game.Do(fmt::format("upload Building{} teacup", building));
  game.Do("enter zone-seoul");
  game.CloseWelcome();
  std::vector<double> fromTap;
  std::vector<double> fromSetUp;
  for (auto _ : state) {
    fromTap.push_back(game.TimeOf("tap FoldQuests\nexpect \"좋아요 받기:(0/3)\" 10"));
    fromSetUp.push_back(ReportedAfterSetUp(game.LogLines(), "좋아요 받기:(0/3)"));
  }
  Report(state, "reported_ms", std::move(fromSetUp));
  Report(state, "from_tap_ms", std::move(fromTap));
  state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(LikesReceived)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
