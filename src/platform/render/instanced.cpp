#include "platform/render/instanced.h"

#include "platform/log/log.h"
#include "platform/render/instanced_queue.h"
#include "platform/render/mesh.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// The box round a mesh's box carried by `matrix`: its centre moved, its half sizes through the matrix's magnitudes.
void IncludeCopy(Bounds& bounds, Vec3 centre, Vec3 half, const Mat4& matrix) {
  const Vec3 middle = Vec3(matrix * Vec4(centre, 1));
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  bounds.min = glm::min(bounds.min, middle - reach);
  bounds.max = glm::max(bounds.max, middle + reach);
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
  matrices.clear();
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
  const Vec3 centre = local.Center(), half = local.Size() / 2.0f;
  Bounds bounds;
  for (const Mat4& matrix : matrices) IncludeCopy(bounds, centre, half, matrix);
  queue.calls.push_back({mesh, subMesh, material, queue.matrices.size(), matrices.size(), bounds});
  queue.matrices.insert(queue.matrices.end(), matrices.begin(), matrices.end());
}

size_t Instanced::Queued() { return InstancedQueue::Get().calls.size(); }

}  // namespace vorn
