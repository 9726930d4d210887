#include "support/scene_test.h"

#include <thread>

#include "core/build_settings.h"
#include "core/language.h"
#include "platform/device/device.h"
#include "platform/math/random.h"
#include "platform/storage/local_settings.h"

namespace vorn {

SceneTest::SceneTest() {
  Random() = RandomSource(1);
  LocalSettings::Open({});
  Device::Configure({.dataFolder = dataFolder.path, .headless = true});
  buildSettings = {};
  Language::code = Language::kEnglish;
  Log::SetListener([this](LogLevel level, std::string_view line) {
    wholeLog.append(line).append("\n");
    if (level == LogLevel::Error) errors.emplace_back(line);
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
}

SceneTest::~SceneTest() {
  EndLifetime();
  Runtime::Shutdown();
  Log::SetListener({});
  for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void SceneTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) Runtime::Step(kFrame);
}

void SceneTest::Pass(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool SceneTest::StepUntil(const std::function<bool()>& done, float realSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<float>(realSeconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace vorn
