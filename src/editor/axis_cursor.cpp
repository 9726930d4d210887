/*
 * Drives the gizmo that moves, scales and turns a picture panel, along with some smaller
 * orientation and drag helpers. A press on a move or scale handle starts a routine on the shared
 * gizmo that writes the pointer's travel into `disPos` once a frame; while the handle is held, its
 * own frame step reads that travel through a strategy object chosen by its kind. Rotate handles
 * skip the routine and turn the panel at once by a quarter. `onClicking` ties the two sides
 * together: the press sets it, the release clears it, and the routine then resets the travel and
 * gives the handles their materials back. Scaling and turning end by pulling the panel back inside
 * the box, because both change how far it reaches.
 */
#include "editor/axis_cursor.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "platform/widgets/pointer.h"
#include "voxel/link_object.h"

namespace vorn {
namespace {

using Axis = NewAxisHandler::Axis;

/// Panels turn in quarter turns, so a direction read back from a rotation is one of the axes but for rounding; the
/// tests below compare its parts with exact zero.
Vec3 Snap(Vec3 direction) {
  for (int i = 0; i < 3; ++i) {
    for (const float whole : {-1.0f, 0.0f, 1.0f}) {
      // A part of 0.99996 becomes 1 and one of -0.00004 becomes 0, while 0.5 is near none of the
      // three and stays as it is.
      if (std::abs(direction[i] - whole) < 1e-4f) direction[i] = whole;
    }
  }
  return direction;
}

float SinDegrees(float degrees) { return std::sin(degrees * kDegToRad); }
float CosDegrees(float degrees) { return std::cos(degrees * kDegToRad); }
// Zero counts as negative, so callers test for a zero movement before they use this.
float Sign(float value) { return value > 0 ? 1.0f : -1.0f; }

// Binds up to three gizmo methods to the pointer events at compile time. A null argument makes
// that event do nothing, since its call is discarded before it could be compiled.
template <void (AxisCursor::*Drag)(), void (AxisCursor::*Click)(), void (AxisCursor::*StartClick)()>
class Strategy : public NewAxisHandler::AxisClass {
 public:
  void OnDrag(AxisCursor& manager) override {
    if constexpr (Drag != nullptr) (manager.*Drag)();
  }
  void OnClick(AxisCursor& manager) override {
    if constexpr (Click != nullptr) (manager.*Click)();
  }
  void OnStartClick(AxisCursor& manager) override {
    if constexpr (StartClick != nullptr) (manager.*StartClick)();
  }
};

using C = AxisCursor;
using AxisMoveX = Strategy<&C::MoveX, nullptr, &C::StartClickMove>;
using AxisMoveY = Strategy<&C::MoveY, nullptr, &C::StartClickMove>;
using AxisMoveZ = Strategy<&C::MoveZ, nullptr, &C::StartClickMove>;
using AxisScale = Strategy<&C::Scale, nullptr, &C::StartClickScaleAll>;
using AxisScaleX = Strategy<&C::ScaleX, nullptr, &C::StartClickScale>;
using AxisScaleY = Strategy<&C::ScaleY, nullptr, &C::StartClickScale>;
using AxisScaleZ = Strategy<&C::ScaleZ, nullptr, &C::StartClickScale>;
using AxisRotateX = Strategy<nullptr, &C::RotateX, nullptr>;
using AxisRotateY = Strategy<nullptr, &C::RotateY, nullptr>;
using AxisRotateZ = Strategy<nullptr, &C::RotateZ, nullptr>;

}  // namespace

// The handles.

std::unique_ptr<NewAxisHandler::AxisClass> NewAxisHandler::MakeAxisClass(Axis kind) {
  switch (kind) {
    case Axis::X: return std::make_unique<AxisMoveX>();
    case Axis::Y: return std::make_unique<AxisMoveY>();
    case Axis::Z: return std::make_unique<AxisMoveZ>();
    case Axis::Scale: return std::make_unique<AxisScale>();
    case Axis::ScaleX: return std::make_unique<AxisScaleX>();
    case Axis::ScaleY: return std::make_unique<AxisScaleY>();
    case Axis::ScaleZ: return std::make_unique<AxisScaleZ>();
    case Axis::RotateX: return std::make_unique<AxisRotateX>();
    case Axis::RotateY: return std::make_unique<AxisRotateY>();
    case Axis::RotateZ: return std::make_unique<AxisRotateZ>();
    // A handle of kind None gets the base class, whose methods are empty, so it still has a
    // strategy object to call.
    default: return std::make_unique<AxisClass>();
  }
}

void NewAxisHandler::OnCreate() {
  if (!axisManager) axisManager = object.GetInParents<AxisCursor>();
  if (!highlight) highlight = object.Get<Outline>();
  SetHighlight(false);
  auto& pointer = object.GetOrAdd<PointerTarget>();
  pointer.onDown.Connect(*this, [this](const PointerEvent&) { PointerDown(); });
  pointer.onUp.Connect(*this, [this](const PointerEvent&) { PointerUp(); });
  pointer.onEnter.Connect(*this, [this](const PointerEvent&) { PointerOver(true); });
  pointer.onExit.Connect(*this, [this](const PointerEvent&) { PointerOver(false); });
  // The gizmo is hidden as soon as it is made, so this cannot wait for the first frame.
  axisClass = MakeAxisClass(axis);
  if (axisManager) axisManager->OnSelect.Connect(*this, &NewAxisHandler::OnSelect);
}

void NewAxisHandler::onDown(bool down) {
  // Only a press can be refused; letting go always goes through. `onClicking` itself is left alone
  // here.
  if (down && axisManager && axisManager->onClicking) return;
  OnDown = down;
}

void NewAxisHandler::PointerDown() {
  if (!axisManager || !axisClass) return;
  // A ring acts on the press alone and leaves `OnDown` and `onClicking` untouched, which is why
  // PointerUp returns early for rings too.
  if (IsRotate(axis)) return axisClass->OnClick(*axisManager);
  if (!axisManager->onClicking) OnDown = true;
  // Must be set before the routine starts, because the routine's loop runs only while this is
  // true.
  axisManager->onClicking = true;
  axisClass->OnStartClick(*axisManager);
  SetHighlight(true);
  // Reaches every connected handle, this one included, and gives them all material 0 until the
  // drag is over.
  axisManager->OnSelect(axis);
}

void NewAxisHandler::PointerUp() {
  if (IsRotate(axis)) return;
  OnDown = false;
  SetHighlight(false);
  // Ends the drag routine at its next check of the loop condition; the clean-up happens there, not
  // here.
  if (axisManager) axisManager->onClicking = false;
}

void NewAxisHandler::PointerOver(bool over) {
  // While something is held the outlines stay as they are, so the held handle remains lit when the
  // pointer slides off it and others stay dark when it crosses them.
  if (OnDown || (axisManager && axisManager->onClicking)) return;
  SetHighlight(over);
}

void NewAxisHandler::OnFrame() {
  // Runs once a frame while held, even if the pointer rests; a resting pointer leaves `disPos` at
  // zero after the routine's next pass.
  if (OnDown && axisClass && axisManager) axisClass->OnDrag(*axisManager);
}

void NewAxisHandler::OnSelect(Axis _axis) {
  // None is the signal that a drag has ended, and brings back each handle's own material. Any
  // other kind means that a drag has begun.
  if (_axis != Axis::None) return DisableMaterial();
  EnableMaterial();
  SetHighlight(false);
}

void NewAxisHandler::EnableMaterial() { GiveMaterial(static_cast<int>(axis)); }
void NewAxisHandler::DisableMaterial() { GiveMaterial(0); }

// The entry is the numeric value of the handle's kind, so the order of `mats` must follow the Axis
// enum. An entry past the end of the list leaves the material unchanged.
void NewAxisHandler::GiveMaterial(int entry) {
  if (!axisManager || entry < 0 || entry >= static_cast<int>(axisManager->mats.size())) return;
  for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>(Hidden::Include)) {
    renderer->SetMaterial(axisManager->mats[entry]);
  }
}

