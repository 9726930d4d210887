#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/templates.h"
#include "ui/bubbles/bubbles.h"

namespace vorn {

/// Owns the speech bubbles: at most one of each kind over a target. A kind whose template is missing shows nothing.
class EmoticonManager : public Manager<EmoticonManager> {
 public:
  Template bubbleImageObject, bubbleSliderObject;

  /// The play camera raises this after each step of its zoom.
  static inline Signal<> OnCameraScaleChanged;
  /// A walk's bar has filled.
  Signal<> onPicnicComplete;

  void PopupBubbleText(std::string message, Object& target);
  void PopupBubbleTextMyWorld(std::string message, Object& target);
  /// `path` names a sprite among the resources. A new picture in a shown bubble does not lengthen its time.
  void PopupBubbleImage(std::string_view path, Object& target);
  void RemoveBubbleImage(Object& target);
  void PopupBubbleSlider(Object& target);

 private:
  template <class Bubble>
  using ByTarget = std::vector<std::pair<Ref<Object>, Ref<Bubble>>>;

  /// The target's own bubble, made or shown, and in front of the others.
  template <class Bubble>
  Ref<Bubble> Own(ByTarget<Bubble>& list, Object& target, const Template* recipe);
  void BringToFront(Object& bubble);

  ByTarget<BubbleText> msgCallerList;
  ByTarget<MyWorldBubbleText> msgCallerListMyWorld;
  ByTarget<BubbleImage> imgCallerList;
  ByTarget<BubbleSlider> sliderCallerList;
};

}  // namespace vorn
