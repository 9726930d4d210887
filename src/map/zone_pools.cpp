/*
 * Carries pool sizes between the object pools and a cache file kept on the server for each zone.
 * Loading downloads and decodes the file, then sets up pools for props by string key and for tiles
 * by byte key. Saving goes the other way, from the recorded maximum counts to an upload under the
 * loaded zone's id. Both directions pair resource types with classes, so a new pooled type has to
 * be added to both.
 */
#include "map/zone_pools.h"

#include "backend/server_manager.h"
#include "core/object_pooling_manager.h"
#include "core/pool_cache.h"
#include "map/map_loader.h"
#include "map/tile_resource_utility.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

void FillPools(ObjectPoolingManager& pools, ByteSpan file) {
  VornObjectPoolCacheData cache;
  cache.DeserializeData(file);
  for (const auto& [type, key, count] : cache.stringTypeCacheData) {
    if (ResourceType{type} != ResourceType::STATIC_OBJECT) continue;
    pools.InitializeStringTypePoolObject<VornStaticObject>(key, VornStaticObject::GetResourcePath(key), count);
  }
  for (const auto& [type, kind, count] : cache.byteTypeCacheData) {
    // The kind comes from the file and indexes the path tables, so 32 and above must be dropped
    // before the lookup.
    if (kind >= kTileKindCount) continue;
    if (ResourceType{type} == ResourceType::TILE_OBJECT) {
      pools.InitializeByteTypePoolObject<VornTile>(kind, TileResourceUtility::tileKind[kind], count);
    } else if (ResourceType{type} == ResourceType::MINIMAP_OBJECT) {
      pools.InitializeByteTypePoolObject<MinimapTile>(kind, TileResourceUtility::minimapTileKind[kind], count);
    }
  }
}

}  // namespace

void ZonePools::InitializePoolingCache(std::string_view zoneId, Callback<bool> isDone) {
  ObjectPoolingManager& pools = *ObjectPoolingManager::Inst();
  const auto fill = [&pools, isDone](const std::optional<Bytes>& file) {
    // The pools are filled before isDone runs, so whoever waits for it finds them ready.
    if (file) FillPools(pools, *file);
    isDone(true);
  };
  ServerManager::Inst()->DownloadPoolingCache(zoneId, {pools, fill});
}

void ZonePools::UploadPoolingCache() {
  const VornZoneData* zone = MapLoader::Inst()->ZoneData();
  if (!zone) return Log::Warning("No zone is loaded, so there is no pool cache to upload");

  VornObjectPoolCacheData cache{.resourceTypes = {{ResourceType::STATIC_OBJECT, typeid(VornStaticObject)},
                                                  {ResourceType::TILE_OBJECT, typeid(VornTile)},
                                                  {ResourceType::MINIMAP_OBJECT, typeid(MinimapTile)}}};
  ObjectPoolingManager& pools = *ObjectPoolingManager::Inst();
  for (const std::pair<std::string, int> entry : pools.stringKeyMaxCount[typeid(VornStaticObject)]) {
    cache.AddPoolCacheData(PoolCacheType::STRING_TYPE, typeid(VornStaticObject), entry);
  }
  // This writes whatever byte-keyed types the pools have counted, while FillPools takes back just
  // the ground and minimap tiles.
  for (const auto& [type, maxima] : pools.byteKeyMaxCount) {
    for (const std::pair<uint8_t, int> entry : maxima) cache.AddPoolCacheData(PoolCacheType::BYTE_TYPE, type, entry);
  }
  ServerManager::Inst()->UploadPoolingCache(zone->_id, cache.SerializeData(), {});
}

}  // namespace vorn