void NewAxisHandler::SetHighlight(bool on) {
  if (highlight) highlight->SetEnabled(on);
}

// The gizmo.

void AxisCursor::OnCreate() {
  // For scripts that grab a handle: where a point of the gizmo, in its own frame, shows, in fractions of the window
  // from the bottom left.
  AddCommand("ScreenOf", [this](float x, float y, float z) {
    const Ref<Camera> eye = EyeCamera();
    if (!eye) return;
    const Vec3 seen = eye->WorldToScreenPoint(object.ToWorld({x, y, z}));
    const Vec2 at = Vec2(seen) / Vec2(Screen::Size());
    fmt::print("{:.4f} {:.4f}\n", at.x, at.y);
    // Flushed so that a reader on a pipe gets the line at once instead of when the buffer fills.
    std::fflush(stdout);
  });
}

void AxisCursor::OnStart() {
  // The X and Z buttons turn by +90 and so go the opposite way to the ring handles of those axes,
  // which turn by -90; for Y both turn by -90.
  for (const Ref<Button>& button : rotateButtonX) RotateButtonAddListener(*button, {1, 0, 0}, 90);
  for (const Ref<Button>& button : rotateButtonY) RotateButtonAddListener(*button, {0, 1, 0}, -90);
  for (const Ref<Button>& button : rotateButtonZ) RotateButtonAddListener(*button, {0, 0, 1}, 90);
}

