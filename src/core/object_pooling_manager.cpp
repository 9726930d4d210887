#include "core/object_pooling_manager.h"

#include <stdexcept>

#include "platform/scene/templates.h"

namespace vorn {

ObjectPoolingManager::Pool ObjectPoolingManager::Open(std::type_index type, const std::string& key) {
  return {!stringTypePoolList[type].contains(key), stringTypePoolList[type][key], stringKeyMaxCount[type][key]};
}

ObjectPoolingManager::Pool ObjectPoolingManager::Open(std::type_index type, uint8_t key) {
  return {!byteTypePoolList[type].contains(key), byteTypePoolList[type][key], byteKeyMaxCount[type][key]};
}

PoolingObject* ObjectPoolingManager::Load(Pool pool, std::string_view path, Finder find) {
  if (pool.isNew) pool.maxCount = 1;
  // Somebody may have destroyed an object while it waited.
  PoolingObject* taken = nullptr;
  for (; !taken && !pool.queue.empty(); pool.queue.pop_front()) taken = pool.queue.front();

  if (!taken) {
    taken = Make(path, find);
    if (!taken) return nullptr;
    if (!pool.isNew) {
      Refill(pool.queue, path, find, pool.maxCount - 1);
      pool.maxCount *= 2;
    }
  }
  taken->inPool = false;
  taken->OnPoolOut();
  return taken;
}

void ObjectPoolingManager::Prefill(Pool pool, std::string_view path, Finder find, int count) {
  count = std::clamp(count, 0, kMaxPrefilledObjects - prefilled);
  if (!Refill(pool.queue, path, find, count)) return;
  prefilled += count;
  pool.maxCount = count;
}

bool ObjectPoolingManager::Refill(Queue& queue, std::string_view path, Finder find, int count) {
  for (int i = 0; i < count; ++i) {
    PoolingObject* made = Make(path, find);
    if (!made) return false;
    Return(&queue, *made);
  }
  return true;
}

PoolingObject* ObjectPoolingManager::Make(std::string_view path, Finder find) {
  const Template* recipe = Templates::Find(path);
  const Ref<Object> copy = recipe ? Instantiate(*recipe) : nullptr;
  if (!copy) return nullptr;
  PoolingObject* made = find(*copy);
  if (!made) copy->DestroyNow();
  return made;
}

void ObjectPoolingManager::Return(Queue* queue, PoolingObject& pooled) {
  if (pooled.inPool) return;
  pooled.OnPoolIn();
  if (!queue) throw std::out_of_range("There is no pool under that key for " + pooled.object.name);
  pooled.inPool = true;
  queue->emplace_back(pooled);
}

void ObjectPoolingManager::OnDestroy() {
  for (Object* child : object.Children()) child->Destroy();
}

}  // namespace vorn
