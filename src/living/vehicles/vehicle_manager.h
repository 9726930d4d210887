#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/rooms/view.h"

namespace vorn {

class CarPath;
struct VornZone;

/// The zone's bus as the room sees it: which bus the zone has, the node it has reached, and small copies of the other
/// players who ride it, on its seats.
class VehicleManager : public Manager<VehicleManager> {
 public:
  /// The zone's bus, for the minimap.
  Signal<Object&> onBusSpwan;
  std::vector<Ref<Object>> AllTraffics;
  Ref<RoomView> pv;
  Ref<CarPath> bus_seoul, bus_busan;
  /// In the bus's own space, one a seat.
  std::vector<Vec3> busSitPos;
  std::vector<Ref<Object>> busDummyPlayerList;
  /// The copies' name tag.
  static constexpr const char* kNameTag = "PlayerPref/NameTagBus";

  /// The bus of the zone that the map loader holds, if it has one.
  CarPath* GetBus() const;
  void ActiveBus();
  /// The master tells the others the bus's node; they take note of nothing.
  void SetBusNodeRPC(int index);
  void SetBusNode(int /*index*/) {}
  void CreateDummyAvatar(const std::string& userName);
  void DestroyDummyAvatar(const std::string& userName);
  void OnZoneLoaded(const VornZone& zone);

 protected:
  void OnCreate() override;

 private:
  Routine MakeCopy(std::string userName);
  Routine RemoveCopy(std::string userName);
  void RideBus(const std::string& userName, bool on);
};

}  // namespace vorn
