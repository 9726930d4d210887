/*
 * Registers the pictures for shop products under resource paths, as functions that make a sprite
 * when it is asked for. Avatars and their parts are photographed wearing the look in question,
 * vehicles and most event items are photographed from their meshes, and pets, pet food, dances and
 * looping effects are drawn by Drawn from lists of capsules. Since the functions run long after
 * the registering loops have ended, they hold copies of the values they need. The path strings are
 * the link to the rest of the program: a picture is found only if the path asked for matches
 * letter for letter.
 */
#include "content/avatars/looks.h"
#include "content/items/item_models.h"
#include "content/modelling/palette.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "player/gestures/empathy_controller.h"
#include "player/look/customizer.h"
#include "scenes/avatar/avatar_studio.h"
#include "scenes/city/traffic.h"
#include "scenes/shop/shop_parts.h"

namespace vorn {
namespace {

constexpr int kPhotoPixels = 256, kDrawnPixels = 128;

}  // namespace

// Paints the blobs one after another, so a later one covers an earlier one where they overlap. For
// each pixel it finds the nearest point of the blob's segment and turns the distance to it into a
// cover between 0 and 1.
SpritePtr Drawn(std::vector<Blob> blobs) {
  // The clear ground has snow's colour with zero alpha, so the half-covered edge pixels blend from
  // a pale tone and not from black.
  Image image(kDrawnPixels, kDrawnPixels, palette::kSnow.WithAlpha(0));
  const Vec2 half = Vec2(image.Size()) / 2.0f;
  for (const Blob& blob : blobs) {
    const Vec2 along = blob.to - blob.from;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        // An image's row 0 is its bottom one, so y grows upwards as in the blobs.
        const Vec2 point = Vec2(x + 0.5f, y + 0.5f) / half - 1.0f - blob.from;
        // `t` is how far along the segment the nearest point lies, held between its ends, which
        // gives the round caps. A blob whose ends coincide has a zero `along`; the 1e-6 keeps the
        // division from being 0 / 0, `t` becomes 0 and the shape is a disc round `from`.
        const float t = Clamp01(glm::dot(point, along) / std::max(glm::dot(along, along), 1e-6f));
        const float distance = glm::distance(point, along * t);
        // One unit is 64 pixels, so multiplying by half.x turns the distance to the edge into
        // pixels and the edge fades over one of them. With a radius of 0.65, a pixel at 0.64 gets
        // 0.01 * 64 = 0.64. The second factor does the same at the rim of the hole, and a pixel
        // counts only as far as both allow.
        const float cover = Clamp01((blob.radius - distance) * half.x) * Clamp01((distance - blob.hole) * half.x);
        image.At(x, y) = Lerp(image.At(x, y).ToColor(), blob.color, cover);
      }
    }
  }
  return Sprite::Make(std::move(image), {.mipmaps = true});
}

