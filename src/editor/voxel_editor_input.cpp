/*
 * Turns mouse and keyboard input into edits, selections and camera moves. Each frame the left,
 * right and middle buttons go as fingers 0, 1 and 2 to the down, move and up handlers, which share
 * one state: a press chooses it, moves act on it, and a release or a further press ends it.
 * Editing drags restore the last undo record at each step and draw the whole change again, so a
 * drag adds its record only at the end. Two stored sets of dirty leaves let a step remesh what it
 * drew and what the step before drew. The handlers change only the orbit values; the late frame
 * places the cameras from them.
 */
#include "editor/layer_slot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "platform/widgets/pointer.h"

namespace vorn {
namespace {

// A drag of 640 pixels turns the view by 180 degrees; on the compass, eight times as fast, 80
// pixels do.
constexpr float kRotateDegreesPerPixel = 0.28125f;
constexpr float kCompassDegreesPerPixel = 2.25f;
// The upper limit stops one degree short of straight down, where the view direction would line up
// with the up axis.
constexpr float kMinPitch = -45, kMaxPitch = 89;
constexpr float kMinDistance = 1, kMaxDistance = 26;
constexpr float kKeySpeed = 3, kFastKeySpeed = 7.5f;
constexpr float kQuickTapSeconds = 0.25f;
constexpr float kLayerDragPixels = 3;
constexpr float kCompassRange = 1000;
constexpr float kCompassPixels = 150;
constexpr float kCompassDistance = 6;

bool Covers(const UiRect& rect, Vec2 pixel) { return rect.LocalRect().Contains(rect.ScreenToLocal(pixel)); }

// Rounds towards zero, so -0.3 gives 0 and not -1: a point a hair outside the low faces still
// falls in the first cell.
int Trunc(float value) { return static_cast<int>(value); }

/// Wraps into 0 .. size - 1, as the paste preview places its block.
int WrapInto(int value, int size) { return value < 0 ? size - ((-value) % size) : value % size; }

/// The axis whose component is largest; a normal on a box face has one of length 1.
Vec3 SnapToAxis(Vec3 n) {
  const Vec3 a = glm::abs(n);
  // Ties go to x, then to y, and a zero vector gives +x, so every branch returns a vector of
  // length 1.
  if (a.x >= a.y && a.x >= a.z) return {n.x < 0 ? -1.0f : 1.0f, 0, 0};
  if (a.y >= a.z) return {0, n.y < 0 ? -1.0f : 1.0f, 0};
  return {0, 0, n.z < 0 ? -1.0f : 1.0f};
}

}  // namespace

// Steps k along the normal before truncating, to choose a side of the face. For a hit at y = 3
// with the normal up, k = 0.5 gives 3.5 and cell 3, the one in front; k = -0.5 gives 2.5 and cell
// 2, the voxel that was hit.
Vec3i VoxelEditor::CellOf(Vec3 p, Vec3 n, float k) const {
  return {Trunc(p.x + k * n.x), Trunc(p.y + k * n.y), Trunc(p.z + k * n.z)};
}

Vec3 VoxelEditor::Intersection(const Plane& plane, Vec3 origin, Vec3 direction) {
  // The direction must not run parallel to the plane, since the divisor is then 0. For the plane y
  // = 0, an origin at y = 10 and a direction with y = -0.5, t is -20 and the point lies 20 lengths
  // along the ray.
  const float t = (glm::dot(plane.normal, origin) + plane.offset) / glm::dot(plane.normal, direction);
  return origin - t * direction;
}

Ray VoxelEditor::LocalRay(Vec2 pointer) const {
  const Ray world = m_Camera->ScreenPointToRay(pointer);
  const Object& space = m_Voxel->object;
  const Vec3 origin = space.ToLocal(world.origin);
  // Two points are converted and subtracted, so the layer's rotation and scale both reach the
  // direction; scale can change its length, hence the normalising.
  return {origin, glm::normalize(space.ToLocal(world.origin + world.direction) - origin)};
}

bool VoxelEditor::PickRay(const Ray& mouseray, Vec3& localpos, Vec3& normal) const {
  localpos = normal = Vec3(0);
  if (!m_Voxel) return false;
  const Object& space = m_Voxel->object;
  // Colliders come first; only when none is hit does the ray's entry into the layer's bounds
  // serve, so that a tool can also start where no voxel stands. On a miss both outputs stay zero.
  if (const auto hit = Physics::Raycast(mouseray)) {
    localpos = space.ToLocal(hit->point);
    normal = SnapToAxis(space.ToLocal(hit->point + hit->normal) - localpos);
    return true;
  }
  if (const auto entry = m_Voxel->RaycastBounds(mouseray)) {
    localpos = entry->position;
    normal = SnapToAxis(entry->normal);
    return true;
  }
  return false;
}

// The argument is not used: the answer is for the pointer as the widgets see it now.
bool VoxelEditor::OverInterface(Vec2) const { return Widgets::IsPointerOverUi(); }

int VoxelEditor::LayerRowAt(Vec2 pointer) const {
  // The list's own rectangle is tested first, so the part of a row that reaches beyond it takes no
  // press. The result is an index into m_LayerSlot, not a layer id.
  if (!m_LayerListRect || !Covers(*m_LayerListRect, pointer)) return -1;
  for (size_t i = 0; i < m_LayerSlot.size(); ++i) {
    const UiRect* rect = m_LayerSlot[i]->ButtonRect();
    if (rect && rect->object.IsActive() && Covers(*rect, pointer)) return static_cast<int>(i);
  }
  return -1;
}

void VoxelEditor::OnFrame() {
  if (m_CanvasCamera && m_Camera) {
    const Rect screen = m_Camera->PixelRect();
    if (screen.width > 0 && screen.height > 0) {
      // Pixels become fractions of the screen: at 1000 by 500 with an offset of 70, the view
      // starts at 0.93 and is 0.15 wide and 0.3 high.
      m_CanvasCamera->viewport = {(screen.width - asdfasdf) / screen.width, 0, kCompassPixels / screen.width,
                                  kCompassPixels / screen.height};
    }
  }
  UpdateInput();
  // Read after the buttons, so a gesture that began in this very frame already holds the shortcuts
  // back.
  if (Input::Held(Key::LeftControl) && !Busy()) {
    if (Input::Pressed(Key::C)) Copy();
    if (Input::Pressed(Key::V)) Paste();
    if (Input::Pressed(Key::Z)) Undo();
    if (Input::Pressed(Key::Y)) Redo();
  }
  // Swings smoothly between 0 and 1.
  const float e = 0.5f + 0.5f * std::cos(static_cast<float>(Time::RealNow()));
  SetEmissionColor(Vec4(e));
}

void VoxelEditor::OnLateFrame() {
  if (!m_Camera) return;
  // The x of m_CameraRotation is the turn about the up axis and its y is the pitch, so they go in
  // swapped.
  const Quat q = Euler(m_CameraRotation.y, m_CameraRotation.x, 0);
  Object& eye = m_Camera->object;
  eye.SetPosition(m_CameraOffset - (q * kForward) * m_WheelDistance);
  eye.LookAt(m_CameraOffset);
  if (VoxelEditorManager::onEdit() <= 0) {
    const float speed =
        (Input::Held(Key::LeftShift) || Input::Held(Key::RightShift) ? kFastKeySpeed : kKeySpeed) * Time::Delta();
    if (Input::Held(Key::W) || Input::Held(Key::Up)) arrowOffset += eye.Up() * speed;
    if (Input::Held(Key::S) || Input::Held(Key::Down)) arrowOffset -= eye.Up() * speed;
    if (Input::Held(Key::D) || Input::Held(Key::Right)) arrowOffset += eye.Right() * speed;
    if (Input::Held(Key::A) || Input::Held(Key::Left)) arrowOffset -= eye.Right() * speed;
  }
  // Added after LookAt, so the keys slide the view sideways or up without turning it. The position
  // is rebuilt from the orbit every frame, which is why the offset has to be accumulated.
  eye.Move(arrowOffset);
  // The compass turns with the view, seen from a camera of its own.
  if (m_CanvasCamera && m_CompassCollider) {
    const Object& compass = *m_CompassCollider->Parent();
    // The distance is fixed, so zooming the main view leaves the compass at its size.
    m_CanvasCamera->object.SetPosition(compass.Position() - (q * kForward) * kCompassDistance);
    m_CanvasCamera->object.SetRotation(eye.Rotation());
  }
}

void VoxelEditor::UpdateInput() {
  if (!m_Camera) return;
  const Vec2 pointer = Input::MousePosition();
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
  for (int finger = 0; finger < 3; ++finger) {
    if (Input::Pressed(kButtons[finger])) {
      OnTouchDown(finger, pointer);
    } else if (Input::Released(kButtons[finger])) {
      OnTouchUp(finger, pointer);
    } else if (Input::Held(kButtons[finger])) {
      OnTouchMove(finger, pointer);
    }
  }
  // The height is chosen with no button held, so OnTouchMove would not deliver it.
  if (m_State == State::SelectVolumeHeight) OnTouchSelect(pointer);
  // Comes after the buttons: a press that sets the paste down has cleared the flag, and no further
  // preview is drawn over the record.
  if (m_PasteSelection) UpdatePaste();
  UpdatePickMarker();
  if (const float s = Input::Wheel(); s != 0 && !OverInterface(pointer)) {
    m_WheelDistance = std::clamp(m_WheelDistance - s, kMinDistance, kMaxDistance);
  }
}

Bound VoxelEditor::TouchBox() const {
  // Entries 0 to 2 hold the start cell and 3 to 5 the current one. Sorting each axis lets a drag
  // run either way: from (5, 0, 2) to (3, 0, 4) the corners are (3, 0, 2) and (5, 0, 4).
  const Vec3i a(m_TouchPos[0], m_TouchPos[1], m_TouchPos[2]), b(m_TouchPos[3], m_TouchPos[4], m_TouchPos[5]);
  return Bound::FromCorners(glm::min(a, b), glm::max(a, b));
}

void VoxelEditor::ResizeSelectVolume(const Bound& box) {
  if (!m_SelectVolume) return;
  // The outline stands 0.125 off each face so that it does not coincide with the voxels' faces: a
  // box from 2 to 5 is drawn from 1.875 to 5.125.
  m_SelectVolume->SetLocalPosition(Vec3(box.min) - Vec3(0.125f));
  m_SelectVolume->SetLocalScale(Vec3(box.Size()) + Vec3(0.25f));
}

void VoxelEditor::Preview(const std::function<void()>& draw) {
  m_Voxel->Ready(false);
  if (!m_Record.empty()) {
    if (const Snapshot* base = GetSnapshot(m_Record.back(), m_SelectLayer)) m_Voxel->ApplySnapshot(*base);
  }
  draw();
  // Slot 0 takes this step's leaves, slot 1 adds those of the step before, and the swap makes this
  // step the former one. Without the old leaves, a box that shrinks would leave its earlier mesh
  // on screen.
  m_Voxel->StoreDirtyNode(0);
  m_Voxel->RestoreDirtyNode(1);
  m_Voxel->FlushMesh(true);
  m_Voxel->SwapDirtyNode();
}

void VoxelEditor::OnTouchDown(int fingerid, Vec2 mouseposition) {
  const int row = LayerRowAt(mouseposition);
  // Layer rows are part of the interface too, so a press on one is let through.
  if (OverInterface(mouseposition) && row < 0) return;
  // The press that ends a volume selection. It and the paste below are handled before the idle
  // test, which would turn this state away.
  if (fingerid == 0 && m_State == State::SelectVolumeHeight) {
    if (m_CopyBtn) m_CopyBtn->interactable = true;
    m_Voxel->UpdateSelectionBound();
    if (m_SelectVolume) m_SelectVolume->SetActive(false);
    SaveRecord();
    m_State = State::Idle;
    return;
  }
  // The preview has already drawn the sample into the layer, so setting it down only needs a
  // record.
  if (fingerid == 0 && m_PasteSelection) {
    SaveRecord();
    m_Voxel->SetColliderFreeMode(false);
    m_PasteSelection = false;
    return;
  }
  // One gesture at a time: another button pressed during a drag starts nothing.
  if (m_State != State::Idle) return;
  if (fingerid == 2 || fingerid == 1) {
    m_State = fingerid == 2 ? State::PanCamera : State::RotateCamera;
    m_MousePosition = mouseposition;
    return;
  }
  if (row >= 0) {
    m_TouchLayerIndex = row;
    m_TouchPressTimer = 0;
    m_MousePosition = mouseposition;
    m_State = State::OnLayer;
    return;
  }
  LayerSlot* selected = SelectedSlot();
  // With no selected layer, or a hidden one, the tools do not start; the camera buttons and the
  // rows were handled above.
  if (!selected || !selected->Visible()) return;
  if (m_CompassCollider && m_CanvasCamera) {
    // The collider is active just for this one ray, so that picks in the main view cannot hit the
    // compass.
    m_CompassCollider->SetActive(true);
    const auto hit = Physics::Raycast(m_CanvasCamera->ScreenPointToRay(mouseposition), kCompassRange);
    const bool onCompass = hit && hit->collider && hit->collider->object.IsUnder(*m_CompassCollider);
    m_CompassCollider->SetActive(false);
    if (onCompass) {
      m_State = State::RotateCameraCompass;
      m_MousePosition = mouseposition;
      return;
    }
  }
  Vec3 p, n;
  if (!PickRay(m_Camera->ScreenPointToRay(mouseposition), p, n)) return;
  const auto store = [&](Vec3i cell) {
    // Both ends start at the same cell, so the box is one voxel until the pointer reaches another
    // cell.
    for (int i = 0; i < 3; ++i) m_TouchPos[i] = m_TouchPos[i + 3] = cell[i];
  };
  switch (m_EditMode) {
    case EditMode::DrawBox:
    case EditMode::EraseBox: {
      FlushRecord();
      // Drawing fills the cell in front of the face; erasing takes the voxel behind it.
      const Vec3i cell = CellOf(p, n, m_EditMode == EditMode::DrawBox ? 0.5f : -0.5f);
      store(cell);
      m_Voxel->Ready(true);
      m_Voxel->SetColliderFreeMode(true);
      const Bound box{cell, Vec3i(1)};
      m_Voxel->DrawBox(box, m_EditMode == EditMode::DrawBox ? static_cast<uint8_t>(m_SelectColor[0]) : 0);
      if (m_Voxel->IsSelectedArea(box)) m_Voxel->DrawSelect();
      m_Voxel->FlushMesh(true);
      // Stored as the step before, so that the first Preview of the drag also remeshes this first
      // cell.
      m_Voxel->StoreDirtyNode(1);
      m_State = State::DrawBox;
      return;
    }
    case EditMode::Select: {
      FlushRecord();
      const Vec3i cell = CellOf(p, n, m_SelectMode == 1 ? 0.5f : -0.5f);
      store(cell);
      m_Voxel->Ready(true);
      // Called on both sides of SelectArea, so that the leaves of the old selection and of the new
      // one are remeshed.
      m_Voxel->UpdateDirtyMeshSelectArea();
      m_Voxel->SelectArea({cell, Vec3i(1)});
      m_Voxel->UpdateDirtyMeshSelectArea();
      m_Voxel->FlushMesh(true);
      m_Voxel->StoreDirtyNode(1);
      if (m_SelectVolume) {
        m_SelectVolume->SetLocalPosition(Vec3(cell));
        m_SelectVolume->SetLocalScale(Vec3(1));
        m_SelectVolume->SetActive(true);
      }
      if (m_SelectMode == 1) {
        // OnTouchSelect lays its horizontal plane through this point.
        m_SelectPoint = p;
        m_State = State::SelectVolume;
      } else {
        m_State = State::Select;
      }
      return;
    }
    case EditMode::PaintColor: {
      FlushRecord();
      const Vec3i cell = CellOf(p, n, -0.5f);
      store(cell);
      m_Voxel->Ready(true);
      // This mode paints everything on the press and records it at once. The state stays Idle, so
      // moving and releasing do nothing more.
      if (m_PaintMode == 1) {
        m_Voxel->PaintNeighbor(cell, static_cast<uint8_t>(m_SelectColor[0]));
        m_Voxel->DrawSelect();
        m_Voxel->FlushMesh(true);
        SaveRecord();
        return;
      }
      m_Voxel->PaintColor({cell, Vec3i(1)}, static_cast<uint8_t>(m_SelectColor[0]));
      m_Voxel->FlushMesh(true);
      m_Voxel->StoreDirtyNode(1);
      m_State = State::PaintColor;
      return;
    }
    case EditMode::Translate:
    case EditMode::Extrude: {
      FlushRecord();
      const Vec3i cell = CellOf(p, n, -0.5f);
      store(cell);
      const uint8_t c = m_Voxel->ReadColor(cell);
      // An empty cell gives nothing to move or extrude.
      if (c == 0) return;
      m_TranslatePivot = p;
      // Zero steps so far, so a press released without a drag adds no record for a move.
      m_Translate = 0;
      if (m_EditMode == EditMode::Extrude) {
        m_TranslateAxis = n;
        const Vec3 a = glm::abs(n);
        m_AxisFallback = false;
        if (a.x >= 1 && a.x > a.y && a.x > a.z) {
          m_ExtrudeAxis = 0;
        } else if (a.y >= 1 && a.y > a.x && a.y > a.z) {
          m_ExtrudeAxis = 1;
        } else if (a.z >= 1) {
          m_ExtrudeAxis = 2;
        } else {
          m_ExtrudeAxis = 0;
          m_AxisFallback = true;
        }
        // A face with normal (0, -1, 0) gives axis 1 and the negative side.
        m_ExtrudeNegative = !m_AxisFallback && n[m_ExtrudeAxis] < 0;
        m_Voxel->Ready(true);
        // Without a surface the state stays Idle and the press has no further effect.
        if (!m_Voxel->PickSurface(cell, c, m_ExtrudeAxis, m_ExtrudeNegative)) return;
        if (const Snapshot* base = GetSnapshot(m_Record.back(), m_SelectLayer)) m_Voxel->ApplySnapshot(*base);
        m_State = State::Extrude;
        return;
      }
      // A move drops the sign, so the distance counts along the positive axis whichever face was
      // grabbed. Extruding keeps it above, so that a positive distance means outwards.
      m_TranslateAxis = glm::abs(n);
      m_LastWrapped.reset();
      m_Voxel->Ready(true);
      // Pressing a selected voxel moves the selection; any other voxel moves the whole layer.
      m_State = m_Voxel->IsSelected(cell) ? State::TranslateSelected : State::Translate;
      return;
    }
    case EditMode::PickColor: {
      const Vec3i cell = CellOf(p, n, -0.5f);
      // Colour 0 is an empty cell and leaves the chosen colour as it is.
      if (const uint8_t c = ReadColor(cell.x, cell.y, cell.z)) SelectColor(c);
      m_State = State::PickColor;
      return;
    }
    default: return;
  }
}

int VoxelEditor::DragDistance(Vec2 pointer) const {
  const Ray ray = LocalRay(pointer);
  // For a vertical move the plane faces the ray, because a horizontal one would hold the height
  // fixed. For x and z the plane is horizontal at the height of the grabbed point.
  const Vec3 normal = std::abs(m_TranslateAxis.y) > 0.5f ? ray.direction : kUp;
  const Vec3 point = Intersection(Plane::Through(m_TranslatePivot, normal), ray.origin, ray.direction);
  // Whole voxels only: a drag of 2.7 gives 2, and less than one voxel either way gives 0.
  return Trunc(glm::dot(point - m_TranslatePivot, m_TranslateAxis));
}

void VoxelEditor::TranslateSelectedStep(int t) {
  const Vec3i size = m_Voxel->Size();
  Vec3i offset;
  for (int axis = 0; axis < 3; ++axis) {
    // The remainder keeps its sign: on a side of 10, t = 12 gives 2 and t = -12 gives -2.
    offset[axis] = static_cast<int>(std::fmod(m_TranslateAxis[axis] * t, static_cast<float>(size[axis])));
  }
  m_Voxel->Ready(false);
  // Marks the area where the selection stood after the last step, before the snapshot brings the
  // layer back.
  m_Voxel->UpdateDirtyMeshSelectArea();
  if (const Snapshot* base = GetSnapshot(m_Record.back(), m_SelectLayer)) m_Voxel->ApplySnapshot(*base);
  m_Voxel->EraseSelect();
  const bool outside = m_Voxel->TranslateSelect(offset);
  if (outside) {
    Vec3i wrap;
    for (int axis = 0; axis < 3; ++axis) {
      const int step = static_cast<int>(m_TranslateAxis[axis]) * size[axis];
      // What leaves through one face comes back through the opposite one. On a side of 10 with an
      // offset of 4, a voxel from x = 8 stands at 12; the shift of -10 draws it at 2, and the
      // shift back lets the unwrapped part be drawn in its place.
      wrap[axis] = offset[axis] > 0 ? -step : step;
    }
    m_Voxel->TranslateSelect(wrap);
    m_Voxel->DrawSelect();
    m_Voxel->UpdateDirtyMeshSelectArea();
    m_Voxel->TranslateSelect(-wrap);
  }
  m_Voxel->DrawSelect();
  m_Voxel->UpdateDirtyMeshSelectArea();
  // This step's leaves and the last one's, so that nothing the last step drew stays behind.
  m_Voxel->StoreDirtyNode(0);
  m_Voxel->RestoreDirtyNode(1);
  m_Voxel->FlushMesh(true);
  m_Voxel->SwapDirtyNode();
}

void VoxelEditor::OnTouchMove(int, Vec2 mouseposition) {
  switch (m_State) {
    case State::PanCamera: {
      // The step per pixel grows with the orbit distance, so panning keeps pace with the zoom. The
      // floor of 1 avoids dividing by a zero width.
      const float f = 2 * std::tan(glm::radians(m_Camera->fieldOfView / 2)) * m_WheelDistance /
                      std::max(1.0f, m_Camera->PixelRect().width);
      const Vec2 delta = mouseposition - m_MousePosition;
      m_CameraOffset += m_Camera->object.Rotation() * Vec3(-delta.x * f, -delta.y * f, 0);
      m_MousePosition = mouseposition;
      return;
    }
    case State::Extrude: {
      const int t = DragDistance(mouseposition);
      if (t == m_Translate) return;
      m_Translate = t;
      // t counts along the face's normal and a along the axis, so a face looking to -x turns t = 3
      // into a = -3.
      const int a = m_ExtrudeNegative ? -t : t;
      Preview([&] {
        if (t >= 0) {
          // Outwards the offsets start at 1, beyond the surface; inwards, below, they start at 0,
          // the surface itself, so t = -2 on a +x face gives offsets 0 and -1.
          for (int i = 1; i < std::abs(a); ++i) m_Voxel->Extrude(m_ExtrudeAxis, a > 0 ? i : -i, false);
        } else {
          for (int i = 0; i < std::abs(a); ++i) m_Voxel->Extrude(m_ExtrudeAxis, a > 0 ? i : -i, true);
        }
        m_Voxel->DrawSelect();
      });
      return;
    }
    case State::Translate:
    case State::TranslateSelected: {
      const int t = DragDistance(mouseposition);
      if (t == m_Translate) return;
      if (m_State == State::TranslateSelected) {
        TranslateSelectedStep(t);
      } else {
        m_Voxel->Ready(false);
        if (const Snapshot* base = GetSnapshot(m_Record.back(), m_SelectLayer)) m_Voxel->ApplySnapshot(*base);
        m_Voxel->EraseSelect();
        const Vec3 axis = m_TranslateAxis;
        // The axis is one of three unit vectors, so when it is neither x nor y it must be z.
        const int which = glm::dot(axis - Vec3(1, 0, 0), axis - Vec3(1, 0, 0)) < 1e-10f ? 0
                          : glm::dot(axis - kUp, axis - kUp) < 1e-10f                   ? 1
                                                                                        : 2;
        m_Voxel->ShiftAll(which, -t);
        m_Voxel->DrawSelect();
        // A shift can touch the whole layer, so the mesh is refreshed as a whole and not by the
        // stored leaves.
        m_Voxel->RefreshMesh();
      }
      m_Translate = t;
      return;
    }
    case State::SelectVolume: OnTouchSelect(mouseposition); return;
    case State::DrawBox:
    case State::Select:
    case State::PickColor:
    case State::PaintColor: {
      Vec3 p, n;
      if (!PickRay(m_Camera->ScreenPointToRay(mouseposition), p, n)) return;
      if (m_State == State::PickColor) {
        const Vec3i cell = CellOf(p, n, -0.5f);
        if (const uint8_t c = ReadColor(cell.x, cell.y, cell.z)) SelectColor(c);
        return;
      }
      // The DrawBox state also covers erasing, so the tool, not the state, decides the side of the
      // face.
      DragBoxTo(CellOf(p, n, m_EditMode == EditMode::DrawBox ? 0.5f : -0.5f));
      return;
    }
    case State::RotateCamera:
    case State::RotateCameraCompass: {
      const float g = m_State == State::RotateCamera ? kRotateDegreesPerPixel : kCompassDegreesPerPixel;
      const Vec2 delta = mouseposition - m_MousePosition;
      m_CameraRotation.x += g * delta.x;
      // Only the pitch is limited; the turn about the up axis may go round freely.
      m_CameraRotation.y = std::clamp(m_CameraRotation.y - g * delta.y, kMinPitch, kMaxPitch);
      m_MousePosition = mouseposition;
      return;
    }
    case State::OnLayer:
      // m_MousePosition stays at the press point, so this is the total distance. Going beyond it
      // drops the press, and the release then does nothing.
      if (glm::distance(mouseposition, m_MousePosition) > kLayerDragPixels) {
        m_State = State::Idle;
      } else {
        m_TouchPressTimer += Time::Delta();
      }
      return;
    default: return;
  }
}

void VoxelEditor::DragBoxTo(Vec3i cell) {
  if (cell == Vec3i(m_TouchPos[3], m_TouchPos[4], m_TouchPos[5])) return;
  for (int i = 0; i < 3; ++i) m_TouchPos[i + 3] = cell[i];
  ApplyBox();
}

void VoxelEditor::ApplyBox() {
  const Bound box = TouchBox();
  if (m_State == State::Select) {
    // Selecting changes no voxels, so no record is restored. The old area is marked before
    // ShowSelection replaces it.
    m_Voxel->Ready(false);
    m_Voxel->UpdateDirtyMeshSelectArea();
    return ShowSelection(box);
  }
  const auto colour = static_cast<uint8_t>(m_SelectColor[0]);
  Preview([&] {
    if (m_State == State::PaintColor) {
      m_Voxel->PaintColor(box, colour);
    } else {
      m_Voxel->DrawBox(box, m_EditMode == EditMode::DrawBox ? colour : 0);
    }
    if (m_Voxel->IsSelectedArea(box)) m_Voxel->DrawSelect();
  });
}

void VoxelEditor::OnTouchSelect(Vec2 mouseposition) {
  const Ray ray = LocalRay(mouseposition);
  const Vec3i size = m_Voxel->Size();
  if (m_State == State::SelectVolume) {
    // The result stays in the same horizontal plane, so it can serve as the plane's point for the
    // next move and later for the height.
    m_SelectPoint = Intersection(Plane::Through(m_SelectPoint, kUp), ray.origin, ray.direction);
    const int x = std::clamp(Trunc(m_SelectPoint.x), 0, size.x), z = std::clamp(Trunc(m_SelectPoint.z), 0, size.z);
    if (x == m_TouchPos[3] && z == m_TouchPos[5]) return;
    m_TouchPos[3] = x;
    m_TouchPos[5] = z;
  } else if (m_State == State::SelectVolumeHeight) {
    Vec3 forward = m_Voxel->object.ToLocal(m_Camera->object.Position() + m_Camera->object.Forward()) -
                   m_Voxel->object.ToLocal(m_Camera->object.Position());
    // Without its vertical part the view direction gives an upright plane facing the camera, on
    // which the pointer's height can be read.
    forward.y = 0;
    // Looking straight up or down leaves no such direction, and the height stays as it was.
    if (glm::dot(forward, forward) < 1e-12f) return;
    m_SelectPoint = Intersection(Plane::Through(m_SelectPoint, glm::normalize(forward)), ray.origin, ray.direction);
    const int y = std::clamp(Trunc(m_SelectPoint.y), 0, size.y);
    if (y == m_TouchPos[4]) return;
    m_TouchPos[4] = y;
  } else {
    return;
  }
  m_Voxel->Ready(false);
  ShowSelection(TouchBox());
}

void VoxelEditor::ShowSelection(const Bound& box) {
  // Callers run Ready(false) first; from here the leaves go through the same two slots as in
  // Preview.
  m_Voxel->SelectArea(box);
  m_Voxel->UpdateDirtyMeshSelectArea();
  m_Voxel->StoreDirtyNode(0);
  m_Voxel->RestoreDirtyNode(1);
  m_Voxel->FlushMesh(true);
  m_Voxel->SwapDirtyNode();
  ResizeSelectVolume(box);
}

void VoxelEditor::OnTouchUp(int fingerid, Vec2 mouseposition) {
  if (m_State == State::OnLayer) {
    const int row = LayerRowAt(mouseposition);
    // The list may have become shorter since the press, and the stored index would then point past
    // its end.
    if (m_TouchLayerIndex >= static_cast<int>(m_LayerSlot.size())) {
      m_State = State::Idle;
      return;
    }
    LayerSlot& slot = *m_LayerSlot[m_TouchLayerIndex];
    // Has to come before the tap test, which asks for the selected layer; otherwise a quick tap on
    // another row would select it but not open its name.
    if (row == m_TouchLayerIndex) {
      SelectLayer(slot.Layer());
      slot.GetVoxel()->WhiteIn();
    }
    // A quick tap selects the row and opens its name; a longer press only selects it.
    if (m_TouchPressTimer < kQuickTapSeconds && slot.Layer() == m_SelectLayer) {
      slot.ChangeName();
      SelectLayer(slot.Layer());
    } else if (slot.Layer() != m_SelectLayer) {
      SelectLayer(slot.Layer());
      slot.GetVoxel()->WhiteIn();
    }
    m_State = State::Idle;
    return;
  }
  // Each button ends only the state that it started, so releasing another one in the middle of a
  // drag changes nothing.
  const bool released = (fingerid == 2 && m_State == State::PanCamera) ||
                        (fingerid == 1 && m_State == State::RotateCamera) ||
                        (fingerid == 0 && (m_State == State::PickColor || m_State == State::RotateCameraCompass));
  if (released) {
    m_State = State::Idle;
    return;
  }
  if (fingerid != 0) return;
  switch (m_State) {
    // The release ends only the choice of the floor area; the height follows the free pointer
    // until the next left press.
    case State::SelectVolume: m_State = State::SelectVolumeHeight; return;
    case State::Extrude:
      m_Voxel->ReleaseSurface();
      SaveRecord();
      m_State = State::Idle;
      return;
    case State::Select:
      m_Voxel->UpdateSelectionBound();
      if (m_SelectVolume) m_SelectVolume->SetActive(false);
      if (m_CopyBtn) m_CopyBtn->interactable = true;
      SaveRecord();
      m_State = State::Idle;
      return;
    case State::Translate:
    case State::TranslateSelected:
      // A drag that returns to step 0 has put the layer back as recorded, so there is nothing to
      // save.
      if (m_Translate != 0) SaveRecord();
      m_State = State::Idle;
      return;
    case State::DrawBox:
    case State::PaintColor:
      SaveRecord();
      // Painting never turned this mode on, so only box drags turn it off. The state must still be
      // DrawBox here, hence the reset afterwards.
      if (m_State == State::DrawBox) m_Voxel->SetColliderFreeMode(false);
      m_State = State::Idle;
      return;
    default: return;
  }
}

void VoxelEditor::UpdatePaste() {
  Vec3 p, n;
  if (!m_Selection.bytes || !PickRay(m_Camera->ScreenPointToRay(Input::MousePosition()), p, n)) return;
  const Vec3i cell = CellOf(p, n, 0.5f);
  // The sample is drawn again only when the pointer reaches another cell.
  if (cell == Vec3i(m_TouchPos[3], m_TouchPos[4], m_TouchPos[5])) return;
  for (int i = 0; i < 3; ++i) m_TouchPos[i + 3] = cell[i];
  const Vec3i size = m_Voxel->Size();
  // Centred on the pointer in x and z, with its bottom at the pointed height. With a width of 5
  // and cell x = 1 on a side of 10, 1 - 2 = -1 wraps to 9.
  const Vec3i corner(WrapInto(cell.x - m_Selection.w / 2, size.x), WrapInto(cell.y, size.y),
                     WrapInto(cell.z - m_Selection.d / 2, size.z));
  const Bound box{corner, Vec3i(m_Selection.w, m_Selection.h, m_Selection.d)};
  Preview([&] { m_Voxel->DrawSample(box, *m_Selection.bytes); });
}

void VoxelEditor::UpdatePickMarker() {
  if (!m_PickPoint) return;
  if (m_State != State::Idle || !m_Voxel || OverInterface(Input::MousePosition())) {
    m_PickPoint->SetActive(false);
    return;
  }
  const Ray ray = m_Camera->ScreenPointToRay(Input::MousePosition());
  const Object& space = m_Voxel->object;
  std::optional<std::pair<Vec3, Vec3>> place;
  if (const auto hit = Physics::Raycast(ray)) {
    const Vec3 p = space.ToLocal(hit->point);
    const Vec3 n = SnapToAxis(space.ToLocal(hit->point + hit->normal) - p);
    // Half a step into the voxel finds its cell, and half a step back out from its centre reaches
    // the face. A hit at (2.3, 4, 6.8) with the normal up gives cell (2, 3, 6) and the marker at
    // (2.5, 4, 6.5).
    place = {{glm::floor(p - n / 2.0f) + Vec3(0.5f) + n / 2.0f, n}};
  } else if (const auto entry = m_Voxel->RaycastBounds(ray)) {
    const Vec3 n = SnapToAxis(entry->normal);
    place = {{glm::floor(entry->position) + Vec3(0.5f) + n / 2.0f, n}};
  }
  m_PickPoint->SetActive(place.has_value());
  if (!place) return;
  m_PickPoint->SetPosition(space.ToWorld(place->first));
  // Turns the marker's forward axis along the face's normal in world space.
  m_PickPoint->SetRotation(LookRotation(space.Rotation() * place->second));
}

void VoxelEditor::ViewCenter() {
  // Only the values change here; the camera moves when OnLateFrame next reads them.
  m_WheelDistance = kViewDistance;
  arrowOffset = Vec3(0);
  m_CameraRotation = kViewRotation;
}

}  // namespace vorn