void AxisCursor::RotateButtonAddListener(Button& bt, Vec3 dir, float value) {
  bt.onClick.Connect(*this, [this, dir, value] { Turn(dir, value); });
}

void AxisCursor::OnFrame() {
  const auto touches = Input::Touches();
  const bool pressed =
      Input::Pressed(MouseButton::Left) || (!touches.empty() && touches.front().phase == TouchPhase::Began);
  // A press deselects only when it hits neither the interface nor a collider. Any collider counts,
  // not just the gizmo's handles.
  if (pressed && !Widgets::IsPointerOverUi() && !InPointerOver3DObject()) UnSelect();
}

void AxisCursor::UnSelect() {
  if (target && object.IsActive()) target->UnSelect();
}

Ref<Camera> AxisCursor::EyeCamera() const { return camera ? camera : Camera::Main(); }

Vec2 AxisCursor::PointerPosition() {
  const auto touches = Input::Touches();
  // The first touch wins over the mouse whenever there is one.
  return touches.empty() ? Input::MousePosition() : touches.front().position;
}

bool AxisCursor::InPointerOver3DObject() const {
  const Ref<Camera> eye = EyeCamera();
  return eye && Physics::Raycast(eye->ScreenPointToRay(PointerPosition())).has_value();
}

bool AxisCursor::IsPointerOverUIObject() const { return Widgets::IsPointerOverUi(); }

void AxisCursor::StartClickMove() { dragRoutine = Restart(dragRoutine, DragRoutine(false, false)); }
void AxisCursor::StartClickScale() { dragRoutine = Restart(dragRoutine, DragRoutine(false, true)); }
void AxisCursor::StartClickScaleAll() { dragRoutine = Restart(dragRoutine, DragRoutine(true, true)); }

Routine AxisCursor::DragRoutine(bool scaleAll, bool scaling) {
  // Taken once, so it cancels out between two frames and `disPos` holds only the pointer's travel.
  // Reading it anew each frame would mix the gizmo's own movement into the difference.
  const Vec3 start = object.Position();
  // The scaling starts from the scale that the canvas has now, not from factors kept from earlier.
  ReadFactors();
  while (onClicking) {
    const Vec2 pointer = PointerPosition();
    if (scaleAll) {
      const Vec3 m{pointer.x, pointer.y, 0};
      if (m != Vec3(0)) disPos = m - prePos;
      prePos = m;
    } else if (const Ref<Camera> eye = EyeCamera()) {
      const Vec3 offset = eye->ScreenToWorldPoint({pointer.x, pointer.y, cameraDistance}) - start;
      // A zero `prePos` marks the first pass, which has nothing to compare with: it only records
      // the offset, so the panel does not jump when it is grabbed.
      if (glm::dot(prePos, prePos) >= 1e-10f) disPos = offset - prePos;
      prePos = offset;
    }
    co_await EndOfFrame();
  }
  // Has to come before CheckImageState, which calls the move methods: with the travel at zero they
  // only clamp, otherwise they would repeat the last step.
  prePos = disPos = Vec3(0);
  if (scaling && scaleOrigin) scaleOrigin->SetLocalScale(Vec3(kRestingOrigin));
  OnSelect(Axis::None);
  if (scaling) CheckImageState();
  const Vec3 at = object.Position();
  Log::Info("Gizmo at ({:.2f}, {:.2f}, {:.2f}), picture scale ({:.2f}, {:.2f})", at.x, at.y, at.z, scaleFactorX,
            scaleFactorY);
}

