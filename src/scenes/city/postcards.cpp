#include "scenes/city/postcards.h"

#include <map>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "scenes/city/zone_scenery.h"

namespace vorn {
namespace {

constexpr Vec2i kSize{960, 540};
/// Goes up when the cities change enough for a stored picture to mislead.
constexpr int kEdition = 1;
constexpr int kQuality = 92;
/// Clear of whatever the scene holds.
constexpr const char* kStudioLayer = "Preview";

struct Card {
  SpritePtr sprite = Sprite::Make(Image(kSize.x, kSize.y, Sky().horizon));
  bool developed = false;
};

Card& CardOf(std::string_view zoneName) {
  static auto& cards = *new std::map<std::string, Card>;
  return cards[std::string(zoneName)];
}

Image Shoot(const ZoneLayout& layout) {
  const Environment sceneAir = std::exchange(Environment::Current(), {});
  Object& studio = Object::Create("Postcard");
  auto& sun = studio.AddChild("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.color = Light::kDaylight;
  sun.intensity = Light::kDaylightIntensity;
  sun.shadows = Shadows::Soft;
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  auto& camera = studio.AddChild("Camera").Add<Camera>();
  camera.SetEnabled(false);
  camera.cullingMask = Layers::Mask(kStudioLayer);
  BuildZoneScenery(layout, studio, TakeView(layout, camera.object, "postcard"));
  studio.SetLayerOfTree(Layers::Number(kStudioLayer));

  Image picture = camera.RenderToImage(kSize);
  studio.DestroyNow();
  Environment::Current() = sceneAir;
  return picture;
}

Image LoadOrShoot(std::string_view zoneName) {
  const Path file = Device::DataFolder() / "cache" / fmt::format("postcard_{}_{}.jpg", zoneName, kEdition);
  const std::optional<Image> stored = Image::Decode(ReadFile(file).value_or(Bytes()));
  if (stored && stored->Size() == kSize) return *stored;
  Image picture = Shoot(*ZoneLayout::Find(zoneName));
  if (!WriteFile(file, picture.EncodeJpg(kQuality))) Log::Warning("Cannot write {}", file.string());
  return picture;
}

}  // namespace

SpritePtr Postcard(std::string_view zoneName) { return CardOf(zoneName).sprite; }

void DevelopPostcards() {
  for (const char* zoneName : kPostcardZones) {
    Card& card = CardOf(zoneName);
    if (!std::exchange(card.developed, true)) card.sprite->texture->SetImage(LoadOrShoot(zoneName));
  }
}

void DevelopPostcardsFor(Object& screen) {
  Graphics::onPixelsWanted.Connect(screen, [&screen] {
    if (screen.IsActive()) DevelopPostcards();
  });
}

}  // namespace vorn
