/*
 * Switches the editor between its tools and carries out the buttons of their panels. EditToggle is
 * the centre: it sets the mode, greys out the chosen tool's button and shows the panel that
 * belongs to it, and ActiveEdit goes through it to suspend and resume a tool. Copy and Paste hand
 * the cells over in m_Selection, while mirroring and rotating share ReshapeSelection, which leaves
 * one history step.
 */
#include <limits>

#include "editor/axis_cursor.h"
#include "editor/cube_grid.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "platform/log/log.h"

// The tool bar and the buttons of the tools' panels.
namespace vorn {
namespace {

/// A pair of modes has four buttons: the first mode's off and on faces, then the second's. The chosen mode shows on.
void ShowModeButtons(std::array<Ref<Object>, 4>& buttons, int mode) {
  // Mode 0 gives off, on, on, off for the four: the first mode shows its on face and the second
  // its off face.
  const bool shown[] = {mode != 0, mode == 0, mode != 1, mode == 1};
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]) buttons[i]->SetActive(shown[i]);
  }
}

}  // namespace

void VoxelEditor::EditToggle(EditMode type) { EditToggle(type, false); }

void VoxelEditor::EditToggle(EditMode type, bool) {
  if (const Ref<VoxelEditorManager> manager = VoxelEditorManager::InstIfAny();
      type != EditMode::None && manager && manager->axisCursor) {
    manager->axisCursor->UnSelect();
  }
  for (size_t i = 0; i < m_ToolbarButton.size(); ++i) {
    // Buttons are matched to modes by position, so the order of m_ToolbarButton has to follow the
    // values of EditMode.
    if (m_ToolbarButton[i]) m_ToolbarButton[i]->interactable = static_cast<int>(i) != static_cast<int>(type);
  }
  m_EditMode = type;
  const std::pair<Ref<Object>&, EditMode> panels[] = {{m_MirrorPanel, EditMode::Mirror},
                                                      {m_SelectModePanel, EditMode::Select},
                                                      {m_ClipboardPanel, EditMode::Clipboard},
                                                      {m_PaintPanel, EditMode::PaintColor},
                                                      {m_RotatePanel, EditMode::Rotate}};
  for (const auto& [panel, mode] : panels) {
    if (panel) panel->SetActive(type == mode);
  }
}

// Suspending parks the mode in t_Mode. Resuming brings it back only while the mode is still None,
// so a tool chosen in the meantime stays.
void VoxelEditor::ActiveEdit(bool active) {
  if (!active) {
    t_Mode = m_EditMode;
    EditToggle(EditMode::None, false);
  } else if (m_EditMode == EditMode::None) {
    Log::Info("ActiveEditor:{}", active);
    EditToggle(t_Mode, false);
  }
}

void VoxelEditor::ClickRectMode(int mode) {
  m_SelectMode = mode;
  ShowModeButtons(m_SelectModeBtn, mode);
}

void VoxelEditor::ClickPaintMode(int mode) {
  m_PaintMode = mode;
  ShowModeButtons(m_PaintModeBtn, mode);
}

void VoxelEditor::Copy() {
  if (!m_Voxel) return;
  const auto& selection = m_Voxel->ReadSelection();
  if (!selection || !selection->bytes) return;
  const Vec3i size = selection->bound.Size();
  // The size is stored as x, z, y: a selection of 2 x 3 x 4 is kept as 2, 4, 3.
  m_Selection = {selection->bytes, size.x, size.z, size.y};
  if (m_PasteBtn) m_PasteBtn->interactable = true;
}

void VoxelEditor::Paste() {
  if (Busy() || !m_Selection.bytes || !m_Voxel) return;
  FlushRecord();
  m_Voxel->Ready(true);
  m_Voxel->SetColliderFreeMode(true);
  // The lowest int is no cell of the grid, so no earlier touch position can be taken for the
  // current one.
  m_TouchPos[3] = m_TouchPos[4] = m_TouchPos[5] = std::numeric_limits<int>::min();
  // No cells are written here; this flag leaves the placing to the touches that follow.
  m_PasteSelection = true;
}

void VoxelEditor::ClickMirror(int axis) {
  ReshapeSelection([axis](Voxel& voxel) { voxel.MirrorSelected(axis); });
}

void VoxelEditor::ClickRotate(int direction) {
  ReshapeSelection([direction](Voxel& voxel) { voxel.RotateSelected(direction); });
}

/// The selection is lifted off the grid, reshaped, put back down and kept as one step of the history.
void VoxelEditor::ReshapeSelection(const std::function<void(Voxel&)>& reshape) {
  if (!m_Voxel || Busy()) return;
  m_Voxel->Ready(true);
  // The old cells go first, or those that the new shape does not cover would stay behind.
  m_Voxel->EraseSelect();
  reshape(*m_Voxel);
  m_Voxel->DrawSelect();
  m_Voxel->FlushMesh(true);
  SaveRecord();
}

void VoxelEditor::ToggleGuideCubeVisible() {
  if (!m_CubeGrid) return;
  const bool shown = !m_CubeGrid->object.ActiveSelf();
  m_CubeGrid->object.SetActive(shown);
  if (m_CubeBtnImage) m_CubeBtnImage->color.a = shown ? 1 : 0.5f;
}

void VoxelEditor::ToggleCharactgrVisible() {
  if (!m_CharacterBtnImage) return;
  // The button's alpha is itself the state: 1 means shown and turns to 0.5, which hides the
  // character, and the next click reverses it. Without the image there is no state to switch.
  m_CharacterBtnImage->color.a = m_CharacterBtnImage->color.a > 0.5f ? 0.5f : 1;
  if (m_Character) m_Character->SetActive(m_CharacterBtnImage->color.a > 0.5f);
}

}  // namespace vorn