// Finds which side of the panel lies along the axis from the way it faces and from its two
// `moveDirect` directions. With a size of 2 by 1, both factors 1, the panel facing z and the
// directions along x and y, it gives 2 for x, 1 for y and 0 for z. The axis that the panel faces
// gets 0, as does a missing target or direction.
float AxisCursor::Extent(int axis) const {
  if (!target || !target->moveDirect[0] || !target->moveDirect[1]) return 0;
  const Vec3 f = Snap(target->object.Forward());
  const Vec3 d0 = Snap(target->moveDirect[0]->Forward());
  const Vec3 d1 = Snap(target->moveDirect[1]->Forward());
  const float width = scaleFactorX * target->sizeDelta.x;
  const float height = scaleFactorY * target->sizeDelta.y;
  float b = 0;
  switch (axis) {
    case 0:
      if (f.x != 0) return 0;
      if (d0.x != 0) return width;
      return d0.z != 0 ? height : 0;
    case 1:
      if (f.y != 0) return 0;
      if (f.z != 0) {
        // The second direction normally runs along the panel's height. If it lies flat instead,
        // the panel is on its side and its width is what reaches up and down.
        b = d1.x;
      } else if (f.x != 0) {
        b = d1.z;
      } else {
        return 0;
      }
      if (b != 0) return width;
      return d1.y != 0 ? height : 0;
    default:
      if (std::abs(f.z) >= 0.01f) return 0;
      if (std::abs(f.x) >= 0.01f) {
        // As above for z: a second direction that points off the z axis means the width runs along
        // z.
        b = d1.y;
      } else if (std::abs(f.y) >= 0.01f) {
        b = d1.x;
      } else {
        return 0;
      }
      if (b != 0) return width;
      return d1.z != 0 ? height : 0;
  }
}

void AxisCursor::MoveAlong(int axis) {
  if (!target) return;
  const float e = Extent(axis);
  Vec3 p = object.Position();
  // The limits shrink by the reach: with a reach of 1, x and z may go from -3 to 3 and y from 1 to
  // 15.
  const float low = axis == 1 ? e : e - kHalfSide;
  const float high = axis == 1 ? kTop - e : kHalfSide - e;
  const float middle = axis == 1 ? kTop / 2 : 0;
  // The position is tested before the step, so a step may end slightly outside; the next call then
  // puts the panel on the nearer limit instead of moving it.
  if (p[axis] >= low && p[axis] <= high) {
    const Vec3 direction = axis == 0 ? object.Right() : axis == 1 ? object.Up() : object.Forward();
    object.SetPosition(p + direction * disPos[axis] * moveValue);
    return;
  }
  p[axis] = p[axis] > middle ? high : low;
  object.SetPosition(p);
}

void AxisCursor::ReadFactors() {
  if (!target || !target->canvasRect) return;
  const Vec3 scale = target->canvasRect->object.LocalScale();
  scaleFactorX = scale.x;
  scaleFactorY = scale.y;
}

void AxisCursor::ApplyFactors() {
  scaleFactorX = std::clamp(scaleFactorX, kMinScale, kMaxScale);
  scaleFactorY = std::clamp(scaleFactorY, kMinScale, kMaxScale);
  // The canvas keeps a depth scale of 1; only its two sides are scaled.
  if (target && target->canvasRect) target->canvasRect->object.SetLocalScale({scaleFactorX, scaleFactorY, 1});
}

void AxisCursor::Scale() {
  if (!target) return;
  if (disPos.y != 0) {
    // Only the direction of the pointer counts, not its distance: each frame with movement adds or
    // takes `scaleValue`. At 0.015, growing from 1 to 2 takes 67 such frames.
    const float step = disPos.y > 0 ? scaleValue : -scaleValue;
    scaleFactorX += step;
    scaleFactorY += step;
  }
  // Each factor is clamped by itself, so a panel at 2.0 by 1.5 goes on to 2.0 by 1.515 and its
  // proportions change.
  ApplyFactors();
  // The centre handle swells with the panel as feedback: 0.13 at factors of 1, and 0.28 when both
  // are 1.5.
  if (scaleOrigin) scaleOrigin->SetLocalScale(Vec3(kRestingOrigin + effectFactor * (scaleFactorX + scaleFactorY - 2)));
}

