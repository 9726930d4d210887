/*
 * Reads one JSON value as each item type up to petHouse and aborts when a result has another
 * product code or an enum out of range.
 */
#include "economy/product_value.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto value = Json::TryParse({reinterpret_cast<const char*>(bytes), size});
  if (!value) return 0;
  for (int type = 0; type <= static_cast<int>(ItemType::petHouse); ++type) {
    const auto read = ReadProductValue(static_cast<ItemType>(type), *value, 7);
    if (!read) continue;
    if (read->productCode != 7) std::abort();
    const auto character = static_cast<int>(read->characterType);
    if (character < 0 || character >= kCharacterTypeCount) std::abort();
    // The part may equal kPartCount, unlike the character type, which must stay below its count.
    if (static_cast<int>(read->part) < 0 || static_cast<int>(read->part) > kPartCount) std::abort();
  }
  return 0;
}
