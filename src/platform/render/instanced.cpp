#include "platform/render/instanced.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/log.h"
#include "platform/render/instanced_queue.h"
#include "platform/render/mesh.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// The least, greatest and largest-magnitude value of each of the sixteen numbers over a run of matrices, in one pass
/// that runs several lanes wide.
struct Ranges {
  std::array<float, 16> low, high, magnitude{};

  explicit Ranges(std::span<const float> columns) {
    // In locals, which the compiler keeps in registers: the numbers cannot alias them.
    std::array<float, 16> least, most, largest{};
    least.fill(std::numeric_limits<float>::max());
    most.fill(std::numeric_limits<float>::lowest());
    for (size_t at = 0; at < columns.size(); at += 16) {
      for (size_t k = 0; k < 16; ++k) {
        const float number = columns[at + k];
        least[k] = number < least[k] ? number : least[k];
        most[k] = number > most[k] ? number : most[k];
        const float size = std::fabs(number);
        largest[k] = size > largest[k] ? size : largest[k];
      }
    }
    low = least;
    high = most;
    magnitude = largest;
  }

  /// Round every copy of a box whose corners lie within `reach` of its origin along each axis: the copies' origins,
  /// and as far again as the largest numbers of their turns and scales can carry a corner. Looser than the copies' own
  /// boxes when they are turned.
  Bounds AroundCopies(float reach) const {
    const Vec3 spread = Vec3(magnitude[0], magnitude[1], magnitude[2]) +
                        Vec3(magnitude[4], magnitude[5], magnitude[6]) +
                        Vec3(magnitude[8], magnitude[9], magnitude[10]);
    return {Vec3(low[12], low[13], low[14]) - spread * reach, Vec3(high[12], high[13], high[14]) + spread * reach};
  }

  /// Every copy is only scaled up or down along the axes, none turned or mirrored, so none needs looking at alone.
  bool Upright() const {
    const bool unturned = std::ranges::all_of(std::array{1, 2, 4, 6, 8, 9}, [&](int k) { return magnitude[k] == 0; });
    return unturned && low[0] > 0 && low[5] > 0 && low[10] > 0;
  }
};

/// Whether a matrix of sixteen numbers, column after column, turns a shape inside out: the determinant of its turn and
/// scale is negative.
bool Mirroring(const float* m) {
  return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
             m[8] * (m[1] * m[6] - m[2] * m[5]) <
         0;
}

/// Without a branch, so that it runs several matrices at once.
size_t CountMirroring(std::span<const float> columns) {
  size_t count = 0;
  for (size_t at = 0; at < columns.size(); at += 16) count += Mirroring(&columns[at]) ? 1 : 0;
  return count;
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
  const Vec3 corner = glm::max(glm::abs(local.min), glm::abs(local.max));
  const float reach = std::max({corner.x, corner.y, corner.z});
  // A copy that mirrors has its triangles wound the other way round, so it needs the other face culled: such copies
  // come after the others, in a draw of their own.
  const size_t first = queue.columns.size();
  const float* numbers = glm::value_ptr(matrices.front());
  queue.columns.insert(queue.columns.end(), numbers, numbers + 16 * matrices.size());
  const Ranges all(std::span(queue.columns).subspan(first));
  const size_t mirroring = all.Upright() ? 0 : CountMirroring(std::span(queue.columns).subspan(first));
  const size_t plain = matrices.size() - mirroring;
  if (mirroring == 0) {
    queue.calls.push_back({mesh, subMesh, material, first, plain, all.AroundCopies(reach), false});
    return;
  }
  size_t plainAt = first, mirroredAt = first + 16 * plain;
  for (const Mat4& matrix : matrices) {
    size_t& at = Mirroring(glm::value_ptr(matrix)) ? mirroredAt : plainAt;
    std::copy_n(glm::value_ptr(matrix), 16, queue.columns.begin() + static_cast<ptrdiff_t>(at));
    at += 16;
  }
  const auto add = [&](size_t start, size_t count, bool mirrored) {
    if (count == 0) return;
    const Bounds bounds = Ranges(std::span(queue.columns).subspan(start, 16 * count)).AroundCopies(reach);
    queue.calls.push_back({mesh, subMesh, material, start, count, bounds, mirrored});
  };
  add(first, plain, false);
  add(first + 16 * plain, mirroring, true);
}

size_t Instanced::Queued() {
  const InstancedQueue& queue = InstancedQueue::Get();
  return queue.drawn ? 0 : queue.calls.size();
}

}  // namespace vorn
