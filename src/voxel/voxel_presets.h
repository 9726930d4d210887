#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/bytes.h"

namespace vorn::VoxelEditorData {

/// Ready-made parts of the editor, entry i of each list belonging to part i. A part is one layer's whole box in the
/// run-length code, with a name and a PNG thumbnail.
///
/// As text: one compact JSON object {"name":[...],"preset":[...],"thumbnail":[...]}, the bytes as standard Base64.
struct PresetData {
  std::vector<std::string> name;
  std::vector<Bytes> preset;
  std::vector<Bytes> thumbnail;

  void Add(std::string _name, Bytes _preset, Bytes _thumbnail);
  size_t Count() const { return preset.size(); }
  /// The run-length code of a part.
  Bytes& operator[](size_t index) { return preset.at(index); }
  const Bytes& operator[](size_t index) const { return preset.at(index); }

  /// Nothing unless the text is that object with three lists of one length, texts in "name" and Base64 in the others.
  /// A missing key is an empty list.
  static std::optional<PresetData> Parse(std::string_view json);
  std::string ToJson() const;
};

}  // namespace vorn::VoxelEditorData
