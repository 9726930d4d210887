/*
 * Moves a document between its stored bytes and the live editor. Loading checks the bytes first,
 * then fills the layer rows and picture panels, and ends by selecting the first layer, saving an
 * undo record and placing the view. Writing goes the other way: layers are read one by one through
 * a shared block, the panels follow, and the whole is serialised. With no manager alive, both
 * roads handle the layers alone.
 */
#include "backend/server_manager.h"
#include "editor/layer_slot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "platform/log/log.h"
#include "voxel/run_length.h"

namespace vorn {

Bytes VoxelEditor::EncodeRLE(ByteSpan bytes) { return vorn::EncodeRLE(bytes); }

Bytes VoxelEditor::DecodeRLE(ByteSpan bytes, size_t size, size_t offset, size_t datalen) {
  return vorn::DecodeRLE(bytes, size, offset, datalen);
}

void VoxelEditor::Load(const std::string& url, std::function<void(bool)> loaded) {
  ServerManager::Inst()->DownloadOriginalVoxelData(url, {*this, [this, loaded](const Bytes& data) {
                                                           const bool read = Load(data);
                                                           if (loaded) loaded(read);
                                                         }});
}

bool VoxelEditor::Load(ByteSpan data) {
  // Everything is checked before the open document is touched.
  auto document = VoxelDocument::Parse(data);
  if (!document) {
    Log::Warning("voxel The document was refused: {} bytes", data.size());
    return false;
  }
  // The open rows take the first layers, as new layers with fresh ids would, so that their leaves' objects and the
  // memory of their meshes serve again; the rows beyond go, newest first.
  const size_t reused = std::min(m_LayerSlot.size(), document->layers.size());
  // With five open rows and three layers, rows 4 and 3 go; with two open rows none go, and the
  // third layer comes from AddLayer below.
  while (m_LayerSlot.size() > reused) {
    m_LayerSlot.back()->object.DestroyNow();
    m_LayerSlot.pop_back();
  }
  // A gesture or paste preview still running would go on acting on layers that are about to be
  // replaced.
  m_State = State::Idle;
  m_PasteSelection = false;
  // The size has to be set before the loop, because ReuseLayer reads it from these members.
  m_Width = document->size.x;
  m_Height = document->size.y;
  m_Depth = document->size.z;
  const Bound box{Vec3i(0), document->size};
  for (size_t i = 0; i < document->layers.size(); ++i) {
    const VoxelDocument::Layer& layer = document->layers[i];
    LayerSlot& slot =
        i < reused ? ReuseLayer(*m_LayerSlot[i], layer.name) : AddLayer(layer.name, m_Width, m_Height, m_Depth, -1);
    slot.SetInterior(layer.interior);
    Voxel& voxel = *slot.GetVoxel();
    voxel.WriteColor(box, layer.Block(document->size));
    voxel.RefreshMesh();
  }

  if (const Ref<VoxelEditorManager> manager = VoxelEditorManager::InstIfAny()) {
    manager->ClearLinkOjbect();
    for (int i = 0; i < document->links.dataCount; ++i) {
      const Ref<VornLinkObject> panel = manager->CreateLinkOjbect();
      // The first panel that cannot be made ends the loop, and the remaining links are left out.
      if (!panel) break;
      panel->SetLinkData(document->links.linkDatas[i]);
      if (document->linkVersion > 1) panel->SetLinkDataVer2(document->links.linkDatas[i]);
      panel->SetOriginalLinkImageData(document->originalImages.linkImages[i]);
      panel->SetOptimizedLinkImageData(document->optimizedImages.linkImages[i]);
      panel->SetMaterialTexture();
    }
  }
  SelectLayer(m_LayerSlot.front()->Layer());
  UpdateLayerOrder();
  // Gives the tools their base: a drag's preview goes back to the last record.
  SaveRecord();
  PlaceView();
  return true;
}

LayerSlot& VoxelEditor::ReuseLayer(LayerSlot& slot, const std::string& name) {
  Voxel& voxel = *slot.GetVoxel();
  voxel.object.name = name;
  voxel.object.SetActive(true);
  voxel.SetSize(m_Width, m_Height, m_Depth);
  voxel.HeightClippingDisable();
  voxel.m_Select.reset();
  // The fresh id keeps snapshots recorded under the row's former id from being taken for this
  // layer.
  slot.Load(name, m_LayerSeq++, voxel, *this);
  return slot;
}

Bytes VoxelEditor::WriteDocument(Bytes* merged) const {
  VoxelDocument document;
  document.size = {m_Width, m_Height, m_Depth};
  const Bound box{Vec3i(0), document.size};
  Bytes block(static_cast<size_t>(m_Width) * m_Height * m_Depth);
  for (const auto& slot : m_LayerSlot) {
    // Reading leaves empty cells as they are, so without this the previous layer's colours would
    // show through.
    std::ranges::fill(block, 0);
    slot->GetVoxel()->ReadColorBlock(block, box);
    document.layers.push_back(VoxelDocument::MakeLayer(slot->Name(), block));
    if (merged) {
      merged->resize(block.size());
      for (size_t i = 0; i < block.size(); ++i) {
        // Zero is empty and must not cover an earlier layer: 5 under 0 stays 5, 5 under 9 becomes
        // 9.
        if (block[i]) (*merged)[i] = block[i];
      }
    }
  }
  if (const Ref<VoxelEditorManager> manager = VoxelEditorManager::InstIfAny()) {
    for (const auto& panel : manager->vornLinkObjects) {
      if (!panel || !panel->CheckLinkObject()) {
        Log::Info("Image Null");
        continue;
      }
      // The three lists grow together, so one index means the same panel in each, as Load expects.
      document.links.linkDatas.push_back(panel->GetLinkData());
      document.originalImages.linkImages.push_back(panel->GetOriginalLinkImageData());
      document.optimizedImages.linkImages.push_back(panel->GetOptimizedLinkImageData());
    }
    const auto count = static_cast<uint8_t>(document.links.linkDatas.size());
    document.links.dataCount = document.originalImages.imageCount = document.optimizedImages.imageCount = count;
  }
  return document.Serialize();
}

Bytes VoxelEditor::MergedBlock() const {
  Bytes block(static_cast<size_t>(m_Width) * m_Height * m_Depth, 0);
  const Bound box{Vec3i(0), {m_Width, m_Height, m_Depth}};
  // Relies on empty cells leaving the block untouched, which is why it is not cleared between
  // layers.
  for (const auto& slot : m_LayerSlot) slot->GetVoxel()->ReadColorBlock(block, box);
  return block;
}

}  // namespace vorn
