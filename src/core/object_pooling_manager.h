#pragma once

#include <deque>
#include <map>
#include <string>
#include <typeindex>

#include "core/pooling_object.h"
#include "core/singleton.h"

namespace vorn {

/// Keeps scene objects for reuse. A pool is named by a type and a key, which is a text or a byte. When one runs empty,
/// it makes as many objects again as it has made so far.
class ObjectPoolingManager : public Manager<ObjectPoolingManager> {
 public:
  /// All filling in advance together stops here, far above what a zone needs, since the counts come from a download.
  static constexpr int kMaxPrefilledObjects = 50'000;

  template <class Key, class Value>
  using ByTypeAndKey = std::map<std::type_index, std::map<Key, Value>>;
  using Queue = std::deque<Ref<PoolingObject>>;

  /// The object that has waited longest, or a new one. Nothing when the path names no template with a T on it.
  template <std::derived_from<PoolingObject> T>
  Ref<T> LoadObjectByString(const std::string& key, std::string_view path) {
    return static_cast<T*>(Load(Open(typeid(T), key), path, &Find<T>));
  }
  template <std::derived_from<PoolingObject> T>
  Ref<T> LoadObjectByByte(uint8_t key, std::string_view path) {
    return static_cast<T*>(Load(Open(typeid(T), key), path, &Find<T>));
  }

  /// Adds that many objects to the pool, and makes that number its maximum.
  template <std::derived_from<PoolingObject> T>
  void InitializeStringTypePoolObject(const std::string& key, std::string_view path, int initCount) {
    Prefill(Open(typeid(T), key), path, &Find<T>, initCount);
  }
  template <std::derived_from<PoolingObject> T>
  void InitializeByteTypePoolObject(uint8_t key, std::string_view path, int initCount) {
    Prefill(Open(typeid(T), key), path, &Find<T>, initCount);
  }

  /// Under the type and key it was taken with. Without such a pool, the object is hidden and std::out_of_range thrown.
  /// An object that already waits in a pool stays where it is.
  template <std::derived_from<PoolingObject> T>
  void ReturnObjectByString(const std::string& key, T& pooled) {
    Return(Existing(stringTypePoolList, typeid(T), key), pooled);
  }
  template <std::derived_from<PoolingObject> T>
  void ReturnObjectByByte(uint8_t key, T& pooled) {
    Return(Existing(byteTypePoolList, typeid(T), key), pooled);
  }

  /// True for an empty pool too.
  template <std::derived_from<PoolingObject> T>
  bool IsKeyExist(const std::string& key) {
    return Existing(stringTypePoolList, typeid(T), key);
  }

  // For reading. A maximum is the size of the pool's next refill, and what a zone's cache file records.
  ByTypeAndKey<std::string, Queue> stringTypePoolList;
  ByTypeAndKey<std::string, int> stringKeyMaxCount;
  ByTypeAndKey<uint8_t, Queue> byteTypePoolList;
  ByTypeAndKey<uint8_t, int> byteKeyMaxCount;

 private:
  using Finder = PoolingObject* (*)(Object&);
  struct Pool {
    bool isNew;
    Queue& queue;
    int& maxCount;
  };

  template <class T>
  static PoolingObject* Find(Object& copy) {
    return copy.As<T>();
  }
  template <class Key>
  static Queue* Existing(ByTypeAndKey<Key, Queue>& pools, std::type_index type, const Key& key) {
    const auto found = pools[type].find(key);
    return found == pools[type].end() ? nullptr : &found->second;
  }
  Pool Open(std::type_index type, const std::string& key);
  Pool Open(std::type_index type, uint8_t key);

  static PoolingObject* Load(Pool pool, std::string_view path, Finder find);
  void Prefill(Pool pool, std::string_view path, Finder find, int count);
  /// False when the template is missing or of the wrong type.
  static bool Refill(Queue& queue, std::string_view path, Finder find, int count);
  static PoolingObject* Make(std::string_view path, Finder find);
  static void Return(Queue* queue, PoolingObject& pooled);

  void OnDestroy() override;

  int prefilled = 0;
};

}  // namespace vorn
