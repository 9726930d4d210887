#include "voxel/border_faces.h"

#include <algorithm>
#include <bit>

#include "platform/math/byte_lanes.h"

namespace vorn {
namespace {

using Word = uint64_t;
constexpr int kWordBits = 64;
/// How far past a list's end the finder asks for memory to be brought in for writing. Across x every face goes to a
/// different slice's list, too many ends at once for the processor to see coming; asking costs nothing where the
/// memory is already there, and a request past the end of a list's memory is harmless.
constexpr int kPrefetchAhead = 128;

/// The grid as bits, with an empty rim.
class BitGrid {
 public:
  BitGrid(ByteSpan bytes, Vec3i size, std::vector<CellBits>& storage)
      : words((size.x + kWordBits - 1) / kWordBits), pitchz(words + 1), pitchy(pitchz * (size.z + 1)), bits(storage) {
    // Every word inside the grid is written whole below, so only the rim is cleared: a slab before the first layer
    // and two after the last, and in each layer the row before the first and the word after each row.
    bits.resize(pitchy * (size.y + 3));
    std::fill_n(bits.begin(), pitchy, CellBits{});
    std::fill(bits.begin() + (size.y + 1) * pitchy, bits.end(), CellBits{});
    const Bytes nothing(size.x);
    for (int y = 0; y < size.y; ++y) {
      std::fill_n(Row(y, -1), pitchz, CellBits{});
      for (int z = 0; z < size.z; ++z) {
        const uint8_t* cells = &bytes[DenseIndex({0, y, z}, size)];
        Row(y, z)[words] = {};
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
  /// Adds one step's cells to `word` from bit `shift` on: the lanes of `sixteen` from lane `skip` on, each compared
  /// with its lanes of `previous`, `under` and `back`.
  [[gnu::always_inline]] static void AddStep(CellBits& word, int shift, ByteLanes sixteen, ByteLanes previous,
                                             ByteLanes under, ByteLanes back, int skip) {
    const Word occupied = (~EqualLanes(sixteen, ByteLanes{}) & 0xFFFF) >> skip;
    if (!occupied) return;
    word.occupied |= occupied << shift;
    word.likePrevious[0] |= (occupied & EqualLanes(sixteen, previous) >> skip) << shift;
    word.likePrevious[1] |= (occupied & EqualLanes(sixteen, under) >> skip) << shift;
    word.likePrevious[2] |= (occupied & EqualLanes(sixteen, back) >> skip) << shift;
  }

  /// Writes each word of the row whole.
  static void ReadRow(CellBits* row, const uint8_t* cells, const uint8_t* below, const uint8_t* behind, int length) {
    // Sixteen cells a step, compared all at once. A step never crosses a word's end.
    static_assert(kWordBits % 16 == 0);
    const ByteLanes zero{};
    ByteLanes before = zero;
    for (int start = 0; start < length; start += kWordBits) {
      CellBits word;
      const int end = std::min(start + kWordBits, length);
      int x = start;
      for (; x + 16 <= end; x += 16) {
        const ByteLanes sixteen = LoadLanes(cells + x);
        AddStep(word, x - start, sixteen, ShiftedIn(before, sixteen), LoadLanes(below + x), LoadLanes(behind + x), 0);
        before = sixteen;
      }
      if (x < end && length > 16) {
        // The last few cells go as the last sixteen of the row, of which those already read are shifted out.
        const int at = length - 16;
        AddStep(word, x - start, LoadLanes(cells + at), LoadLanes(cells + at - 1), LoadLanes(below + at),
                LoadLanes(behind + at), 16 - (length - x));
      } else if (x < end) {
        // A row shorter than a step goes through copies padded with empty cells.
        const auto padded = [&](const uint8_t* from) {
          uint8_t copy[16] = {};
          std::memcpy(copy, from, length);
          return LoadLanes(copy);
        };
        const ByteLanes sixteen = padded(cells);
        AddStep(word, 0, sixteen, ShiftedIn(zero, sixteen), padded(below), padded(behind), 0);
      }
      row[start / kWordBits] = word;
    }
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
      BorderFace* const face = faces[0][cell.x][kFar].Extend(1);
      face->a = static_cast<uint16_t>(cell[kAxes.a]);
      face->b = static_cast<uint16_t>(cell[kAxes.b]);
      face->colour = cells[bit];
      face->sides = sidesAt(bit);
      __builtin_prefetch(reinterpret_cast<const char*>(face) + kPrefetchAhead, 1);
    }
  } else {
    // The row lies in one slice, whose list grows once for all of its faces.
    static_assert(kAxes.a == 0);
    BorderFace* face = faces[kAxes.axis][first[kAxes.axis]][kFar].Extend(std::popcount(open));
    const auto b = static_cast<uint16_t>(first[kAxes.b]);
    for (; open; open &= open - 1, ++face) {
      const int bit = std::countr_zero(open);
      *face = {static_cast<uint16_t>(first.x + bit), b, cells[bit], sidesAt(bit)};
    }
    __builtin_prefetch(reinterpret_cast<const char*>(face) + kPrefetchAhead, 1);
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
      for (FaceList& list : facings) list.Clear();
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
