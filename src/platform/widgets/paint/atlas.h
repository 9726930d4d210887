#pragma once

#include <array>
#include <bit>
#include <unordered_map>

#include "platform/math/shapes.h"
#include "platform/widgets/text/fonts.h"

namespace vorn {

/// The one texture that holds every glyph and corner, each drawn for the pixel size at which it shows.
class Atlas {
 public:
  struct Tile {
    Rect pixels;  ///< From the shape's origin.
    Rect uv;
  };
  /// A corner of a rounded box. In pixels.
  struct Corner {
    float radius = 0, ring = 0, softness = 0;

    /// How far it reaches outside the box, and how far inside it takes to become even.
    float Outset() const { return softness / 2 + 1; }
    float Inset() const { return std::max(radius, ring + softness / 2) + 1; }
  };
  static constexpr int kShifts = 3;

  Atlas() { Clear(kFirstSide); }

  /// `shift` is the glyph's place inside a pixel, in steps of 1 / kShifts.
  Tile GlyphTile(Glyph glyph, float size, int shift, float outline);
  /// The bottom left corner, with the box's corner as its origin.
  Tile CornerTile(const Corner& corner);
  /// A texel that is wholly covered, for a quad that shows only its sprite.
  Vec2 SolidTexel();

  /// Runs `paint`, and again on an emptied or larger atlas if there was no room for what it asked for.
  void MakeRoomFor(const std::function<void()>& paint);
  Texture& GetTexture() const { return *texture; }

 private:
  static constexpr int kFirstSide = 1024, kLargestSide = 4096;

  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  /// A tile asked for lately, in a place given by its key: a frame asks for the same few again and again, and these
  /// find most of them without a search of the whole map.
  struct Recent {
    uint64_t key = kNoKey;
    Tile tile;
  };
  /// No glyph's key, whose lowest byte is its place within a pixel, a few steps at most, nor a corner's.
  static constexpr uint64_t kNoKey = ~uint64_t{0};

  template <size_t kCount>
  static Recent& PlaceOf(std::array<Recent, kCount>& recent, uint64_t key) {
    static_assert(std::has_single_bit(kCount));
    return recent[(key * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(kCount))];
  }

  void Clear(int newSide);
  Tile Store(const Coverage& coverage);
  std::optional<Vec2i> Allocate(Vec2i size);

  TexturePtr texture;
  int side = 0;
  std::vector<Shelf> shelves;
  std::unordered_map<uint64_t, Tile> glyphs, corners;
  std::array<Recent, 2048> recentGlyphs;
  std::array<Recent, 64> recentCorners;
  bool full = false;
};

}  // namespace vorn
