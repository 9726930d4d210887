#pragma once

#include <string>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/object.h"

namespace vorn {

/// A control or label that the player can see: live, not transparent, and at least partly on screen and unmasked.
struct VisibleWidget {
  Ref<Object> object;
  std::string kind;  ///< "button", "toggle", "field", "label" and so on. Icons are not listed.
  /// As shown, so without tags and with a password masked. A control's is that of its first label that is no icon.
  std::string text;
  Rect screenRect;  ///< The part that shows.
  bool interactable = false;
  /// A tap at its centre reaches it, or for a label, the control that it lies in.
  bool reachable = false;
};

/// In drawing order, those in the world included.
std::vector<VisibleWidget> SurveyWidgets();

}  // namespace vorn
