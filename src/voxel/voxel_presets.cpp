/*
 * Keeps the editor's parts as three parallel lists and converts them to and from JSON text.
 * Reading builds a separate object and returns it only when every list has passed its checks, so a
 * caller gets all parts or nothing. Writing encodes the same three keys that reading looks up.
 */
#include "voxel/voxel_presets.h"

#include "platform/crypto/crypto.h"
#include "platform/json/json.h"

namespace vorn::VoxelEditorData {
namespace {

std::optional<std::vector<Bytes>> ReadBytesList(const Json& list) {
  std::vector<Bytes> read;
  // A null value stands for an empty list, whereas a value of another type fails the whole parse.
  if (list.IsNull()) return read;
  if (!list.IsArray()) return std::nullopt;
  for (const Json& entry : list.AsArray()) {
    if (!entry.IsText()) return std::nullopt;
    std::optional<Bytes> bytes = FromBase64(entry.AsText());
    // One bad entry refuses the whole list, since dropping it would pair later entries with the
    // wrong names.
    if (!bytes) return std::nullopt;
    read.push_back(std::move(*bytes));
  }
  return read;
}

Json WriteBytesList(const std::vector<Bytes>& list) {
  Json::Array written;
  written.reserve(list.size());
  for (const Bytes& bytes : list) written.emplace_back(ToBase64(bytes));
  return written;
}

}  // namespace

void PresetData::Add(std::string _name, Bytes _preset, Bytes _thumbnail) {
  // All three lists grow together, which keeps one index valid for each of them.
  name.push_back(std::move(_name));
  preset.push_back(std::move(_preset));
  thumbnail.push_back(std::move(_thumbnail));
}

std::optional<PresetData> PresetData::Parse(std::string_view json) {
  const std::optional<Json> root = Json::TryParse(json);
  if (!root || !root->IsObject()) return std::nullopt;
  PresetData data;
  const Json& names = (*root)["name"];
  if (!names.IsNull()) {
    if (!names.IsArray()) return std::nullopt;
    for (const Json& entry : names.AsArray()) {
      if (!entry.IsText()) return std::nullopt;
      data.name.push_back(entry.AsText());
    }
  }
  std::optional<std::vector<Bytes>> presets = ReadBytesList((*root)["preset"]);
  std::optional<std::vector<Bytes>> thumbnails = ReadBytesList((*root)["thumbnail"]);
  if (!presets || !thumbnails) return std::nullopt;
  data.preset = std::move(*presets);
  data.thumbnail = std::move(*thumbnails);
  // A missing key passes only when the other lists are empty too: {} gives no parts, but one name
  // without the other keys gives lengths 1, 0 and 0 and is refused.
  if (data.name.size() != data.preset.size() || data.name.size() != data.thumbnail.size()) return std::nullopt;
  return data;
}

std::string PresetData::ToJson() const {
  Json::Array names(name.begin(), name.end());
  const Json root = Json::Object{
      {"name", std::move(names)}, {"preset", WriteBytesList(preset)}, {"thumbnail", WriteBytesList(thumbnail)}};
  return root.Dump();
}

}  // namespace vorn::VoxelEditorData
