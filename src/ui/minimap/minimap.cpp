/*
 * Draws a map picture with a camera, then slides it and the icons under an arrow that stands for
 * the player. Changes of section or light and the end of loading lead to Capture, which renders
 * once at the end of the frame; between captures OnFrame only calls Slide, which needs no render.
 * Places on the map are offsets from the player times `factor`, which OnStart works out.
 */
#include "ui/minimap/minimap.h"

#include "core/yielder.h"
#include "map/lighting/sun_modifier.h"
#include "map/map_loader.h"
#include "platform/render/texture.h"
#include "ui/hud/hud_root.h"

namespace vorn {
namespace {

constexpr float kSectionSide = 45;
constexpr float kCameraHeight = 20;
constexpr int kFramesPerSlide = 10;

Vec2 OnGround(Vec3 position) { return {position.x, position.z}; }

}  // namespace

void NewMinimapController::Markers::Add(Object& tracked, Object& frame) {
  // Leaves each object one icon at most, and clears entries whose object is gone.
  Remove(tracked);
  if (const Ref icon = Instantiate(recipe, {.parent = &frame})) {
    icon->SetActive(false);  // Until it has been placed.
    icons.emplace_back(tracked, icon->Get<UiRect>());
  }
}

void NewMinimapController::Markers::Remove(Object& tracked) {
  std::erase_if(icons, [&](const auto& entry) {
    const bool goes = !entry.first || entry.first == &tracked;
    if (goes && entry.second) entry.second->object.Destroy();
    return goes;
  });
}

void NewMinimapController::OnStart() {
  MapLoader::Inst()->onMapLoaded.Connect(*this, &NewMinimapController::SetSection);
  LocalAvatar::onSpawned.Connect(*this, &NewMinimapController::SetPlayer);
  MapLoader::Inst()->OnSectionChanged.Connect(*this, &NewMinimapController::OnChangeSection);
  UI2DVisibilityController::Inst()->OnLoadingComplete.Connect(*this, &NewMinimapController::ICaptureScreen);
  SunModifier::Inst()->onUpdateLight.Connect(*this, &NewMinimapController::ICaptureScreen);
  AddCommand("ForceCapture", &NewMinimapController::ForceCapture);
  minimap->rect.SetSize(imageSize);
  // The camera's size is half its height in world units. At 22.5, say, the picture covers 45, so
  // the factor is 16 along x and 15.33 along z. A later change of size is not followed.
  factor = imageSize / (2 * object.Get<Camera>()->orthographicSize);
}

void NewMinimapController::SetSection() { OnChangeSection(MapLoader::Inst()->prevSectionIndex); }

void NewMinimapController::OnChangeSection(Vec2i section) {
  sectionIndex = section;
  // Section (2, -1) has its centre at x 112.5 and z -22.5.
  const Vec2 center = (Vec2(section) + 0.5f) * kSectionSide;
  object.SetPosition({center.x, kCameraHeight, center.y});
  ICaptureScreen();
}

void NewMinimapController::ForceCapture() {
  SetPlayer();
  if (!player) return;
  // The camera leaves the section's centre until the next OnChangeSection; sectionIndex stays as
  // it was.
  object.SetPosition({player->Position().x, kCameraHeight, player->Position().z});
  ICaptureScreen();
}

Routine NewMinimapController::Capture() {
  co_await Yielder::EndOfFrame();
  // One texture is drawn over each time and stays on the GPU, so a capture neither waits for pixels nor leaves any
  // behind. It shows shrunk, which smooths its edges already, so it takes one sample a pixel: several would hold
  // five times the memory for the whole game.
  Camera& camera = *object.Get<Camera>();
  if (!camera.target) {
    camera.target = Texture::MakeTarget(Vec2i(pixelSize), false);
    minimap->sprite = Sprite::Make(camera.target);
  }
  camera.Render();
  // The camera may have moved, so the picture is placed at once; otherwise it could sit wrong for
  // up to ten frames.
  Slide();
}

void NewMinimapController::OnFrame() {
  if (!player || ++updateDelay < kFramesPerSlide) return;
  updateDelay = 0;
  Slide();
}

void NewMinimapController::Slide() {
  if (!player) return;
  const auto place = [&](UiRect& rect, const Object& shown) {
    // At a factor of 16, something 10 units along x from the player lands 160 to the right. The
    // picture is placed by the camera's own position, so it slides against the player's walk.
    rect.SetAnchoredPosition(OnGround(shown.Position() - player->Position()) * factor);
  };
  // The arrow's z turn runs against the yaw: facing 90 degrees gives -90.
  iconPlayer->object.SetLocalEuler({0, 0, -player->EulerAngles().y});
  place(minimap->rect, object);
  for (const Markers* kind : {&buses, &npcs, &users, &tresures}) {
    for (const auto& [tracked, icon] : kind->icons) {
      // An icon whose object is gone is hidden here; the next Add or Remove of its kind destroys
      // it.
      icon->object.SetActive(tracked != nullptr);
      if (tracked) place(*icon, *tracked);
    }
  }
}

void MinimapCameraController::SetMainTarget(Object& followed) {
  target = followed;
  object.SetActive(true);
}

Vec2 MinimapCameraController::GetGeographicCoordinates() const {
  constexpr float kDegreesPerUnit = 0.001f;
  // At x 500 and z 200 this adds 0.5 and 0.2 degrees to the base.
  return GeometricalCoordinatesBase + OnGround(object.Position()) * kDegreesPerUnit;
}

void MinimapCameraController::OnFrame() {
  if (target) object.SetPosition({target->Position().x, object.Position().y, target->Position().z});
}

}  // namespace vorn
