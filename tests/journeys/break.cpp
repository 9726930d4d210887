/*
 * Gives the break journeys their common tools: a table of ways to spoil a reply, loops that read
 * the game's dump until a way on appears, and a fixture that puts a listener between the game and
 * the server. A case runs in a fixed order: Spoil sets the tampering and a zero count, the game
 * makes its requests, and Mend lifts the tampering and gives the count. Replies are spoiled on the
 * listener's threads while the test drives the game on its own, so the count they share is atomic.
 */
#include "break.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

bool HasText(const std::vector<std::string>& shown, std::string_view text) {
  return std::ranges::any_of(shown, [&](const std::string& line) { return line.find(text) != line.npos; });
}

// The spoilers work on the text of the real answer, not on parsed JSON. The first number pattern
// takes -3.5 whole and leaves 1e39, which a double holds and a float does not; the second takes
// bare digits, so 3.5 becomes 2147483647.2147483647. The order matters to tests that pick their
// cases by index.
const Garbage kGarbage[] = {
    {"mere bytes", [](auto& reply) { reply.body = "\x01\xfe garbage \xff"; }},
    {"deep nesting", [](auto& reply) { reply.body = std::string(200'000, '['); }},
    {"wrong shape", [](auto& reply) { reply.body = R"([{"_id": 7, "xIndex": "seven", "blocks": {}}, null, 3.5])"; }},
    {"numbers beyond a float",
     [](auto& reply) { reply.body = std::regex_replace(reply.body, std::regex(R"(-?\b\d+(\.\d+)?\b)"), "1e39"); }},
    {"numbers at the limit",
     [](auto& reply) { reply.body = std::regex_replace(reply.body, std::regex(R"(\b\d+\b)"), "2147483647"); }},
    {"truncated", [](auto& reply) { reply.body.resize(reply.body.size() / 2); }},
    {"oversized", [](auto& reply) { reply.body.append(4 << 20, '\0'); }},
    {"error status", [](auto& reply) { reply = {.status = 500, .body = R"({"message": "internal"})"}; }, true},
    {"cut off", [](auto& reply) { reply.body.resize(reply.body.size() / 2), reply.cutOff = true; }, true},
};

/// The buttons that lead out, in the order that a player takes them.
constexpr std::string_view kWaysOn[] = {
    "Let's go",          "Not again today", "OK",   "Close", "CloseButton", "CloseShop", "LeaveLandView",
    "Back to the title", "To the title",    "Home", "Yes",   "Leave",       "close"};

}  // namespace

std::optional<std::string> AwaitOneOf(Game& game, std::initializer_list<std::string> texts) {
  const auto until = Clock::now() + std::chrono::duration<float>(kWayOnSeconds);
  while (Clock::now() < until) {
    const std::vector<std::string> shown = game.Do("dump");
    // If several texts are shown at once, the one listed first wins, whatever their order in the
    // dump.
    for (const std::string& text : texts) {
      if (HasText(shown, text)) return text;
    }
    game.Do("wait 0.5");
  }
  ADD_FAILURE() << "no way on was shown";
  return std::nullopt;
}

void LeaveForTheTitle(Game& game) {
  const auto until = Clock::now() + std::chrono::duration<float>(kWayOnSeconds);
  std::vector<std::string> shown;
  while (Clock::now() < until) {
    shown = game.Do("dump");
    const auto canTap = [&](std::string_view button) {
      return std::ranges::any_of(shown, [&](const std::string& line) {
        return line.starts_with(fmt::format("button \"{}\"", button)) && !line.ends_with("covered") &&
               !line.ends_with("disabled");
      });
    };
    if (HasText(shown, kTitle)) return;
    // Asked before the list of ways on, since that holds "Yes", which would answer this question
    // by quitting the game.
    if (HasText(shown, "Do you want to quit the game?") && canTap("No")) {
      game.Do("tap No");  // Out of the city, not out of the game.
    } else if (const auto* button = std::ranges::find_if(kWaysOn, canTap); button != std::end(kWaysOn)) {
      const std::vector<std::string> printed = game.Do(fmt::format("tap \"{}\"", *button));
      if (!printed.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(printed, "\n")));
    } else if (const auto panel = std::ranges::find_if(shown,
                                                       [](const std::string& line) {
                                                         // The tap below needs the name with its quotes. In a
                                                         // line that starts with button "CloseMissions" the
                                                         // quotes stand at 7 and 21, so the 15 characters
                                                         // from 7 on are taken.
                                                         return line.starts_with("button \"Close") &&
                                                                !line.ends_with("covered") &&
                                                                !line.ends_with("disabled");
                                                       });
               panel != shown.end()) {
      // Whatever else is open over the way out, such as the missions, shuts by its own button.
      game.Do(fmt::format("tap {}", panel->substr(std::string_view("button ").size(),
                                                  panel->find('"', std::string_view("button \"").size()) -
                                                      std::string_view("button ").size() + 1)));
    } else if (HasText(shown, "Save as")) {
      game.Do("key Escape");  // The editor is left by the back key.
    }
    game.Do("wait 0.5");
  }
  ADD_FAILURE() << "The title was not reached from:\n" << fmt::format("{}", fmt::join(shown, "\n"));
}

std::span<const Garbage> Garbages() { return kGarbage; }

// Any value turns it on, 0 included.
bool BreakAll() { return std::getenv("LUMBROVANTER_BREAK_ALL") != nullptr; }

ProxiedJourney::ProxiedJourney(std::vector<std::string> serverArguments) : Journey(std::move(serverArguments)) {
  proxy.ForwardTo(server.Origin());
}

Game ProxiedJourney::LaunchThroughProxy(const std::string& profile, std::vector<std::string> arguments) {
  // Swaps the server's origin for the proxy's address and keeps the path behind it, so each
  // setting passed in must begin with that origin.
  const auto through = [&](const std::string& address) {
    return proxy.Address() + address.substr(server.Origin().size());
  };
  const BuildSettings& settings = server.Settings();
  arguments.insert(arguments.end(),
                   {"--apiHost", through(settings.apiHost), "--apiHostv2", through(settings.apiHostv2), "--authHost",
                    through(settings.authHost), "--internalHost", through(settings.internalHost),
                    "--streamingAssetsPath", through(settings.streamingAssetsPath)});
  return Launch(profile, std::move(arguments));
}

void ProxiedJourney::Spoil(Matcher matches, std::function<void(RecordingListener::Reply&)> spoil) {
  *spoiledCount = 0;
  // The handler holds its own share of the counter, because spoiledCount is destroyed before
  // proxy, while a listener thread may still be counting.
  proxy.Tamper([matches = std::move(matches), spoil = std::move(spoil), count = spoiledCount](
                   const RecordingListener::Request& request, RecordingListener::Reply& reply) {
    if (!matches(request)) return;
    spoil(reply);
    ++*count;
  });
}

int ProxiedJourney::Mend() {
  proxy.Tamper({});
  return *spoiledCount;
}

void ProxiedJourney::Revive() {
  server.Start();
  proxy.ForwardTo(server.Origin());
}

}  // namespace vorn
