/*
 * Fills a zone with its rides, sights and props. BuildAttractions goes through a table of place
 * kinds, makes a named root at each place in the zone's layout, and hands it to the kind's
 * builder, which adds meshes, colliders, seats and moving components. A builder works in the
 * root's local space, so position, rotation and scale come from the layout alone. The glow
 * material, the video screen and the city clip can also be used from outside.
 */
#include "scenes/city/attractions.h"

#include "content/attractions/city_clip.h"
#include "content/attractions/fairground.h"
#include "content/attractions/sights.h"
#include "content/attractions/sky_models.h"
#include "content/modelling/palette.h"
#include "content/zones/zone_layout.h"
#include "map/lighting/street_light.h"
#include "map/props/video_props.h"
#include "map/rides/chair_object.h"
#include "map/rides/moving_props.h"
#include "map/rides/rides.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/rooms/view.h"
#include "platform/video/video_player.h"
#include "platform/widgets/pointer.h"
#include "scenes/city/newspaper.h"

namespace vorn {
namespace {

constexpr float kFacingSouth = 180;

// The collider uses the drawn mesh itself, so what is seen is what blocks the player.
void Solid(Object& object, const MeshPtr& mesh) {
  object.Add<MeshRenderer>(mesh);
  object.Add<MeshCollider>(mesh);
}

Object& Part(Object& parent, std::string name, Vec3 position, MeshPtr mesh) {
  Object& part = parent.AddChild(std::move(name), position);
  part.Add<MeshRenderer>(std::move(mesh));
  return part;
}

void Turn(Object& object, Vec3 axis, float degreesPerSecond) {
  auto& turner = object.Add<RotateObject>();
  turner.rotateAxis = axis;
  turner.rotateSpeed = degreesPerSecond;
}

/// `surface` is where the sitter's seat touches, and `turn` the way the sitter faces: 0 along +z.
void AddSeat(Object& parent, Vec3 surface, float turn) {
  // The collider is centred half its thickness, 0.02, below the seat's origin, so its top lies
  // exactly on the given surface.
  constexpr Vec3 kCushion{0.2f, 0.04f, 0.14f};
  Object& seat = parent.AddChild("Seat", surface);
  seat.SetLocalEuler(kUp * turn);
  seat.Add<BoxCollider>(kCushion, kUp * -kCushion.y / 2.0f);
  seat.Add<DynamicChairObject>();
}

/// The room's master moves it for everyone.
template <std::derived_from<Ride> T>
T& SharedRide(Object& moving) {
  // The view is named after the root, such as a kind followed by "-0". The names come from the
  // layout's order, so that order must be the same for everyone in the room.
  moving.Add<RoomView>(moving.Parent()->name).syncPose = true;
  return moving.Add<T>();
}

void BuildFerrisWheel(Object& root, int) {
  constexpr float kDegreesPerSecond = 6;
  Solid(root, FerrisWheelModel::Stand());
  auto& wheel = SharedRide<FerrisWheelObject>(Part(root, "Wheel", FerrisWheelModel::kAxle, FerrisWheelModel::Wheel()));
  wheel.rotateAxis = wheel.rotateAxisCabin = kForward;
  wheel.rotateSpeed = kDegreesPerSecond;
  // The cabins hang on the wheel and turn with it; the opposite speed cancels that, 6 against -6
  // degrees a second, and keeps them upright.
  wheel.rotateSpeedCabin = -kDegreesPerSecond;
  for (int i = 0; i < FerrisWheelModel::kCabins; ++i) {
    Object& cabin = Part(wheel.object, "Cabin", FerrisWheelModel::Pivot(i), FerrisWheelModel::Cabin(i));
    AddSeat(cabin, FerrisWheelModel::kSeat, kFacingSouth);
    wheel.cabin.emplace_back(cabin);
  }
}

void BuildSwing(Object& root, int) {
  Solid(root, SwingModel::Stand());
  auto& swing = SharedRide<VikingObject>(Part(root, "Ship", SwingModel::kAxle, SwingModel::Ship()));
  swing.axis = kForward;
  swing.rotateSpeed = 1.5f;
  // The small swings are the time to board.
  swing.values = {4, 4, 4, 12, 25, 40, 50, 50, 35, 15};
  // The seats face the middle: those at negative x look along +x, the others along -x.
  for (const Vec3& seat : SwingModel::kSeats) AddSeat(swing.object, seat, seat.x < 0 ? 90 : -90);
}

void BuildCarousel(Object& root, int) {
  // The seats are children of the turntable and are carried round by it, while the floor belongs
  // to the root and stands still.
  Object& table = Part(root, "Turntable", {}, CarouselModel::Turntable());
  Turn(table, kUp, 18);
  Solid(root, CarouselModel::Floor());
  for (int horse = 0; horse < CarouselModel::kHorses; ++horse) {
    // The same angle places the horse and turns its rider: a quarter of the way round, the saddle
    // is moved by 90 degrees and the rider faces 90 degrees from +z, which keeps each one at the
    // same angle to the centre.
    const float turn = 360.0f * static_cast<float>(horse) / CarouselModel::kHorses;
    AddSeat(table, AngleAxis(turn, kUp) * CarouselModel::kSaddle, turn);
  }
}

void BuildWindmill(Object& root, int) {
  Solid(root, WindmillModel::Tower());
  Turn(Part(root, "Sails", WindmillModel::kHub, WindmillModel::Sails()), kForward, 30);
}

void BuildBeacon(Object& root, int) {
  root.Add<MeshRenderer>(BeaconBeamMesh(), NightGlowMaterial()).SetCastsShadows(false);
  Turn(root, kUp, 36);
}

void Fly(Object& root, MeshPtr mesh) {
  root.Add<MeshRenderer>(std::move(mesh));
  root.Add<FlightObject>();
}

void BuildStreetScreen(Object& root, int) { root.Add<VideoObject>().videoplayer = BuildVideoScreen(root); }

void BuildNewsStand(Object& root, int) {
  Solid(root, NewsStandMesh());
  root.Add<PointerTarget>().onClick.Connect(root, OpenNewspaper);
}

void BuildLoopCar(Object& root, int index) {
  /// It drives the middle line, and its body keeps to the lane on its right.
  constexpr Vec3 kLane{-0.75f, 0, 0};
  Part(root, "Body", kLane, LoopCarMesh());
  auto& car = root.Add<ManualVehicleObject>();
  // Cars are spread along the loop by their index, and the remainder wraps them round: with four
  // positions, car 5 would get destination 1. The start is shifted by the same index from its
  // default, so the distance between start and destination is alike for all cars.
  car.destIndex = index % std::ssize(car.tempPositions);
  car.startIndex = (index + car.startIndex) % std::ssize(car.tempPositions);
}

void BuildBridgeLight(Object& root, int) {
  auto& light = root.Add<Light>();
  light.color = palette::kWindowGlow;
  light.range = 9;
  root.Add<BridgeLightController>().lights = {light};
}

/// `index` counts the places of the same kind.
const std::pair<std::string_view, void (*)(Object& root, int index)> kBuilders[] = {
    {place_kind::kFerrisWheel, BuildFerrisWheel},
    {place_kind::kSwing, BuildSwing},
    {place_kind::kCarousel, BuildCarousel},
    {place_kind::kWindmill, BuildWindmill},
    {place_kind::kBeacon, BuildBeacon},
    {place_kind::kBalloon, [](Object& root, int index) { Fly(root, BalloonMesh(index)); }},
    {place_kind::kAirship, [](Object& root, int) { Fly(root, AirshipMesh()); }},
    {place_kind::kVideoScreen, BuildStreetScreen},
    {place_kind::kNewsStand, BuildNewsStand},
    {place_kind::kLoopCar, BuildLoopCar},
    {place_kind::kBridgeLight, BuildBridgeLight},
};

}  // namespace

void BuildAttractions(const VornZoneData& zone) {
  const ZoneLayout* layout = ZoneLayout::Find(zone.name);
  // A zone without a layout gets no attractions, not even the empty holder.
  if (!layout) return;
  Object& holder = Object::Create("Attractions");
  holder.SetLayer(Layers::Number("StaticObject"));
  for (const auto& [kind, build] : kBuilders) {
    // The index starts again at 0 for each kind, so a root's name is unique within the holder and
    // the builders can vary colours or starting points by it.
    for (int index = 0; const auto& place : layout->PlacesOf(kind)) {
      Object& root = holder.AddChild(fmt::format("{}-{}", kind, index));
      // The pose is set before the builder runs, so components added there find the root already
      // in its place.
      root.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
      build(root, index++);
    }
  }
}

// One material for all glowing things. Its base colour is black, which adds nothing in additive
// blending, so only the emission texture brightens what lies behind.
const MaterialPtr& NightGlowMaterial() {
  static const MaterialPtr material = Material::Make({.name = "NightGlow",
                                                      .shading = Shading::Unlit,
                                                      .blend = Blend::Additive,
                                                      .color = kBlack,
                                                      .emissionTexture = Texture::Make(BeamFalloff())});
  return material;
}

VideoPlayer& BuildVideoScreen(Object& root) {
  Solid(root, VideoScreenModel::Frame());
  auto& player = root.Add<VideoPlayer>();
  // The first screen built without a cached clip has to encode it here, which holds up the frame;
  // FillMediaCache does that work beforehand.
  player.file = CityClipFile();
  // The player does not start by itself; starting it is left to whoever receives it.
  player.playOnEnable = false;
  Object& picture = root.AddChild("Picture", VideoScreenModel::kPictureCenter);
  picture.SetLocalScale({VideoScreenModel::kPictureSize, 1});
  // The material is made anew for each screen because it shows that player's own texture.
  picture.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()),
                            Material::Make({.shading = Shading::Unlit, .mainTexture = player.texture}));
  return player;
}

// The version is part of the name, so raising kCityClipVersion leads to a new file instead of
// reusing the old clip.
Path CityClipFile() {
  const Path file = Device::DataFolder() / "cache" / fmt::format("city_clip_{}.mp4", kCityClipVersion);
  // The clip is encoded only if the file is missing. The error code keeps the test from throwing,
  // and a failed test counts as missing. If writing fails, the path is returned all the same, and
  // the next call tries again.
  if (std::error_code error; !exists(file, error) && !WriteFile(file, EncodeCityClip())) {
    Log::Warning("Cannot write {}", file.string());
  }
  return file;
}

}  // namespace vorn
