/*
 * Checks the object pools and the stored cache of pool sizes. Objects are taken by type and key,
 * made from a registered template when the pool is empty, and handed back under a key to be used
 * again. The fixture registers the Ball template and wraps the calls for the key "red"; Ball's
 * hooks record whether it was last taken out or put in. The cache test works on bytes alone and
 * needs no scene.
 */
#include "core/object_pooling_manager.h"
#include "core/pool_cache.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

struct Ball : PoolingObject {
  void OnPoolOut() override { shown = true; }
  void OnPoolIn() override { shown = false; }
  bool shown = false;
};
struct Bat : PoolingObject {};

class PoolTest : public SceneTest {
 protected:
  PoolTest() {
    Templates::Register("Test/Ball", [](Object& ball) { ball.Add<Ball>(); });
  }

  Ref<Ball> Take() { return pools.LoadObjectByString<Ball>("red", "Test/Ball"); }
  int Maximum() { return pools.stringKeyMaxCount[typeid(Ball)]["red"]; }
  // Counts the balls waiting in a pool as well as those handed out.
  static size_t Made() { return Object::FindAllOfType<Ball>().size(); }

  ObjectPoolingManager& pools = Make<ObjectPoolingManager>();
};

TEST_F(PoolTest, DoublesWhenItRunsEmpty) {
  // The second take finds the pool empty and doubles 1 to 2, the third doubles 2 to 4, the fourth
  // uses the spare one, and the fifth doubles 4 to 8.
  for (const int expected : {1, 2, 4, 4, 8}) {
    EXPECT_TRUE(Take()->shown);
    EXPECT_EQ(Maximum(), expected);
    EXPECT_EQ(Made(), static_cast<size_t>(expected));
  }
  EXPECT_TRUE(pools.IsKeyExist<Ball>("red"));
  EXPECT_FALSE(pools.IsKeyExist<Bat>("red"));

  pools.InitializeStringTypePoolObject<Ball>("red", "Test/Ball", 10);
  // Five of the eight balls are out, so three wait in the pool and ten more make 13. The maximum
  // becomes the number asked for, not the sum.
  EXPECT_EQ(pools.stringTypePoolList[typeid(Ball)]["red"].size(), 13u);
  EXPECT_EQ(Maximum(), 10);
}

TEST_F(PoolTest, HandsEachObjectOutOnceInTheOrderTheyCameBack) {
  const Ref<Ball> first = Take(), second = Take(), lost = Take(), last = Take();
  // second is returned twice but must be queued once. lost is destroyed while it waits, so the
  // next take passes over it and gives second.
  for (Ball* ball : {lost, second, second, first}) pools.ReturnObjectByString("red", *ball);
  EXPECT_TRUE(first->IsInPool() && !first->shown);
  lost->object.DestroyNow();
  EXPECT_EQ(Take(), second);
  EXPECT_EQ(Take(), first);
  EXPECT_FALSE(first->IsInPool());

  EXPECT_THROW(pools.ReturnObjectByByte(1, *last), std::out_of_range);
  // The return is refused for want of a pool under that key, but OnPoolIn has already run.
  EXPECT_FALSE(last->shown);
}

TEST_F(PoolTest, MakesNothingFromAMissingOrForeignTemplate) {
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(pools.LoadObjectByString<Ball>("red", "Test/None"));
  EXPECT_EQ(Maximum(), 1);
  // The template exists but carries a Ball and no Bat. Nothing made from it may stay behind.
  pools.InitializeByteTypePoolObject<Bat>(1, "Test/Ball", 5);
  EXPECT_FALSE(pools.LoadObjectByByte<Bat>(1, "Test/Ball"));
  EXPECT_EQ(Made(), 0u);
}

TEST_F(PoolTest, BoundsWhatIsMadeInAdvance) {
  pools.InitializeStringTypePoolObject<Ball>("red", "Test/Ball", -4);
  Take();
  // A negative count sets the maximum to 0, and it is still 0 after a take, which nevertheless
  // makes one ball.
  EXPECT_EQ(Maximum(), 0);
  for (const uint8_t key : {1, 2}) pools.InitializeByteTypePoolObject<Ball>(key, "Test/Ball", INT32_MAX);
  // The limit is shared by the two keys, not granted to each. The extra 1 is the ball taken above,
  // which does not count towards it.
  EXPECT_EQ(Made(), 1u + ObjectPoolingManager::kMaxPrefilledObjects);
}

TEST(PoolCache, KeepsItsStoredLayoutAndStopsAtDamage) {
  VornObjectPoolCacheData cache{.resourceTypes = {{ResourceType::STATIC_OBJECT, typeid(Ball)}}};
  cache.AddPoolCacheData(PoolCacheType::BYTE_TYPE, typeid(Bat), std::pair<const uint8_t, int>(9, 258));
  cache.AddPoolCacheData(PoolCacheType::STRING_TYPE, typeid(Ball), {"é", 4});
  cache.AddPoolCacheData(PoolCacheType::NONE, typeid(Ball), {"x", 4});
  // The string entry comes before the byte entry although it was added later, and the NONE entry
  // leaves no trace. Numbers are stored with the low byte first, so 258 is 2, 1, 0, 0.
  const Bytes file = {1, 1, 2, 0, 0, 0, 0xC3, 0xA9, 4, 0, 0, 0, 2, 0, 9, 2, 1, 0, 0};
  EXPECT_EQ(cache.SerializeData(), file);

  const Bytes endings[] = {
      {}, {0, 2, 2, 1, 1, 0, 0, 0}, {7, 2, 1, 1, 0, 0, 0}, {2, 2, 1, 1}, {1, 1, 255, 255, 255, 255, 1, 0, 0, 0}};
  // Each ending follows a whole file. Reading must stop there without throwing and keep the two
  // entries already read.
  for (Bytes bytes : endings) {
    bytes.insert(bytes.begin(), file.begin(), file.end());
    VornObjectPoolCacheData read;
    read.DeserializeData(bytes);
    EXPECT_EQ(read.stringTypeCacheData, cache.stringTypeCacheData);
    EXPECT_EQ(read.byteTypeCacheData, cache.byteTypeCacheData);
  }

  // Four bytes of 255 are -1 as a signed count, which is read as 0.
  cache.DeserializeData(Bytes{2, 2, 1, 255, 255, 255, 255});
  EXPECT_EQ(cache.byteTypeCacheData.back(), (ByteTypePoolCacheData{2, 1, 0}));
}

}  // namespace
}  // namespace vorn
