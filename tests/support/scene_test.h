#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"
#include "platform/scene/templates.h"
#include "support/temp_folder.h"

namespace vorn {

/// An empty scene with a stepped clock, a seeded random source, empty local settings and a data folder of its own.
/// The fixture can own handlers: `signal.Connect(*this, ...)`. An error in the log that the test does not take fails
/// it.
class SceneTest : public testing::Test, public Tracked {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  SceneTest();
  ~SceneTest() override;

  static void Step(int frames = 1);
  /// Steps through that much time at once.
  static void Pass(float seconds);
  /// Steps, letting real time pass for sockets and threads, until `done`; false after `realSeconds`.
  [[nodiscard]] static bool StepUntil(const std::function<bool()>& done, float realSeconds = 20);

  /// A component on a new object of its own, with `configure` run before its hooks.
  template <class T>
  static T& Make(const std::function<void(T&)>& configure = {}) {
    T* component = nullptr;
    Assemble([&] {
      component = &Object::Create("Test").Add<T>();
      if (configure) configure(*component);
    });
    return *component;
  }

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  /// The warnings logged since the last call.
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
  /// Whether any line so far, of any level, contains the text.
  bool Logged(std::string_view text) const { return wholeLog.find(text) != std::string::npos; }
  /// Every line so far, each ending in a break.
  const std::string& WholeLog() const { return wholeLog; }

  TempFolder dataFolder;

 private:
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::string wholeLog;
};

}  // namespace vorn
