/*
 * Stores a layer as a grid of shared chunks, with a tree over it whose leaves are the units of
 * redrawing. Box operations are cut to the layer and split into one visit per chunk, where a whole
 * chunk is replaced by a ready filled one if possible and edited otherwise. Stamping leaves the
 * marking of leaves to its caller. The leaf lists hold raw pointers into the tree, so they must be
 * emptied whenever it goes.
 */
#include "voxel/voxel_store.h"

namespace vorn {
namespace {

constexpr int kNoColour = -1;
constexpr int kMixed = -2;

/// The colour when the source fills the whole chunk with it; else kNoColour or kMixed.
int CheckChunkState(const Bound& local, const BlockView& source) {
  const uint8_t first = source.At(local.min);
  bool uniform = true;
  local.ForEach([&](Vec3i cell) { uniform &= source.At(cell) == first; });
  // A part filled with 7 gives 7 only if it is the whole chunk; half a chunk of 7 is kMixed,
  // because the other half must keep its voxels.
  if (uniform && first == 0) return kNoColour;
  return uniform && local == Chunk::Whole() ? first : kMixed;
}

int LongestAxis(Vec3i size) {
  if (size.y >= size.x && size.y >= size.z) return 1;
  return size.x >= size.z ? 0 : 2;
}

}  // namespace

void VoxelStore::SetSize(int w, int h, int d) {
  ReleaseAll();
  if (w <= 0 || h <= 0 || d <= 0) return;
  m_Width = w;
  m_Height = h;
  m_Depth = d;
  // Rounds up: a width of exactly kSide needs one chunk, and one voxel more needs two.
  chunkCounts = (Size() + Chunk::kSide - 1) / Chunk::kSide;
  const Bound grid(Vec3i(0), chunkCounts);
  // Many slots can refer to one chunk, so changes go through Edit() or put another reference in
  // the slot.
  m_Chunk.assign(grid.Volume(), Chunk::FilledChunk(0));
  m_KdNode = CreateKdNode(grid);
  for (const Vec3& inward : {kUp, kRight, kForward}) m_Plane.push_back(Plane::Through({}, inward));
  for (const Vec3& outward : {kUp, kRight, kForward}) m_Plane.push_back(Plane::Through(Size(), Vec3() - outward));
}

void VoxelStore::Clear() { std::ranges::fill(m_Chunk, Chunk::FilledChunk(0)); }

void VoxelStore::ReleaseAll() {
  // The meshes are released while the tree still owns the leaves.
  for (KdNode* leaf : m_RenderNode) ReleaseMesh(*leaf);
  // The saved lists go too: they point into the old tree.
  Ready(true);
  m_RenderNode.clear();
  m_KdNode.reset();
  m_Chunk.clear();
  m_Plane.clear();
  m_Width = m_Height = m_Depth = 0;
  chunkCounts = {};
}

std::unique_ptr<KdNode> VoxelStore::CreateKdNode(const Bound& chunks) {
  auto node = std::make_unique<KdNode>();
  node->bound = chunks;
  if (chunks.Volume() <= m_RenderChunkGroup) {
    m_RenderNode.push_back(node.get());
    AttachMesh(*node);
    return node;
  }
  const int axis = node->axis = LongestAxis(chunks.Size());
  // Bounds include their max. Chunks 0 to 4 split at 2 into 0 to 1 and 2 to 4. More than 96 chunks
  // means a longest side of at least 5, so neither half is empty.
  node->pos = chunks.min[axis] + chunks.Size()[axis] / 2;
  Bound lower = chunks, upper = chunks;
  lower.max[axis] = node->pos - 1;
  upper.min[axis] = node->pos;
  node->child = {CreateKdNode(lower), CreateKdNode(upper)};
  return node;
}

void VoxelStore::ApplySnapshot(const Snapshot& snapshot) {
  // An equal size keeps the tree and its meshes, and only the chunk references are swapped.
  if (Size() != Vec3i(snapshot.width, snapshot.height, snapshot.depth)) {
    SetSize(snapshot.width, snapshot.height, snapshot.depth);
  }
  m_Chunk = snapshot.chunks;
  m_Select = snapshot.selected;
}

const Chunk& VoxelStore::ChunkAt(Vec3i chunk) const {
  if (!Bound(Vec3i(0), chunkCounts).IsIncluded(chunk)) return *Chunk::FilledChunk(0);
  return *m_Chunk[DenseIndex(chunk, chunkCounts)];
}

uint8_t VoxelStore::ReadColor(Vec3i voxel) const {
  // The box test must come first: division rounds toward zero, so voxel -1 would otherwise land in
  // chunk 0.
  return Box().IsIncluded(voxel) ? m_Chunk[GetChunkIndex(voxel)]->ColorAt(voxel % Chunk::kSide) : 0;
}

void VoxelStore::ForEachChunk(const Bound& box, const std::function<void(int, const Bound&, Vec3i)>& visit) const {
  const Bound inside = box.Clipped(Box());
  if (inside.Empty()) return;
  ChunksOf(inside).ForEach([&](Vec3i chunk) {
    const Vec3i origin = chunk * Chunk::kSide;
    // A box over x from kSide - 1 to kSide makes two visits: local x kSide - 1 with origin 0, then
    // local x 0 with origin kSide.
    visit(DenseIndex(chunk, chunkCounts), inside.Moved(-origin).Clipped(Chunk::Whole()), origin);
  });
}

void VoxelStore::ReadColorBlock(std::span<uint8_t> result, const Bound& box) const {
  ForEachChunk(
      box, [&](int slot, const Bound& local, Vec3i origin) { m_Chunk[slot]->Read(local, result, box.Moved(-origin)); });
}

void VoxelStore::Stamp(const Bound& box, const BlockView& source, Stamping stamping) {
  ForEachChunk(box, [&](int slot, const Bound& local, Vec3i origin) {
    FillSelect(m_Chunk[slot], local, source.From(origin), stamping);
  });
}

void VoxelStore::FillSelect(ChunkRef& slot, const Bound& local, const BlockView& source, Stamping stamping) {
  const int state = CheckChunkState(local, source);
  // Nothing to stamp, so the chunk is left shared.
  if (state == kNoColour) return;
  // ClearSameColour cannot take this shortcut, as it has to compare each voxel with the source.
  if (state != kMixed && stamping != Stamping::ClearSameColour) {
    slot = Chunk::FilledChunk(stamping == Stamping::Write ? state : 0);
  } else if (stamping == Stamping::Write) {
    slot.Edit().Write(local, source);
  } else {
    slot.Edit().ClearMask(local, source, stamping == Stamping::ClearSameColour);
  }
}

void VoxelStore::WalkLeaves(KdNode* node, const Bound& chunks, const std::function<void(KdNode&)>& visit) {
  if (!node) return;
  if (node->IsLeaf()) return visit(*node);
  // With pos 4, chunks 2 to 3 visit child 0, chunks 4 to 6 visit child 1, and 3 to 4 visit both.
  if (chunks.min[node->axis] < node->pos) WalkLeaves(node->child[0].get(), chunks, visit);
  if (chunks.max[node->axis] >= node->pos) WalkLeaves(node->child[1].get(), chunks, visit);
}

void VoxelStore::MarkDirty(KdNode& leaf) {
  // Keeps each leaf in the list once, however many edits touch it.
  if (std::ranges::find(m_DirtyNode, &leaf) == m_DirtyNode.end()) m_DirtyNode.push_back(&leaf);
}

void VoxelStore::UpdateDirtyMeshRecur(const Bound& chunks) {
  WalkLeaves(m_KdNode.get(), chunks, [this](KdNode& leaf) { MarkDirty(leaf); });
}

void VoxelStore::UpdateDirtyMesh(const Bound& box) {
  // The faces of the voxels round the box may have been covered or bared.
  UpdateDirtyMeshRecur(ChunksOf(Bound::FromCorners(box.min - 1, box.max + 2)));
}

void VoxelStore::Ready(bool clearbackup) {
  m_DirtyNode.clear();
  if (!clearbackup) return;
  m_DirtyNode1.clear();
  m_DirtyNode2.clear();
}

void VoxelStore::RestoreDirtyNode(int idx) {
  for (KdNode* leaf : SavedList(idx)) MarkDirty(*leaf);
}

}  // namespace vorn
