#pragma once

#include <string>
#include <vector>

#include "backend/records/zone.h"
#include "platform/render/assets.h"

namespace vorn {

struct CityHud;
class Object;
class VehicleManager;

/// For each zone of the city, a car on each traffic lane of its layout and its bus with its stops, each vehicle with a
/// room view of its own name that the master drives. Each zone's set is hidden and handed to the manager, which shows
/// the one of the zone that is loaded.
void BuildTraffic(VehicleManager& manager);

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
