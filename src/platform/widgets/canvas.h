#pragma once

#include "platform/widgets/ui_rect.h"

namespace vorn {

/// The root of a tree of widgets, drawn in tree order. While disabled, nothing below it is drawn or hit; a canvas
/// inside another only adds that switch.
class Canvas final : public Component {
 public:
  enum class Space {
    Screen,  ///< Fills the window, scaled so that `referenceSize` fits into it.
    World,   ///< Stands in the scene at its object's pose, readable from -z, for the cameras that see its layer.
  };

  Canvas();

  UiRect& rect;
  Space space = Space::Screen;
  Vec2 referenceSize{1920, 1080};
  /// Higher is drawn later and hit first.
  int sortOrder = 0;

  /// Pixels per canvas unit.
  float ScaleFactor() const;
  /// Gives a screen canvas the window's size now; every frame does so anyway.
  void FitToScreen();

  /// The outermost canvas on or above an object.
  static Canvas* Of(const Object& object);
  /// The live outermost canvases of that space, lowest `sortOrder` first and then oldest first.
  static std::vector<Canvas*> Roots(Space space);
};

/// Settings for all the widgets on and below its object.
class UiGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRays = true;
};

/// Clips drawing and hits below its object to the object's rectangle.
class UiMask final : public Component {
 public:
  /// Rounds the drawing on a screen canvas.
  float cornerRadius = 0;
};

}  // namespace vorn
