#include "content/modelling/palette.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "scenes/player/player_parts.h"

namespace vorn {
namespace {

/// A line with round ends, in a picture that spans -1 to 1.
struct Stroke {
  Vec2 from, to;
  float radius = 0.07f;
};

struct Potion {
  const char* name;
  Color brew;
  std::vector<Stroke> sign;
};

void Draw(Image& image, const Stroke& stroke, Color color) {
  const Vec2 along = stroke.to - stroke.from, half = Vec2(image.Size()) / 2.0f;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) / half - 1.0f - stroke.from;
      const Vec2 nearest = along * Clamp01(glm::dot(point, along) / std::max(glm::dot(along, along), 1e-6f));
      const float cover = Clamp01((stroke.radius - glm::distance(point, nearest)) * half.x);
      image.At(x, y) = Lerp(image.At(x, y).ToColor(), color, cover);
    }
  }
}

SpritePtr Flask(const Potion& potion) {
  constexpr Vec2 kBelly{0, -0.26f};
  Image image(128, 128, palette::kSnow.WithAlpha(0));
  Draw(image, {{-0.08f, 0.8f}, {0.08f, 0.8f}, 0.15f}, palette::kWood);
  Draw(image, {kBelly, {0, 0.45f}, 0.24f}, palette::kSnow);
  Draw(image, {{-0.24f, 0.64f}, {0.24f, 0.64f}, 0.08f}, palette::kGlass);
  Draw(image, {kBelly, kBelly, 0.7f}, palette::kSnow);
  Draw(image, {kBelly, kBelly, 0.6f}, potion.brew);
  for (const Stroke& stroke : potion.sign) {
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1)}) {
      Draw(image, {kBelly + stroke.from * side, kBelly + stroke.to * side}, palette::kSnow);
    }
  }
  return Sprite::Make(std::move(image), {.mipmaps = true});
}

}  // namespace

void RegisterPotionIcons() {
  // Each sign is its right half: two chevrons, a bird, a plus and a minus.
  const Potion potions[] = {
      {"jump", palette::kLeaf, {{{0, 0.3f}, {0.25f, 0.05f}}, {{0, 0}, {0.25f, -0.25f}}}},
      {"fly", palette::kBlue, {{{0, -0.12f}, {0.2f, 0.14f}}, {{0.2f, 0.14f}, {0.4f, 0.04f}}}},
      {"giant", palette::kRed, {{{0, -0.3f}, {0, 0.3f}}, {{0, 0}, {0.3f, 0}}}},
      {"mini", palette::kViolet, {{{0, 0}, {0.3f, 0}}}},
  };
  for (const Potion& potion : potions) {
    Resources<Sprite>::Register(std::string("ItemThumbnail/Event/potion-") + potion.name,
                                [potion] { return Flask(potion); });
  }
}

}  // namespace vorn
