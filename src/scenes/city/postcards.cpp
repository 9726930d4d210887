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

/// Goes up when the cities change enough for a stored picture to mislead.
constexpr int kEdition = 1;
constexpr int kQuality = 92;
/// Clear of whatever the scene holds.
constexpr const char* kStudioLayer = "Preview";

/// One of a zone's views, and how it is framed.
struct Format {
  const char* view;
  Vec2i size;
  float fieldOfView;
};
constexpr Format kPostcard{"postcard", {960, 540}, 60}, kPoster{"poster", {1280, 1280}, 76};

Image Shoot(const ZoneLayout& layout, const Format& format) {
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
  camera.fieldOfView = format.fieldOfView;
  camera.cullingMask = Layers::Mask(kStudioLayer);
  BuildZoneScenery(layout, studio, TakeView(layout, camera.object, format.view));
  studio.SetLayerOfTree(Layers::Number(kStudioLayer));

  Image picture = camera.RenderToImage(format.size);
  studio.DestroyNow();
  Environment::Current() = sceneAir;
  return picture;
}

Image LoadOrShoot(std::string_view zoneName, const Format& format) {
  const Path file = Device::DataFolder() / "cache" / fmt::format("{}_{}_{}.jpg", format.view, zoneName, kEdition);
  std::optional<Image> stored = Image::Decode(ReadFile(file).value_or(Bytes()));
  if (stored && stored->Size() == format.size) return std::move(*stored);
  Image picture = Shoot(*ZoneLayout::Find(zoneName), format);
  if (!WriteFile(file, picture.EncodeJpg(kQuality))) Log::Warning("Cannot write {}", file.string());
  return picture;
}

struct Print {
  void Develop() {
    if (std::exchange(developed, true)) return;
    *sprite = *Sprite::Make(LoadOrShoot(zoneName, format));
  }

  std::string zoneName;
  Format format;
  SpritePtr sprite = Sprite::Make(Image(format.size.x / 20, format.size.y / 20, Sky().horizon));
  bool developed = false;
};

/// Develops the prints that its object shows.
class Darkroom : public Component {
 public:
  std::vector<Print*> prints;

 private:
  void OnCreate() override {
    Graphics::onPixelsWanted.Connect(*this, [this] {
      if (object.IsActive()) std::ranges::for_each(prints, &Print::Develop);
    });
  }

  void OnLateFrame() override {
    const auto next = std::ranges::find(prints, false, &Print::developed);
    if (next != prints.end() && !Device::IsHeadless()) (*next)->Develop();
  }
};

SpritePtr Order(std::string_view zoneName, const Format& format, Object& screen) {
  static auto& prints = *new std::map<std::string, Print>;
  const std::string key = fmt::format("{} {}", zoneName, format.view);
  Print& print = prints.try_emplace(key, std::string(zoneName), format).first->second;
  screen.GetOrAdd<Darkroom>().prints.push_back(&print);
  return print.sprite;
}

}  // namespace

SpritePtr Postcard(std::string_view zoneName, Object& screen) { return Order(zoneName, kPostcard, screen); }

SpritePtr Poster(Object& screen) { return Order("seoul", kPoster, screen); }

}  // namespace vorn
