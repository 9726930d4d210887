/*
 * Sorts live renderers into batches, merged by material and square of ground, or into a loose list
 * of those drawn on their own. Changes are only noted as they happen; Update then has Place put
 * each changed renderer where it belongs, and one that keeps changing stays loose until it has
 * been quiet for a while. Batches are merged lazily, by Prepare, when a view needs them.
 */
#include "platform/render/scenery.h"

#include "platform/math/sort.h"
#include "platform/render/material.h"

namespace vorn {
namespace {

/// Smaller squares cull more closely and are quicker to merge again; larger ones take fewer draw calls.
constexpr float kSquareSize = 22.5f;
/// For a material of its own on a few triangles each time, such as water or the pool of light under a lamp.
constexpr float kSparseSquareSize = 90;
constexpr uint32_t kMaxSparseIndices = 96;
constexpr float kFineSquareSize = kSquareSize / 2;
constexpr int kFramesToSettle = 240;

// Height plays no part, only x and z. With squares of 22.5, x = 50 falls in square 2 and x = -1 in
// square -1, as floor rounds down on both sides of zero. The size is in the key too, so equal
// numbers from different grids don't meet.
Batch::Key KeyFor(Vec3 position, const Material& material, const Mesh::Part& part, bool isFine) {
  constexpr float kFarthest = 1e6f;
  const bool sparse = &material != Material::Default().get() && part.indexCount <= kMaxSparseIndices;
  const float size = sparse ? kSparseSquareSize : isFine ? kFineSquareSize : kSquareSize;
  // Positions too far out, or not a number, go to square 0, because casting them to int would be
  // undefined.
  const auto square = [&](float at) { return std::abs(at) < kFarthest ? static_cast<int>(std::floor(at / size)) : 0; };
  return {size, square(position.x), square(position.z), &material, isFine};
}

bool IsCoarse(const Renderer& renderer) { return renderer.GetDetail() == Detail::Coarse; }

bool CanMerge(const Renderer& renderer) {
  // Sprites overlap one another, so each needs its own place in the order of depth.
  return !renderer.Deforms() && !IsLarge(*renderer.DrawnMesh()) && !dynamic_cast<const SpriteRenderer*>(&renderer);
}

}  // namespace

void Batch::Prepare(bool upload) {
  // After a call without upload the runs are current but the geometry is still stale, so the next
  // call with upload merges once more.
  if (!runsStale && !(upload && (geometryStale || !geometry.IsUploaded()))) return;
  // Casters first: they stand on the ground and hide some of it. Coarse details lie at both ends, so that what
  // is left without them is still one range.
  StableSortBy(members, [](const Member& member) {
    const bool casts = member.renderer->CastsShadows();
    // This gives coarse casters, other casters, other non-casters, coarse non-casters. Without the
    // first and last, the middle is still unbroken.
    return std::tuple(!casts, IsCoarse(*member.renderer) != casts, member.renderer->object.Layer());
  });
  // Shared by all batches to reuse its memory; the contents hold only until the next call.
  static MergedTriangles triangles;
  triangles.Clear();
  runs.clear();
  bounds = {};
  for (const auto& [renderer, subMesh] : members) {
    const Run run{renderer->object.Layer(), renderer->CastsShadows(), IsCoarse(*renderer), {triangles.IndexCount()}};
    const auto kind = [](const Run& of) { return std::tuple(of.layer, of.castsShadows, of.isCoarse); };
    // Members of 30, 60 and 12 indices, of which only the last casts no shadow, give two runs: 90
    // from 0 and 12 from 90.
    if (runs.empty() || kind(runs.back()) != kind(run)) runs.push_back(run);
    renderer->AddTo(triangles, subMesh);
    runs.back().range.count = triangles.IndexCount() - runs.back().range.first;
    bounds.Include(renderer->WorldBounds());
  }
  if (upload) geometry.Upload(triangles.vertices, triangles.indices);
  runsStale = false;
  geometryStale = !upload;
}

void Scenery::List::Add(Renderer& renderer) {
  int& index = renderer.placement.*place;
  if (index >= 0) return;
  index = static_cast<int>(renderers.size());
  renderers.push_back(&renderer);
}

void Scenery::List::Remove(Renderer& renderer) {
  int& index = renderer.placement.*place;
  if (index < 0) return;
  // The last renderer fills the gap, so removal is quick but the order changes. If the removed one
  // is itself the last, the -1 must be written at the end to win.
  renderers[index] = renderers.back();
  renderers[index]->placement.*place = index;
  renderers.pop_back();
  index = -1;
}

Scenery& Scenery::Get() {
  static auto& scenery = *new Scenery;
  return scenery;
}

void Scenery::Add(Renderer& renderer) {
  listed.Add(renderer);
  changed.Add(renderer);
}

void Scenery::Remove(Renderer& renderer) {
  for (List* list : {&listed, &changed, &loose}) list->Remove(renderer);
  LeaveBatches(renderer);
}

void Scenery::NoteChange(Renderer& renderer) {
  Renderer::Placement& placement = renderer.placement;
  if (placement.listedAt < 0) return;
  // Only a renderer that already has a place becomes restless; a new one may be merged at the next
  // update.
  if (placement.looseAt >= 0 || !placement.batches.empty()) {
    placement.restlessUntil = Time::FrameCount() + kFramesToSettle;
  }
  changed.Add(renderer);
}

void Scenery::Update() {
  // One shared count of edits spares comparing every mesh's version in frames when none was
  // edited.
  if (std::exchange(meshEdits, Mesh::Edits()) != Mesh::Edits()) {
    for (Renderer* renderer : listed.renderers) {
      const Mesh* mesh = renderer->DrawnMesh();
      if (mesh && mesh->Version() != renderer->placement.meshVersion) NoteChange(*renderer);
    }
  }
  for (Renderer* renderer : loose.renderers) {
    int64_t& restlessUntil = renderer->placement.restlessUntil;
    // Zero means it isn't waiting. A change noted in frame 1000 gives 1240, and from that frame on
    // it is placed again.
    if (restlessUntil == 0 || restlessUntil > Time::FrameCount()) continue;
    restlessUntil = 0;
    changed.Add(*renderer);
  }
  for (Renderer* renderer : changed.renderers) {
    // The list is emptied as a whole below, so each renderer's index into it is reset here.
    renderer->placement.changedAt = -1;
    Place(*renderer);
  }
  changed.renderers.clear();
}

void Scenery::Place(Renderer& renderer) {
  LeaveBatches(renderer);
  // Reading the pose also asks the object to tell of its next move.
  const Bounds bounds = renderer.WorldBounds();
  const Mesh* mesh = renderer.DrawnMesh();
  if (mesh) renderer.placement.meshVersion = mesh->Version();
  if (!mesh || mesh->Data().indices.empty()) return loose.Remove(renderer);
  if (renderer.placement.restlessUntil > Time::FrameCount() || !CanMerge(renderer)) return loose.Add(renderer);

  loose.Remove(renderer);
  for (size_t subMesh = 0; subMesh < mesh->Parts().size(); ++subMesh) {
    const Batch::Key key = KeyFor(bounds.Center(), renderer.MaterialOf(subMesh), mesh->Parts()[subMesh],
                                  renderer.GetDetail() == Detail::Fine);
    // Renderers keep pointers to their batches, so the container must not move its elements when
    // others come or go.
    Batch& batch = batches[key];
    if (batch.members.empty()) {
      batch.key = key;
      batch.number = ++batchesMade;
    }
    batch.members.push_back({&renderer, subMesh});
    batch.bounds.Include(bounds);
    batch.runsStale = true;
    std::vector<Batch*>& joined = renderer.placement.batches;
    // Two sub-meshes may share a batch. It is listed once, or LeaveBatches would come back to it
    // after erasing it.
    if (std::ranges::find(joined, &batch) == joined.end()) joined.push_back(&batch);
  }
}

void Scenery::LeaveBatches(Renderer& renderer) {
  for (Batch* batch : renderer.placement.batches) {
    std::erase_if(batch->members, [&](const Batch::Member& member) { return member.renderer == &renderer; });
    batch->runsStale = true;
    // The key is copied, since the original is destroyed along with the batch.
    if (batch->members.empty()) batches.erase(Batch::Key(batch->key));
  }
  renderer.placement.batches.clear();
}

}  // namespace vorn