namespace {

SpritePtr Photographed(const MeshPtr& mesh) {
  return Sprite::Make(PhotographModel(mesh, kPhotoPixels), {.mipmaps = true});
}

// The single sitting is passed as a span of one that points at a local, which is good for the
// length of the call.
SpritePtr Photo(UserAvatarData look, Framing framing) {
  const Sitting sitting{.look = std::move(look)};
  return Sprite::Make(PhotographAvatars({&sitting, 1}, framing, kPhotoPixels), {.mipmaps = true});
}

// Only stores the function. Whatever it captures must still be valid when the picture is asked
// for, so the callers capture by value.
void Register(const std::string& path, std::function<SpritePtr()> make) {
  Resources<Sprite>::Register(path, std::move(make));
}

void RegisterAvatarPictures() {
  for (int type = 0; type < static_cast<int>(CharacterTypes::eCnt); ++type) {
    const auto body = static_cast<CharacterTypes>(type);
    Register("ItemThumbnail/Avatar/" + NameOf(body), [type] { return Photo({.charType = type}, kFullLength); });
    for (int slot = 0; slot < kPartCount; ++slot) {
      for (int alternative = 0; alternative < kAlternativeCount; ++alternative) {
        // Slots numbered up to and including eHead are too small to judge at full length, so they
        // are taken close up; later slots show the whole figure.
        const Framing framing = slot <= static_cast<int>(Parts::eHead) ? kHeadAndShoulders : kFullLength;
        Register("ItemThumbnail/Avatar/" + PartName(body, Customizer::meshDelimiters[slot], alternative),
                 [type, slot, alternative, framing] {
                   UserAvatarData look{.charType = type};
                   // Only the slot on sale is changed; the other slots keep what a new
                   // UserAvatarData has. The look is built inside the function, so each picture
                   // starts from a fresh one.
                   look.customCfg[slot] = {slot, alternative};
                   return Photo(look, framing);
                 });
      }
    }
  }
  // The order is tied to CharacterTypes: entry i is photographed as the type eOneBodyJ + i, so
  // VornHanbokMan at index 10 is eOneBodyJ + 10. An entry inserted or moved here without the same
  // change in the enum gives wrong pictures from there on.
  const char* costumes[] = {"VornMan",         "VornWoman",         "VornSummerMan", "VornSummerWoman",
                            "VornVacationMan", "VornVacationWoman", "VornFallMan",   "VornFallWoman",
                            "VornWinterMan",   "VornWinterWoman",   "VornHanbokMan", "VornHanbokWoman",
                            "VornSchoolMan",   "VornSchoolWoman",   "VornKingMan",   "VornKingWoman"};
  for (int i = 0; i < std::ssize(costumes); ++i) {
    const int type = static_cast<int>(CharacterTypes::eOneBodyJ) + i;
    Register(std::string("ItemThumbnail/OriginAvatar/") + costumes[i],
             [type] { return Photo({.charType = type}, kFullLength); });
  }
}

void RegisterDrawnPictures() {
  using namespace palette;
  struct Flavour {
    const char* name;
    Color color;
  };
  // The names are parts of the resource paths and must keep their spelling, whatever it is.
  const Flavour flavours[] = {
      {"chocolet", kBark}, {"apple", kRed}, {"strawberry", kPink}, {"vanilla", kCream}, {"banana", kYellow}};
  for (const Flavour& flavour : flavours) {
    const Color color = flavour.color;
    Register(std::string("ItemThumbnail/Event/donut-") + flavour.name,
             [color] { return Photographed(ItemModel::Donut(color)); });
    Register(std::string("ItemThumbnail/Event/icecream-") + flavour.name,
             [color] { return Photographed(ItemModel::IceCream(color)); });
  }
  Register("ItemThumbnail/Event/donut", [] { return Photographed(ItemModel::Donut(kPink)); });
  const Color gifts[] = {kRed, kPink, kWood, kBlue, kCream, kYellow};
  for (int i = 0; i < std::ssize(gifts); ++i) {
    // Ribbons are yellow except on the yellow box, where a yellow one would vanish; that is the
    // last gift, which gets red.
    const Color box = gifts[i], ribbon = box == kYellow ? kRed : kYellow;
    // Gifts are numbered from 1, so index 0 is gift1, whereas the loops further down are numbered
    // from 0.
    Register(fmt::format("ItemThumbnail/Event/gift{}", i + 1),
             [box, ribbon] { return Photographed(ItemModel::Gift(box, ribbon)); });
  }
  const Color loops[] = {kPink, kYellow, kSnow, kTeal, kViolet, kRed};
  for (int i = 0; i < std::ssize(loops); ++i) {
    const Color glow = loops[i];
    Register(fmt::format("ItemThumbnail/Event/loop{}", i), [glow] {
      // The heart has a darker rim, so that a pale one still shows on a white card.
      const Blob heart[] = {{{-0.3f, 0.1f}, {-0.3f, 0.1f}, 0.22f, glow},
                            {{0.3f, 0.1f}, {0.3f, 0.1f}, 0.22f, glow},
                            {{-0.3f, 0}, {0, -0.4f}, 0.16f, glow},
                            {{0.3f, 0}, {0, -0.4f}, 0.16f, glow}};
      constexpr float kRim = 0.05f;
      // The ring reaches from 0.7 to 0.85. The heart with its rim ends at 0.4 + 0.16 + 0.05 = 0.61
      // below the centre, so it stays clear of the ring.
      std::vector<Blob> blobs{{{0, 0}, {0, 0}, 0.85f, glow.Shaded(0.7f), 0.7f}};
      // All the rim parts go in before any part of the heart. Were each rim followed by its own
      // part, the next rim would paint over the glow beside it.
      for (const Blob& part : heart) blobs.push_back({part.from, part.to, part.radius + kRim, glow.Shaded(0.7f)});
      blobs.insert(blobs.end(), std::begin(heart), std::end(heart));
      return Drawn(blobs);
    });
  }
  Register("ItemThumbnail/Event/ticket", [] { return Photographed(ItemModel::Ticket()); });
  Register("ItemThumbnail/Event/stamp", [] { return Photographed(ItemModel::Stamp()); });
  // `ear` is how far the tip of an ear lies above its base at 0.45: 0.2 makes the ears stand and
  // -0.2 makes them hang down to 0.25. The ears come before the head so that it covers their inner
  // ends.
  const auto pet = [](Color fur, float ear) {
    return Drawn({{{-0.45f, 0.45f}, {-0.5f, 0.45f + ear}, 0.2f, fur.Shaded(0.8f)},
                  {{0.45f, 0.45f}, {0.5f, 0.45f + ear}, 0.2f, fur.Shaded(0.8f)},
                  {{0, 0}, {0, 0}, 0.65f, fur},
                  {{-0.22f, 0.1f}, {-0.22f, 0.1f}, 0.09f, kInk},
                  {{0.22f, 0.1f}, {0.22f, 0.1f}, 0.09f, kInk},
                  {{0, -0.15f}, {0, -0.15f}, 0.08f, kBark}});
  };
  Register("ItemThumbnail/Pet/VornPetTypeA", [=] { return pet(kWood, -0.2f); });
  Register("ItemThumbnail/Pet/VornPetTypeB", [=] { return pet(kOrange, 0.2f); });
  Register("ItemThumbnail/Pet/VornPetRabbit", [=] {
    // The tips of the ears reach 0.85 + 0.14 = 0.99, just inside the square; longer ones would be
    // cut off at the top.
    return Drawn({{{-0.22f, 0.35f}, {-0.28f, 0.85f}, 0.14f, kBlossom},
                  {{0.22f, 0.35f}, {0.28f, 0.85f}, 0.14f, kBlossom},
                  {{0, -0.1f}, {0, -0.1f}, 0.6f, kSnow.Shaded(0.95f)},
                  {{-0.2f, -0.05f}, {-0.2f, -0.05f}, 0.08f, kInk},
                  {{0.2f, -0.05f}, {0.2f, -0.05f}, 0.08f, kInk},
                  {{0, -0.25f}, {0, -0.25f}, 0.07f, kPink}});
  });
  Register("ItemThumbnail/Pet/VornPetPenguin", [=] {
    // The eyes lie wholly on the snow-coloured disc, as their far edge is about 0.33 + 0.09 = 0.42
    // from its centre and its radius is 0.45. On the navy round it the ink would hardly show.
    return Drawn({{{0, 0}, {0, 0}, 0.7f, kNavy},
                  {{0, -0.1f}, {0, -0.1f}, 0.45f, kSnow},
                  {{-0.22f, 0.15f}, {-0.22f, 0.15f}, 0.09f, kInk},
                  {{0.22f, 0.15f}, {0.22f, 0.15f}, 0.09f, kInk},
                  {{0, -0.05f}, {0, -0.05f}, 0.1f, kYellow}});
  });
  Register("ItemThumbnail/Pet/VornPetChick", [=] {
    return Drawn({{{0, 0}, {0, 0}, 0.65f, kYellow},
                  {{-0.2f, 0.1f}, {-0.2f, 0.1f}, 0.08f, kInk},
                  {{0.2f, 0.1f}, {0.2f, 0.1f}, 0.08f, kInk},
                  {{0, -0.12f}, {0, -0.12f}, 0.1f, kOrange}});
  });
  const auto food = [](Color kibble, bool pack) {
    std::vector<Blob> blobs;
    // A pack is the same bowl in front of a large pale disc, which has to go in first to stay
    // behind it.
    if (pack) blobs.push_back({{0, 0.1f}, {0, 0.1f}, 0.8f, kSnow.Shaded(0.9f)});
    blobs.push_back({{-0.45f, -0.3f}, {0.45f, -0.3f}, 0.3f, kBlue});
    // The bowl's upper edge is at -0.3 + 0.3 = 0 and the kibble reaches -0.05 + 0.14 = 0.09, so it
    // shows above the rim as a heap.
    for (float x : {-0.3f, 0.0f, 0.3f}) blobs.push_back({{x, -0.05f}, {x, -0.05f}, 0.14f, kibble});
    return Drawn(blobs);
  };
  Register("ItemThumbnail/Pet/Food/DogFood", [=] { return food(kWood, false); });
  Register("ItemThumbnail/Pet/Food/CatFood", [=] { return food(kOrange, false); });
  Register("ItemThumbnail/Pet/Food/FoodPackage01", [=] { return food(kWood, true); });
  Register("ItemThumbnail/Pet/Food/FoodPackage02", [=] { return food(kOrange, true); });
  // The vehicles are photographed from the bodies that their templates show.
  for (const char* name : {"VornBoard", "VornBoardSpecial", "VornCar", "Zeppelin02"}) {
    // Copying the pointer is enough here, because the names are string literals and live as long
    // as the program.
    Register(std::string("ItemThumbnail/Vehicle/") + name, [name] { return Photographed(OwnVehicleMesh(name)); });
  }
  for (int i = 0; const auto& dance : EmpathyController::kDances) {
    if (!dance.productCode) continue;
    // `i` moves on only for dances with a product code, so the ones skipped above use up no
    // colour. The remainder starts the row again after eight: the ninth dance on sale is pink like
    // the first.
    const Color note = std::array{kPink, kBlue, kLeaf, kOrange, kViolet, kTeal, kRed, kYellow}[i++ % 8];
    Register(std::string("ItemThumbnail/Dance/") + dance.trigger, [note] {
      // Two note heads, their two stems and the beam. The beam runs between the upper ends of the
      // stems, so these three must be changed together.
      return Drawn({{{-0.3f, -0.45f}, {-0.3f, -0.45f}, 0.25f, note},
                    {{0.35f, -0.3f}, {0.35f, -0.3f}, 0.25f, note},
                    {{-0.1f, -0.45f}, {-0.1f, 0.6f}, 0.06f, note},
                    {{0.55f, -0.3f}, {0.55f, 0.75f}, 0.06f, note},
                    {{-0.1f, 0.6f}, {0.55f, 0.75f}, 0.1f, note}});
    });
  }
}

}  // namespace

void RegisterShopPictures() {
  RegisterAvatarPictures();
  RegisterDrawnPictures();
  for (int type = 0; type < static_cast<int>(CharacterTypes::eCnt); ++type) {
    const std::string name = NameOf(static_cast<CharacterTypes>(type));
    // A second path for an existing icon. The icon is loaded when this path is asked for, so it
    // need not be registered yet when this loop runs.
    Register("PlayerPref/avatarTypeIcon/" + name, [name] { return Resources<Sprite>::Load("Icons/Avatar/" + name); });
  }
}

}  // namespace vorn
