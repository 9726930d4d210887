#include "voxel/optimized_data.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const ByteSpan input(bytes, size);

  // The sections also stand alone, in the editor's documents.
  VornLinkFile links;
  VornLinkImageFile pictures;
  VornPropFile props;
  for (const auto end : {VornLinkFileConverter::DerializeData(input, 0, links),
                         VornLinkImageFileConverter::DerializeData(input, 1, pictures),
                         VornPropFileConverter::DerializeData(input, 2, props)}) {
    if (end > size) std::abort();
  }

  const auto data = OptimizedVoxelData::Parse(input);
  if (!data) return 0;
  if (data->pictures.size() < data->links.size()) std::abort();
  for (const uint32_t index : data->indices) {
    if (index >= data->vertices.size()) std::abort();
  }
  const Bytes written = data->Serialize();
  if (OptimizedVoxelData::Parse(written).value().Serialize() != written) std::abort();
  return 0;
}
