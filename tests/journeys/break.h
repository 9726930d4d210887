#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>

#include "game.h"
#include "support/recording_listener.h"

namespace vorn {

/// Whatever goes wrong, the player is offered a way on within this many seconds.
inline constexpr float kWayOnSeconds = 90;
inline constexpr const char* kTitle = "Where to today?";

/// Until the game shows one of the texts; gives which, or fails the test.
std::optional<std::string> AwaitOneOf(Game& game, std::initializer_list<std::string> texts);

/// Back to the title the way a player would go: past the guide, the news, the alerts and the notices of a lost
/// connection or a failed load, whichever come, and out.
void LeaveForTheTitle(Game& game);

/// What a broken or hostile back end makes of the real answer.
struct Garbage {
  const char* name;
  void (*spoil)(RecordingListener::Reply& reply);
  /// It cannot be taken for an answer at all, whatever the request.
  bool isFailure = false;
};
/// Every kind, from mere bytes to a connection that hangs up half way.
std::span<const Garbage> Garbages();

/// With LUMBROVANTER_BREAK_ALL set, a journey tries every pair of request and garbage; otherwise each comes once.
bool BreakAll();

/// The game reaches the back end through a listener that passes every request on to the local server, and spoils the
/// answers to one kind of request while a case is on.
class ProxiedJourney : public Journey {
 protected:
  explicit ProxiedJourney(std::vector<std::string> serverArguments = {});

  /// In English, with `arguments` added.
  Game LaunchThroughProxy(const std::string& profile, std::vector<std::string> arguments = {"--fast"});

  using Matcher = std::function<bool(const RecordingListener::Request&)>;
  /// From now on, each answer to a request that `matches` goes through `spoil`, on the listener's threads.
  void Spoil(Matcher matches, std::function<void(RecordingListener::Reply&)> spoil);
  /// The answers go out as they come again. Gives how many were spoiled.
  int Mend();
  /// Starts the killed server again, and passes the requests on to it.
  void Revive();

  RecordingListener proxy;

 private:
  std::shared_ptr<std::atomic<int>> spoiledCount = std::make_shared<std::atomic<int>>();
};

}  // namespace vorn
