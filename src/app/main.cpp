/*
 * Starts the game, runs its frames and shuts it down. The options are parsed first; Play then
 * locks the profile, opens files, window and sound, joins the local server if one is needed, loads
 * the first scene and hands over to RunFrames. An exception from Play is logged and becomes exit
 * code 1, and the shutdown calls in main run either way.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include "app/device_keeper.h"
#include "app/home_server.h"
#include "app/options.h"
#include "app/script/script_driver.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "platform/device/screen.h"
#include "platform/http/http.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "scenes/catalogue.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

void OpenProfile(const Options& options) {
  const Path folder = options.ProfileFolder();
  Log::OpenFile(folder / "game.log");
  LocalSettings::Open(folder / "settings.json");
  Device::Configure({.dataFolder = folder, .headless = options.headless});
  Language::Settle();
  if (!options.language.empty()) Language::Set(options.language == "ko" ? Language::kKorean : Language::kEnglish);
  Links::latest = options.link;
}

void RunFrames(const Options& options, ScriptDriver* script) {
  for (Clock::time_point last = Clock::now(), due = last; !Runtime::QuitRequested();) {
    // At 50 frames a second, a frame planned for 100 ms that wakes at 103 is followed by one at
    // 120, not 123. If its work lasts until 135, the next one is due at 135.
    const Duration frameLength(1.0f / static_cast<float>(Time::targetFrameRate));
    const bool hurry = options.fast && !(script && script->IsIdle());
    // Frames are timed from the plan, so that oversleeping does not lower the rate; a slow one is not made up for.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(frameLength), Clock::now());
    // A fast run does not sleep, except while its script waits for input: then it keeps the normal
    // pace instead of spinning.
    if (hurry) due = Clock::now();
    std::this_thread::sleep_until(due);

    const Clock::time_point start = Clock::now();
    const Duration passed = start - std::exchange(last, start);
    InputFeed::PumpWindowEvents();
    // A fast run advances by one planned frame length, however little real time has passed.
    Runtime::Step((options.fast ? frameLength : passed).count());
    // The measured time starts after the sleep, so waiting for the next frame does not count as
    // cost.
    if (script) script->stats.Add(Duration(Clock::now() - start).count(), Graphics::LastFrame());
  }
}

int Play(const Options& options) {
  // Held until Play returns. It is taken before OpenProfile, so that a second player does not
  // touch the log and settings of a running one.
  const auto profileLock = FileLock::TryTake(options.ProfileFolder() / "profile.lock", FileLock::Mode::Exclusive);
  if (!profileLock) {
    // A second start that brings a link passes it to the running game and ends as a success.
    if (!options.link.empty() && Links::HandOver(options.ProfileFolder(), options.link)) return 0;
    throw std::runtime_error(fmt::format(
        "The profile \"{}\" is being played already; start a second player with --profile NAME", options.profile));
  }
  OpenProfile(options);

  // The server starts while the window opens.
  std::optional<HomeServer> server;
  if (buildSettings.apiHost.empty()) server.emplace(options.dataFolder);
  const std::string firstScene = options.scene.empty() ? kTitleScene : options.scene;
  if (firstScene == kTitleScene) Screen::SetOrientation(Orientation::Portrait);
  Screen::Open(options.headless);
  if (!options.headless) Audio::Open();
  RegisterCatalogue();
  FillMediaCache();
  // Join has to come before ConfigureHttp, because the certificate file may be one of the settings
  // that it takes from the server.
  if (server) server->Join();
  ConfigureHttp({.caFile = buildSettings.caFile});

  Object& device = Object::Create("Device");
  device.Add<DeviceKeeper>();
  ScriptDriver* script = options.script.empty() ? nullptr : &device.Add<ScriptDriver>(options.script);
  if (!Scenes::LoadNow(firstScene)) return 1;
  RunFrames(options, script);
  return script && script->Failed() ? 1 : 0;
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
  using namespace vorn;
  // Writing to a closed pipe or socket then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  Options options;
  if (const auto exitCode = options.Parse(argc, argv)) return *exitCode;

  int exitCode = 1;
  try {
    exitCode = Play(options);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  Runtime::Shutdown();
  Audio::Close();
  Screen::Close();
  return exitCode;
}
