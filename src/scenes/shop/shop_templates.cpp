/*
 * Builds the product and basket tiles, the inventory's slot and detail card, the avatar picker
 * buttons, the costume models and the item effects, each on a root object handed in. The interface
 * builders add a component to the root first, then build the children and store in its fields the
 * parts it has to reach. Names, prices and pictures start blank, since a template knows no
 * particular item. RegisterShopTemplates files the builders under path names, so it has to run
 * before one of those paths is asked for.
 */
#include "content/modelling/palette.h"
#include "economy/avatar_customizing.h"
#include "economy/inventory_window.h"
#include "economy/shop_tiles.h"
#include "economy/vorn_avatar_previewer.h"
#include "platform/render/particles.h"
#include "platform/scene/templates.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_parts.h"

namespace vorn {
namespace {

using namespace theme;

/// A tile's face, which fills the tile's cell, with its contents in a column.
Object& TileFace(Object& root, Color color = kCard) {
  RectOf(root);
  Picture& face = Stretch(Box(root, "Face", color, kRadius));
  face.shadow = kCardShadow;
  Object& column = Stretch(Column(face.object, kStep), Padding(kGap));
  LayoutOf(column).alignment = {0.5f, 0};
  // The column's parent is the face. BuildProductTile relies on this to lay its basket button over
  // the contents instead of adding it to the column.
  return column;
}

// Replaces whatever size the label came with, so a Body or Strong label passed through here also
// ends at caption size.
Label& Small(Label& label) {
  label.fontSize = kCaptionSize;
  return OneLine(label);
}

// The price row and the purchase button both belong to the column, while the badge hangs on the
// picture and the basket button on the face, so neither of those two takes up room in the column.
void BuildProductTile(Object& root) {
  auto& tile = root.Add<Productbutton>();
  Object& column = TileFace(root);
  tile.texture = Photo(column, "Picture", {}, Vec2(170), kRadius);
  tile.texture->preserveAspect = true;
  // Badge returns a part inside the badge, so the step to the parent is what gets hold of the
  // whole badge. That whole is what goes to the corner and into newIcon.
  Object& badge = *Badge(tile.texture->object, {.ko = "NEW", .en = "NEW"}, kBad).object.Parent();
  tile.newIcon = Place(badge, Anchor::TopRight);
  tile.nameText = Small(Centred(Body(column, {})));
  Object& price = Row(column, kStep);
  CurrencyIcon(price, Currency::Coin, kBodySize);
  tile.text = Strong(price, {});
  // The tile writes this label itself (buy, owned or chosen), so it takes no text that a change of language would
  // put back over what the tile wrote.
  tile.Purchase = Named(PrimaryButton(column, Verbatim("")), "Purchase");
  // Looks the label up inside the button, so Purchase has to be set before this line.
  tile.buyText = LabelOf(*tile.Purchase);
  // The basket button previews the product too.
  tile.Basket = Place(Named(IconButton(*column.Parent(), "add_shopping_cart"), "Basket"), Anchor::TopLeft, Vec2(kStep));
}

void BuildBasketTile(Object& root) {
  auto& tile = root.Add<BasketButton>();
  RectOf(root);
  Picture& face = Stretch(Box(root, "Face", kPage, kRadius));
  Object& column = Stretch(Column(face.object, 0), Padding(kStep));
  Object& row = Row(column, kStep);
  tile.texture = Photo(row, "Picture", {}, Vec2(72), kStep);
  tile.texture->preserveAspect = true;
  // The picture keeps its fixed size and the words take the width left in the row.
  Object& words = Flex(Column(row, 0));
  tile.nameText = Small(Body(words, {}));
  Object& price = Row(words, kStep);
  CurrencyIcon(price, Currency::Coin, kCaptionSize);
  tile.priceText = Small(Strong(price, {}));
  Object& buttons = Row(column, kStep);
  // Only Buy stretches; the close button beside it keeps its own width.
  tile.Purchase = Named(Flex(TextButton(buttons, {.ko = "구매", .en = "Buy"}, "shopping_cart")), "BuyOne");
  tile.Delete = Named(IconButton(buttons, "close"), "Remove");
}

void BuildInventorySlot(Object& root) {
  auto& slot = root.Add<InventoryItem>();
  RectOf(root);
  Picture& face = Stretch(Box(root, "Face", kPage, kRadius));
  // The whole face is the button, so a tap on the picture or the name counts as a tap on the slot.
  slot.button = Tappable<Button>(face.object);
  Object& column = Stretch(Column(face.object, kStep), Padding(kStep));
  slot.thumbnail = Photo(column, "Picture", {}, Vec2(128), kStep);
  slot.thumbnail->preserveAspect = true;
  slot.nameText = Small(Centred(Caption(column, {})));
}

void BuildInfoView(Object& root) {
  auto& view = root.Add<ItemInfoView>();
  Object& card = Card(Stretch(Backdrop(Stretch(root), "Backdrop")), "Detail", Anchor::Centre, {760, 0});
  Object& top = Row(card, kGap);
  view.Thumbnail = Photo(top, "Picture", {}, Vec2(200), kRadius);
  view.Thumbnail->preserveAspect = true;
  Object& words = Flex(Column(top, kStep));
  view.itemName = Heading(words, {});
  Object& kind = Row(words, kStep);
  view.itemTypeImage = Tinted(Icon(kind, "inventory_2"), kPrimary);
  view.itemType = Strong(kind, {});
  Object& price = Row(words, kStep);
  CurrencyIcon(price, Currency::Coin, kBodySize);
  view.price = Strong(price, {});
  view.count = Tinted(Strong(words, {}), kMuted);
  view.itemDescription = Body(card, {});
  Object& buttons = ButtonRow(card);
  // This button and UseItem are only handed to the view here, without a handler. The close button
  // below is the one that gets connected.
  view.ThrowAway = Named(DangerButton(buttons, {.ko = "버리기", .en = "Throw away"}, "delete"), "ThrowAway");
  view.useItem = Named(PrimaryButton(buttons, {.ko = "사용하기", .en = "Use"}, "check"), "UseItem");
  // The back key closes the card too, through the same onClick as a tap.
  Button& close = BackKey(Place(Named(IconButton(card, "close"), "CloseDetail"), Anchor::TopRight, Vec2(kGap)));
  close.onClick.Connect(view, &ItemInfoView::Bt_Close);
}

// Builds two looks for each kind, one in the primary colour and one muted, stacked in the same
// place on the face. All twelve start hidden, so the button stays blank until one look is switched
// on, and showing two at once would draw them over each other.
void BuildTypeSelectButton(Object& root) {
  // The position in this list is the index into both iconsActive and iconsInactive: "checkroom" at
  // 2 fills iconsActive[2] and iconsInactive[2]. Reordering the rows changes which kind an index
  // shows.
  const std::array<std::pair<const char*, Localized>, 6> kinds = {{{"face_retouching_natural", {"헤어", "Hair"}},
                                                                   {"face", {"얼굴", "Face"}},
                                                                   {"checkroom", {"상의", "Top"}},
                                                                   {"straighten", {"하의", "Bottom"}},
                                                                   {"do_not_step", {"신발", "Shoes"}},
                                                                   {"accessibility_new", {"체형", "Body"}}}};
  auto& button = root.Add<AvatarTypeSelectButton>();
  RectOf(root);
  Picture& face = Stretch(Box(root, "Face", kPage, kRadius));
  button.button = Tappable<Button>(face.object);
  for (int i = 0; i < std::ssize(kinds); ++i) {
    for (const bool lit : {true, false}) {
      Object& look = StartHidden(Stretch(Column(face.object, 0)));
      LayoutOf(look).alignment = {0.5f, 0.5f};
      Tinted(Icon(look, kinds[i].first), lit ? kPrimary : kMuted);
      Tinted(Centred(Small(Caption(look, kinds[i].second))), lit ? kPrimary : kMuted);
      (lit ? button.iconsActive : button.iconsInactive)[i] = look;
    }
  }
}

void BuildPartSelectButton(Object& root) {
  auto& button = root.Add<AvatarSelectButton>();
  RectOf(root);
  Picture& face = Stretch(Box(root, "Face", kPage, kRadius));
  button.bt = Tappable<Button>(face.object);
  // Stretch makes the picture follow the face's size, less the padding, so the 120 given to Photo
  // is not what decides it. The aspect kept below stops a part's picture from being distorted by
  // that.
  button.image = Stretch(Photo(face.object, "Picture", {}, Vec2(120), kRadius), Padding(kStep));
  button.image->preserveAspect = true;
}

void BuildCharacterSelectButton(Object& root) {
  auto& button = root.Add<CharacterSelectButton>();
  RectOf(root);
  Picture& face = Stretch(Box(root, "Face", kPage, kRadius));
  button.button = Tappable<Button>(face.object);
  Object& column = Stretch(Column(face.object, 0), Padding(kStep));
  button.image = Photo(column, "Picture", {}, Vec2(112), kRadius);
  button.t = Small(Centred(Caption(column, {})));
}

/// The shop's model of a costume: the body with its motions, facing the preview camera.
void BuildShopCostume(Object& root, CharacterTypes type) {
  DressAvatar(root, type);
  root.Add<OneBodyAvatarController>();
}

// One looping effect's settings. The rise, size and spin are upper limits from which
// BuildLoopingEffect derives a range; the rate and the box are used as they are.
struct Sparkle {
  std::vector<Color> colors;
  float rate, rise, size, spin;
  Vec3 box;
};

void BuildLoopingEffect(Object& root, const Sparkle& sparkle) {
  auto& system = root.Add<ParticleSystem>();
  system.rate = sparkle.rate;
  // Particles stay in the object's own space, so those already in flight move along with the item
  // that carries the effect.
  system.worldSpace = false;
  system.direction = kUp;
  system.spread = 40;
  system.boxSize = sparkle.box;
  system.lifetime = {0.8f, 1.6f};
  // The slowest particle has half the given speed and the smallest 0.6 of the given size. A rise
  // of 0.6 and a size of 0.18 give speeds from 0.3 to 0.6 and sizes from 0.108 to 0.18.
  system.speed = {sparkle.rise * 0.5f, sparkle.rise};
  system.size = {sparkle.size * 0.6f, sparkle.size};
  // The range is symmetrical, so particles turn both ways; a spin of 0 leaves them unturned.
  system.spin = {-sparkle.spin, sparkle.spin};
  system.colors = sparkle.colors;
  system.additive = true;
}

// With a rate of 0 and no loop, all 60 particles come from the single burst, and the last is gone
// 1.1 after it. Drag slows them as they fly out while the acceleration lifts them.
void BuildOneShotEffect(Object& root) {
  auto& system = root.Add<ParticleSystem>();
  system.loop = false;
  system.rate = 0;
  system.burst = 60;
  system.spread = 180;
  system.lifetime = {0.5f, 1.1f};
  system.speed = {0.6f, 1.4f};
  system.size = {0.05f, 0.12f};
  system.drag = 2;
  system.acceleration = kUp * 0.5f;
  system.colors = {kCoin, kCard, kPrimary};
}

}  // namespace

void RegisterShopTemplates() {
  Templates::Register("Shop/ProductTile", BuildProductTile);
  Templates::Register("Shop/BasketTile", BuildBasketTile);
  Templates::Register("Inventory/Slot", BuildInventorySlot);
  Templates::Register("Inventory/InfoView", BuildInfoView);
  Templates::Register("PlayerPref/AvatarTypeSelectButton", BuildTypeSelectButton);
  Templates::Register("PlayerPref/AvatarCustomizingSelectButton", BuildPartSelectButton);
  Templates::Register("PlayerPref/CharacterSelectButton", BuildCharacterSelectButton);
  for (int i = 0; i < std::ssize(VornAvatarPreviewer::kCostumeNames); ++i) {
    // Counts on the costumes' enumerators following eOneBodyJ without gaps, in the order of
    // kCostumeNames: index 0 is eOneBodyJ itself and index 2 the value two above it. The type is
    // captured by value because the builder may run long after this loop.
    const auto type = static_cast<CharacterTypes>(static_cast<int>(CharacterTypes::eOneBodyJ) + i);
    Templates::Register(std::string("OriginAvatar/") + VornAvatarPreviewer::kCostumeNames[i] + "Shop",
                        [type](Object& root) { BuildShopCostume(root, type); });
  }
  using namespace palette;
  // Hearts, stars, sparkles, bubbles, a swirl and love, in the order of the looping effects.
  const Sparkle sparkles[] = {
      {{kPink, kRed}, 8, 0.6f, 0.18f, 30, {0.6f, 0.2f, 0.3f}},
      {{kYellow, kCoin}, 10, 0.8f, 0.14f, 180, {0.7f, 0.4f, 0.4f}},
      {{kSnow, kWindowGlow}, 24, 0.3f, 0.07f, 0, {0.8f, 1.2f, 0.8f}},
      {{kTeal, kWater, kSnow}, 6, 0.4f, 0.22f, 0, {0.5f, 0.2f, 0.5f}},
      {{kViolet, kBlue}, 18, 1.2f, 0.1f, 360, {0.9f, 0.1f, 0.9f}},
      {{kRed, kPink, kBlossom}, 12, 0.7f, 0.16f, 60, {0.8f, 0.6f, 0.8f}},
  };
  // The row number becomes the last part of the path, so the first row is "Effects/ItemLoop/0" and
  // the sixth "Effects/ItemLoop/5". Append new rows at the end to keep the existing paths. Each
  // builder holds its own copy of its row, since the array is gone once this function returns.
  for (int i = 0; i < std::ssize(sparkles); ++i) {
    Templates::Register(fmt::format("Effects/ItemLoop/{}", i),
                        [sparkle = sparkles[i]](Object& root) { BuildLoopingEffect(root, sparkle); });
  }
  Templates::Register("Effects/Item/0", BuildOneShotEffect);
}

}  // namespace vorn
