/*
 * Runs the voxel editor's layers, palette, box size and undo history. Each layer is a voxel object
 * with a row in m_LayerSlot, whose order decides both drawing and which layer's colour wins, while
 * the layer's id stays fixed so that history records can find it again. Edits change the layers
 * first and then call SaveRecord, which stores the whole state; Undo and Redo hand a stored state
 * to ApplyRecord, which reuses, creates or destroys layers until they match. Changes to the layer
 * list or the box are refused while Busy, since a record would otherwise catch a half-done
 * gesture.
 */
#include "editor/voxel_editor.h"

#include <charconv>
#include <cstdio>

#include <fmt/format.h>

#include "editor/cube_grid.h"
#include "editor/layer_slot.h"
#include "editor/voxel_editor_manager.h"
#include "platform/device/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"

namespace vorn {
namespace {

constexpr float kGridUvScale = 0.1f;

/// Marks the leaves round every chunk that differs between two states of a layer of one size, and round both
/// selections.
void MarkChangedChunks(Voxel& voxel, const Snapshot& before, const Snapshot& after) {
  // Rounds up, so a partly filled chunk at the edge counts: a side of kSide + 1 voxels gives 2
  // chunks.
  const Vec3i counts = (voxel.Size() + Vec3i(Chunk::kSide - 1)) / Chunk::kSide;
  for (int y = 0; y < counts.y; ++y) {
    for (int z = 0; z < counts.z; ++z) {
      for (int x = 0; x < counts.x; ++x) {
        const size_t index = DenseIndex({x, y, z}, counts);
        // Chunks are compared by position, so both snapshots must have the same box size. An index
        // beyond either list counts as changed.
        if (index < before.chunks.size() && index < after.chunks.size() &&
            before.chunks[index] == after.chunks[index]) {
          continue;
        }
        const Vec3i corner = Vec3i(x, y, z) * Chunk::kSide;
        voxel.UpdateDirtyMesh({corner, Vec3i(Chunk::kSide)});
      }
    }
  }
  // A snapshot holds the selection beside its chunks, so comparing chunks alone would miss one
  // that moved or vanished.
  for (const auto* selected : {&before.selected, &after.selected}) {
    if (*selected) voxel.UpdateDirtyMesh(selected->value().bound);
  }
}

// Gives nothing for a missing field, an empty text or trailing characters: "12" is 12, "12a" is
// nothing. Zero and negative numbers pass, so the caller checks the range.
std::optional<int> ParseSide(const Ref<TextField>& field) {
  if (!field) return {};
  const std::string text = field->Text();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

// --- Start and frame --------------------------------------------------------------------------------------------

void VoxelEditor::OnCreate() {
  // Developer entries, for scripts: `call VoxelEditor TestSave`.
  AddCommand("Export", &VoxelEditor::Export);
  AddCommand("ExportAll", &VoxelEditor::ExportAll);
  AddCommand("ExportExterror", &VoxelEditor::ExportExterror);
  AddCommand("TestSave", &VoxelEditor::TestSave);
  AddCommand("SetPositionThumbnailCamera", &VoxelEditor::SetPositionThumbnailCamera);
  AddCommand("SavePart", &VoxelEditor::SavePart);
  AddCommand("Undo", &VoxelEditor::Undo);
  AddCommand("Redo", &VoxelEditor::Redo);
  // For scripts that check what the tools did: the box, the voxels of a part of it, and where a point of the selected
  // layer shows, in fractions of the window.
  AddCommand("Size", [this] { fmt::print("{} {} {}\n", m_Width, m_Height, m_Depth), std::fflush(stdout); });
  // Both corners are included and are cut to the box, and empty cells are left out.
  AddCommand("Cells", [this](int x0, int y0, int z0, int x1, int y1, int z1) {
    for (int y = std::max(y0, 0); y <= std::min(y1, m_Height - 1); ++y) {
      for (int z = std::max(z0, 0); z <= std::min(z1, m_Depth - 1); ++z) {
        for (int x = std::max(x0, 0); x <= std::min(x1, m_Width - 1); ++x) {
          if (const int colour = ReadColor(x, y, z)) fmt::print("{} {} {} {}\n", x, y, z, colour);
        }
      }
    }
    std::fflush(stdout);
  });
  AddCommand("ScreenOf", [this](float x, float y, float z) {
    if (!m_Voxel || !m_Camera) return;
    const Vec3 seen = m_Camera->WorldToScreenPoint(m_Voxel->object.ToWorld({x, y, z}));
    // A point at pixel 960 of a window 1920 wide prints as 0.5000.
    const Vec2 at = Vec2(seen) / Vec2(Screen::Size());
    fmt::print("{:.4f} {:.4f}\n", at.x, at.y);
    std::fflush(stdout);
  });
}

void VoxelEditor::OnStart() {
  if (m_LayerListRoot) {
    // Rows left under the root would take up sibling positions that UpdateLayerOrder gives to the
    // real rows.
    for (Object* placeholder : m_LayerListRoot->Children()) placeholder->DestroyNow();
  }
  EditToggle(m_EditMode);
  ClickRectMode(0);
  ClickPaintMode(0);
  // The palette texture must exist before the first layer, because AddLayer hands it to the new
  // voxel.
  UpdateColorCombobox(0);
  UpdateSelectColor();
  UpdatePaletteTexture();
  PlaceView();
  AddLayer("Layer#1", m_Width, m_Height, m_Depth, -1);
  // This first record is the state at which Undo stops.
  SaveRecord();
  // The vertical entry holds the depth and the height entry the y size; ClickBoxUpgrade reads them
  // the same way.
  for (const auto& [field, value] : {std::pair{m_InputBoxHorizontal, m_Width}, std::pair{m_InputBoxVertical, m_Depth},
                                     std::pair{m_InputBoxHeight, m_Height}}) {
    if (!field) continue;
    field->integerOnly = true;
    field->SetText(std::to_string(value));
  }
  if (m_CubeGrid) m_CubeGrid->Create(m_Width, m_Height, m_Depth, kGridUvScale);
}

// --- Layers -----------------------------------------------------------------------------------------------------

LayerSlot& VoxelEditor::AddLayer(const std::string& name, int w, int h, int d, int layerid) {
  // A negative id asks for the next free one, while ApplyRecord passes the id of a layer it brings
  // back. The sequence then moves past that id: with m_LayerSeq at 3, bringing back id 5 sets it
  // to 6, so a later layer can't share an id with it.
  const int id = layerid < 0 ? m_LayerSeq++ : layerid;
  m_LayerSeq = std::max(m_LayerSeq, id + 1);
  Object& holder = m_VoxelRoot ? m_VoxelRoot->AddChild(name) : Object::Create(name);
  Voxel& voxel = holder.Add<Voxel>();
  voxel.SetMaterial(m_Material);
  voxel.SetColorTexture(m_ColorTexture);
  voxel.SetEmissionColor(m_EmissionColor);
  voxel.SetSize(w, h, d);

  Ref<Object> row = Instantiate(layerSlotTemplate, {.parent = m_LayerListRoot.Get()});
  // Without a row template the slot sits on a child of the voxel's own object, so layers work
  // without a list on screen.
  LayerSlot& slot = row ? row->GetOrAdd<LayerSlot>() : holder.AddChild("Row").Add<LayerSlot>();
  slot.Load(name, id, voxel, *this);
  m_LayerSlot.emplace_back(slot);
  UpdateLayerOrder();
  SelectLayer(id);
  return slot;
}

LayerSlot* VoxelEditor::SelectedSlot() const {
  for (const auto& slot : m_LayerSlot) {
    if (slot && slot->Layer() == m_SelectLayer) return slot.Get();
  }
  return nullptr;
}

int VoxelEditor::SelectedIndex() const {
  for (size_t i = 0; i < m_LayerSlot.size(); ++i) {
    if (m_LayerSlot[i] && m_LayerSlot[i]->Layer() == m_SelectLayer) return static_cast<int>(i);
  }
  return -1;
}

void VoxelEditor::SelectLayer(int id) {
  for (const auto& slot : m_LayerSlot) {
    slot->SetSelect(slot->Layer() == id);
    if (slot->Layer() == id) {
      m_Voxel = slot->GetVoxel();
      m_SelectLayer = id;
      SetInteriorSliderVisible(slot->Interior(), false);
    }
  }
  // The id is stored even if no row carries it; SelectedSlot then returns null and SelectedIndex
  // returns -1.
  m_SelectLayer = id;
  if (m_CopyBtn) {
    const bool usable = m_Voxel && m_Voxel->IsSelected();
    m_CopyBtn->interactable = usable;
  }
}

void VoxelEditor::UpdateLayerOrder() {
  for (size_t i = 0; i < m_LayerSlot.size(); ++i) {
    // A later row gets a higher queue, and ReadColor follows the same order by asking the last row
    // first.
    m_LayerSlot[i]->SetRenderQueue(static_cast<int>(i));
    m_LayerSlot[i]->object.SetSiblingIndex(static_cast<int>(i));
  }
}

void VoxelEditor::ClickAddLayer() {
  // A record taken mid-gesture would mix the preview into the history.
  if (Busy() || m_LayerSlot.size() >= kMaxLayers) return;
  // The number comes from the id sequence and not from the count of rows: with m_LayerSeq at 1 the
  // layer is called "Layer#2" and gets id 1.
  AddLayer("Layer#" + std::to_string(m_LayerSeq + 1), m_Width, m_Height, m_Depth, -1);
  SaveRecord();
}

void VoxelEditor::ClickRemoveLayer() {
  // One layer must stay, since Clear takes the front row without a check.
  if (Busy() || m_LayerSlot.size() <= 1) return;
  const int index = SelectedIndex();
  if (index < 0) return;
  Ref<LayerSlot> removed = m_LayerSlot[index];
  m_LayerSlot.erase(m_LayerSlot.begin() + index);
  removed->object.DestroyNow();
  // Selects the row that moved into the gap, or the new last one: removing index 2 of 3 rows
  // selects index 1.
  SelectLayer(m_LayerSlot[std::min<size_t>(index, m_LayerSlot.size() - 1)]->Layer());
  SaveRecord();
}

void VoxelEditor::ClickMoveUpLayer() {
  const int index = SelectedIndex();
  if (Busy() || index <= 0) return;
  std::swap(m_LayerSlot[index], m_LayerSlot[index - 1]);
  UpdateLayerOrder();
  SaveRecord();
}

void VoxelEditor::ClickMoveDownLayer() {
  const int index = SelectedIndex();
  if (Busy() || index < 0 || index + 1 >= static_cast<int>(m_LayerSlot.size())) return;
  std::swap(m_LayerSlot[index], m_LayerSlot[index + 1]);
  UpdateLayerOrder();
  SaveRecord();
}

// Breaks off the current gesture but saves no record, so showing or hiding a layer is no undo step
// of its own.
void VoxelEditor::OnClickVisible(int, bool) { m_State = State::Idle; }

void VoxelEditor::OnClickInterior(int layer, bool interior) {
  m_State = State::Idle;
  SaveRecord();
  if (layer == m_SelectLayer) SetInteriorSliderVisible(interior, false);
  // The changed layer may not be the selected one, and its clipping has to follow its new flag
  // even when the slider stays as it was.
  if (m_InteriorClipping) InteriorSliderValueChange();
}

void VoxelEditor::OnChangeLayerName(int, const std::string&) { SaveRecord(); }

void VoxelEditor::SetInteriorSliderVisible(bool visible, bool force) {
  if (!force && visible == m_InteriorClipping) return;
  m_InteriorClipping = visible;
  if (m_InteriorPanel) {
    m_InteriorPanel->SetActive(visible);
  } else if (m_InteriorSlider) {
    m_InteriorSlider->object.SetActive(visible);
  }
  InteriorSliderValueChange();
}

void VoxelEditor::InteriorSliderValueChange() {
  const float value = m_InteriorSlider ? m_InteriorSlider->Value() : 1;
  // The fraction is dropped: a slider at 0.5 in a box 25 high clips at 12. Without a slider the
  // value 1 gives the full height.
  const int clip = static_cast<int>(value * m_Height);
  for (const auto& slot : m_LayerSlot) {
    Voxel* voxel = slot->GetVoxel();
    // Interior layers stay whole while the others are cut at the slider's height, which lets the
    // inside show.
    if (!m_InteriorClipping || slot->Interior()) {
      voxel->HeightClippingDisable();
    } else {
      voxel->HeightClippingEnable(clip);
    }
  }
}

uint8_t VoxelEditor::ReadColor(int x, int y, int z) const {
  // The last row that has a voxel here wins, and 0 means that no layer has one. Hidden layers
  // count too.
  for (auto slot = m_LayerSlot.rbegin(); slot != m_LayerSlot.rend(); ++slot) {
    if (const uint8_t colour = (*slot)->GetVoxel()->ReadColor({x, y, z})) return colour;
  }
  return 0;
}

void VoxelEditor::Clear() {
  // Has to come before SelectLayer below, which may point m_Voxel at another layer and leave this
  // one in the paste's collider mode.
  if (m_PasteSelection && m_Voxel) m_Voxel->SetColliderFreeMode(false);
  m_State = State::Idle;
  m_PasteSelection = false;
  while (m_LayerSlot.size() > 1) {
    m_LayerSlot.back()->object.DestroyNow();
    m_LayerSlot.pop_back();
  }
  LayerSlot& first = *m_LayerSlot.front();
  SelectLayer(first.Layer());
  // The old selection would stamp its voxels back at the next edit.
  first.GetVoxel()->m_Select.reset();
  first.GetVoxel()->Clear();
  first.GetVoxel()->RefreshMesh();
  if (const Ref<VoxelEditorManager> manager = VoxelEditorManager::InstIfAny()) manager->ClearLinkOjbect();
  SaveRecord();
}

void VoxelEditor::ClickBoxUpgrade() {
  if (Busy()) return;
  const auto width = ParseSide(m_InputBoxHorizontal), depth = ParseSide(m_InputBoxVertical),
             height = ParseSide(m_InputBoxHeight);
  // A side outside 1 to kMaxSide changes nothing, so that no size wraps in the stored document.
  for (const auto& side : {width, depth, height}) {
    if (!side || *side <= 0 || *side > kMaxSide) return;
  }
  const int W = *width, H = *height, D = *depth;
  if (W == m_Width && H == m_Height && D == m_Depth) return;
  const Bound old{Vec3i(0), {m_Width, m_Height, m_Depth}};
  // Keeps the content centred in width and depth and on the floor in height. Growing from 10 to 16
  // shifts it by 3; shrinking from 10 to 7 shifts it by -1, since the division rounds towards
  // zero.
  const Vec3i shift((W - m_Width) / 2, 0, (D - m_Depth) / 2);
  for (const auto& slot : m_LayerSlot) {
    Voxel& voxel = *slot->GetVoxel();
    Bytes block(static_cast<size_t>(m_Width) * m_Height * m_Depth, 0);
    // The voxels are copied out under the old size before SetSize changes the box, then written
    // back at the shift.
    voxel.ReadColorBlock(block, old);
    voxel.SetSize(W, H, D);
    // A selection of the old box would come back shifted at the next edit.
    voxel.m_Select.reset();
    voxel.WriteColor({shift, old.Size()}, block);
    voxel.RefreshMesh();
  }
  m_Width = W;
  m_Height = H;
  m_Depth = D;
  PlaceView();
  SaveRecord();
}

void VoxelEditor::PlaceView() {
  if (m_CubeGrid) m_CubeGrid->Create(m_Width, m_Height, m_Depth, kGridUvScale);
  if (m_VoxelRoot) {
    const Vec3 scale = m_VoxelRoot->LocalScale();
    // Centres the box on its parent's origin with the floor at height 0: a width of 32 at scale
    // 0.5 gives x = -8.
    m_VoxelRoot->SetLocalPosition({-m_Width * scale.x / 2, 0, -m_Depth * scale.z / 2});
  }
  if (m_Bottom) m_Bottom->SetLocalScale({static_cast<float>(m_Width), 1, static_cast<float>(m_Depth)});
  for (const auto& [field, value] : {std::pair{m_InputBoxHorizontal, m_Width}, std::pair{m_InputBoxVertical, m_Depth},
                                     std::pair{m_InputBoxHeight, m_Height}}) {
    // An entry being typed in is left alone, so a refresh does not overwrite it.
    if (field && !field->IsFocused()) field->SetText(std::to_string(value));
  }
}

// --- Palette ----------------------------------------------------------------------------------------------------

void VoxelEditor::UpdateColorCombobox(int type) {
  type = std::clamp(type, 0, 1);
  for (int option = 0; option < 2; ++option) {
    if (m_TextColorComboboxName[option]) m_TextColorComboboxName[option]->text = m_ColorTypeName[option];
    if (m_ColorComboboxtSelect[option]) m_ColorComboboxtSelect[option]->SetActive(option == type);
  }
  if (m_TextColorType) m_TextColorType->text = m_ColorTypeName[type];
  shownList = type;
  if (m_ColorCombobox) m_ColorCombobox->SetActive(false);
  if (!m_Palette.empty()) {
    const Image& picture = m_Palette.front();
    // Index 0 of each half is skipped because colour 0 means no voxel, so one column fewer fits. A
    // wider picture would otherwise run into the second half.
    const int width = std::min(picture.Width(), kPaletteWidth - 1);
    for (int i = 0; i < width && picture.Height() >= 2; ++i) {
      // The picture's row 1 fills the first half of m_Color and row 0 the second, the layout that
      // UpdatePaletteTexture writes.
      m_Color[1 + i] = picture.At(i, 1);
      m_Color[kPaletteWidth + 1 + i] = picture.At(i, 0);
    }
  }
  UpdateColorList();
  UpdatePaletteTexture();
  for (const auto& slot : m_LayerSlot) {
    Voxel* voxel = slot->GetVoxel();
    voxel->SetColorTexture(m_ColorTexture);
    voxel->SetEmissionColor(m_EmissionColor);
    voxel->RefreshMesh();
  }
}

void VoxelEditor::ClickColorCombobox() {
  if (m_ColorCombobox) m_ColorCombobox->SetActive(!m_ColorCombobox->ActiveSelf());
}

void VoxelEditor::ClickColorComboboxSlot(int type) { UpdateColorCombobox(type); }

void VoxelEditor::UpdateColorList() {
  if (!m_ColorListRoot) return;
  for (Object* button : m_ColorListRoot->Children()) button->DestroyNow();
  // List 0 shows the colours from 1 to kBasicColours, and the other list the same number after
  // them.
  const int first = shownList == 0 ? 1 : 1 + kBasicColours;
  for (int index = first; index < first + kBasicColours; ++index) {
    Ref<Object> made = Instantiate(colorSlotTemplate, {.parent = m_ColorListRoot.Get()});
    if (!made) continue;
    made->name = "Colour " + std::to_string(index);
    ColorSlot& slot = made->GetOrAdd<ColorSlot>();
    slot.Load(m_Color[index].ToColor());
    // The index is bound to the click, so the button passes on its colour index and not its place
    // in the list.
    if (slot.m_Button) slot.onClick().Connect(*this, &VoxelEditor::SelectColor, index);
  }
}

void VoxelEditor::UpdatePaletteTexture() {
  Image pixels(kPaletteWidth, 2, {0, 0, 0, 255}, PixelFormat::Rgb);
  for (int c = 1; c < kPaletteWidth; ++c) {
    pixels.At(c, 1) = m_Color[c];
    pixels.At(c, 0) = m_Color[kPaletteWidth + c];
  }
  if (!m_ColorTexture) {
    // Smoothing is off because neighbouring columns are unrelated colours that would blend at the
    // edges.
    m_ColorTexture = Texture::Make(std::move(pixels), {.smooth = false});
  } else {
    // The picture is replaced inside the same texture, so voxels that already hold it need no new
    // one.
    m_ColorTexture->SetImage(std::move(pixels));
  }
}

void VoxelEditor::SelectColor(int index) {
  // Palette clicks replace entry 0; entry 1 waits until ChangeColor swaps the two.
  m_SelectColor[0] = index;
  UpdateSelectColor();
}

void VoxelEditor::ChangeColor() {
  std::swap(m_SelectColor[0], m_SelectColor[1]);
  UpdateSelectColor();
}

void VoxelEditor::UpdateSelectColor() {
  for (int i = 0; i < 2; ++i) {
    if (m_ImageSelectColor[i]) m_ImageSelectColor[i]->color = m_Color[m_SelectColor[i]].ToColor();
  }
}

void VoxelEditor::SetEmissionColor(Vec4 color) {
  // Kept as well as passed on, because AddLayer gives it to layers made later.
  m_EmissionColor = color;
  for (const auto& slot : m_LayerSlot) slot->GetVoxel()->SetEmissionColor(color);
}

// --- Undo -------------------------------------------------------------------------------------------------------

void VoxelEditor::SaveRecord() {
  // Drops the undone records first, so that a new edit after an undo becomes the newest state.
  FlushRecord();
  Record record{.w = m_Width, .h = m_Height, .d = m_Depth, .selectlayer = m_SelectLayer};
  for (const auto& slot : m_LayerSlot) {
    record.layer.push_back(
        {slot->Layer(), slot->GetVoxel()->CreateSnapshot(), slot->Name(), slot->Visible(), slot->Interior()});
  }
  m_Record.push_back(std::move(record));
  m_RecordPosition = static_cast<int>(m_Record.size()) - 1;
}

void VoxelEditor::FlushRecord() {
  // With 5 records and the position at 2, the records at 3 and 4 go, since a new edit has replaced
  // that future.
  while (static_cast<int>(m_Record.size()) > m_RecordPosition + 1) {
    ReleaseRecord(m_Record.back());
    m_Record.pop_back();
  }
  // The trim runs before SaveRecord adds its record, so the list can reach m_MaxHistory + 1
  // records, which makes m_MaxHistory undo steps.
  while (static_cast<int>(m_Record.size()) > m_MaxHistory) {
    ReleaseRecord(m_Record.front());
    m_Record.erase(m_Record.begin());
  }
  m_RecordPosition = static_cast<int>(m_Record.size()) - 1;
}

const Snapshot* VoxelEditor::GetSnapshot(const Record& record, int layerid) {
  for (const auto& layer : record.layer) {
    // Points into the record, so it is valid only until that record changes or leaves the history.
    if (layer.id == layerid) return &layer.snapshot;
  }
  return nullptr;
}

void VoxelEditor::ReleaseRecord(Record& record) {
  // FlushRecord calls this before it removes a record, because the snapshots have to be given back
  // to the store.
  for (auto& layer : record.layer) VoxelStore::ReleaseSnapshot(layer.snapshot);
}

void VoxelEditor::ApplyRecord(const Record& record) {
  // Noted first, because AddLayer selects each layer it brings back.
  const int before = m_SelectLayer;
  std::vector<Ref<LayerSlot>> list;
  for (const auto& layer : record.layer) {
    LayerSlot* slot = nullptr;
    for (const auto& existing : m_LayerSlot) {
      if (existing->Layer() == layer.id) slot = existing.Get();
    }
    if (!slot) slot = &AddLayer(layer.name, record.w, record.h, record.d, layer.id);
    slot->SetName(layer.name);
    // The plain setters are used here, since the click handlers report to the editor and would
    // save a record in the middle of an undo.
    slot->SetInterior(layer.interior);
    Voxel& voxel = *slot->GetVoxel();
    const Snapshot& snapshot = layer.snapshot;
    // Only the leaves whose chunks differ from the record's need new meshes.
    const bool sameSize = voxel.Size() == Vec3i(snapshot.width, snapshot.height, snapshot.depth);
    const Snapshot current = voxel.CreateSnapshot();
    voxel.ApplySnapshot(snapshot);
    // At an equal size the chunks line up index by index and can be compared; any other size needs
    // the whole mesh built again.
    if (sameSize) {
      voxel.Ready(true);
      MarkChangedChunks(voxel, current, snapshot);
      voxel.FlushMesh(true);
    } else {
      voxel.RefreshMesh();
    }
    list.emplace_back(*slot);
  }
  for (const auto& existing : m_LayerSlot) {
    // Layers that the record does not know go here, while m_LayerSlot still lists them; the next
    // step replaces that list with the record's order.
    if (existing && std::ranges::find(list, existing) == list.end()) existing->object.DestroyNow();
  }
  m_LayerSlot = std::move(list);
  UpdateLayerOrder();
  SelectLayer(record.selectlayer);
  // Flashes the layer only when the undo or redo moved the selection to another one.
  if (record.selectlayer != before && m_Voxel) m_Voxel->WhiteIn();
  m_Width = record.w;
  m_Height = record.h;
  m_Depth = record.d;
  PlaceView();
}

void VoxelEditor::Undo() {
  if (m_RecordPosition <= 0) return;
  // With 3 records and the position at 2, this applies record 1 and the position becomes 1. Record
  // 2 stays in the list for Redo until the next SaveRecord drops it.
  ApplyRecord(m_Record[m_RecordPosition - 1]);
  --m_RecordPosition;
}

void VoxelEditor::Redo() {
  if (m_RecordPosition + 1 >= static_cast<int>(m_Record.size())) return;
  ApplyRecord(m_Record[m_RecordPosition + 1]);
  ++m_RecordPosition;
}

}  // namespace vorn
