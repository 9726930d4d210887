#pragma once

#include <string>
#include <vector>

#include "backend/records/zone.h"
#include "platform/render/assets.h"

namespace vorn {

/// A car on each traffic lane of the zone's layout and the zone's bus with its stops, each vehicle with a room view of
/// its own name that the master drives.
void BuildTraffic(const VornZoneData& zone);

struct CityHud;
class Object;
class VehicleManager;

/// The city's VehicleManager, which summons the user's vehicle and hears who rides the bus; the bus of the loaded zone
/// registers with it.
void BuildVehicleManager(CityHud& hud);
/// A VehicleManager for the user's own vehicle alone, where there is no bus: the personal world.
void BuildOwnVehicleManager(Object& playLayer, Object& windows);
/// The name tag over a bus rider's copy, and the own vehicles.
void RegisterTrafficTemplates();
void RegisterOwnVehicleTemplates();
/// The vehicles that can be summoned, in the order in which their names are matched.
std::vector<std::string> OwnVehicleNames();
/// The body of the own vehicle whose name `name` contains, as its template shows it; null for none.
MeshPtr OwnVehicleMesh(std::string_view name);
/// The boost button, on the layer of the play controls, and the key panel among the windows.
void BuildOwnVehicleControls(VehicleManager& manager, Object& playLayer, Object& windows);

}  // namespace vorn
