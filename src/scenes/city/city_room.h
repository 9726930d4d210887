#pragma once

namespace vorn {

/// The connection, the room's events and the scene's remote calls.
void BuildCityRoom();

}  // namespace vorn
