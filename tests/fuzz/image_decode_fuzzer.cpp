#include "platform/image/image.h"

using namespace vorn;

// Thumbnails are bytes that their owners uploaded: whatever they hold, decoding gives a whole picture or nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  constexpr int kMaxPixels = 1024 * 1024;
  const std::optional<Image> picture = Image::Decode(ByteSpan(bytes, size), kMaxPixels);
  if (!picture) return 0;
  if (picture->Width() <= 0 || picture->Height() <= 0) std::abort();
  if (int64_t(picture->Width()) * picture->Height() > kMaxPixels) std::abort();
  if (picture->Pixels().size() != size_t(picture->Width()) * picture->Height()) std::abort();
  return 0;
}
