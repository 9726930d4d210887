/*
 * Turns one view of the scene into lists of draws that are culled, merged where ranges touch, and
 * ordered. Gather empties the shared buffers and lets Scenery settle, then the gathering methods
 * hand what is in view, or may cast a shadow, to Take as pieces. ListOpaque and ListBlended sort
 * these first and only then have Realize give loose renderers and particles their triangles,
 * because the order of adding decides which ranges Append can join. Buffers go to the GPU last,
 * when nothing adds to them any more.
 */
#include "platform/render/scene_draws.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/math/sort.h"
#include "platform/render/instanced_queue.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/posed_meshes.h"

namespace vorn {
namespace {

bool IsOpaque(const Material& material) { return material.blend == Blend::Opaque && material.depthTest; }

bool Shows(const View& view, int layer) { return view.layers & Layers::Bit(layer); }

bool ReachesAMap(const Lighting& lighting, const Bounds& bounds) {
  return std::ranges::any_of(lighting.shadowMaps, [&](const auto& map) { return map.frustum.Intersects(bounds); });
}

/// False for what stands beside or behind the view, and whose shadow stays there too.
bool MayShadeTheView(const View& view, const Lighting& lighting, Bounds bounds) {
  // The sun's height is held at 0.05 or more, so a sun at or below the horizon gives a long but
  // finite shadow, at most 20 times the height above the ground.
  constexpr float kLowestGround = -1, kLowestSun = 0.05f;
  // The last map is taken for the lamp's. What it holds is kept at once, since the sweep below
  // follows the sun alone.
  if (lighting.LampCastsShadows() && lighting.shadowMaps.back().frustum.Intersects(bounds)) return true;
  // How far the top's shadow travels down to the lowest ground. With the top at 9 and toSun.y at
  // 0.5, the factor is 10 / 0.5 = 20, so the fall in y is -10 and the top lands at -1.
  const Vec3 fall =
      -lighting.toSun * std::max(bounds.max.y - kLowestGround, 0.0f) / std::max(lighting.toSun.y, kLowestSun);
  // The box now spans both the object and its shadow, so a caster outside the view counts as soon
  // as the space between them touches it.
  bounds.Include({bounds.min + fall, bounds.max + fall});
  return view.frustum.Intersects(bounds);
}

float NearestDistance(Vec3 eye, const Bounds& bounds) {
  // Clamping the eye to the box gives the box's nearest point, so an eye inside it has distance 0.
  return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

/// Blended things are ordered by this, so that a sheet of water comes before whatever floats above it.
float FarthestDistance(Vec3 eye, const Bounds& bounds) {
  // On each axis the farther of the two sides counts, which together make the farthest corner. A
  // wide sheet thus gets a greater distance than a small thing over its middle.
  return glm::length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
}

/// Makes the last draw longer if it can. Passes that look only at shapes leave the material out.
void Append(std::vector<Draw>& draws, const Draw& draw) {
  if (draw.range.count == 0) return;
  Draw* last = draws.empty() ? nullptr : &draws.back();
  // Only ranges that follow each other directly in the same geometry can join: 300 indices from 0
  // and 60 from 300 become 360 from 0. Instanced draws stay apart, as each has its own copies.
  if (last && last->material == draw.material && last->geometry == draw.geometry && last->placement == draw.placement &&
      !last->Instanced() && !draw.Instanced() && last->range.End() == draw.range.first) {
    last->range.count += draw.range.count;
    last->bounds.Include(draw.bounds);
  } else {
    draws.push_back(draw);
  }
}

// Without a material, neighbours that differ only in their look can be joined by Append.
Draw ShapeOf(Draw draw) {
  draw.material = nullptr;
  return draw;
}

}  // namespace

void SceneDraws::Gather(const View& view, const Lighting& lighting, bool upload) {
  // Batches, Realize and AddInstances read this, so it has to be set before any gathering.
  uploading = upload;
  opaquePieces.clear();
  blendedPieces.clear();
  stream.Clear();
  instanceTexels.texels.clear();
  instanceTotal = 0;
  PosedMeshes::Get().Clear();
  // Must come before the gathering methods: it moves changed renderers between batches and the
  // loose list, and it may erase batches, so pointers to them hold only until the next update.
  Scenery::Get().Update();
  GatherBatches(view, lighting);
  GatherLoose(view, lighting);
  GatherParticles(view);
  GatherInstanced(view, lighting);
  ListOpaque(view, lighting);
  ListBlended(view);
  GatherOutlines(view);
  // Realize still adds to the stream, the posed meshes and the texels while the lists and outlines
  // are made, so no upload can come earlier.
  if (upload && !stream.indices.empty()) streamGeometry.Upload(stream.vertices, stream.indices);
  if (upload) PosedMeshes::Get().Upload();
  if (upload && instanceTotal > 0) instanceTexels.MarkChanged();
}

// An opaque piece out of view is kept if it casts. A blended one is dropped, and so it never
// reaches the shadow maps.
void SceneDraws::Take(const Piece& piece) {
  if (IsOpaque(*piece.draw.material)) {
    if (piece.seen || piece.casts) opaquePieces.push_back(piece);
  } else if (piece.seen) {
    blendedPieces.push_back(piece);
  }
}

void SceneDraws::GatherBatches(const View& view, const Lighting& lighting) {
  outlinedBatches.clear();
  for (auto& [key, batch] : Scenery::Get().Batches()) {
    if (key.material->outlined && view.frustum.Intersects(batch.bounds)) outlinedBatches.push_back(&batch);
    const float distance = NearestDistance(view.eye, batch.bounds);
    if (key.isFine && distance > view.detailDistances.fine) continue;
    const bool seen = view.frustum.Intersects(batch.bounds);
    const bool casts = ReachesAMap(lighting, batch.bounds) && MayShadeTheView(view, lighting, batch.bounds);
    if (!seen && !casts) continue;
    // Only batches that passed the tests are merged again. Until then their box may still include
    // members that have left, which can keep a batch too many but loses none.
    batch.Prepare(uploading);
    for (const Batch::Run& run : batch.runs) {
      if (!Shows(view, run.layer) || (run.isCoarse && distance > view.detailDistances.coarse)) continue;
      // The batch's number keeps its runs together and in order through the later sorts, so that
      // Append can join them again.
      Take({.draw = {key.material, &batch.geometry, run.range, nullptr, false, batch.bounds},
            .seen = seen,
            .casts = casts && run.castsShadows,
            .isFine = key.isFine,
            .number = batch.number});
    }
  }
}

void SceneDraws::GatherLoose(const View& view, const Lighting& lighting) {
  outlinedLoose.clear();
  for (const Renderer* renderer : Scenery::Get().Loose()) {
    if (!Shows(view, renderer->object.Layer())) continue;
    const Bounds bounds = renderer->WorldBounds();
    const bool seen = view.frustum.Intersects(bounds);
    // The first material decides about the outline for the whole renderer.
    if (seen && renderer->MaterialOf(0).outlined) outlinedLoose.push_back(renderer);
    const bool casts = renderer->CastsShadows() && ReachesAMap(lighting, bounds);
    // No null test is needed: Scenery puts only renderers with a mesh and indices among the loose
    // ones.
    for (size_t subMesh = 0; subMesh < renderer->DrawnMesh()->Parts().size(); ++subMesh) {
      Take({.draw = {.material = &renderer->MaterialOf(subMesh), .bounds = bounds},
            .renderer = renderer,
            .subMesh = subMesh,
            .seen = seen,
            .casts = casts});
    }
  }
}

void SceneDraws::GatherParticles(const View& view) {
  for (ParticleSystem* system : ParticleSystem::AllLive()) {
    if (!Shows(view, system->object.Layer())) continue;
    if (const Bounds bounds = system->WorldBounds(); view.frustum.Intersects(bounds)) {
      const Material* material = !system->mesh          ? system->GetMaterial().get()
                                 : system->meshMaterial ? system->meshMaterial.get()
                                                        : Material::Default().get();
      // The piece keeps its defaults, seen and not casting, so particles throw no shadow.
      Take({.draw = {.material = material, .bounds = bounds}, .particles = system});
    }
  }
}

void SceneDraws::GatherInstanced(const View& view, const Lighting& lighting) {
  // Instanced calls have no object and so no layer of their own; they all count as "Default".
  if (!Shows(view, Layers::Number("Default"))) return;
  const InstancedQueue& queue = InstancedQueue::Get();
  for (const InstancedQueue::Call& call : queue.calls) {
    const bool seen = view.frustum.Intersects(call.bounds);
    const bool casts = IsOpaque(*call.material) && ReachesAMap(lighting, call.bounds);
    if (!seen && !casts) continue;
    const Mesh::Part& part = call.mesh->Parts()[call.subMesh];
    // The copies are written here already, because Realize passes over pieces that have neither
    // renderer nor particles.
    Take({.draw = {.material = call.material.get(),
                   .geometry = uploading ? &call.mesh->OnGpu() : nullptr,
                   .range = {part.firstIndex, part.indexCount},
                   .bounds = call.bounds,
                   .instanceCount = static_cast<uint32_t>(call.count),
                   .firstInstance = AddInstances(queue.ColumnsOf(call), {}),
                   .instanceTexels = &instanceTexels,
                   .mirroredCopies = call.mirrored},
          .seen = seen,
          .casts = casts});
  }
}

uint32_t SceneDraws::AddInstances(std::span<const float> columns, std::span<const Vec4> tints) {
  const uint32_t first = instanceTotal;
  const size_t count = columns.size() / 16;
  // Counted without an upload too, so that the draws carry the same instance numbers either way.
  instanceTotal += static_cast<uint32_t>(count);
  if (!uploading) return first;
  std::vector<Vec4>& texels = instanceTexels.texels;
  texels.reserve(size_t{instanceTotal} * 4);
  for (size_t i = 0; i < count; ++i) {
    const float* m = &columns[16 * i];
    // The placement comes column after column and is stored by rows. One that moves by (5, 6, 7)
    // has 5, 6 and 7 as the last numbers of the three texels; its bottom row is left out and the
    // tint takes that place.
    texels.insert(texels.end(), {{m[0], m[4], m[8], m[12]},
                                 {m[1], m[5], m[9], m[13]},
                                 {m[2], m[6], m[10], m[14]},
                                 tints.empty() ? Vec4(1) : tints[i]});
  }
  return first;
}

void SceneDraws::Realize(Piece& piece, const View& view) {
  const Renderer* renderer = piece.renderer;
  if (!renderer && !piece.particles) return;
  Draw& draw = piece.draw;
  // A large rigid mesh is drawn from its own buffers with a transform instead of being copied
  // among the posed ones.
  if (renderer && !renderer->Deforms() && IsLarge(*renderer->DrawnMesh())) {
    const Mesh::Part& part = renderer->DrawnMesh()->Parts()[piece.subMesh];
    draw.geometry = uploading ? &renderer->DrawnMesh()->OnGpu() : nullptr;
    draw.range = {part.firstIndex, part.indexCount};
    // A pointer, not a copy: the draw is good only while the object lives, and it follows the
    // matrix if that changes.
    draw.placement = &renderer->object.WorldMatrix();
    return;
  }
  if (renderer) {
    PosedMeshes& posed = PosedMeshes::Get();
    draw.range = posed.Add(*renderer, piece.subMesh);
    draw.geometry = &posed.Geometry();
    draw.posed = true;
    return;
  }
  if (const MeshPtr& mesh = piece.particles->mesh) {
    particlePlacements.clear();
    particleTints.clear();
    piece.particles->AddInstances(particlePlacements, particleTints);
    draw.geometry = uploading ? &mesh->OnGpu() : nullptr;
    // All parts in one range, since a single material serves the whole mesh. Parts of 36 and 12
    // indices give 0 to 48.
    draw.range = {0, mesh->Parts().back().firstIndex + mesh->Parts().back().indexCount};
    draw.instanceCount = static_cast<uint32_t>(particlePlacements.size());
    const std::span<const float> columns =
        particlePlacements.empty()
            ? std::span<const float>()
            : std::span(glm::value_ptr(particlePlacements.front()), 16 * particlePlacements.size());
    draw.firstInstance = AddInstances(columns, particleTints);
    draw.instanceTexels = &instanceTexels;
    return;
  }
  // The range is whatever the system adds to the stream. If it adds nothing, the count is 0 and
  // Append drops the draw.
  const uint32_t first = stream.IndexCount();
  piece.particles->AddQuads(stream, view.rotation);
  draw.geometry = &streamGeometry;
  draw.range = {first, stream.IndexCount() - first};
}

void SceneDraws::ListOpaque(const View& view, const Lighting& lighting) {
  // Of a material's loose pieces, those that are seen come in one row, and so do those that cast.
  StableSortBy(opaquePieces, [](const Piece& piece) {
    if (!piece.renderer) return std::tuple(piece.number, static_cast<const Material*>(nullptr), false, 0);
    // The last number is 0 for seen only, 1 for seen and casting, 2 for casting only. So the seen
    // ones (0, 1) and the casters (1, 2) are each an unbroken row.
    return std::tuple(piece.number, piece.draw.material, IsLarge(*piece.renderer->DrawnMesh()),
                      piece.casts + !piece.seen);
  });
  opaque.clear();
  casters.assign(lighting.shadowMaps.size(), {});
  for (Piece& piece : opaquePieces) {
    Realize(piece, view);
    if (piece.seen) Append(opaque, piece.draw);
    for (size_t i = 0; piece.casts && i < casters.size(); ++i) {
      if (piece.isFine && lighting.IsFarMap(i)) continue;
      // Posed meshes go into every map whole: leaving pieces out would split their one call into many.
      if (piece.draw.posed || lighting.shadowMaps[i].frustum.Intersects(piece.draw.bounds)) {
        Append(casters[i], ShapeOf(piece.draw));
      }
    }
  }
  // Sorted only after merging, which needs the pieces in their earlier order. Near draws come
  // first, so that the depth test can reject what they hide.
  StableSortBy(opaque, [&](const Draw& draw) {
    return std::pair(draw.material->drawOrder, NearestDistance(view.eye, draw.bounds));
  });
}

void SceneDraws::ListBlended(const View& view) {
  for (Piece& piece : blendedPieces) piece.distance = FarthestDistance(view.eye, piece.draw.bounds);
  // The minus puts the farthest first: distances 12 and 40 give -12 and -40, so 40 is drawn before
  // 12. Equal ones fall back on the number.
  StableSortBy(blendedPieces, [](const Piece& piece) {
    return std::tuple(piece.draw.material->drawOrder, -piece.distance, piece.number);
  });
  blended.clear();
  for (Piece& piece : blendedPieces) {
    Realize(piece, view);
    Append(blended, piece.draw);
  }
}

void SceneDraws::GatherOutlines(const View& view) {
  outlines.clear();
  const auto add = [&](const Renderer& renderer, size_t subMesh, Color color, float width) {
    // Only the latest entry is compared, so a look that returns after another one starts a new
    // entry.
    if (outlines.empty() || outlines.back().color != color || outlines.back().width != width) {
      outlines.push_back({color, width});
    }
    Piece piece{.renderer = &renderer, .subMesh = subMesh};
    Realize(piece, view);
    Append(outlines.back().draws, piece.draw);
  };
  // Children of an outline and members of a batch were not tested one by one before; they may be
  // disabled, without a mesh or out of view.
  const auto seen = [&](const Renderer& renderer) {
    return renderer.IsLive() && renderer.DrawnMesh() && Shows(view, renderer.object.Layer()) &&
           view.frustum.Intersects(renderer.WorldBounds());
  };
  for (const Outline* outline : Outline::AllLive()) {
    for (const Renderer* renderer : outline->object.GetAllInChildren<MeshRenderer>()) {
      if (!seen(*renderer)) continue;
      const float width = outline->width + renderer->GetMaterial()->lineSize;
      for (size_t subMesh = 0; subMesh < renderer->DrawnMesh()->Parts().size(); ++subMesh) {
        add(*renderer, subMesh, outline->color, width);
      }
    }
  }
  // What has a material with the outline look, loose or merged.
  for (const Renderer* renderer : outlinedLoose) {
    const Material& material = renderer->MaterialOf(0);
    for (size_t subMesh = 0; subMesh < renderer->DrawnMesh()->Parts().size(); ++subMesh) {
      add(*renderer, subMesh, material.outlineColor, material.outlineWidth + material.lineSize);
    }
  }
  // The material belongs to the batch's key, so only the sub-meshes that wear it are outlined, one
  // member at a time.
  for (const Batch* batch : outlinedBatches) {
    const Material& material = *batch->key.material;
    for (const Batch::Member& member : batch->members) {
      if (seen(*member.renderer)) {
        add(*member.renderer, member.subMesh, material.outlineColor, material.outlineWidth + material.lineSize);
      }
    }
  }
}

void SceneDraws::Count(DrawStats& stats) const {
  const auto count = [&](const std::vector<Draw>& draws, int copies) {
    for (const Draw& draw : draws) {
      ++stats.drawCalls;
      // A plain draw has an instance count of 0 and counts once. With 36 indices and 10 instances
      // it is 12 * 10 = 120 triangles.
      stats.triangles += static_cast<int>(draw.range.count / 3) * copies * std::max<int>(1, draw.instanceCount);
    }
  };
  count(opaque, 1);
  count(blended, 1);
  for (const std::vector<Draw>& draws : casters) count(draws, 1);
  for (const Outlined& outlined : outlines) {
    // Each outline draw counts as two calls, the shape once and then its copies: 12 triangles add
    // 12 + 96 = 108.
    count(outlined.draws, 1);
    count(outlined.draws, kOutlineCopies);
  }
}

}  // namespace vorn
