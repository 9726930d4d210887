#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/object.h"

namespace vorn {

inline constexpr const char* kCopySuffix = "(Clone)";

/// Runs `build` with hooks held back: all its objects exist and all their fields are set before the first create hook.
/// Create hooks, and then enable hooks, run in the order the components were added. Nested calls end with the
/// outermost.
void Assemble(const std::function<void()>& build);
/// Runs `build` with the hooks of its objects at once, even inside an assembly: for a scene of its own that is made,
/// used and destroyed at once, such as a photo studio. The running assembly holds its own objects back as before.
void BuildNow(const std::function<void()>& build);

/// A recipe for an object: a function that fills in an empty one. A component that makes list rows or effects takes one
/// as a field.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Where a new copy goes. Position and rotation are in the world, and replace the template's own.
struct Placement {
  Object* parent = nullptr;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

/// The templates that can be asked for by resource path.
struct Templates {
  /// The template's name is the path's last segment.
  static void Register(std::string path, std::function<void(Object&)> build);
  /// Null for an unknown path.
  static const Template* Find(std::string_view path);
};

/// Makes a copy, named after the template plus "(Clone)", and runs its create hooks. A missing template gives nothing.
Ref<Object> Instantiate(const Template& recipe, const Placement& placement = {});
Ref<Object> Instantiate(std::string_view path, const Placement& placement = {});

}  // namespace vorn
