#pragma once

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
  /// A mesh drawn once for each of this many copies; 0 for a plain draw. Copy k stands where texels
  /// 4 (`firstInstance` + k) to 4 (`firstInstance` + k) + 2 of `instanceTexels` say, the rows of its placement's upper
  /// three, and the fourth is its tint.
  uint32_t instanceCount = 0;
  uint32_t firstInstance = 0;
  gpu::FloatTexture* instanceTexels = nullptr;
  /// Every copy mirrors, so their triangles are wound the other way round.
  bool mirroredCopies = false;

  bool Instanced() const { return instanceCount > 0; }
  void Submit(int copies = 1) const {
    geometry->Draw(range.first, range.count, Instanced() ? static_cast<int>(instanceCount) : copies,
                   mirroredCopies || (placement && Mirrors(*placement)));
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
  /// Instanced::Draw's calls of this frame.
  void GatherInstanced(const View& view, const Lighting& lighting);
  /// Adds copies, sixteen numbers a placement, column after column, to the view's instance texels (when uploading) and
  /// gives the first one's number. No tints: white.
  uint32_t AddInstances(std::span<const float> columns, std::span<const Vec4> tints);
  void GatherOutlines(const View& view);
  /// Loose renderers in view whose material has the outline look, found while gathering.
  std::vector<const Renderer*> outlinedLoose;
  /// Batches in view whose material has the outline look, found while gathering.
  std::vector<const Batch*> outlinedBatches;
  void Take(const Piece& piece);
  void ListOpaque(const View& view, const Lighting& lighting);
  void ListBlended(const View& view);
  /// Gives a piece of a renderer or of particles its triangles.
  void Realize(Piece& piece, const View& view);

  bool uploading = false;
  std::vector<Piece> opaquePieces, blendedPieces;
  MergedTriangles stream;
  /// Every instanced draw's copies in the view, in one texture.
  gpu::FloatTexture instanceTexels;
  uint32_t instanceTotal = 0;
  /// A particle system's copies on their way into the texels.
  std::vector<Mat4> particlePlacements;
  std::vector<Vec4> particleTints;
  gpu::Geometry streamGeometry{kVertexLayout};
};

}  // namespace vorn
