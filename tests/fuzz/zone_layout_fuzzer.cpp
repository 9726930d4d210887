#include <stdexcept>

#include "content/zones/traffic_lanes.h"
#include "content/zones/zone_plan.h"

using namespace vorn;

// A layout is refused with std::invalid_argument or read into a map of whole sections, every tile of which the server
// can then lay and furnish, and whose roads give loops of five nodes that cars drive below twelve units a second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  ZoneLayout layout;
  try {
    layout = ZoneLayout::Parse({reinterpret_cast<const char*>(bytes), size});
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const VornZoneData& zone = layout.zone;
  if (zone.xZoneLength <= 0 || zone.xZoneLength % zone.xSectionLength != 0) std::abort();
  if (zone.yZoneLength <= 0 || zone.yZoneLength % zone.ySectionLength != 0) std::abort();
  for (const std::string& row : layout.rows) {
    if (std::ssize(row) != zone.xZoneLength) std::abort();
  }
  try {
    for (int y = 0; y < zone.yZoneLength; ++y) {
      for (int x = 0; x < zone.xZoneLength; ++x) GroundAt(layout, {x, y});
    }
  } catch (const std::invalid_argument&) {
    return 0;  // A letter that the legend lacks.
  }
  PropsOf(layout);
  for (const TrafficLane& lane : TrafficLanes(layout)) {
    if (lane.nodes.size() != 5) std::abort();
    for (const LaneNode& node : lane.nodes) {
      if (!(node.speed > 0 && node.speed < 12)) std::abort();
    }
  }
  for (const Place& stop : layout.PlacesOf(place_kind::kBusStop)) NamesOfStop(stop);
  if (const std::optional<TrafficLane> route = BusRoute(layout); route && !route->nodes.front().stop) std::abort();
  return 0;
}
