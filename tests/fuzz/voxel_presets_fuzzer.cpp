#include <cstdlib>

#include "voxel/run_length.h"
#include "voxel/voxel_presets.h"

using namespace vorn;
using VoxelEditorData::PresetData;

// The parts' text, then each part as the editor takes it: counted first, decoded only when it fits a small box.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::optional<PresetData> read = PresetData::Parse({reinterpret_cast<const char*>(bytes), size});
  if (!read) return 0;
  if (read->name.size() != read->preset.size() || read->name.size() != read->thumbnail.size()) std::abort();
  constexpr uint64_t kBox = 4 * 5 * 6;
  for (const Bytes& code : read->preset) {
    if (DecodedLength(code) != kBox) continue;
    if (DecodeRLE(code, 0, 0, code.size()).size() != kBox) std::abort();
  }
  const std::optional<PresetData> again = PresetData::Parse(read->ToJson());
  if (!again || again->name.size() != read->name.size() || again->preset != read->preset ||
      again->thumbnail != read->thumbnail) {
    std::abort();
  }
  return 0;
}
