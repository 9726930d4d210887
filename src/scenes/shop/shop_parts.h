#pragma once

#include "platform/math/color.h"
#include "platform/render/assets.h"
#include "scenes/hud/city_hud.h"

namespace vorn {

/// A shape of a drawn picture, in a square that spans -1 to 1: a capsule from `from` to `to`, hollow inside `hole`.
struct Blob {
  Vec2 from, to;
  float radius;
  Color color;
  float hole = 0;
};
/// A small square picture of capsules, drawn in order on a clear ground.
SpritePtr Drawn(std::vector<Blob> blobs);

/// The pictures of every product, each made when first asked for: avatars are photographed, the rest drawn.
void RegisterShopPictures();
/// The tiles, slots, detail view, panel buttons, shop costume models and item effects.
void RegisterShopTemplates();
/// The inventory, the shop and its preview stage, the inventory window and the customising panel, with their
/// buttons on the main menu.
void BuildShopAndInventory(const CityHud& hud);
/// The same without the shop screen, which stays in the city: the inventory with its window, the catalogue that
/// names its items and grants its packs, and the customising panel with its previewer; their buttons go to
/// `buttonRow`.
void BuildInventoryAndPreviewer(Object& windows, UIManager& ui, Object& buttonRow);

}  // namespace vorn
