/*
 * Turns a section's block and prop records into bytes and back. Reading and writing mirror each
 * other field by field, so a change of order or width on one side must be made on the other too.
 * Block records have a fixed size, so their count comes from the file's length; prop records vary
 * with their key and are read until the reader is at its end.
 */
#include "map/map_files.h"

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

// Braces evaluate left to right, which keeps x, y, z in file order; parentheses would not promise
// that.
Vec3 ReadVector(ByteReader& reader) { return {reader.Read<float>(), reader.Read<float>(), reader.Read<float>()}; }

Quat ReadRotation(ByteReader& reader) {
  // The file holds x, y, z, w but Quat takes w first, so the axis is read before it.
  const Vec3 axis = ReadVector(reader);
  return {reader.Read<float>(), axis};
}

void WritePose(ByteWriter& writer, Vec3 position, Quat rotation) {
  for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
    writer.Write<float>(value);
  }
}

}  // namespace

std::vector<VornBlockData> VornBlocksFile::DerializeData(ByteSpan bytes) {
  ByteReader reader(bytes);
  // 60 bytes make 60 / 29 = 2 blocks; the last 2 bytes go unread.
  std::vector<VornBlockData> blocks(bytes.size() / kRecordBytes);
  for (VornBlockData& block : blocks) block = {ReadVector(reader), ReadRotation(reader), reader.Read<uint8_t>()};
  return blocks;
}

Bytes VornBlocksFile::SerializeData(std::span<const VornBlockData> blocks) {
  ByteWriter writer;
  for (const VornBlockData& block : blocks) {
    WritePose(writer, block.position, block.rotation);
    writer.Write<uint8_t>(block.resourceKind);
  }
  return writer.Take();
}

std::vector<VornStaticData> VornStaticFile::DerializeData(ByteSpan bytes) {
  ByteReader reader(bytes);
  std::vector<VornStaticData> records;
  while (!reader.AtEnd()) {
    VornStaticData record{ReadVector(reader), ReadRotation(reader), ReadVector(reader),
                          Utf8::Repair(reader.ReadText(reader.Read<int32_t>()))};
    // Judged only after the whole record is read, so skipping one leaves the reader at the start
    // of the next.
    if (reader.Ok() && IsFinite(record.position) && IsFinite(record.rotation) && IsFinite(record.scale)) {
      records.push_back(std::move(record));
    }
  }
  return records;
}

Bytes VornStaticFile::SerializeData(std::span<const VornStaticData> records) {
  ByteWriter writer;
  for (const VornStaticData& record : records) {
    WritePose(writer, record.position, record.rotation);
    for (const float value : {record.scale.x, record.scale.y, record.scale.z}) writer.Write<float>(value);
    writer.Write<int32_t>(record.resourcePath.size());
    writer.WriteText(record.resourcePath);
  }
  return writer.Take();
}

}  // namespace vorn
