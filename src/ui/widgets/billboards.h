#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/widgets/graphic.h"

// Things in the world that turn with, or toward, a camera or another object.
namespace vorn {

/// A player's name tag, which faces the screen. It keeps the size in the world that it was made with while that looks
/// readable, but never looks smaller or larger on screen than `kShown` (shares of the view's height): it shrinks close
/// to the camera and grows far from it, upward from its lower edge.
class BillboardForNameLabel : public Component {
 public:
  static constexpr Vec2 kShown{0.025f, 0.04f};

  Ref<Picture> background;
  Ref<Label> text;

  /// Fits the background to the name; an empty name shows no background.
  void MakeNameLabel(std::string userName);
  /// Stands the tag a little over `top`, a height in its parent's units, whatever the parent's scale.
  void StandAbove(float top);
  const std::string& GetUserName() const { return text->text; }

 private:
  void OnLateFrame() override;
  /// Takes the scale and place that the tag was made with, once.
  void Remember();
  void KeepReadable(const Camera& camera);

  float madeScale = 0;
  Vec3 madePosition;
};

/// Turns as the land view's camera does.
class BillboardFor3DUI : public Component {
 public:
  /// The land view sets it.
  static inline Ref<Object> purchaseExplorer;

 private:
  void OnLateFrame() override;
};

/// Faces its target, and switches itself off without one.
class LookRotation : public Component {
 public:
  Ref<Object> target;

 private:
  void OnFrame() override;
};

/// Takes its target's rotation, and switches itself off without one.
class TargetRotation : public Component {
 public:
  Ref<Object> target;

 private:
  void OnFrame() override;
};

/// Faces the main camera.
class LookRotationMain : public Component {
 public:
  Ref<Camera> mainCam;

  void SetCamera() { mainCam = Camera::Main(); }

 private:
  void OnStart() override { SetCamera(); }
  void OnFrame() override;
};

/// Turns as the main camera does, to the nearest quarter turn about each axis.
class PopUpLookRotation : public Component {
 public:
  Ref<Camera> camera;

  void SetCamera() { camera = Camera::Main(); }

 private:
  void OnFrame() override;
};

}  // namespace vorn
