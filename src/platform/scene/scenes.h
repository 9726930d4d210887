#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/signal.h"

namespace vorn {

/// A scene on its way in; see Scenes::LoadAsync.
struct SceneLoad {
  /// Where `progress` waits while activation is held.
  static constexpr float kReady = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool done = false;
};

/// One scene is loaded at a time. The old one is gone, but for the objects kept across scenes, before the new one's
/// function runs. Asking for an unknown scene logs an error and changes nothing.
struct Scenes {
  /// A scene's index is its place in the order of registration.
  static void Register(std::string name, std::function<void()> build);
  static std::vector<std::string> Names();

  /// The change happens before the next frame, so the caller finishes in the old scene. The last request wins.
  static bool Load(std::string_view name);
  static bool Load(int index);
  /// For start-up and tests: not from inside a frame.
  static bool LoadNow(std::string_view name);
  /// Null for an unknown scene.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  /// Empty and -1 before the first load.
  static const std::string& CurrentName();
  static int CurrentIndex();
  static int LoadedCount() { return CurrentIndex() >= 0 ? 1 : 0; }

  /// When the old scene is gone, before the new one's function runs.
  static Signal<>& OnUnloaded();
  /// After the new scene's create and enable hooks, before its start hooks.
  static Signal<>& OnLoaded();

 private:
  friend class Runtime;
  static void Advance();
  static void Forget();
};

}  // namespace vorn
