#pragma once

#include <gtest/gtest.h>

#include "platform/device/process.h"
#include "platform/image/image.h"
#include "platform/json/json.h"
#include "support/local_server.h"

namespace vorn {

/// The real game program, headless, driven step by step. A step that fails throws, with what was on screen.
class Game {
 public:
  /// `arguments` are added to its command line.
  Game(const Path& dataFolder, const std::string& profile, std::vector<std::string> arguments);
  /// Ends the script, and fails the test unless the game then exits cleanly with no error in its log left untaken.
  ~Game();

  /// Plays steps, one a line, and gives the lines that they printed.
  std::vector<std::string> Do(std::string_view steps) { return Send(steps), Collect(); }
  /// Do in two halves, so that another game can watch meanwhile.
  void Send(std::string_view steps);
  std::vector<std::string> Collect();
  /// Plays the steps again and again until what they print passes `done`, and gives that. Throws after `seconds`.
  std::vector<std::string> DoUntil(std::string_view steps,
                                   const std::function<bool(const std::vector<std::string>&)>& done,
                                   float seconds = 30);

  /// Whether a visible widget's name or text contains this, right now.
  bool Shows(std::string_view text);
  /// Takes what a reward box or a treasure on the way gave, whose popup would cover the joystick.
  void CloseGifts();
  Vec3 Where();
  Json Stats() { return Json::Parse(Do("stats").at(0)); }
  /// A screenshot. With $LUMBROVANTER_SHOTS set to a folder, it is kept there as `name`.png.
  Image Shot(const std::string& name);

  /// As kill -9 does.
  void Kill() { process.reset(); }
  std::string LogText() const;
  /// The error lines of its log since the last call.
  std::vector<std::string> TakeErrors();

  const Path profileFolder;

 private:
  Path errorFile;
  size_t logRead = 0;
  std::optional<Process> process;
};

/// Steps that sign in as NAME@example.com, with an account made for it the first time, and stand in the zone.
std::string EnterSteps(std::string_view name, std::string_view zone = "zone-seoul");
/// Steps that put away the guide and the news, which a newcomer finds in a city.
inline constexpr std::string_view kSettleSteps = R"(
  expect "Let's go" 60
  tap "Let's go"
  expect "What's on today"
  tap "Not again today")";
/// The same in a Korean game.
inline constexpr std::string_view kSettleStepsKo = R"(
  expect "시작하기" 60
  tap "시작하기"
  expect "오늘은 그만 보기" 20
  tap "오늘은 그만 보기")";
/// Steps from the English title's menu, signed in, to a new document in the editor.
inline constexpr std::string_view kToTheEditorSteps = R"(
  expect "Where to today?" 60
  drag 0.5 0.3 0.5 0.6 0.3
  wait 1
  tap "Voxel editor"
  expect "New Voxel" 30)";

/// In the editor's first view, with the draw tool: draws a low box near the middle of the floor.
inline constexpr std::string_view kFloorBoxStep = "drag 0.45 0.48 0.55 0.5 0.5";

/// A server and a data folder of the test's own, so that journeys can run side by side.
class Journey : public testing::Test {
 protected:
  /// `serverArguments` are added to the server's command line.
  explicit Journey(std::vector<std::string> serverArguments = {}) : server(std::move(serverArguments)) {}

  /// In English unless `arguments` say otherwise. Add "--fast" when one player is all there is.
  Game Launch(const std::string& profile, std::vector<std::string> arguments = {});
  /// The id of the personal world of the player with that user name.
  std::string WorldOf(const std::string& name) const;

  LocalServer server;
  TempFolder dataFolder;
};

}  // namespace vorn
