#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "voxel/voxel_presets.h"

namespace vorn::VoxelEditorData {

/// One button of the preset list: the part's number and thumbnail.
class OnSetPresetData : public Component {
 public:
  Ref<Label> text;
  Ref<Button> button;
  Ref<Picture> img;
  std::string title = "default";

  /// Labels the button index + 1, and has a press run `act` in place of whatever was bound at run time.
  void SetValue(const std::string& _title, int index, SpritePtr sprite, std::function<void()> act);
};

/// The editor's ready-made parts, read once from the packaged resource, with a button each. Parts saved while the
/// scene runs go into the store and its file but get no button.
class VoxelPresetData : public Component {
 public:
  static constexpr const char* kResource = "VoxelEditorCustomObjectData";
  static constexpr const char* kFileName = "VoxelEditorCustomObjectData.json";

  PresetData presetData;
  Ref<Object> content;
  Template presetOrigin;
  std::string title = "default";
  bool isLoaded = false;

  void Initialize();
  void Load();
  void SetValue(int index);
  /// Codes a layer's whole box and stores it as a part, then writes the store.
  void Add(ByteSpan data, Bytes thumbnail);
  void Save();
  /// The part's box, decoded.
  Bytes Get(int index) const;
  /// How many bytes the part decodes to, counted without decoding it; nothing for a code cut short or no such part.
  std::optional<uint64_t> BlockLength(int index) const;
  int Count() const { return static_cast<int>(presetData.Count()); }

 private:
  void OnCreate() override { Initialize(); }
};

}  // namespace vorn::VoxelEditorData
