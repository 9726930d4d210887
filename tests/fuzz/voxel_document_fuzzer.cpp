/*
 * Checks the run-length coder on raw bytes, then parses the same bytes as a voxel document, checks
 * its layers and makes sure that a saved document loads and saves to the same bytes.
 */
#include <cstdlib>

#include "voxel/run_length.h"
#include "voxel/voxel_document.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const ByteSpan input(bytes, size);

  // Any bytes decode without reading past them, and what they decode to codes back to itself.
  const Bytes decoded = DecodeRLE(input, 0, 0, size);
  const Bytes coded = EncodeRLE(decoded);
  if (DecodeRLE(coded, decoded.size(), 0, coded.size()) != decoded) std::abort();
  if (DecodedLength(coded) != decoded.size()) std::abort();

  const auto document = VoxelDocument::Parse(input);
  if (!document) return 0;
  // The first side is cast so that the whole product is taken in size_t.
  const size_t volume = static_cast<size_t>(document->size.x) * document->size.y * document->size.z;
  if (document->layers.empty() || document->layers.size() > VoxelDocument::kMaxLayers) std::abort();
  for (const auto& layer : document->layers) {
    // A document of 2 by 3 by 4 needs 24 entries in each layer.
    if (layer.Block(document->size).size() != volume) std::abort();
  }
  const Bytes written = document->Serialize();
  const auto again = VoxelDocument::Parse(written);
  if (!again || again->Serialize() != written) std::abort();
  return 0;
}
