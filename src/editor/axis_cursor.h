#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

namespace vorn {

class VornLinkObject;
class AxisCursor;

/// One handle of the picture-panel gizmo: an arrow, a scale handle or a ring, with a collider for the pointer.
class NewAxisHandler : public Component {
 public:
  enum class Axis : int32_t { None, X, Y, Z, Scale, ScaleX, ScaleY, ScaleZ, RotateX, RotateY, RotateZ };

  /// What a handle does with the pointer, chosen by its kind.
  class AxisClass {
   public:
    virtual ~AxisClass() = default;
    virtual void OnDrag(AxisCursor&) {}
    virtual void OnClick(AxisCursor&) {}
    virtual void OnStartClick(AxisCursor&) {}
  };
  static std::unique_ptr<AxisClass> MakeAxisClass(Axis kind);
  static bool IsRotate(Axis kind) { return kind >= Axis::RotateX && kind <= Axis::RotateZ; }

  Axis axis = Axis::None;
  Ref<AxisCursor> axisManager;
  /// The handle's outline.
  Ref<Outline> highlight;
  std::unique_ptr<AxisClass> axisClass;

  bool onDown() const { return OnDown; }
  /// True is refused while another handle is held.
  void onDown(bool down);

  void OnSelect(Axis _axis);
  void EnableMaterial();
  void DisableMaterial();
  void HighlightMaterial() { SetHighlight(true); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PointerDown();
  void PointerUp();
  void PointerOver(bool over);
  void SetHighlight(bool on);
  void GiveMaterial(int entry);

  bool OnDown = false;
};

/// The picture-panel gizmo. A selected panel hangs under it; moving it moves the panel, and its scale handles drive
/// the scale of the panel's canvas.
class AxisCursor : public Component {
 public:
  using Axis = NewAxisHandler::Axis;
  static constexpr const char* kTemplate = "UI(3D)/AxisCursor3";
  /// The box that a panel is kept in: x and z from -4 to 4, y from 0 to 16.
  static constexpr float kHalfSide = 4, kTop = 16;
  static constexpr float kMinScale = 0.2f, kMaxScale = 2.0f;
  static constexpr float kRestingOrigin = 0.13f;

  Ref<VornLinkObject> target;
  std::vector<Ref<Button>> rotateButtonX, rotateButtonY, rotateButtonZ;
  Ref<Object> scaleOrigin;
  /// One a kind of handle; entry 0 is the look of every handle while one is dragged.
  std::vector<MaterialPtr> mats;
  Signal<Axis> OnSelect;
  bool onClicking = false;
  float cameraDistance = 15;
  float moveValue = 1;
  float scaleValue = 0.015f;
  Vec3 prePos{0};
  Vec3 disPos{0};
  RoutineHandle dragRoutine;
  float scaleFactorX = 1, scaleFactorY = 1;
  float effectFactor = 0.15f;
  /// The camera that turns the pointer into a world point; the main camera when unset.
  Ref<Camera> camera;

  void UnSelect();
  bool InPointerOver3DObject() const;
  bool IsPointerOverUIObject() const;
  void StartClickMove();
  void StartClickScale();
  void StartClickScaleAll();
  void MoveX() { MoveAlong(0); }
  void MoveY() { MoveAlong(1); }
  void MoveZ() { MoveAlong(2); }
  void Scale();
  void ScaleX();
  void ScaleY();
  void ScaleZ();
  void RotateX() { Turn({1, 0, 0}, -90); }
  void RotateY() { Turn({0, 1, 0}, -90); }
  void RotateZ() { Turn({0, 0, 1}, -90); }
  void CheckImageState();
  void UpdateScale();
  void RotateButtonAddListener(Button& bt, Vec3 dir, float value);

  /// How far the panel reaches from its middle along a world axis (0 x, 1 y, 2 z), at the present factors.
  float Extent(int axis) const;
  /// The pointer where the drag routines read it, in pixels.
  static Vec2 PointerPosition();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void MoveAlong(int axis);
  void Turn(Vec3 worldAxis, float degrees);
  /// Clamps the factors and gives them to the canvas.
  void ApplyFactors();
  void ReadFactors();
  Routine DragRoutine(bool scaleAll, bool scaling);
  Ref<Camera> EyeCamera() const;
};

/// Colours a rotate button while the pointer is over it.
class AxisRotate : public Component {
 public:
  static constexpr Color kOverColor{1, 0.92156863f, 0.015686275f, 1};
  std::vector<Ref<Picture>> targetImage;
  std::vector<Ref<Label>> targetText;
  Color baseColor = kWhite;

  void Paint(bool over);

 private:
  void OnCreate() override;
};

/// A flat indicator of a node's turn: three end markers round a middle, joined to it by bars.
class XYZAxisUI : public Component {
 public:
  Ref<Object> target;
  Ref<UiRect> x, y, z;
  Ref<UiRect> line, lineX, lineY, lineZ;
  float radius = 100;
  float lineWidth = 1;
  float lineLength = 1;

  /// Places the markers and bars for the target's present turn.
  void Refresh();

 private:
  void OnStart() override;
  void OnFrame() override { Refresh(); }
};

/// A simple handle that drags its whole hierarchy along one direction, within the editing box.
class AxisHandler : public Component {
 public:
  Vec3 axisDir{1, 0, 0};
  float dragSpeed = 30;
  bool isDragging = false;
  /// The handle being dragged, among all of them; 0 for none.
  static inline intptr_t activedHandler = 0;
  Ref<Object> mainCamera;

  void BeginDrag(bool primaryButton);
  /// One drag event with the pointer's movement on the "Mouse X" and "Mouse Y" axes.
  void Drag(float mx, float my, float frameSeconds);
  void EndDrag();
  /// The step along `axisDir` for a pointer movement, seen from a camera looking along `cameraForward`.
  float DragValue(float mx, float my, Vec3 cameraForward) const;

 private:
  void OnStart() override;
  void OnDestroy() override;
  intptr_t Identity() const { return reinterpret_cast<intptr_t>(this); }
};

/// Keeps the main camera at hand.
class AxisXYZ : public Component {
 public:
  Ref<Camera> mainCam;

 private:
  void OnStart() override { Find(); }
  void OnFrame() override {
    if (!mainCam) Find();
  }
  void Find();
};

}  // namespace vorn
