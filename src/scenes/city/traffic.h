#pragma once

#include "backend/records/zone.h"

namespace vorn {

/// A car on each traffic lane of the zone's layout and the zone's bus with its stops, each vehicle with a room view of
/// its own name that the master drives.
void BuildTraffic(const VornZoneData& zone);

/// The city's VehicleManager, which hears who rides the bus; the bus of the loaded zone registers with it.
void BuildVehicleManager();
/// The name tag over a bus rider's copy.
void RegisterTrafficTemplates();

}  // namespace vorn
