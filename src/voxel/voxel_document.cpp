/*
 * Converts between the stored bytes and a VoxelDocument whose layers stay run-length coded until
 * Block expands one. Parse reads the header and layers in stored order, returns early for versions
 * before 4, and otherwise walks three sections, each starting where the one before it ended.
 * Serialize writes the version 4 layout whatever version was read, so a layer's interior flag is
 * not carried over.
 */
#include "voxel/voxel_document.h"

#include <stdexcept>

#include "platform/storage/utf8.h"
#include "voxel/run_length.h"

namespace vorn {
namespace {

constexpr uint8_t kInteriorVersion = 2;
constexpr uint8_t kPaddedVersion = 3;
constexpr size_t kPaddedBytes = 1530;

bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // The text is longer than the cut, so this index is in range. Stepping back over continuation
  // bytes keeps characters whole: for the bytes 61 C3 A9 and a limit of 2, the cut moves from A9
  // to C3 and leaves only 61.
  size_t cut = maxBytes;
  while (cut > 0 && IsContinuation(text[cut])) --cut;
  return text.substr(0, cut);
}

Bytes VoxelDocument::Layer::Block(Vec3i box) const {
  const size_t volume = static_cast<size_t>(box.x) * box.y * box.z;
  return DecodeRLE(code, volume, 0, code.size());
}

VoxelDocument::Layer VoxelDocument::MakeLayer(std::string_view name, ByteSpan block, bool interior) {
  return {std::string(CutUtf8(name, kMaxNameBytes)), interior, EncodeRLE(block)};
}

std::optional<VoxelDocument> VoxelDocument::Parse(ByteSpan data) {
  ByteReader reader(data);
  VoxelDocument document;
  document.version = reader.Read<uint8_t>();
  if (!reader.Ok() || document.version < 1 || document.version > kVersion) return {};
  // Braces fix the order of the three reads from left to right; as arguments in parentheses they
  // could run in any order.
  document.size = {reader.Read<int32_t>(), reader.Read<int32_t>(), reader.Read<int32_t>()};
  for (int axis = 0; axis < 3; ++axis) {
    if (document.size[axis] < 1 || document.size[axis] > kMaxSide) return {};
  }
  const uint64_t volume = static_cast<uint64_t>(document.size.x) * document.size.y * document.size.z;
  if (document.version == kPaddedVersion) reader.ReadBytes(kPaddedBytes);
  const int count = reader.Read<uint8_t>();
  if (!reader.Ok() || count < 1) return {};

  for (int i = 0; i < count; ++i) {
    Layer layer;
    layer.name = reader.ReadText(reader.Read<uint8_t>());
    const ByteSpan code = reader.ReadBytes(reader.Read<int32_t>());
    if (document.version == kInteriorVersion) layer.interior = reader.Read<uint8_t>() != 0;
    // Block later decodes to the box's volume without a check of its own, so a code of any other
    // length is refused here.
    if (!reader.Ok() || !Utf8::IsValid(layer.name) || DecodedLength(code) != volume) return {};
    layer.code.assign(code.begin(), code.end());
    document.layers.push_back(std::move(layer));
  }
  if (document.version < kVersion) return document;

  // The section readers take an offset into the whole data, so the reader's position is turned
  // into one: 1000 bytes with 400 remaining gives 600.
  size_t at = data.size() - reader.Remaining();
  const auto linksEnd = VornLinkFileConverter::DerializeData(data, at, document.links);
  if (!linksEnd) return {};
  document.linkVersion = data[at];
  const auto originalsEnd = VornLinkImageFileConverter::DerializeData(data, *linksEnd, document.originalImages);
  if (!originalsEnd) return {};
  if (!VornLinkImageFileConverter::DerializeData(data, *originalsEnd, document.optimizedImages)) return {};
  const int panels = document.links.dataCount;
  if (document.originalImages.imageCount != panels || document.optimizedImages.imageCount != panels) return {};
  return document;
}

Bytes VoxelDocument::Serialize() const {
  // The count is stored in one byte, where 256 layers would be written as 0.
  if (layers.size() > kMaxLayers) throw std::length_error("a voxel document holds at most 255 layers");
  ByteWriter writer;
  writer.Write<uint8_t>(kVersion);
  writer.Write<int32_t>(size.x);
  writer.Write<int32_t>(size.y);
  writer.Write<int32_t>(size.z);
  writer.Write<uint8_t>(layers.size());
  for (const Layer& layer : layers) {
    // Layers can be filled without MakeLayer, so the name is cut here too, before its length goes
    // into one byte.
    const std::string_view name = CutUtf8(layer.name, kMaxNameBytes);
    writer.Write<uint8_t>(name.size());
    writer.WriteText(name);
    writer.Write<int32_t>(layer.code.size());
    writer.WriteBytes(layer.code);
  }
  writer.WriteBytes(VornLinkFileConverter::SerializeData(links));
  writer.WriteBytes(VornLinkImageFileConverter::SerializeData(originalImages));
  writer.WriteBytes(VornLinkImageFileConverter::SerializeData(optimizedImages));
  return writer.Take();
}

}  // namespace vorn
