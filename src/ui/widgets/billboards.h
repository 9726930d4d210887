#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/widgets/graphic.h"

// Things in the world that turn with, or toward, a camera or another object.
namespace vorn {

/// A player's name tag, which faces the screen.
class BillboardForNameLabel : public Component {
 public:
  Ref<Picture> background;
  Ref<Label> text;

  /// Fits the background to the name; an empty name shows no background.
  void MakeNameLabel(std::string userName);
  /// Stands the tag a little over `top`, a height in its parent's units, whatever the parent's scale.
  void StandAbove(float top);
  const std::string& GetUserName() const { return text->text; }

 private:
  void OnLateFrame() override;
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
