#pragma once

#include <span>

#include "platform/math/color.h"
#include "platform/render/assets.h"

namespace vorn {

/// The things a player buys, eats, drinks or collects, as small models standing on y = 0 and facing -z, for the
/// pictures of the shop, the inventory and the HUD. Each about one unit across.
struct ItemModel {
  /// A ring of dough under a coat of icing, with sprinkles.
  static MeshPtr Donut(Color icing);
  /// One scoop on a wafer cone.
  static MeshPtr IceCream(Color scoop);
  /// A round flask of the brew, corked, with a label.
  static MeshPtr Potion(Color brew);
  /// A wooden crate with a flask of each brew in it.
  static MeshPtr PotionCrate(std::span<const Color> brews);
  /// A paper ticket standing on its long edge.
  static MeshPtr Ticket();
  /// A rubber stamp: a handle on a block over a red pad.
  static MeshPtr Stamp();
  /// A box tied with a ribbon and a bow.
  static MeshPtr Gift(Color box, Color ribbon);
};

}  // namespace vorn
