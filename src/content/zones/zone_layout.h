#pragma once

#include <optional>
#include <span>

#include "backend/records/zone.h"

namespace vorn {

/// Kinds of place that the city scene fills with something that moves or is operated. The layouts keep their ground
/// clear; sizes are width (x) by depth (z) before the turn. Any other kind is a prop's key.
namespace place_kind {
inline constexpr std::string_view kFerrisWheel = "ferris-wheel";  ///< 14 by 5, its axle along z.
inline constexpr std::string_view kSwing = "swing";               ///< 9 by 4, swinging along x.
inline constexpr std::string_view kCarousel = "carousel";         ///< 4.5 by 4.5.
inline constexpr std::string_view kWindmill = "windmill";         ///< 3 by 3.
inline constexpr std::string_view kBeacon = "beacon";             ///< In a lighthouse's lantern: the turning beam.
inline constexpr std::string_view kBalloon = "balloon";           ///< In the air.
inline constexpr std::string_view kAirship = "airship";           ///< In the air.
inline constexpr std::string_view kVideoScreen = "video-screen";  ///< 4 by 1, standing on the ground on its own legs.
inline constexpr std::string_view kNewsStand = "news-stand";      ///< 1.5 by 1.
inline constexpr std::string_view kLoopCar = "loop-car";          ///< On the ring road.
inline constexpr std::string_view kBridgeLight = "bridge-light";  ///< In the air: a point light for the night.
/// A camera for pictures of the city. It looks at the kViewTarget of the same name.
inline constexpr std::string_view kView = "view";
inline constexpr std::string_view kViewTarget = "view-target";
/// A bus shelter at the roadside, facing the road; its name is the Korean and the English one, as "시청|City_Hall" (an
/// underscore for a space). The zone's bus stops at each.
inline constexpr std::string_view kBusStop = "bus-stop";
/// A voxel building on a plot; its name is the design's.
inline constexpr std::string_view kBuilding = "building";
/// A treasure of the daily missions, hidden until drawn. Its name, if any, is the target it reports.
inline constexpr std::string_view kTreasure = "treasure";
/// A marker of the missions' scenery: a flag on a stand.
inline constexpr std::string_view kMissionFlag = "mission-flag";
/// The zone event's scenery: an arch of lanterns, 6 by 0.5.
inline constexpr std::string_view kEventArch = "event-arch";
/// On the ground below the middle of the zone's fireworks show, which bursts 8 to 16 above it.
inline constexpr std::string_view kFireworks = "fireworks";
/// The lucky wheel, 1.6 by 0.6, which opens the ticket roulette when tapped.
inline constexpr std::string_view kRoulette = "roulette";
}  // namespace place_kind

struct Place {
  Quat Rotation() const { return Euler(0, turn, 0); }

  std::string kind;
  Vec3 position;   ///< In the world: the middle of the thing's underside.
  float turn = 0;  ///< Degrees about y. Unturned, a thing shows its front to the south (-z), as Model::Decal does.
  float scale = 1;
  std::string name;
};

/// All that is authored about a zone: one file of assets/zones/, whose README.md explains the format.
struct ZoneLayout {
  /// Throws std::invalid_argument, naming the line.
  static ZoneLayout Parse(std::string_view text);
  /// The game's zones, read when first asked for.
  static std::span<const ZoneLayout> All();
  /// By id ("zone-seoul") or name ("seoul"). Null for a zone that only a server knows.
  static const ZoneLayout* Find(std::string_view idOrName);

  bool Contains(Vec2i tile) const;
  /// The map's letter. Beyond the edge, the nearest tile's.
  char At(Vec2i tile) const;
  std::vector<Place> PlacesOf(std::string_view kind) const;

  VornZoneData zone;
  std::optional<Vec3> spawn;
  /// South to north: `rows[y][x]`.
  std::vector<std::string> rows;
  std::vector<Place> places;
};

}  // namespace vorn
