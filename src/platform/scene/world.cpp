/*
 * Takes components through their hooks and destroys objects in stages. Welcome refreshes a new
 * component at once or holds it until EndAssembly; Refresh compares what a component should be
 * with what it is and runs the hooks due. Components going live for the first time wait in
 * `unstarted` for their start hook, then sit in a list for each frame hook they want. Destruction
 * runs the last hooks, unlinks, and parks the memory until FreeDestroyed, since the destroyed
 * component's own code may still be on the stack.
 */
#include "platform/scene/world.h"

#include "platform/log/log.h"
#include "platform/log/type_name.h"

namespace vorn {

World& World::Get() {
  static auto& world = *new World;  // Never destroyed: no hook or destructor may run after the libraries have gone.
  return world;
}

void World::Report(const Component* culprit, const std::exception& error) {
  if (!culprit) return Log::Error("{}", error.what());
  Log::Error("{} ({} on \"{}\")", error.what(), TypeName(typeid(*culprit)), culprit->object.name);
}

void World::Welcome(Component& component) {
  component.held = assemblyDepth > 0;
  if (component.held) {
    held.emplace_back(component);
  } else {
    Refresh(component);
  }
}

void World::EndAssembly() {
  if (--assemblyDepth > 0) return;
  // Taken out first, since a hook may run an assembly of its own, which fills `held` anew.
  const auto batch = std::exchange(held, {});
  for (Component* component : batch) {
    if (component) component->held = false;
  }
  Refresh(batch);
}

void World::Unheld(const std::function<void()>& build) {
  // Its destructor puts the outer assembly back even if `build` throws.
  struct Resume {
    World& world;
    int depth;
    std::vector<Ref<Component>> held;
    ~Resume() {
      world.assemblyDepth = depth;
      world.held = std::move(held);
    }
  } resume{*this, std::exchange(assemblyDepth, 0), std::exchange(held, {})};
  build();
}

void World::Create(Component& component) {
  if (component.created || component.held || component.dying || !component.object.active) return;
  component.created = true;
  Guard(&component, [&] { component.OnCreate(); });
}

void World::Refresh(std::span<const Ref<Component>> batch) {
  for (Component* component : batch) {
    if (component) Create(*component);
  }
  for (Component* component : batch) {
    if (component) Refresh(*component);
  }
}

void World::Refresh(Component& component) {
  Create(component);
  if (!component.object.active) component.StopAllRoutines();
  const bool live = component.created && component.enabled && component.object.active && !component.dying;
  // Hooks run only on a change, and `live` is updated before they do, so a nested Refresh compares
  // against the new state.
  if (std::exchange(component.live, live) == live) return;
  if (live && component.started) List(component);
  if (live && !component.started) unstarted.emplace_back(component);
  Guard(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::List(Component& component) {
  for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
    if (!component.unwanted[hook] && !std::exchange(component.listed[hook], true)) hooked[hook].emplace_back(component);
  }
}

void World::RunStarts() {
  // A start hook may add to the list, or ask for the rest of it to be run.
  while (nextToStart < unstarted.size()) {
    Component* component = unstarted[nextToStart++];
    // A component disabled and enabled again before its start is in the list twice; `started` lets
    // only the first entry through. One that is not live now is listed again when it goes live.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    List(*component);
    Guard(component, [&] { component->OnStart(); });
  }
  unstarted.clear();
  nextToStart = 0;
}

void World::RunHooks(Component::FrameHook hook, void (Component::*call)()) {
  RunStarts();
  auto& list = hooked[hook];
  // The count is fixed, so components listed by a hook wait for the next pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (Component* component = list[i]; component && component->live) Guard(component, [&] { (component->*call)(); });
  }
  // Clearing `listed` lets List add the component again when it next goes live.
  std::erase_if(list, [&](Component* component) {
    return !component || !(component->listed[hook] = component->live && !component->unwanted[hook]);
  });
}

void World::RunQuitHooks() {
  for (Component* component : Object::FindAllOfType<Component>()) {
    if (component && component->created) Guard(component, [&] { component->OnQuit(); });
  }
}

void World::RunLastHooks(std::span<Component* const> components) {
  // All are marked before the first hook, so no hook can bring another of them to life. The
  // disable hooks then come before the first destroy hook.
  for (Component* component : components) component->dying = true;
  for (Component* component : components) {
    component->StopAllRoutines();
    component->CancelCalls();
    Refresh(*component);
  }
  for (Component* component : components) {
    if (component->created) Guard(component, [&] { component->OnDestroy(); });
  }
}

void World::Destroy(Component& component) {
  if (component.dying) return;
  RunLastHooks(std::array{&component});
  component.EndLifetime();
  auto& owned = component.object.components;
  const auto found = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
  deadComponents.push_back(std::move(*found));
  owned.erase(found);
}

void World::Destroy(Object& object) { DestroyTrees(std::array{&object}); }

void World::DestroyTrees(std::span<Object* const> tops) {
  std::vector<Object*> accepted;
  std::vector<Component*> components;
  for (Object* top : tops) {
    // A top that lies under an earlier one was already marked by that one's search.
    if (top->dying) continue;
    accepted.push_back(top);
    top->Search(
        [&](Object& object) {
          object.dying = true;
          for (const auto& component : object.components) {
            if (!component->dying) components.push_back(component.get());
          }
          return false;
        },
        Hidden::Include);
  }
  RunLastHooks(components);
  for (auto top = accepted.rbegin(); top != accepted.rend(); ++top) Bury(**top);
}

void World::Bury(Object& object) {
  if (!object.Alive()) return;
  // Whatever the last hooks added here has not had its own yet.
  for (size_t i = object.components.size(); i-- > 0;) {
    if (i < object.components.size()) Destroy(*object.components[i]);
  }
  object.watched = false;
  while (!object.children.empty()) {
    Object& child = *object.children.back();
    // A dying child has had its last hooks; one added by such a hook has not, and takes the full
    // way.
    child.dying ? Bury(child) : Destroy(child);
  }
  object.Unlink();
  object.parent = nullptr;
  object.active = false;
  object.EndLifetime();
  for (const auto& component : object.components) component->EndLifetime();

  // The last object takes the freed place: removing index 1 of 5 moves the one at 4 to 1 and
  // updates its worldIndex.
  objects.back()->worldIndex = object.worldIndex;
  std::swap(objects[object.worldIndex], objects.back());
  deadObjects.push_back(std::move(objects.back()));
  objects.pop_back();
}

void World::DestroyScene(Survivors survivors) {
  // Destroy hooks may make objects, which belong to the old scene too.
  while (true) {
    std::vector<Object*> leaving = roots;
    std::erase_if(leaving, [&](Object* root) { return root->dying || (root->kept && survivors == Survivors::Kept); });
    if (leaving.empty()) return;
    DestroyTrees(leaving);
  }
}

void World::DestroyDoomed() {
  for (Component* component : std::exchange(doomedComponents, {})) {
    if (component) Destroy(*component);
  }
  for (size_t i = 0; i < doomedObjects.size(); ++i) {
    // A copy, since a destroy hook may add to the list and move its storage.
    if (const Doomed doomed = doomedObjects[i]; doomed.object && doomed.time <= Time::Now()) Destroy(*doomed.object);
  }
  std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
}

void World::FreeDestroyed() {
  // The members are emptied before the destructors run, so one that touches them finds valid
  // lists.
  std::exchange(deadComponents, {});
  std::exchange(deadObjects, {});
}

}  // namespace vorn
