#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/storage/bytes.h"

namespace vorn {

/// The byte that opens a record.
enum class PoolCacheType : uint8_t { NONE, STRING_TYPE, BYTE_TYPE };
/// What a record's pool holds.
enum class ResourceType : uint8_t { NONE, STATIC_OBJECT, TILE_OBJECT, MINIMAP_OBJECT };

template <class Key>
struct PoolCacheData {
  uint8_t resourceType = 0;  ///< A ResourceType, unless the file is damaged.
  Key key{};
  int32_t cacheCount = 0;

  bool operator==(const PoolCacheData&) const = default;
};
using StringTypePoolCacheData = PoolCacheData<std::string>;
using ByteTypePoolCacheData = PoolCacheData<uint8_t>;

/// A zone's pool-size cache file: how many objects each pool should start with.
struct VornObjectPoolCacheData {
  static uint8_t EnumToByte(PoolCacheType poolCacheType) { return static_cast<uint8_t>(poolCacheType); }
  /// 0 for a type that `resourceTypes` does not name.
  uint8_t TypeoByte(std::type_index type) const;

  /// These take an entry of the pool manager's maxima. One whose key is not of the kind asked for adds nothing.
  void AddPoolCacheData(PoolCacheType poolCacheType, std::type_index type, const std::pair<std::string, int>& entry);
  void AddPoolCacheData(PoolCacheType poolCacheType, std::type_index type, std::pair<uint8_t, int> entry);

  Bytes SerializeData() const;
  /// Appends the records up to the first that is unknown or cut short. A negative count is read as 0.
  void DeserializeData(ByteSpan data);

  /// The map knows the classes of its pooled objects, and fills this in before it adds records.
  std::map<ResourceType, std::type_index> resourceTypes;
  std::vector<StringTypePoolCacheData> stringTypeCacheData;
  std::vector<ByteTypePoolCacheData> byteTypeCacheData;
};

}  // namespace vorn
