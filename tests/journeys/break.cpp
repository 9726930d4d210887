#include "break.h"

#include <fmt/format.h>

#include <regex>

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

bool HasText(const std::vector<std::string>& shown, std::string_view text) {
  return std::ranges::any_of(shown, [&](const std::string& line) { return line.find(text) != line.npos; });
}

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

}  // namespace

std::optional<std::string> AwaitOneOf(Game& game, std::initializer_list<std::string> texts) {
  const auto until = Clock::now() + std::chrono::duration<float>(kWayOnSeconds);
  while (Clock::now() < until) {
    const std::vector<std::string> shown = game.Do("dump");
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
  while (Clock::now() < until) {
    const std::vector<std::string> shown = game.Do("dump");
    const auto canTap = [&](std::string_view button) {
      return std::ranges::any_of(shown, [&](const std::string& line) {
        return line.starts_with(fmt::format("button \"{}\"", button)) && !line.ends_with("covered") &&
               !line.ends_with("disabled");
      });
    };
    if (HasText(shown, kTitle)) return;
    for (const char* button : {"Let's go", "Not again today", "OK", "Close", "CloseShop", "LeaveLandView",
                               "Back to the title", "To the title", "Yes", "Leave"}) {
      if (canTap(button)) {
        game.Do(fmt::format("tap \"{}\"", button));
        break;
      }
    }
    game.Do("wait 0.5");
  }
  ADD_FAILURE() << "The title was not reached";
}

std::span<const Garbage> Garbages() { return kGarbage; }

bool BreakAll() { return std::getenv("LUMBROVANTER_BREAK_ALL") != nullptr; }

ProxiedJourney::ProxiedJourney(std::vector<std::string> serverArguments) : Journey(std::move(serverArguments)) {
  proxy.ForwardTo(server.Origin());
}

Game ProxiedJourney::LaunchThroughProxy(const std::string& profile, std::vector<std::string> arguments) {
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
