#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/ref.h"
#include "voxel/chunk.h"

namespace vorn {

class MeshRenderer;

/// A box of chunks that is either split in two or drawn as one mesh.
struct KdNode {
  Bound bound;
  std::array<std::unique_ptr<KdNode>, 2> child;
  int axis = 0;
  int pos = 0;                   ///< Where child 1 starts along `axis`.
  Ref<MeshRenderer> meshfilter;  ///< Of a leaf that is in a scene; see Voxel.

  bool IsLeaf() const { return !child[0]; }
};

/// A layer as it was. It costs one reference a chunk, and gives them back when it is dropped.
struct Snapshot {
  int width = 0;
  int depth = 0;
  int height = 0;
  std::vector<ChunkRef> chunks;
  std::optional<Area> selected;
};

/// The voxels of one editable layer and every tool that changes them, with no scene; Voxel puts it on screen.
/// Colours are 1 to 255 and 0 is empty; an axis is 0 x, 1 y or 2 z. Boxes may reach outside the layer and are cut to
/// it. Unless it says otherwise, an edit lists the render leaves that it touched in `m_DirtyNode`.
class VoxelStore {
 public:
  /// The most chunks in one render leaf.
  static constexpr int m_RenderChunkGroup = 96;

  VoxelStore() = default;
  VoxelStore(const VoxelStore&) = delete;
  VoxelStore& operator=(const VoxelStore&) = delete;
  virtual ~VoxelStore() = default;

  // Size and content. None of these marks anything dirty.
  /// Empties the layer and makes a new tree; the selection stays.
  void SetSize(int w, int h, int d);
  Vec3i Size() const { return {m_Width, m_Height, m_Depth}; }
  Bound Box() const { return {Vec3i(0), Size()}; }
  void Clear();
  /// Leaves a layer of size 0.
  void ReleaseAll();

  int GetChunkIndex(Vec3i voxel) const { return DenseIndex(voxel / Chunk::kSide, chunkCounts); }
  /// The empty chunk outside the grid.
  const Chunk& ChunkAt(Vec3i chunk) const;
  /// 0 outside the layer.
  uint8_t ReadColor(Vec3i voxel) const;
  /// Into a dense block over the box. Empty voxels leave it as it is, so layers read in turn merge.
  void ReadColorBlock(std::span<uint8_t> result, const Bound& box) const;
  /// Stamps the non-zero bytes of a dense block over the box.
  void WriteColor(const Bound& box, ByteSpan buff) { Stamp(box, BlockView::Over(box, buff), Stamping::Write); }
  /// The same from a part of a larger block, whose cell (0, 0, 0) goes to the box's corner.
  void WriteColor(const Bound& box, const BlockView& source) { Stamp(box, source.From(-box.min), Stamping::Write); }
  /// Moves everything `value` voxels toward 0; what leaves there comes back at the far face.
  void ShiftAll(int axis, int value);

  Snapshot CreateSnapshot() const { return {m_Width, m_Depth, m_Height, m_Chunk, m_Select}; }
  static void ReleaseSnapshot(Snapshot& snapshot) { snapshot = {}; }
  /// Takes its size and selection too.
  void ApplySnapshot(const Snapshot& snapshot);

  // Drawing.
  /// Fills the empty voxels of the box and leaves the others; 0 erases the box.
  void DrawBox(const Bound& box, uint8_t colour);
  /// Recolours the occupied voxels of the box. Painting never erases: 0 does nothing.
  void PaintColor(const Bound& box, uint8_t colour);
  /// Stamps a dense block; what pokes out of a far face shows up at the near one.
  void DrawSample(const Bound& box, ByteSpan samples);
  /// Recolours all that is joined to `start` through faces and has its colour. False when there is nothing to change.
  bool PaintNeighbor(Vec3i start, uint8_t colour);

  // The selection holds its own copy of the colours. To change voxels through it: erase, change, draw.
  /// A box with nothing inside the layer clears the selection.
  void SelectArea(const Bound& box);
  bool IsSelected() const { return m_Select.has_value(); }
  bool IsSelected(Vec3i voxel) const { return m_Select && m_Select->GetColor(voxel); }
  bool IsSelectedArea(const Bound& box) const { return m_Select && m_Select->bound.IsOverlapped(box); }
  const std::optional<Area>& ReadSelection() const { return m_Select; }
  /// Shrinks it round its voxels, or to its first corner when it has none.
  void UpdateSelectionBound();
  void UpdateDirtyMeshSelectArea();
  /// True when it then pokes out of the layer. It moves either way.
  bool TranslateSelect(Vec3i offset);
  void MirrorSelected(int axis);
  /// A quarter turn about the vertical through its centre; the sign of `direction` gives the sense.
  void RotateSelected(int direction);
  void EraseSelect();
  void DrawSelect();
  /// The absolute value; a negative one is logged as an error.
  static int SetPositive(int num);

