#include "voxel/border_faces.h"

#include <bit>

#include "platform/math/byte_lanes.h"

namespace vorn {
namespace {

using Word = uint64_t;
constexpr int kWordBits = 64;

/// The grid as bits, with an empty rim.
class BitGrid {
 public:
  BitGrid(ByteSpan bytes, Vec3i size, std::vector<CellBits>& storage)
      : words((size.x + kWordBits - 1) / kWordBits), pitchz(words + 1), pitchy(pitchz * (size.z + 1)), bits(storage) {
    bits.assign(pitchy * (size.y + 3), {});
    const Bytes nothing(size.x);
    for (int y = 0; y < size.y; ++y) {
      for (int z = 0; z < size.z; ++z) {
        const uint8_t* cells = &bytes[DenseIndex({0, y, z}, size)];
        ReadRow(Row(y, z), cells, y ? cells - size.x * size.z : nothing.data(), z ? cells - size.x : nothing.data(),
                size.x);
      }
    }
  }

  CellBits* Row(int y, int z) { return &bits[(y + 1) * pitchy + (z + 1) * pitchz]; }

  /// For each cell of `here`, the bit that `select` takes from the cell one `step` away.
  [[gnu::always_inline]] Word Beside(const CellBits* here, Vec3i step, auto select) const {
    here += step.y * pitchy + step.z * pitchz;
    if (step.x < 0) return select(*here) << 1 | select(here[-1]) >> (kWordBits - 1);
    if (step.x > 0) return select(*here) >> 1 | select(here[1]) << (kWordBits - 1);
    return select(*here);
  }

  const int words;

 private:
  static void ReadRow(CellBits* row, const uint8_t* cells, const uint8_t* below, const uint8_t* behind, int length) {
    int x = 0;
    // Sixteen cells a step, compared all at once. A step never crosses a word's end.
    static_assert(kWordBits % 16 == 0);
    const ByteLanes zero{};
    ByteLanes before = zero;
    for (; x + 16 <= length; x += 16) {
      const ByteLanes sixteen = LoadLanes(cells + x);
      const ByteLanes previous = ShiftedIn(before, sixteen);
      before = sixteen;
      const Word occupied = ~EqualLanes(sixteen, zero) & 0xFFFF;
      if (!occupied) continue;
      CellBits& target = row[x / kWordBits];
      const int shift = x % kWordBits;
      target.occupied |= occupied << shift;
      target.likePrevious[0] |= (occupied & EqualLanes(sixteen, previous)) << shift;
      target.likePrevious[1] |= (occupied & EqualLanes(sixteen, LoadLanes(below + x))) << shift;
      target.likePrevious[2] |= (occupied & EqualLanes(sixteen, LoadLanes(behind + x))) << shift;
    }
    if (x == length) return;
    // The last few cells go as one more step, through copies padded with empty cells.
    const auto padded = [&](const uint8_t* from) {
      uint8_t copy[16] = {};
      std::memcpy(copy, from + x, length - x);
      return LoadLanes(copy);
    };
    const ByteLanes sixteen = padded(cells);
    const Word occupied = ~EqualLanes(sixteen, zero) & 0xFFFF;
    if (!occupied) return;
    CellBits& target = row[x / kWordBits];
    const int shift = x % kWordBits;
    target.occupied |= occupied << shift;
    target.likePrevious[0] |= (occupied & EqualLanes(sixteen, ShiftedIn(before, sixteen))) << shift;
    target.likePrevious[1] |= (occupied & EqualLanes(sixteen, padded(below))) << shift;
    target.likePrevious[2] |= (occupied & EqualLanes(sixteen, padded(behind))) << shift;
  }

  const int pitchz, pitchy;
  std::vector<CellBits>& bits;
};

/// Lists the border faces of one facing among the 64 cells from `first` on. A template, so that every step is a
/// constant.
template <SliceAxes kAxes, bool kFar>
void Collect(const BitGrid& grid, const CellBits* here, Vec3i first, const uint8_t* cells, BorderFaces& faces) {
  const auto occupied = [](const CellBits& cell) { return cell.occupied; };
  Vec3i outward(0);
  outward[kAxes.axis] = kFar ? 1 : -1;
  const Word exposed = here->occupied & ~grid.Beside(here, outward, occupied);
  if (!exposed) return;

  // A region goes on across a side when the cell there has the same colour and is exposed too.
  const auto endsAt = [&](int axis, int direction) __attribute__((always_inline)) {
    Vec3i step(0);
    step[axis] = direction;
    const auto likePrevious = [axis](const CellBits& cell) { return cell.likePrevious[axis]; };
    const Word alike = direction < 0 ? likePrevious(*here) : grid.Beside(here, step, likePrevious);
    return exposed & (~alike | grid.Beside(here, step + outward, occupied));
  };
  const Word left = endsAt(kAxes.a, -1), bottom = endsAt(kAxes.b, -1), right = endsAt(kAxes.a, 1),
             top = endsAt(kAxes.b, 1);

  const auto sidesAt = [&](int bit) __attribute__((always_inline)) {
    return static_cast<uint8_t>((left >> bit & 1) | (bottom >> bit & 1) << 1 | (right >> bit & 1) << 2 |
                                (top >> bit & 1) << 3);
  };
  Word open = left | bottom | right | top;
  if constexpr (kAxes.axis == 0) {
    // Each cell of the row lies in a slice of its own.
    for (; open; open &= open - 1) {
      const int bit = std::countr_zero(open);
      const Vec3i cell = first + Vec3i(bit, 0, 0);
      faces[0][cell.x][kFar].emplace_back(cell[kAxes.a], cell[kAxes.b], cells[bit], sidesAt(bit));
    }
  } else {
    // The row lies in one slice, whose list grows once for all of its faces.
    static_assert(kAxes.a == 0);
    std::vector<BorderFace>& list = faces[kAxes.axis][first[kAxes.axis]][kFar];
    const size_t at = list.size();
    list.resize(at + std::popcount(open));
    BorderFace* face = list.data() + at;
    const auto b = static_cast<uint16_t>(first[kAxes.b]);
    for (; open; open &= open - 1, ++face) {
      const int bit = std::countr_zero(open);
      *face = {static_cast<uint16_t>(first.x + bit), b, cells[bit], sidesAt(bit)};
    }
  }
}

template <SliceAxes... kAxes>
void CollectEachFacing(auto&&... args) {
  ((Collect<kAxes, false>(args...), Collect<kAxes, true>(args...)), ...);
}

}  // namespace

const BorderFaces& BorderFaceFinder::Find(ByteSpan bytes, Vec3i size) {
  for (int axis = 0; axis < 3; ++axis) {
    faces[axis].resize(size[axis]);
    for (auto& facings : faces[axis]) {
      for (auto& list : facings) list.clear();
    }
  }
  BitGrid grid(bytes, size, bits);
  // One walk in storage order meets the faces of every slice row by row, whichever axis it lies across.
  Bound(0, 0, 0, grid.words, size.y, size.z).ForEach([&](Vec3i word) {
    const CellBits* here = grid.Row(word.y, word.z) + word.x;
    if (!here->occupied) return;
    const Vec3i first(word.x * kWordBits, word.y, word.z);
    CollectEachFacing<kSliceOrder[0], kSliceOrder[1], kSliceOrder[2]>(grid, here, first,
                                                                      &bytes[DenseIndex(first, size)], faces);
  });
  return faces;
}

}  // namespace vorn
