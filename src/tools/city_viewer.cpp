/*
 * Switches the picture to a separate camera and keeps the map streaming around it. Look does the
 * takeover, and both Spawn and Above work out a viewpoint and go through it. While the camera is
 * on, OnFrame asks the loader for sections around this object, except during a tour, which feeds
 * the loader its own centres. Off gives the picture back and turns the fog, sky dome and weather
 * to the player again.
 */
#include "tools/city_viewer.h"

#include "core/local_avatar.h"
#include "map/lighting/sky_followers.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "platform/render/environment.h"

namespace vorn {
namespace {

constexpr float kStreetNearClip = 0.1f, kStreetFarClip = 100;

}  // namespace

void CityViewer::OnCreate() {
  AddCommand("Look",
             [this](float x, float y, float z, float atX, float atY, float atZ) { Look({x, y, z}, {atX, atY, atZ}); });
  AddCommand("Spawn", &CityViewer::Spawn);
  AddCommand("Above", &CityViewer::Above);
  AddCommand("LoadAll", &CityViewer::LoadAll);
  AddCommand("Off", &CityViewer::Off);
}

void CityViewer::Look(Vec3 from, Vec3 at) {
  // Main is read only while this camera is off. On a second Look in a row it could be this very
  // camera, and Off would then have nothing else to give back.
  if (!camera->Enabled()) replaced = Camera::Main();
  if (replaced) replaced->SetEnabled(false);
  camera->SetEnabled(true);
  camera->nearClip = kStreetNearClip;
  camera->farClip = kStreetFarClip;
  camera->detailDistances = {};
  object.SetPosition(from);
  object.LookAt(at);
  Environment::Current().fog = true;
  if (const auto dome = EnviromentController::InstIfAny()) dome->SetPivot(&object), dome->onClouds();
  if (const auto weather = Object::FindOfType<WeatherEffect>()) weather->player = object;
}

void CityViewer::Spawn() {
  constexpr Vec3 kBehind{1.8f, 0.9f, 0}, kHead{0, 0.7f, 0};
  // The factor (1, 0, 1) drops the height: a spawn at (12, 5, 30) gives feet (12, 0, 30), a camera
  // at (13.8, 0.9, 30) and a target at (12, 0.7, 30).
  const Vec3 feet = MapLoader::Inst()->spawnPosition * Vec3(1, 0, 1);
  Look(feet + kBehind, feet + kHead);
}

void CityViewer::Above() {
  const Vec3 center = MapUtility::GetZoneCenterPosition(MapLoader::Inst()->vornZone.value().data);
  const float reach = std::max(center.x, center.z);
  Look(center + Vec3(0, 1.25f, -1.25f) * reach, center - kForward * reach * 0.3f);
  // Has to follow Look, which sets the street clip distances, fog and clouds that are replaced
  // here. A centre of (50, 0, 50) gives a reach of 50: the camera stands at (50, 62.5, -12.5) and
  // sees from 12.5 to 300.
  camera->nearClip = reach / 4;
  camera->farClip = reach * 6;
  camera->detailDistances = {camera->farClip, camera->farClip};
  Environment::Current().fog = false;
  if (const auto dome = EnviromentController::InstIfAny()) dome->offClouds();
  LoadAll();
}

void CityViewer::Off() {
  camera->SetEnabled(false);
  if (replaced) replaced->SetEnabled(true);
  Environment::Current().fog = true;
  if (const auto dome = EnviromentController::InstIfAny()) dome->SetPivot(LocalAvatar::object), dome->onClouds();
  if (const auto weather = Object::FindOfType<WeatherEffect>()) weather->SetTarget();
}

void CityViewer::OnFrame() {
  if (camera->Enabled() && !touring.Running()) MapLoader::Inst()->UpdateSections(object.Position());
}

Routine CityViewer::Tour() {
  const Ref<MapLoader> loader = MapLoader::Inst();
  // The section counts and the zone data are read only after this wait, once the map is there.
  co_await Until([&] { return loader->IsMapLoaded(); });
  for (int index = 0; index < loader->xSectionCount * loader->ySectionCount; ++index) {
    // Row by row along x: with 4 sections across, index 6 is section (2, 1).
    const Vec2i section{index % loader->xSectionCount, index / loader->xSectionCount};
    const Vec3 center = MapUtility::GetSectionCenterPositionBySectionIndex(section, *loader->ZoneData());
    // The list is checked before each request, so a section that is already there costs no frame.
    // Otherwise the request is repeated every frame until the section is listed.
    for (; !loader->downloadedSectionList.contains(section); co_await NextFrame()) loader->UpdateSections(center);
  }
}

}  // namespace vorn
