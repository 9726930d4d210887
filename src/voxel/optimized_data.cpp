/*
 * Converts a voxel object to and from its binary form: a version byte, the mesh, then the
 * sections. The version decides how many palette rows there are, how wide the indices are and
 * which sections follow. ReadMesh and SerializeMesh must name the same fields in the same order,
 * as must ReadSections and Serialize. Parse gives nothing for data it rejects, while writing
 * throws if a value does not fit the version's layout.
 */
#include "voxel/optimized_data.h"

#include <limits>
#include <stdexcept>

namespace vorn {
namespace {

using Data = OptimizedVoxelData;

// Three 16-bit coordinates and one byte of colour.
constexpr size_t kVertexBytes = 7;
// Narrow indices are signed, so 32767 is the highest.
constexpr size_t kMaxNarrowVertices = 32768;

int PaletteRows(uint8_t version) {
  if (version == Data::kPanelVersion) return 0;
  return version == Data::kOldestVersion ? 1 : 2;
}

template <class Index>
void ReadIndices(ByteReader& reader, Data& data) {
  const auto count = reader.Read<int32_t>();
  // Indices come in whole triangles. Expect stands before the resize, so a count that it turns
  // down allocates nothing.
  if (count % 3 != 0 || !reader.Expect(count, sizeof(Index))) return reader.Fail();
  data.indices.resize(count);
  // A negative index turns into a huge one.
  for (uint32_t& index : data.indices) index = static_cast<uint32_t>(reader.Read<Index>());
  // A stored -1 has become 4294967295, so this one comparison catches negative indices as well as
  // those past the end. The vertices must have been read by now, and the test of `count` is needed
  // because an empty range has no maximum.
  if (count > 0 && std::ranges::max(data.indices) >= data.vertices.size()) reader.Fail();
}

void ReadMesh(ByteReader& reader, Data& data) {
  // Braces fix the order of the reads as x, y, z; arguments in parentheses would not.
  data.size = {reader.Read<int16_t>(), reader.Read<int16_t>(), reader.Read<int16_t>()};
  data.palette.fill(kClear);
  for (int row = 0; row < PaletteRows(data.version); ++row) {
    // Colour 0 is not stored, so a row takes 255 x 3 = 765 bytes.
    for (int colour = 1; colour < kPaletteWidth; ++colour) {
      data.palette[row * kPaletteWidth + colour] = {reader.Read<uint8_t>(), reader.Read<uint8_t>(),
                                                    reader.Read<uint8_t>()};
    }
  }

  const auto count = reader.Read<int32_t>();
  if (!reader.Expect(count, kVertexBytes)) return;
  data.vertices.resize(count);
  for (Data::Vertex& vertex : data.vertices) {
    vertex = {reader.Read<int16_t>(), reader.Read<int16_t>(), reader.Read<int16_t>(), reader.Read<uint8_t>()};
  }
  data.version >= Data::kWideIndexVersion ? ReadIndices<int32_t>(reader, data) : ReadIndices<int16_t>(reader, data);
}

bool ReadSections(ByteSpan bytes, Data& data) {
  VornLinkFile links;
  VornLinkImageFile pictures;
  VornPropFile props;
  auto offset = VornLinkFileConverter::DerializeData(bytes, 0, links);
  // Each section starts where the one before it ended, and a failure leaves `offset` empty, which
  // skips the rest.
  if (offset) offset = VornLinkImageFileConverter::DerializeData(bytes, *offset, pictures);
  if (offset && data.version >= Data::kPropVersion)
    offset = VornPropFileConverter::DerializeData(bytes, *offset, props);
  data.links = std::move(links.linkDatas);
  data.pictures = std::move(pictures.linkImages);
  data.props = std::move(props.propDatas);
  // Three panels with two pictures are refused; spare pictures are allowed.
  return offset && data.pictures.size() >= data.links.size();
}

// A section's count is a single byte: 255 records fit, 256 throw.
uint8_t CountOf(const auto& records) {
  if (records.size() > std::numeric_limits<uint8_t>::max()) throw std::length_error("Too many records for a section");
  return records.size();
}

}  // namespace

std::optional<OptimizedVoxelData> OptimizedVoxelData::Parse(ByteSpan bytes) {
  ByteReader reader(bytes);
  OptimizedVoxelData data{.version = reader.Read<uint8_t>()};
  if (data.version < kOldestVersion) return {};
  ReadMesh(reader, data);
  if (!reader.Ok()) return {};
  // The sections begin at the first byte that the mesh reader left, so this relies on the mesh
  // having been read in full.
  if (data.version >= kPanelVersion && !ReadSections(bytes.last(reader.Remaining()), data)) return {};
  return data;
}

Bytes OptimizedVoxelData::SerializeMesh() const {
  const bool wide = version >= kWideIndexVersion;
  // Looks at the indices themselves, not at the number of vertices. Index 32768 written in 16 bits
  // would read back as -32768.
  if (!wide && !indices.empty() && std::ranges::max(indices) >= kMaxNarrowVertices) {
    throw std::length_error("Too many vertices for 16-bit indices");
  }
  ByteWriter writer;
  writer.Write<uint8_t>(version);
  for (int axis = 0; axis < 3; ++axis) writer.Write<int16_t>(size[axis]);
  for (int row = 0; row < PaletteRows(version); ++row) {
    for (int colour = 1; colour < kPaletteWidth; ++colour) {
      const Color32 entry = palette[row * kPaletteWidth + colour];
      writer.WriteBytes(std::array{entry.r, entry.g, entry.b});
    }
  }
  writer.Write<int32_t>(vertices.size());
  for (const Vertex& vertex : vertices) {
    for (const int16_t coordinate : {vertex.x, vertex.y, vertex.z}) writer.Write<int16_t>(coordinate);
    writer.Write<uint8_t>(vertex.colour);
  }
  writer.Write<int32_t>(indices.size());
  for (const uint32_t index : indices) wide ? writer.Write<int32_t>(index) : writer.Write<int16_t>(index);
  return writer.Take();
}

Bytes OptimizedVoxelData::Serialize() const {
  ByteWriter writer;
  writer.WriteBytes(SerializeMesh());
  if (version >= kPanelVersion) {
    writer.WriteBytes(VornLinkFileConverter::SerializeData({CountOf(links), links}));
    writer.WriteBytes(VornLinkImageFileConverter::SerializeData({CountOf(pictures), pictures}));
  }
  if (version >= kPropVersion) writer.WriteBytes(VornPropFileConverter::SerializeData({CountOf(props), props}));
  return writer.Take();
}

}  // namespace vorn
