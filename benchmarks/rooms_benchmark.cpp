/*
 * Seats 500 guests in 25 rooms of a local server, has two threads send and receive for them, and
 * reports delay percentiles and losses. FullRooms joins the guests one after another and starts
 * the drivers with a shared start time. Each Drive thread works through its own share of the
 * guests and writes to its own Tally, so nothing needs a lock. The tallies are merged only once
 * both threads have been joined.
 */
#include <benchmark/benchmark.h>

#include <list>
#include <thread>

#include "support/local_server.h"
#include "support/room_guest.h"

namespace vorn {
namespace {

constexpr int kRooms = 25;
constexpr int kPlayersPerRoom = 20;
constexpr int kUpdates = 100;
constexpr double kInterval = 0.1;
constexpr int kUpdatesPerCall = 10;
constexpr int kDrivers = 2;

// Seconds on the steady clock. Only differences between two readings mean anything, and sender and
// receiver share the clock because they run in one process.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Tally {
  std::vector<float> delays;
  int calls = 0;
};

/// Plays every `kDrivers`-th player, who moves ten times a second and makes a call once a second.
void Drive(std::deque<RoomGuest>& guests, size_t first, double start, Tally& tally) {
  std::vector<int> sent(guests.size());
  // The extra second after the last interval lets late deliveries arrive. What comes later still
  // is counted as lost.
  while (Now() < start + kUpdates * kInterval + 1) {
    for (size_t i = first; i < guests.size(); i += kDrivers) {
      RoomGuest& guest = guests[i];
      const int32_t view = guest.actor * wire::kViewsPerActor + 1;
      // Guests are spread over the interval so that they don't all send at once. Guest 250 of 500
      // is half an interval late, so its fourth update (sent = 3) is due at 0.1 * 3.5 = 0.35 s.
      const double due = start + kInterval * (sent[i] + static_cast<double>(i) / static_cast<double>(guests.size()));
      if (sent[i] < kUpdates && Now() >= due) {
        guest.Send(wire::State{.view = view, .time = Now(), .parameters = std::vector<float>(16)});
        if (++sent[i] % kUpdatesPerCall == 0)
          guest.Send(wire::Call{.view = view, .name = "Chat", .arguments = {"hello"}});
      }
      guest.Poll();
      for (; !guest.inbox.empty(); guest.inbox.pop_front()) {
        const auto* state = std::get_if<wire::State>(&guest.inbox.front());
        if (state) tally.delays.push_back(static_cast<float>(Now() - state->time) * 1000);
        tally.calls += std::holds_alternative<wire::Call>(guest.inbox.front());
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

/// The real server relays for 25 full rooms. A delay runs from the sender's hand to the receiver's.
void FullRooms(benchmark::State& report) {
  LocalServer server({"--open-rooms"});
  std::deque<RoomGuest> guests;
  for (int i = 0; i < kRooms * kPlayersPerRoom; ++i) {
    // Guests 0, 25, 50 and so on share room "0", which gives each room its 20 players. The wait
    // below polls all guests, not just the new one, until it has an actor number or is dropped.
    RoomGuest& guest = guests.emplace_back(RoomGuest::Ticket{
        server.Settings().roomPort, std::to_string(i), {std::to_string(i % kRooms), {.maxPlayers = kPlayersPerRoom}}});
    while (guest.actor == 0 && !guest.dropped) std::ranges::for_each(guests, &RoomGuest::Poll);
    guest.Send(wire::Spawn{.view = guest.actor * wire::kViewsPerActor + 1, .path = "Avatar"});
  }

  Tally tallies[kDrivers];
  for ([[maybe_unused]] auto once : report) {
    std::list<std::jthread> drivers;
    const double start = Now() + kInterval;
    // The list goes out of scope at the end of the iteration, which joins both threads before the
    // tallies are read.
    for (size_t i = 0; i < kDrivers; ++i) drivers.emplace_back(Drive, std::ref(guests), i, start, std::ref(tallies[i]));
  }

  Tally all;
  for (const Tally& tally : tallies) {
    all.delays.insert(all.delays.end(), tally.delays.begin(), tally.delays.end());
    all.calls += tally.calls;
  }
  if (all.delays.empty()) return report.SkipWithError("Nothing was relayed");
  std::ranges::sort(all.delays);
  // Each update should reach the 19 others in the room: 25 * 20 * 19 * 100 = 950,000 deliveries,
  // and a tenth as many calls.
  constexpr int kDeliveries = kRooms * kPlayersPerRoom * (kPlayersPerRoom - 1) * kUpdates;
  report.counters["p50_ms"] = all.delays[all.delays.size() / 2];
  report.counters["p99_ms"] = all.delays[all.delays.size() * 99 / 100];
  report.counters["updates_lost"] = static_cast<double>(kDeliveries - std::ssize(all.delays));
  const int callsLost = kDeliveries / kUpdatesPerCall - all.calls;
  report.counters["calls_lost"] = callsLost;
}
BENCHMARK(FullRooms)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
