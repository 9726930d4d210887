#pragma once

#include "content/avatars/figure.h"

/// The pieces that avatars are made of: one of each kind makes a whole figure. Those that show skin bring it along.
namespace vorn::wardrobe {

struct Hair {
  enum Style { Tousled, Spiky, Parted, Cropped, Curly, Topknot, Bob, Long, Ponytail, Pigtails, Buns, Braid };
  Style style;
  Color color;
  /// Leaves out what would poke through a hat.
  bool underHat = false;
};

struct Face {
  enum Style { Bright, Lashes, Freckles, Glasses, Bold, Moustache };
  Style style;
  Color iris = Color::Hex(0x8A5433);
};

struct Top {
  enum Style { Tee, Stripes, Tank, Hoodie, Sweater, Jacket, Puffer, Blouse, Robe };
  Style style;
  Color color;
  Color trim;
};

struct Bottom {
  enum Style { Shorts, Trousers, Baggy, Skirt, Gown };
  Style style;
  Color color;
  /// Cuffs or hem.
  Color trim;
};

struct Shoes {
  enum Style { Sneakers, Boots, Sandals, Slippers };
  Style style;
  Color color;
};

void Add(Figure& figure, const Hair& hair, Color skin);
/// With the head that it is on.
void Add(Figure& figure, const Face& face, Color skin);
void Add(Figure& figure, const Top& top, Color skin);
void Add(Figure& figure, const Bottom& bottom, Color skin);
void Add(Figure& figure, const Shoes& shoes, Color skin);

/// Heads, and the hair and hats on them, share this cross-section.
inline constexpr int kHeadSides = 12;
inline constexpr float kHeadSquareness = 0.4f;
/// The flat front and back of every top but the Puffer.
inline constexpr float kChestZ = 0.18f;

}  // namespace vorn::wardrobe
