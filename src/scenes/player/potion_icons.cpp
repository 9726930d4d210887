/*
 * Registers the potions' pictures by name, each with a function that photographs a model. One
 * table supplies names and colours, so a potion added there gets its own picture and a place in
 * the bundle's crate.
 */
#include "content/items/item_models.h"
#include "content/modelling/palette.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "scenes/avatar/avatar_studio.h"
#include "scenes/player/player_parts.h"

namespace vorn {
namespace {

// Width of each square photograph, crate included.
constexpr int kPixels = 256;

struct Potion {
  const char* name;
  Color brew;
};

constexpr Potion kPotions[] = {
    {"jump", palette::kLeaf}, {"fly", palette::kBlue}, {"giant", palette::kRed}, {"mini", palette::kViolet}};

SpritePtr Photographed(const MeshPtr& mesh) { return Sprite::Make(PhotographModel(mesh, kPixels), {.mipmaps = true}); }

}  // namespace

void RegisterPotionIcons() {
  for (const Potion& potion : kPotions) {
    // A copy of the colour is captured, so the function does not depend on the loop's reference.
    const Color brew = potion.brew;
    Resources<Sprite>::Register(std::string("ItemThumbnail/Event/potion-") + potion.name,
                                [brew] { return Photographed(ItemModel::Potion(brew)); });
  }
  // The bundle is a crate of the four.
  Resources<Sprite>::Register("ItemThumbnail/Event/potion-bundle", [] {
    std::vector<Color> brews;
    for (const Potion& potion : kPotions) brews.push_back(potion.brew);
    return Photographed(ItemModel::PotionCrate(brews));
  });
}

}  // namespace vorn
