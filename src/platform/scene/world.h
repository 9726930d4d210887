#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

// Inside of the scene runtime; game code uses Object, Component and Runtime.
namespace vorn {

/// Owns every object, and takes each component through its hooks.
class World {
 public:
  static World& Get();

  /// Runs game code. An error is logged under the name of `culprit`'s object, and the result is false.
  static bool Guard(const Component* culprit, auto&& work) {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      Report(culprit, error);
      return false;
    }
  }

  /// Takes in a new component: now, or when the running assembly ends.
  void Welcome(Component& component);
  /// Runs the create, enable or disable hooks that are due. In a batch, all create hooks come first.
  void Refresh(Component& component);
  void Refresh(std::span<const Ref<Component>> batch);
  void EndAssembly();
  /// Runs `build` with its objects' hooks at once, even inside an assembly; the assembly goes on afterwards.
  void Unheld(const std::function<void()>& build);

  void RunStarts();
  void RunFixedStepHooks() { RunHooks(Component::kFixedStep, &Component::OnFixedStep); }
  void RunFrameHooks() { RunHooks(Component::kFrame, &Component::OnFrame); }
  void RunLateFrameHooks() { RunHooks(Component::kLateFrame, &Component::OnLateFrame); }
  void RunQuitHooks();

  void Destroy(Component& component);
  void Destroy(Object& object);
  enum class Survivors { Kept, None };
  void DestroyScene(Survivors survivors);
  void DestroyDoomed();
  /// Only between frames, when no destroyed component's code can be on the stack.
  void FreeDestroyed();

  struct Doomed {
    Ref<Object> object;
    double time;
  };

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  std::vector<Doomed> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  Object* receiver = nullptr;  ///< The object of the component under construction.
  int assemblyDepth = 0;

 private:
  static void Report(const Component* culprit, const std::exception& error);
  void Create(Component& component);
  void List(Component& component);
  void RunHooks(Component::FrameHook hook, void (Component::*call)());
  void DestroyTrees(std::span<Object* const> tops);
  void RunLastHooks(std::span<Component* const> components);
  void Bury(Object& object);

  std::vector<Ref<Component>> held;
  std::vector<Ref<Component>> unstarted;
  size_t nextToStart = 0;
  std::vector<Ref<Component>> hooked[Component::kFrameHookCount];
  std::vector<std::unique_ptr<Object>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace vorn
