#include "voxel/sections.h"

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr uint8_t kUniformScaleVersion = 2;
constexpr uint8_t kScalePairVersion = 3;

float ReadFinite(ByteReader& reader) {
  const float value = reader.Read<float>();
  if (!std::isfinite(value)) reader.Fail();
  return value;
}

Vec3 ReadPosition(ByteReader& reader) { return {ReadFinite(reader), ReadFinite(reader), ReadFinite(reader)}; }

void WritePlacement(ByteWriter& writer, Vec3 position, uint8_t rotation) {
  for (int axis = 0; axis < 3; ++axis) writer.Write<float>(position[axis]);
  writer.Write<uint8_t>(rotation);
}

template <class Record>
Bytes WriteSection(uint8_t version, uint8_t count, const std::vector<Record>& records, auto writeRecord) {
  ByteWriter writer;
  writer.Write<uint8_t>(version);
  writer.Write<uint8_t>(count);
  for (int i = 0; i < count; ++i) writeRecord(writer, records.at(i));
  return writer.Take();
}

template <class File>
std::optional<size_t> ReadSection(ByteSpan data, size_t offset, File& file, auto readRecord) {
  ByteReader reader(data);
  reader.ReadBytes(offset);
  const auto version = reader.Read<uint8_t>();
  const auto count = reader.Read<uint8_t>();
  std::vector<decltype(readRecord(reader, version))> records;
  while (records.size() < count && reader.Ok()) records.push_back(readRecord(reader, version));
  if (!reader.Ok()) return {};
  file = File(count, std::move(records));
  return data.size() - reader.Remaining();
}

}  // namespace

Bytes VornLinkFileConverter::SerializeData(const VornLinkFile& file) {
  return WriteSection(file.ver, file.dataCount, file.linkDatas, [&](ByteWriter& writer, const VornLinkData& link) {
    WritePlacement(writer, link.position, link.rotation);
    if (file.ver >= kUniformScaleVersion) writer.Write<float>(link.scale.x);
    if (file.ver >= kScalePairVersion) writer.Write<float>(link.scale.y);
    writer.Write<int32_t>(link.linkURL.size());
    writer.WriteText(link.linkURL);
  });
}

std::optional<size_t> VornLinkFileConverter::DerializeData(ByteSpan data, size_t offset, VornLinkFile& file) {
  return ReadSection(data, offset, file, [](ByteReader& reader, uint8_t version) {
    VornLinkData link{.position = ReadPosition(reader), .rotation = reader.Read<uint8_t>()};
    if (version == kUniformScaleVersion) link.scale = Vec2(ReadFinite(reader));
    if (version == kScalePairVersion) link.scale = {ReadFinite(reader), ReadFinite(reader)};
    link.linkByteLength = reader.Read<int32_t>();
    link.linkURL = Utf8::Repair(AsText(reader.ReadBytes(link.linkByteLength)));
    return link;
  });
}

Bytes VornLinkImageFileConverter::SerializeData(const VornLinkImageFile& file) {
  return WriteSection(file.ver, file.imageCount, file.linkImages, [](ByteWriter& writer, const auto& picture) {
    writer.Write<int32_t>(picture.imageData.size());
    writer.Write<int32_t>(picture.textureFormat);
    writer.WriteBytes(picture.imageData);
  });
}

std::optional<size_t> VornLinkImageFileConverter::DerializeData(ByteSpan data, size_t offset, VornLinkImageFile& file) {
  return ReadSection(data, offset, file, [](ByteReader& reader, uint8_t) {
    VornLinkImageData picture{reader.Read<int32_t>(), reader.Read<int32_t>()};
    const ByteSpan png = reader.ReadBytes(picture.imageDataLength);
    picture.imageData.assign(png.begin(), png.end());
    return picture;
  });
}

Bytes VornPropFileConverter::SerializeData(const VornPropFile& file) {
  return WriteSection(file.ver, file.dataCount, file.propDatas, [](ByteWriter& writer, const VornPropData& prop) {
    writer.Write<int16_t>(prop.propID);
    WritePlacement(writer, prop.position, prop.rotation);
    writer.Write<float>(prop.scale);
  });
}

std::optional<size_t> VornPropFileConverter::DerializeData(ByteSpan data, size_t offset, VornPropFile& file) {
  return ReadSection(data, offset, file, [](ByteReader& reader, uint8_t) {
    return VornPropData{reader.Read<int16_t>(), ReadPosition(reader), reader.Read<uint8_t>(), ReadFinite(reader)};
  });
}

}  // namespace vorn