// Scales whichever side lies along world x. For a panel facing z the roll decides: at 0 degrees
// the sine is 0 and the X factor changes, at 90 it is 1 and the Y factor does. A panel facing x
// has no side along that axis and keeps its factors.
void AxisCursor::ScaleX() {
  if (!target) return;
  if (disPos.x != 0) {
    const Vec3 f = Snap(target->object.Forward());
    const Vec3 euler = target->object.EulerAngles();
    std::optional<float> a;
    if (std::abs(f.z) >= 0.1f) {
      a = euler.z;
    } else if (std::abs(f.x) < 0.1f && std::abs(f.y) >= 0.1f) {
      a = euler.y;
    }
    if (a) (std::abs(SinDegrees(*a)) >= 0.1f ? scaleFactorY : scaleFactorX) += Sign(disPos.x) * scaleValue;
  }
  ApplyFactors();
}

void AxisCursor::ScaleY() {
  if (!target) return;
  if (disPos.y != 0) {
    const Vec3 f = Snap(target->object.Forward());
    const Vec3 euler = target->object.EulerAngles();
    std::optional<float> a;
    if (std::abs(f.z) >= 0.1f) {
      a = euler.z;
    } else if (std::abs(f.x) >= 0.1f) {
      a = euler.x;
    }
    // Cosine where ScaleX has sine, since the vertical side is the other one: at a roll of 0 the Y
    // factor changes, at 90 the X factor. A panel facing y leaves `a` empty.
    if (a) (std::abs(CosDegrees(*a)) >= 0.1f ? scaleFactorY : scaleFactorX) += Sign(disPos.y) * scaleValue;
  }
  ApplyFactors();
}

void AxisCursor::ScaleZ() {
  if (!target) return;
  const Vec3 f = Snap(target->object.Forward());
  if (disPos.z != 0 && std::abs(f.z) < 0.1f) {
    const Vec3 euler = target->object.EulerAngles();
    std::optional<float> v;
    if (std::abs(f.x) >= 0.1f) {
      v = SinDegrees(euler.z);
    } else if (std::abs(f.y) >= 0.1f) {
      v = CosDegrees(euler.y);
    }
    // Facing x, the sine of the roll chooses; facing y, the cosine of the yaw, so a yaw of 0
    // changes the Y factor and one of 90 the X factor.
    if (v) (std::abs(*v) >= 0.1f ? scaleFactorY : scaleFactorX) += Sign(disPos.z) * scaleValue;
  }
  ApplyFactors();
}

void AxisCursor::Turn(Vec3 worldAxis, float degrees) {
  if (!target) return;
  // The new turn is multiplied on the left, which makes it a turn about the world's axis; on the
  // right it would be about the panel's own. The gizmo itself does not turn.
  target->object.SetRotation(AngleAxis(degrees, worldAxis) * target->object.Rotation());
  CheckImageState();
}

// Brings the panel back into the box after its reach has changed. The factors are read first
// because the limits depend on them, and the moves rely on `disPos` being zero between drags.
void AxisCursor::CheckImageState() {
  if (!target) return;
  ReadFactors();
  MoveX();
  MoveY();
  MoveZ();
}

void AxisCursor::UpdateScale() {
  // Builds on the gizmo's present scale, so calls add up: with a target scale of 2, two calls make
  // it four times as large.
  if (target) object.SetLocalScale(object.LocalScale() * target->object.LocalScale());
}

// The small companions.

void AxisRotate::OnCreate() {
  auto& pointer = object.GetOrAdd<PointerTarget>();
  pointer.onEnter.Connect(*this, [this](const PointerEvent&) { Paint(true); });
  pointer.onExit.Connect(*this, [this](const PointerEvent&) { Paint(false); });
}

void AxisRotate::Paint(bool over) {
  const Color color = over ? kOverColor : baseColor;
  for (const Ref<Picture>& image : targetImage) {
    if (image) image->color = color;
  }
  for (const Ref<Label>& text : targetText) {
    if (text) text->color = color;
  }
}

void XYZAxisUI::OnStart() {
  // A square as thick as the bars, which Refresh gives the same `lineLength * lineWidth`.
  if (line) line->SetSizeDelta(Vec2(lineLength * lineWidth));
}

