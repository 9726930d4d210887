#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "economy/keepers.h"
#include "platform/rooms/view.h"
#include "platform/widgets/pointer.h"

namespace vorn {

class CarPath;
class GestureButtonController;
class VornVehicle;
struct VornZone;

/// The user's own vehicle, which it summons, and the zone's bus as the room sees it: which bus the zone has, the node
/// it has reached, and small copies of the other players who ride it, on its seats.
class VehicleManager : public Manager<VehicleManager>, public VehicleKeeper {
 public:
  /// The vehicles that can be summoned, each made from "Vehicles/" + its name. No name may contain another.
  std::vector<std::string> Customs;
  /// Shown for a second where a vehicle appears.
  std::string SpawnEffect;
  Ref<Object> VehicleKeyinfo;
  Ref<VornVehicle> LoginUsersVehicle;
  Vec3 SpawnVector;
  Ref<Object> boostButton;
  Ref<GestureButtonController> gestureButton;
  std::string vehicleName = "Zeppelin02";
  static constexpr Vec3 kSpawnOffset{0, 3, 2};

  /// The zone's bus, for the minimap.
  Signal<Object&> onBusSpwan;
  std::vector<Ref<Object>> AllTraffics;
  std::vector<Ref<VornVehicle>> AllUsersVehicle;
  std::map<std::string, std::vector<Ref<VornVehicle>>> VehicleListbyUser;
  Ref<RoomView> pv;
  Ref<CarPath> bus_seoul, bus_busan;
  /// In the bus's own space, one a seat.
  std::vector<Vec3> busSitPos;
  std::vector<Ref<Object>> busDummyPlayerList;
  /// The zones' cars and buses, hidden until their zone is loaded.
  std::vector<Ref<Object>> myeongdongVehicles, seoulVehicles, busanVehicles;
  /// The copies' name tag.
  static constexpr const char* kNameTag = "PlayerPref/NameTagBus";

  /// Summons the first of Customs whose name the requested one contains, beside the avatar, in place of the one out.
  /// False, with the name logged, when none does.
  bool MakeVehicle(const std::string& name, const ItemInfomation& infomation) override;
  bool SpwanVehicle(const std::string& name);
  void DestroyVehicle(bool online);
  VornVehicle* GetMyVehicle() const { return LoginUsersVehicle; }
  void TestCreate();
  void ActiveBoostButton(bool active);
  void onKeyInfomation();
  void offKeyInfomation();
  void changeOpen(bool value) { anymoreOpen = value; }
  bool GetAnymoreOpen() const { return anymoreOpen; }
  bool AnymoreOpen() const override { return anymoreOpen; }

  /// The bus of the zone that the map loader holds, if it has one.
  CarPath* GetBus() const;
  void ActiveBus();
  /// The master tells the others the bus's node; they take note of nothing.
  void SetBusNodeRPC(int index);
  void SetBusNode(int /*index*/) {}
  void CreateDummyAvatar(const std::string& userName);
  void DestroyDummyAvatar(const std::string& userName);
  void OnZoneLoaded(const VornZone& zone);
  /// Lists, under the user's name, the vehicles of AllUsersVehicle that the user owns, in order. False, logged, when
  /// the name is listed already.
  bool RegisterVehicle(const std::string& userName);
  /// Prints a line for each rider copy: its name, its seat (-1 for none), whether it shows, and whether the rider's
  /// own avatar does.
  void ListRiders() const;
  /// Prints a line for each own vehicle in the scene: its name, "mine" or "theirs", and its place.
  static void ListVehicles();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool anymoreOpen = false;

  Routine MakeCopy(std::string userName);
  Routine RemoveCopy(std::string userName);
  void RideBus(const std::string& userName, bool on);
};

/// Holds the user's vehicle's boost while pressed.
class BoostButton : public PointerTarget {
 protected:
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

/// On the key panel: Escape closes it.
class VehicleInfomationController : public Component {
 protected:
  void OnFrame() override;
};

}  // namespace vorn