  // Extrusion.
  /// Puts into `m_Extrude` the voxels of that colour which are joined to `start` in its plane across `axis` and open on
  /// the given side. False when `start` has another colour.
  bool PickSurface(Vec3i start, uint8_t colour, int axis, bool negative);
  void ReleaseSurface() { m_Extrude = {}; }
  /// Stamps a copy of the picked surface `value` voxels away, or clears the voxels of its colour there.
  void Extrude(int axis, int value, bool clear);

  struct BoundsHit {
    Vec3 position;
    Vec3 normal;
  };
  /// The nearest of the floor, walls and ceiling that face a ray in the layer's space, each taken as endless.
  std::optional<BoundsHit> RaycastLocalBounds(Vec3 origin, Vec3 direction) const;
  static Vec3 Intersection(const Plane& plane, Vec3 origin, Vec3 direction);

  // Leaves that wait for a new mesh. The two saved lists let a drag also redraw what its last preview touched.
  /// Marks the leaves round a box of voxels that may have changed.
  void UpdateDirtyMesh(const Bound& box);
  void Ready(bool clearbackup);
  void StoreDirtyNode(int idx) { SavedList(idx) = m_DirtyNode; }
  void RestoreDirtyNode(int idx);
  void SwapDirtyNode() { m_DirtyNode1.swap(m_DirtyNode2); }

  // For reading.
  int m_Width = 0;
  int m_Depth = 0;
  int m_Height = 0;
  std::vector<KdNode*> m_RenderNode;
  std::vector<KdNode*> m_DirtyNode;
  Area m_Extrude;  ///< Without bytes when nothing is picked.
  std::optional<Area> m_Select;

 protected:
  virtual void AttachMesh([[maybe_unused]] KdNode& leaf) {}
  virtual void ReleaseMesh([[maybe_unused]] KdNode& leaf) {}

 private:
  enum class Stamping { Write, Clear, ClearSameColour };
  /// What the flood fill still has to visit in one chunk.
  struct UpdateChunk {
    Vec3i chunk;
    std::vector<Vec3i> cells;
  };

  static Bound ChunksOf(const Bound& voxels) {
    return Bound::FromCorners(voxels.min / Chunk::kSide, voxels.max / Chunk::kSide);
  }
  /// Calls `visit(slot index, the part of the box in the chunk's space, the chunk's first voxel)`.
  void ForEachChunk(const Bound& box, const std::function<void(int, const Bound&, Vec3i)>& visit) const;
  std::unique_ptr<KdNode> CreateKdNode(const Bound& chunks);
  /// Tests only the splits, so a box outside the grid still reaches the border leaves.
  static void WalkLeaves(KdNode* node, const Bound& chunks, const std::function<void(KdNode&)>& visit);
  void MarkDirty(KdNode& leaf);
  void UpdateDirtyMeshRecur(const Bound& chunks);
  std::vector<KdNode*>& SavedList(int idx) { return idx == 0 ? m_DirtyNode1 : m_DirtyNode2; }

  void Stamp(const Bound& box, const BlockView& source, Stamping stamping);
  void StampArea(const Area& area, Stamping stamping);
  static void FillSelect(ChunkRef& slot, const Bound& local, const BlockView& source, Stamping stamping);
  static void FillChunk(ChunkRef& slot, const Bound& local, uint8_t colour);
  static int PaintChunk(ChunkRef& slot, const Bound& local, uint8_t colour);
  void PaintNeighbor(const UpdateChunk& item, uint8_t readcolor, uint8_t fillcolor, std::vector<UpdateChunk>& work);
  bool CheckNeighbor(const UpdateChunk& item, uint8_t readcolor) const;
  ChunkRef ReadChunk(Vec3i start, int axis, int length) const;

  Vec3i chunkCounts{0};
  std::vector<ChunkRef> m_Chunk;
  std::unique_ptr<KdNode> m_KdNode;
  std::vector<Plane> m_Plane;
  std::vector<KdNode*> m_DirtyNode1;
  std::vector<KdNode*> m_DirtyNode2;
};

}  // namespace vorn
