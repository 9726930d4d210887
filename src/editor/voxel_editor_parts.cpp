// The ready-made parts as layers.
#include "core/language.h"
#include "editor/layer_slot.h"
#include "editor/thumbnail_screenshot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "editor/voxel_preset_data.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

Ref<VoxelEditorData::VoxelPresetData> Presets() {
  return Object::FindOfType<VoxelEditorData::VoxelPresetData>(Hidden::Include);
}

}  // namespace

void VoxelEditor::SavePart() {
  const Ref<VoxelEditorData::VoxelPresetData> presets = Presets();
  if (!presets || m_LayerSlot.empty()) return;
  // A part is the whole box of the first layer, empty cells included, so its length is the box's
  // volume; LoadPart checks for just that.
  Bytes block(static_cast<size_t>(m_Width) * m_Height * m_Depth);
  m_LayerSlot.front()->GetVoxel()->ReadColorBlock(block, {Vec3i(0), {m_Width, m_Height, m_Depth}});
  Bytes thumbnail = thumbnailScreenShot ? thumbnailScreenShot->ClickScreenShot() : Bytes();
  presets->Add(block, std::move(thumbnail));
}

void VoxelEditor::LoadPart(int index) {
  const Ref<VoxelEditorData::VoxelPresetData> presets = Presets();
  // A layer added mid-gesture would mix the preview into the history.
  if (!presets || Busy() || m_LayerSlot.size() >= kMaxLayers) return;
  const uint64_t volume = static_cast<uint64_t>(m_Width) * m_Height * m_Depth;
  // WriteColor below is given the whole box, so the block has to fill it exactly: a box of 16 x 16
  // x 16 takes a part of 4096 bytes and no other length.
  if (presets->BlockLength(index) != volume) {
    Log::Info("The part {} does not fit the box", index);
    if (const Ref<VoxelEditorTopMenuViewController> menu =
            Object::FindOfType<VoxelEditorTopMenuViewController>(Hidden::Include)) {
      menu->SetPopUpNotice(kPartSizeNotice[Language::IsEnglish() ? 0 : 1]);
    }
    return;
  }
  const Bytes block = presets->Get(index);
  LayerSlot& slot = AddLayer(object.name, m_Width, m_Height, m_Depth, -1);
  Voxel& voxel = *slot.GetVoxel();
  voxel.WriteColor({Vec3i(0), {m_Width, m_Height, m_Depth}}, block);
  voxel.RefreshMesh();
  // The new layer is looked up at the back of the list, which relies on AddLayer appending it.
  SelectLayer(m_LayerSlot.back()->Layer());
  UpdateLayerOrder();
  // The history step is taken last, when the colours, the selection and the layer order are all in
  // place.
  SaveRecord();
}

}  // namespace vorn
