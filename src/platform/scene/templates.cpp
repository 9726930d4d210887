/*
 * Keeps recipes by path and makes objects from them. Instantiate fills and places the copy inside
 * Assemble, so its create hooks already see the final fields and position.
 */
#include "platform/scene/templates.h"

#include <map>

#include "platform/scene/world.h"

namespace vorn {
namespace {

std::map<std::string, Template, std::less<>>& Registry() {
  static auto& registry = *new std::map<std::string, Template, std::less<>>;
  return registry;
}

}  // namespace

bool IsAssembling() { return World::Get().assemblyDepth > 0; }

void Assemble(const std::function<void()>& build) {
  ++World::Get().assemblyDepth;
  // Guard catches a std::exception from `build`, so EndAssembly still runs and the depth stays
  // balanced.
  World::Guard(nullptr, build);
  World::Get().EndAssembly();
}

void BuildNow(const std::function<void()>& build) { World::Get().Unheld(build); }

void Templates::Register(std::string path, std::function<void(Object&)> build) {
  // "ui/Row" is named "Row". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
  // Registering a path again replaces its recipe.
  Registry()[std::move(path)] = std::move(recipe);
}

const Template* Templates::Find(std::string_view path) {
  const auto found = Registry().find(path);
  return found == Registry().end() ? nullptr : &found->second;
}

Ref<Object> Instantiate(const Template& recipe, const Placement& placement) {
  if (!recipe) return nullptr;
  const Ref copy = Object::Create(recipe.name + kCopySuffix, placement.parent);
  Assemble([&] {
    recipe.build(*copy);
    if (placement.position) copy->SetPosition(*placement.position);
    if (placement.rotation) copy->SetRotation(*placement.rotation);
  });
  return copy;
}

Ref<Object> Instantiate(std::string_view path, const Placement& placement) {
  const Template* recipe = Templates::Find(path);
  return recipe ? Instantiate(*recipe, placement) : nullptr;
}

}  // namespace vorn
