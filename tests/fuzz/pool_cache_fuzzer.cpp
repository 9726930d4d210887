/*
 * Loads raw bytes as a pool cache, saves that and loads it again; both loads must hold the same
 * data.
 */
#include "core/pool_cache.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  VornObjectPoolCacheData first, second;
  first.DeserializeData({bytes, size});
  second.DeserializeData(first.SerializeData());
  if (first.stringTypeCacheData != second.stringTypeCacheData) std::abort();
  if (first.byteTypeCacheData != second.byteTypeCacheData) std::abort();
  return 0;
}
