#pragma once

#include <deque>

#include "platform/render/graphics.h"
#include "platform/render/scenery.h"
#include "platform/render/view.h"

namespace vorn {

class ParticleSystem;

/// One call to the GPU.
struct Draw {
  const Material* material = nullptr;
  /// Null in a frame that makes no pixels.
  gpu::Geometry* geometry = nullptr;
  IndexRange range;
  /// Null if the vertices are in world space.
  const Mat4* placement = nullptr;
  /// Whether the vertices are PosedMeshes', which the shader moves into the world.
  bool posed = false;
  Bounds bounds;
  /// A mesh drawn once for each: where each copy stands, and its tint. Empty for a plain draw.
  std::span<const Mat4> instances;
  std::span<const Vec4> instanceColors;

  void Submit(int copies = 1) const {
    geometry->Draw(range.first, range.count, copies, placement && Mirrors(*placement));
  }
};

/// What one view draws, culled, merged and in order. Loose renderers go into one list of PosedMeshes, particles into
/// one stream that is merged anew each time.
class SceneDraws {
 public:
  /// An outline is its shape drawn this many times, each a little to another side.
  static constexpr int kOutlineCopies = 8;

  struct Outlined {
    Color color;
    float width;
    std::vector<Draw> draws;
  };

  /// With `upload`, whatever the draws need is on the GPU afterwards.
  void Gather(const View& view, const Lighting& lighting, bool upload);
  void Count(DrawStats& stats) const;

  /// Front to back.
  std::vector<Draw> opaque;
  /// Back to front.
  std::vector<Draw> blended;
  /// One list for each of the lighting's shadow maps.
  std::vector<std::vector<Draw>> casters;
  std::vector<Outlined> outlines;

 private:
  /// A sub-mesh of a loose renderer, a particle system or a run of a batch, on its way into the lists.
  struct Piece {
    Draw draw;
    const Renderer* renderer = nullptr;
    size_t subMesh = 0;
    const ParticleSystem* particles = nullptr;
    bool seen = true;
    bool casts = false;
    bool isFine = false;
    float distance = 0;
    uint64_t number = 0;
  };

  void GatherBatches(const View& view, const Lighting& lighting);
  void GatherLoose(const View& view, const Lighting& lighting);
  void GatherParticles(const View& view);
  void GatherOutlines(const View& view);
  /// Loose renderers in view whose material has the outline look, found while gathering.
  std::vector<const Renderer*> outlinedLoose;
  void Take(const Piece& piece);
  void ListOpaque(const View& view, const Lighting& lighting);
  void ListBlended(const View& view);
  /// Gives a piece of a renderer or of particles its triangles.
  void Realize(Piece& piece, const View& view);

  bool uploading = false;
  std::vector<Piece> opaquePieces, blendedPieces;
  MergedTriangles stream;
  /// The copies of mesh particles, one list for each system drawn; a deque, so the draws' spans stay put.
  std::deque<std::pair<std::vector<Mat4>, std::vector<Vec4>>> instanceLists;
  gpu::Geometry streamGeometry{kVertexLayout};
};

}  // namespace vorn
