/*
 * Fills the preset list with one button for each packaged part and hands out the parts' voxel
 * data. Initialize parses the resource and then makes the buttons, whose index is also the part's
 * index in the store. Parts are held run-length coded: Add codes them and Get decodes them.
 */
#include "editor/voxel_preset_data.h"

#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "voxel/run_length.h"

namespace vorn::VoxelEditorData {

void OnSetPresetData::SetValue(const std::string& _title, int index, SpritePtr sprite, std::function<void()> act) {
  title = _title;
  if (text) text->text = std::to_string(index + 1);
  if (img) img->sprite = std::move(sprite);
  if (!button) return;
  button->onClick.DisconnectAll();
  button->onClick.Connect(*this, std::move(act));
}

void VoxelPresetData::Initialize() {
  Load();
  Log::Info("Preset count: {}", presetData.Count());
  for (int i = 0; i < Count(); ++i) SetValue(i);
  isLoaded = true;
}

void VoxelPresetData::Load() {
  // Emptied first, so that a missing or unreadable resource leaves no parts rather than old ones.
  // Initialize then makes no buttons but still counts as done.
  presetData = {};
  const std::shared_ptr<std::string> text = Resources<std::string>::Load(kResource);
  if (!text) return Log::Warning("There is no resource {}", kResource);
  std::optional<PresetData> read = PresetData::Parse(*text);
  if (!read) return Log::Warning("The resource {} holds no parts", kResource);
  presetData = std::move(*read);
}

void VoxelPresetData::SetValue(int index) {
  if (index < 0 || index >= Count()) return;
  const Ref<Object> copy = Instantiate(presetOrigin, {.parent = content.Get()});
  if (!copy) return;
  SpritePtr sprite;
  // A thumbnail that does not decode costs only the picture; the button is still made and bound.
  if (std::optional<Image> picture = Image::Decode(presetData.thumbnail[index])) {
    sprite = Sprite::Make(Texture::Make(std::move(*picture), {.mipmaps = true}));
  }
  const Ref<OnSetPresetData> button = copy->Get<OnSetPresetData>();
  if (button) {
    button->SetValue(presetData.name[index], index, std::move(sprite), [index] {
      // The editor is looked up at each press, not when the button is made; with no manager or
      // editor the press does nothing.
      if (const Ref<VoxelEditorManager> manager = VoxelEditorManager::InstIfAny()) {
        if (const Ref<VoxelEditor> editor = manager->voxelEditor()) editor->LoadPart(index);
      }
    });
  }
  copy->SetActive(true);
}

void VoxelPresetData::Add(ByteSpan data, Bytes thumbnail) {
  presetData.Add(title, EncodeRLE(data), std::move(thumbnail));
  Save();
}

void VoxelPresetData::Save() {
  if (!isLoaded) Initialize();
  const std::string json = presetData.ToJson();
  const Path file = Device::DataFolder() / kFileName;
  if (!WriteFile(file, AsBytes(json))) Log::Warning("The parts could not be written to {}", kFileName);
}

Bytes VoxelPresetData::Get(int index) const {
  // An index out of range gives empty bytes, so callers need no check of their own before asking.
  if (index < 0 || index >= Count()) return {};
  const Bytes& code = presetData[index];
  return DecodeRLE(code, 0, 0, code.size());
}

std::optional<uint64_t> VoxelPresetData::BlockLength(int index) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  return DecodedLength(presetData[index]);
}

}  // namespace vorn::VoxelEditorData