void XYZAxisUI::Refresh() {
  if (!target) return;
  const Vec3 euler = target->EulerAngles();
  const float p = euler.x, w = euler.y, r = radius;
  // Flattens the three axes onto the screen from pitch and yaw; roll is ignored. With a radius of
  // 100 and no turn, x ends at (100, 0), y at (0, 100) and z in the middle; a yaw of 90 moves x to
  // the middle and z to (-100, 0).
  const std::pair<Ref<UiRect>&, Vec2> ends[] = {
      {x, {r * CosDegrees(w), r * SinDegrees(p) * SinDegrees(w)}},
      {y, {0, r * CosDegrees(p)}},
      {z, {-r * SinDegrees(w), r * SinDegrees(p) * CosDegrees(w)}},
  };
  const Ref<UiRect>* bars[] = {&lineX, &lineY, &lineZ};
  for (size_t i = 0; i < std::size(ends); ++i) {
    const auto& [marker, end] = ends[i];
    if (marker) marker->SetAnchoredPosition(end);
    const Ref<UiRect>& bar = *bars[i];
    if (!bar) continue;
    // An axis that points straight at the viewer has its end in the middle, so its bar shrinks to
    // no length.
    bar->SetSizeDelta({lineLength * glm::length(end), lineLength * lineWidth});
    bar->object.SetLocalEuler({0, 0, std::atan2(end.y, end.x) * kRadToDeg});
  }
}

void AxisHandler::OnStart() {
  if (const Ref<Camera> main = Camera::Main()) mainCamera = main->object;
  auto& pointer = object.GetOrAdd<PointerTarget>();
  pointer.onBeginDrag.Connect(*this, [this](const PointerEvent& event) { BeginDrag(event.fingerId == 0); });
  pointer.onDrag.Connect(
      *this, [this](const PointerEvent&) { Drag(Input::Axis("Mouse X"), Input::Axis("Mouse Y"), Time::Delta()); });
  pointer.onEndDrag.Connect(*this, [this](const PointerEvent&) { EndDrag(); });
}

void AxisHandler::OnDestroy() {
  // The claim is shared by all handlers and is this object's address. Left behind, it would keep
  // the others from dragging, since they claim only when it is 0.
  if (activedHandler == Identity()) activedHandler = 0;
}

void AxisHandler::BeginDrag(bool primaryButton) {
  if (activedHandler == 0) activedHandler = Identity();
  if (primaryButton) isDragging = true;
}

void AxisHandler::EndDrag() {
  isDragging = false;
  activedHandler = 0;
}

// Turns the pointer's movement into a signed step, flipping signs by the side the camera looks
// from. For the direction (0, 0, -1) and a camera looking along +z, an upward movement of 1 gives
// -1, which moves the object along +z, away from the viewer. Directions other than -z and -x
// simply add both movements.
float AxisHandler::DragValue(float mx, float my, Vec3 cameraForward) const {
  const auto near = [this](Vec3 direction) {
    const Vec3 gap = axisDir - direction;
    return glm::dot(gap, gap) < 1e-10f;
  };
  const bool facingAway = glm::dot(cameraForward, axisDir) < 0;
  if (near({0, 0, -1})) {
    const float c = glm::dot(cameraForward, {-1, 0, 0}) < 0 ? mx : -mx;
    return facingAway ? c - my : c + my;
  }
  if (near({-1, 0, 0})) {
    const float c = cameraForward.z > 0 ? -mx : mx;
    return facingAway ? c - my : c + my;
  }
  return mx + my;
}

void AxisHandler::Drag(float mx, float my, float frameSeconds) {
  // Needs both the shared claim and the primary pointer, so one handler at most moves anything at
  // a time.
  if (activedHandler != Identity() || !isDragging) return;
  const Vec3 forward = mainCamera ? mainCamera->Forward() : kForward;
  Object& root = object.Root();
  // Scaled by the frame's time: a value of 0.5 over 0.02 seconds at a speed of 30 moves the root
  // by 0.3.
  Vec3 p = root.Position() + axisDir * DragValue(mx, my, forward) * frameSeconds * dragSpeed;
  p.x = std::clamp(p.x, -4.1f, 4.1f);
  p.y = std::clamp(p.y, 0.1f, 16.1f);
  p.z = std::clamp(p.z, -4.1f, 4.1f);
  root.SetPosition(p);
}

// Runs again every frame while the reference is empty, so a main camera that turns up later is
// still found.
void AxisXYZ::Find() { mainCam = Camera::Main(); }

}  // namespace vorn
