/*
 * Holds a box of voxels as a floating copy that can be moved, mirrored, turned and stamped back,
 * and a one-cell-thick picked surface that can be extruded. SelectArea copies colours out of the
 * store into m_Select; the edits change that copy alone, and the store changes when StampArea
 * writes or clears through it and marks the meshes. PickSurface must come before Extrude, which
 * reads the layer left in m_Extrude. Colour 0 means an empty cell throughout.
 */
#include "platform/log/log.h"
#include "voxel/voxel_store.h"

namespace vorn {
namespace {

Vec3i Along(int axis, int distance) {
  Vec3i offset(0);
  offset[axis] = distance;
  return offset;
}

/// The smallest area round the non-zero bytes.
Area Shrunk(const Area& area) {
  Bound used;
  area.bound.ForEach([&](Vec3i cell) {
    if (area.GetColor(cell)) used.Include(cell);
  });
  // With no colour in the area, one empty cell at its minimum corner stands in, so the result has
  // a real bound to sample.
  if (used.Empty()) used.Include(area.bound.min);
  return Area::From(used, [&](Vec3i cell) { return area.GetColor(cell); });
}

}  // namespace

int VoxelStore::SetPositive(int num) {
  if (num < 0) Log::Error("SetPositive!");
  return std::abs(num);
}

void VoxelStore::SelectArea(const Bound& box) {
  // Clipping comes first, so the buffer is sized for cells of the store; a box wholly outside
  // drops the old selection.
  const Bound inside = box.Clipped(Box());
  if (inside.Empty()) return m_Select.reset();
  auto colours = std::make_shared<Bytes>(inside.Volume());
  ReadColorBlock(*colours, inside);
  m_Select = Area{inside, std::move(colours)};
}

void VoxelStore::UpdateSelectionBound() {
  if (m_Select) m_Select = Shrunk(*m_Select);
}

void VoxelStore::UpdateDirtyMeshSelectArea() {
  if (m_Select) UpdateDirtyMesh(m_Select->bound);
}

// Moves the bound and leaves the bytes as they are. Returns true when part of the moved box lies
// outside the store; the move is kept even then.
bool VoxelStore::TranslateSelect(Vec3i offset) {
  if (!m_Select) return false;
  const Bound moved = m_Select->bound = m_Select->bound.Moved(offset);
  return moved.Clipped(Box()) != moved;
}

void VoxelStore::MirrorSelected(int axis) {
  if (!m_Select) return;
  // A copy, because m_Select is replaced below while its old cells are still being read.
  const Area old = *m_Select;
  const Vec3i size = old.bound.Size();
  Log::Info("width : {} , height : {}, depth : {}", size.x, size.y, size.z);
  Log::Info("pitchz : {} , pitchy : {}", size.x, size.x * size.z);
  // Where each row of the block is copied from and to, in the order they are copied.
  for (int y = 0; y < size.y; ++y) {
    for (int z = 0; z < size.z; ++z) {
      const int mirroredY = axis == 1 ? size.y - 1 - y : y, mirroredZ = axis == 2 ? size.z - 1 - z : z;
      Log::Info("srcoff : {} , destoff : {}", DenseIndex({0, y, z}, size), DenseIndex({0, mirroredY, mirroredZ}, size));
    }
  }
  if (axis < 0 || axis > 2) return;
  m_Select = Area::From(old.bound, [&](Vec3i cell) {
    // Bounds include their maximum, so min + max - cell swaps the ends: with min 2 and max 5, cell
    // 2 reads 5 and cell 3 reads 4.
    cell[axis] = old.bound.min[axis] + old.bound.max[axis] - cell[axis];
    return old.GetColor(cell);
  });
}

void VoxelStore::RotateSelected(int direction) {
  if (!m_Select) return;
  const Area old = *m_Select;
  const Vec3i size = old.bound.Size();
  Log::Info("{},{},{}", size.x, size.y, size.z);
  // Keeps the turned box about the old centre. A 6 by 2 footprint gives 3 - 1 = 2, so x 0..5
  // becomes 2..3 and z 0..1 becomes -2..3. Swapped sizes give the opposite shift, so a second turn
  // restores the corner.
  const int shift = size.x / 2 - size.z / 2;
  const Bound turned(old.bound.min + Vec3i(shift, 0, -shift), {size.z, size.y, size.x});
  m_Select = Area::From(turned, [&](Vec3i cell) {
    const Vec3i to = cell - turned.min;
    // Works backwards from the new cell to its source. With size.x 6 and a positive direction, new
    // cell (0, 0, 0) reads old cell (5, 0, 0); zero turns the same way as a negative direction.
    const Vec3i from = direction > 0 ? Vec3i(size.x - 1 - to.z, to.y, to.x) : Vec3i(to.z, to.y, size.z - 1 - to.x);
    return old.GetColor(old.bound.min + from);
  });
}

void VoxelStore::StampArea(const Area& area, Stamping stamping) {
  Stamp(area.bound, BlockView::Over(area.bound, *area.bytes), stamping);
  UpdateDirtyMesh(area.bound);
}

void VoxelStore::EraseSelect() {
  if (!m_Select) return Log::Info("EraseSelect:Null");
  Log::Info("EraseSelect");
  StampArea(*m_Select, Stamping::Clear);
}

void VoxelStore::DrawSelect() {
  if (m_Select) StampArea(*m_Select, Stamping::Write);
}

// Flood fill over the layer through start, taking connected cells of the same colour whose
// neighbour on the outward side is empty. Returns false, leaving m_Extrude alone, when start does
// not hold the colour.
bool VoxelStore::PickSurface(Vec3i start, uint8_t colour, int axis, bool negative) {
  if (colour == 0 || ReadColor(start) != colour) return false;
  Bound plane = Box();
  plane.min[axis] = plane.max[axis] = start[axis];
  const Vec3i outward = Along(axis, negative ? -1 : 1);

  auto picked = std::make_shared<Bytes>(plane.Volume());
  for (std::vector open = {start}; !open.empty();) {
    const Vec3i cell = open.back();
    open.pop_back();
    if (ReadColor(cell) != colour || ReadColor(cell + outward)) continue;
    // The picked bytes double as the visited marks, which works because colour 0 was refused
    // above.
    if (std::exchange((*picked)[plane.IndexOf(cell)], colour)) continue;
    for (const int across : {(axis + 1) % 3, (axis + 2) % 3}) {
      open.insert(open.end(), {cell - Along(across, 1), cell + Along(across, 1)});
    }
  }
  // A covered start is rejected by the fill and nothing is picked. The one-cell bound then anchors
  // the empty result at start instead of the layer's corner.
  const bool covered = ReadColor(start + outward) != 0;
  m_Extrude = Shrunk({covered ? Bound(start, Vec3i(1)) : plane, std::move(picked)});
  return true;
}

void VoxelStore::Extrude(int axis, int value, bool clear) {
  if (!m_Extrude.bytes) return;
  // m_Extrude stays where it was picked, so value counts from the surface and not from the last
  // extrusion.
  const Bound moved = m_Extrude.bound.Moved(Along(axis, value));
  if (glm::any(glm::greaterThanEqual(moved.min, Size()))) return;
  StampArea({moved, m_Extrude.bytes}, clear ? Stamping::ClearSameColour : Stamping::Write);
}

// The direction must not be parallel to the plane, or the divisor is zero. At distance 6 with a
// dot product of -2, the point is origin + 3 * direction.
Vec3 VoxelStore::Intersection(const Plane& plane, Vec3 origin, Vec3 direction) {
  return origin - direction * (plane.DistanceTo(origin) / glm::dot(plane.normal, direction));
}

std::optional<VoxelStore::BoundsHit> VoxelStore::RaycastLocalBounds(Vec3 origin, Vec3 direction) const {
  std::optional<BoundsHit> hit;
  float nearest = 0;
  for (const Plane& plane : m_Plane) {
    // Skips planes that face along the ray or lie parallel to it, which also keeps the divisor in
    // Intersection from being zero.
    if (glm::dot(plane.normal, direction) >= 0) continue;
    const Vec3 point = Intersection(plane, origin, direction);
    const float distance = glm::distance(origin, point);
    if (nearest != 0 && distance >= nearest) continue;
    nearest = distance;
    hit = BoundsHit{point, plane.normal};
  }
  return hit;
}

}  // namespace vorn
