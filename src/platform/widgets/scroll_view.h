#pragma once

#include <optional>

#include "platform/widgets/graphic.h"
#include "platform/widgets/pointer.h"

namespace vorn {

/// Drags `content` about inside its own rectangle, with inertia; the wheel scrolls it too.
class ScrollView : public PointerTarget {
 public:
  ScrollView() : rect(object.GetOrAdd<UiRect>()) {}

  UiRect& rect;
  /// A child. While it is smaller than the view, its pivot says where it rests.
  Ref<UiRect> content;
  bool horizontal = false, vertical = true;
  /// Shows along its parent which part is in view, and is hidden while everything is.
  Ref<Graphic> thumb;

  /// (0, 0) shows the content's bottom left.
  Vec2 NormalizedPosition() const;
  /// Lays the content out first, so it may just have been filled.
  void SetNormalizedPosition(Vec2 position);
  /// Scrolls as little as it takes to show a widget of the content.
  void Reveal(const UiRect& widget);

  std::string_view Kind() const override { return "scroll"; }

 protected:
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void UpdateLook() override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  /// How much larger the content is than the view.
  Vec2 Excess() const { return glm::max(content->Size() - rect.Size(), 0.0f); }
  /// From the content's bottom left to the view's.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 Clamped(Vec2 offset) const;
  void JumpTo(Vec2 offset);
  void Coast(float seconds);
  void PlaceThumb();

  std::optional<int> finger;
  Vec2 draggedThisFrame;
  Vec2 velocity;
  Vec2 wheelDebt;  ///< What the wheel has asked for and the view has yet to glide.
};

}  // namespace vorn
