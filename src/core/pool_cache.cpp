#include "core/pool_cache.h"

#include "platform/storage/utf8.h"

namespace vorn {

uint8_t VornObjectPoolCacheData::TypeoByte(std::type_index type) const {
  const auto found = std::ranges::find_if(resourceTypes, [&](const auto& entry) { return entry.second == type; });
  return static_cast<uint8_t>(found == resourceTypes.end() ? ResourceType::NONE : found->first);
}

void VornObjectPoolCacheData::AddPoolCacheData(PoolCacheType poolCacheType, std::type_index type,
                                               const std::pair<std::string, int>& entry) {
  if (poolCacheType != PoolCacheType::STRING_TYPE) return;
  stringTypeCacheData.push_back({TypeoByte(type), entry.first, entry.second});
}

void VornObjectPoolCacheData::AddPoolCacheData(PoolCacheType poolCacheType, std::type_index type,
                                               std::pair<uint8_t, int> entry) {
  if (poolCacheType != PoolCacheType::BYTE_TYPE) return;
  byteTypeCacheData.push_back({TypeoByte(type), entry.first, entry.second});
}

Bytes VornObjectPoolCacheData::SerializeData() const {
  ByteWriter writer;
  for (const auto& [resourceType, key, cacheCount] : stringTypeCacheData) {
    writer.WriteBytes(std::array{EnumToByte(PoolCacheType::STRING_TYPE), resourceType});
    writer.Write<int32_t>(key.size());
    writer.WriteText(key);
    writer.Write<int32_t>(cacheCount);
  }
  for (const auto& [resourceType, key, cacheCount] : byteTypeCacheData) {
    writer.WriteBytes(std::array{EnumToByte(PoolCacheType::BYTE_TYPE), resourceType, key});
    writer.Write<int32_t>(cacheCount);
  }
  return writer.Take();
}

void VornObjectPoolCacheData::DeserializeData(ByteSpan data) {
  ByteReader reader(data);
  const auto append = [&](auto& records, uint8_t resourceType, auto key) {
    const int32_t count = std::max(reader.Read<int32_t>(), 0);
    if (reader.Ok()) records.push_back({resourceType, std::move(key), count});
  };
  while (!reader.AtEnd()) {
    const PoolCacheType type{reader.Read<uint8_t>()};
    const auto resourceType = reader.Read<uint8_t>();
    if (type == PoolCacheType::STRING_TYPE) {
      append(stringTypeCacheData, resourceType, Utf8::Repair(reader.ReadText(reader.Read<int32_t>())));
    } else if (type == PoolCacheType::BYTE_TYPE) {
      append(byteTypeCacheData, resourceType, reader.Read<uint8_t>());
    } else {
      return;
    }
  }
}

}  // namespace vorn
