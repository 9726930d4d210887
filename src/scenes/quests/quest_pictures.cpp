/*
 * Registers the quest pictures and object templates under the names by which other code asks for
 * them. Pictures are drawn from lists of strokes, where a stroke whose two ends coincide gives a
 * disc and later strokes cover earlier ones. The reward box and the treasures refer to their
 * effects by name only, so a template's name must change together with the strings that use it.
 */
#include "content/modelling/palette.h"
#include "content/quests/quest_models.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/templates.h"
#include "quests/play_reward.h"
#include "scenes/kit/theme.h"
#include "scenes/quests/quest_parts.h"
#include "scenes/shop/shop_parts.h"

namespace vorn {
namespace {

using namespace palette;

SpritePtr Coin() {
  // The smaller yellow disc leaves an orange rim, and the last two strokes meet at (0, -0.3) to
  // form a V.
  return Drawn({{{0, 0}, {0, 0}, 0.82f, kOrange},
                {{0, 0}, {0, 0}, 0.7f, kYellow},
                {{-0.18f, 0.3f}, {0, -0.3f}, 0.08f, kOrange},
                {{0, -0.3f}, {0.18f, 0.3f}, 0.08f, kOrange}});
}

/// A burst of sparks that flies out and fades, for where a box or a treasure was taken.
void BuildSparkle(Object& root, std::vector<Color> colors) {
  auto& sparks = root.Add<ParticleSystem>();
  sparks.loop = false;
  sparks.duration = 0.6f;
  // With no steady rate and no loop, the 40 sparks of the burst are all that comes out.
  sparks.rate = 0;
  sparks.burst = 40;
  sparks.spread = 180;
  sparks.speed = {1.5f, 3};
  sparks.lifetime = {0.5f, 0.9f};
  sparks.size = {0.06f, 0.14f};
  sparks.acceleration = {0, -3, 0};
  sparks.endSizeFactor = 0.2f;
  sparks.additive = true;
  sparks.colors = std::move(colors);
  // The effect removes itself: a spark born at the very end of the 0.6 s duration and living the
  // longest, 0.9 s, is gone after 1.5 s. Raise this delay if either of those grows, or sparks may
  // vanish early.
  root.Destroy(1.5f);
}

}  // namespace

void RegisterQuestPictures() {
  Resources<Sprite>::Register("vornCoin", Coin);
  Resources<Sprite>::Register("ItemThumbnail/Event/vornMoney", [] {
    // Two overlapping coins; the front one repeats the V, shifted to the coin's centre at x =
    // 0.25.
    return Drawn({{{-0.3f, -0.35f}, {-0.3f, -0.35f}, 0.45f, kOrange},
                  {{-0.3f, -0.35f}, {-0.3f, -0.35f}, 0.36f, kYellow},
                  {{0.25f, 0.05f}, {0.25f, 0.05f}, 0.5f, kOrange},
                  {{0.25f, 0.05f}, {0.25f, 0.05f}, 0.4f, kYellow},
                  {{0.1f, 0.25f}, {0.25f, -0.15f}, 0.06f, kOrange},
                  {{0.25f, -0.15f}, {0.4f, 0.25f}, 0.06f, kOrange}});
  });
  Resources<Sprite>::Register("ItemThumbnail/Event/fail", [] {
    // A grey face with two eyes, a mouth whose ends hang lower than its middle, and a blue drop at
    // the side.
    return Drawn({{{0, 0}, {0, 0}, 0.8f, kSteel.Shaded(1.3f)},
                  {{-0.3f, 0.25f}, {-0.3f, 0.25f}, 0.09f, kInk},
                  {{0.3f, 0.25f}, {0.3f, 0.25f}, 0.09f, kInk},
                  {{-0.35f, -0.4f}, {0, -0.25f}, 0.06f, kInk},
                  {{0, -0.25f}, {0.35f, -0.4f}, 0.06f, kInk},
                  {{0.45f, 0.05f}, {0.45f, -0.1f}, 0.07f, kBlue}});
  });
  Resources<Sprite>::Register("Attendance/coin", Coin);
  // A green stamp over the day's coin: a disc on its own shadow, a fine white ring and a bold white tick.
  Resources<Sprite>::Register("Attendance/claimed", [] {
    const Color green = theme::kGood;
    return Drawn({{{0, -0.07f}, {0, -0.07f}, 0.86f, green.Shaded(0.7f)},
                  {{0, 0.02f}, {0, 0.02f}, 0.86f, green},
                  {{0, 0.02f}, {0, 0.02f}, 0.74f, kSnow, 0.69f},
                  {{-0.34f, 0.04f}, {-0.1f, -0.22f}, 0.1f, kSnow},
                  {{-0.1f, -0.22f}, {0.34f, 0.3f}, 0.1f, kSnow}});
  });
}

void RegisterQuestTemplates() {
  Templates::Register("Quests/RewardBox", [](Object& root) {
    root.Add<MeshRenderer>(quest_models::RewardBox());
    root.Add<BoxCollider>(Vec3(0.5f));
    auto& body = root.Add<RigidBody>();
    // Keeps the box upright while physics moves it.
    body.freezeRotation = true;
    body.mass = 0.5f;
    auto& box = root.Add<VornItemBox>();
    box.Effect = "Quests/BoxEffect";
  });
  Templates::Register("Quests/BoxEffect", [](Object& root) { BuildSparkle(root, {kYellow, kOrange, kSnow}); });
  Templates::Register("Quests/TreasureEffect", [](Object& root) { BuildSparkle(root, {kYellow, kMint, kPink}); });
}

}  // namespace vorn
