/*
 * Keeps one row of the layer list in step with the voxel object it stands for. Load ties the row
 * to its voxel, its editor and its layer id; before that, a click reaches neither. Clicks and
 * renames change the row's own state first and tell the editor last, so that the editor's
 * handlers, some of which save an undo record, read the new state.
 */
#include "editor/layer_slot.h"

#include "editor/voxel_editor.h"
#include "platform/widgets/button.h"
#include "voxel/voxel_document.h"

namespace vorn {

std::string LayerSlot::Name() const { return m_TextName ? m_TextName->text : std::string(); }

void LayerSlot::OnCreate() {
  if (m_InputName) m_InputName->onEndEdit.Connect(*this, [this](const std::string&) { EndEditName(); });
}

void LayerSlot::OnDestroy() {
  // The voxel normally hangs under another parent than the row, so it would stay in the scene
  // without this.
  if (m_Voxel) m_Voxel->object.DestroyNow();
}

void LayerSlot::Load(const std::string& layername, int layer, Voxel& voxel, VoxelEditor& voxeleditor) {
  m_Voxel = voxel;
  m_VoxelEditor = voxeleditor;
  m_Layer = layer;
  // Visibility starts afresh here, while the interior flag keeps the value it had and is merely
  // shown.
  m_Visible = true;
  SetName(layername);
  if (m_ViewMark) m_ViewMark->SetActive(true);
  if (m_HiddenMark) m_HiddenMark->SetActive(false);
  if (m_InteriorMark) m_InteriorMark->SetActive(m_Interior);
  if (m_InputName) m_InputName->object.SetActive(false);
}

void LayerSlot::SetSelect(bool select) {
  if (m_Voxel) {
    m_Voxel->EnableShaderKeyword("_DEACTIVE", !select);
    m_Voxel->EnableShaderKeyword("_OUTLINE", select);
  }
  if (m_Select) m_Select->SetActive(select);
  if (m_Disable) m_Disable->SetActive(!select);
}

void LayerSlot::SetRenderQueue(int queue) {
  if (m_Voxel) m_Voxel->SetRenderQueue(queue);
}

void LayerSlot::ClickVisible() {
  m_Visible = !m_Visible;
  if (m_ViewMark) m_ViewMark->SetActive(m_Visible);
  if (m_HiddenMark) m_HiddenMark->SetActive(!m_Visible);
  if (m_Voxel) m_Voxel->object.SetActive(m_Visible);
  if (m_VoxelEditor) m_VoxelEditor->OnClickVisible(m_Layer, m_Visible);
}

void LayerSlot::SetInterior(bool interior) {
  m_Interior = interior;
  if (m_InteriorMark) m_InteriorMark->SetActive(interior);
}

void LayerSlot::ClickInterior() {
  SetInterior(!m_Interior);
  if (m_VoxelEditor) m_VoxelEditor->OnClickInterior(m_Layer, m_Interior);
}

void LayerSlot::SetName(const std::string& name) {
  // Cut once, before both writes, so that the entry and the label hold the same text.
  const std::string kept(CutUtf8(name, VoxelDocument::kMaxNameBytes));
  if (m_InputName) m_InputName->SetText(kept);
  if (m_TextName) m_TextName->text = kept;
}

void LayerSlot::ChangeName() {
  if (!m_InputName) return;
  m_InputName->SetText(Name());
  m_InputName->object.SetActive(true);
  if (m_TextName) m_TextName->object.SetActive(false);
  m_InputName->Focus();
  m_InputName->SelectAll();
}

void LayerSlot::EndEditName() {
  // An end of editing that comes while the entry is hidden is dropped, since reporting it would
  // save another undo record.
  if (!m_InputName || !m_InputName->object.ActiveSelf()) return;
  SetName(m_InputName->Text());
  m_InputName->object.SetActive(false);
  if (m_TextName) m_TextName->object.SetActive(true);
  if (m_VoxelEditor) m_VoxelEditor->OnChangeLayerName(m_Layer, Name());
}

Signal<>& ColorSlot::onClick() { return m_Button->onClick; }

void ColorSlot::Load(Color color) {
  if (m_Image) m_Image->color = color;
}

}  // namespace vorn
