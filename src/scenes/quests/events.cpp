#include "content/modelling/palette.h"
#include "content/quests/quest_models.h"
#include "content/zones/zone_layout.h"
#include "platform/image/image.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "quests/event_manager.h"
#include "quests/fireworks_show.h"
#include "quests/roulette_window.h"
#include "scenes/kit/kit.h"
#include "scenes/quests/quest_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kWheelSize = 560, kPrizeIconSize = 96, kPrizeRadius = 180;

/// Slice k is centred 45k degrees anticlockwise from the top, so that a clockwise turn of 45k brings it under the
/// pointer.
SpritePtr WheelPicture() {
  constexpr int kPixels = 512;
  const Color32 retry = palette::kSteel.Shaded(1.25f), potion = palette::kYellow, food = palette::kMint;
  const std::array<Color32, roulette::kSlices> colours = {retry, potion, food, potion, retry, potion, food, potion};
  Image image(kPixels, kPixels);
  const float half = kPixels / 2.0f;
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const Vec2 point{(x + 0.5f - half) / half, (half - y - 0.5f) / half};
      const float distance = glm::length(point);
      if (distance > 1) continue;
      const float degrees = glm::degrees(std::atan2(-point.x, point.y));
      const float anticlockwise = degrees < 0 ? degrees + 360 : degrees;
      const float within = std::fmod(anticlockwise + 22.5f, 45.0f);
      const int slice = static_cast<int>((anticlockwise + 22.5f) / 45.0f) % roulette::kSlices;
      Color32 colour = colours[slice];
      if (distance > 0.94f || within < 0.8f || within > 44.2f) colour = palette::kSnow;
      if (distance < 0.16f) colour = palette::kRed;
      image.At(x, y) = colour;
    }
  }
  return Sprite::Make(std::move(image), {.mipmaps = true});
}

VornUIEventRoulette& BuildRouletteWindow(Object& canvas, EventManager& events) {
  const DialogParts dialog =
      Dialog(canvas, "Roulette", {.ko = "행운의 룰렛", .en = "Lucky roulette"}, {760, 0}, Closing::Manual);
  auto& window = dialog.root.Add<VornUIEventRoulette>();
  window.eventManager = events;
  Named(dialog.close, "CloseRoulette").onClick.Connect(events, &EventManager::DisableEventUI);

  Object& stage = Sized(Box(dialog.body, "Stage", kClear, 0).object, Vec2(kWheelSize));
  Picture& wheel = Place(Sized(Box(stage, "Wheel", kWhite, 0), Vec2(kWheelSize)), Anchor::Centre);
  wheel.sprite = WheelPicture();
  window.circle = wheel.object;
  const std::array<roulette::Prize, roulette::kSlices>& prizes = roulette::kSlicePrizes;
  for (int k = 0; k < roulette::kSlices; ++k) {
    const float radians = glm::radians(roulette::kSliceDegrees * static_cast<float>(k));
    Picture& icon =
        Place(Sized(Box(wheel.object, fmt::format("Prize{}", k), kWhite, 0), Vec2(kPrizeIconSize)), Anchor::Centre);
    icon.sprite = Resources<Sprite>::Load(window.rewardPath[static_cast<size_t>(prizes[k])]);
    icon.preserveAspect = true;
    icon.blocksRays = false;
    RectOf(icon).SetAnchoredPosition(Vec2(-std::sin(radians), std::cos(radians)) * kPrizeRadius);
    icon.object.SetLocalRotation(Euler(0, 0, roulette::kSliceDegrees * static_cast<float>(k)));
  }
  Picture& pointer = Place(Sized(Box(stage, "Pointer", kBad, 8), {36, 64}), Anchor::Top, {0, -24});
  pointer.object.SetLocalRotation(Euler(0, 0, 45));
  Sized(pointer, Vec2(44));

  Object& row = ButtonRow(dialog.body);
  Object& tickets = Row(row, kStep);
  Sized(Photo(tickets, "TicketIcon", Resources<Sprite>::Load("ItemThumbnail/Event/ticket"), Vec2(64)), Vec2(64));
  Strong(tickets, {.ko = "티켓", .en = "Tickets"});
  window.ticketCount = Named(Strong(tickets, Verbatim("0")), "TicketCount");
  Sized(Named(PrimaryButton(row, {.ko = "돌리기", .en = "Spin"}, "casino"), "Spin"), {280, 0})
      .onClick.Connect(window, &VornUIEventRoulette::Bt_Play);
  dialog.root.SetActive(false);
  return window;
}

