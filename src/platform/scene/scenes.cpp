/*
 * Keeps the registered scenes and at most one pending request, and switches scenes when Advance
 * runs. Load, LoadNow and LoadAsync all fill the same slot, so a later request replaces one still
 * waiting. Runtime::Step calls Advance before its phases, which keeps an ordinary change out of
 * the middle of a frame.
 */
#include "platform/scene/scenes.h"

#include "platform/log/log.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace vorn {
namespace {

struct Scene {
  std::string name;
  std::function<void()> build;
};

struct Pending {
  int index;
  std::shared_ptr<SceneLoad> load;
};

std::vector<Scene> scenes;
std::optional<Pending> pending;
int current = -1;

int IndexOf(std::string_view name) {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  if (found != scenes.end()) return static_cast<int>(found - scenes.begin());
  Log::Error("There is no scene \"{}\"", name);
  return -1;
}

void Activate(int index) {
  World::Get().DestroyScene(World::Survivors::Kept);
  World::Guard(nullptr, Scenes::OnUnloaded());
  // Set between the two signals: OnUnloaded handlers still see the old scene as current, while the
  // build function and OnLoaded handlers see the new one.
  current = index;
  Assemble(scenes[index].build);
  World::Guard(nullptr, Scenes::OnLoaded());
}

}  // namespace

// A name that is already registered has its entry replaced in place, so scene indices stay valid.
void Scenes::Register(std::string name, std::function<void()> build) {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  (found == scenes.end() ? scenes.emplace_back() : *found) = {std::move(name), std::move(build)};
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  names.reserve(scenes.size());
  for (const Scene& scene : scenes) names.push_back(scene.name);
  return names;
}

bool Scenes::Load(std::string_view name) {
  const int index = IndexOf(name);
  return index >= 0 && Load(index);
}

bool Scenes::Load(int index) {
  if (index < 0 || index >= std::ssize(scenes)) {
    Log::Error("There is no scene {}", index);
    return false;
  }
  pending = {index, std::make_shared<SceneLoad>(SceneLoad{.progress = SceneLoad::kReady})};
  return true;
}

bool Scenes::LoadNow(std::string_view name) {
  if (!Load(name)) return false;
  // Load has set the progress to ready, so this call does not spend a frame waiting.
  Advance();
  return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  if (!Load(name)) return nullptr;
  // Starting from 0 costs one more Advance: asked for during frame 10, the load becomes ready in
  // frame 11 and can activate in frame 12.
  pending->load->progress = 0;
  return pending->load;
}

const std::string& Scenes::CurrentName() {
  static const std::string kNone;
  return current < 0 ? kNone : scenes[current].name;
}

int Scenes::CurrentIndex() { return current; }

Signal<>& Scenes::OnUnloaded() {
  static Signal<> signal;
  return signal;
}

Signal<>& Scenes::OnLoaded() {
  static Signal<> signal;
  return signal;
}

void Scenes::Advance() {
  if (!pending) return;
  // A scene is code, so there is nothing to read: it is ready one frame after it was asked for.
  if (std::exchange(pending->load->progress, SceneLoad::kReady) < SceneLoad::kReady) return;
  if (!pending->load->allowActivation) return;
  // The slot is emptied before activation, so a Load called while the new scene is being built
  // stays pending for a later Advance.
  const Pending next = *std::exchange(pending, std::nullopt);
  Activate(next.index);
  next.load->progress = 1;
  next.load->done = true;
}

// The registered scenes stay, so they can be loaded again after a shutdown.
void Scenes::Forget() {
  pending.reset();
  current = -1;
}

}  // namespace vorn
