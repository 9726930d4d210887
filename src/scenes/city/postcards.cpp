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
#include "scenes/studio.h"

namespace vorn {
namespace {

/// Goes up when the cities change enough for a stored picture to mislead.
constexpr int kEdition = 1;
constexpr int kQuality = 92;

/// One of a zone's views, and how it is framed.
struct Format {
  const char* view;
  Vec2i size;
  float fieldOfView;
};
constexpr Format kPostcard{"postcard", {960, 540}, 60}, kPoster{"poster", {1280, 1280}, 76};

Image Shoot(const ZoneLayout& layout, const Format& format) {
  return ShootStudio(format.size, format.fieldOfView, [&](Object& studio, Camera& camera) {
    BuildZoneScenery(layout, studio, TakeView(layout, camera.object, format.view));
  });
}

Image LoadOrShoot(const Path& file, Vec2i size, const std::function<Image()>& shoot) {
  std::optional<Image> stored = Image::Decode(ReadFile(file).value_or(Bytes()));
  if (stored && stored->Size() == size) return std::move(*stored);
  Image picture = shoot();
  if (!WriteFile(file, picture.EncodeJpg(kQuality))) Log::Warning("Cannot write {}", file.string());
  return picture;
}

/// What a print shows until it is developed: the sky, at a twentieth of the size.
Sprite Blank(Vec2i size) { return *Sprite::Make(Image(size.x / 20, size.y / 20, Sky().horizon)); }

struct Print {
  void Develop() {
    if (std::exchange(developed, true)) return;
    *sprite = *Sprite::Make(LoadOrShoot(Device::DataFolder() / "cache" / fmt::format("{}.jpg", name), size, shoot));
  }
  /// Gives the pixels back while no screen shows the print; they come back from the cache when one does.
  void PutAway() {
    if (!std::exchange(developed, false)) return;
    *sprite = Blank(size);
    putAway = true;
  }

  /// Its file's name in the cache.
  std::string name;
  Vec2i size;
  std::function<Image()> shoot;
  SpritePtr sprite = std::make_shared<Sprite>(Blank(size));
  bool developed = false;
  /// Developed once, so in the cache.
  bool putAway = false;
  /// The live darkrooms that show it.
  int screens = 0;
};

/// Develops the prints that its object shows, and puts them away when it is hidden.
class Darkroom : public Component {
 public:
  void Show(Print& print) {
    prints.push_back(&print);
    if (IsLive()) ++print.screens;
  }

 private:
  void OnCreate() override {
    Graphics::onPixelsWanted.Connect(*this, [this] {
      if (object.IsActive()) std::ranges::for_each(prints, &Print::Develop);
    });
  }

  void OnEnable() override {
    for (Print* print : prints) ++print->screens;
  }

  void OnDisable() override {
    for (Print* print : prints) {
      if (--print->screens == 0) print->PutAway();
    }
  }

  /// A picture is taken slowly, so one a frame; one that was put away comes back from the cache at once, before the
  /// screen is drawn without it.
  void OnLateFrame() override {
    if (Device::IsHeadless()) return;
    bool taken = false;
    for (Print* print : prints) {
      if (!print->developed && (print->putAway || !std::exchange(taken, true))) print->Develop();
    }
  }

  std::vector<Print*> prints;
};

SpritePtr Order(std::string name, Vec2i size, std::function<Image()> shoot, Object& screen) {
  static auto& prints = *new std::map<std::string, Print>;
  auto found = prints.find(name);
  if (found == prints.end())
    found = prints.emplace(name, Print{.name = name, .size = size, .shoot = std::move(shoot)}).first;
  Print& print = found->second;
  screen.GetOrAdd<Darkroom>().Show(print);
  return print.sprite;
}

SpritePtr Order(std::string_view zoneName, const Format& format, Object& screen) {
  return Order(
      fmt::format("{}_{}_{}", format.view, zoneName, kEdition), format.size,
      [zone = std::string(zoneName), format] { return Shoot(*ZoneLayout::Find(zone), format); }, screen);
}

}  // namespace

SpritePtr Postcard(std::string_view zoneName, Object& screen) { return Order(zoneName, kPostcard, screen); }

SpritePtr Poster(Object& screen) { return Order("seoul", kPoster, screen); }

SpritePtr StudioPrint(std::string name, Vec2i size, std::function<Image()> shoot, Object& screen) {
  return Order(std::move(name), size, std::move(shoot), screen);
}

}  // namespace vorn
