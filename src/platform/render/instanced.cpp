#include "platform/render/instanced.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/log.h"
#include "platform/render/instanced_queue.h"
#include "platform/render/mesh.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// Round every copy of a box whose corners lie within `reach` of its origin along each axis: the copies' origins, and
/// as far again as the largest numbers of their turns and scales can carry a corner. Looser than the copies' own boxes
/// when they are turned, and one pass over the numbers that runs several lanes wide.
Bounds AroundCopies(std::span<const float> columns, float reach) {
  std::array<float, 16> low, high, magnitude{};
  low.fill(std::numeric_limits<float>::max());
  high.fill(std::numeric_limits<float>::lowest());
  for (size_t at = 0; at < columns.size(); at += 16) {
    for (size_t k = 0; k < 16; ++k) {
      const float number = columns[at + k];
      low[k] = number < low[k] ? number : low[k];
      high[k] = number > high[k] ? number : high[k];
      const float size = std::fabs(number);
      magnitude[k] = size > magnitude[k] ? size : magnitude[k];
    }
  }
  const Vec3 spread = Vec3(magnitude[0], magnitude[1], magnitude[2]) + Vec3(magnitude[4], magnitude[5], magnitude[6]) +
                      Vec3(magnitude[8], magnitude[9], magnitude[10]);
  return {Vec3(low[12], low[13], low[14]) - spread * reach, Vec3(high[12], high[13], high[14]) + spread * reach};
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

void InstancedQueue::StartFrame() {
  if (drawn) Forget();
}

void InstancedQueue::Forget() {
  calls.clear();
  columns.clear();
  drawn = false;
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
  queue.StartFrame();
  const size_t first = queue.columns.size();
  const float* numbers = glm::value_ptr(matrices.front());
  queue.columns.insert(queue.columns.end(), numbers, numbers + 16 * matrices.size());
  const Vec3 corner = glm::max(glm::abs(local.min), glm::abs(local.max));
  const Bounds bounds = AroundCopies(std::span(queue.columns).subspan(first), std::max({corner.x, corner.y, corner.z}));
  queue.calls.push_back({mesh, subMesh, material, first, matrices.size(), bounds});
}

size_t Instanced::Queued() {
  const InstancedQueue& queue = InstancedQueue::Get();
  return queue.drawn ? 0 : queue.calls.size();
}

}  // namespace vorn
