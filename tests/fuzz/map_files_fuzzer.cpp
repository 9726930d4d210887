/*
 * Reads the same bytes as a block file and as a prop file and aborts unless each survives a round
 * trip.
 */
#include "map/map_files.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const ByteSpan file(bytes, size);
  const Bytes blocks = VornBlocksFile::SerializeData(VornBlocksFile::DerializeData(file));
  // An incomplete record at the end is dropped.
  if (!std::ranges::equal(blocks, file.first(size - size % VornBlocksFile::kRecordBytes))) std::abort();

  const std::vector<VornStaticData> props = VornStaticFile::DerializeData(file);
  if (VornStaticFile::DerializeData(VornStaticFile::SerializeData(props)) != props) std::abort();
  return 0;
}
