#pragma once

#include <array>
#include <string_view>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace vorn {

struct ExtClass {
  /// Bottom left, top left, top right, bottom right, as UiRect::WorldCorners gives them.
  using Corners = std::array<Vec3, 4>;

  /// The root itself, or the first object below it, depth first and hidden or not, with exactly this name.
  static Ref<Object> SearchForTransform(Object& root, std::string_view name) {
    return root.Search([&](Object& node) { return node.name == name; }, Hidden::Include);
  }

  /// That object's first T, or with T = Object the object itself.
  template <class T>
  static Ref<T> GetSearchComponent(Object& root, std::string_view name) {
    const Ref node = SearchForTransform(root, name);
    if constexpr (std::is_same_v<T, Object>) {
      return node;
    } else {
      return node ? node->template Get<T>() : nullptr;
    }
  }

  /// Edges, not a size: x is the left, y the top, `width` the right and `height` the bottom one.
  static Rect GetCornersRect(const Corners& a, const Corners& b) { return {a[0].x, a[1].y, b[2].x, b[3].y}; }
  static Rect GetCornersRect(const Corners& corners) { return GetCornersRect(corners, corners); }

  /// For a rectangle from GetCornersRect. The edges count as inside.
  static bool PointInRect(const Rect& edges, Vec2 point) {
    return edges.x <= point.x && point.x <= edges.width && edges.height <= point.y && point.y <= edges.y;
  }
};

/// Lets a button destroy an object.
class DestroySelf : public Component {
 public:
  void Btn_Destroy(Ref<Object> target) {
    if (target) target->Destroy();
  }
};

}  // namespace vorn
