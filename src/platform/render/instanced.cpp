#include "platform/render/instanced.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/log.h"
#include "platform/render/instanced_queue.h"
#include "platform/render/mesh.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// Round every copy of a box whose corners lie within `reach` of its origin along each axis: the copies' origins, and
/// as far again as each row of their turns and scales can carry a corner. Looser than the copies' own boxes when they
/// are turned, and a pass over the numbers that the compiler can run several lanes wide.
Bounds AroundCopies(std::span<const float> columns, float reach) {
  Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest()), spread(0);
  for (size_t at = 0; at < columns.size(); at += 16) {
    const float* m = &columns[at];
    const Vec3 origin(m[12], m[13], m[14]);
    low = glm::min(low, origin);
    high = glm::max(high, origin);
    spread = glm::max(spread, glm::abs(Vec3(m[0], m[1], m[2])) + glm::abs(Vec3(m[4], m[5], m[6])) +
                                  glm::abs(Vec3(m[8], m[9], m[10])));
  }
  return {low - spread * reach, high + spread * reach};
}

}  // namespace

InstancedQueue& InstancedQueue::Get() {
  static auto& queue = []() -> InstancedQueue& {
    auto& made = *new InstancedQueue;
    Runtime::OnShutdown().Connect(Forever(), [&made] { made.Forget(); });
    return made;
  }();
  return queue;
}

void InstancedQueue::Forget() {
  calls.clear();
  columns.clear();
}

void Instanced::Draw(const MeshPtr& mesh, size_t subMesh, const MaterialPtr& material, std::span<const Mat4> matrices) {
  if (!mesh || !material || matrices.empty() || subMesh >= mesh->Parts().size()) return;
  if (matrices.size() > kMaxMatrices) {
    static bool told = false;
    if (!std::exchange(told, true)) {
      Log::Error("Instanced drawing takes at most {} matrices a call; {} were given, and the rest are left out",
                 kMaxMatrices, matrices.size());
    }
    matrices = matrices.first(kMaxMatrices);
  }
  const Bounds& local = mesh->LocalBounds();
  if (local.Empty()) return;
  InstancedQueue& queue = InstancedQueue::Get();
  const size_t first = queue.columns.size();
  const float* numbers = glm::value_ptr(matrices.front());
  queue.columns.insert(queue.columns.end(), numbers, numbers + 16 * matrices.size());
  const Vec3 corner = glm::max(glm::abs(local.min), glm::abs(local.max));
  const Bounds bounds = AroundCopies(std::span(queue.columns).subspan(first), std::max({corner.x, corner.y, corner.z}));
  queue.calls.push_back({mesh, subMesh, material, first, matrices.size(), bounds});
}

size_t Instanced::Queued() { return InstancedQueue::Get().calls.size(); }

}  // namespace vorn