/// Where a zone's shells burst round its show: the lowest and highest heights, and half the width and depth. Seoul's
/// are low enough over the water that a player on the bank sees the whole of each burst below the top of the view.
/// Busan's go up over the square behind the sign, just above its board (7.3 m) as seen from the lawn west of the shops
/// across the street with the camera level, and no wider than the gap between the trees there.
struct BurstArea {
  Vec2 heights;
  Vec2 halfArea;
};
constexpr BurstArea kSeoulBursts{{2, 5}, {14, 4}};
constexpr BurstArea kBusanBursts{{9, 12}, {6, 3}};

FireworksShow& BuildFireworks(Object& parent, const auto& place, const BurstArea& area) {
  Object& show = parent.AddChild("Fireworks");
  show.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
  auto& sparks = show.AddChild("Sparks").Add<ParticleSystem>();
  sparks.loop = true;
  sparks.rate = 0;
  sparks.spread = 180;
  sparks.speed = {4, 7};
  sparks.lifetime = {1.2f, 1.8f};
  sparks.size = {0.5f, 0.8f};
  sparks.drag = 1.2f;
  sparks.acceleration = {0, -2.5f, 0};
  sparks.endSizeFactor = 0.3f;
  sparks.additive = true;
  sparks.maxParticles = 1200;
  auto& fireworks = show.Add<FireworksShow>();
  fireworks.sparks = sparks;
  fireworks.lowest = area.heights.x;
  fireworks.highest = area.heights.y;
  fireworks.halfArea = area.halfArea;
  using namespace palette;
  fireworks.colourSets = {{kRed, kYellow}, {kBlue, kSnow}, {kPink, kViolet}, {kMint, kYellow}, {kOrange, kRed}};
  show.SetActive(false);
  return fireworks;
}

/// A zone's event scenery, hidden until the zone starts, and its fireworks show, hidden until the button.
Object& BuildEventScenery(std::string_view zone, EventManager& events, std::vector<Ref<Object>>& shows) {
  Object& root = Object::Create(fmt::format("Events-{}", zone));
  root.SetLayer(Layers::Number("StaticObject"));
  if (const ZoneLayout* layout = ZoneLayout::Find(zone)) {
    for (const auto& place : layout->PlacesOf(place_kind::kEventArch)) {
      Object& arch = root.AddChild("EventArch");
      arch.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
      arch.Add<MeshRenderer>(quest_models::EventArch());
    }
    for (const auto& place : layout->PlacesOf(place_kind::kRoulette)) {
      Object& stand = root.AddChild("EventRoulette");
      stand.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
      stand.Add<MeshRenderer>(quest_models::RouletteStand());
      stand.Add<BoxCollider>(Vec3(1.6f, 2.3f, 0.6f), Vec3(0, 1.15f, 0));
      auto& roulette = stand.Add<EventRoulette>();
      roulette.eventManager = events;
      auto& outline = stand.Add<Outline>();
      outline.SetEnabled(false);
      roulette.highlight = outline;
    }
    for (const auto& place : layout->PlacesOf(place_kind::kFireworks)) {
      shows.emplace_back(BuildFireworks(root, place, zone == "busan" ? kBusanBursts : kSeoulBursts).object);
    }
  }
  root.SetActive(false);
  return root;
}

}  // namespace

EventManager& BuildZoneEvents(const CityHud& hud) {
  auto& events = Object::Create("EventManager").Add<EventManager>();
  events.seoulRootObject = BuildEventScenery("seoul", events, events.seoulEventObject);
  events.busanRootObject = BuildEventScenery("busan", events, events.busanEventObject);

  // Among the HUD's windows, so that the prize popups come over it.
  Object& canvas = Layer(hud.windows, "EventCanvas");
  events.eventCanvas = canvas;
  VornUIEventRoulette& roulette = BuildRouletteWindow(canvas, events);
  events.eventUI = {nullptr, roulette};
  canvas.SetActive(false);

  Named(HudButton(hud.menuRow, "celebration", kTapSize), "EventButton")
      .onClick.Connect(events, &EventManager::ExcuteEvent);
  return events;
}

}  // namespace vorn
