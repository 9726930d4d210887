#pragma once

#include <map>

#include "platform/render/renderer.h"
#include "platform/render/vertex.h"

namespace vorn {

/// All that stands still in one square of the ground with one material, merged into one mesh.
struct Batch {
  struct Key {
    float squareSize;
    int column, row;
    const Material* material;
    /// Fine details have smaller squares of their own, which are not even merged until somebody comes near.
    bool isFine;

    auto operator<=>(const Key&) const = default;
  };
  struct Member {
    Renderer* renderer;
    size_t subMesh;
  };
  /// Members that every pass either draws or leaves out together.
  struct Run {
    int layer;
    bool castsShadows;
    bool isCoarse;
    IndexRange range;
  };

  /// Brings `runs` up to date, and with `upload` the geometry too. Only a batch in view pays for its changes.
  void Prepare(bool upload);

  Key key;
  /// When it was made: an order that does not depend on addresses.
  uint64_t number = 0;
  std::vector<Member> members;
  Bounds bounds;
  std::vector<Run> runs;
  gpu::Geometry geometry{kVertexLayout};
  bool runsStale = true;
  bool geometryStale = true;
};

/// A large mesh is not merged but drawn by itself, straight from its own buffer.
inline bool IsLarge(const Mesh& mesh) {
  constexpr size_t kMaxMergedVertices = 6000;
  return mesh.Data().positions.size() > kMaxMergedVertices;
}

/// Sorts the live renderers into batches and loose ones. A renderer is loose while it moves or deforms, and if it is
/// too large to be worth merging; after a few still seconds it joins a batch again.
class Scenery {
 public:
  static Scenery& Get();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// Does nothing for one that is not live.
  void NoteChange(Renderer& renderer);

  /// Acts on the changes since the last call; the two below are good until the next change.
  void Update();
  std::map<Batch::Key, Batch>& Batches() { return batches; }
  std::span<Renderer* const> Loose() const { return loose.renderers; }

 private:
  /// Renderers that know their place in it, so that each leaves at once.
  struct List {
    int Renderer::Placement::* place;
    std::vector<Renderer*> renderers;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
  };

  void Place(Renderer& renderer);
  void LeaveBatches(Renderer& renderer);

  List listed{&Renderer::Placement::listedAt};
  List changed{&Renderer::Placement::changedAt};
  List loose{&Renderer::Placement::looseAt};
  std::map<Batch::Key, Batch> batches;
  uint64_t batchesMade = 0;
  uint64_t meshEdits = 0;
};

}  // namespace vorn
